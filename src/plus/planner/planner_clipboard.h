#pragma once
// The texts the planner's Copy puts on the clipboard, built character by character: lines end
// in CR (the month's title in CR LF twice); ClipboardText::put turns the lone CRs into LF.

#include "plus/planner/planner_day.h"
#include "plus/planner/planner_month.h"

#include <functional>

// The day shown: its title with the date in "Long Date" form, the heading and all 14 rows,
// each time and entry padded with blanks to 9 and 46 characters (none for a longer text).
QString CopyDayText(QDate date, const DayBoxes &boxes);

// The width of a text in twips.
using TextWidthMeasure = std::function<double(const QString &)>;
// The planner window's font, "MS Sans Serif" 12 bold, measured at 1440 dpi whatever the screen.
// Needs a QGuiApplication, not a window.
TextWidthMeasure PlannerWindowTextWidth();

// The month grid's rows under "Month Calendar For " and the month view's caption: each line's
// day part padded with blanks to at least 500 twips and, with its time, to 1600 twips, before
// each TAB. A padding stops after 250 blanks.
QString CopyMonthText(const QString &monthCaption, const QList<MonthListRow> &rows,
                      const TextWidthMeasure &width);
