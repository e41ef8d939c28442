// The month calendar: turning pages, silent writes from code, the today line and the layout.
#include "fakes.h"
#include "platform/widgets/month_view.h"
#include "platform/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

QAbstractItemView *days(MonthView &view, int index)
{
    return view.calendar(index)->findChild<QAbstractItemView *>();
}

// The cell of a day of the month shown: the cells from its 1st on (week numbers left aside).
QPoint cellOf(MonthView &view, int index, int day)
{
    QAbstractItemView *v = days(view, index);
    QAbstractItemModel *m = v->model();
    const int firstCol = view.weekNumbers() ? 1 : 0;
    bool inMonth = false;
    for (int r = 1; r < m->rowCount(); ++r)
        for (int c = firstCol; c < m->columnCount(); ++c) {
            const int shown = m->index(r, c).data().toInt();
            inMonth = inMonth || shown == 1;
            if (inMonth && shown == day)
                return v->visualRect(m->index(r, c)).center();
        }
    return {};
}

void turn(MonthView &view, const char *button)
{
    view.calendar(0)->findChild<QToolButton *>(QLatin1String(button))->click();
}

} // namespace

class TestMonthView : public QObject {
    Q_OBJECT
private slots:
    // Opens on the environment clock's date, then turns the page both ways from 31 January 2025 to
    // show how the day is clamped and then kept.
    void turningThePageMovesTheSelection()
    {
        TestEnvironment env;
        MonthView view;
        // Only the width is set; the height is left as the view chose it.
        view.resize(Twips::toPx(4200), view.height());
        QSignalSpy changed(&view, &MonthView::selectionChanged);
        QCOMPARE(view.selectedDate(), QDate(2026, 3, 14)); // the clock's today
        QVERIFY(view.setSelectedDate(QDate(2025, 1, 31)));
        // A date in 1752, one in year 10000 and the null date are each refused with false and
        // leave the selection on 31 January 2025.
        QVERIFY(!view.setSelectedDate(QDate(1752, 12, 31)));
        QVERIFY(!view.setSelectedDate(QDate(10000, 1, 1)));
        QVERIFY(!view.setSelectedDate(QDate()));
        QCOMPARE(view.selectedDate(), QDate(2025, 1, 31));
        // Writes from code, whether accepted or refused, emit no selectionChanged; only the page
        // turns below count.
        QCOMPARE(changed.count(), 0);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // Turning forward keeps the day where the new month has it and clamps it where not, so 31
        // January becomes 28 February 2025.
        turn(view, "qt_calendar_nextmonth");
        QCOMPARE(view.selectedDate(), QDate(2025, 2, 28));
        QCOMPARE(view.firstMonthShown(), QDate(2025, 2, 1));
        QCOMPARE(changed.count(), 1);
        // The signal's first argument is the newly selected date.
        QCOMPARE(changed.first().first().toDate(), QDate(2025, 2, 28));
        // Turning back starts from the clamped day, so 28 February becomes 28 January rather than
        // returning to the 31st.
        turn(view, "qt_calendar_prevmonth");
        QCOMPARE(view.selectedDate(), QDate(2025, 1, 28));
        QCOMPARE(changed.count(), 2);
        // day(), month() and year() split the same selected date.
        QCOMPARE(view.day(), 28);
        QCOMPARE(view.month(), 1);
        QCOMPARE(view.year(), 2025);
    }

    void clicksKeysAndTheRightButton()
    {
        TestEnvironment env;
        MonthView view;
        view.resize(Twips::toPx(4200), view.height());
        view.setSelectedDate(QDate(2026, 3, 14));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The spies start after the setup, so they count only the clicks and keys that follow.
        QSignalSpy changed(&view, &MonthView::selectionChanged);
        QSignalSpy clicked(&view, &MonthView::dayClicked);
        QSignalSpy right(&view, &MonthView::rightButtonReleased);
        // Mouse events for an item view go to its viewport, so clicks are sent there, at points
        // from cellOf.
        QWidget *grid = days(view, 0)->viewport();

        QTest::mouseClick(grid, Qt::LeftButton, {}, cellOf(view, 0, 20));
        QCOMPARE(view.selectedDate(), QDate(2026, 3, 20));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(clicked.count(), 1);
        // Clicking the day already selected still emits dayClicked, but selectionChanged stays at
        // 1 because the date does not change.
        QTest::mouseClick(grid, Qt::LeftButton, {}, cellOf(view, 0, 20)); // the selected day
        QCOMPARE(changed.count(), 1);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.last().first().toDate(), QDate(2026, 3, 20));

