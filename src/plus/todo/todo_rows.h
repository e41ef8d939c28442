#pragma once
// The To Do list as plain rows, apart from the grid: what the list file, the sort passes, the
// printouts and the clipboard copy work on. Index 0 is the grid's row 1; the grid's heading row
// is not among them.

#include <QList>
#include <QString>

struct ToDoRow {
    QString item;
    QString toDoDate;
    QString actualDate;

    // Columns as the grid numbers them: 1 item, 2 to-do date, 3 actual date (any other: the item).
    QString &cell(int column);
    const QString &cell(int column) const;
    bool operator==(const ToDoRow &) const = default;
};

using ToDoRows = QList<ToDoRow>;

namespace ToDoList {
constexpr int RowCount = 500;
constexpr int ColumnCount = 3;
constexpr int ItemCount = RowCount * ColumnCount;

// 500 empty rows.
ToDoRows emptyRows();
// The files have no escape for a double quote, so every text goes into them, and into the
// cells, with an apostrophe in its place.
QString withoutDoubleQuotes(QString text);
} // namespace ToDoList
