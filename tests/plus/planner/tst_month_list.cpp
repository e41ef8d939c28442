// The month view's list: the keys each month walks, the day labels, and the rows read from a
// year file, with nothing listed for what could not be read.
#include "fakes.h"
#include "plus/planner/planner_day.h"
#include "plus/planner/planner_month.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void saveDay(int year, int key, const QList<std::pair<QString, QString>> &filled)
{
    DayBoxes boxes;
    for (int n = 0; n < filled.size(); ++n) {
        boxes.times[n] = filled[n].first;
        boxes.entries[n] = filled[n].second;
    }
    QVERIFY(WritePlannerDay(year, key, FillDayRecord(boxes)));
}

} // namespace

class TestPlannerMonth : public QObject {
    Q_OBJECT
private slots:
    // Every month's walk lists one key per day, in day order, each the day's key.
    void keyWalks_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("days");
        const int table[12][3] = {{11, 311, 31}, {12, 292, 29}, {13, 313, 31}, {14, 304, 30},
                                  {15, 315, 31}, {16, 306, 30}, {17, 317, 31}, {18, 318, 31},
                                  {19, 309, 30}, {321, 351, 31}, {361, 390, 30}, {401, 431, 31}};
        for (int m = 1; m <= 12; ++m)
            QTest::addRow("month %d", m) << m << table[m - 1][0] << table[m - 1][1] << table[m - 1][2];
    }
    void keyWalks()
    {
        QFETCH(int, month);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, days);
        const MonthKeyWalk walk = MonthKeys(month);
        QCOMPARE(walk.first, first);
        QCOMPARE(walk.last, last);
        QList<int> keys;
        for (int key = walk.first; key <= walk.last; key += walk.step)
            keys << key;
        QCOMPARE(keys.size(), days);
        for (int d = 1; d <= days; ++d)
            QCOMPARE(keys[d - 1], PlannerDayKey(month, d));

        // Every day of the month written with its key as the entry reads back in day order.
        TestEnvironment env;
        for (int key : keys)
            saveDay(2023, key, {{QString(), QString::number(key)}});
        const QList<MonthListRow> rows = ReadMonthList(2023, month);
        QCOMPARE(rows.size(), days);
        for (int d = 1; d <= days; ++d)
            QCOMPARE(rows[d - 1], (MonthListRow{DayLabel(d), QString(), QString::number(keys[d - 1])}));
    }

    void monthsOutOfRangeWalkNothing()
    {
        TestEnvironment env;
        for (int month : {0, 13, -1}) {
            const MonthKeyWalk walk = MonthKeys(month);
            QVERIFY(walk.first > walk.last);
            QVERIFY(ReadMonthList(2026, month).isEmpty());
        }
    }

    void dayLabels()
    {
        const QList<std::pair<int, const char *>> labels{
            {1, " 1st"},   {2, " 2nd"},   {3, " 3rd"},   {4, " 4th"},   {11, " 11th"}, {12, " 12th"},
            {13, " 13th"}, {21, " 21st"}, {22, " 22nd"}, {23, " 23rd"}, {30, " 30th"}, {31, " 31st"}};
        for (const auto &[day, label] : labels)
            QCOMPARE(DayLabel(day), QString::fromLatin1(label));
        QCOMPARE(MonthTitle(2013, 1), QStringLiteral("January 2013"));
        QCOMPARE(MonthTitle(2026, 12), QStringLiteral("December 2026"));
    }

    // Entries on the 1st (slots 1 and 3), 21st and 31st; a time alone on the 2nd; a day saved
    // empty; a day with entries but without the flag.
    void fixtureMonth()
    {
        TestEnvironment env;
        saveDay(2026, 11, {{"9:00 AM", "Dentist"}, {"10:00 AM", ""}, {"", "  Call Ann  "}});
        saveDay(2026, 21, {{"8:00 AM", ""}});
        saveDay(2026, 151, {});
        saveDay(2026, 211, {{"7:00 PM", "Choir"}});
        saveDay(2026, 311, {{"", "Pay rent"}});
        PlannerDayRecord unflagged;
        unflagged.setEntry(1, QStringLiteral("Never saved"));
        QVERIFY(WritePlannerDay(2026, 101, unflagged));

        const QList<MonthListRow> expected{{" 1st", "9:00 AM", "Dentist"},
                                           {"", "", "  Call Ann"},
                                           {" 21st", "7:00 PM", "Choir"},
                                           {" 31st", "", "Pay rent"}};
        QCOMPARE(ReadMonthList(2026, 1), expected);
        QVERIFY(ReadMonthList(2026, 2).isEmpty());
        QVERIFY(ReadMonthList(2025, 1).isEmpty()); // another year's file
    }

    // Nothing is listed that was not read for its own day.
    void unreadableRecordsListNothing()
    {
        TestEnvironment env;
        // A year file that cannot be opened.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral(" 2024.Cal")));
        QVERIFY(ReadMonthList(2024, 1).isEmpty());

        // The file ends inside the 2nd's record: that day is empty, not the 1st again.
        saveDay(2026, 11, {{"9:00 AM", "Dentist"}});
        QFile file(env.programFile(QStringLiteral(" 2026.Cal")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(20 * 900 + 300));
        file.close();
        QCOMPARE(ReadMonthList(2026, 1), (QList<MonthListRow>{{" 1st", "9:00 AM", "Dentist"}}));
    }
};

QTEST_GUILESS_MAIN(TestPlannerMonth)
#include "tst_month_list.moc"
