#pragma once
// The dates of the To Do cells: "Monday - Mar 3, 25" in English whatever the system's language,
// read back with the two-digit year completed around today.

#include <QDate>
#include <QString>
#include <optional>

namespace ToDoDates {

// "dddd - mmm d, yy": "Monday - Mar 3, 25".
QString cellText(QDate date);
// "M/d/yyyy": "3/3/2025", the form the grid sorts a date column by.
QString shortDate(QDate date);

// A year of one or two digits completed to the year within today's year - 50 to today's year
// + 49 (in 2026: 0-75 are 2000-2075, 76-99 are 1976-1999); any other year as it is.
int completeYear(int year, QDate today);

// A date typed or stored in a cell, as an English desktop reads a date: "Mar 3, 25",
// "March 3, 2025", "3 Mar 2025", "3/3/25", each optionally after a weekday ("Monday, ..."); a
// missing year is today's. Nullopt when the text is no date.
std::optional<QDate> readDate(const QString &text, QDate today);
// The date a cell holds: the text after its first hyphen, or the whole text when it has none.
std::optional<QDate> cellDate(const QString &cellText, QDate today);

} // namespace ToDoDates
