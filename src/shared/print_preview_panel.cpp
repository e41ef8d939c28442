/*
 * Builds and runs the print preview panel that a printing window lays over its own controls. The
 * constructor places every control from a PrintPreviewValues record through the window's
 * ControlFactory and leaves the panel hidden. The print font lives in the HINFO1 print group:
 * printFont reads it, takePrintGroup writes it, and ShowPrintFont and showFontBoxes copy it into
 * the value boxes and the sample. ShowPanel records the focus, disables the parent's enabled
 * controls that lie wholly under the panel, then yields and calls the window's rebuild; Cancel
 * enables them again and gives the focus back. PreviewZoom switches the preview between the place
 * PlaceForActivation saved and a wider one, and tells the two states apart by the zoom button's
 * caption.
 */
#include "shared/print_preview_panel.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/widgets/panel_focus.h"
#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "platform/twips.h"
#include "shared/back_color.h"
#include "shared/hinfo1.h"
#include "shared/program_window.h"
#include "core/settings_store.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

constexpr auto NoPopup = ControlFactory::NoPopup;
constexpr quint32 kGrayText = 0x808080;

// Every value box caption is the value's text after one leading space, the same form as the "
// Portrait" and " Landscape" captions of the orientation box.
QString boxText(const TaggedValue &v)
{
    return QLatin1Char(' ') + v.toText();
}

} // namespace

