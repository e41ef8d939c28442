/*
 * Lays a month out as Sunday-first weeks and maps each day's cell to a place on the page.
 * BuildWeekGrid fills the cells and records the selected cell. firstLinePosition then finds a day
 * among those cells and divides the page size by the fixed divisors for its column and row, so
 * positions mean something only on a built grid.
 */
#include "plus/calendar/week_grid.h"

namespace {

constexpr std::array<double, WeekGrid::Columns> kColumnDivisors{21, 5.6, 3.22, 2.265, 1.742, 1.417, 1.195};
constexpr std::array<double, 5> kFiveRowDivisors{4.97, 2.93, 2.07, 1.603, 1.3065};
constexpr std::array<double, WeekGrid::MaxRows> kSixRowDivisors{6.97, 3.5, 2.345, 1.761, 1.413, 1.178};

} // namespace

QPointF WeekGrid::firstLinePosition(int day, double pageWidth, double pageHeight) const
{
    // The day > 0 test keeps empty cells, which hold 0, from matching, so day 0 gives (0, 0).
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < Columns; ++c)
            if (day > 0 && cells[r][c] == day)
                return {pageWidth / ColumnDivisor(c), pageHeight / RowDivisor(rows, r)};
    return {};
}

WeekGrid BuildWeekGrid(QDate selectedDate)
{
    WeekGrid grid;
    if (!selectedDate.isValid())
        return grid;
    QDate d(selectedDate.year(), selectedDate.month(), 1);
    // Sunday's 7 becomes column 0, and the other days keep their numbers: a month starting on a
    // Wednesday (3) begins in column 3.
    int column = d.dayOfWeek() % 7; // Qt counts Monday 1 .. Sunday 7
    int row = 0;
    for (; d.month() == selectedDate.month() && d.year() == selectedDate.year(); d = d.addDays(1), ++column) {
        // After Saturday the column passes 6, and a new week row starts at Sunday.
        if (column > 6) {
            ++row;
            column = 0;
        }
        grid.cells[row][column] = d.day();
        if (d == selectedDate) {
            grid.selectedRow = row;
            grid.selectedColumn = column;
            grid.selectedDay = d.day();
        }
    }
    // rows counts up to the last row used. A 31-day month that starts on a Saturday ends in row 5,
    // giving 6 rows.
    grid.rows = row + 1;
    return grid;
}

double ColumnDivisor(int column)
{
    return kColumnDivisors.at(std::size_t(qBound(0, column, WeekGrid::Columns - 1)));
}

double RowDivisor(int weekRows, int row)
{
    // Rows outside the table are clamped to its first or last row.
    if (weekRows >= 6)
        return kSixRowDivisors.at(std::size_t(qBound(0, row, 5)));
    return kFiveRowDivisors.at(std::size_t(qBound(0, row, 4)));
}

double TableTop(int weekRows)
{
    return weekRows >= 6 ? 1100 : 2000;
}
