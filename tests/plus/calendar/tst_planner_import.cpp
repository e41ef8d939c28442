// What a Daily Planner day gives the Calendar Maker, and the import list's texts.
#include "fakes.h"
#include "plus/calendar/calendar_month.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/planner_import.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"

#include <QFile>
#include <QTest>

namespace {

// One filled planner slot: its 1-based number, the time text and the entry text, either of which
// may be empty.
struct Slot {
    int slot;
    QString time;
    QString entry;
};

// A day as the planner saves it: every field set, the flag "Full" unless told otherwise.
PlannerDayRecord plannerDay(const QList<Slot> &filled, bool saved = true)
{
    PlannerDayRecord day;
    // Every slot is first set to an empty string, unlike a record whose fields were never assigned
    // and hold zero bytes; both must import alike.
    for (int s = 1; s <= PlannerDayRecord::Slots; ++s) {
        day.setTime(s, QString());
        day.setEntry(s, QString());
    }
    for (const Slot &s : filled) {
        day.setTime(s.slot, s.time);
        day.setEntry(s.slot, s.entry);
    }
    // Marking saved sets the flag the import checks; the never-saved row expects no lines at all
    // even with entries present.
    if (saved)
        day.markSaved();
    return day;
}

} // namespace

Q_DECLARE_METATYPE(PlannerDayRecord)

class TestPlannerImport : public QObject {
    Q_OBJECT
private slots:
    void dayLines_data()
    {
        QTest::addColumn<PlannerDayRecord>("day");
        QTest::addColumn<bool>("withTimes");
        QTest::addColumn<QStringList>("lines");
        const QString am = QStringLiteral("9:00 AM");
        // Slots 2, 5 and 9 leave gaps, which are dropped; time and entry are each trimmed and
        // joined by one space, so '  4:30 PM ' and '  Gym  ' give '4:30 PM Gym', while slot 5 with
        // no time gives just 'Lunch'.
        const QList<Slot> gaps{{2, am, QStringLiteral("Dentist")}, {5, QString(), QStringLiteral("Lunch")},
                               {9, QStringLiteral("  4:30 PM "), QStringLiteral("  Gym  ")}};
        QTest::newRow("slots 2, 5 and 9 with times")
            << plannerDay(gaps) << true << QStringList{"9:00 AM Dentist", "Lunch", "4:30 PM Gym"};
        QTest::newRow("slots 2, 5 and 9 without times")
            << plannerDay(gaps) << false << QStringList{"Dentist", "Lunch", "Gym"};
        // A time with an empty entry keeps the joining space, '9:00 AM ', and without times it
        // still gives one empty line rather than none.
        QTest::newRow("a time without an entry")
            << plannerDay({{1, am, QString()}}) << true << QStringList{"9:00 AM "};
        QTest::newRow("a time without an entry, times left out")
            << plannerDay({{1, am, QString()}}) << false << QStringList{""};
        QList<Slot> twelve;
        QStringList firstTen;
        for (int s = 1; s <= 12; ++s) {
            twelve << Slot{s, QString(), QStringLiteral("Entry %1").arg(s)};
            if (s <= 10)
                firstTen << QStringLiteral("Entry %1").arg(s);
        }
        // Only the first ten of twelve filled slots come back.
        QTest::newRow("twelve slots") << plannerDay(twelve) << true << firstTen;
        QTest::newRow("never saved") << plannerDay(gaps, false) << true << QStringList{};
        QTest::newRow("saved, every slot empty") << plannerDay({}) << true << QStringList{};
        QTest::newRow("never written at all") << PlannerDayRecord() << true << QStringList{};
        // Zero bytes in fields never set must read as empty, so only slot 2's entry is imported.
        PlannerDayRecord unassigned; // fields never set hold bytes of 0
        unassigned.setEntry(2, QStringLiteral("Dentist"));
        unassigned.markSaved();
        QTest::newRow("fields never assigned") << unassigned << true << QStringList{"Dentist"};
    }
    void dayLines()
    {
        QFETCH(PlannerDayRecord, day);
        QFETCH(bool, withTimes);
        QFETCH(QStringList, lines);
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults();
        PrintDocument page;
        // With trimming off no line is cut, yet the call still leaves the page in the calendar
        // print font, as the next check shows.
        QCOMPARE(ImportDayLines(day, withTimes, false, page), lines);
        QCOMPARE(page.font(), CalendarPrintGroup::font()); // measured in the print font
    }

