/*
 * Converts between the planner's 28 day boxes and the stored day record, and builds the time
 * picker's list and the date heading. Box index n maps to record slot n + 1 in both FillDayRecord
 * and DayBoxesFromRecord.
 */
#include "plus/planner/planner_day.h"

#include "core/english_dates.h"
#include "core/vb.h"

#include <algorithm>

PlannerDayRecord FillDayRecord(const DayBoxes &boxes)
{
    PlannerDayRecord record;
    for (int n = 0; n < DayBoxes::Rows; ++n) {
        record.setTime(n + 1, Vb::RTrim(boxes.times[n]));
        record.setEntry(n + 1, Vb::RTrim(boxes.entries[n]));
    }
    // DayBoxesFromRecord checks this mark; a record without it loads as empty boxes.
    record.markSaved();
    return record;
}

DayBoxes DayBoxesFromRecord(const PlannerDayRecord &record)
{
    DayBoxes boxes;
    if (!record.isSaved())
        return boxes;
    for (int n = 0; n < DayBoxes::Rows; ++n) {
        boxes.times[n] = record.time(n + 1);
        boxes.entries[n] = record.entry(n + 1);
    }
    return boxes;
}

bool AnyBoxHasText(const DayBoxes &boxes)
{
    const auto filled = [](const QString &text) { return !text.isEmpty(); };
    return std::any_of(boxes.times.begin(), boxes.times.end(), filled)
        || std::any_of(boxes.entries.begin(), boxes.entries.end(), filled);
}

QStringList PickerTimes()
{
    constexpr int kTimes = 31;
    QStringList times;
    // Step i adds i half hours to 7:00, so i = 30 gives 22:00, shown as "10:00 PM".
    for (int i = 0; i < kTimes; ++i)
        times << EnglishDates::clockTime(QTime(7, 0).addSecs(i * 30 * 60));
    return times;
}

QString DateHeadingText(QDate date)
{
    // An invalid date asks for month 0. An empty month name gives an empty heading.
    const QString month = EnglishDates::monthName(date.isValid() ? date.month() : 0);
    if (month.isEmpty())
        return {};
    return month + QLatin1Char(' ') + QString::number(date.day()) + QStringLiteral(", ")
        + QString::number(date.year());
}
