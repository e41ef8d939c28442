#include "plus/todo/todo_list_file.h"

#include "core/program_folder.h"
#include "core/sequential_file.h"

namespace ToDoListFile {

ToDoRows read(SequentialReader &reader)
{
    // Starting from emptyRows keeps the full row count, so a short or empty file still yields
    // every row, with blanks after the data.
    ToDoRows rows = ToDoList::emptyRows();
    for (ToDoRow &row : rows) {
        if (reader.atEnd())
            break;
        for (int column = 1; column <= ToDoList::ColumnCount; ++column)
            row.cell(column) = reader.readItem();
    }
    return rows;
}

namespace {

SequentialWriter writerFor(const ToDoRows &rows)
{
    SequentialWriter writer;
    const ToDoRow empty;
    // The loop runs over RowCount, not rows.size(), so every file has the same length: extra rows
    // are dropped and missing ones padded with an empty row.
    for (int r = 0; r < ToDoList::RowCount; ++r) {
        const ToDoRow &row = r < rows.size() ? rows.at(r) : empty;
        for (int column = 1; column <= ToDoList::ColumnCount; ++column)
            writer.writeLine({ToDoList::withoutDoubleQuotes(row.cell(column))});
    }
    return writer;
}

} // namespace

QByteArray bytes(const ToDoRows &rows)
{
    return writerFor(rows).bytes();
}

std::optional<ToDoRows> load(QString *unreadable)
{
    std::optional<SequentialReader> reader = SequentialReader::fromName(FileName, FileLimits::UserText, unreadable);
    if (!reader)
        return std::nullopt;
    return read(*reader);
}

WriteResult save(const ToDoRows &rows)
{
    QString reason;
    if (writerFor(rows).saveAs(ProgramFolder::pathForWrite(FileName), &reason))
        return {WriteResult::Written, FileName, {}};
    return {WriteResult::Failed, FileName, reason};
}

} // namespace ToDoListFile