// The values are moved into values_ before any control is made, so every placement below reads the
// member. make_ is held by reference and is used again later by PreviewZoom, PlaceForActivation
// and AutoSizePrintFont, so the factory must outlive the panel.
PrintPreviewPanel::PrintPreviewPanel(QWidget *parent, ControlFactory &make, const TwipsRect &place,
                                     PrintPreviewValues values)
    : Panel3D(parent), values_(std::move(values)), make_(make)
{
    setObjectName(QStringLiteral("SSPanel80"));
    make_.placeExact(this, place);
    setBevelWidth(2);
    const QFont font = Fonts::sans(8.25, true);

    VSPrinter1 = make_.make<PrintPreview>(this, QStringLiteral("VSPrinter1"), values_.preview, NoPopup);
    // Its normal and enlarged places are kept to the twip, as PreviewZoom puts them back.
    make_.placeExact(VSPrinter1, values_.preview);
    // Its frame and page bar are painted, so no control behind it shows through when enlarged.
    SetWidgetBackColor(VSPrinter1, Colors::kButtonFace);
    // It starts at whole page, which matches the "Enlarge" caption given to SSCommand1 below;
    // isEnlarged and PreviewZoom judge the zoom state by that caption alone.
    VSPrinter1->setZoom(PrintPreview::WholePage);
    SSCommand2 = make_.button(this, QStringLiteral("SSCommand2"), QStringLiteral("Auto Size"), values_.autoSizeButton,
                              Fonts::sans(6.75, true), NoPopup);
    connect(SSCommand2, &QPushButton::clicked, this, [this] { AutoSizePrintFont(); });
    SSCommand1 = make_.button(this, QStringLiteral("SSCommand1"), QStringLiteral("Enlarge"), values_.zoomButton,
                              Fonts::sans(6.75, true), NoPopup);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { PreviewZoom(); });

    rangeFrame_ = make_.frame(this, values_.rangeFrameName, QStringLiteral("Print Range"), values_.rangeFrame, font);
    auto *range = make_.option(rangeFrame_, values_.rangeOptionName, values_.rangeOptionCaption, values_.rangeOption,
                               font, NoPopup);
    range->setChecked(true);
    // A lone option button stays chosen when clicked again, as in a group of several.
    (new QButtonGroup(range))->addButton(range);
    // The callback is checked at each click, so a window may leave rangeOptionClicked empty and
    // the click then does nothing.
    connect(range, &QRadioButton::clicked, this, [this] {
        if (values_.rangeOptionClicked)
            values_.rangeOptionClicked();
    });
    rangeOption_ = range;

    displayFrame_ = make_.frame(this, values_.displayFrameName, QStringLiteral("Display Options"),
                                values_.displayFrame, font);
    const QStringList guideCaptions{QStringLiteral("Do Not Display Guide Lines"), QStringLiteral("Display Guide Lines")};
    // Option 0 turns guide lines off and option 1 turns them on. Only the option that turns on
    // calls SetPreviewGuideLines, so the option turning off in the same switch does not write the
    // setting a second time.
    for (int i = 0; i < 2; ++i) {
        QRadioButton *option = make_.option(displayFrame_, ControlFactory::indexed(values_.guideOptionName, i),
                                            guideCaptions.at(i), values_.guideOptions[size_t(i)], font, NoPopup);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                SetPreviewGuideLines(i);
        });
        guideOptions_[size_t(i)] = option;
    }
    // labels gathers all three labels so that values_.labelAlignment can be set on each of them
    // once they are made.
    QList<QLabel *> labels{make_.label(displayFrame_, QStringLiteral("Label80_2"), QStringLiteral("Orientation:"),
                                       values_.orientationLabel, font, NoPopup)};
    // Panel3D80[2] shows the orientation; [0] and [1] below show the font name and the font size.
    Panel3D80[2] = make_.panel(displayFrame_, QStringLiteral("Panel3D80_2"), values_.orientationBox, NoPopup);

    // The two value labels stand in the room before their boxes.
    const QFont small = Fonts::sans(7.5);
    // Without a given place, the label spans from x 195 to the box's left edge, 20 twips below the
    // box's top and 280 high. With the default name box {1089, 2643, ...} that gives {195, 2663,
    // 894, 280}.
    labels << make_.label(this, QStringLiteral("Label80_1"), QStringLiteral("Printer Font:"),
                          values_.fontNameLabel.value_or(
                              TwipsRect{195, values_.fontNameBox.top + 20, values_.fontNameBox.left - 195, 280}),
                          small, NoPopup);
    Panel3D80[0] = make_.panel(this, QStringLiteral("Panel3D80_0"), values_.fontNameBox, NoPopup);
    // The same rule applies to the size label: with the default size box {929, 3083, ...} it is
    // {195, 3103, 734, 280}.
    labels << make_.label(this, QStringLiteral("Label80_0"), QStringLiteral("Font Size:"),
                          values_.fontSizeLabel.value_or(
                              TwipsRect{195, values_.fontSizeBox.top + 20, values_.fontSizeBox.left - 195, 280}),
                          small, NoPopup);
    Panel3D80[1] = make_.panel(this, QStringLiteral("Panel3D80_1"), values_.fontSizeBox, NoPopup);
    for (QLabel *label : labels)
        label->setAlignment(values_.labelAlignment);
    // All three value boxes get the inset bevel, left-middle text and the panel font, so every
    // slot of Panel3D80 must be filled by this point.
    for (Panel3D *box : Panel3D80) {
        box->setBevelOuter(Panel3D::BevelInset);
        box->setAlignment(Panel3D::LeftMiddle);
        box->setFont(font);
    }

    // Only windows that name an options frame get one. The frame is kept in no member, so
    // fillOptionsFrame is the one place to add its controls.
    if (!values_.optionsFrameName.isEmpty()) {
        QGroupBox *options = make_.frame(this, values_.optionsFrameName, QStringLiteral("Print Options"),
                                         values_.optionsFrame, font);
        if (values_.fillOptionsFrame)
            values_.fillOptionsFrame(options);
    }

    auto *sampleFrame = make_.frame(this, values_.sampleFrameName, QStringLiteral("Sample"), values_.sampleFrame, font);
    const TwipsRect sample = values_.samplePanel;
    Panel3d82 = make_.panel(sampleFrame, QStringLiteral("Panel3d82"), sample, NoPopup);
    Panel3d82->setBevelOuter(Panel3D::BevelNone);
    Panel3d82->setCaption(QStringLiteral("AaBbYyZz"));
    // With given line places, the lines are children of the sample panel, in its twips. Otherwise
    // they go in the frame, along the sample panel's edges.
    QWidget *linesParent = values_.sampleLines ? static_cast<QWidget *>(Panel3d82) : sampleFrame;
    // By default the left line is 15 twips wide and as high as the sample, and the top line is 15
    // high and as wide as the sample. With the default sample {120, 280, 2996, 620} these are
    // {120, 280, 15, 620} and {120, 280, 2996, 15}.
    const std::array<TwipsRect, 2> lines = values_.sampleLines.value_or(std::array<TwipsRect, 2>{
        {{sample.left, sample.top, 15, sample.height}, {sample.left, sample.top, sample.width, 15}}});
    // The sample stands in a whole box, a line along each of its edges.
    const TwipsRect &left = lines[0];
    const TwipsRect &top = lines[1];
    // The right and bottom lines are derived from the two given ones. The right line stands at the
    // top line's right end, less the left line's width: 120 + 2996 - 15 gives {3101, 280, 15, 620}
    // by default. The bottom line works out to {120, 885, 2996, 15}.
    const TwipsRect right{top.left + top.width - left.width, top.top, left.width, left.height};
    const TwipsRect bottom{left.left, left.top + left.height - top.height, top.width, top.height};
    for (const auto &[name, rect, shape] :
         {std::tuple{"Line1", left, QFrame::VLine}, std::tuple{"Line2", top, QFrame::HLine},
          std::tuple{"Line3", right, QFrame::VLine}, std::tuple{"Line4", bottom, QFrame::HLine}}) {
        auto *line = make_.make<QFrame>(linesParent, QLatin1String(name), rect, NoPopup);
        line->setFrameShape(shape);
        line->setFrameShadow(QFrame::Plain);
    }

    const QStringList captions{QStringLiteral("Printer &Font"), QStringLiteral("&Page Setup"), QStringLiteral("&Cancel"),
                               QStringLiteral("C&opy Current Page"), QStringLiteral("&Print")};
    // Index i is the name suffix, the caption, the place in values_.commandButtons and the case in
    // PreviewCommand, so all four must stay in the same order.
    for (int i = 0; i < 5; ++i) {
        QPushButton *b = make_.button(this, ControlFactory::indexed(QStringLiteral("SSCommand80"), i), captions.at(i),
                                      values_.commandButtons[size_t(i)], font, NoPopup);
        connect(b, &QPushButton::clicked, this, [this, i] { PreviewCommand(i); });
        SSCommand80[size_t(i)] = b;
    }
    // Tab goes down the buttons as they stand (Copy and Print above Cancel), then on to the
    // small buttons and the page at the right, not in the order they were made.
    const std::array<QWidget *, 7> order{SSCommand80[1], SSCommand80[3], SSCommand80[4], SSCommand80[2],
                                         SSCommand2,     SSCommand1,     VSPrinter1};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
    // The panel stays hidden until the window calls ShowPanel.
    hide();
}

