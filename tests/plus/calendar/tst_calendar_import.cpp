// The Calendar Maker's import from the Daily Planner, picked from the window's list: the list,
// the question, one day into the boxes, a whole month into its lines and file.
#include "calendar_window_fixture.h"
#include "core/whole_file.h"
#include "plus/calendar/planner_import.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTimer>

namespace {

// Tests the Calendar Maker's import of Daily Planner entries into its boxes, day lines, page and
// month file. `plan` writes day records into the 2026 planner file, and the `Import` fixture
// drives the window's import list. Each pick rebuilds the list by opening it, queues the expected
// dialog answers in the order they will be shown, and then calls `StartImport` directly. Each test
// first writes the files the window reads, and only then opens the window, so it starts from them.
// The tests then compare the boxes, `DayLines`, the shown page and both files against what was
// written before.
struct Slot {
    int slot;
    QString time;
    QString entry;
};

// A planner day saved with these slots (or, `saved` false, typed but never saved).
void plan(int month, int day, const QList<Slot> &filled, bool saved = true)
{
    PlannerDayRecord record;
    // Every slot's time and entry is set empty first, so only the slots in `filled` hold text,
    // whatever the record held before.
    for (int s = 1; s <= PlannerDayRecord::Slots; ++s) {
        record.setTime(s, QString());
        record.setEntry(s, QString());
    }
    for (const Slot &s : filled) {
        record.setTime(s.slot, s.time);
        record.setEntry(s.slot, s.entry);
    }
    // An unsaved record stands for a day typed in the planner but never saved; the tests expect
    // the import to treat it as a day with no entries.
    if (saved)
        record.markSaved();
    // QVERIFY returns from `plan` on failure, and the calling test then fails. The year is fixed
    // at 2026, matching the " 2026.Cal" file the tests read back.
    QVERIFY(WritePlannerDay(2026, PlannerDayKey(month, day), record));
}

QString question(int item, const QString &text)
{
    return ImportQuestionText(item, text);
}

// The button and icon style the import question must be shown with.
const int kQuestionStyle = StyleYesNoCancel | IconQuestion;

struct Import : CalendarWindow {
    TestEnvironment &env;
    explicit Import(TestEnvironment &e) : CalendarWindow(e), env(e) {}
    // The import list, whose items are the current day and month, each with and without times.
    QComboBox *list() const { return find<QComboBox>(QStringLiteral("Combo1")); }
    // Opens the list (which rebuilds it), then picks `item` answering the question; with
    // `nothingFound` the message that says so follows.
    void pick(int item, int answer, bool nothingFound = false)
    {
        // The open and close rebuild the list, so the item text read next, and the question built
        // from it, match the window's current day.
        list()->showPopup();
        list()->hidePopup();
        const QString text = list()->itemText(item);
        // Expectations are consumed in order: the question and its answer first, then the
        // no-entries message when `nothingFound` is set.
        env.dialogs->expectMessage(question(item, text), ImportQuestionTitle(), kQuestionStyle, answer);
        if (nothingFound)
            env.dialogs->expectMessage(NoEntriesText(text), NoEntriesTitle(), StyleOk | IconQuestion);
        w->StartImport(item);
    }
    // The leading space is part of the planner file's name; tests compare it before and after to
    // show the import only reads it.
    QByteArray plannerFile() const { return readFile(file(" 2026.Cal")); }
};

} // namespace

