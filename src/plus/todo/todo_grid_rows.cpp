#include "plus/todo/todo_grid_rows.h"

#include "platform/grid/flex_grid.h"

namespace ToDoGridRows {

ToDoRows read(const FlexGrid &grid)
{
    // qMax keeps a grid with no rows at all from giving a negative size; it gives no rows instead.
    ToDoRows rows(qMax(0, grid.rows() - 1));
    for (int r = 0; r < rows.size(); ++r) {
        for (int column = 1; column <= ToDoList::ColumnCount; ++column)
            rows[r].cell(column) = grid.textAt(r + 1, column);
    }
    return rows;
}

void write(FlexGrid &grid, const ToDoRows &rows)
{
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        for (int column = 1; column <= ToDoList::ColumnCount; ++column)
            grid.setTextAt(r + 1, column, rows.at(r).cell(column));
    }
}

} // namespace ToDoGridRows
