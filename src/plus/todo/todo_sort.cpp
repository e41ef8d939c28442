#include "plus/todo/todo_sort.h"

#include "plus/todo/todo_dates.h"

#include <algorithm>

namespace {

// Empty once blanks are removed at both ends.
bool isBlank(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; });
}

// Removes the rows that match, keeping the others in order, and appends as many empty rows.
template <typename Pred>
void moveEmptiedToEnd(ToDoRows &rows, Pred remove)
{
    const qsizetype count = rows.size();
    rows.removeIf(remove);
    rows.resize(count);
}

} // namespace

namespace ToDoSort {

void beforeSort(ToDoRows &rows, int column, QDate today)
{
    if (column != 2 && column != 3)
        return;
    for (ToDoRow &row : rows) {
        QString &cell = row.cell(column);
        const qsizetype hyphen = cell.indexOf(QLatin1Char('-'));
        if (hyphen < 2)
            continue;
        // A text that is no date keeps what stands before its hyphen.
        if (const std::optional<QDate> date = ToDoDates::readDate(cell.mid(hyphen + 1), today))
            cell = ToDoDates::shortDate(*date);
    }
}

bool afterSort(ToDoRows &rows, int column, int order, QDate today)
{
    if (column == 1) {
        if (order != 1)
            return false;
        moveEmptiedToEnd(rows, [](const ToDoRow &row) { return isBlank(row.item); });
        return true;
    }
    if (column != 2 && column != 3)
        return false;
    bool changed = false;
    for (ToDoRow &row : rows) {
        QString &cell = row.cell(column);
        if (isBlank(row.item) && isBlank(cell))
            continue;
        changed = true;
        if (const std::optional<QDate> date = ToDoDates::readDate(cell, today))
            cell = ToDoDates::cellText(*date);
    }
    moveEmptiedToEnd(rows, [column](const ToDoRow &row) { return isBlank(row.item) && isBlank(row.cell(column)); });
    return changed;
}

} // namespace ToDoSort
