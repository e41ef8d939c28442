#pragma once
// The To Do printouts, built afresh on a print document each time: the list of the rows that hold
// an item, over as many pages as it needs, and the one-page blank worksheet.

#include "platform/printing/print_document.h"
#include "plus/todo/todo_rows.h"

#include <QDate>

struct ToDoPrintSettings {
    PrintFont font;             // the print group's font; its size is S
    quint32 color = 0;          // text and line colour: HINFO1::PrintColorNumber(PrintColor)
    bool omitGridLines = false; // `OmitGridLines`: no line at all
    bool omitAsOfDate = false;  // `OmitAsOfDate`: an empty line in place of the As-of line
    QDate today;                // the As-of line's date
};

// `BuildListPrintout`: for each row whose item is not "" (blanks count as an item), the item as
// a left-aligned field of 25 places at the left margin + 360 and the two dates centred on W / 1.9
// and W / 1.2. Each page opens with the title (S + 2), the As-of line (S - 2: "As of  " and
// today's Long Date, or as many empty lines as it would take, so the rows stand at the same
// height either way), the column headings (S) and, with lines, the frame from Mt + 300 to the
// bottom margin and the two column lines. Every text keeps to its column, clear of the rules: an
// item wraps from its place to the column's rule, its dates beside its first line, and a heading
// wraps within its column; the title and the As-of line wrap between the margins, each line
// centred. A row goes to a new page when it would start within twice the width of "P" of the
// bottom margin or end below it; one that does not fit even under a fresh heading is split there
// (PagedRows), so every item reaches the paper.
void BuildListPrintout(PrintDocument &doc, const ToDoRows &rows, const ToDoPrintSettings &settings);

// `BuildWorksheetPrintout`: the title at S, the headings Priority, To Do Item, To Do Date and
// Actual Date at S - 4, each within its column (smaller where they would leave the rows too little
// room, see pageHeaderSize), and with lines the frame and empty rows down the page, ignoring the
// margins but never starting a second page; the document shows page 1.
// Returns `WorksheetLineHeight` (the height of "P" at S + 10, in whole twips).
int BuildWorksheetPrintout(PrintDocument &doc, const ToDoPrintSettings &settings);
