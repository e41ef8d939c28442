// The To Do window's printing: the list and the blank worksheet in the print preview panel,
// with the list's own print options.
#include "plus/todo/todo_window.h"

#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/printing/print_preview.h"
#include "platform/services.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_printouts.h"
#include "shared/hinfo1.h"
#include "shared/print_preview_panel.h"
#include "shared/setting_records.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The PrintoutKind value that selects the worksheet; the list uses 0. BuildToDoPrintout and the
// auto-size reference both branch on it, so PrintCommand and WorksheetCommand must set it before
// the panel is shown.
constexpr int kWorksheet = 99;

} // namespace

// Fills one PrintPreviewValues with the panel's layout and callbacks, then builds the panel on
// Panel3D1. Exact placement is on only while the panel is made, so later controls from the same
// factory are rounded to pixels again.
void ToDo1::buildPreviewPanel()
{
    ControlFactory &make = controls();
    PrintPreviewValues preview;
    preview.rangeOptionCaption = QStringLiteral("Only Rows with a To Do Item");
    // The panel as this window lays it out, in twips of the panel.
    preview.preview = {3600, 90, 7035, 7080};
    preview.autoSizeButton = {8600, 124, 795, 201};
    preview.zoomButton = {9600, 124, 750, 201};
    preview.enlargedLeft = 60;
    preview.enlargedWidthLess = 145;
    preview.rangeFrame = {195, 101, 3240, 647};
    preview.rangeOption = {300, 290, 2730, 258};
    preview.optionsFrame = {195, 817, 3240, 876};
    preview.displayFrame = {195, 1778, 3240, 1127};
    // Wide enough for the captions in the installed faces.
    preview.guideOptions = {{{300, 249, 2850, 279}, {300, 478, 2850, 279}}};
    preview.orientationLabel = {105, 822, 1005, 194};
    preview.orientationBox = {1140, 781, 2010, 288};
    preview.fontNameLabel = TwipsRect{60, 3030, 1005, 194};
    preview.fontNameBox = {1090, 2995, 2325, 288};
    preview.fontSizeLabel = TwipsRect{90, 3380, 810, 194};
    preview.fontSizeBox = {930, 3348, 585, 288};
    preview.labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
    preview.sampleFrame = {195, 3650, 3240, 1002};
    preview.samplePanel = {330, 230, 2490, 676};
    preview.sampleLines = {{{30, 29, 15, 603}, {30, 29, 2415, 15}}};
    preview.commandButtons = {{{565, 4730, 2425, 390},
                               {565, 5175, 2425, 390},
                               {565, 6600, 2425, 400},
                               {565, 5645, 2425, 360},
                               {565, 6100, 2430, 390}}};
    preview.optionsFrameName = QStringLiteral("SSFrame80_2");
    // Both boxes start checked. Toggling one sets its omit flag (checked gives 0, unchecked 1) and
    // rebuilds the printout while the panel is visible.
    preview.fillOptionsFrame = [this, &make](QGroupBox *frame) {
        auto check = [&](const char *name, const char *caption, const TwipsRect &place) {
            auto *box = make.make<QCheckBox>(frame, QLatin1String(name), place, ControlFactory::NoPopup);
            box->setText(QLatin1String(caption));
            box->setChecked(true);
            return box;
        };
        SSCheck81 = check("SSCheck81", "Print 'As of' date on each page", {300, 231, 2820, 322});
        SSCheck80 = check("SSCheck80", "Print Grid Lines", {300, 494, 2475, 322});
        connect(SSCheck80, &QCheckBox::toggled, this, [this](bool on) {
            vars().OmitGridLines = on ? 0 : 1;
            if (HINFO1::ScratchNumber != -899 && SSPanel80->isVisible())
                BuildToDoPrintout();
        });
        connect(SSCheck81, &QCheckBox::toggled, this, [this](bool on) {
            HINFO1::OmitAsOfDate = on ? 0 : 1;
            if (HINFO1::ScratchNumber != -899 && SSPanel80->isVisible())
                BuildToDoPrintout();
        });
    };
    // Auto-size fits the preview to a run of 'n' characters: 62 for the worksheet, 76 for the
    // list.
    preview.autoSizeReference = [] {
        return QString(vars().PrintoutKind == kWorksheet ? 62 : 76, QLatin1Char('n'));
    };
    // A rebuild and a click on the range option both build the printout afresh from the current
    // grid rows and settings.
    preview.rebuild = [this] { BuildToDoPrintout(); };
    preview.rangeOptionClicked = [this] { BuildToDoPrintout(); };
    preview.guideLinesRecord = Settings::GuideLinesSetting;
    // Cancelling leaves preview mode, so the command buttons return to their usual state.
    preview.onCancel = [this] {
        commands_.preview = Preview::None;
        showCommands();
    };
    // Its places are kept to the twip, not rounded to whole pixels one by one.
    make.setExactPlacement(true);
    SSPanel80 = new PrintPreviewPanel(Panel3D1, make, PrintPreviewPanel::OverContent, preview);
    setPrintPreviewPanel(SSPanel80);
    make.setExactPlacement(false);
}

