// The Date Function window opened as a user opens it: the lists, the boxes and the calendar kept
// in step, the year limits, the keys, the pop-up menu, the panel colour and the printout.
#include "plus/calendar/date_function_window.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "plus/calendar/date_function_rules.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString kMinimumText = QStringLiteral("Lower value cannot be less then 1753!");
const QString kMaximumText = QStringLiteral("Upper value cannot be more then 2500!");

// The fixture opens the window through the main window and reaches its widgets by object name. run
// turns one short step text from a table row into a user action.
struct DateFunctionWindow : WindowFixture {
    // The QPointer becomes null once the window is destroyed, which the tests use to detect
    // closing.
    QPointer<DateF> w;

    // Opens the window from the main window's Zivu menu.
    bool openFromMenu()
    {
        main->findChild<QAction *>(QStringLiteral("mTDate"))->trigger();
        // The window is polled for in the registry until it exists and is visible. If it never
        // appears, false is returned.
        if (!QTest::qWaitFor([this] {
                w = qobject_cast<DateF *>(WindowRegistry::find(QStringLiteral("DateF")));
                return w && w->isVisible();
            }))
            return false;
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        runPostedEvents();
        return true;
    }
    template <class T = QWidget> T *find(const char *name) const { return w->findChild<T *>(QLatin1String(name)); }
    // Boxes and lists are numbered from 1, so box(1) is "Text1" and list(3) is "Combo3".
    QLineEdit *box(int n) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(n).toLatin1()); }
    QComboBox *list(int n) const { return find<QComboBox>(QStringLiteral("Combo%1").arg(n).toLatin1()); }
    QLabel *weekday() const { return find<QLabel>("Label3"); }
    MonthView *calendar() const { return find<MonthView>("MonthView1"); }
    QStringList shown() const
    {
        // The order matches the shown column of datesStayInStep: month, day and year boxes, then
        // the weekday label.
        return {box(1)->text(), box(2)->text(), box(3)->text(), weekday()->text()};
    }

    // Chooses an entry of a list as the user does: opened, moved to, Enter.
    void choose(int n, const QString &entry)
    {
        QComboBox *combo = list(n);
        // The entry is chosen through the opened pop-up and the Return key, so the window receives
        // the same signals a real choice sends.
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const int row = combo->findText(entry);
        // If the entry is missing, QVERIFY2 fails the test and returns from this helper.
        QVERIFY2(row >= 0, qPrintable(entry));
        view->setCurrentIndex(combo->model()->index(row, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
    }
    void type(const QString &year)
    {
        box(3)->setFocus();
        // Selecting all first makes the typed text replace the year box's text, not add to it.
        box(3)->selectAll();
        QTest::keyClicks(box(3), year);
    }
    // One step of a table row: "m March", "d 31", "y 2024" choose from the lists, "t 1700" types a
    // year, "c 2026-07-04" picks a day in the calendar, "p 2504-02" turns its page, "next" clicks
    // its next-month arrow.
    void run(const QString &step)
    {
        // The argument is everything after the first space; "next" has none.
        const QString arg = step.section(QLatin1Char(' '), 1);
        // Only the first character is compared, so "next" is matched by 'n'.
        switch (step.at(0).unicode()) {
        case 'm': choose(1, arg); break;
        case 'd': choose(2, arg); break;
        case 'y': choose(3, arg); break;
        case 't': type(arg); break;
        // calendar(0) is the month view's first calendar widget, and its selection is set
        // directly.
        case 'c': calendar()->calendar(0)->setSelectedDate(QDate::fromString(arg, Qt::ISODate)); break;
        case 'p': {
            // "-01" is added to make a full ISO date from which the page's year and month are
            // taken.
            const QDate page = QDate::fromString(arg + QStringLiteral("-01"), Qt::ISODate);
            calendar()->calendar(0)->setCurrentPage(page.year(), page.month());
            break;
        }
        // qt_calendar_nextmonth is the object name QCalendarWidget gives its next-month button.
        case 'n': QTest::mouseClick(calendar()->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")),
                                    Qt::LeftButton);
            break;
        // Any other first character fails the test with the step's text.
        default: QFAIL(qPrintable(step));
        }
        // Posted events are run after every step so the window finishes updating before the next
        // step.
        runPostedEvents();
    }
};

} // namespace

