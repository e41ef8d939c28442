#pragma once
// The To Do grid's rows 1 to the last, columns 1 to 3, as plain rows and back.

#include "plus/todo/todo_rows.h"

class FlexGrid;

namespace ToDoGridRows {
ToDoRows read(const FlexGrid &grid);
// Row i of `rows` into the grid's row i + 1; the grid takes one row more than `rows` holds (the
// heading row), so 500 rows give the list's 501. Neither the current cell nor the heading moves.
void write(FlexGrid &grid, const ToDoRows &rows);
} // namespace ToDoGridRows
