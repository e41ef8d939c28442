// The main window: start-up in both display modes, the screen check, activation and switch
// requests, the colour, display and toolbar commands, Exit, help and the appointment notice.
#include "fakes.h"
#include "event_helpers.h"
#include "window_manager.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/services.h"
#include "shared/hinfo1.h"
#include "core/planner_year_file.h"
#include "shared/program_window.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/splash.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <QDialog>

namespace {

// Reads the whole file, or gives the marker "<missing>" when it cannot be opened, so a comparison
// with an empty QByteArray tells a file that exists but is empty from one that was never made.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A window the main window can open, recording what it was asked.
class OpenedWindow : public ProgramWindow {
public:
    // The catalogue name becomes the object name, and that is all it carries; what was opened is
    // recorded by the fixture's factories in opened, not by the window.
    explicit OpenedWindow(QString name) { setObjectName(std::move(name)); }
};

// The main window under test, built and shown as the program does, destroyed at the end.
struct MainWindowFixture {
    // A QPointer, so it reads null once the main window is deleted, as the Exit test allows for.
    QPointer<Startfrm> window;
    // Names appended by the recording factories in the order the windows are built; tests clear it
    // just before the action they check.
    QStringList opened;

    // Clears every binding first so that factories left by an earlier fixture in the same process
    // are not used, then binds each listed window name to a factory that records the name and
    // builds an OpenedWindow.
    MainWindowFixture()
    {
        WindowCatalogue::unbindAll();
        for (const char *name : {"Form25", "Form44", "Hangman", "Form9", "Form3", "Form6", "Bday",
                                 "Form11", "Zcalandar1", "ToDo1", "DateF", "Calendar"}) {
            const QString n = QString::fromLatin1(name);
            // The factory captures this, so it must not be called after the fixture is gone; the
            // destructor unbinds everything for that reason.
            WindowCatalogue::bindFactory(n, [this, n] {
                opened << n;
                return new OpenedWindow(n);
            });
        }
        // The main window's own factory records nothing, so opened lists only the windows that the
        // main window itself opens.
        WindowCatalogue::bindFactory(QStringLiteral("Startfrm"), [] { return new Startfrm; });
    }
    // Deletes every window the registry has loaded, the main window included, and only then drops
    // the factories, leaving the next fixture an empty registry.
    ~MainWindowFixture()
    {
        for (QWidget *w : WindowRegistry::loaded())
            delete w;
        WindowCatalogue::unbindAll();
    }
    // Shows the main window through the registry as the program does and waits for it to become
    // active; a window that never activates only warns, so the test still runs. The posted events
    // are then flushed so work the window defers is done before the caller checks it. The result
    // is null if the registry returns something other than a Startfrm.
    Startfrm *start()
    {
        window = qobject_cast<Startfrm *>(WindowRegistry::show(QStringLiteral("Startfrm")));
        if (window && !QTest::qWaitForWindowActive(window))
            qWarning("the main window did not become active");
        runPostedEvents();
        return window;
    }
    // Needs start() first: it dereferences window without a check.
    QAction *item(const char *name) const { return window->menuItem(QString::fromLatin1(name)); }
};

// The "<unreadable>" marker keeps a failed read apart from an empty text, which is a real value
// here (the toolbar setting is cleared to an empty text).
QString readText(SettingRecord r)
{
    return ReadTextSetting(r).value_or(QStringLiteral("<unreadable>"));
}

// Compared character for character with what the window shows, so the "\r" line breaks are part of
// the expected text.
const QString kScreenWarning = QStringLiteral(
    "Monitor Resolution Settings (Screen Area) and Program Size requirements are at least 800 by "
    "600 or Higher.\rIf you do not set your screen resolution to this setting or higher this "
    "program will not function properly!");

// The prompt shared by the background and panel colour commands; the tests expect it with type 67
// and answer Yes, No or Cancel.
const QString kColorPrompt = QStringLiteral(
    "Select New Color or Use System Default Color?\r\rYes = Color Selection Panel will appear.\r"
    "No = Current System Default Color will be selected.");

// The menu bar as the user meets it: each menu by its name and caption, then its entries in
// order ("-" after a separator's name), a hidden one in brackets, a submenu's items in braces.
QString menuText(const QMenu *menu)
{
    // Each action of the menu becomes one entry: its object name, then "-" for a separator or its
    // caption. Hidden entries are bracketed, so the Restore Toolbar item, hidden while the toolbar
    // is shown, reads "[mORD &Restore Toolbar]".
    QStringList entries;
    for (QAction *a : menu->actions()) {
        QString entry = a->objectName() + QLatin1Char(' ')
            + (a->isSeparator() ? QStringLiteral("-") : a->text());
        // Recurses into the submenu, so nested items show inside braces after their parent's
        // entry.
        if (a->menu())
            entry += QStringLiteral(" {") + menuText(a->menu()) + QLatin1Char('}');
        // isVisible() on an action is its own visible flag, so this shows what the window hid,
        // whether or not the menu is open.
        entries << (a->isVisible() ? entry : QLatin1Char('[') + entry + QLatin1Char(']'));
    }
    return entries.join(QStringLiteral(" | "));
}

// One line per menu of the menu bar: the menu's object name, the caption of its menu-bar entry,
// then its entries. This requires the window to have a menu bar and every menu-bar action to carry
// a menu.
QStringList menuBarText(QWidget *w)
{
    QStringList menus;
    for (QAction *a : w->findChild<QMenuBar *>()->actions())
        menus << a->menu()->objectName() + QLatin1Char(' ') + a->text() + QStringLiteral(": ") + menuText(a->menu());
    return menus;
}

// The start-up's first step: the splash on screen before the main window is built.
QPointer<QWidget> showSplashFirst()
{
    // After asking the splash to show first, finds it among the top-level widgets by object name.
    // It is returned only if it is visible; otherwise the result is null and the caller's QVERIFY
    // fails.
    Splash1::showFirst();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Splash1") && w->isVisible())
            return w;
    return nullptr;
}

// Chooses a menu item with the mouse: a click on its menu in the menu bar, then on each item of the
// path in turn (a submenu opens where its item is clicked).
void clickMenuPath(Startfrm *w, std::initializer_list<const char *> path)
{
    // Clicks start on the menu bar; after an item that opens a submenu, in becomes that submenu,
    // so the next name is looked up and clicked there.
    QWidget *in = w->menuBar();
    for (const char *name : path) {
        QAction *item = w->menuItem(QString::fromLatin1(name));
        // QVERIFY in a helper only returns from the helper; the calling test goes on and fails at
        // its own later checks.
        QVERIFY(item);
        auto *menu = qobject_cast<QMenu *>(in);
        // Item geometry is relative to the widget being clicked, so the rectangle comes from the
        // open menu, or from the menu bar for the first item.
        const QRect at = menu ? menu->actionGeometry(item) : w->menuBar()->actionGeometry(item);
        QTest::mouseClick(in, Qt::LeftButton, {}, at.center());
        if (QMenu *sub = item->menu()) {
            // Submenus open asynchronously after the click, so this waits for the submenu before
            // its items are clicked.
            QTRY_VERIFY(sub->isVisible());
            in = sub;
        }
    }
}

} // namespace

