// The smaller display's windows as the window manager frames them: the main window and the
// windows it opens stand at one frame, 800 by 600 and centred on the screen, through switches,
// games and returns. Also run on an X server under openbox (tests/shared/CMakeLists.txt).
#include "event_helpers.h"
#include "fakes.h"
#include "probe_window.h"
#include "window_helpers.h"
#include "window_manager.h"
#include "platform/widgets/main_toolbar.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/main_window.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

// The program with every activity and Zivu window a probe: the frame and nothing else.
struct Program : WindowFixture {
    Program() { useProbes(); }
    ProbeWindow *open(int button) { return qobject_cast<ProbeWindow *>(WindowFixture::open(button)); }
    ProbeWindow *visibleWindow() const { return qobject_cast<ProbeWindow *>(WindowFixture::visibleWindow()); }
};

} // namespace

class TestSmallerDisplayWindows : public QObject {
    Q_OBJECT
private slots:
    // The smaller display's windows are 800 by 600 with their frames, also after a switch while
    // the program runs and a drag at the main window's border.
    void smallerDisplayWindowsHaveOneSize()
    {
        TestEnvironment env;
        Program p;
        p.main->SmallerScreenDisplay();
        QTRY_COMPARE(p.main->frameGeometry().size(), QSize(800, 600));
        // Two drags at the border, as a user tries again.
        for (int drag = 0; drag < 2; ++drag) {
            p.main->resize(p.main->size() + QSize(200, 150));
            runPostedEvents();
        }
        for (int button : {3, 9}) {
            ProbeWindow *w = p.open(button);
            QVERIFY(w);
            QTRY_COMPARE(w->frameGeometry().size(), QSize(800, 600));
            QCOMPARE(w->minimumSize(), w->size());
            QCOMPARE(w->maximumSize(), w->size());
            w->close();
            QTRY_VERIFY(p.main->isVisible());
            QCOMPARE(p.main->frameGeometry().size(), QSize(800, 600));
        }
    }

    // In the smaller display a game opens on the main window's frame, centred on the screen (at its
    // corner on an 800 by 600 screen), and the main window comes back there when the game is left,
    // after Start as before it, the second time as the first.
    void gamesKeepTheSmallerWindowsPlace_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("exit");
        for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)}) {
            const QByteArray size = QByteArray::number(screen.width()) + 'x' + QByteArray::number(screen.height());
            QTest::newRow(size + ", Word Scrambler") << screen << 8 << "Command3";
            QTest::newRow(size + ", Tic-Tac-Toe") << screen << 5 << "Command1";
        }
    }
    void gamesKeepTheSmallerWindowsPlace()
    {
        QFETCH(QSize, screen);
        QFETCH(int, button);
        QFETCH(QString, exit);
        if (!screenIs(screen))
            QSKIP("a row for another screen");
        TestEnvironment env;
        env.screen->screenSize = screen;
        WindowFixture p;
        p.main->SmallerScreenDisplay();
        const QRect frame = smallerDisplayFrame(screen);
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(p.main), placeReport(p.main).constData(), 10000);
        QCOMPARE(frameOnScreen(p.main), frame);
        for (int round = 0; round < 2; ++round) {
            ActivityWindow *game = p.open(button);
            QVERIFY(game);
            QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(game), placeReport(game).constData(), 10000);
            QCOMPARE(frameOnScreen(game), frame);
            auto *start = game->findChild<QPushButton *>(QStringLiteral("Command2"));
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
            QTRY_VERIFY(!start->isEnabled());
            QTest::mouseClick(game->findChild<QPushButton *>(exit), Qt::LeftButton);
            QTRY_VERIFY(!p.visibleWindow() && p.main->isVisible());
            QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(p.main), placeReport(p.main).constData(), 10000);
            QCOMPARE(frameOnScreen(p.main), frame);
        }
    }

    // Hidden, a maximised main window may be handed back its restored place by the window manager
    // (openbox does): the next window still stands where the user last saw the main window, at its
    // size.
    void nextWindowTakesTheMainWindowsShownPlace()
    {
        TestEnvironment env;
        Program p;
        ProbeWindow *scrambler = p.open(8);
        scrambler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(scrambler));
        QVERIFY(!p.main->isVisible());
        const QRect shown = scrambler->geometry();
        p.main->setGeometry(shown.x() + 40, shown.y() + 30, shown.width() / 2, shown.height() / 2);
        scrambler->toolbar()->button(QStringLiteral("4"))->trigger();
        ProbeWindow *hangman = nullptr;
        QTRY_VERIFY((hangman = qobject_cast<ProbeWindow *>(WindowRegistry::find(QStringLiteral("Hangman"))))
                    && hangman->isVisible());
        QCOMPARE(hangman->size(), shown.size());
        QCOMPARE(hangman->minimumSize(), shown.size());
    }

    // In the smaller display the hidden main window may be handed another place too (openbox puts
    // it where its frame stood, a title bar higher). Every switch and the return keep the place the
    // user saw, and a dialog meanwhile centres on it.
    void smallerDisplayKeepsThePlaceAcrossSwitches()
    {
        TestEnvironment env;
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(p.main), placeReport(p.main).constData(), 10000);
        const QRect shown = p.main->geometry();
        const QRect shownFrame = p.main->frameGeometry();
        QCOMPARE(shownFrame.size(), QSize(800, 600));
        ProbeWindow *w = p.open(15);
        for (const char *next : {"DateF", "Calendar", "DateF"}) {
            QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(w), placeReport(w).constData(), 10000);
            QCOMPARE(frameOnScreen(w), shownFrame);
            QCOMPARE(w->geometry(), shown);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTRY_VERIFY(!p.main->isVisible());
            p.main->setGeometry(QRect(shownFrame.topLeft(), shown.size()));
            QCOMPARE(MainWindow::mainWindowGeometry(), shown);
            QCOMPARE(MainWindow::mainWindowFrame(), shownFrame);
            w->toolbar()->button(QString::number(WindowCatalogue::find(QLatin1String(next))->buttons.first().index))
                ->trigger();
            QTRY_VERIFY((w = p.visibleWindow()) && w->objectName() == QLatin1String(next));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(w), placeReport(w).constData(), 10000);
        QCOMPARE(w->geometry(), shown);
        w->close();
        QTRY_VERIFY(p.main->isVisible());
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(p.main), placeReport(p.main).constData(), 10000);
        QCOMPARE(frameOnScreen(p.main), shownFrame);
        QCOMPARE(p.main->geometry(), shown);
    }
};

QTEST_MAIN(TestSmallerDisplayWindows)
#include "tst_smaller_display_windows.moc"
