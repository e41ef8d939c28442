// The Check command of the Famous Quotes window, its performance report and the hall of fame.
#include "activities/quotes/hall_of_fame.h"
#include "activities/quotes/quotes_window.h"

#include "platform/colors.h"
#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "platform/services.h"
#include "core/vb.h"
#include "shared/hinfo1.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace {

// The panel's caption is also the report's state: BuildPerformanceReport and SwitchReportView
// compare it with these to tell which view is on show.
const QString kReportCaption = QStringLiteral("Performance Report");
const QString kHallCaption = QStringLiteral("Hall of Fame");

} // namespace

void Form44::buildReport()
{
    ControlFactory &make = controls();
    const QFont bold = Fonts::sans(8.25, true);
    // All geometry here is in twips, and the report stays hidden until OpenReport opens its
    // overlay.
    Panel3D12 = make.panel(Panel3D28, QStringLiteral("Panel3D12"), {300, 200, 8970, 5700});
    Panel3D12->setCaption(kReportCaption);
    Panel3D12->setAlignment(Panel3D::CenterTop);
    Panel3D12->setFont(Fonts::sans(9.75, true));
    Panel3D12->setBevelWidth(2);
    Panel3D12->hide();
    Grid1 = make.make<FlexGrid>(Panel3D12, QStringLiteral("Grid1"), {150, 400, 8670, 4600});
    Grid1->setFont(Fonts::sans(9.75, true));
    Grid1->setCols(5);
    // Fourteen rows, the header and 13 data rows, match ReportGrid's default rowCount.
    Grid1->setRows(14);
    Grid1->setBackColor(Colors::kWindowBackground);
    Grid1->setForeColor(Colors::kWindowText);
    Command9 = make.button(Panel3D12, QStringLiteral("Command9"), QStringLiteral("&View Hall of Fame"),
                           {1000, 5150, 2200, 420}, bold);
    Command4 = make.button(Panel3D12, QStringLiteral("Command4"), QStringLiteral("&Close"), {3800, 5150, 1350, 420}, bold);
    Command10 = make.button(Panel3D12, QStringLiteral("Command10"), QStringLiteral("&Delete All Entries"),
                            {5750, 5150, 2200, 420}, bold);
    // View Hall of Fame is shown by OpenReport only in Two Panels, and Delete All Entries only in
    // the hall-of-fame view.
    Command9->hide();
    Command10->hide();
    connect(Command4, &QPushButton::clicked, this, [this] { CloseReport(); });
    connect(Command9, &QPushButton::clicked, this, [this] { SwitchReportView(); });
    connect(Command10, &QPushButton::clicked, this, [this] { DeleteAllEntries(); });
}

void Form44::fitReportColumns()
{
    // A fifth of the grid's inner width in whole pixels: five columns rounded up would overflow it
    // and bring up a scroll bar. Rows past the bottom take a vertical bar's width from it.
    const int frame = 2 * Grid1->frameWidth();
    int inner = Grid1->width() - frame;
    // When the header and all rows are taller than the inner height, a vertical scroll bar will
    // take part of the width.
    if (Grid1->horizontalHeader()->height() + Grid1->verticalHeader()->length() > Grid1->height() - frame)
        inner -= Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Grid1);
    // Integer division keeps five columns within the inner width. For example, 583 px gives 116 px
    // a column, so 580 px are used and 3 px are left over.
    const int fifth = int(ControlFactory::twipsOf(inner / 5));
    for (int c = 0; c < 5; ++c)
        Grid1->setColumnWidthTwips(c, fifth);
}

// ---------------------------------------------------------------------------------------------
// The Check command: "&Check", "&Cont." or "Perf&Rp"

void Form44::CheckCommand()
{
    // While the errors view is open, Check only warns.
    if (shows(Overlay::Errors)) {
        WarnCloseErrors();
        return;
    }
    game_.PressCheck();
    // The button's caption picks the action: Cont. clears the result colours, Perf&Rp toggles the
    // report, and any other caption judges the boxes.
    if (game_.CheckButton == QuotesGame::ContinueCaption) {
        game_.ContinueAfterCheck();
        showGame();
        showCommands();
        // After a Word Entry check, Continue brings the keyboard panel back and focuses its first
        // key.
        if (game_.GameOption == WordEntry) {
            Panel3D6->show();
            Command13[0]->setFocus();
        }
        return;
    }
    if (game_.CheckButton == QuotesGame::ReportCaption) {
        if (shows(Overlay::Report))
            CloseReport();
        else
            OpenReport();
        return;
    }
    const ScoreResult result = game_.ScoreRound();
    showGame();
    showCommands();
    // A completed round runs its win steps first, and the check goes no further when survives
    // gives false.
    if (result.complete && !survives([this] { FinishWonRound(); }))
        return;
    // The wrong sound plays only when a box is wrong, and the check stops if playAnswerSound gives
    // false.
    if (game_.WrongCount > 0 && !playAnswerSound(false))
        return;
    game_.ForgetDrags();
    if (game_.GameOption == WordEntry)
        Panel3D6->hide();
    // Shown again because ForgetDrags and the hidden keyboard changed the view after the first
    // showGame.
    showGame();
}

// ---------------------------------------------------------------------------------------------
// The performance report

void Form44::OpenReport()
{
    if (game_.GameOption == WordEntry)
        Panel3D6->hide();
    // The grid is filled before the overlay opens, so it never shows an earlier report.
    BuildPerformanceReport();
    Command9->setVisible(game_.GameOption == TwoPanels);
    // Close has the focus before what the report covers goes out of reach.
    openOverlay(Overlay::Report, Command4);
}

