#pragma once
// The Daily Planner's year files: one 900-byte record per day at the day's key. The planner,
// the appointment notice, the calendar import and the backup all go through these.

#include "core/record_file.h"

#include <QDate>

// A blank, the four digits of the year and ".Cal": " 2025.Cal".
QString PlannerYearFileName(int year);
// The year's file in the program folder, record length 900.
RecordFile PlannerYearFile(int year);

// January to September 10 x day + month, October 320 + day, November 360 + day, December
// 400 + day. Days a month lacks (February 30) get keys too; 0 for a month outside 1 to 12.
int PlannerDayKey(int month, int day);
int PlannerDayKey(const QDate &date);

// 14 times of 10 characters, 14 entries of 50, a flag of 10 and a filler of 50: the whole
// record is written, so a year file ends on a record boundary. A new record holds bytes of 0 in
// every field, as a day never saved reads; the filler keeps them and readers ignore it.
class PlannerDayRecord {
public:
    static constexpr int RecordLength = 900;
    static constexpr int Slots = 14;
    static constexpr int TimeWidth = 10;
    static constexpr int EntryWidth = 50;
    static constexpr int FlagWidth = 10;
    static constexpr int FillerWidth = 50;
    static_assert(Slots * (TimeWidth + EntryWidth) + FlagWidth + FillerWidth == RecordLength);
    static const FixedLayout &layout();

    PlannerDayRecord();
    explicit PlannerDayRecord(FixedRecord fields);

    // Slots 1 to 14; texts with trailing blanks removed (leading blanks stay).
    QString time(int slot) const;
    QString entry(int slot) const;
    QString flag() const;
    // The planner saved this day: the flag reads "Full".
    bool isSaved() const { return flag() == QLatin1String("Full"); }

    // Blank-padded, cut at the field's width.
    void setTime(int slot, const QString &text);
    void setEntry(int slot, const QString &text);
    void markSaved();

    const FixedRecord &fields() const { return fields_; }

private:
    FixedRecord fields_;
};

// Nothing when the record cannot be read; `unreadable` then says why when the file is there.
std::optional<PlannerDayRecord> ReadPlannerDay(int year, int key, QString *unreadable = nullptr);
WriteResult WritePlannerDay(int year, int key, const PlannerDayRecord &day);
