#pragma once
// "TODOActv.FIL", the To Do list: 1500 lines of one quoted text each, the item, the to-do date
// and the actual date of row 1, then of row 2, up to row 500.

#include "plus/todo/todo_rows.h"
#include "core/record_file.h"

#include <QByteArray>
#include <optional>

class SequentialReader;

namespace ToDoListFile {

// The spelling a new file gets and the message names; an existing file keeps its own.
inline const QString FileName = QStringLiteral("TODOActv.FIL");

// 500 rows, filled three items a row while the data lasts: a row the data cuts short keeps
// empty cells, and items after the 1500th are not read.
ToDoRows read(SequentialReader &reader);
// The file's bytes: rows 1 to 500 (missing rows written empty, rows past 500 left out), a double
// quote inside a text written as an apostrophe.
QByteArray bytes(const ToDoRows &rows);

// The file of the program folder, any case, read up to the cap of a user's file; nullopt when
// there is none or it cannot be read, and the grid then keeps what it shows. A file that is
// there but cannot be read leaves the reason in `unreadable`.
std::optional<ToDoRows> load(QString *unreadable = nullptr);
// Replaces the file whole; on failure the old file stays and the result says why.
WriteResult save(const ToDoRows &rows);

} // namespace ToDoListFile
