// The planner's printing: the day in one or two columns and the month list, in the print
// preview panel with the planner's own print options.
#include "plus/planner/planner_window.h"

#include "platform/grid/flex_grid.h"
#include "platform/widgets/month_view.h"
#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "plus/planner/planner_printout.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/setting_records.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// PrintLayout values: BuildPrintout prints the month for kMonthLayout, one column for kOneColumn
// and two columns for any other value.
constexpr int kMonthLayout = 0;
constexpr int kOneColumn = 2;
constexpr int kTwoColumns = 22;

} // namespace

void Zcalandar1::buildPreviewPanel()
{
    ControlFactory &make = controls();
    PrintPreviewValues preview;
    preview.rangeFrameName = QStringLiteral("Frame80_0");
    preview.rangeOptionName = QStringLiteral("Option81");
    preview.rangeOptionCaption = QStringLiteral("All Data Will Be Printed");
    preview.displayFrameName = QStringLiteral("Frame80_2");
    preview.guideOptionName = QStringLiteral("Option82");
    preview.sampleFrameName = QStringLiteral("Frame80_3");
    preview.optionsFrameName = QStringLiteral("Frame80_1");
    // The Print Options frame gets two stacked column choices, then a grid-lines box that stays
    // hidden until a month is printed.
    preview.fillOptionsFrame = [this, &make](QGroupBox *frame) {
        const char *captions[] = {"One Column Output", "Two Column Output"};
        for (int i = 0; i < 2; ++i) {
            Option83[i] = make.option(frame, ControlFactory::indexed(QStringLiteral("Option83"), i),
                                      QLatin1String(captions[i]), {120, 250.0 + i * 205, 3000, 215}, frame->font(),
                                      ControlFactory::NoPopup);
            connect(Option83[i], &QRadioButton::clicked, this, [this, i] { ColumnOptionChosen(i); });
        }
        Check83 = make.make<QCheckBox>(frame, QStringLiteral("Check83"), {120, 502, 3000, 300}, ControlFactory::NoPopup);
        Check83->setText(QStringLiteral("Print Grid Lines"));
        Check83->hide();
        connect(Check83, &QCheckBox::clicked, this, [this] { GridLinesOptionChosen(); });
    };
    preview.preview = {3540, 105, 7110, 7065};
    preview.autoSizeButton.top = 141;
    preview.zoomButton.top = 141;
    preview.fontNameBox = {1090, 3240, 2322, 302};
    preview.fontSizeBox = {930, 3616, 584, 302};
    preview.enlargedLeft = 90;
    preview.enlargedWidthLess = 160;
    preview.yieldAfterZoom = true;
    preview.autoSizeReference = [this] { return QString(PrintLayout == kMonthLayout ? 76 : 114, QLatin1Char('n')); };
    preview.rebuild = [this] { BuildPrintout(); };
    preview.guideLinesRecord = Settings::PlannerGuideLinesSetting;
    // When yieldEvents returns false the preview flags stay set.
    preview.onCancel = [this] {
        if (!yieldEvents())
            return;
        commands_.previewShown = false;
        showCommands();
        Command2->setFocus();
    };
    SSPanel80 = new PrintPreviewPanel(Panel3D1, make, PrintPreviewPanel::OverContent, preview);
    setPrintPreviewPanel(SSPanel80);
    // The planner's value boxes stand lower than the panel's own: the Print Options frame fits
    // above them, the sample and the buttons go below.
    const std::pair<const char *, TwipsRect> places[] = {
        {"Frame80_1", {195, 2520, 3236, 690}},      {"Frame80_3", {195, 3960, 3236, 950}},
        {"SSCommand80_0", {564, 4980, 2422, 390}}, {"SSCommand80_1", {564, 5420, 2422, 390}},
        {"SSCommand80_3", {564, 5860, 2422, 390}}, {"SSCommand80_4", {570, 6300, 2415, 390}},
        {"SSCommand80_2", {570, 6740, 2427, 400}},
    };
    // Each named child is moved after the panel has placed it; a name the panel does not hold is
    // skipped.
    for (const auto &[name, place] : places) {
        if (auto *w = SSPanel80->findChild<QWidget *>(QLatin1String(name)))
            make.placeExact(w, place);
    }
}