// Reads the six font fields of the print group as they stand. The size may come out zero or less;
// callers then use 24 when they make a font.
PrintFont PrintPreviewPanel::printFont()
{
    PrintFont f;
    f.name = HINFO1::PrintFontName.toText();
    f.size = HINFO1::PrintFontSize.toDouble();
    f.bold = HINFO1::PrintFontBold.toBool();
    f.italic = HINFO1::PrintFontItalic.toBool();
    f.underline = HINFO1::PrintFontUnderline.toBool();
    f.strikethrough = HINFO1::PrintFontStrikethru.toBool();
    return f;
}

// Writes the chosen font and colour into the print group and redraws nothing, so callers follow it
// with ShowPrintFont and a rebuild, as PreviewCommand(0) does.
void PrintPreviewPanel::takePrintGroup(const FontChoice &chosen)
{
    HINFO1::PrintFontName = chosen.font.family();
    HINFO1::PrintFontSize = chosen.font.pointSizeF();
    HINFO1::PrintFontBold = chosen.font.bold();
    HINFO1::PrintFontItalic = chosen.font.italic();
    HINFO1::PrintFontUnderline = chosen.font.underline();
    HINFO1::PrintFontStrikethru = chosen.font.strikeOut();
    HINFO1::PrintColor = qint32(chosen.color);
}

