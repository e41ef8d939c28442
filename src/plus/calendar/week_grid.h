#pragma once
// The month as weeks, Sunday to Saturday, and where each day's lines go on the month page: the
// first line of a day stands at PageWidth / X(column) across and PageHeight / Y(rows, row) down.

#include <QDate>
#include <QPointF>
#include <array>

struct WeekGrid {
    static constexpr int Columns = 7;
    static constexpr int MaxRows = 6;

    // WeekRows: 4, 5 or 6.
    int rows = 0;
    // Day numbers by [row][column], column 0 Sunday; 0 in a cell without a day.
    std::array<std::array<int, Columns>, MaxRows> cells{};
    // The cell of the selected date.
    int selectedRow = 0;
    int selectedColumn = 0;
    int selectedDay = 0;

    // Where the first line of `day` is printed on a page of the given size, in twips; a day the
    // month lacks gives (0, 0).
    QPointF firstLinePosition(int day, double pageWidth, double pageHeight) const;
};

// The weeks of the month of `selectedDate`.
WeekGrid BuildWeekGrid(QDate selectedDate);

// The page width is divided by these to place a column's lines (column 0 Sunday .. 6).
double ColumnDivisor(int column);
// The page height is divided by these to place a week row's lines (row 0 .. rows - 1) in a month
// of `weekRows` rows; 4- and 5-row months share their first four.
double RowDivisor(int weekRows, int row);
// Where the table starts down the page: higher for a 6-row month so it fits.
double TableTop(int weekRows);
