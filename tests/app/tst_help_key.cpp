// F1 in the main window, Family Names Entry and Sound Information: each answers F1 as its Help
// command does, whichever control has the focus, with the dialog modal over the main window; a box
// or dialog in front keeps F1 to itself.
#include "fakes.h"
#include "event_helpers.h"
#include "window_helpers.h"
#include "platform/real_services.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

class TestHelpKey : public QObject {
    Q_OBJECT
private slots:
    void f1ShowsTheWindowsTopic_data()
    {
        QTest::addColumn<QString>("command"); // the main window's menu item that opens the dialog; none: the main window
        QTest::addColumn<QString>("control"); // the control with the focus; none: the window itself
        QTest::addColumn<int>("topic");       // 0: none shown
        QTest::addColumn<bool>("beside");     // the keys stay with the control (showTopicBeside)
        QTest::newRow("main window") << QString() << QString() << 1000 << false;
        QTest::newRow("Family Names Entry, 5th name") << "mUF" << "Text1_4" << 1005 << true;
        QTest::newRow("Family Names Entry, 18th name") << "mUF" << "Text1_17" << 1005 << true;
        QTest::newRow("Family Names Entry, Save") << "mUF" << "Command1" << 1005 << true;
        QTest::newRow("Sound Information, an option") << "mUSd" << "Option3D1_1" << 1010 << false;
        QTest::newRow("Sound Information, the file list") << "mUSd" << "File1" << 1010 << false;
        QTest::newRow("Sound Information, the check box") << "mUSd" << "SSCheck1" << 1010 << false;
        QTest::newRow("Sound Information, Exit") << "mUSd" << "Command2" << 1010 << false;
        // A dialog without a topic over the main window: neither its topic nor the main window's.
        QTest::newRow("About over the main window") << "mHA" << QString() << 0 << false;
    }
    void f1ShowsTheWindowsTopic()
    {
        QFETCH(QString, command);
        QFETCH(QString, control);
        QFETCH(int, topic);
        QFETCH(bool, beside);
        TestEnvironment env;
        RunningProgram program;
        QVERIFY(program.main);
        bool pressed = false;
        const auto press = [&](QWidget *window) {
            QWidget *focus = control.isEmpty() ? window : window->findChild<QWidget *>(control);
            QVERIFY2(focus, qPrintable(control));
            if (focus != window)
                focusInActiveWindow(focus);
            else
                QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(focus, Qt::Key_F1);
            if (topic) {
                QCOMPARE(env.help->topics, QList<int>{topic});
                QCOMPARE(env.help->windows.value(0).data(), window);
                QCOMPARE(env.help->beside.value(0), beside);
            } else {
                QVERIFY(env.help->topics.isEmpty());
            }
            // The keys stay where they were: typing in a name box goes on.
            if (auto *box = qobject_cast<QLineEdit *>(focus)) {
                QCOMPARE(QApplication::focusWidget(), focus);
                box->clear();
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
                QCOMPARE(box->text(), QStringLiteral("Ann"));
            }

            // A message box in front has the keys: F1 there asks for no topic of the window behind.
            bool boxSeen = false;
            whenModal([&](QWidget *box) {
                boxSeen = box != window;
                QTest::keyClick(box, Qt::Key_F1);
                qobject_cast<QDialog *>(box)->done(0);
            });
            QtDialogs().messageBox(QStringLiteral("All Names must be Entered in Order to Save."), StyleOk,
                                   QStringLiteral("Test"));
            QVERIFY(boxSeen);
            QCOMPARE(env.help->topics.size(), topic ? 1 : 0);
            pressed = true;
        };
        if (command.isEmpty()) {
            press(program.main);
        } else {
            // Modal over the main window, as its menu opens it.
            QPointer<QWidget> dialog;
            whenModal([&](QWidget *modal) {
                dialog = modal;
                press(modal);
                if (dialog)
                    qobject_cast<QDialog *>(modal)->reject();
            });
            program.main->menuItem(command)->trigger();
            QTRY_VERIFY(!dialog);
        }
        QVERIFY(pressed);
        // Back in the main window, F1 is its own again.
        if (!command.isEmpty()) {
            env.help->topics.clear();
            program.main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(program.main));
            QTest::keyClick(program.main, Qt::Key_F1);
            QCOMPARE(env.help->topics, QList<int>{1000});
        }
    }
};

QTEST_MAIN(TestHelpKey)
#include "tst_help_key.moc"