// The zoom button's caption is the only record of the zoom state: "Normal" means the preview is
// enlarged.
bool PrintPreviewPanel::isEnlarged() const
{
    return SSCommand1->text() == QLatin1String("Normal");
}

// When the top-level widget is not a ProgramWindow this returns true and callers go on. Otherwise
// it returns what yieldEvents returns, and false tells callers to stop touching the panel.
bool PrintPreviewPanel::yieldIfAlive()
{
    auto *w = qobject_cast<ProgramWindow *>(window());
    return !w || w->yieldEvents();
}

// Also puts the document back to portrait and sets the orientation box to match, so a window's
// set-up starts the two in step.
void PrintPreviewPanel::PrepareForWindow(quint32 panelColor)
{
    setBackColor(panelColor);
    Panel3d82->setBackColor(panelColor);
    VSPrinter1->document().setOrientation(PageOrientation::Portrait);
    Panel3D80[2]->setCaption(QStringLiteral(" Portrait"));
}

void PrintPreviewPanel::setPanelColor(quint32 color)
{
    setBackColor(color);
    // Only group boxes, radio buttons and check boxes are recoloured; the buttons, value boxes and
    // sample keep their colours.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (!qobject_cast<QGroupBox *>(w) && !qobject_cast<QRadioButton *>(w) && !qobject_cast<QCheckBox *>(w))
            continue;
        SetWidgetBackColor(w, color);
        // A disabled caption greyed as the system greys it, not faded into a grey panel.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Disabled, QPalette::WindowText, Colors::toQColor(kGrayText));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, Colors::toQColor(kGrayText));
        w->setPalette(pal);
    }
    VSPrinter1->setSurroundColor(color);
}

void PrintPreviewPanel::setValueBoxColor(quint32 color)
{
    for (Panel3D *box : Panel3D80)
        box->setBackColor(color);
}

// Call this while the preview stands at its normal place: the width and left saved here are what
// PreviewZoom restores. The small buttons keep their left edge and move only vertically.
void PrintPreviewPanel::PlaceForActivation(double smallButtonsTop)
{
    for (QPushButton *b : {SSCommand1, SSCommand2})
        make_.move(b, make_.twips(b).left, smallButtonsTop);
    const TwipsRect normal = make_.twips(VSPrinter1);
    HINFO1::PreviewWidth = int(normal.width);
    HINFO1::PreviewLeft = int(normal.left);
}

void PrintPreviewPanel::showFontBoxes()
{
    Panel3D80[0]->setCaption(boxText(HINFO1::PrintFontName));
    Panel3D80[1]->setCaption(boxText(HINFO1::PrintFontSize));
}

void PrintPreviewPanel::ShowPrintFont()
{
    showFontBoxes();
    PrintFont f = printFont();
    // A size of zero or less shows the sample at 24 points; the print group keeps its own value.
    f.size = f.size > 0 ? f.size : 24;
    const QFont sample = f.toPointFont();
    Panel3d82->setFont(sample);
    // PrintColor is stored as a signed number and read back as an unsigned colour.
    Panel3d82->setForeColor(quint32(HINFO1::PrintColor.toInt()));
}

void PrintPreviewPanel::bringButtonsForward()
{
    // The preview is raised first and the two small buttons after it, so the buttons stay above
    // the enlarged preview.
    VSPrinter1->raise();
    SSCommand1->raise();
    SSCommand2->raise();
}