// Each slot builds its own TestEnvironment and fixture, so settings files and the fake clock,
// sound, dialogs and screen start fresh for every test and every data row.
class TestStartfrm : public QObject {
    Q_OBJECT
private slots:
    // With no settings written, the window opens full screen (mode 0) with the default colours,
    // the Remove Toolbar item shown and Restore hidden, and no sound played.
    void firstRun()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrova"));
        QCOMPARE(HINFO1::DisplayMode, 0);
        QVERIFY(w->isMaximized());
        QCOMPARE(HINFO1::BackgroundValue.toInt(), 0xFF0000);
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 0, 255));
        QVERIFY(fx.item("mORB")->isVisible());
        QVERIFY(!fx.item("mORD")->isVisible());
        QVERIFY(env.sound->events.isEmpty());
        QCOMPARE(HINFO1::SplashShown, 99);
        // Each listed settings file is created but left empty; an absent file would read as
        // "<missing>" and fail.
        for (const char *name : {"GColor3.Fil", "GQELM1.Fil", "GColor1.Fil", "SWR2.fil", " 2026.Cal"})
            QCOMPARE(fileBytes(env.programFile(QString::fromLatin1(name))), QByteArray());
        // Button 1 leads to the main window itself, so it stays disabled there while the other
        // buttons are enabled.
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("1")));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("2")));
        // The splash stays 3 to 4 seconds: two two-second waits from the middle of a second.
        QVERIFY2(env.clock->slept >= 3000 && env.clock->slept <= 4000, qPrintable(QString::number(env.clock->slept)));
    }

    // The splash is shown before the main window exists, and the fake clock is moved 2500 ms on
    // while the window is built. The splash's 4000 ms are counted from when it appeared, so only
    // 4000 − 2500 = 1500 ms remain to be slept.
    void splashShownFirstCountsItsWaitsFromItself()
    {
        TestEnvironment env;
        const QPointer<QWidget> splash = showSplashFirst();
        QVERIFY(splash);
        // Nothing has prepared the sound player yet; it is readied during the splash's waits and
        // exactly once.
        QCOMPARE(env.sound->prepared, 0);
        // The main window's build takes 2.5 s of the splash's 4.
        env.clock->set(env.clock->now().addMSecs(2500));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->isVisible());
        // The splash is deleted after the main window shows, not at once, so this waits for the
        // QPointer to go null.
        QTRY_VERIFY(!splash);
        QCOMPARE(env.clock->slept, 1500);
        QCOMPARE(HINFO1::SplashShown, 99);
        // The sound player got ready during the waits, once.
        QCOMPARE(env.sound->prepared, 1);
    }

    // A saved "Yes" for the display setting starts the window in the smaller display, mode 9, not
    // maximised.
    void smallerDisplayFollowsTheWindowState()
    {
        TestEnvironment env;
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(HINFO1::DisplayMode, 9);
        QVERIFY(!w->isMaximized());
        // The size the dialogs centre on is the window's with its frame.
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(w), placeReport(w).constData(), 10000);
        // The window's frame must be there before the stored main size is checked, since that size
        // is taken from the frame.
        QVERIFY(w->geometry() != w->frameGeometry());
        // The stored size is the frame size in units of 15: an 800 by 600 frame gives 800 × 15 =
        // 12000 by 600 × 15 = 9000.
        QCOMPARE(QSize(HINFO1::MainWidth, HINFO1::MainHeight), QSize(12000, 9000));

        // Changing the window state directly updates the mode and saves the setting as well.
        // Window states change asynchronously, hence the QTRY checks.
        w->showMaximized();
        QTRY_COMPARE(HINFO1::DisplayMode, 0);
        QCOMPARE(readText(Settings::DisplayModeSetting), QStringLiteral("No"));
        w->showNormal();
        QTRY_COMPARE(HINFO1::DisplayMode, 9);
        QCOMPARE(readText(Settings::DisplayModeSetting), QStringLiteral("Yes"));
    }

    // The smaller window is 800 by 600 with its frame, centred by its frame (at the corner of an
    // 800 by 600 screen), however the mode is chosen, the first time and the second; it takes no
    // other size: a drag of its border leaves it so. Full screen takes any size again.
    void smallerWindowHasOneSize_data()
    {
        // Six rows: two screen sizes, each with three ways of reaching the smaller display.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("route");
        for (const QSize screen : {QSize(1280, 1024), QSize(800, 600)})
            for (const char *route : {"at start", "by the mouse in the menu", "title-bar restore"})
                QTest::addRow("%dx%d, %s", screen.width(), screen.height(), route)
                    << screen << QString::fromLatin1(route);
    }
    void smallerWindowHasOneSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, route);
        // Only rows whose size matches the screen the tests run on are carried out; the rest are
        // skipped.
        if (!screenIs(screen))
            QSKIP("a row for another screen");
        TestEnvironment env;
        env.screen->screenSize = screen;
        // "at start" begins in the smaller display from the saved setting. The other routes begin
        // full screen and switch by the menu or by the title bar.
        const bool atStart = route == QLatin1String("at start");
        // The frame rectangle expected for this screen, the same on every pass.
        const QRect frame = smallerDisplayFrame(screen);
        // Two runs of the program, the first a new user's; while it runs, the mode is chosen twice.
        for (int run = 0; run < 2; ++run) {
            WriteTextSetting(Settings::DisplayModeSetting, QLatin1String(atStart ? "Yes" : "No"));
            MainWindowFixture fx;
            Startfrm *w = fx.start();
            QVERIFY(w);
            // One pass when the mode comes from the setting. Otherwise two passes, with the
            // full-screen switch at the end of the first pass making the second a real switch
            // again.
            for (int time = 0; time < (atStart ? 1 : 2); ++time) {
                if (!atStart) {
                    // Waits until the window is really maximised, so the switch starts from full
                    // screen and not from a state still changing.
                    QTRY_VERIFY(maximisedOnScreen(w));
                    if (route == QLatin1String("title-bar restore"))
                        restoreFromTitleBar(w);
                    else
                        clickMenuPath(w, {"mO", "mOP", "mOPS"});
                }
                QTRY_COMPARE(HINFO1::DisplayMode, 9);
                QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(w), placeReport(w).constData(), 10000);
                QCOMPARE(frameOnScreen(w), frame);
                QVERIFY(!w->isMaximized());
                // Minimum and maximum both equal the current size; this is what keeps the window
                // at one size.
                QVERIFY(w->minimumSize() == w->size() && w->maximumSize() == w->size());
                const QSize size = w->size();
                // Growing the window by 200 by 150, as a border drag would, is undone by those
                // limits once the posted events are run.
                w->resize(size + QSize(200, 150)); // a drag of the border
                runPostedEvents();
                QCOMPARE(w->size(), size);

                // Full screen lifts the limits again: minimum 0 by 0 and maximum QWIDGETSIZE_MAX
                // in both directions.
                w->FullScreenDisplay();
                QTRY_VERIFY(w->isMaximized());
                QCOMPARE(w->minimumSize(), QSize(0, 0));
                QCOMPARE(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            }
        }
    }

    // The size the dialogs centre on is the main window's as the user sees it: maximised in
    // full screen, and unchanged while the window is hidden and handed back its restored place.
    void mainSizeIsTheShownSize()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->isMaximized());
        const QSize shown(HINFO1::MainWidth, HINFO1::MainHeight);
        // The main size is the maximised frame times 15; a 1280 by 1000 frame would give 19200 by
        // 15000.
        QCOMPARE(shown, QSize(w->frameGeometry().width() * 15, w->frameGeometry().height() * 15));
        const QSize maximised = w->size();
        // The window is hidden, un-maximised and resized to 800 by 600. A resize event then
        // arrives with the maximised size as its old size. Because the window is hidden, the
        // stored main size must keep the shown size.
        w->hide();
        w->setWindowState(Qt::WindowNoState);
        w->resize(800, 600);
        // The window manager's move arrives while the window is hidden.
        QResizeEvent handedBack(w->size(), maximised);
        QCoreApplication::sendEvent(w, &handedBack);
        runPostedEvents();
        QCOMPARE(QSize(HINFO1::MainWidth, HINFO1::MainHeight), shown);
    }

    // A 640 by 480 screen is below the 800 by 600 required. Although the setting asks for the
    // smaller display, the warning (icon 64) comes twice, the window opens full screen, and the
    // setting is rewritten as "No".
    void smallScreenWarnsTwiceAndUsesFullScreen()
    {
        TestEnvironment env;
        env.screen->screenSize = QSize(640, 480);
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        env.dialogs->expectMessage(kScreenWarning, QStringLiteral("Program Display Option"), 64);
        env.dialogs->expectMessage(kScreenWarning, QStringLiteral("Program Display Option"), 64);
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->isMaximized());
        QCOMPARE(HINFO1::DisplayMode, 0);
        QCOMPARE(readText(Settings::DisplayModeSetting), QStringLiteral("No"));
    }

    // The splash shown first steps aside for the warning, which it would hide, and its waits count
    // again from its return.
    void smallScreenWarningIsNotHiddenBehindTheSplash()
    {
        TestEnvironment env;
        env.screen->screenSize = QSize(640, 480);
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        const QPointer<QWidget> splash = showSplashFirst();
        QVERIFY(splash);
        int hiddenDuringWarnings = 0;
        // Counts the warnings during which the splash still exists and is hidden. Both warnings
        // must find it hidden, so neither is shown behind it.
        const auto splashHidden = [&] { hiddenDuringWarnings += splash && !splash->isVisible(); };
        env.dialogs->expectMessage(kScreenWarning, QStringLiteral("Program Display Option"), 64, AnswerOk, splashHidden);
        env.dialogs->expectMessage(kScreenWarning, QStringLiteral("Program Display Option"), 64, AnswerOk, splashHidden);
        // As in the earlier splash test, 2500 ms pass during the build. Because the waits count
        // again from the splash's return, the total sleep is a full 3 to 4 seconds, not 1500 ms.
        env.clock->set(env.clock->now().addMSecs(2500));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->isVisible());
        QCOMPARE(hiddenDuringWarnings, 2);
        QTRY_VERIFY(!splash);
        // Its whole 3 to 4 seconds after the warnings, not the 1.5 left before them.
        QVERIFY2(env.clock->slept >= 3000 && env.clock->slept <= 4000, qPrintable(QString::number(env.clock->slept)));
    }

    // An "OFF" toolbar setting hides the toolbar at start, sets state 99, shows Restore Toolbar
    // and hides Remove and Customize.
    void removedToolbarStaysRemoved()
    {
        TestEnvironment env;
        WriteTextSetting(Settings::TopToolbarSetting, QStringLiteral("OFF"));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->toolbar()->isHidden());
        QCOMPARE(HINFO1::TopToolbarState, 99);
        QVERIFY(fx.item("mORD")->isVisible());
        QVERIFY(!fx.item("mORB")->isVisible());
        QVERIFY(!fx.item("mORC")->isVisible());

        // Restoring clears the setting to an empty text and shows Customize again; removing writes
        // "OFF" and state 99 again.
        w->RestoreToolbar();
        QVERIFY(!w->toolbar()->isHidden());
        QCOMPARE(readText(Settings::TopToolbarSetting), QString());
        QVERIFY(fx.item("mORC")->isVisible());
        w->RemoveToolbar();
        QCOMPARE(readText(Settings::TopToolbarSetting), QStringLiteral("OFF"));
        QCOMPARE(HINFO1::TopToolbarState, 99);
    }

    // With no room on the disk each command still takes effect for the run, says the setting was
    // not saved, and leaves the settings file exactly as it was.
    void settingsThatCannotBeSavedAreReported()
    {
        // The panel colour is saved first so that GColor1.Fil has content for the full-disk check
        // to compare against.
        TestEnvironment env;
        QVERIFY(WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("255")));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        const QString gcolor1 = env.programFile(QStringLiteral("GColor1.Fil"));
        const QByteArray before = fileBytes(gcolor1);
        // Each failure is expected as a stop-icon message naming the file and the reason
        // NoRoomBeyond reports.
        const auto expectFailure = [&](const char *file) {
            env.dialogs->expectMessage(FileNotSavedText(QString::fromLatin1(file), NoRoomBeyond::reason()),
                                       QStringLiteral("Kestrova"), IconStop);
        };
        {
            // Each block sets a NoRoomBeyond limit for that block. The first allows no more than
            // GColor1.Fil already holds, so removing the toolbar cannot save and the file keeps
            // its old bytes, yet the toolbar is hidden for this run.
            NoRoomBeyond full(before.size());
            expectFailure("GColor1.Fil");
            w->RemoveToolbar();
            QVERIFY(w->toolbar()->isHidden());
            QCOMPARE(fileBytes(gcolor1), before);
        }
        {
            // With no room at all, the background colour command shows its prompt, takes a colour,
            // fails to save GQELM1.Fil and leaves it empty, yet still repaints the window.
            NoRoomBeyond full(0);
            env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Background Color"), 67, AnswerYes);
            env.dialogs->expectColor(0x00FF00);
            expectFailure("GQELM1.Fil");
            w->BackgroundColorCommand();
            QCOMPARE(fileBytes(env.programFile(QStringLiteral("GQELM1.Fil"))), QByteArray());
            QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
        }
        // Three messages in all: the first failure, the colour prompt and the second failure.
        QCOMPARE(env.dialogs->shown.size(), 3);
    }

    // Codes 2 to 15 each retitle the window and open one window. Codes 6, 7, 10, 11 and 15 are
    // kept after activation, the rest reset to 0. Codes 0, 1 and 16 to 20 keep the normal title
    // and open nothing.
    void switchCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("codeAfter");
        QTest::newRow("2") << 2 << "Crossword Puzzles" << "Form25" << 0;
        QTest::newRow("3") << 3 << "Famous Quotes" << "Form44" << 0;
        QTest::newRow("4") << 4 << "Hangman" << "Hangman" << 0;
        QTest::newRow("5") << 5 << "Tic-Tac-Toe" << "Form9" << 0;
        QTest::newRow("6") << 6 << "Matching Game - Level 1" << "Form3" << 6;
        QTest::newRow("7") << 7 << "Matching Game - Level 2" << "Form3" << 7;
        QTest::newRow("8") << 8 << "Word Scrambler" << "Form6" << 0;
        QTest::newRow("9") << 9 << "Birthyear Information" << "Bday" << 0;
        QTest::newRow("10") << 10 << "General Thoughts" << "Form11" << 10;
        QTest::newRow("11") << 11 << "Humorous Thoughts" << "Form11" << 11;
        QTest::newRow("12") << 12 << "Daily Planner" << "Zcalandar1" << 0;
        QTest::newRow("13") << 13 << "To Do List" << "ToDo1" << 0;
        QTest::newRow("14") << 14 << "Date Function" << "DateF" << 0;
        QTest::newRow("15") << 15 << "Calendar Maker" << "Calendar" << 15;
        for (int code : {0, 1, 16, 17, 18, 19, 20})
            QTest::newRow(qPrintable(QStringLiteral("normal %1").arg(code)))
                << code << "Kestrova" << QString() << 0;
    }
    void switchCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(int, codeAfter);
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        fx.opened.clear();
        HINFO1::SwitchCode = code;
        // activateNow runs the same handling as a return to the main window, which acts on the
        // pending switch code.
        w->activateNow();
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(HINFO1::SwitchCode, codeAfter);
        QCOMPARE(fx.opened, window.isEmpty() ? QStringList() : QStringList{window});
        // The matching level is 1 for code 6 and 0 for code 7; the thoughts kind is code − 10, so
        // 0 for 10 and 1 for 11.
        if (code == 6 || code == 7)
            QCOMPARE(HINFO1::MatchingLevel, code == 6 ? 1 : 0);
        if (code == 10 || code == 11)
            QCOMPARE(HINFO1::ThoughtsKind, code - 10);
    }

    // The reversed layout is applied in a first fixture, which is destroyed at the end of its
    // block. A second fixture in the same environment must load the layout back.
    void toolbarLayoutSurvivesRestart()
    {
        TestEnvironment env;
        QStringList reversed;
        {
            MainWindowFixture fx;
            Startfrm *w = fx.start();
            reversed = w->toolbar()->shownKeys();
            std::reverse(reversed.begin(), reversed.end());
            QVERIFY(w->toolbar()->applyUserLayout(reversed));
        }
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(w->toolbar()->shownKeys(), reversed);
        // Disabling button 2 must affect only that button; button 3 stays enabled.
        w->toolbar()->setButtonEnabled(QStringLiteral("2"), false);
        QVERIFY(!w->toolbar()->button(QStringLiteral("2"))->isEnabled());
        QVERIFY(w->toolbar()->button(QStringLiteral("3"))->isEnabled());
    }

    void backgroundColor()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        // Used only to read back the tagged record the colour command writes.
        const RecordFile gqelm(QStringLiteral("GQELM1.Fil"), 10);

        // Yes, then the colour dialog cancelled: nothing written, buttons enabled again.
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Background Color"), 67, AnswerYes, [&] {
            QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("5")));
        });
        env.dialogs->expectColor(std::nullopt);
        w->BackgroundColorCommand();
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("GQELM1.Fil"))), QByteArray());
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("5")));

        // No: the system default, stored as the tagged text "Def".
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Background Color"), 67, AnswerNo);
        w->BackgroundColorCommand();
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("GQELM1.Fil"))).mid(20, 7),
                 QByteArray("\x08\x00\x03\x00" "Def", 7));
        // The stored default reads back as the value Startfrm::defaultBackgroundColor() gives.
        QCOMPARE(quint32(HINFO1::BackgroundValue.toInt()), Startfrm::defaultBackgroundColor());

        // Yes with a colour: tag 3 and the number.
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Background Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x00FF00);
        w->BackgroundColorCommand();
        // Read back through the record file, tag 3 holds the chosen number, and the window's
        // palette takes the same colour.
        QCOMPARE(gqelm.ReadTaggedRecord(3)->toInt(), 0x00FF00);
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("GQELM1.Fil"))).mid(20, 6),
                 QByteArray("\x03\x00\x00\xFF\x00\x00", 6));
        QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 0));
    }

    // No saves "Default". Yes with colour 0x0000FF saves it as the decimal text "255". A cancelled
    // colour dialog, or Cancel at the prompt, leaves "255" as it was.
    void panelColor()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Panel Color"), 67, AnswerNo);
        w->PanelColorCommand();
        QCOMPARE(readText(Settings::ActivityPanelColorSetting), QStringLiteral("Default"));
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(0x0000FF);
        w->PanelColorCommand();
        QCOMPARE(readText(Settings::ActivityPanelColorSetting), QStringLiteral("255"));
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Panel Color"), 67, AnswerYes);
        env.dialogs->expectColor(std::nullopt);
        w->PanelColorCommand();
        env.dialogs->expectMessage(kColorPrompt, QStringLiteral("Panel Color"), 67, AnswerCancel);
        w->PanelColorCommand();
        QCOMPARE(readText(Settings::ActivityPanelColorSetting), QStringLiteral("255"));
    }

    void displayCommands()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        // Through the menu items, as a click comes: the tick is the mode's, not the click's.
        fx.item("mOPF")->setChecked(true); // as the Options menu ticks it when it opens
        fx.item("mOPF")->trigger();
        QCOMPARE(fileBytes(env.programFile(QStringLiteral("GColor3.Fil"))), QByteArray());
        QVERIFY(fx.item("mOPF")->isChecked());

        // Switching to the smaller display ticks only its own item and saves "Yes"; switching back
        // saves "No" and moves the tick back.
        fx.item("mOPS")->trigger();
        QTRY_COMPARE(HINFO1::DisplayMode, 9);
        QTRY_VERIFY(!w->isMaximized());
        QCOMPARE(readText(Settings::DisplayModeSetting), QStringLiteral("Yes"));
        QVERIFY(fx.item("mOPS")->isChecked());
        QVERIFY(!fx.item("mOPF")->isChecked());

        fx.item("mOPF")->trigger();
        QTRY_COMPARE(HINFO1::DisplayMode, 0);
        QCOMPARE(readText(Settings::DisplayModeSetting), QStringLiteral("No"));
        QVERIFY(fx.item("mOPF")->isChecked());
        QVERIFY(!fx.item("mOPS")->isChecked());
    }

    // With sounds on, the opening clip plays once at the first activation and not when the window
    // is only activated again.
    void openingSoundAtFirstActivationAndAfterDisplayChange()
    {
        TestEnvironment env;
        WriteTextSetting(Settings::OpeningClosingSoundsSetting, QStringLiteral("Yes"));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(env.sound->events.size(), 1);
        w->activateNow(); // a return from another window
        QCOMPARE(env.sound->events.size(), 1);
        // A display change plays the clip once more, asynchronously. The posted events are then
        // run to confirm that it plays no second time.
        w->SmallerScreenDisplay();
        QTRY_COMPARE(env.sound->events.size(), 2);
        runPostedEvents();
        QCOMPARE(env.sound->events.size(), 2);
    }

    void exitCommand()
    {
        TestEnvironment env;
        bool ended = false;
        ProgramWindow::setProgramEndHandler([&] { ended = true; });
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        // Sounds are turned on after start-up and earlier events cleared, so only Exit's own clips
        // are counted.
        HINFO1::OpeningClosingSounds = QStringLiteral("Yes");
        env.sound->events.clear();
        env.dialogs->expectMessage(QStringLiteral("Do you wish to Exit Kestrova?"), QStringLiteral("Exit"), 35, AnswerNo);
        // Answering No plays the closing clip and then the opening clip, resets ScratchNumber to 0
        // and does not end the program.
        w->ExitCommand();
        QVERIFY(!ended);
        QCOMPARE(env.sound->events.size(), 2); // closing clip, then opening clip again
        QCOMPARE(HINFO1::ScratchNumber, 0.0);

        env.dialogs->expectMessage(QStringLiteral("Do you wish to Exit Kestrova?"), QStringLiteral("Exit"), 35, AnswerYes);
        // Toolbar button 20 takes the same path as the menu's Exit; Yes calls the end handler, and
        // the window is then hidden or deleted.
        w->toolbar()->button(QStringLiteral("20"))->trigger();
        QVERIFY(ended);
        QTRY_VERIFY(!fx.window || !fx.window->isVisible());
        // The end handler is reset so that later tests do not call into this test's finished
        // local.
        ProgramWindow::setProgramEndHandler({});
    }

    void helpAndWeb()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        // The Program Overview item and button 19 both open help topic 1000; button 18 opens the
        // web site once.
        w->menuItem(QStringLiteral("mHI"))->trigger();
        w->toolbar()->button(QStringLiteral("19"))->trigger();
        QCOMPARE(env.help->topics, (QList<int>{1000, 1000}));
        w->toolbar()->button(QStringLiteral("18"))->trigger();
        QCOMPARE(env.web->opened, QList<QUrl>{QUrl(QStringLiteral("https://www.kestrova.example/"))});
        QCOMPARE(w->menuItem(QStringLiteral("mHWeb"))->text(), QStringLiteral("Visit the Kestrova &Web Site"));
    }

    // The menus and the toolbar as designed: every item in its place with its caption, every
    // button with its tool tip. A window's item opens what its toolbar button opens.
    void menusAndToolbarAsDesigned()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(menuBarText(w),
                 (QStringList{
                     "mO &Options: mOBack &Background Color | mO11 - | mOColor &Panel Color for All Activities and "
                     "Functions | mO14 - | mOP &Program Display {mOPF &Full Screen Display | mOPS &Smaller Screen "
                     "Display} | mO5 - | mORC &Customize Toolbar | mORB &Remove Toolbar | [mORD &Restore Toolbar] | "
                     "mO1 - | mOE E&xit",
                     "mA &Activities: mAC &Crossword Puzzles | mAQ &Famous Quotes | mAH &Hangman | mAK &Knowledge "
                     "Tic-Tac-Toe | mAG1 Matching Game Level &1 | mAG2 Matching Game Level &2 | mAW &Word Scrambler",
                     "mT &Zivu: mTB &Birthyear Information | mO6 - | mTG &General Thoughts | mTH &Humorous Thoughts | "
                     "mO7 - | mTP &The Daily Planner | mTMaker To &Do List | mO8 - | mTDate Date F&unction | mO12 - | "
                     "mTCal &Calendar Maker",
                     "mU &Utilities: mUBC &Background Color | mUF &Family Names Entry | mUSd &Sound Information",
                     "mH &Help: mHI &Program Overview | mH1 - | mHA &About Kestrova | mO10 - | mHWeb Visit the "
                     "Kestrova &Web Site"}));
        // Lists buttons in the toolbar's designed order, not the user's layout, with each tool
        // tip.
        QStringList buttons;
        for (const QString &key : w->toolbar()->designedKeys())
            buttons << key + QLatin1Char(' ') + w->toolbar()->button(key)->toolTip();
        QCOMPARE(buttons.join(QStringLiteral(" | ")),
                 QStringLiteral("1 Main Menu | 2 Crossword Puzzles | 3 Famous Quotes | 4 Hangman | 5 Knowledge "
                                "Tic-Tac-Toe | 6 Matching Game 1 | 7 Matching Game 2 | 8 Word Scrambler | 9 Birthyear "
                                "Information | 10 General Thoughts | 11 Humorous Thoughts | 12 Daily Planner | 13 To Do "
                                "List | 14 Date Function | 15 Calendar Maker | 16 Family Names Entry | 17 Sound "
                                "Information | 18 Web Site | 19 Help | 20 Exit"));
        // items, opened and levels are parallel lists: the i-th menu item must open the i-th
        // window. For Form3 and Form11 it also sets the i-th level.
        const QStringList items{"mAC", "mAQ", "mAH", "mAK", "mAG1", "mAG2", "mAW",
                                "mTB", "mTG", "mTH", "mTP", "mTMaker", "mTDate", "mTCal"};
        const QStringList opened{"Form25", "Form44", "Hangman", "Form9", "Form3", "Form3", "Form6",
                                 "Bday", "Form11", "Form11", "Zcalandar1", "ToDo1", "DateF", "Calendar"};
        const QList<int> levels{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
        for (qsizetype i = 0; i < items.size(); ++i) {
            fx.opened.clear();
            // Every window but the main one is deleted before each item, so each item's window is
            // built anew through its factory and shows up in opened.
            for (QWidget *other : WindowRegistry::loaded())
                if (other != w)
                    delete other;
            w->menuItem(items[i])->trigger();
            QCOMPARE(fx.opened, QStringList{opened[i]});
            if (opened[i] == QLatin1String("Form3"))
                QCOMPARE(HINFO1::MatchingLevel, levels[i]);
            if (opened[i] == QLatin1String("Form11"))
                QCOMPARE(HINFO1::ThoughtsKind, levels[i]);
        }
    }

    void appointmentNotice_data()
    {
        // The notice shows only for a saved day whose 14th entry has text. An all-blank day or an
        // unsaved one shows nothing. The smaller-display row repeats the layout checks in the
        // smaller window.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("entry14");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("smallerDisplay");
        QTest::newRow("saved, entry 14 filled") << true << "Dentist" << true << "No";
        QTest::newRow("saved, smaller display") << true << "Dentist" << true << "Yes";
        QTest::newRow("saved, all blank") << true << "" << false << "No";
        QTest::newRow("not saved") << false << "Dentist" << false << "No";
    }
    void appointmentNotice()
    {
        QFETCH(bool, saved);
        QFETCH(QString, entry14);
        QFETCH(bool, shown);
        QFETCH(QString, smallerDisplay);
        TestEnvironment env;
        // The date reads in English whatever the system's language.
        const QLocale localeWas;
        // The default locale is set to German, and the scope guard restores it on any exit from
        // the test, including a failed check.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto restoreLocale = qScopeGuard([&] { QLocale::setDefault(localeWas); });
        WriteTextSetting(Settings::DisplayModeSetting, smallerDisplay);
        const QDate today(2026, 3, 21);
        env.clock->set(QDateTime(today, QTime(14, 5, 30)));
        PlannerDayRecord day;
        // All fourteen slots get a time and an empty entry, and only entry 14 is filled, so
        // whether the notice shows rests on that one slot.
        for (int slot = 1; slot <= 14; ++slot) {
            day.setTime(slot, QStringLiteral("9:00"));
            day.setEntry(slot, QString());
        }
        day.setEntry(14, entry14);
        if (saved)
            day.markSaved();
        QVERIFY(WritePlannerDay(2026, 213, day));

        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QCOMPARE(w->noticePanel()->isVisible(), shown);
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("March 21, 2026"));
        // The frame's one-second clock drives the notice's time.
        const auto *clock = w->findChild<QTimer *>(QStringLiteral("Timer2"));
        // The frame's clock is a repeating one-second timer. The test emits the tick directly
        // instead of waiting a second.
        QVERIFY(clock && clock->isActive());
        QCOMPARE(clock->interval(), 1000);
        emit w->clockTick();
        // The fake clock's 14:05:30 reads in 12-hour form without seconds: "2:05 PM".
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label4"))->text(), QStringLiteral("2:05 PM"));
        if (shown) {
            auto *text = w->findChild<QLabel *>(QStringLiteral("Label3"));
            QCOMPARE(text->text(), QStringLiteral("Today you have an appointment or activity listed in The Daily Planner."));
            // Every line of the message clear of the buttons, and the buttons inside the panel.
            for (const char *name : {"Command2", "Command3"}) {
                auto *button = w->findChild<QPushButton *>(QString::fromLatin1(name));
                // heightForWidth gives the message's wrapped height at its current width. Its
                // bottom must not pass the top of either button.
                QVERIFY(text->y() + text->heightForWidth(text->width()) <= button->y());
                QVERIFY(w->noticePanel()->rect().contains(button->geometry()));
            }
            // Once closed, the notice stays hidden even when the window is activated again.
            w->CloseAppointment();
            w->activateNow();
            QVERIFY(!w->noticePanel()->isVisible());
        }
    }

    void viewOpensThePlanner()
    {
        TestEnvironment env;
        env.clock->set(QDateTime(QDate(2026, 10, 5), QTime(9, 0)));
        PlannerDayRecord day;
        day.setEntry(1, QStringLiteral("Meeting"));
        day.markSaved();
        QVERIFY(WritePlannerDay(2026, 325, day));
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        QVERIFY(w->noticePanel()->isVisible());
        fx.opened.clear();
        // Viewing the appointment opens the daily planner window and hides the notice.
        w->ViewAppointment();
        QCOMPARE(fx.opened, QStringList{QStringLiteral("Zcalandar1")});
        QVERIFY(!w->noticePanel()->isVisible());
    }

    void dialogsDisableButtonsWhileOpen()
    {
        TestEnvironment env;
        MainWindowFixture fx;
        Startfrm *w = fx.start();
        bool sawDisabled = false;
        // Form2 is rebound to a dialog that, on the next turn of the event loop, records whether
        // buttons 2 and 20 are disabled and then rejects itself. WA_DeleteOnClose deletes it
        // afterwards.
        WindowCatalogue::bindFactory(QStringLiteral("Form2"), [&] {
            auto *d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            QTimer::singleShot(0, d, [&, d] {
                sawDisabled = !w->toolbar()->isButtonEnabled(QStringLiteral("2"))
                    && !w->toolbar()->isButtonEnabled(QStringLiteral("20"));
                d->reject();
            });
            return d;
        });
        // Button 17 opens Form2. Once the dialog closes, button 2 is enabled again while button 1
        // stays disabled as on the main window.
        w->toolbar()->button(QStringLiteral("17"))->trigger();
        QVERIFY(sawDisabled);
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("2")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("1")));
    }
};

// Creates the application object and runs each private slot, feeding each test the rows of its
// _data slot.
QTEST_MAIN(TestStartfrm)
#include "tst_startfrm.moc"
