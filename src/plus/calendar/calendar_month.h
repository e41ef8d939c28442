#pragma once
// The Calendar Maker's month: the lines of up to ten per day that the window edits, the day
// picked, and the flags that say whether the lines in memory are current and saved. The font
// and colour of the day lines are not the month's: they are the print group
// (calendar_print_group.h).

#include "core/regular_file.h"

#include <QDate>
#include <QString>
#include <array>

struct CalendarMonth {
    static constexpr int Days = 31;        // the days a month file holds
    static constexpr int LinesPerDay = 10;
    static constexpr int LastDay = 50;     // Auto Size may read past day 31, up to here
    // The longest line an entry box takes: a month of such lines, each quoted and ended by CR
    // LF, and the print group (with room for any font name) stay within a month file's cap, so
    // the program never writes a month file it could not read back.
    static constexpr int PrintGroupRoom = 4096;
    static constexpr int MaxLineLength = int((FileLimits::UserText - PrintGroupRoom) / (Days * LinesPerDay)) - 4;

    // The day picked. The window keeps its month view on this date, so the month view, the
    // page and the month file always name the same month.
    QDate SelectedDate;
    // Day of the month of SelectedDate; set by every page drawing.
    int SelectedDay = 0;
    // "yyyymm" of the month whose lines DayLines hold; names the month file.
    QString MonthKey;
    // DayLines[day][line], day 1..50, line 1..10; index 0 is never used.
    std::array<std::array<QString, LinesPerDay + 1>, LastDay + 1> DayLines;
    // 1 while the month holds changes its file lacks.
    int ChangedFlag = 0;
    // false: the next drawing reads the month file first and refills the entry boxes, and the
    // boxes' edits are not stored; true: DayLines are current and each box edit goes in.
    bool LoadedFlag = false;
    // true while a whole-month import from the Daily Planner runs.
    bool ImportingFlag = false;
    // 0: day numbers at the top left of their cells ("Align Left"); 1: top right.
    int NumberAlignment = 0;
    // Why MonthKey's file could not be read when it was last opened (there, but too large or no
    // regular file); empty when it was read or not there. While set, that file is never written
    // over: the lines held are not what it holds.
    QString UnreadableReason;

    void clearLines();
    // Whether an edit of entry box `index` (0..9) goes into DayLines now, and stores it if so.
    bool storeBoxEdit(int index, const QString &text);
};

// "yyyymm": 2026-03-14 gives "202603".
QString MonthKeyOf(QDate date);
// The month file of a key: "202603.Fil".
QString MonthFileName(const QString &monthKey);
// The window's date label: "Saturday - March 14, 2026".
QString DateLabelText(QDate date);
