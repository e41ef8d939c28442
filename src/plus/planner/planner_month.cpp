/*
 * Turns a month into the walk of record keys its days are stored under, and reads those days'
 * saved slots into the month list's rows, with the day labels and caption the list shows.
 * ReadMonthList walks MonthKeys' keys with a day counter beside them and keeps each non-empty
 * slot, naming the day only on its first kept row.
 */
#include "plus/planner/planner_month.h"

#include "core/english_dates.h"
#include "core/planner_year_file.h"

#include <array>

MonthKeyWalk MonthKeys(int month)
{
    // The first and last keys of each month, as the planner has always walked them.
    static constexpr std::array<MonthKeyWalk, 12> kWalks{{
        {11, 311, 10}, {12, 292, 10}, {13, 313, 10}, {14, 304, 10}, {15, 315, 10}, {16, 306, 10},
        {17, 317, 10}, {18, 318, 10}, {19, 309, 10}, {321, 351, 1}, {361, 390, 1}, {401, 431, 1},
    }};
    // An out-of-range month gets the default walk, first 0 and last -1, so ReadMonthList's loop
    // runs no times.
    if (month < 1 || month > 12)
        return {};
    return kWalks[month - 1];
}

QString DayLabel(int day)
{
    const char *ending = "th";
    switch (day) {
    case 1: case 21: case 31: ending = "st"; break;
    case 2: case 22: ending = "nd"; break;
    case 3: case 23: ending = "rd"; break;
    default: break;
    }
    return QLatin1Char(' ') + QString::number(day) + QLatin1String(ending);
}

QString MonthTitle(int year, int month)
{
    return EnglishDates::monthName(month) + QLatin1Char(' ') + QString::number(year);
}

QList<MonthListRow> ReadMonthList(int year, int month, QString *unreadable)
{
    QList<MonthListRow> rows;
    const MonthKeyWalk walk = MonthKeys(month);
    int day = 1;
    for (int key = walk.first; key <= walk.last; key += walk.step, ++day) {
        const auto record = ReadPlannerDay(year, key, unreadable);
        // The day counter still advances past a missing or unsaved day, so later labels stay on
        // their own days.
        if (!record || !record->isSaved())
            continue;
        bool first = true;
        for (int slot = 1; slot <= PlannerDayRecord::Slots; ++slot) {
            const QString entry = record->entry(slot);
            if (entry.isEmpty())
                continue;
            rows.append({first ? DayLabel(day) : QString(), record->time(slot), entry});
            first = false;
        }
    }
    return rows;
}
