#pragma once
// The planner's day page without widgets: the 28 boxes as texts, the day record they are
// written to and read from, the time picker's list and the date heading. The clock over the
// boxes shows EnglishDates::clockTime ("9:05 AM").

#include "core/planner_year_file.h"

#include <QDate>
#include <QStringList>
#include <array>

// The texts of the time boxes Text1(0..13) and the entry boxes Text2(0..13), as shown.
struct DayBoxes {
    static constexpr int Rows = PlannerDayRecord::Slots;
    std::array<QString, Rows> times;
    std::array<QString, Rows> entries;

    bool operator==(const DayBoxes &) const = default;
};

// The record a save writes: each box without trailing blanks, padded or cut to its field,
// and the flag "Full". Box n is slot n + 1.
PlannerDayRecord FillDayRecord(const DayBoxes &boxes);
// What LoadDay shows: the record's texts without trailing blanks when it was saved ("Full"),
// else every box empty.
DayBoxes DayBoxesFromRecord(const PlannerDayRecord &record);
// The scan of Save, Clear, Copy and Print: some box is not empty (blanks count as text).
bool AnyBoxHasText(const DayBoxes &boxes);

// The time picker's 31 times, every half hour from "7:00 AM" to "10:00 PM".
QStringList PickerTimes();
// The heading over the boxes, in English whatever the system's language: "January 5, 2013".
// Empty for a date that cannot be shown.
QString DateHeadingText(QDate date);
