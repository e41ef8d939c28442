// The Thoughts window's display font, panel colours, their settings records, and Copy.
#include "plus/thoughts/thoughts_window.h"

#include "platform/clipboard_text.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/panel3d.h"
#include "platform/services.h"
#include "platform/vb.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"

#include <QLabel>

namespace {

// Which panel was last given the default colour; kept for the whole run, as the window's
// variables are, and changed only by the colour commands.
int AreaUsesDefault = 0;
int LowerUsesDefault = 0;

const quint32 kDefaultColor = Colors::kButtonFace;
constexpr quint32 kLightYellow = 0x80FFFF;

// A stored panel colour: "Default", a colour number, or nothing usable.
std::optional<quint32> storedColor(const QString &text)
{
    if (text == QLatin1String("Default"))
        return kDefaultColor;
    bool ok = false;
    const quint32 color = Colors::fromText(text, &ok);
    return ok ? std::optional<quint32>(color) : std::nullopt;
}

std::optional<bool> storedTruth(const QString &text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

void Form11::setLabelColor(quint32 color)
{
    labelColor_ = color;
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Colors::toQColor(color));
    Label1->setPalette(pal);
}

void Form11::ShowFontColorConflict()
{
    Services::sound().beep();
    Services::dialogs().messageBox(QStringLiteral("Color selected will cause both the\rPanel and Font color to be the "
                                                  "same.\rThis would make the words disappear."),
                                   IconStop, QStringLiteral("Color Conflict"));
}

void Form11::ChooseDisplayFont()
{
    FontDialogOptions options;
    options.flags = 8451;
    std::optional<FontChoice> chosen;
    if (!survives([&] { chosen = Services::dialogs().chooseFont({labelFont_, labelColor_}, options); }) || !chosen)
        return;
    if (chosen->color == Panel3D2->backColor()) {
        (void)survives([this] { ShowFontColorConflict(); });
        return;
    }
    ColorsChanged = 1;
    Label1->hide();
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
        for (;;) {
            label = labelSizeTwips();
            if (area.width() - 100 >= label.width() && area.height() >= label.height()) {
                HINFO1::ShowDefaultPointer();
                if (!survives([] {
                        Services::dialogs().messageBox(
                            QStringLiteral("Selected font size is too large for thoughts to display properly.\rFont "
                                           "size will be reduced."),
                            IconInformation, QStringLiteral("Font Size Reduction Routine"));
                    }))
                    return;
                break;
            }
            // A size that cannot go below 1 point did not get smaller.
            QFont smaller = labelFont_;
            smaller.setPointSizeF(qMax(1.0, labelFont_.pointSizeF() - 0.5));
            setLabelFont(smaller);
            if (float(labelFont_.pointSizeF()) == LastFontSize) {
                HINFO1::ShowDefaultPointer();
                Services::sound().beep();
                if (!survives([] {
                        Services::dialogs().messageBox(QStringLiteral("Too large a font size selected for a "
                                                                      "non-scalable font.\rProgram will reduce font "
                                                                      "size."),
                                                       IconInformation, QStringLiteral("Font Display"));
                    }))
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
    HINFO1::PrintColor = TaggedValue(qint32(labelColor_));
}

void Form11::ChoosePanelColor(int target)
{
    ColorTarget = target;
    int answer = 0;
    if (!survives([&] {
            answer = Services::dialogs().messageBox(
                QStringLiteral("Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will "
                               "appear.\rNo = Current System Default Color will be selected."),
                StyleYesNoCancel | IconInformation, QStringLiteral("Panel Color"));
        }))
        return;
    HINFO1::ScratchNumber = answer;
    Panel3D *panel = ColorTarget == 1 ? Panel3D4 : Panel3D2;
    int &usesDefault = ColorTarget == 1 ? LowerUsesDefault : AreaUsesDefault;
    if (answer == AnswerCancel) {
        HINFO1::ScratchNumber = 0;
        return;
    }
    quint32 color = kDefaultColor;
    if (answer == AnswerNo) {
        if (kDefaultColor == labelColor_) {
            (void)survives([] { HINFO1::ShowColorConflict(); });
            return;
        }
    } else {
        std::optional<quint32> chosen;
        if (!survives([&] { chosen = Services::dialogs().chooseColor(panel->backColor()); }) || !chosen)
            return;
        const quint32 text = ColorTarget == 1 ? Panel3D4->foreColor() : labelColor_;
        if (*chosen == text) {
            (void)survives([] { HINFO1::ShowColorConflict(); });
            return;
        }
        color = *chosen;
    }
    panel->setBackColor(color);
    ColorsChanged = 1;
    usesDefault = answer == AnswerNo ? 1 : 0;
    ColorTarget = 0;
}

void Form11::LoadPanelColor()
{
    auto read = [](SettingRecord r) { return Vb::RTrim(ReadTextSetting(r).value_or(QString())); };
    if (kind_ == 1) {
        Panel3D2->setBackColor(storedColor(read(Settings::HumorousUpperPanelColorSetting)).value_or(kLightYellow));
        Panel3D4->setBackColor(storedColor(read(Settings::HumorousLowerPanelColorSetting)).value_or(kLightYellow));
    } else {
        Panel3D2->setBackColor(storedColor(read(Settings::ThoughtsAreaColorSetting)).value_or(Colors::QBColor(15)));
        bool ok = false;
        const quint32 text = Colors::fromText(read(Settings::ThoughtsTextColorSetting), &ok);
        setLabelColor(ok ? text : Colors::QBColor(0));
        QFont f = labelFont_;
        const QFont own = font();
        f.setFamily(Fonts::printerFontName(read(Settings::ThoughtsFontNameSetting)).value_or(own.family()));
        f.setBold(storedTruth(read(Settings::ThoughtsFontBoldSetting)).value_or(own.bold()));
        f.setItalic(storedTruth(read(Settings::ThoughtsFontItalicSetting)).value_or(own.italic()));
        const double size = read(Settings::ThoughtsFontSizeSetting).toDouble(&ok);
        f.setPointSizeF(ok && size > 0 && size <= 400 ? size : 14);
        setLabelFont(f);
    }
    PanelColorValues content;
    content.targets = {SSPanel1};
    content.reference = kDefaultColor;
    content.fallback = 0xC0C0C0;
    ActivityWindow::LoadPanelColor(content);
}

void Form11::AskSaveColors()
{
    const QString prompt = kind_ == 1 ? QStringLiteral("Save changes made to Panel Colors?")
                                      : QStringLiteral("Save changes made to Panel and or Display Font or Color?");
    int answer = 0;
    if (!survives([&] {
            answer = Services::dialogs().messageBox(prompt, StyleYesNo | IconQuestion, QStringLiteral("Color Changes"));
        }))
        return;
    HINFO1::ScratchNumber = answer;
    if (answer == AnswerYes)
        SaveThoughtsDisplay();
}

void Form11::SaveThoughtsDisplay()
{
    // The records of the display style are written all or none, and a failure is reported; a
    // value too long for its record is not written and the record keeps what it held.
    auto colorText = [](int usesDefault, const Panel3D *panel) {
        return usesDefault == 1 ? QStringLiteral("Default") : Colors::toText(panel->backColor());
    };
    QList<std::pair<SettingRecord, QString>> records;
    if (kind_ == 1) {
        records = {{Settings::HumorousUpperPanelColorSetting, colorText(AreaUsesDefault, Panel3D2)},
                   {Settings::HumorousLowerPanelColorSetting, colorText(LowerUsesDefault, Panel3D4)}};
    } else {
        records = {{Settings::ThoughtsAreaColorSetting, colorText(AreaUsesDefault, Panel3D2)},
                   {Settings::ThoughtsTextColorSetting, Colors::toText(labelColor_)},
                   {Settings::ThoughtsFontNameSetting, labelFont_.family()},
                   {Settings::ThoughtsFontSizeSetting, QString::number(float(labelFont_.pointSizeF()))},
                   {Settings::ThoughtsFontBoldSetting, truthText(labelFont_.bold())},
                   {Settings::ThoughtsFontItalicSetting, truthText(labelFont_.italic())}};
    }
    QMap<int, QString> texts;
    for (const auto &[setting, text] : records)
        texts.insert(setting.record, text);
    HINFO1::ReportFailedSave(OpenSettingsFile(records.first().first.file).WriteTextRecords(texts), windowTitle());
}

void Form11::CopyThought()
{
    ClipboardText::put(table_.currentText());
    (void)survives([] {
        Services::dialogs().messageBox(QStringLiteral("Thought has been copied to the Windows Clipboard."),
                                       IconInformation, QStringLiteral("Copy Option"));
    });
}
