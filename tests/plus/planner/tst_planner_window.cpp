// The Daily Planner opened as a user opens it: the day page, typing and the time picker, Save
// and Clear, the date change, the ways out and a save that cannot be written.
#include "planner_fixture.h"
#include "platform/widgets/elastic_scaler.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/month_view.h"
#include "platform/widgets/panel3d.h"
#include "platform/colors.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Daily Planner");
const QString kExitQuestion = QStringLiteral("Save changes/entries before exiting?");
const QString kNextQuestion = QStringLiteral("Save changes/entries before next action?");


QByteArray fileBytes(const TestEnvironment &env, int year)
{
    QFile f(env.programFile(PlannerYearFileName(year)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored day at a key, or nothing when it was never saved.
std::optional<PlannerDayRecord> storedDay(int year, int key)
{
    auto day = ReadPlannerDay(year, key);
    return day && day->isSaved() ? day : std::nullopt;
}


// The boxes shown yellow, the focus colour.
QList<QLineEdit *> yellowBoxes(const Planner &p)
{
    QList<QLineEdit *> yellow;
    for (int i = 0; i < DayBoxes::Rows; ++i)
        for (QLineEdit *box : {p.time(i), p.entry(i)})
            if (box->palette().color(QPalette::Base) == Colors::toQColor(Colors::QBColor(14)))
                yellow << box;
    return yellow;
}

// As a window manager may do it: a newly shown window becomes the active one only after its own
// first Activate has run; a stand-in window of another program is active until then.
struct LateActivation : QObject {
    explicit LateActivation(const QString &windowName) : name(windowName)
    {
        standIn.resize(100, 100);
        standIn.show();
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = qobject_cast<ProgramWindow *>(watched);
        if (!w || w->objectName() != name)
            return false;
        if (event->type() == QEvent::Show && !watching) {
            watching = w;
            connect(w, &ProgramWindow::activated, this, [this] {
                if (!watching || wasInactiveAtFirstActivate)
                    return;
                wasInactiveAtFirstActivate = !watching->isActiveWindow();
                watching->activateWindow();
            });
        }
        if (event->type() == QEvent::ActivationChange && w->isActiveWindow() && !wasInactiveAtFirstActivate)
            standIn.activateWindow();
        return false;
    }
    QString name;
    QWidget standIn;
    QPointer<ProgramWindow> watching;
    std::optional<bool> wasInactiveAtFirstActivate;
};

} // namespace

class TestPlannerWindow : public QObject {
    Q_OBJECT
private slots:
    void opensOnToday()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        QCOMPARE(p.w->windowTitle(), kTitle);
        QCOMPARE(p.caption("SSPanel4"), QStringLiteral("March 14, 2026"));
        QCOMPARE(p.caption("SSPanel5"), QStringLiteral("10:30 AM"));
        for (int i : {12, 16, 17})
            QVERIFY(!p.w->toolbar()->isButtonEnabled(QString::number(i)));
        QCOMPARE(p.calendar()->selectedDate(), QDate(2026, 3, 14));
        // A day never saved: nothing to clear.
        QVERIFY(!p.button("Command3")->isEnabled() && !p.action("mOClr")->isEnabled());
        QVERIFY(p.button("Command1")->isEnabled() && p.button("Command4")->isEnabled());
        QCOMPARE(p.picker()->count(), 31);
        QCOMPARE(p.picker()->itemText(0), QStringLiteral("7:00 AM"));
        QCOMPARE(p.picker()->itemText(30), QStringLiteral("10:00 PM"));
        QVERIFY(!p.picker()->isVisible());
        QCOMPARE(p.w->entriesChanged(), 0);
        // The clock follows the time.
        env.clock->set(QDateTime(QDate(2026, 3, 14), QTime(21, 5)));
        QTRY_COMPARE_WITH_TIMEOUT(p.caption("SSPanel5"), QStringLiteral("9:05 PM"), 3000);
    }

    // The window's own font is "MS Sans Serif" 12 bold; the column headings take 12, and the
    // boxes and buttons, on the day page and on the panels over it, 8.25 and not bold.
    void controlsTakeTheirDesignedFonts()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        // As designed: the window scales its controls' fonts with its size.
        const auto hasFont = [&p](QWidget *w, double points, bool bold) {
            const QFont f = w == p.w ? w->font() : p.w->scaler()->designFont(w);
            return f.family() == QLatin1String("MS Sans Serif") && f.pointSizeF() == points && f.bold() == bold;
        };
        QVERIFY(hasFont(p.w, 12, true));
        QVERIFY(hasFont(p.find<QWidget>(QStringLiteral("Label3")), 12, true));
        for (const char *name : {"Label1_0", "Label1_1"})
            QVERIFY2(hasFont(p.find<QWidget>(QLatin1String(name)), 12, false), name);
        QList<QWidget *> controls{p.picker(), p.calendar(), p.grid()};
        for (int i = 0; i < DayBoxes::Rows; ++i)
            controls << p.time(i) << p.entry(i);
        for (const char *name : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                                 "Command8", "Command14"})
            controls << p.button(name);
        controls << p.option("SSOption2_0") << p.option("SSOption4_6");
        for (QWidget *w : std::as_const(controls)) {
            QVERIFY(w);
            QVERIFY2(hasFont(w, 8.25, false), qPrintable(w->objectName()));
        }
    }

    void savesTypedAndPickedEntries()
    {
        TestEnvironment env;
        {
            Planner p;
            QVERIFY(p.openPlanner());
            p.type(p.entry(2), QStringLiteral("Dentist"));
            QCOMPARE(p.w->entriesChanged(), 1);
            // The picker comes beside the time box that takes the focus.
            p.time(2)->setFocus();
            QTRY_VERIFY(p.picker()->isVisible());
            QCOMPARE(p.w->timeBoxIndex(), 2);
            QCOMPARE(p.picker()->y(), p.time(2)->y());
            emit p.picker()->activated(p.picker()->findText(QStringLiteral("9:30 AM")));
            QCOMPARE(p.time(2)->text(), QStringLiteral("9:30 AM"));
            QTRY_VERIFY(p.entry(2)->hasFocus());
            QVERIFY(!p.picker()->isVisible());
            p.type(p.entry(3), QStringLiteral("  Lunch  "));
            p.type(p.entry(4), QStringLiteral("This is a very long entry that goes past the"));
            p.button("Command1")->click();
            QCOMPARE(p.w->entriesChanged(), 0);
            QTRY_VERIFY(p.button("Command2")->hasFocus());
        }
        const QByteArray bytes = fileBytes(env, 2026);
        QVERIFY(bytes.size() >= 128640 + 10);
        QCOMPARE(bytes.mid(127820, 10), QByteArray("9:30 AM   "));
        QCOMPARE(bytes.mid(128040, 50), QByteArray("Dentist").leftJustified(50, ' '));
        QCOMPARE(bytes.mid(128640, 10), QByteArray("Full      "));
        Planner again;
        QVERIFY(again.openPlanner());
        QCOMPARE(again.time(2)->text(), QStringLiteral("9:30 AM"));
        QCOMPARE(again.entry(2)->text(), QStringLiteral("Dentist"));
        QCOMPARE(again.entry(3)->text(), QStringLiteral("  Lunch"));
        QVERIFY(again.button("Command3")->isEnabled());
        // Every box shows the start of its text, a long entry too.
        for (int row : {2, 3, 4}) {
            QCOMPARE(again.time(row)->cursorPosition(), 0);
            QCOMPARE(again.entry(row)->cursorPosition(), 0);
        }
    }

    void saveWithNothingAsks()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        const QString ask = QStringLiteral("There are currently No Entries to Save!\rSave anyway?");
        env.dialogs->expectMessage(ask, QStringLiteral("Save"), 324, AnswerNo);
        p.button("Command1")->click();
        QVERIFY(!storedDay(2026, 143));
        env.dialogs->expectMessage(ask, QStringLiteral("Save"), 324, AnswerYes);
        p.button("Command1")->click();
        const auto day = storedDay(2026, 143);
        QVERIFY(day);
        QCOMPARE(day->entry(1), QString());
        // Loading that day again offers Clear; a box of blanks counts as an entry for Clear.
        p.pick(QDate(2026, 3, 15));
        p.pick(QDate(2026, 3, 14));
        QVERIFY(p.button("Command3")->isEnabled());
        env.dialogs->expectMessage(QStringLiteral("There are currently No Entries to Clear!"),
                                   QStringLiteral("Clear Entries"), 64);
        p.button("Command3")->click();
        p.type(p.entry(0), QStringLiteral(" "));
        env.dialogs->expectMessage(QStringLiteral("Clear all Entries for March 14, 2026?"),
                                   QStringLiteral("Clear Entries"), 35, AnswerYes);
        p.button("Command3")->click();
        QCOMPARE(p.entry(0)->text(), QString());
        QCOMPARE(p.w->entriesChanged(), 1);
    }

    void dateChangeAsksAndSavesTheDayShown()
    {
        TestEnvironment env;
        env.clock->set(QDateTime(QDate(2025, 12, 31), QTime(9, 0)));
        Planner p;
        QVERIFY(p.openPlanner());
        storeDay(QDate(2026, 1, 1), {{1, QStringLiteral("New year")}});
        // The date shown again does nothing.
        p.type(p.entry(0), QStringLiteral("Party"));
        p.pick(QDate(2025, 12, 31));
        QCOMPARE(p.entry(0)->text(), QStringLiteral("Party"));
        QStringList boxesWhileAsked;
        env.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerYes);
        p.pick(QDate(2026, 1, 1));
        const auto saved = storedDay(2025, 431);
        QVERIFY(saved);
        QCOMPARE(saved->entry(1), QStringLiteral("Party"));
        QVERIFY(!storedDay(2026, 11) || storedDay(2026, 11)->entry(1) == QStringLiteral("New year"));
        QCOMPARE(p.entry(0)->text(), QStringLiteral("New year"));
        QCOMPARE(p.w->entriesChanged(), 0);
        QCOMPARE(p.w->loadedYear(), 2026);
        QCOMPARE(p.w->loadedKey(), 11);
        QCOMPARE(p.caption("SSPanel4"), QStringLiteral("January 1, 2026"));
        // No: nothing written, the changes dropped.
        p.type(p.entry(1), QStringLiteral("Dropped"));
        env.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerNo);
        p.pick(QDate(2026, 1, 2));
        QCOMPARE(storedDay(2026, 11)->entry(2), QString());
        QCOMPARE(p.entry(1)->text(), QString());
    }

    void waysOut_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("yes") << int(AnswerYes) << true << true;
        QTest::newRow("no") << int(AnswerNo) << true << false;
        QTest::newRow("cancel") << int(AnswerCancel) << false << false;
    }
    void waysOut()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.type(p.entry(0), QStringLiteral("Swim"));
        // From the toolbar: a Cancel asks for no window afterwards.
        env.dialogs->expectMessage(kExitQuestion, kTitle, 35, answer);
        p.w->toolbar()->button(QStringLiteral("3"))->trigger();
        QCOMPARE(p.closed(), closes);
        QCOMPARE(bool(storedDay(2026, 143)), written);
        if (!closes) {
            QCOMPARE(HINFO1::SwitchCode, 0);
            QCOMPARE(p.entry(0)->text(), QStringLiteral("Swim"));
            QCOMPARE(p.w->entriesChanged(), 1);
            // A later Exit asks again.
            env.dialogs->expectMessage(kExitQuestion, kTitle, 35, AnswerNo);
            p.button("Command2")->click();
            QVERIFY(p.closed());
        }
        QCOMPARE(env.dialogs->shown.size(), closes ? 1 : 2);
    }

    void closeBoxAsksOnceAndNeverAboutColours()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.w->ColorsChanged = 1;
        p.type(p.entry(0), QStringLiteral("Swim"));
        env.dialogs->expectMessage(kExitQuestion, kTitle, 36, AnswerYes);
        p.w->close();
        QVERIFY(p.closed());
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(storedDay(2026, 143)->entry(1), QStringLiteral("Swim"));
    }

    void keysRouteAndMark()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.entry(13)->setFocus();
        QTRY_VERIFY(p.entry(13)->hasFocus());
        QTest::keyClick(p.entry(13), Qt::Key_Return);
        QTRY_VERIFY(p.time(0)->hasFocus());
        QTest::keyClick(p.time(0), Qt::Key_Return);
        QTRY_VERIFY(p.entry(0)->hasFocus());
        QCOMPARE(p.time(0)->text(), QString());
        // Enter marks nothing, nor a character the file cannot hold, which the box refuses.
        QKeyEvent refused(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u03A9"));
        QApplication::sendEvent(p.entry(0), &refused);
        QCOMPARE(p.entry(0)->text(), QString());
        // Backspace in an empty box, Delete and paste each do.
        QCOMPARE(p.w->entriesChanged(), 0);
        const QList<std::pair<const char *, std::function<void(QLineEdit *)>>> edits{
            {"backspace", [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Backspace); }},
            {"delete",
             [](QLineEdit *box) {
                 box->setText(QStringLiteral("ab"));
                 box->setCursorPosition(0);
                 QTest::keyClick(box, Qt::Key_Delete);
             }},
            {"paste",
             [](QLineEdit *box) {
                 QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
                 box->paste();
             }},
        };
        for (const auto &[name, edit] : edits) {
            env.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerNo);
            p.pick(QDate(2026, 3, 15));
            QCOMPARE(p.w->entriesChanged(), 0);
            p.entry(5)->setFocus();
            QTRY_VERIFY(p.entry(5)->hasFocus());
            edit(p.entry(5));
            QVERIFY2(p.w->entriesChanged() == 1, name);
            QVERIFY2(p.button("Command3")->isEnabled(), name);
            p.pick(QDate(2026, 3, 14));
        }
    }

    void limitsHoldForTypingOnly()
    {
        TestEnvironment env;
        const QString stored = QString(50, QLatin1Char('w'));
        storeDay(QDate(2026, 3, 14), {{1, stored}}, QStringLiteral("10:00 AM"));
        Planner p;
        QVERIFY(p.openPlanner());
        QCOMPARE(p.entry(0)->text(), stored);
        p.type(p.entry(0), QStringLiteral("x"));
        QCOMPARE(p.entry(0)->text(), stored);
        p.type(p.entry(1), QString(50, QLatin1Char('y')));
        QCOMPARE(p.entry(1)->text().size(), 45);
        p.type(p.time(1), QStringLiteral("123456789"));
        QCOMPARE(p.time(1)->text(), QStringLiteral("12345678"));
    }

    void failedSaveIsReportedAndKeepsTheDayMarked()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.type(p.entry(0), QStringLiteral("Swim"));
        const QString failed = QStringLiteral("The file  2026.Cal could not be saved.\r") + NoRoomBeyond::reason();
        {
            NoRoomBeyond full(0);
            env.dialogs->expectMessage(failed, kTitle, 16);
            p.button("Command1")->click();
            QCOMPARE(p.w->entriesChanged(), 1);
            // Exit's Yes whose write fails keeps the window, as Cancel does.
            env.dialogs->expectMessage(kExitQuestion, kTitle, 35, AnswerYes);
            env.dialogs->expectMessage(failed, kTitle, 16);
            p.button("Command2")->click();
            QVERIFY(!p.closed());
            QCOMPARE(p.entry(0)->text(), QStringLiteral("Swim"));
        }
        QVERIFY(!storedDay(2026, 143));
        env.dialogs->expectMessage(kNextQuestion, kTitle, 36, AnswerYes);
        p.pick(QDate(2026, 3, 15));
        QCOMPARE(storedDay(2026, 143)->entry(1), QStringLiteral("Swim"));
    }

    void unreadableYearFileIsReportedOnceAndKept()
    {
        TestEnvironment env;
        // A folder in the year file's place: no day can be read, and the opening says so.
        QVERIFY(QDir(env.programDir()).mkdir(PlannerYearFileName(2026)));
        env.dialogs->expectMessage(QStringLiteral("The file  2026.Cal could not be read.\rNot a regular file."), kTitle, 16);
        Planner p;
        QVERIFY(p.openPlanner());
        QCOMPARE(p.w->boxes(), DayBoxes());
        for (const char *name : {"Command1", "Command3", "Command4"})
            QVERIFY2(!p.button(name)->isEnabled(), name);
        QVERIFY(!p.action("mECopy")->isEnabled() && !p.action("mOV")->isEnabled());
        // Every day of the year is in the same file: another day says nothing more.
        p.pick(QDate(2026, 3, 20));
        QCOMPARE(p.w->boxes(), DayBoxes());
        // The disabled View Month's letter types nothing into the box and leaves the day unchanged.
        p.entry(0)->setFocus();
        QTRY_VERIFY(p.entry(0)->hasFocus());
        QTest::keyClick(p.entry(0), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(p.entry(0)->text(), QString());
        QCOMPARE(p.w->entriesChanged(), 0);
        // Typing gives the day commands back; the save is refused and the day stays marked.
        p.type(p.entry(0), QStringLiteral("x"));
        QVERIFY(p.button("Command1")->isEnabled());
        env.dialogs->expectMessage(QStringLiteral("The file  2026.Cal could not be saved.\rIs a directory"), kTitle, 16);
        p.button("Command1")->click();
        QCOMPARE(p.w->entriesChanged(), 1);
        QVERIFY(QFileInfo(env.programFile(PlannerYearFileName(2026))).isDir());
    }

    // The box with the focus is yellow, from the opening on: the window manager activates a new
    // window only after the window has placed its focus.
    void focusedBoxIsYellowFromTheStart()
    {
        TestEnvironment env;
        Planner p;
        LateActivation late(QStringLiteral("Zcalandar1"));
        QVERIFY(p.openPlanner());
        QVERIFY(late.wasInactiveAtFirstActivate.value_or(false));
        QTRY_VERIFY(p.entry(0)->hasFocus());
        QVERIFY(yellowBoxes(p) == QList<QLineEdit *>{p.entry(0)});
        // Leaving the program and coming back changes nothing.
        late.standIn.activateWindow();
        QTRY_VERIFY(late.standIn.isActiveWindow());
        p.w->activateWindow();
        QTRY_VERIFY(p.entry(0)->hasFocus());
        QVERIFY(yellowBoxes(p) == QList<QLineEdit *>{p.entry(0)});
        // Coming back to another box than it left (a click that arrives before the window is
        // active again) moves the yellow with it.
        for (QLineEdit *box : {p.entry(6), p.time(2)}) {
            late.standIn.activateWindow();
            QTRY_VERIFY(late.standIn.isActiveWindow());
            box->setFocus(Qt::MouseFocusReason);
            p.w->activateWindow();
            QTRY_VERIFY(box->hasFocus());
            QVERIFY2(yellowBoxes(p) == QList<QLineEdit *>{box}, qPrintable(box->objectName()));
        }
        // Each move: the box that got the focus is yellow, its column's others are not.
        for (QLineEdit *box : {p.time(4), p.entry(4), p.entry(9), p.time(0)}) {
            box->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(box->hasFocus());
            QVERIFY2(yellowBoxes(p) == QList<QLineEdit *>{box}, qPrintable(box->objectName()));
        }
    }

    // The picker stands only beside the time box that has the focus. Print's preview closed by
    // Esc passes the focus back over the time box it came from and on to Exit: the picker goes
    // with it, no box stays yellow, and the next pick writes the time of the box then chosen.
    void pickerOnlyBesideTheFocusedTimeBox_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Print button") << false;
        QTest::newRow("Print menu item") << true;
    }
    void pickerOnlyBesideTheFocusedTimeBox()
    {
        QFETCH(bool, fromMenu);
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        p.type(p.entry(0), QStringLiteral("Dentist"));
        p.time(2)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(p.picker()->isVisible());
        QCOMPARE(p.picker()->y(), p.time(2)->y());
        if (fromMenu)
            p.action("mOP")->trigger();
        else
            QTest::mouseClick(p.button("Command7"), Qt::LeftButton);
        QTRY_VERIFY(p.panel("SSPanel80")->isVisible());
        QVERIFY(!p.picker()->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!p.panel("SSPanel80")->isVisible());
        QTRY_VERIFY(p.button("Command2")->hasFocus());
        QVERIFY(!p.picker()->isVisible());
        QVERIFY(yellowBoxes(p).isEmpty());
        // Into another time box and out to an entry box, the picker follows and then goes.
        p.time(0)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(p.picker()->isVisible());
        QCOMPARE(p.picker()->y(), p.time(0)->y());
        p.button("Command4")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!p.picker()->isVisible());
        p.time(0)->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(p.picker()->isVisible());
        // A click on the picker itself takes the focus from the box and keeps the picker.
        p.picker()->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(p.picker()->hasFocus());
        QVERIFY(p.picker()->isVisible());
        emit p.picker()->activated(p.picker()->findText(QStringLiteral("9:30 AM")));
        QCOMPARE(p.time(0)->text(), QStringLiteral("9:30 AM"));
        QCOMPARE(p.time(2)->text(), QString());
        QTRY_VERIFY(p.entry(0)->hasFocus());
    }

    // Clicks on a time box, the picker's arrow and a time in its list, as the user does. The list
    // is a window of its own, which takes the focus from the picker the first time it drops down
    // in an opening, and again the first time after the print preview (which disables the day
    // page under it, and so clears the list's own focus).
    void pickerListDropsDownBesideTheBoxClicked_data()
    {
        QTest::addColumn<bool>("afterPrint");
        QTest::newRow("first drop-down of the opening") << false;
        QTest::newRow("first drop-down after Print and Esc") << true;
    }
    void pickerListDropsDownBesideTheBoxClicked()
    {
        QFETCH(bool, afterPrint);
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        const auto pickFromList = [&p](int row, const QString &time) {
            QTest::mouseClick(p.time(row), Qt::LeftButton);
            QTRY_VERIFY(p.time(row)->hasFocus());
            QTRY_VERIFY(p.picker()->isVisible());
            QComboBox *picker = p.picker();
            QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
            QAbstractItemView *list = picker->view();
            // Dropped down beside the box clicked; the focus stays in the picker's hands.
            QTRY_VERIFY(list->isVisible());
            QVERIFY(picker->isVisible());
            QCOMPARE(picker->y(), p.time(row)->y());
            QVERIFY(!p.time(0)->hasFocus());
            const QModelIndex item = list->model()->index(picker->findText(time), 0);
            // Chosen by key: the list takes a click this soon after it dropped down for the end of
            // the click that opened it.
            list->setCurrentIndex(item);
            QTest::keyClick(list, Qt::Key_Return);
            QTRY_COMPARE(p.time(row)->text(), time);
            // The offscreen screen leaves the closed list the active window, where a window
            // manager gives the activation back to the planner.
            p.w->activateWindow();
            QTRY_VERIFY(p.w->isActiveWindow());
            QTRY_VERIFY(p.entry(row)->hasFocus());
        };
        if (afterPrint) {
            pickFromList(1, QStringLiteral("8:00 AM"));
            if (QTest::currentTestFailed())
                return;
            QTest::mouseClick(p.button("Command7"), Qt::LeftButton);
            QTRY_VERIFY(p.panel("SSPanel80")->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!p.panel("SSPanel80")->isVisible());
        }
        pickFromList(3, QStringLiteral("9:30 AM"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(p.time(0)->text(), QString());
        QCOMPARE(p.w->entriesChanged(), 1);
    }

    void escapeRunsExitAndHelpShowsTheTopic()
    {
        TestEnvironment env;
        Planner p;
        QVERIFY(p.openPlanner());
        QTest::keyClick(p.w, Qt::Key_F1);
        QCOMPARE(env.help->topics, QList<int>{2003});
        QTest::keyClick(p.w, Qt::Key_Escape);
        QVERIFY(p.closed());
    }
};

QTEST_MAIN(TestPlannerWindow)
#include "tst_planner_window.moc"
