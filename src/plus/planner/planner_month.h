#pragma once
// The month view's list without widgets: every entry of a month's saved days, read from the
// year file, one row per slot with an entry, as the month grid VSGd1 shows them under its
// heading row ("Day", "Time", "Appointment/Activity").

#include <QList>
#include <QString>

// The keys a month's days are stored under, day 1 first: first, first + step, ... last.
// February is walked to its 29th day in every year.
struct MonthKeyWalk {
    int first = 0;
    int last = -1;
    int step = 1;
};
// Month 1 to 12; an empty walk (no keys) otherwise.
MonthKeyWalk MonthKeys(int month);

// A blank, the day and its ending: " 1st", " 2nd", " 3rd", " 4th", " 11th", " 21st".
QString DayLabel(int day);
// The month view's caption: the month's English name, a blank and the year ("January 2013").
QString MonthTitle(int year, int month);

// One grid row below the headings: the day label on a day's first row only.
struct MonthListRow {
    QString day;
    QString time;
    QString entry;

    bool operator==(const MonthListRow &) const = default;
};

// The month's rows, in day and slot order: each saved ("Full") day's slots whose entry is not
// empty, times and entries without trailing blanks. A record that cannot be read lists nothing,
// so a year file that cannot be opened gives no rows; the grid then shows one empty row, and
// `unreadable` (when given) says why a file that is there could not be read.
QList<MonthListRow> ReadMonthList(int year, int month, QString *unreadable = nullptr);