class TestCalendarImport : public QObject {
    Q_OBJECT
private slots:
    // The window opens on March 14, 2026, so the four items read that day and month; picking April
    // 30 rebuilds all four for April.
    void theListIsBuiltAtEveryOpening()
    {
        TestEnvironment env;
        Import c(env);
        QVERIFY(c.w);
        c.list()->showPopup();
        QCOMPARE(c.list()->count(), 4);
        QCOMPARE(c.list()->itemText(0), QStringLiteral("March 14, 2026 With Times"));
        QCOMPARE(c.list()->itemText(3), QStringLiteral("Month: March 2026 WithOut Times"));
        c.list()->hidePopup();
        c.pickDay(QDate(2026, 4, 30));
        c.list()->showPopup();
        QCOMPARE(c.list()->itemText(1), QStringLiteral("April 30, 2026 WithOut Times"));
        QCOMPARE(c.list()->itemText(2), QStringLiteral("Month: April 2026 With Times"));
        c.list()->hidePopup();

        // Cancel at the question: nothing changes, the resting text returns, the focus goes on.
        QTest::keyClicks(c.box(0), QStringLiteral("typed"));
        // Cancel is reached here through the list's `activated` signal, not `StartImport`.
        // Afterwards the list shows no selection, the typed box text stays, and the focus moves to
        // Command4.
        env.dialogs->expectMessage(question(1, QStringLiteral("April 30, 2026 WithOut Times")), ImportQuestionTitle(),
                                   kQuestionStyle, AnswerCancel);
        c.list()->setCurrentIndex(1);
        emit c.list()->activated(1);
        // QTRY waits, so the list may be reset after the handler returns rather than during it.
        QTRY_COMPARE(c.list()->currentIndex(), -1);
        QCOMPARE(c.list()->currentText(), QString());
        QCOMPARE(c.boxes(), withFirst(QStringLiteral("typed")));
        QCOMPARE(c.w->focusWidget(), c.button("Command4"));
    }

