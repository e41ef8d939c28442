#pragma once
// The Calendar Maker's month files: "yyyymm.Fil" in the program folder, 317 sequential items,
// the 310 day lines (day 1 lines 1..10, day 2 ...) then the print group's name, size, bold,
// italic, underline, strikethrough and colour. Every month file holds 31 days, whatever the
// length of its month.

#include "plus/calendar/calendar_month.h"
#include "core/record_file.h"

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
// The file's bytes for the lines and the print group as they stand. A double quote in a line
// is written as an apostrophe, so the file always reads back as 317 items.
QByteArray MonthFileBytes(const CalendarMonth &month);

// Replaces the file named by MonthKey (through a temporary file) and clears ChangedFlag. When
// it cannot be written, or could not be read when the month was opened, the old file stays,
// ChangedFlag keeps its value, and the result says why (the window tells the user).
WriteResult WriteMonthFile(CalendarMonth &month);


// The answer to the window's question "Save changes made to data before next action?": Yes
// writes the month, No drops the changes (ChangedFlag 0). The answer is also left in
// HINFO1::ScratchNumber: 6 Yes, 7 No, 2 Cancel. A Yes whose write failed answers 2, so the
// caller abandons its action as for Cancel; `written` holds the write's result to report.
int AnswerSaveMonth(CalendarMonth &month, int answer, WriteResult *written);
