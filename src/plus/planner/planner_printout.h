#pragma once
// The planner's three printouts, built afresh on a print document each time: the day shown in
// one column or in two, and the month grid over as many pages as it needs. Positions are
// fractions of the page width W; the window calls these with the print group of the moment.

#include "plus/planner/planner_day.h"
#include "plus/planner/planner_month.h"

#include "platform/printing/print_document.h"
#include "core/tagged_value.h"

// The print group (HINFO1's PrintFont... values and PrintColor) as a printout takes it. The
// font's size is S: titles print at S + 2, the As-of line and the gap under a day's title at
// S - 2.
struct PlannerPrintGroup {
    PrintFont font;
    TaggedValue color;
};

// "As of  " and today in "mmmm dd, yyyy": "As of  January 28, 2013".
QString AsOfLine(QDate today);

// The day's title and underlined headings "Time" and "Appointment/Activity", then one row per
// slot that has any text, time centred on W / 10 and entry from W / 6. In every printout each
// text wraps within its own column, a word wider than the column breaking inside it, and a
// heading keeps to its column too; a title wraps between the page's margins, each line centred.
// No text starts or ends nearer than a quarter inch to the paper's edge: a time column that would
// start nearer moves right. A time and its entry keep a blank's width apart. A time breaks only at
// its blanks ("12:00" over "AM") and the heading "Time" not at all: where the time column cannot
// hold their words, the entries start right of W / 6, just enough, as long as they keep room for
// their widest letter. Rows break onto pages as PagedRows says: every page opens with the title
// and headings, a row moves whole to the next page when it can, and one taller than a page goes
// on under the next page's title and headings, its time whole beside it again (the entries start
// further right where a page could not hold a time whole in its column).
void BuildDayPrintoutOneColumn(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                               const DayBoxes &boxes);
// As one column, with boxes 0 to 6 on the left beside 7 to 13 on the right; a line is left out
// when all four of its texts are empty. Where the right-hand side has too little room for its
// times, its time column reaches left into what the left side can spare.
void BuildDayPrintoutTwoColumns(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                                const DayBoxes &boxes);

// "Monthly Calendar For " the selected month, the As-of line, the headings "Day", "Time" and
// "Appointment/Activity" and the grid's rows (rows 1 onward; an empty list prints as the grid
// shows an empty month, one empty row). Every page repeats the header; a frame and column
// lines are drawn unless `gridLinesOff`, and the texts keep clear of them. A day label breaks
// only where it is wider than its column, its leading blank giving way first; a time only at
// its blanks: where the Time column (W / 8.5 to W / 3.5) cannot hold the widest word of the
// month's times, or "12:00", its right-hand rule and the entries move right just enough (the
// entries keeping room for their widest letter), the times and the entries' heading centred
// between their rules. The Day column keeps its place; a label starts at W / 30, or left of it
// just enough where only that lets it print whole within the column. A row that would start
// within twice the width of "P" of the bottom rule, or end below it, begins a new page; one
// that does not fit even right under a fresh page's header is split there (PagedRows).
void BuildMonthPrintout(PrintDocument &document, const PlannerPrintGroup &group, QDate selectedDate,
                        QDate today, const QList<MonthListRow> &gridRows, bool gridLinesOff);
