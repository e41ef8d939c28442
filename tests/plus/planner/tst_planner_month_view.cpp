// The Daily Planner's panels over the day page: the month's entries, copy and paste of days,
// the clipboard copy and the calendar's display options.
#include "planner_fixture.h"
#include "platform/grid/flex_grid.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "core/planner_year_file.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"

#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

QStringList column(const Planner &p, int col)
{
    QStringList texts;
    for (int r = 1; r < p.grid()->rows(); ++r)
        texts << p.grid()->textAt(r, col);
    return texts;
}

// The calendar's place in twips of its panel.
QRectF calendarTwips(const Planner &p)
{
    const QRect r = p.calendar()->geometry();
    // Each axis is scaled on its own: the panel's fixed twip size is divided by its current pixel
    // size. For example, a panel 647 pixels wide gives 9705 / 647 = 15 twips per pixel, so a
    // calendar at x = 20 comes out at 300 twips.
    const double sx = 9705.0 / p.panel("SSPanel1")->width();
    const double sy = 6855.0 / p.panel("SSPanel1")->height();
    return {r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy};
}

// Gives storeDay a default time, so every entry passed here is saved at that time unless the
// caller names another.
void store(QDate date, const QList<std::pair<int, QString>> &entries, const QString &time = QStringLiteral("9:00 AM"))
{
    storeDay(date, entries, time);
}

QByteArray settingsBytes(const TestEnvironment &env)
{
    QFile f(env.programFile(QStringLiteral("SWR2.fil")));
    // A file that cannot be opened reads as an empty array, so a size check on a missing file sees
    // 0 rather than failing the open.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These texts must match the message stub's expectation exactly, because several tests register
// them before the action that shows them.
const QString kNoCopy = QStringLiteral("There are currently No Entries to Copy!");
const QString kCopied = QStringLiteral("Data has been copied to the Windows Clipboard.");

} // namespace