class TestDateFunctionWindow : public QObject {
    Q_OBJECT
private slots:
    // What the boxes and the weekday show after the user's steps, and the year boxes on the way.
    void datesStayInStep_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("boxes"); // titles of the message boxes, in order
        QTest::addColumn<QStringList>("shown"); // Text1, Text2, Text3, Label3
        using L = QStringList;
        QTest::newRow("opened on 14 March 2026") << L{} << L{} << L{"March", "14", "2026", "Saturday"};
        QTest::newRow("31 January 2024, then February")
            << L{"y 2024", "m January", "d 31", "m February"} << L{} << L{"February", "29", "2024", "Thursday"};
        QTest::newRow("29 February 2024, then 2023")
            << L{"y 2024", "m February", "d 29", "y 2023"} << L{} << L{"February", "28", "2023", "Tuesday"};
        QTest::newRow("30 April, then day 31")
            << L{"m April", "d 30", "d 31"} << L{} << L{"April", "30", "2026", "Thursday"};
        QTest::newRow("31 March, then April")
            << L{"m March", "d 31", "m April"} << L{} << L{"April", "30", "2026", "Thursday"};
        QTest::newRow("day 31 in February 2026") << L{"m February", "d 31"} << L{} << L{"February", "28", "2026", "Saturday"};
        QTest::newRow("4 July 1776 from the lists")
            << L{"y 1776", "m July", "d 4"} << L{} << L{"July", "4", "1776", "Thursday"};
        // 1700 is below the limit, so a Minimum Year message is shown and the year box is set to
        // 1753. 14 March 1753 was a Wednesday.
        QTest::newRow("1700 typed") << L{"t 1700"} << L{"Minimum Year"} << L{"March", "14", "1753", "Wednesday"};
        QTest::newRow("1700 typed, then 1 January")
            << L{"t 1700", "m January", "d 1"} << L{"Minimum Year"} << L{"January", "1", "1753", "Monday"};
        QTest::newRow("2501 typed, then 31 December")
            << L{"t 2501", "m December", "d 31"} << L{"Maximum Year"} << L{"December", "31", "2500", "Friday"};
        QTest::newRow("abcd typed") << L{"t abcd"} << L{"Minimum Year"} << L{"March", "14", "1753", "Wednesday"};
        // Two digits count as Incomplete: the box keeps "17", no message appears, and the weekday
        // stays Saturday.
        QTest::newRow("17 typed: nothing yet") << L{"t 17"} << L{} << L{"March", "14", "17", "Saturday"};
        QTest::newRow("1999 typed") << L{"t 1999"} << L{} << L{"March", "14", "1999", "Sunday"};
        // Choosing from a list while the year box is incomplete puts 2026 back in it.
        QTest::newRow("17 typed, then a month") << L{"t 17", "m May"} << L{} << L{"May", "14", "2026", "Thursday"};
        QTest::newRow("17 typed, then a day") << L{"t 17", "d 20"} << L{} << L{"March", "20", "2026", "Friday"};
        QTest::newRow("17 typed, then a year") << L{"t 17", "y 1800"} << L{} << L{"March", "14", "1800", "Friday"};
        QTest::newRow("a day picked in the calendar")
            << L{"c 2026-07-04"} << L{} << L{"July", "4", "2026", "Saturday"};
        QTest::newRow("calendar turned past December 2500")
            << L{"c 2500-12-31", "next"} << L{"Maximum Year"} << L{"January", "31", "2500", "Sunday"};
        QTest::newRow("29 February turned to 2504")
            << L{"c 2496-02-29", "p 2504-02"} << L{"Maximum Year"} << L{"February", "28", "2500", "Sunday"};
    }
    void datesStayInStep()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, shown);
        TestEnvironment env;
        // Every expected message is queued, in order, before the window opens.
        for (const QString &title : boxes)
            env.dialogs->expectMessage(title == QLatin1String("Minimum Year") ? kMinimumText : kMaximumText, title,
                                       StyleOk | IconInformation);
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Date Function"));
        for (const QString &step : steps) {
            f.run(step);
            // QVERIFY2 after each step names the step after which the window vanished.
            QVERIFY2(f.w, qPrintable(step));
        }
        QCOMPARE(f.shown(), shown);
        QCOMPARE(env.dialogs->shown.size(), boxes.size());
        // The calendar holds the date the boxes show, once the year box holds a year.
        const int month = int(DateFunction::MonthNames().indexOf(shown.at(0))) + 1;
        // The check is skipped while the year box holds an incomplete year such as "17".
        if (shown.at(2).size() == 4)
            QCOMPARE(f.w->date(), QDate(shown.at(2).toInt(), month, shown.at(1).toInt()));
    }

    // The window closed while a year message shows: the steps after it do not run.
    void closedDuringTheYearMessage_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::newRow("1700 typed") << QStringList{"t 1700"} << "Minimum Year";
        QTest::newRow("calendar turned past December 2500") << QStringList{"c 2500-12-31", "next"} << "Maximum Year";
    }
    void closedDuringTheYearMessage()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        env.dialogs->expectMessage(title == QLatin1String("Minimum Year") ? kMinimumText : kMaximumText, title,
                                   StyleOk | IconInformation, AnswerOk, [&] { f.w->close(); });
        for (const QString &step : steps)
            f.run(step);
        QTRY_VERIFY(!f.w);
        // Exactly one message was shown, and the main window returns.
        QCOMPARE(env.dialogs->shown.size(), 1);
        QTRY_VERIFY(f.main->isVisible());
    }

    void yearListAndOpening()
    {
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        QComboBox *years = f.list(3);
        // 748 entries cover 1753 to 2500 inclusive: 2500 - 1753 + 1 = 748.
        QCOMPARE(years->count(), 748);
        QCOMPARE(years->itemText(0), QStringLiteral("1753"));
        QCOMPARE(years->itemText(747), QStringLiteral("2500"));
        QCOMPARE(f.list(1)->count(), 12);
        // The day list starts at 1, so index 30 holds "31".
        QCOMPARE(f.list(2)->itemText(30), QStringLiteral("31"));
        // A date picked in the calendar moves the boxes only; each list opens on its box's value.
        f.run(QStringLiteral("c 2026-07-04"));
        for (int n = 1; n <= 3; ++n) {
            f.list(n)->showPopup();
            QCOMPARE(f.list(n)->currentText(), f.box(n)->text());
            f.list(n)->hidePopup();
        }
        // The year list opens a dozen years high, not as tall as its 748 years would make it.
        f.list(3)->showPopup();
        QTRY_VERIFY(f.list(3)->view()->isVisible());
        // Fourteen row heights leave room for a dozen years plus the pop-up's frame.
        QVERIFY(f.list(3)->view()->window()->height() <= 14 * f.list(3)->view()->sizeHintForRow(0));
        f.list(3)->hidePopup();
        // Only the year box can be typed into, and it takes at most four characters.
        QVERIFY(f.box(1)->isReadOnly() && f.box(2)->isReadOnly() && !f.box(3)->isReadOnly());
        QCOMPARE(f.box(3)->maxLength(), 4);
    }

    // The boxes take the focus and pass the list keys on; Esc leaves.
    void keyboard()
    {
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        // The window opens with the focus in the month box.
        QCOMPARE(f.w->focusWidget(), f.box(1));
        // F4 in the month box opens the month list; Down then Return chooses the month after
        // March.
        QTest::keyClick(f.box(1), Qt::Key_F4);
        QTRY_VERIFY(f.list(1)->view()->isVisible());
        QTest::keyClick(f.list(1)->view(), Qt::Key_Down);
        QTest::keyClick(f.list(1)->view(), Qt::Key_Return);
        QTRY_COMPARE(f.shown(), (QStringList{"April", "14", "2026", "Tuesday"}));
        // Down on the day box steps to the next day without opening the list.
        f.box(2)->setFocus();
        QTest::keyClick(f.box(2), Qt::Key_Down);
        QCOMPARE(f.shown(), (QStringList{"April", "15", "2026", "Wednesday"}));
        QVERIFY(!f.list(2)->view()->isVisible());
        QTest::keyClick(f.box(2), Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(f.list(2)->view()->isVisible());
        // Escape in the open pop-up closes only the list, and the window stays.
        QTest::keyClick(f.list(2)->view(), Qt::Key_Escape);
        QTRY_VERIFY(!f.list(2)->view()->isVisible());
        QVERIFY(f.w);
        // Up on the year box goes a year back; typed digits go into the box.
        f.box(3)->setFocus();
        // The shown date moves to 15 April 2025, which was a Tuesday.
        QTest::keyClick(f.box(3), Qt::Key_Up);
        QCOMPARE(f.shown(), (QStringList{"April", "15", "2025", "Tuesday"}));
        // Space does not open the year list.
        QTest::keyClick(f.box(3), Qt::Key_Space);
        QVERIFY(!f.list(3)->view()->isVisible());
        // Tab goes from box to box, to the calendar and the buttons; the lists take no focus.
        f.box(1)->setFocus();
        for (QWidget *next : std::initializer_list<QWidget *>{f.box(2), f.box(3), f.calendar()->calendar(0)}) {
            QTest::keyClick(f.w->focusWidget(), Qt::Key_Tab);
            // The calendar passes the focus to a child widget, so the test accepts the expected
            // widget or any widget inside it.
            QVERIFY(next == f.w->focusWidget() || next->isAncestorOf(f.w->focusWidget()));
        }
        // F1 shows the window's topic; Esc in the year box leaves the window.
        // (The offscreen platform leaves a closed list's pop-up as the active window.)
        f.w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.w.data());
        QTest::keyClick(f.box(3), Qt::Key_F1);
        // F1 in the year box requests topic 2004.
        QCOMPARE(env.help->topics, QList<int>{2004});
        QTest::keyClick(f.box(3), Qt::Key_Escape);
        QTRY_VERIFY(!f.w);
        QTRY_VERIFY(f.main->isVisible());
    }

    void popupMenuAndCommands()
    {
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        QMenu *options = f.w->optionsMenu();
        QStringList captions;
        for (QAction *a : options->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        // The captions keep their & access-key markers, and the separator appears as "-".
        QCOMPARE(captions, (QStringList{"&Print", "-", "E&xit"}));
        auto released = [&](QWidget *on) {
            // A right-button release at (1,1) is tried, up to 500 ms is allowed for the menu to
            // appear, and the menu is hidden again so the next try starts closed.
            QTest::mouseRelease(on, Qt::RightButton, {}, QPoint(1, 1));
            const bool opened = QTest::qWaitFor([&] { return options->isVisible(); }, 500);
            options->hide();
            return opened;
        };
        for (const char *name : {"Panel3D1", "SSPanel1", "SSPanel2", "SSPanel3", "Text1", "Text2", "Text3", "Label3",
                                 "Command1", "Command2"})
            QVERIFY2(released(f.find(name)), name);
        // The calendar's day grid raises the menu from the viewport of its item view.
        QVERIFY(released(f.calendar()->calendar(0)->findChild<QAbstractItemView *>()->viewport()));
        // The three lists never raise the Options menu.
        for (const char *name : {"Combo1", "Combo2", "Combo3"})
            QVERIFY2(!released(f.find(name)), name);
        // Help on the menu bar and toolbar button 19 show topic 2004.
        f.w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        QCOMPARE(env.help->topics, QList<int>{2004});
        // Exit from the Options menu leaves, asking nothing.
        f.w->findChild<QAction *>(QStringLiteral("mOExit"))->trigger();
        QTRY_VERIFY(!f.w);
        QTRY_VERIFY(f.main->isVisible());
        // Exit from the Options menu showed no dialog at all.
        QVERIFY(env.dialogs->shown.isEmpty());
    }

    void panelColor_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("panel");
        // An empty row leaves the setting unwritten. A stored text that is not a number gets the
        // same colour as no setting.
        QTest::newRow("first run") << "" << Colors::QBColor(11);
        QTest::newRow("Default") << "Default" << Colors::kButtonFace;
        QTest::newRow("a colour") << "255" << quint32(255);
        QTest::newRow("no colour") << "blue" << Colors::QBColor(11);
    }
    void panelColor()
    {
        QFETCH(QString, stored);
        QFETCH(quint32, panel);
        TestEnvironment env;
        if (!stored.isEmpty())
            QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, stored));
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        QCOMPARE(f.find<Panel3D>("Panel3D1")->backColor(), panel);
        // The inner panels keep the button-face colour whatever setting is stored.
        for (const char *inner : {"SSPanel1", "SSPanel2", "SSPanel3"})
            QCOMPARE(f.find<Panel3D>(inner)->backColor(), Colors::kButtonFace);
    }

    // The calendar stands in the middle of its frame; full screen narrows the boxes to the lists'
    // text parts, the smaller display keeps them as designed.
    void layout_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("full screen") << true;
        QTest::newRow("smaller display") << false;
    }
    void layout()
    {
        QFETCH(bool, fullScreen);
        TestEnvironment env;
        // Storing "Yes" in the display mode setting is what turns the scaler off.
        if (!fullScreen)
            QVERIFY(WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes")));
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        QCOMPARE(f.w->scaler()->isEnabled(), fullScreen);
        const QRect frame = f.find("SSPanel1")->rect();
        const QRect cal = f.calendar()->geometry();
        // The calendar's centre is within one pixel of its frame's centre on both axes.
        QVERIFY(qAbs(cal.center().x() - frame.center().x()) <= 1);
        QVERIFY(qAbs(cal.center().y() - frame.center().y()) <= 1);
        const double shares[] = {0.85, 0.74, 0.8};
        // The designed shares are the box widths over the list widths; for example 890 / 1155 ≈
        // 0.77 against the full-screen 0.85. Each share must be within 0.03.
        const double designed[] = {890.0 / 1155, 390.0 / 660, 615.0 / 885};
        for (int n = 1; n <= 3; ++n) {
            const double share = double(f.box(n)->width()) / f.list(n)->width();
            QVERIFY2(qAbs(share - (fullScreen ? shares[n - 1] : designed[n - 1])) < 0.03, qPrintable(QString::number(share)));
            // Each box starts at its list's top-left corner, laid over the list's text part.
            QCOMPARE(f.box(n)->geometry().topLeft(), f.list(n)->geometry().topLeft());
        }
        QVERIFY(f.find("Panel3D1")->isVisible());
        // Label4 is hidden in both display modes.
        QVERIFY(!f.find("Label4")->isVisible());
    }

    void printout()
    {
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        for (const char *step : {"y 1776", "m July", "d 4"})
            f.run(QLatin1String(step));
        // The pointer history is cleared so that only the shapes set by printing are compared.
        env.cursor->history.clear();
        f.find<QPushButton>("Command2")->click();
        QCOMPARE(env.printing->printed.size(), 1);
        const PrintJob &job = env.printing->printed.first();
        QCOMPARE(job.route, PrintRoute::DefaultPrinter);
        QCOMPARE(job.pages.size(), 1);
        const QList<PrintItem> &items = job.pages.first().items;
        QStringList texts;
        for (const PrintItem &item : items)
            texts << item.text;
        // The page holds four items in this order: two headings, then two small lines.
        QCOMPARE(texts, (QStringList{"Calandar Function Printout", "Thursday, July 4, 1776", "Kestrova",
                                     "Printed on 3/14/2026"}));
        // The lines' heights as the page measures them.
        PrintDocument measure;
        // A measuring document with the same font gives the line heights that the expected item
        // tops are built from.
        measure.setFontName(QStringLiteral("Times New Roman"));
        measure.setFontSize(6);
        const double small = measure.lineHeight();
        measure.setFontSize(24);
        const double large = measure.lineHeight();
        const double top = measure.marginTop();
        const double centre = measure.pageWidth() / 2;
        const QList<double> sizes{24, 24, 6, 6};
        // For example, the second item's top is the top margin, plus one 6-point line, plus two
        // 24-point lines.
        const QList<double> tops{top + small, top + small + 2 * large, top + small + 4 * large,
                                 top + small + 4 * large + small};
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i].font.name, QStringLiteral("Times New Roman"));
            QCOMPARE(items[i].font.size, sizes[i]);
            QVERIFY2(qAbs(items[i].box.top() - tops[i]) < 1, qPrintable(texts[i]));
        }
        // The first two items are centred on the page; the last two start at the left margin.
        for (int i : {0, 1})
            QVERIFY2(qAbs(items[i].box.center().x() - centre) < 1, qPrintable(texts[i]));
        for (int i : {2, 3})
            QCOMPARE(items[i].box.left(), measure.marginLeft());
        QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Times New Roman"));
        // After printing, the shared print font is left at Times New Roman, 24 points.
        QCOMPARE(HINFO1::PrintFontSize.toDouble(), 24.0);
        QCOMPARE(env.cursor->history, (QList<PointerShape>{PointerShape::Busy, PointerShape::Default}));

        // Without Times New Roman the page prints in Courier; the menu prints as the button does.
        env.printing->refuseFont(QStringLiteral("Times New Roman"));
        f.w->findChild<QAction *>(QStringLiteral("mOPrint"))->trigger();
        QCOMPARE(env.printing->printed.size(), 2);
        QCOMPARE(env.printing->printed.last().pages.first().items.first().font.name, QStringLiteral("Courier"));
    }

    void printWithoutPrinter()
    {
        TestEnvironment env;
        // Without a printer, the button prints nothing and shows no message, the pointer is left
        // at Default, and the window stays open.
        env.printing->noPrinter = true;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        f.find<QPushButton>("Command2")->click();
        QVERIFY(env.printing->printed.isEmpty());
        QVERIFY(env.dialogs->shown.isEmpty());
        QCOMPARE(env.cursor->current(), PointerShape::Default);
        QVERIFY(f.w);
    }

    // Each opening starts on today's date, whatever the last one showed.
    void reopensOnToday()
    {
        TestEnvironment env;
        DateFunctionWindow f;
        QVERIFY(f.openFromMenu());
        f.run(QStringLiteral("c 1900-01-01"));
        f.find<QPushButton>("Command1")->click();
        QTRY_VERIFY(!f.w);
        // Before reopening, the clock is moved to 25 December 2027, which was a Saturday.
        env.clock->set(QDateTime(QDate(2027, 12, 25), QTime(9, 0)));
        QVERIFY(f.openFromMenu());
        QCOMPARE(f.shown(), (QStringList{"December", "25", "2027", "Saturday"}));
        // The window's month number follows the reopened date: December gives 12.
        QCOMPARE(f.w->monthNumber(), 12);
    }
};

QTEST_MAIN(TestDateFunctionWindow)
#include "tst_date_function_window.moc"
