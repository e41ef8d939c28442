// The To Do list file on arbitrary bytes: always 500 rows, and what the list writes reads back
// as the rows it came from, with an apostrophe for each double quote.
#include "fuzz_support.h"
#include "plus/todo/todo_list_file.h"
#include "core/sequential_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SequentialReader reader(fuzz::bytesOf(data, size));
    ToDoRows rows = ToDoListFile::read(reader);
    fuzz::require(rows.size() == ToDoList::RowCount);

    SequentialReader again(ToDoListFile::bytes(rows));
    for (ToDoRow &row : rows)
        for (int column = 1; column <= ToDoList::ColumnCount; ++column)
            row.cell(column) = ToDoList::withoutDoubleQuotes(row.cell(column));
    fuzz::require(ToDoListFile::read(again) == rows);
    fuzz::require(again.atEnd());
    return 0;
}