// Rebuilds the preview's document for PrintLayout. The month printout reads its rows back from the
// month grid, heading row left out, so it prints what the list shows, with frame and column lines
// unless MonthGridLinesOff is 1.
void Zcalandar1::BuildPrintout()
{
    const PlannerPrintGroup group{PrintPreviewPanel::printFont(), HINFO1::PrintColor};
    PrintDocument &document = SSPanel80->preview()->document();
    const QDate date = MonthView1->selectedDate();
    if (PrintLayout == kMonthLayout) {
        QList<MonthListRow> rows;
        for (int r = 1; r < VSGd1->rows(); ++r)
            rows.append({VSGd1->textAt(r, 0), VSGd1->textAt(r, 1), VSGd1->textAt(r, 2)});
        BuildMonthPrintout(document, group, date, Services::clock().today(), rows, MonthGridLinesOff == 1);
    } else if (PrintLayout == kOneColumn) {
        BuildDayPrintoutOneColumn(document, group, date, boxes());
    } else {
        BuildDayPrintoutTwoColumns(document, group, date, boxes());
    }
}

// The print font: the boxes' screen face prints as "Times New Roman" at the layout's size.
void Zcalandar1::SetUpPrintFont(int size)
{
    const QFont boxFont = Text1[0]->font();
    const QString family = boxFont.family();
    QString wanted = family;
    // Only these two faces are replaced, and only then is the layout's size forced; any other face
    // keeps the size already in HINFO1::PrintFontSize, falling back to `size` when that is not
    // above 0. With Arial boxes and a stored 12, a month prints at 12, not 14.
    if (family == QLatin1String("MS Sans Serif") || family == QLatin1String("MS Serif")) {
        wanted = QStringLiteral("Times New Roman");
        HINFO1::PrintFontSize = TaggedValue(QString::number(size));
    }
    HINFO1::PrintFontName = TaggedValue(Services::printing().choosePrintFontName(wanted));
    HINFO1::PrintFontBold = boxFont.bold();
    HINFO1::PrintFontItalic = boxFont.italic();
    if (HINFO1::PrintFontSize.toDouble() <= 0)
        HINFO1::PrintFontSize = TaggedValue(double(size));
}

// Sets up the one-column day printout: column choices shown with One Column checked, grid-lines
// box hidden. With no text in any box, only the message shows and the preview stays closed.
void Zcalandar1::PrintDayCommand()
{
    PrintLayout = kOneColumn;
    for (QRadioButton *o : Option83)
        o->show();
    {
        // Blocked so the check itself sends nothing before the preview is shown.
        const QSignalBlocker quiet(Option83[0]);
        Option83[0]->setChecked(true);
    }
    Check83->hide();
    Combo1->hide();
    // Looked for before the menus are locked, so the message leaves them usable.
    if (!AnyBoxHasText(boxes())) {
        (void)ask(QStringLiteral("There are currently No Entries to Print!"), IconInformation, QStringLiteral("Print"));
        return;
    }
    commands_.previewShown = true;
    showCommands();
    SetUpPrintFont(10);
    SSPanel80->ShowPanel();
}

void Zcalandar1::PrintMonthCommand()
{
    commands_.previewShown = true;
    showCommands();
    PrintLayout = kMonthLayout;
    // The grid-lines box moves up to top 360, into the place the hidden column choices leave, and
    // starts checked with MonthGridLinesOff at 0, so month printouts begin with lines.
    TwipsRect place = controls().twips(Check83);
    place.top = 360;
    controls().placeExact(Check83, place);
    Check83->show();
    {
        const QSignalBlocker quiet(Check83);
        Check83->setChecked(true);
    }
    MonthGridLinesOff = 0;
    for (QRadioButton *o : Option83)
        o->hide();
    SetUpPrintFont(14);
    SSPanel80->ShowPanel();
}

void Zcalandar1::PrintMenuCommand()
{
    if (MonthViewShown())
        PrintMonthCommand();
    else
        PrintDayCommand();
}

void Zcalandar1::ColumnOptionChosen(int index)
{
    // A click on the first column choice gives one column, on the second two; while
    // HINFO1::ScratchNumber holds -899 the choice is ignored.
    if (HINFO1::ScratchNumber == -899)
        return;
    PrintLayout = index == 1 ? kTwoColumns : kOneColumn;
    BuildPrintout();
}

void Zcalandar1::GridLinesOptionChosen()
{
    // The setting is kept even when the rebuild below is skipped, so the next BuildPrintout uses
    // it.
    MonthGridLinesOff = Check83->isChecked() ? 0 : 1;
    if (HINFO1::ScratchNumber == -899 || !yieldEvents())
        return;
    BuildPrintout();
}
