#pragma once
// The Calendar Maker's import from the Daily Planner: what a saved planner day gives as day
// lines, the import list's items and its question. The planner's files are only read.

#include <QDate>
#include <QStringList>

class PlannerDayRecord;
class PrintDocument;

// The import list's resting text.
QString ImportListRestingText();

// The import list's four items, rebuilt each time it opens: the selected day with and without
// times ("March 14, 2026 With Times", "March 14, 2026 WithOut Times"), then the month shown in
// the month view ("Month: March 2026 With Times", "Month: March 2026 WithOut Times").
QStringList ImportListItems(QDate selectedDate, QDate monthViewDate);
// Items 0 and 2 import times with the entries.
inline bool ImportsTimes(int item) { return item == 0 || item == 2; }
inline bool ImportsMonth(int item) { return item == 2 || item == 3; }

// The question asked when an item is picked (Yes trim, No whole, Cancel), lines broken by CR.
QString ImportQuestionText(int item, const QString &itemText);
QString ImportQuestionTitle();
// The message when nothing was found for the item, and its title.
QString NoEntriesText(const QString &itemText);
QString NoEntriesTitle();

// The lines one planner day gives, at most ten, in slot order: nothing unless the planner saved
// the day (its flag reads "Full"); slots with neither time nor entry are skipped; time and entry
// are trimmed of blanks; with times a line is "time entry", or the time and a blank when there
// is no entry, or the entry alone when there is no time. With `trim` each line is cut to the
// longest beginning no wider than one eighth of the page's width. The page takes the print
// group's font and colour first, and trimming measures in it.
QStringList ImportDayLines(const PlannerDayRecord &day, bool withTimes, bool trim, PrintDocument &page);

// Whether any day of the month has lines to import (a year without a planner file has none).
bool MonthHasPlannerEntries(int year, int month);
