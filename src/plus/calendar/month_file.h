#pragma once
// The Calendar Maker's month files: "yyyymm.Fil" in the program folder, 317 sequential items,
// the 310 day lines (day 1 lines 1..10, day 2 ...) then the print group's name, size, bold,
// italic, underline, strikethrough and colour. Every month file holds 31 days, whatever the
// length of its month.

#include "plus/calendar/calendar_month.h"

#include <QByteArray>
#include <optional>

class SequentialReader;

// MonthKey := the month of SelectedDate; that month's file opened whole, up to the cap of a
// user's file. UnreadableReason says why a file that is there could not be read, and is
// emptied otherwise.
std::optional<SequentialReader> OpenMonthFile(CalendarMonth &month);

// OpenMonthFile, then the file read into DayLines and the print group. Without a file, or with
// one that cannot be read, the print group takes its defaults, DayLines stay as they are, and
// the answer is false. A file cut short reads its missing items as empty; every font item that
// is empty or unusable falls back to its default.
bool ReadMonthFile(CalendarMonth &month);
// Tells the user, under "Calendar Maker", why MonthKey's file could not be read
// (UnreadableReason); nothing when it could.
void ReportUnreadableMonth(const CalendarMonth &month);

// The file's bytes for the lines and the print group as they stand. A double quote in a line
// is written as an apostrophe, so the file always reads back as 317 items.
QByteArray MonthFileBytes(const CalendarMonth &month);

// Replaces the file named by MonthKey (through a temporary file) and clears ChangedFlag. When
// it cannot be written, or could not be read when the month was opened, the user is told why
// under "Calendar Maker", the old file stays, ChangedFlag keeps its value, and the answer is
// false.
bool WriteMonthFile(CalendarMonth &month);

// The question of the Options command "&Delete this Month's Entries and File" (No is the
// default): true for Yes. The deletion that follows draws the page (month_page.h).
bool AskDeleteMonth(const CalendarMonth &month);

// "Save changes made to data before next action?": Yes writes the month, No drops the changes
// (ChangedFlag 0). The answer is also left in HINFO1::ScratchNumber: 6 Yes, 7 No, 2 Cancel. A
// Yes whose write failed answers 2, so the caller abandons its action as for Cancel.
int AskSaveMonth(CalendarMonth &month);
// Its two halves, for a window that may close during the question: the bare question, then
// what the answer does (a failed write's message included).
int AskSaveMonthQuestion();
int AnswerSaveMonth(CalendarMonth &month, int answer);
