#include "plus/calendar/calendar_month.h"

#include "core/english_dates.h"

void CalendarMonth::clearLines()
{
    for (auto &day : DayLines)
        day.fill(QString());
}

bool CalendarMonth::storeBoxEdit(int index, const QString &text)
{
    if (!LoadedFlag || ImportingFlag || index < 0 || index >= LinesPerDay || SelectedDay < 1
        || SelectedDay > Days)
        return false;
    DayLines[SelectedDay][index + 1] = text;
    return true;
}

QString MonthKeyOf(QDate date)
{
    return EnglishDates::format(date, QStringLiteral("yyyymm"));
}

QString MonthFileName(const QString &monthKey)
{
    return monthKey + QStringLiteral(".Fil");
}

QString DateLabelText(QDate date)
{
    return EnglishDates::format(date, QStringLiteral("dddd - mmmm d, yyyy"));
}
