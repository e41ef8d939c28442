// The To Do list's names file on arbitrary bytes: at most 5000 names held, every name listed,
// none with blanks at its ends, and the rewritten file reads back as the names held.
#include "fuzz_support.h"
#include "plus/todo/todo_item_names.h"
#include "plus/todo/todo_rows.h"
#include "core/sequential_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SequentialReader reader(fuzz::bytesOf(data, size));
    ToDoItemNames names;
    names.read(reader);
    fuzz::require(names.names().size() <= ToDoItemNames::MaxNames);
    fuzz::require(names.listEntries().size() == names.listCount());
    QStringList held;
    for (const QString &name : names.names()) {
        fuzz::require(!name.startsWith(QLatin1Char(' ')) && !name.endsWith(QLatin1Char(' ')));
        held << ToDoList::withoutDoubleQuotes(name);
    }

    SequentialReader again(names.fileBytes());
    ToDoItemNames reread;
    reread.read(again);
    fuzz::require(reread.names() == held);
    fuzz::require(reread.listCount() == held.size());
    return 0;
}
