/*
 * Turns saved Daily Planner days into calendar day lines and supplies the texts of the import
 * list, its question and its no-entries message. dayLines reads a day's flag and its time and
 * entry slots. ImportDayLines first gives the page the print group's font and colour, then, when
 * trimming, cuts each line by measuring it in that font. MonthHasPlannerEntries reuses dayLines
 * without times only to learn whether any day of a month has something to import.
 */
#include "plus/calendar/planner_import.h"

#include "core/english_dates.h"
#include "platform/printing/print_document.h"
#include "core/vb.h"
#include "plus/calendar/calendar_month.h"
#include "plus/calendar/calendar_print_group.h"
#include "core/planner_year_file.h"

namespace {

// A field trimmed of blanks; bytes of 0 (a field never assigned) count as blanks.
QString fieldText(QString field)
{
    return Vb::Trim(field.replace(QChar(0), QLatin1Char(' ')));
}

// Untrimmed lines of a saved day, at most ten.
QStringList dayLines(const PlannerDayRecord &day, bool withTimes)
{
    QStringList lines;
    if (fieldText(day.flag()) != QLatin1String("Full"))
        return lines;
    // Reading stops once ten lines are gathered, so filled slots beyond the tenth are dropped.
    for (int slot = 1; slot <= PlannerDayRecord::Slots && lines.size() < CalendarMonth::LinesPerDay; ++slot) {
        const QString time = fieldText(day.time(slot));
        const QString entry = fieldText(day.entry(slot));
        if (time.isEmpty() && entry.isEmpty())
            continue;
        // With times, a slot that has a time but no entry gives the time and one blank, e.g. "9:00
        // " for a time of "9:00".
        lines << (!withTimes || time.isEmpty() ? entry : time + QLatin1Char(' ') + entry);
    }
    return lines;
}

// The longest beginning of the line no wider than `width`. A beginning is never narrower than a
// shorter one, so the longest that fits is found by halving rather than one character at a time.
QString cutToWidth(const QString &line, double width, const PrintDocument &page)
{
    if (page.textWidth(line) <= width)
        return line;
    // fits always holds a length that fits (0, the empty beginning, at worst) and tooWide one that
    // does not (the whole line, already found too wide). For a 10-character line the first middle
    // tried is 5, and the gap shrinks until they differ by one.
    qsizetype fits = 0, tooWide = line.size();
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        (page.textWidth(line.left(middle)) <= width ? fits : tooWide) = middle;
    }
    return line.left(fits);
}

} // namespace

QString ImportListRestingText()
{
    return QStringLiteral("Import Data from Daily Planner");
}

QStringList ImportListItems(QDate selectedDate, QDate monthViewDate)
{
    const QString day = EnglishDates::format(selectedDate, QStringLiteral("mmmm d, yyyy"));
    const QString month = QStringLiteral("Month: ") + EnglishDates::format(monthViewDate, QStringLiteral("mmmm yyyy"));
    const QString with = QStringLiteral(" With Times");
    const QString without = QStringLiteral(" WithOut Times");
    return {day + with, day + without, month + with, month + without};
}

QString ImportQuestionText(int item, const QString &itemText)
{
    const QChar cr(QLatin1Char('\r'));
    // The text is the message box's body. Only items 0 and 2 add "Time plus ", because those are
    // the ones that import times.
    return itemText + cr + cr + (ImportsTimes(item) ? QStringLiteral("Time plus ") : QString())
        + QStringLiteral("Appointment/Activity entry from the Daily Planner") + cr
        + QStringLiteral(" may be too large to fit into the calandar space provided.") + cr + cr
        + QStringLiteral("Please select the following for action desired:") + cr + QStringLiteral("Trim Entry:") + cr
        + QStringLiteral("Yes      - To trim entries to fit.") + cr
        + QStringLiteral("No        - To import entries regardless of length") + cr
        + QStringLiteral("Cancel - To exit Import Option without importing any data!");
}

QString ImportQuestionTitle()
{
    return QStringLiteral("Import Selection");
}

QString NoEntriesText(const QString &itemText)
{
    return QStringLiteral("No enteries were found for ") + itemText;
}

QString NoEntriesTitle()
{
    return QStringLiteral("No Entries in Daily Planner!");
}

QStringList ImportDayLines(const PlannerDayRecord &day, bool withTimes, bool trim, PrintDocument &page)
{
    // The font must be set before trimming, because cutToWidth measures in the page's current
    // font.
    page.setFont(CalendarPrintGroup::font());
    page.setTextColor(CalendarPrintGroup::color());
    QStringList lines = dayLines(day, withTimes);
    if (trim) {
        // One eighth of the page's width: a page 12240 wide allows 1530 per line.
        const double width = page.pageWidth() / 8;
        for (QString &line : lines)
            line = cutToWidth(line, width, page);
    }
    return lines;
}

bool MonthHasPlannerEntries(int year, int month)
{
    // Every day number up to CalendarMonth::Days is tried. A day without a record is skipped, and
    // the scan ends at the first day that has lines.
    for (int day = 1; day <= CalendarMonth::Days; ++day) {
        const std::optional<PlannerDayRecord> record = ReadPlannerDay(year, PlannerDayKey(month, day));
        if (record && !dayLines(*record, false).isEmpty())
            return true;
    }
    return false;
}