class TestPlannerMonthView : public QObject {
    Q_OBJECT
private slots:
    void listsTheMonthAndClosesBackToTheDay()
    {
        TestEnvironment env;
        // Fixing the clock to a January day makes the planner open on January 2026, so the days
        // stored below fall into the month it lists.
        env.clock->set(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
        store(QDate(2026, 1, 1), {{1, QStringLiteral("Brunch")}, {3, QStringLiteral("Walk")}});
        store(QDate(2026, 1, 21), {{2, QStringLiteral("Dentist")}});
        store(QDate(2026, 1, 31), {{14, QStringLiteral("Party")}});
        // Neither of the next two days appears in the expected columns: a day holding only a time,
        // and a day saved with no entries. The month view lists only entries that have text.
        store(QDate(2026, 1, 2), {{1, QString()}}, QStringLiteral("8:00 AM")); // a time only
        store(QDate(2026, 1, 5), {});                                          // saved empty
        Planner p;
        QVERIFY(p.openPlanner());
        QVERIFY(p.button("Command3")->isEnabled());
        p.button("Command4")->click();
        QVERIFY(p.panel("SSPanel3")->isVisible());
        QCOMPARE(p.panel("SSPanel3")->caption(), QStringLiteral("January 2026"));
        QCOMPARE(p.grid()->textAt(0, 2), QStringLiteral("Appointment/Activity"));
        // The day label is written only on a day's first row. The second entry of the 1st
        // therefore has an empty day cell.
        QCOMPARE(column(p, 0), (QStringList{" 1st", "", " 21st", " 31st"}));
        QCOMPARE(column(p, 2), (QStringList{"Brunch", "Walk", "Dentist", "Party"}));
        QCOMPARE(column(p, 1).first(), QStringLiteral("9:00 AM"));
        // The expected widths are fixed shares of the viewport converted at 15 twips per pixel:
        // 15.6% for the day column and 64% for the text column. QTRY_COMPARE waits because the
        // widths are set after the layout has run.
        const double cellsTwips = p.grid()->viewport()->width() * 15.0;
        QTRY_COMPARE(p.grid()->columnWidthTwips(0), qRound(cellsTwips * 0.156));
        QCOMPARE(p.grid()->columnWidthTwips(2), qRound(cellsTwips * 0.64));
        QVERIFY(p.action("mOV")->isChecked() && p.action("mOGrid")->isEnabled());
        // The keyboard cannot type into the boxes under the view.
        QCOMPARE(p.entry(0)->focusPolicy(), Qt::NoFocus);
        // The action name is passed as the failure text, so a check that fails names the action
        // that stayed enabled.
        for (const char *name : {"mOClr", "mOS", "mECopyDay", "mEPaste"})
            QVERIFY2(!p.action(name)->isEnabled(), name);
        // The scroll tip names the row and its day.
        emit p.grid()->scrollTipRequested(3);
        // Row 3 is the Dentist row, the only entry of the 21st, so the tip pairs the row number
        // with that day's label.
        QCOMPARE(p.grid()->scrollTipText(), QStringLiteral(" Row 3:  21st "));
        // The menu item again closes the view and reloads the day.
        p.action("mOV")->trigger();
        QVERIFY(!p.panel("SSPanel3")->isVisible());
        QVERIFY(!p.action("mOV")->isChecked() && !p.action("mOGrid")->isEnabled());
        QVERIFY(p.action("mOClr")->isEnabled() && p.action("mOS")->isEnabled() && p.action("mECopyDay")->isEnabled());
        // Focus returns to the button only after the view has closed and the day has reloaded, so
        // this waits rather than checking at once.
        QTRY_VERIFY(p.button("Command2")->hasFocus());
        QCOMPARE(p.entry(0)->focusPolicy(), Qt::StrongFocus);
        // A month without entries: the headings and one empty row; Esc closes the view.
        p.pick(QDate(2026, 2, 5));
        p.button("Command4")->click();
        // A month with no entries still gets a data row: the heading row plus one blank row, never
        // the heading row alone.
        QCOMPARE(p.grid()->rows(), 2);
        QCOMPARE(column(p, 2), QStringList{QString()});
        // The expectation is registered before the trigger because the stub must already know the
        // message when Copy finds nothing to copy in the empty month.
        env.dialogs->expectMessage(kNoCopy, QStringLiteral("Copy"), 64);
        p.action("mECopy")->trigger();
        QTest::keyClick(p.w, Qt::Key_Escape);
        QVERIFY(!p.panel("SSPanel3")->isVisible());
        // The window still exists after Esc, so Esc closed only the month view, not the planner.
        QVERIFY(p.w);
    }

    // The columns share the width the vertical scroll bar leaves: the last one is never cut by it
    // and no horizontal bar shows, in either display mode, with few rows or many.
    void columnsFitBesideTheScrollBar_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("days"); // of 14 entries each
        // Gives four rows: each display mode with one day (14 data rows) or three days (42 data
        // rows).
        for (bool smaller : {true, false})
            for (int days : {1, 3})
                QTest::addRow("%s, %d rows", smaller ? "smaller display" : "full screen", days * 14) << smaller << days;
    }
    void columnsFitBesideTheScrollBar()
    {
        QFETCH(bool, smaller);
        QFETCH(int, days);
        TestEnvironment env;
        // The setting is written before the Planner is built so that it is read when the planner
        // starts.
        if (smaller)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        QList<std::pair<int, QString>> entries;
        for (int slot = 1; slot <= 14; ++slot)
            entries.append({slot, QStringLiteral("Meeting with the school board about the new library")});
        for (int day = 1; day <= days; ++day)
            store(QDate(2026, 3, day), entries);
        Planner p;
        QVERIFY(p.openPlanner());
        p.button("Command4")->click();
        FlexGrid *grid = p.grid();
        QCOMPARE(grid->rows(), days * 14 + 1);
        // Fourteen rows fit without a vertical bar; 42 rows need one. The test covers both widths
        // of the space the columns share.
        const bool scrolls = days > 1;
        QTRY_COMPARE(grid->verticalScrollBar()->isVisible(), scrolls);
        // The header length is the sum of all column widths, which is what must fit inside the
        // viewport.
        const auto columns = [grid] { return grid->horizontalHeader()->length(); };
        QTRY_VERIFY2(columns() <= grid->viewport()->width(),
                     qPrintable(QStringLiteral("%1 > %2").arg(columns()).arg(grid->viewport()->width())));
        // The columns fill it, less the shares' own small remainder.
        QVERIFY(columns() >= grid->viewport()->width() - 3);
        // Layout changes are posted; running them first makes sure a horizontal bar that would
        // appear late is seen.
        runPostedEvents();
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
    }

