#pragma once
// The Calendar Maker's print group: the font and colour of the day lines are the shared print
// group (HINFO1), which each month's file keeps.

#include "platform/printing/print_document.h"

namespace CalendarPrintGroup {
// Times New Roman 9, no bold, italic, underline or strikethrough, the window-text colour.
void SetDefaults();
PrintFont font();
quint32 color();
} // namespace CalendarPrintGroup
