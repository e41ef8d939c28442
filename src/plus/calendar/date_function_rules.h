#pragma once
// The Date Function's date rules, apart from its window: keeping the day within the month when
// the month, year or day is chosen, and the test of a typed year. The window's three boxes are
// texts: the month name (Text1), the day (Text2) and the year (Text3).

#include <QDate>
#include <QString>
#include <QStringList>

namespace DateFunction {

constexpr int kFirstYear = 1753;
constexpr int kLastYear = 2500;

// "January" .. "December": the month list.
const QStringList &MonthNames();

// The calendar's answer to a date: the date, or an invalid one when it refuses (a day the month
// lacks, a year that is no number, a date before 1 January 1753).
QDate FormDate(int month, const QString &dayText, const QString &yearText);

// Run when a month or a year is chosen. `monthNumber` follows the month box when it names a
// month (else it keeps its value); the day box is brought within that month: 31 becomes 30 in
// April, June, September and November; in February above 29 becomes 29, and 29 becomes 28 when
// the year is no leap year.
void ClampDay(const QString &monthText, QString &dayText, const QString &yearText, int &monthNumber);

// The day chosen from the list, lowered one at a time until the calendar accepts the date: at
// most three steps, never below 28.
int LowerDayToFit(int month, int day, const QString &yearText);

// The test of the year box after every change of its text.
struct YearTest {
    enum Outcome {
        Incomplete,   // not four characters: nothing happens
        InRange,      // 1753 to 2500
        BelowMinimum, // the "Minimum Year" box, then 1753
        AboveMaximum  // the "Maximum Year" box, then 2500
    };
    Outcome outcome = Incomplete;
    int year = 0;    // the year the boxes then show (InRange and the two bounds)
    QString message; // the box to show first, with its title; empty when none
    QString title;
};
// The value is the number the text's leading digits form; a text that does not start with a
// digit counts as 0.
YearTest TestTypedYear(const QString &yearText);

// The year box holds a year the lists may work with (four characters, 1753 to 2500).
bool IsUsableYear(const QString &yearText);

} // namespace DateFunction
