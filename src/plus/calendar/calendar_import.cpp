// The Calendar Maker's import from the Daily Planner: the import list's items, the question,
// one day into the boxes, or every day of the month into its lines and file.
#include "plus/calendar/calendar_window.h"

#include "platform/widgets/month_view.h"
#include "platform/services.h"
#include "plus/calendar/import_list.h"
#include "plus/calendar/month_file.h"
#include "plus/calendar/planner_import.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"

#include <QLineEdit>
#include <QPushButton>

void Calendar::RebuildImportList()
{
    Combo1->clear();
    Combo1->addItems(ImportListItems(month_.SelectedDate, MonthView1->selectedDate()));
    Combo1->rest();
}

void Calendar::StartImport(int item)
{
    if (item < 0 || item > 3)
        return;
    const QString itemText = Combo1->itemText(item);
    const std::optional<int> answer =
        ask(ImportQuestionText(item, itemText), StyleYesNoCancel | IconQuestion, ImportQuestionTitle());
    if (!answer)
        return;
    if (*answer != AnswerCancel) {
        importFound_ = false;
        const bool trim = *answer == AnswerYes;
        if (ImportsMonth(item)) {
            bool written = true;
            if (!ImportPlannerMonth(ImportsTimes(item), trim, written))
                return;
            // A failed write has had its message: none about entries follows.
            if (!written)
                importFound_ = true;
        } else {
            importFound_ = ImportPlannerDay(MonthView1->day(), ImportsTimes(item), trim);
        }
        const bool found = std::exchange(importFound_, false);
        if (!found && !ask(NoEntriesText(itemText), StyleOk | IconQuestion, NoEntriesTitle()))
            return;
    }
    Combo1->rest();
    Command4->setFocus();
    (void)yieldEvents();
}

bool Calendar::ImportPlannerDay(int day, bool withTimes, bool trim)
{
    const int year = MonthView1->year();
    const std::optional<PlannerDayRecord> record = ReadPlannerDay(year, PlannerDayKey(MonthView1->month(), day));
    if (!record)
        return false;
    const QStringList lines = ImportDayLines(*record, withTimes, trim, page());
    if (lines.isEmpty())
        return false;
    // A day with entries replaces all ten lines; while the month is loaded each box's change
    // reaches the day's lines, during a month import the lines are set here.
    clearBoxes();
    for (int n = 0; n < lines.size(); ++n) {
        setText(n, lines.at(n));
        if (month_.ImportingFlag)
            month_.DayLines[std::size_t(day)][std::size_t(n + 1)] = lines.at(n);
    }
    return true;
}

bool Calendar::ImportPlannerMonth(bool withTimes, bool trim, bool &written)
{
    const int year = MonthView1->year();
    const int monthNumber = MonthView1->month();
    // A month without planner entries leaves the lines and the file as they are.
    if (!MonthHasPlannerEntries(year, monthNumber))
        return true;
    // The whole import is one step: user input waits until it has ended (command()).
    written = true;
    const bool alive = survives([&] {
        month_.ImportingFlag = true;
        HINFO1::ShowBusyPointer();
        for (int day = 1; day <= CalendarMonth::Days && written; ++day) {
            clearBoxes();
            for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
                month_.DayLines[std::size_t(day)][std::size_t(k)].clear();
            if (!yieldEvents())
                return;
            if (ImportPlannerDay(day, withTimes, trim))
                importFound_ = true;
            if (!yieldEvents())
                return;
            if (!SaveEnteredData(written))
                return;
            HINFO1::ShowBusyPointer(); // the write showed the default pointer
            if (!yieldEvents())
                return;
        }
        clearBoxes();
        if (written) {
            month_.LoadedFlag = false;
        } else {
            // The first failed write ends the import (the user has been told): the lines stay
            // in memory, unsaved, and the page shows them.
            month_.ImportingFlag = false;
        }
        drawPage();
        if (!written)
            for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
                setText(k - 1, month_.DayLines[std::size_t(month_.SelectedDay)][std::size_t(k)]);
        month_.ImportingFlag = false;
        HINFO1::ShowDefaultPointer();
    });
    return alive && yieldEvents();
}
