// Calendar Maker figures: the twelve pages of a year drawn from full month files (ten lines on
// every day) and each written as a PDF; and the model's part of a month import from the Daily
// Planner (31 days of ten long entries, trimmed, the month file written after every day, then
// the page drawn), and the same import picked in the window, its yields and boxes included.
// Prints one "<name> <ms>" line per run.
//
//   kestrova_calendar_bench [runs]

#include "bench_dialogs.h"
#include "core/program_folder.h"
#include "platform/services.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/calendar_window.h"
#include "plus/calendar/month_file.h"
#include "plus/calendar/month_page.h"
#include "plus/calendar/planner_import.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kYear = 2026;

double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// The process's processor time: on a machine others share, the figure its load does not stretch.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool writeFullMonths()
{
    CalendarPrintGroup::SetDefaults();
    for (int month = 1; month <= 12; ++month) {
        CalendarMonth m;
        m.SelectedDate = QDate(kYear, month, 1);
        m.MonthKey = MonthKeyOf(m.SelectedDate);
        for (int d = 1; d <= CalendarMonth::Days; ++d)
            for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
                m.DayLines[d][k] = QStringLiteral("%1:00 Line %2 of day %3").arg(k).arg(k).arg(d);
        if (!WriteMonthFile(m))
            return false;
    }
    return true;
}

bool writePlannerMonth(int month)
{
    for (int d = 1; d <= QDate(kYear, month, 1).daysInMonth(); ++d) {
        PlannerDayRecord day;
        for (int s = 1; s <= PlannerDayRecord::Slots; ++s) {
            day.setTime(s, s <= 10 ? QStringLiteral("%1:30 PM").arg(s) : QString());
            day.setEntry(s, s <= 10 ? QStringLiteral("A long appointment entry that runs well past the day's cell %1").arg(s)
                                    : QString());
        }
        day.markSaved();
        if (!WritePlannerDay(kYear, PlannerDayKey(month, d), day))
            return false;
    }
    return true;
}

// What the window's month import asks of the model.
bool importMonth(int month, PrintDocument &page)
{
    CalendarMonth m;
    m.SelectedDate = QDate(kYear, month, 14);
    m.MonthKey = MonthKeyOf(m.SelectedDate);
    m.LoadedFlag = true;
    m.ImportingFlag = true;
    if (!MonthHasPlannerEntries(kYear, month))
        return false;
    for (int d = 1; d <= CalendarMonth::Days; ++d) {
        const std::optional<PlannerDayRecord> record = ReadPlannerDay(kYear, PlannerDayKey(month, d));
        const QStringList lines = record ? ImportDayLines(*record, true, true, page) : QStringList();
        for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
            m.DayLines[d][k] = lines.value(k - 1);
        m.ChangedFlag = 1;
        if (!WriteMonthFile(m))
            return false;
    }
    m.ImportingFlag = false;
    m.LoadedFlag = false;
    DrawMonthPage(m, page, nullptr);
    return true;
}

// A clock on 14 March of the bench's year.
class MarchClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(kYear, 3, 14), QTime(10, 0)); }
    void sleepMs(int) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    QTemporaryDir dir;
    ProgramFolder::setFolders(dir.path(), dir.path());
    if (!writeFullMonths() || !writePlannerMonth(3))
        return 1;
    const QString pdf = dir.filePath(QStringLiteral("month.pdf"));
    PrintDocument page;

    for (int i = 0; i <= runs; ++i) { // the first run warms the font caches
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        for (int month = 1; month <= 12; ++month) {
            CalendarMonth m;
            m.SelectedDate = QDate(kYear, month, 14);
            DrawMonthPage(m, page, nullptr);
            if (!page.writePdf(pdf))
                return 1;
        }
        if (i > 0)
            std::printf("year_ms %.2f\nyear_cpu_ms %.2f\n", msSince(t), cpuMs() - cpu);
    }
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        if (!importMonth(3, page))
            return 1;
        if (i > 0)
            std::printf("import_ms %.2f\nimport_cpu_ms %.2f\n", msSince(t), cpuMs() - cpu);
    }

    // The window, shown, picking "Month: March 2026 With Times" and answering Yes.
    // The window's question is answered Yes (trim); any other box is reported.
    Services::setDialogs(std::make_shared<BenchDialogs>([](const QString &text, int, const QString &title) {
        if (title == QLatin1String("Import Selection"))
            return int(AnswerYes);
        std::fprintf(stderr, "unexpected message box: %s: %s\n", qPrintable(title), qPrintable(text));
        return int(AnswerOk);
    }));
    Services::setClock(std::make_shared<MarchClock>());
    Calendar *window = ActivityWindow::create<Calendar>();
    window->show();
    QApplication::processEvents();
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer t;
        t.start();
        const double cpu = cpuMs();
        window->StartImport(2);
        if (window->month().DayLines[31][1].isEmpty())
            return 1;
        if (i > 0)
            std::printf("window_import_ms %.2f\nwindow_import_cpu_ms %.2f\n", msSince(t), cpuMs() - cpu);
    }
    window->closeWindow();
    QApplication::processEvents();
    return 0;
}
