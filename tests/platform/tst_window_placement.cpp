// Windows put on other windows: the nearest whole place on the screen, and the program's boxes
// centred on the window they are told to centre on, whole on the screen; a window held at a frame
// by what the window manager does.
#include "event_helpers.h"
#include "window_manager.h"
#include "platform/real_services.h"
#include "platform/window_placement.h"

#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// A frame that lies on every screen the tests run on.
const QRect kFrame(100, 80, 500, 400);

// A window with a title bar and a menu bar, as the program's windows have.
struct FramedWindow : QMainWindow {
    FramedWindow()
    {
        menuBar()->addMenu(QStringLiteral("&Options"));
        setCentralWidget(new QWidget);
        resize(300, 200);
    }
};

bool heldAtOneSize(const QWidget &w)
{
    return w.minimumSize() == w.size() && w.maximumSize() == w.size();
}

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame of the box the real dialogs show while `show` runs.
QRect frameOfBoxShownBy(const std::function<void()> &show)
{
    QRect seen;
    whenModal([&](QWidget *modal) {
        seen = modal->frameGeometry();
        qobject_cast<QDialog *>(modal)->done(0);
    });
    show();
    return seen;
}

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { WindowPlacement::setCentreFrame({}); }

    void nearestWholePlace_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("whole");
        QTest::newRow("inside stays") << QRect(100, 200, 300, 100) << QRect(100, 200, 300, 100);
        QTest::newRow("past the left") << QRect(-77, 200, 300, 100) << QRect(0, 200, 300, 100);
        QTest::newRow("past the right") << QRect(1100, 200, 300, 100) << QRect(980, 200, 300, 100);
        QTest::newRow("above the top") << QRect(100, -20, 300, 100) << QRect(100, 0, 300, 100);
        QTest::newRow("below the bottom") << QRect(100, 1000, 300, 100) << QRect(100, 924, 300, 100);
        QTest::newRow("out at a corner") << QRect(1200, -50, 300, 100) << QRect(980, 0, 300, 100);
        QTest::newRow("wider than the screen keeps its left") << QRect(-40, 10, 1400, 100) << QRect(0, 10, 1400, 100);
    }
    void nearestWholePlace()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, whole);
        QCOMPARE(WindowPlacement::wholeWithin(frame, QRect(0, 0, 1280, 1024)), whole);
        // An area that does not start at the origin (a second screen) moves the same way.
        QCOMPARE(WindowPlacement::wholeWithin(frame.translated(1280, 0), QRect(1280, 0, 1280, 1024)),
                 whole.translated(1280, 0));
    }

    // A window kept clear of a control stands beside it, in the largest free part of the screen
    // and nearest its own place there, made smaller where it must be.
    void clearOfAControl_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("keep");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("already clear") << QRect(700, 100, 400, 300) << QRect(100, 100, 100, 30)
                                       << QRect(700, 100, 400, 300);
        QTest::newRow("clear once whole") << QRect(1000, 100, 400, 300) << QRect(850, 100, 20, 20)
                                          << QRect(880, 100, 400, 300);
        QTest::newRow("the nearer of two as large") << QRect(300, 300, 600, 500) << QRect(500, 400, 120, 24)
                                                    << QRect(300, 424, 600, 500);
        QTest::newRow("smaller to fit") << QRect(200, 100, 760, 700) << QRect(600, 500, 130, 24)
                                        << QRect(0, 100, 600, 700);
        QTest::newRow("no room beside") << QRect(300, 300, 400, 300) << QRect(100, 100, 1080, 824)
                                        << QRect(300, 300, 400, 300);
    }
    void clearOfAControl()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, keep);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::wholeClearOf(frame, keep, QRect(0, 0, 1280, 1024), QSize(320, 240)), placed);
    }

    // A message box and an input box stand with their frame's centre on the frame they centre on,
    // once laid out; one that would leave the screen stands whole at its edge.
    void boxesCentreOnTheProgramsWindow_data()
    {
        QTest::addColumn<bool>("inputBox");
        QTest::addColumn<QPoint>("centre"); // relative to the screen's middle
        for (bool input : {false, true}) {
            const char *kind = input ? "input box" : "message box";
            QTest::addRow("%s, mid-screen", kind) << input << QPoint(0, 0);
            QTest::addRow("%s, at the left edge", kind) << input << QPoint(-10000, 0);
            QTest::addRow("%s, at the bottom", kind) << input << QPoint(0, 10000);
        }
    }
    void boxesCentreOnTheProgramsWindow()
    {
        QFETCH(bool, inputBox);
        QFETCH(QPoint, centre);
        const QRect area = screenArea();
        QRect over(0, 0, 300, 200);
        over.moveCenter(area.center() + centre);
        WindowPlacement::setCentreFrame([over] { return over; });
        QtDialogs dialogs;
        const QRect box = frameOfBoxShownBy([&] {
            if (inputBox)
                dialogs.inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), QString());
            else
                dialogs.messageBox(QStringLiteral("Save changes/entries before next action?"),
                                   StyleYesNo + IconQuestion, QStringLiteral("Daily Planner"));
        });
        QVERIFY(!box.isEmpty());
        QVERIFY2(area.contains(box), qPrintable(QStringLiteral("%1,%2").arg(box.x()).arg(box.y())));
        if (centre.isNull()) {
            QVERIFY2(qAbs(box.center().x() - over.center().x()) <= 1, qPrintable(QString::number(box.center().x())));
            QVERIFY2(qAbs(box.center().y() - over.center().y()) <= 1, qPrintable(QString::number(box.center().y())));
        }
    }

    // A window held at a frame stands there at one size once the window manager has framed it,
    // whether it was held before it was shown or after, or while the window manager still held it
    // maximised; and the placing ends.
    void heldAtItsFrame_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("held, then shown") << "before showing";
        QTest::newRow("shown, then held") << "after showing";
        QTest::newRow("held on leaving maximised") << "leaving maximised";
    }
    void heldAtItsFrame()
    {
        QFETCH(QString, when);
        FramedWindow w;
        if (when == QLatin1String("before showing")) {
            WindowPlacement::setFrame(&w, kFrame, true);
            w.show();
        } else if (when == QLatin1String("after showing")) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            WindowPlacement::setFrame(&w, kFrame, true);
        } else {
            w.showMaximized();
            QTRY_VERIFY(maximisedOnScreen(&w));
            w.setWindowState(Qt::WindowNoState);
            WindowPlacement::setFrame(&w, kFrame, true);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(&w), placeReport(&w).constData(), 10000);
        QCOMPARE(frameOnScreen(&w), kFrame);
        QVERIFY(heldAtOneSize(w));
    }

    // Once the window manager has agreed, the place is the user's: a window moved by the user stays
    // where it was put, at its one size.
    void aPlacedWindowStaysWhereTheUserMovesIt()
    {
        FramedWindow w;
        WindowPlacement::setFrame(&w, kFrame, true);
        w.show();
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(&w), placeReport(&w).constData(), 10000);
        moveByWindowManager(&w, QPoint(30, 40));
        QTRY_COMPARE(frameOnScreen(&w), QRect(QPoint(30, 40), kFrame.size()));
        QVERIFY(!WindowPlacement::placing(&w));
        QTRY_COMPARE(w.frameGeometry(), frameOnScreen(&w));
        QCOMPARE(frameOnScreen(&w).topLeft(), QPoint(30, 40));
        QVERIFY(heldAtOneSize(w));
    }

    // A window manager that answers nothing (a hung one) keeps no window waiting: the window stays
    // where it was asked, at its one size. Once the window manager answers, it puts it there.
    void aWindowManagerThatNeverAnswers()
    {
        FramedWindow w;
        {
            const WindowManagerPaused paused;
            WindowPlacement::setFrame(&w, kFrame, true);
            w.show();
            QTRY_VERIFY_WITH_TIMEOUT(!WindowPlacement::placing(&w), 10000);
            QVERIFY(heldAtOneSize(w));
            QCOMPARE(WindowPlacement::expectedFrame(&w).size(), kFrame.size());
        }
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(&w), placeReport(&w).constData(), 10000);
        QCOMPARE(frameOnScreen(&w), kFrame);
        QVERIFY(heldAtOneSize(w));
    }

    // An input box given a place keeps it, unless part of it would leave the screen.
    void inputBoxAtAPlaceStaysWhole()
    {
        QtDialogs dialogs;
        const auto shownAt = [&](QPoint twips) {
            return frameOfBoxShownBy([&] {
                dialogs.inputBox(QStringLiteral("Enter Code Now"), QStringLiteral("Code Box"), QString(), twips);
            });
        };
        QCOMPARE(shownAt(QPoint(2800, 1800)).topLeft(), screenArea().topLeft() + QPoint(187, 120));
        const QRect far = shownAt(QPoint(900000, 900000));
        QCOMPARE(far.bottomRight(), screenArea().bottomRight());
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