// Matches the widget itself or any widget inside a covered control. Entries whose widget has been
// deleted are null through QPointer and are skipped.
bool PrintPreviewPanel::covers(const QWidget *w) const
{
    for (const QPointer<QWidget> &c : covered_) {
        if (c && (c == w || c->isAncestorOf(w)))
            return true;
    }
    return false;
}

void PrintPreviewPanel::ShutOutCoveredControls()
{
    QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Only direct children of the parent are taken, and only if they are shown, enabled and
        // lie wholly inside the panel's rectangle. Controls the window had already disabled are
        // left out, so Cancel never enables them.
        if (!w || w == this || w->isHidden() || !w->isEnabled() || !geometry().contains(w->geometry()))
            continue;
        // Each widget is listed once, even when this runs again after a window step.
        if (!covered_.contains(w))
            covered_.append(w);
        w->setEnabled(false);
    }
}

void PrintPreviewPanel::enableCoveredControls()
{
    // Widgets deleted in the meantime are null here and are skipped.
    for (const QPointer<QWidget> &w : std::as_const(covered_)) {
        if (w)
            w->setEnabled(true);
    }
    covered_.clear();
}

void PrintPreviewPanel::setRangeCaption(const QString &caption)
{
    rangeOption_->setText(caption);
}

void PrintPreviewPanel::ShowPanel(Sample sample)
{
    if (sample == Sample::Keep)
        showFontBoxes();
    else
        ShowPrintFont();
    // Focus already inside the panel is not recorded, so a second show keeps the focus from before
    // the first one.
    if (QWidget *focus = QApplication::focusWidget(); focus && !isAncestorOf(focus))
        focusBeforeShow_ = focus;
    show();
    raise();
    SSCommand1->raise();
    SSCommand2->raise();
    // Into the panel first, so the focus never passes over the covered controls as they go.
    SSCommand80[2]->setFocus();
    ShutOutCoveredControls();
    // The rebuild runs only if the window survives the yield.
    if (!yieldIfAlive())
        return;
    if (values_.rebuild)
        values_.rebuild();
}

void PrintPreviewPanel::PreviewCommand(int index)
{
    switch (index) {
    case 0: {
        FontDialogOptions options;
        options.flags = 8450;
        PrintFont f = printFont();
        f.size = f.size > 0 ? f.size : 24;
        const std::optional<FontChoice> chosen =
            Services::dialogs().chooseFont({f.toPointFont(), quint32(HINFO1::PrintColor.toInt())}, options);
        // A dialog closed without a choice leaves the print group and the document as they were.
        if (!chosen)
            return;
        takePrintGroup(*chosen);
        ShowPrintFont();
        if (values_.rebuild)
            values_.rebuild();
        return;
    }
    case 1:
        // The orientation is read back after Page Setup, so the box shows whatever the dialog
        // left, changed or not.
        VSPrinter1->pageSetup();
        Panel3D80[2]->setCaption(VSPrinter1->document().orientation() == PageOrientation::Portrait
                                     ? QStringLiteral(" Portrait")
                                     : QStringLiteral(" Landscape"));
        if (!yieldIfAlive())
            return;
        if (values_.rebuild)
            values_.rebuild();
        return;
    case 2:
        // The covered controls are enabled before the panel hides, so the focus can go back to
        // focusBeforeShow_.
        enableCoveredControls();
        HidePanel(this, focusBeforeShow_);
        if (!yieldIfAlive())
            return;
        if (values_.onCancel)
            values_.onCancel();
        return;
    case 3:
        VSPrinter1->copyPage();
        Services::dialogs().messageBox(QStringLiteral("Current Page has been copied to the Windows Clipboard."),
                                       IconInformation, QStringLiteral("Copy Option"));
        // After the message box the focus goes back to Cancel.
        SSCommand80[2]->setFocus();
        return;
    case 4:
        VSPrinter1->print();
        return;
    // Any index outside 0 to 4 does nothing.
    default:
        return;
    }
}

