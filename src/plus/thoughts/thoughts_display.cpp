// The Thoughts window's display font, panel colours, their settings records, and Copy.
#include "plus/thoughts/thoughts_window.h"

#include "platform/clipboard_text.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"

#include <QLabel>

namespace {

// Which panel was last given the default colour; kept for the whole run, as the window's
// variables are, and changed only by the colour commands.
int AreaUsesDefault = 0;
// LowerUsesDefault goes to the colour command and the settings record for Panel3D4, and
// AreaUsesDefault to those for Panel3D2. Both sit in this unnamed namespace, so every Form11 in
// the run shares them.
int LowerUsesDefault = 0;

// The button face serves as the "default" colour in both panels' colour commands and in every
// panel settings record.
const quint32 kDefaultColor = Colors::kButtonFace;
// Passed by the two humorous panel records where the general display area record passes
// QBColor(15).
constexpr quint32 kLightYellow = 0x80FFFF;

// Reads a stored flag: "True" or "False" in any letter case. Anything else, empty text included,
// gives no value, and the callers below then fall back to the window's own font.
std::optional<bool> storedTruth(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Writes exactly the form storedTruth reads back, so a saved bold or italic flag round-trips.
QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// labelColor_ is the one record of the display text colour, read by the font dialog, the conflict
// checks, the print colour and the settings record; the label is painted through its palette.
void Form11::setLabelColor(quint32 color)
{
    labelColor_ = color;
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    Label1->setPalette(pal);
}

bool Form11::ShowFontColorConflict()
{
    // The beep comes before the stop box; its result is whether ask yielded a value, which the
    // caller here discards.
    Services::sound().beep();
    return ask(QStringLiteral("Color selected will cause both the\rPanel and Font color to be the "
                              "same.\rThis would make the words disappear."),
               IconStop, QStringLiteral("Color Conflict"))
        .has_value();
}

// Opens the font dialog on the current label font and colour; a cancel or no choice ends the
// command with nothing changed. The label is then filled with 27 'N's as a sample and measured
// against Panel3D2. If the sample does not fit, the font shrinks half a point at a time until it
// fits with 100 twips to spare in width, or stops shrinking, in which case it is set to 14 points.
void Form11::ChooseDisplayFont()
{
    FontDialogOptions options;
    options.flags = 8451;
    std::optional<FontChoice> chosen;
    if (!chooseFont({labelFont_, labelColor_}, options, &chosen) || !chosen)
        return;
    // This check comes before anything changes, so a refused colour leaves the font, the text and
    // ColorsChanged as they were.
    if (chosen->color == Panel3D2->backColor()) {
        // The conflict ends the command, whether or not the window outlived its box.
        (void)ShowFontColorConflict();
        return;
    }
    ColorsChanged = 1;
    Label1->hide();
    // The caption is kept aside while the sample takes the label's place for measuring, and it is
    // put back after the size check.
    const QString caption = labelText_;
    setLabelText(QString());
    setLabelFont(chosen->font);
    setLabelColor(chosen->color);
    setLabelText(QString(27, QLatin1Char('N')));

    const QSizeF area(twips(Panel3D2).width, twips(Panel3D2).height);
    QSizeF label = labelSizeTwips();
    if (area.width() < label.width() || area.height() < label.height()) {
        HINFO1::ShowBusyPointer();
        LastFontSize = 0;
        // Example: an 18-point face that fits with margin only at 16 points is measured at 18,
        // 17.5, 17 and 16.5, each time shrinking; the fit at 16 leads to the information box.
        // setLabelFont updates labelFont_, which labelSizeTwips measures.
        for (;;) {
            label = labelSizeTwips();
            if (area.width() - 100 >= label.width() && area.height() >= label.height()) {
                HINFO1::ShowDefaultPointer();
                if (!ask(QStringLiteral("Selected font size is too large for thoughts to display properly.\rFont "
                                        "size will be reduced."),
                         IconInformation, QStringLiteral("Font Size Reduction Routine")))
                    return;
                break;
            }
            // A size that cannot go below 1 point did not get smaller.
            QFont smaller = labelFont_;
            smaller.setPointSizeF(qMax(1.0, labelFont_.pointSizeF() - 0.5));
            setLabelFont(smaller);
            // LastFontSize starts at 0, so this can fire only from the second shrink on. An
            // unchanged size after a shrink, from a fixed-size face or the 1-point floor, means
            // the font cannot get smaller.
            if (float(labelFont_.pointSizeF()) == LastFontSize) {
                HINFO1::ShowDefaultPointer();
                Services::sound().beep();
                if (!ask(QStringLiteral("Too large a font size selected for a "
                                        "non-scalable font.\rProgram will reduce font "
                                        "size."),
                         IconInformation, QStringLiteral("Font Display")))
                    return;
                QFont reset = labelFont_;
                reset.setPointSizeF(14);
                setLabelFont(reset);
                break;
            }
            LastFontSize = float(labelFont_.pointSizeF());
        }
    }
    setLabelText(caption);
    CentreThoughtLabel();
    // The print colour follows the new text colour.
    HINFO1::PrintColor = TaggedValue(qint32(labelColor_));
}

void Form11::ChoosePanelColor(int target)
{
    // ColorTarget names the panel while the shared command runs, and it is cleared only when that
    // command returns true.
    ColorTarget = target;
    Panel3D *panel = target == 1 ? Panel3D4 : Panel3D2;
    // The default colour may not be the display text's colour, a chosen one not its own panel's.
    const quint32 ownText = target == 1 ? Panel3D4->foreColor() : labelColor_;
    const PanelColorCommand command{{panel}, kDefaultColor, target == 1 ? &LowerUsesDefault : &AreaUsesDefault,
                                    [this, ownText](quint32 color, bool isReference) {
                                        return color == (isReference ? labelColor_ : ownText);
                                    }};
    if (ActivityWindow::ChoosePanelColor(command))
        ColorTarget = 0;
}

// The humorous kind gets only the two panel records. The general kind gets the display area
// colour, the text colour and four font records: family, bold, italic and size.
ColorRecords Form11::colorRecords()
{
    if (kind_ == 1)
        return {ColorQuestion::PanelColors,
                {ColorRecord::panel(Settings::HumorousUpperPanelColorSetting, Panel3D2, kDefaultColor, kLightYellow,
                                    &AreaUsesDefault),
                 ColorRecord::panel(Settings::HumorousLowerPanelColorSetting, Panel3D4, kDefaultColor, kLightYellow,
                                    &LowerUsesDefault)},
                {}};
    // The display font: a record that cannot be applied leaves the window's own value.
    auto fontRecord = [this](SettingRecord setting, std::function<void(QFont &, const QString &)> apply,
                             std::function<QString(const QFont &)> text) {
        return ColorRecord{setting,
                           [this, apply](const QString &stored) {
                               // Each record starts from the current font and changes only its own
                               // field, so the records can be applied in any order.
                               QFont f = labelFont_;
                               apply(f, stored);
                               setLabelFont(f);
                           },
                           [this, text]() -> std::optional<QString> { return text(labelFont_); }};
    };
    // own is captured by value, so the fallbacks are the window font as it was when these records
    // were built.
    const QFont own = font();
    return {ColorQuestion::PanelAndDisplayFont,
            {ColorRecord::panel(Settings::ThoughtsAreaColorSetting, Panel3D2, kDefaultColor, Colors::QBColor(15),
                                &AreaUsesDefault),
             ColorRecord::textColor(
                 Settings::ThoughtsTextColorSetting, [this] { return labelColor_; },
                 [this](quint32 color) { setLabelColor(color); }, Colors::QBColor(0)),
             fontRecord(
                 Settings::ThoughtsFontNameSetting,
                 [own](QFont &f, const QString &stored) {
                     // A stored family that printerFontName does not accept falls back to own's
                     // family.
                     f.setFamily(Fonts::printerFontName(stored).value_or(own.family()));
                 },
                 [](const QFont &f) { return f.family(); }),
             fontRecord(
                 Settings::ThoughtsFontBoldSetting,
                 [own](QFont &f, const QString &stored) { f.setBold(storedTruth(stored).value_or(own.bold())); },
                 [](const QFont &f) { return truthText(f.bold()); }),
             fontRecord(
                 Settings::ThoughtsFontItalicSetting,
                 [own](QFont &f, const QString &stored) { f.setItalic(storedTruth(stored).value_or(own.italic())); },
                 [](const QFont &f) { return truthText(f.italic()); }),
             fontRecord(
                 Settings::ThoughtsFontSizeSetting,
                 [](QFont &f, const QString &stored) {
                     bool ok = false;
                     const double size = stored.toDouble(&ok);
                     // Text that does not parse, is 0 or less, or is above 400 points gives 14:
                     // "abc" and "500" give 14, and "12.5" stays 12.5.
                     f.setPointSizeF(ok && size > 0 && size <= 400 ? size : 14);
                 },
                 [](const QFont &f) { return QString::number(float(f.pointSizeF())); })},
            {}};
}

void Form11::CopyThought()
{
    // Copies the current slot's text as the table holds it, not the label's displayed form, then
    // confirms with an information box.
    ClipboardText::put(table_.currentText());
    (void)ask(QStringLiteral("Thought has been copied to the Windows Clipboard."), IconInformation,
              QStringLiteral("Copy Option"));
}