    void viewMonthSettlesChangesFirst()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.entry(0)->setFocus();
        QTRY_VERIFY(p.entry(0)->hasFocus());
        QTest::keyClicks(p.entry(0), QStringLiteral("Tennis"));
        // The expected answer is 6. The month list then shows "Tennis" and the change count drops
        // to 0, so this answer saves the typed entry before the view opens.
        env.dialogs->expectMessage(QStringLiteral("Save changes/entries before next action?"),
                                   QStringLiteral("Daily Planner"), 36, 6);
        p.button("Command4")->click();
        QCOMPARE(column(p, 2), QStringList{QStringLiteral("Tennis")});
        QCOMPARE(p.w->entriesChanged(), 0);
    }

    void copiesAndPastesDays()
    {
        TestEnvironment env;
        store(QDate(2026, 3, 14), {{1, QStringLiteral("One")}, {3, QStringLiteral("Three")}});
        store(QDate(2026, 3, 20), {{2, QStringLiteral("Two")}});
        Planner p;
        QVERIFY(p.openPlanner());
        QVERIFY(!p.action("mEPaste")->isEnabled());
        // The pasted texts "One" and "Three" come from March 14, so that is the day the planner
        // opens on here and the day this copies.
        p.action("mECopyDay")->trigger();
        QVERIFY(p.action("mEPaste")->isEnabled());
        p.pick(QDate(2026, 3, 20));
        p.action("mEPaste")->trigger();
        // Paste merges rather than replaces: the target's own slot 2 entry stays and the copied
        // slots 1 and 3 fill around it. Slot n shows in entry box n - 1.
        QCOMPARE(p.entry(0)->text(), QStringLiteral("One"));
        QCOMPARE(p.entry(1)->text(), QStringLiteral("Two"));
        QCOMPARE(p.entry(2)->text(), QStringLiteral("Three"));
        QCOMPARE(p.w->entriesChanged(), 1);
        // Paste comes back after the month view as it was.
        p.button("Command1")->click();
        // The month view takes Paste away while it shows. Closing it with Command5 restores the
        // enabled state Paste had before.
        p.button("Command4")->click();
        QVERIFY(!p.action("mEPaste")->isEnabled());
        p.button("Command5")->click();
        QVERIFY(p.action("mEPaste")->isEnabled());
        // Reading the year file shows that slot 3 of March 20 holds the pasted text, so the click
        // before the month view put the pasted day on disk.
        QCOMPARE(ReadPlannerDay(2026, PlannerDayKey(3, 20))->entry(3), QStringLiteral("Three"));
        // Copying an empty day says so and takes Paste away.
        p.pick(QDate(2026, 3, 21));
        env.dialogs->expectMessage(QStringLiteral("No Entries to Copy have been found!"),
                                   QStringLiteral("Copy all entries for pasteing to another day"), 64);
        // Copying an empty day drops the day held from the earlier copy, so Paste is disabled
        // again.
        p.action("mECopyDay")->trigger();
        QVERIFY(!p.action("mEPaste")->isEnabled());
    }

    void putsTheDayAndTheMonthOnTheClipboard()
    {
        TestEnvironment env;
        store(QDate(2026, 3, 14), {{3, QStringLiteral("Lunch")}});
        Planner p;
        QVERIFY(p.openPlanner());
        env.dialogs->expectMessage(kCopied, QStringLiteral("Copy Option"), 64);
        p.action("mECopy")->trigger();
        const QString day = QGuiApplication::clipboard()->text();
        QVERIFY(day.startsWith(QStringLiteral("Appointments/Activities For Saturday, March 14, 2026\n\n")));
        // The day copy uses bare line feeds only, unlike the month copy's heading below.
        QVERIFY(!day.contains(QLatin1Char('\r')));
        QCOMPARE(day.count(QLatin1Char('\n')), 17);
        env.dialogs->expectMessage(kCopied, QStringLiteral("Copy Option"), 64);
        p.button("Command4")->click();
        p.action("mECopy")->trigger();
        const QString month = QGuiApplication::clipboard()->text();
        // The month copy's heading ends in carriage return plus line feed, while its entry lines
        // end in a bare line feed, as the check for "Lunch\n" shows.
        QVERIFY(month.startsWith(QStringLiteral("Month Calendar For March 2026\r\n\r\n")));
        QVERIFY(month.contains(QStringLiteral(" 14th")) && month.contains(QStringLiteral("Lunch\n")));
        // With nothing on the day page, nothing is copied.
        p.button("Command5")->click();
        // March 15 holds nothing, so Copy on the day page shows the no-entries message instead of
        // writing the clipboard.
        p.pick(QDate(2026, 3, 15));
        env.dialogs->expectMessage(kNoCopy, QStringLiteral("Copy"), 64);
        p.action("mECopy")->trigger();
    }

    void calendarOptionsApplyAtOnceAndAreStoredAtClose()
    {
        TestEnvironment env;
        {
            Planner p;
            QVERIFY(p.openPlanner());
            // First run: one month, week numbers, Sunday first, no today line.
            QCOMPARE(p.calendar()->monthRows(), 1);
            QVERIFY(p.calendar()->weekNumbers() && !p.calendar()->showToday());
            QCOMPARE(p.calendar()->firstDayOfWeek(), 1);
            // A tolerance of 15 twips allows the position to be off by up to one pixel after
            // rounding.
            QVERIFY(qAbs(calendarTwips(p).left() - 100) <= 15);
            p.action("mOCal")->trigger();
            QVERIFY(p.panel("SSPanel6")->isVisible());
            // While the options panel shows, the Options menu and Copy are both disabled.
            QVERIFY(!p.w->optionsMenu()->menuAction()->isEnabled() && !p.action("mECopy")->isEnabled());
            p.option("SSOption2_1")->click();
            p.option("SSOption3_1")->click();
            // Each option takes effect as soon as it is clicked, before Close stores anything.
            QCOMPARE(p.calendar()->monthRows(), 2);
            // The second month, shown now for the first time, is titled as the first.
            for (const char *part : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"})
                QCOMPARE(p.calendar()->calendar(1)->findChild<QWidget *>(QLatin1String(part))->font(),
                         p.calendar()->calendar(0)->findChild<QWidget *>(QLatin1String(part))->font());
            QVERIFY(!p.calendar()->weekNumbers());
            const QRectF place = calendarTwips(p);
            // With two months and no week numbers, the calendar sits about 400 twips from the left
            // and is centred in the panel's 6855-twip height, within 30 twips.
            QVERIFY(qAbs(place.left() - 400) <= 15);
            QVERIFY(qAbs(place.center().y() - 6855 / 2.0) <= 30);
            p.option("SSOption4_6")->click();
            QCOMPARE(p.calendar()->firstDayOfWeek(), 7);
            p.option("SSOption5_1")->click();
            QVERIFY(p.calendar()->showToday());
            // The file is still shorter than 260 bytes, so none of the offsets checked after close
            // has been written yet. The options are stored only when the panel closes.
            QVERIFY(settingsBytes(env).size() < 260);
            // Esc stores as Close.
            QTest::keyClick(p.w, Qt::Key_Escape);
            QVERIFY(!p.panel("SSPanel6")->isVisible() && p.w);
            QVERIFY(p.w->optionsMenu()->menuAction()->isEnabled());
        }
        // This is read after the Planner's scope has ended, so whatever closing stores is on disk.
        const QByteArray bytes = settingsBytes(env);
        // The values sit 20 bytes apart. The first day of the week, 7, appears as the bytes 07 00
        // at offset 300.
        QCOMPARE(bytes.mid(260, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(bytes.mid(280, 2), QByteArray("\x01\x00", 2));
        QCOMPARE(bytes.mid(300, 2), QByteArray("\x07\x00", 2));
        QCOMPARE(bytes.mid(320, 2), QByteArray("\x01\x00", 2));
        Planner again;
        QVERIFY(again.openPlanner());
        QCOMPARE(again.calendar()->monthRows(), 2);
        QCOMPARE(again.calendar()->firstDayOfWeek(), 7);
        // On reopen, both the calendar and the option button reflect the stored values.
        QVERIFY(again.option("SSOption4_6")->isChecked());
        // A write that fails leaves the file as it was.
        again.action("mOCal")->trigger();
        again.option("SSOption2_0")->click();
        QCOMPARE(again.calendar()->monthRows(), 1);
        {
            // While this guard is alive the save fails; the expected error text ends with the
            // guard's own reason.
            NoRoomBeyond full(0);
            env.dialogs->expectMessage(QStringLiteral("The file SWR2.fil could not be saved.\r") + NoRoomBeyond::reason(),
                                       QStringLiteral("Daily Planner"), 16);
            again.button("Command14")->click();
        }
        // The file is byte for byte what the first close wrote. The failed save left no partial
        // write, and the change back to one month was not stored.
        QCOMPARE(settingsBytes(env), bytes);
    }

    void popupOffersCopyOnlyWhenTheEditMenuDoes()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        QMenu *options = p.w->optionsMenu();
        const QPoint where = p.button("Command2")->mapToGlobal(QPoint(2, 2));
        // A right click at a point over Command2 opens the options menu as a popup.
        p.w->ShowOptionsPopup(Qt::RightButton, where);
        QTRY_VERIFY(options->isVisible());
        // mOCopy shows only while the popup is open; once the menu closes it is hidden again.
        QVERIFY(p.action("mOCopy")->isVisible());
        options->close();
        QTRY_VERIFY(!p.action("mOCopy")->isVisible());
        // Nothing over the options panel.
        p.action("mOCal")->trigger();
        // With the options panel open, the same request shows no menu at all.
        p.w->ShowOptionsPopup(Qt::RightButton, where);
        QTRY_VERIFY(!options->isVisible());
    }
};

QTEST_MAIN(TestPlannerMonthView)
#include "tst_planner_month_view.moc"