void Form44::CloseReport()
{
    // The errors view must be closed before the report can be.
    if (shows(Overlay::Errors)) {
        WarnCloseErrors();
        return;
    }
    HideReport();
    FocusRoundButton();
}

void Form44::HideReport()
{
    closeOverlay(Overlay::Report);
}

void Form44::BuildPerformanceReport()
{
    // If the hall-of-fame view was last on show, the panel's caption and buttons are put back so
    // that the report view and its state agree.
    if (Panel3D12->caption() == kHallCaption) {
        Panel3D12->setCaption(kReportCaption);
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
    }
    const ReportGrid report = game_.BuildPerformanceReport();
    // Emptied to the heading first, so that no row of an earlier report or view stays behind.
    Grid1->setRows(1);
    Grid1->setRow(0);
    for (int c = 0; c < 5; ++c) {
        Grid1->setColumnAlignment(c, Qt::AlignHCenter);
        Grid1->setHeadingAlignment(c, Qt::AlignHCenter);
        // A missing header gives an empty cell, because value() returns a default string past the
        // list's end.
        Grid1->setTextAt(0, c, report.headers.value(c));
    }
    // rowCount keeps at least the header and 13 rows. Data rows past report.rows stay empty.
    Grid1->setRows(report.rowCount);
    fitReportColumns();
    for (int r = 0; r < report.rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            Grid1->setTextAt(r + 1, c, report.rows.at(r).value(c));
}

// ---------------------------------------------------------------------------------------------
// The hall of fame

void Form44::SwitchReportView()
{
    if (Panel3D12->caption() == kHallCaption) {
        Panel3D12->setCaption(kReportCaption);
        Command9->setText(QStringLiteral("&View Hall of Fame"));
        Command10->hide();
        BuildPerformanceReport();
        return;
    }
    Panel3D12->setCaption(kHallCaption);
    Command9->setText(QStringLiteral("&View Perf. Report"));
    Command10->show();
    ShowHallOfFame();
}

void Form44::ShowHallOfFame()
{
    Grid1->setRows(1);
    // The grid is emptied to its header, then given 43 blank rows before the entries are written
    // from row 1.
    Grid1->setRows(43);
    Grid1->setRow(0);
    const char *headers[5] = {"Quote No.", "Words", "Name", "Accuracy", "Time"};
    for (int c = 0; c < 5; ++c)
        Grid1->setTextAt(0, c, QString::fromLatin1(headers[c]));
    // Only the Words and Name columns are centred explicitly.
    Grid1->setColumnAlignment(1, Qt::AlignHCenter);
    Grid1->setColumnAlignment(2, Qt::AlignHCenter);
    int g = 1;
    for (const HallOfFame::Row &row : HallOfFame::Rows()) {
        if (g >= 14)
            Grid1->setRows(g + 1);
        const QString cells[5] = {QString::number(row.quote), QString::number(row.words), row.name, row.accuracy,
                                  row.time};
        for (int c = 0; c < 5; ++c)
            Grid1->setTextAt(g, c, cells[c]);
        ++g;
    }
    fitReportColumns();
}

void Form44::DeleteAllEntries()
{
    // The beep sounds before the question. A question closed without an answer leaves the focus
    // where it was.
    Services::sound().beep();
    const std::optional<int> answer =
        ask(QStringLiteral("Do you Really Want to Delete\rAll Hall of Fame Entries!"),
            StyleYesNo | IconStop | DefaultSecond, QStringLiteral("Hall of Fame Entries"));
    if (!answer)
        return;
    if (*answer == AnswerYes) {
        // Not cleared: the list stays as it is and on show.
        const WriteResult cleared = HallOfFame::ClearAll();
        // The function stops when reportFailedSave gives false. A failed clear returns focus to
        // Close and keeps the list.
        if (!reportFailedSave(cleared, windowTitle()))
            return;
        if (cleared.failed()) {
            Command4->setFocus();
            return;
        }
        // After a successful clear, the grid is left as 14 blank rows under the header, with the
        // current cell at the first data cell.
        Grid1->setRows(1);
        Grid1->setRows(14);
        Grid1->setRow(1);
        Grid1->setCol(0);
    }
    Command4->setFocus();
}

void Form44::OfferHallOfFame()
{
    // The hall of fame is kept for Two Panels only.
    if (game_.GameOption != TwoPanels)
        return;
    const HallOfFame::Entry stored = HallOfFame::Read(HallOfFame::ReadRecord(game_.HallOfFameRecord));
    // The stored entry for this quote and grouping is compared with the report's accuracy, read as
    // a number, and its time. Only a winning result is offered a place.
    if (!HallOfFame::Wins(stored, int(Vb::Val(game_.ReportAccuracy)), game_.ReportTime))
        return;
    std::optional<QString> answer;
    Services::sound().beep();
    // The question is dropped when inputBox gives false, or when it gives no answer.
    if (!inputBox(QStringLiteral("CONGRATULATIONS!\rYou have established yourself as a Hall of Fame Inductee for this "
                                 "Quote and   Word Grouping.\r\rPlease enter your name below (Up to 8 letters)."),
                  QStringLiteral("Hall of Fame Input Box"), QString(), &answer))
        return;
    if (!answer)
        return;
    // MakeEntry may refuse the name, in which case nothing is written. A failed write is reported,
    // and its result is not used after that.
    if (const auto entry = HallOfFame::MakeEntry(*answer, game_.ReportAccuracy, game_.ReportTime))
        (void)reportFailedSave(HallOfFame::WriteRecord(game_.HallOfFameRecord, *entry), windowTitle());
}