void PrintPreviewPanel::EscapeKey()
{
    if (isEnlarged())
        PreviewZoom();
    else
        PreviewCommand(2);
}

void PrintPreviewPanel::PreviewZoom()
{
    TwipsRect r = make_.twips(VSPrinter1);
    // Enlarging keeps the preview's top and height and changes only its left and width. With the
    // default values the left becomes 60 and the width is the panel's width less 90, for example
    // 10625 for a panel 10715 twips wide.
    if (SSCommand1->text() == QLatin1String("Enlarge")) {
        SSCommand1->setText(QStringLiteral("Normal"));
        r.left = values_.enlargedLeft;
        r.width = make_.twips(this).width - values_.enlargedWidthLess;
        make_.placeExact(VSPrinter1, r);
        VSPrinter1->setZoom(PrintPreview::FitWidth);
    } else {
        // Going back uses the place PlaceForActivation saved, not the place the preview had before
        // it was enlarged.
        SSCommand1->setText(QStringLiteral("Enlarge"));
        r.width = HINFO1::PreviewWidth;
        r.left = HINFO1::PreviewLeft;
        make_.placeExact(VSPrinter1, r);
        VSPrinter1->setZoom(PrintPreview::WholePage);
        SSCommand80[2]->setFocus();
    }
    bringButtonsForward();
    // Yields only for windows that ask for it; the result is ignored because nothing follows.
    if (values_.yieldAfterZoom)
        (void)yieldIfAlive();
}

void PrintPreviewPanel::AutoSizePrintFont()
{
    PrintDocument &doc = VSPrinter1->document();
    // The margins are set to zero before the page width is read, and they stay zero in the
    // document afterwards.
    doc.setMargins(0);
    // Without a reference from the window, the text fitted across the page is 42 'n' characters.
    const QString reference = values_.autoSizeReference ? values_.autoSizeReference() : QString(42, QLatin1Char('n'));
    const int size = fitFontSizeToWidth(doc.font(), reference, doc.pageWidth());
    // Only the size in the print group changes; the font name and styles stay as they were.
    HINFO1::PrintFontSize = qint32(size);
    Panel3D80[1]->setCaption(boxText(HINFO1::PrintFontSize));
    ShowPrintFont();
    bringButtonsForward();
    SSCommand80[2]->setFocus();
    if (values_.rebuild)
        values_.rebuild();
}

void PrintPreviewPanel::SetPreviewGuideLines(int index)
{
    VSPrinter1->setGuideLines(index == 1);
    // Only SelectStoredGuideLines sets -899. The option it checks reaches this method through its
    // toggled signal, and the flag keeps that call from writing the stored value back; the flag is
    // cleared here.
    if (HINFO1::ScratchNumber == -899) {
        HINFO1::ScratchNumber = 0;
        return;
    }
    // A failed write is reported under the window's title.
    HINFO1::ReportFailedSave(WriteTextSetting(values_.guideLinesRecord, QString::number(index)), window()->windowTitle());
}

void PrintPreviewPanel::SelectStoredGuideLines()
{
    HINFO1::ScratchNumber = -899;
    const QString text = ReadTextSetting(values_.guideLinesRecord).value_or(QString()).trimmed();
    // A missing or empty record counts as 0. Any text other than "0" or "1" selects nothing and
    // leaves the options as they were.
    const int index = text.isEmpty() ? 0 : (text == QLatin1String("0") ? 0 : text == QLatin1String("1") ? 1 : -1);
    // If the option is already checked, no toggled signal fires, and the flag is cleared on the
    // next line instead.
    if (index >= 0)
        guideOptions_[size_t(index)]->setChecked(true);
    HINFO1::ScratchNumber = 0;
}
