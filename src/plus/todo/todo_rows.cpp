/*
 * Gives access to a row's cells by the grid's column numbers, makes the 500 empty rows, and swaps
 * double quotes for apostrophes.
 */
#include "plus/todo/todo_rows.h"

QString &ToDoRow::cell(int column)
{
    return column == 2 ? toDoDate : column == 3 ? actualDate : item;
}

const QString &ToDoRow::cell(int column) const
{
    return column == 2 ? toDoDate : column == 3 ? actualDate : item;
}

ToDoRows ToDoList::emptyRows()
{
    return ToDoRows(RowCount);
}

QString ToDoList::withoutDoubleQuotes(QString text)
{
    return text.replace(QLatin1Char('"'), QLatin1Char('\''));
}