    void oneDay_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("boxes");
        const QStringList ten{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Slots 2, 5 and 9 fill boxes 0 to 2 in slot order. A time and entry join with a space
        // ("9:00 AM Dentist"), and a time alone leaves "4:30 PM " with its trailing space.
        QStringList withTimes = emptyLines(10);
        withTimes[0] = QStringLiteral("9:00 AM Dentist");
        withTimes[1] = QStringLiteral("Lunch");
        withTimes[2] = QStringLiteral("4:30 PM ");
        // Without times, slot 9 has no entry left, so the third box ends empty along with the
        // rest.
        QStringList without = withTimes;
        without[0] = QStringLiteral("Dentist");
        without[2] = QString();
        QTest::newRow("with times") << 0 << true << withTimes;
        QTest::newRow("without times") << 1 << true << without;
        // The unsaved day finds nothing, so the boxes keep the file's "1" to "10".
        QTest::newRow("never saved in the planner") << 0 << false << ten;
    }
    void oneDay()
    {
        QFETCH(int, item);
        QFETCH(bool, saved);
        QFETCH(QStringList, boxes);
        TestEnvironment env;
        const QStringList ten{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // Day 14 of the month file holds "1" to "10", so the boxes start with those lines.
        const QByteArray march = marchFile(ten);
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), march));
        plan(3, 14, {{2, QStringLiteral("9:00 AM"), QStringLiteral("Dentist")}, {5, QString(), QStringLiteral("Lunch")},
                     {9, QStringLiteral("4:30 PM"), QString()}},
             saved);
        const QByteArray planner = readFile(env.programFile(QStringLiteral(" 2026.Cal")));
        Import c(env);
        QVERIFY(c.w);
        QCOMPARE(c.boxes(), ten);
        // No still imports the day; only Cancel leaves the boxes as they were.
        c.pick(item, AnswerNo, !saved);
        QCOMPARE(c.boxes(), boxes);
        // `DayLines` is indexed by day and then by line, both from 1, so box k-1 is line k of the
        // 14th.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(c.w->month().DayLines[14][k], boxes.at(k - 1));
        // Neither the page nor the file: Enter Data on Calendar & Save does that.
        QCOMPARE(readFile(c.file("202603.Fil")), march);
        // "Lunch" missing from the page shows the page was not redrawn by the day import.
        QCOMPARE(c.onPage(QStringLiteral("Lunch")), false);
        QCOMPARE(c.plannerFile(), planner);
    }

    void aSavedDayWithoutEntriesChangesNothing()
    {
        TestEnvironment env;
        plan(3, 14, {});
        Import c(env);
        QVERIFY(c.w);
        QTest::keyClicks(c.box(0), QStringLiteral("mine"));
        // A saved day whose slots are all empty gets the no-entries message even with Yes, and the
        // typed text stays.
        c.pick(1, AnswerYes, true);
        QCOMPARE(c.boxes(), withFirst(QStringLiteral("mine")));
    }

    void wholeMonth()
    {
        TestEnvironment env;
        QStringList items = emptyLines(310);
        items[4 * 10] = QStringLiteral("Day five");
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")),
                          monthFileOf(items, defaultFontItems())));
        const QString longEntry = QStringLiteral("Dentist appointment with Dr Smith downtown");
        plan(3, 3, {{1, QStringLiteral("9:00 AM"), longEntry}});
        plan(3, 10, {{4, QString(), QStringLiteral("Piano")}, {6, QString(), QStringLiteral("Gym")}});
        plan(3, 31, {{14, QStringLiteral("8:00 PM"), QStringLiteral("Party")}});
        // An April entry is planned too, to show the March import leaves it out.
        plan(4, 1, {{1, QString(), QStringLiteral("April")}});
        const QByteArray planner = readFile(env.programFile(QStringLiteral(" 2026.Cal")));
        Import c(env);
        QVERIFY(c.w);
        QVERIFY(c.onPage(QStringLiteral("Day five")));

        // A click on Save while the import lets the window repaint runs after it.
        QByteArray fileAtClick;
        // A zero-time timer runs only when events are processed, which the import allows while it
        // repaints. A Save click made at that point must not write the file and must find
        // `ImportingFlag` set.
        QTimer::singleShot(0, c.w, [&] {
            fileAtClick = readFile(c.file("202603.Fil"));
            c.button("Command2")->click();
            QCOMPARE(readFile(c.file("202603.Fil")), fileAtClick); // not saved in the middle
            QVERIFY(c.w->month().ImportingFlag);
        });
        c.pick(2, AnswerYes);
        // A non-empty snapshot proves the timer ran while the import was still going.
        QVERIFY(!fileAtClick.isEmpty());
        QVERIFY(!c.w->month().ImportingFlag);
        const QByteArray written = readFile(c.file("202603.Fil"));
        QVERIFY(QFile::remove(c.file("202603.Fil")));
        // Removing the file and waiting for it to reappear shows that the queued Save ran once the
        // import ended, and that it wrote the same bytes.
        QTRY_VERIFY(QFile::exists(c.file("202603.Fil"))); // the Save, once the import had ended
        QCOMPARE(readFile(c.file("202603.Fil")), written);

        const auto &lines = c.w->month().DayLines;
        // With this Yes import, the time, a space and the long entry are kept only as their first
        // 19 characters.
        QCOMPARE(lines[3][1], QStringLiteral("9:00 AM Dentist app"));
        QCOMPARE(lines[10][1], QStringLiteral("Piano"));
        QCOMPARE(lines[10][2], QStringLiteral("Gym"));
        QCOMPARE(lines[31][1], QStringLiteral("8:00 PM Party"));
        for (int day = 1; day <= 31; ++day)
            for (int k = 1; k <= 10; ++k)
                if (!((day == 3 || day == 31) && k == 1) && !(day == 10 && k <= 2))
                    QVERIFY2(lines[day][k].isEmpty(), qPrintable(QStringLiteral("day %1 line %2").arg(day).arg(k)));
        QVERIFY(c.onPage(QStringLiteral("Piano")));
        QVERIFY(c.onPage(QStringLiteral("8:00 PM Party")));
        // Day five had no planner entries, so the month import cleared its line from the file.
        QVERIFY(!c.onPage(QStringLiteral("Day five")));
        QVERIFY(written.contains("\"Gym\"\r\n"));
        QCOMPARE(c.boxes(), emptyLines(10)); // the 14th has nothing
        // Nothing stays unsaved after the import's own write.
        QCOMPARE(c.w->month().ChangedFlag, 0);
        QCOMPARE(c.list()->currentIndex(), -1);
        QCOMPARE(c.plannerFile(), planner);
        QCOMPARE(env.cursor->current(), PointerShape::Default);
    }

    // Days of fourteen entries imported whole: each day's cell shows the lines that fit, cut at
    // its edge, over no other day's number or lines.
    void importedDaysStayInTheirCells()
    {
        TestEnvironment env;
        QList<Slot> fourteen;
        for (int s = 1; s <= PlannerDayRecord::Slots; ++s)
            fourteen << Slot{s, QStringLiteral("%1:30 PM").arg(s % 12 + 1), QStringLiteral("Appointment %1 of a very busy day").arg(s)};
        plan(12, 1, fourteen);
        plan(12, 3, fourteen);
        Import c(env);
        QVERIFY(c.w);
        // December 14 is picked so that item 2 is December with times, the month of the planned
        // 1st and 3rd.
        c.pickDay(QDate(2026, 12, 14));
        c.pick(2, AnswerNo);
        QCOMPARE(c.w->month().DayLines[3][10], QStringLiteral("11:30 PM Appointment 10 of a very busy day"));
        // An empty join means no text on the page falls outside its own cell.
        QCOMPARE(TextsOutsideTheirCells(c.shownPage(), MonthPageCells(QDate(2026, 12, 14))).join(QLatin1Char('\n')), QString());
        QCOMPARE(OverlappingTexts(c.shownPage()), QStringList());
    }

    void aMonthWithoutEntriesChangesNothing_data()
    {
        QTest::addColumn<bool>("plannerFile");
        QTest::newRow("nothing in the planner") << false;
        QTest::newRow("only a day never saved") << true;
    }
    void aMonthWithoutEntriesChangesNothing()
    {
        QFETCH(bool, plannerFile);
        TestEnvironment env;
        const QByteArray march = marchFile({"Dentist"});
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), march));
        if (plannerFile)
            plan(3, 9, {{1, QString(), QStringLiteral("typed, not saved")}}, false);
        Import c(env);
        QVERIFY(c.w);
        c.pick(3, AnswerNo, true);
        // Neither the month file, nor day 14's line, nor the boxes change when the month has no
        // entries.
        QCOMPARE(readFile(c.file("202603.Fil")), march);
        QCOMPARE(c.w->month().DayLines[14][1], QStringLiteral("Dentist"));
        QCOMPARE(c.boxes(), withFirst(QStringLiteral("Dentist")));
    }

    // A failed write ends the month import; when the window is destroyed while the failure is
    // reported, the import stops there too and nothing more is said.
    void aFailedWriteEndsTheMonthImport_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("window stays") << false;
        QTest::newRow("window destroyed during the message") << true;
    }
    void aFailedWriteEndsTheMonthImport()
    {
        QFETCH(bool, destroyed);
        TestEnvironment env;
        plan(3, 10, {{1, QString(), QStringLiteral("Piano")}});
        Import c(env);
        QVERIFY(c.w);
        // A directory at the month file's path makes the import's write fail. The SaveWholeFile
        // call beforehand gets the reason text that the failure message must carry.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("202603.Fil")));
        QString reason;
        QVERIFY(!SaveWholeFile(c.file("202603.Fil"), "x", &reason));
        env.dialogs->expectMessage(question(2, QStringLiteral("Month: March 2026 With Times")), ImportQuestionTitle(),
                                   kQuestionStyle, AnswerYes);
        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("202603.Fil"), reason),
                                   QStringLiteral("Calendar Maker"), StyleOk | IconStop, AnswerOk, [&] {
                                       if (destroyed)
                                           delete c.w.data();
                                   });
        c.list()->showPopup();
        c.list()->hidePopup();
        c.w->StartImport(2);
        // The second dialog is the failure itself, with no third one after it, whether or not the
        // window was destroyed.
        QCOMPARE(env.dialogs->shown.size(), 2); // the question and one failure, no message about entries
        QCOMPARE(c.w.isNull(), destroyed);
        if (destroyed)
            return;
        QVERIFY(!c.w->month().ImportingFlag);
        // ChangedFlag stays 1 because the imported lines were not saved.
        QCOMPARE(c.w->month().ChangedFlag, 1);
        QCOMPARE(env.cursor->current(), PointerShape::Default);
    }
};

// Builds a test program that runs every slot of TestCalendarImport.
QTEST_MAIN(TestCalendarImport)
#include "tst_calendar_import.moc"
