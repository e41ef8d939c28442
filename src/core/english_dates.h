#pragma once
// Date and time texts in English and US order, whatever the system's language: the program's
// dates were always shown by the regional settings of an English desktop, and files and
// printouts compare them as such.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace EnglishDates {

// "Saturday, March 14, 2026" (the "Long Date" format).
QString longDate(QDate date);
// "3/14/2026" (the "Short Date" format).
QString shortDate(QDate date);
// "9:05 AM" (the "h:nn AM/PM" format).
QString clockTime(QTime time);
// "March", "Saturday"; month 1-12, weekday 1 (Monday) to 7 (Sunday). Empty out of range.
QString monthName(int month);
QString dayName(int weekday);

// The locale these texts come from, for a widget that names months and days itself (the month
// calendar).
const QLocale &locale();

// A date or time in one of the original's format texts: d, dd, ddd, dddd; m, mm, mmm, mmmm
// (minutes instead when right after an hour); yy, yyyy; h, hh; n, nn; s, ss; AM/PM and am/pm
// (12-hour clock). Other characters stand as they are; text in double quotes is literal.
QString format(const QDateTime &moment, const QString &pattern);
QString format(QDate date, const QString &pattern);

} // namespace EnglishDates