        // Keys go to the grid itself rather than its viewport; Right moves one day on and, unlike
        // a code write, emits selectionChanged.
        QTest::keyClick(days(view, 0), Qt::Key_Right);
        QCOMPARE(view.selectedDate(), QDate(2026, 3, 21));
        QCOMPARE(changed.count(), 2);

        // A right click over the 25th reports through rightButtonReleased and leaves the selection
        // on the 21st.
        QTest::mouseClick(grid, Qt::RightButton, {}, cellOf(view, 0, 25));
        QCOMPARE(view.selectedDate(), QDate(2026, 3, 21));
        QCOMPARE(right.count(), 1);
    }

    // Heights in twips: one month is 3120, the today line adds 300, and a second month adds
    // another 3120, so 3120 + 3120 + 300 = 6540.
    void twoMonthsAndTheTodayLine()
    {
        TestEnvironment env;
        MonthView view;
        view.resize(Twips::toPx(4200), view.height());
        QCOMPARE(view.height(), Twips::toPx(3120));
        view.setShowToday(true);
        QCOMPARE(view.height(), Twips::toPx(3420));
        // The line shows the fake clock's date as month/day/year without leading zeros.
        QCOMPARE(view.todayText(), QStringLiteral("Today: 3/14/2026"));
        view.setMonthRows(2);
        QCOMPARE(view.height(), Twips::toPx(6540));
        QCOMPARE(view.width(), Twips::toPx(4200));
        // With 5 December 2026 selected, December is shown first, so the second calendar moves
        // into the next year and shows January 2027.
        view.setSelectedDate(QDate(2026, 12, 5));
        QCOMPARE(view.calendar(0)->monthShown(), 12);
        QCOMPARE(view.calendar(1)->monthShown(), 1);
        QCOMPARE(view.calendar(1)->yearShown(), 2027);
        // A date already in view leaves the months where they are.
        view.setSelectedDate(QDate(2027, 1, 9));
        QCOMPARE(view.firstMonthShown(), QDate(2026, 12, 1));

        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy changed(&view, &MonthView::selectionChanged);
        // A click in the second month selects the 20th there without turning the pages, since
        // January is already shown.
        QTest::mouseClick(days(view, 1)->viewport(), Qt::LeftButton, {}, cellOf(view, 1, 20));
        QCOMPARE(view.selectedDate(), QDate(2027, 1, 20));
        QCOMPARE(view.firstMonthShown(), QDate(2026, 12, 1));
        QCOMPARE(changed.count(), 1);

        // After the fake clock is moved, refreshToday is called; then both todayText and the
        // view's label carry the new date.
        env.clock->set(QDateTime(QDate(2027, 1, 2), QTime(0, 0, 5)));
        view.refreshToday();
        QCOMPARE(view.todayText(), QStringLiteral("Today: 1/2/2027"));
        QVERIFY(view.findChild<QLabel *>()->text() == QStringLiteral("Today: 1/2/2027"));
        view.setShowToday(false);
        // Dropping the today line and the second month brings the height back to one month's 3120
        // twips.
        view.setMonthRows(1);
        QCOMPARE(view.height(), Twips::toPx(3120));
    }

    // Stored values 0 and 1 both give Sunday, 2 gives Monday and 7 gives Saturday, while the
    // out-of-range 9 falls back to Sunday.
    void firstDayAndWeekNumbers_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("qtDay");
        QTest::newRow("0 is Sunday") << 0 << int(Qt::Sunday);
        QTest::newRow("1 Sunday") << 1 << int(Qt::Sunday);
        QTest::newRow("2 Monday") << 2 << int(Qt::Monday);
        QTest::newRow("7 Saturday") << 7 << int(Qt::Saturday);
        QTest::newRow("9 is Sunday") << 9 << int(Qt::Sunday);
    }
    void firstDayAndWeekNumbers()
    {
        QFETCH(int, stored);
        QFETCH(int, qtDay);
        TestEnvironment env;
        MonthView view;
        QSignalSpy changed(&view, &MonthView::selectionChanged);
        // The second month is made first, so the setting is checked on both calendars.
        view.setMonthRows(2);
        view.setFirstDayOfWeek(stored);
        QCOMPARE(int(view.calendar(0)->firstDayOfWeek()), qtDay);
        QCOMPARE(int(view.calendar(1)->firstDayOfWeek()), qtDay);
        view.setWeekNumbers(false);
        QCOMPARE(view.calendar(1)->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        view.setWeekNumbers(true);
        QCOMPARE(view.calendar(0)->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        // Changing the first day or the week numbers never emits selectionChanged.
        QCOMPARE(changed.count(), 0);
    }
    // The second month's calendar is made only when a second month is asked for: whatever was
    // set while one month showed holds for it as well.
    void secondMonthTakesWhatWasSetBefore()
    {
        TestEnvironment env;
        MonthView view;
        view.resize(Twips::toPx(4200), view.height());
        view.setFirstDayOfWeek(2);
        view.setWeekNumbers(false);
        view.setShortDayNames(true);
        view.setBackColor(0x00FFFF);
        QVERIFY(view.setSelectedDate(QDate(2026, 11, 30)));
        // The second calendar is looked up by its object name to show that it does not exist yet.
        QVERIFY(!view.findChild<QCalendarWidget *>(QStringLiteral("MonthViewCalendar2")));
        view.show();
        view.setMonthRows(2);
        QCalendarWidget *second = view.calendar(1);
        QVERIFY(second->isVisible());
        QCOMPARE(second->firstDayOfWeek(), Qt::Monday);
        QCOMPARE(second->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
        QCOMPARE(second->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
        // The colour value is read with red in its low byte, so 0x00FFFF sets the grid's base to
        // 255,255,0.
        QCOMPARE(days(view, 1)->palette().color(QPalette::Base), QColor(255, 255, 0));
        // November 2026 is first, so the new calendar shows the month after it, December of the
        // same year.
        QCOMPARE(second->monthShown(), 12);
        QCOMPARE(second->yearShown(), 2026);
        // Below the first month, above the today line.
        QVERIFY(second->y() > view.calendar(0)->y());
        // With no today line, the height is exactly two month heights.
        QCOMPARE(view.height(), Twips::toPx(2 * MonthView::kMonthHeightTwips));
        QSignalSpy right(&view, &MonthView::rightButtonReleased);
        // A release alone, with no press before it, is enough to emit rightButtonReleased.
        QTest::mouseRelease(days(view, 1)->viewport(), Qt::RightButton, {}, cellOf(view, 1, 3));
        QCOMPARE(right.count(), 1);
        QSignalSpy changed(&view, &MonthView::selectionChanged);
        QTest::mouseClick(days(view, 1)->viewport(), Qt::LeftButton, {}, cellOf(view, 1, 3));
        QCOMPARE(view.selectedDate(), QDate(2026, 12, 3));
        QCOMPARE(changed.count(), 1);
        // Selecting the 3rd of December in the second month leaves November first.
        QCOMPARE(view.calendar(0)->monthShown(), 11);
    }
    // In a window, Tab goes from the first month to the second, made after the window's other
    // controls, and then on to the control after the calendar.
    void tabGoesFromTheFirstMonthToTheSecond()
    {
        TestEnvironment env;
        QWidget window;
        auto *view = new MonthView(&window);
        auto *after = new QLineEdit(&window);
        // The line edit is placed below where two months end.
        after->move(0, Twips::toPx(7000));
        window.resize(Twips::toPx(4200), Twips::toPx(7500));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The second calendar is created only here, after the line edit already exists in the
        // window.
        view->setMonthRows(2);
        days(*view, 0)->setFocus();
        // Each key goes to whichever widget holds focus at that moment, so every step follows the
        // real focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(view->calendar(1)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QVERIFY(view->calendar(1)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Backtab retraces the chain back to the first month's grid.
        QCOMPARE(QApplication::focusWidget(), days(*view, 0));
    }
};

QTEST_MAIN(TestMonthView)
#include "tst_month_view.moc"
