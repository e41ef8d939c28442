#pragma once
// The passes around the grid's own sort by a heading click (FlexGrid's beforeSort and afterSort,
// with the grid's column and order). The window copies rows 1 to 500 out of the grid, runs the
// pass, and writes them back:
//
//   beforeSort(col, order): rows = ToDoGridRows::read(grid); ToDoSort::beforeSort(rows, col, today);
//                           ToDoGridRows::write(grid, rows);
//   (the grid sorts)
//   afterSort(col, order):  rows = ...read; if (ToDoSort::afterSort(rows, col, order, today))
//                           GridChanged = 1; ...write
//
// The number of rows never changes, so the grid keeps its 501 rows with the heading.

#include "plus/todo/todo_rows.h"

#include <QDate>

namespace ToDoSort {

// For a date column (2 or 3): each cell whose first hyphen stands after its second character
// and whose text after that hyphen is a date becomes that date's Short Date ("3/3/2025"), which
// the grid compares as a date. Any other cell, and any other column, stays as it is.
void beforeSort(ToDoRows &rows, int column, QDate today);

// For a date column: every date of that column back in the cell form ("Monday - Mar 3, 25";
// a text that is no date stays as it is), then every row whose item and that date are both
// blank goes, with its other date, and an empty row takes its place at the end.
// For the item column sorted ascending (order 1): every row whose item is blank goes, with its
// dates, and an empty row takes its place at the end. Descending: nothing.
// True when the list counts as changed: a date column with any item or date in it, or an
// ascending item sort.
bool afterSort(ToDoRows &rows, int column, int order, QDate today);

} // namespace ToDoSort