    void trimmedToAnEighthOfThePage_data()
    {
        QTest::addColumn<bool>("withTimes");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("line");
        const QString whole = QStringLiteral("Dentist appointment with Dr Smith downtown");
        // At Times New Roman 9 the cut falls after 'Dentist appointment ' alone, or after '9:00 AM
        // Dentist app' when the time leads the line.
        QTest::newRow("trimmed") << false << true << QStringLiteral("Dentist appointment ");
        QTest::newRow("trimmed, with its time") << true << true << QStringLiteral("9:00 AM Dentist app");
        QTest::newRow("whole") << false << false << whole;
        QTest::newRow("whole, with its time") << true << false << QStringLiteral("9:00 AM ") + whole;
    }
    void trimmedToAnEighthOfThePage()
    {
        QFETCH(bool, withTimes);
        QFETCH(bool, trim);
        QFETCH(QString, line);
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults(); // Times New Roman 9
        PrintDocument page;
        // Arial 30 is set first to show the cut is measured in the print font, not in whatever
        // font the page held.
        page.setFont(PrintFont{QStringLiteral("Arial"), 30}); // the page's font before the import
        const PlannerDayRecord day = plannerDay({{3, QStringLiteral("9:00 AM"),
                                                  QStringLiteral("Dentist appointment with Dr Smith downtown")},
                                                 {4, QString(), QStringLiteral("Short")}});
        const QStringList lines = ImportDayLines(day, withTimes, trim, page);
        QCOMPARE(lines.first(), line);
        QCOMPARE(lines.last(), QStringLiteral("Short"));
        if (trim) {
            // The longest beginning that fits: one character more would not.
            const QString whole = ImportDayLines(day, withTimes, false, page).first();
            // An eighth of the 12240-twip page width is 1530 twips, the room each trimmed line
            // gets.
            QCOMPARE(page.pageWidth() / 8, 1530.0);
            QVERIFY(page.textWidth(line) <= 1530);
            // Checking one more character proves the cut is the longest fitting start, not merely
            // one that fits.
            QVERIFY(page.textWidth(whole.left(line.size() + 1)) > 1530);
        }
    }

    void listItems()
    {
        QCOMPARE(ImportListRestingText(), QStringLiteral("Import Data from Daily Planner"));
        // The four items are the date with and without times, then its month with and without
        // times.
        QCOMPARE(ImportListItems(QDate(2026, 3, 14), QDate(2026, 3, 14)),
                 (QStringList{"March 14, 2026 With Times", "March 14, 2026 WithOut Times",
                              "Month: March 2026 With Times", "Month: March 2026 WithOut Times"}));
        // Day items follow the first date and month items the second, so December 1999 and January
        // 2000 show up in different items.
        QCOMPARE(ImportListItems(QDate(1999, 12, 5), QDate(2000, 1, 31)).at(1), QStringLiteral("December 5, 1999 WithOut Times"));
        QCOMPARE(ImportListItems(QDate(1999, 12, 5), QDate(2000, 1, 31)).at(2), QStringLiteral("Month: January 2000 With Times"));
    }

    void questionAndMessage()
    {
        const QString withTimes = QStringLiteral(
            "March 14, 2026 With Times\r\rTime plus Appointment/Activity entry from the Daily Planner\r"
            " may be too large to fit into the calandar space provided.\r\rPlease select the following for "
            "action desired:\rTrim Entry:\rYes      - To trim entries to fit.\rNo        - To import entries "
            "regardless of length\rCancel - To exit Import Option without importing any data!");
        QCOMPARE(ImportQuestionText(0, QStringLiteral("March 14, 2026 With Times")), withTimes);
        // Item 3 leaves out times, so its question starts with Appointment/Activity instead of
        // 'Time plus'.
        QVERIFY(ImportQuestionText(3, QStringLiteral("Month: March 2026 WithOut Times"))
                    .startsWith(QStringLiteral("Month: March 2026 WithOut Times\r\rAppointment/Activity")));
        QCOMPARE(ImportQuestionTitle(), QStringLiteral("Import Selection"));
        QCOMPARE(NoEntriesText(QStringLiteral("March 14, 2026 With Times")),
                 QStringLiteral("No enteries were found for March 14, 2026 With Times"));
        QCOMPARE(NoEntriesTitle(), QStringLiteral("No Entries in Daily Planner!"));
        // Even indexes import times and indexes 2 and 3 import a whole month, matching the order
        // of the list items.
        QVERIFY(ImportsTimes(0) && !ImportsTimes(1) && ImportsTimes(2) && !ImportsTimes(3));
        QVERIFY(!ImportsMonth(0) && !ImportsMonth(1) && ImportsMonth(2) && ImportsMonth(3));
    }

    void monthEntriesOnlyRead()
    {
        TestEnvironment env;
        // Asking about a year with no planner file finds nothing but leaves an empty ' 2026.Cal',
        // its name beginning with a space, in the program folder.
        QVERIFY(!MonthHasPlannerEntries(2026, 3)); // no year file: nothing, an empty file left behind
        QVERIFY(QFile::exists(env.programFile(QStringLiteral(" 2026.Cal"))));

        QVERIFY(WritePlannerDay(2026, PlannerDayKey(3, 31), plannerDay({{1, QString(), QStringLiteral("Party")}})));
        // April 2 is written without the saved flag, so April counts as having no entries while
        // March 31's saved Party counts for March.
        QVERIFY(WritePlannerDay(2026, PlannerDayKey(4, 2), plannerDay({{1, QString(), QStringLiteral("Unsaved")}}, false)));
        QFile file(env.programFile(QStringLiteral(" 2026.Cal")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        QVERIFY(MonthHasPlannerEntries(2026, 3));
        QVERIFY(!MonthHasPlannerEntries(2026, 4));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file's bytes match before and after the two checks, so checking a month only reads
        // the year file.
        QCOMPARE(file.readAll(), before);
    }
};

QTEST_MAIN(TestPlannerImport)
#include "tst_planner_import.moc"
