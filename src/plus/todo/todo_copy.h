#pragma once
// What leaves the To Do window as text: the clipboard copy of the list, and the test of the export
// file's name.

#include "plus/todo/todo_rows.h"

#include <QString>
#include <functional>

// A text's printed width in twips.
using ToDoTextWidth = std::function<double(const QString &)>;

struct ToDoCopyText {
    QString text;
    // The column stops in twips: the widest item (21 "n" at least) + 10, then the widest to-do
    // date ("Projected Date" at least) + 40 more.
    int firstStop = 0;
    int secondStop = 0;
};

// `CopyListToClipboard`'s text: "To Do List" CR LF, the date label CR LF, CR LF, the heading line
// CR; then for each row with an item, in order, the item trimmed, blanks up to the first stop,
// TAB, the to-do date trimmed, blanks up to the second stop, TAB, the actual date trimmed, TAB CR.
// A tab inside a text goes as a blank. The widths of a line leave its tabs out; at most 250
// blanks go into one gap.
ToDoCopyText ListCopyText(const ToDoRows &rows, const QString &dateLabel, const ToDoTextWidth &width);

// The measure of the copy: the print engine at 1440 dpi in the printer's font name, 10 points.
ToDoTextWidth PrinterTextWidth(const QString &fontName);

// The export file's name as typed: not empty once trimmed, its last four characters ".XLS" in any
// case (a blank after them fails), and a bare name: no "/", "\" or control character.
bool IsExportFileName(const QString &name);
