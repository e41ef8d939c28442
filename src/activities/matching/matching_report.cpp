// The Matching Game's performance report: the one-player games played since the window opened.
#include "activities/matching/matching_window.h"

#include "platform/grid/flex_grid.h"
#include "platform/fonts.h"
#include "platform/widgets/panel3d.h"
#include "shared/control_factory.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

void Form3::buildReport()
{
    ControlFactory &make = controls();
    Panel3D18 = make.panel(SSPanel1, QStringLiteral("Panel3D18"), {2480, 530, 5100, 4600});
    Panel3D18->setCaption(QStringLiteral("Performance Report"));
    Panel3D18->setAlignment(Panel3D::CenterTop);
    Panel3D18->setFont(Fonts::sans(9.75, true));
    Panel3D18->setBevelWidth(2);
    Grid1 = make.make<FlexGrid>(Panel3D18, QStringLiteral("Grid1"), {150, 360, 4800, 3540});
    Grid1->setEditMode(FlexGrid::EditOff);
    Grid1->setFixedCols(0);
    Grid1->setCols(3);
    Grid1->setFont(font());
    Command5 = make.button(Panel3D18, QStringLiteral("Command5"), QStringLiteral("&Close"), {1950, 4020, 1200, 400},
                           font());
    Command5->setAutoDefault(true);
    connect(Command5, &QPushButton::clicked, this, [this] { CloseReportClick(); });
    Panel3D18->hide();
}

void Form3::ToggleReportCheck()
{
    mOPR->setChecked(!mOPR->isChecked());
}

void Form3::PerformanceReportClick()
{
    if (Panel3D18->isVisible()) {
        CloseReportClick();
        return;
    }
    OpenReport();
}

void Form3::OpenReport()
{
    ToggleReportCheck();
    setCancelButton(Command5);
    TwipsRect place = controls().twips(Panel3D18);
    const TwipsRect board = controls().twips(Panel3D1);
    place.top = board.top + (game_.level() == 1 ? 45 : 430);
    place.left = 0.265 * board.width;
    controls().place(Panel3D18, place);

    // Three columns of 0.34 of the grid as shown, as the report always had them.
    const int width = int(ControlFactory::twipsOf(Grid1->width()));
    Grid1->setRows(2);
    const QStringList headings{"Attempt No.", "No. of Tries", "Accuracy"};
    for (int c = 0; c < 3; ++c) {
        Grid1->setColumnWidthTwips(c, int(0.34 * width));
        Grid1->setTextAt(0, c, headings.at(c));
        Grid1->setColumnAlignment(c, Qt::AlignHCenter);
        Grid1->setHeadingAlignment(c, Qt::AlignHCenter);
    }
    Grid1->setRows(9);
    const QList<MatchingGame::ReportRow> rows = game_.reportRows();
    for (int r = 1; r <= rows.size(); ++r) {
        if (r > 8)
            Grid1->setRows(r + 1);
        const MatchingGame::ReportRow &row = rows.at(r - 1);
        Grid1->setTextAt(r, 0, row.attempt);
        Grid1->setTextAt(r, 1, row.tries);
        Grid1->setTextAt(r, 2, row.accuracy);
    }
    Panel3D18->show();
    Panel3D18->raise();
    // The eight rows of the first page fill the grid, so no blank stands below the last of them;
    // the columns are wider than the grid together, so its horizontal bar always shows.
    const int room = Grid1->height() - 2 * Grid1->frameWidth() - Grid1->horizontalHeader()->sizeHint().height()
                     - Grid1->horizontalScrollBar()->sizeHint().height();
    Grid1->verticalHeader()->setDefaultSectionSize(std::max(Grid1->fontMetrics().height() + 5, room / 8));
    Command5->setFocus();
}

void Form3::CloseReportClick()
{
    ToggleReportCheck();
    Panel3D18->hide();
    setCancelButton(Command1);
}