// The face comes from the printing service, asked for Times New Roman. The size is 18 points for
// the worksheet and 14 for the list. Bold and italic follow the entry box's font.
void ToDo1::ChoosePrintFont(bool worksheet)
{
    // The entry box's face is a screen face, which prints as the printer's serif face.
    const QFont entry = Text1_0->font();
    HINFO1::PrintFontName = Services::printing().choosePrintFontName(QStringLiteral("Times New Roman"));
    HINFO1::PrintFontSize = worksheet ? QStringLiteral("18") : QStringLiteral("14");
    HINFO1::PrintFontBold = entry.bold();
    HINFO1::PrintFontItalic = entry.italic();
}

void ToDo1::PrintCommand()
{
    // Holds the first grid row (1-based) whose item cell is not empty; 0 means none, and any
    // non-zero value ends the loop. Example: with items only in rows 3 and 7, found becomes 3 and
    // the search stops there.
    int found = 0;
    VSGd1->setCol(1);
    for (int r = 1; r <= ToDoList::RowCount && !found; ++r)
        if (!VSGd1->textAt(r, 1).isEmpty())
            found = r;
    // With no item anywhere, only the message shows; preview mode and the panel stay as they were.
    if (!found) {
        (void)ask(QStringLiteral("There are currently No Entries to Print!"), IconInformation, QStringLiteral("Print"));
        return;
    }
    commands_.preview = Preview::List;
    showCommands();
    VSGd1->setEditMode(FlexGrid::EditOff);
    SSPanel80->setRangeCaption(QStringLiteral("Only Rows with a To Do Item"));
    // The kind and the font are set before ShowPanel, since BuildToDoPrintout reads the kind to
    // choose which printout to build.
    vars().PrintoutKind = 0;
    ChoosePrintFont(false);
    SSPanel80->ShowPanel();
}

// Needs no entries, because the worksheet prints empty rows. The panel keeps its sample as it is.
void ToDo1::WorksheetCommand()
{
    commands_.preview = Preview::Worksheet;
    showCommands();
    vars().PrintoutKind = kWorksheet;
    SSPanel80->setRangeCaption(QStringLiteral("Print To Do Item Worksheet"));
    ChoosePrintFont(true);
    SSPanel80->ShowPanel(PrintPreviewPanel::Sample::Keep);
    HINFO1::ShowDefaultPointer();
}

// Builds the printout from the panel's print font, the shared print colour, the two omit flags and
// today's date. The worksheet build returns a line height, kept in WorksheetLineHeight; the list
// build reads rows 1 to 500 from the grid.
void ToDo1::BuildToDoPrintout()
{
    ToDoPrintSettings settings;
    settings.font = PrintPreviewPanel::printFont();
    settings.color = HINFO1::PrintColorNumber(HINFO1::PrintColor);
    // The omit flags are stored as integers, where 1 means leave out.
    settings.omitGridLines = vars().OmitGridLines == 1;
    settings.omitAsOfDate = HINFO1::OmitAsOfDate == 1;
    settings.today = Services::clock().today();
    PrintDocument &doc = SSPanel80->preview()->document();
    if (vars().PrintoutKind == kWorksheet)
        vars().WorksheetLineHeight = BuildWorksheetPrintout(doc, settings);
    else
        BuildListPrintout(doc, ToDoGridRows::read(*VSGd1), settings);
}
