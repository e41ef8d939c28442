// Figures of the text grid as the To Do list uses it: 500 rows of 3 cells written one cell at a
// time through the current cell and painted, and a sort of a date column over the 500 rows.
//
//   kestrova_grid_bench N    prints N "fill_ms <ms>" and N "sort_ms <ms>" lines

#include "platform/grid/flex_grid.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

namespace {

void makeList(FlexGrid &grid)
{
    grid.setCols(4);
    grid.setFixedCols(1);
    grid.setRows(501);
    grid.setColumnWidthTwips(0, 180);
    for (int c = 1; c < 4; ++c)
        grid.setColumnWidthTwips(c, 2835);
    grid.setDateColumn(2, true);
    grid.setDateColumn(3, true);
}

double fillAndPaint(FlexGrid &grid, int run)
{
    grid.setRows(1);
    grid.setRows(501);
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    const QDate first(2024, 1, 1);
    for (int r = 1; r <= 500; ++r) {
        grid.setRow(r);
        grid.setCol(1);
        grid.setText(QStringLiteral("Item %1 of run %2").arg(r).arg(run));
        grid.setCol(2);
        grid.setText(first.addDays(r * 7 % 400).toString(QStringLiteral("dddd - MMM d, yy")));
        grid.setCol(3);
        grid.setText(first.addDays(r * 11 % 500).toString(QStringLiteral("dddd - MMM d, yy")));
    }
    grid.repaint();
    return t.nsecsElapsed() / 1e6;
}

double sortDates(FlexGrid &grid)
{
    QRandomGenerator random(42);
    const QDate first(1990, 1, 1);
    for (int r = 1; r <= 500; ++r)
        grid.setTextAt(r, 2, r % 25 == 0 ? QString()
                                         : first.addDays(random.bounded(15000))
                                               .toString(QStringLiteral("M/d/yyyy")));
    QElapsedTimer t;
    t.start();
    grid.sortRows(2, FlexGrid::SortAscending);
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    FlexGrid grid;
    makeList(grid);
    grid.resize(600, 400);
    grid.show();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    for (int i = 0; i < runs; ++i)
        std::printf("fill_ms %.2f\n", fillAndPaint(grid, i));
    for (int i = 0; i < runs; ++i)
        std::printf("sort_ms %.2f\n", sortDates(grid));
    return 0;
}
