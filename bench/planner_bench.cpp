// Figures of the Daily Planner's models for a month of 31 full days (434 entries): the month
// list read from the year file, the month printout built from it, and the month's clipboard
// text measured in the window's font.
//
//   kestrova_planner_bench N    prints N "list_ms", N "printout_ms" and N "copy_ms" lines

#include "core/program_folder.h"
#include "plus/planner/planner_clipboard.h"
#include "plus/planner/planner_printout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kYear = 2026;
constexpr int kMonth = 12;

bool writeFullMonth()
{
    const MonthKeyWalk walk = MonthKeys(kMonth);
    for (int key = walk.first, day = 1; key <= walk.last; key += walk.step, ++day) {
        DayBoxes boxes;
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            boxes.times[n] = QStringLiteral("%1:30 PM").arg(n % 12 + 1);
            boxes.entries[n] = QStringLiteral("Appointment %1 of day %2 with a longer description").arg(n + 1).arg(day);
        }
        if (!WritePlannerDay(kYear, key, FillDayRecord(boxes)))
            return false;
    }
    return true;
}

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    QTemporaryDir program, content;
    ProgramFolder::setFolders(program.path(), content.path());
    if (!writeFullMonth())
        return 1;

    QList<MonthListRow> rows = ReadMonthList(kYear, kMonth);
    std::printf("rows %lld\n", static_cast<long long>(rows.size()));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        rows = ReadMonthList(kYear, kMonth);
        std::printf("list_ms %.2f\n", msSince(t));
    }

    PrintDocument doc;
    const PlannerPrintGroup group{PrintFont{QStringLiteral("Times New Roman"), 14}, TaggedValue(qint32(0))};
    BuildMonthPrintout(doc, group, QDate(kYear, kMonth, 1), QDate(kYear, kMonth, 31), rows, false); // warm the fonts
    std::printf("pages %d\n", doc.pageCount());
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        BuildMonthPrintout(doc, group, QDate(kYear, kMonth, 1), QDate(kYear, kMonth, 31), rows, false);
        std::printf("printout_ms %.2f\n", msSince(t));
    }

    const TextWidthMeasure width = PlannerWindowTextWidth();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const QString text = CopyMonthText(MonthTitle(kYear, kMonth), rows, width);
        std::printf("copy_ms %.2f\n", msSince(t));
        if (text.isEmpty())
            return 1;
    }
    return 0;
}
