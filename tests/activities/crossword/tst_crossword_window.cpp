// The crossword window: opening, the stages of a round, puzzle selection, the board, word
// choice, letter entry, checking, word help and the reveal.
#include "activities/crossword/crossword_window.h"
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/elastic_scaler.h"
#include "platform/main_toolbar.h"
#include "platform/panel3d.h"
#include "platform/twips.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

namespace {

// The window's warning for a clue or cell click made before the puzzle is put in use.
// expectMessage compares the shown text with it as it stands, \r separators included.
const QString kWarning = QStringLiteral("Please click appropriate\rButton to begin the Activity.");
// Expected once a level's draws are used up, when the next draw starts the cycle again (see
// drawCycle).
const QString kAllShown = QStringLiteral("All Puzzles for this Subject and Level have been displayed!\rProgram will begin "
                                         "randomly selecting \rfrom all Puzzles for this Subject and Level again.");
// The question asked by the mOEnd menu item. Tests answer it Yes to reveal the words, or No to
// keep the round going.
const QString kReveal = QStringLiteral("Are you giving up and\rdo you really want to see\rall of the puzzle words?");

// Every draw of a level loads one of the two puzzles given in full (Level 1 #1, Level 2 #3), so
// the tests know each answer whatever number is drawn.
void loadKnownPuzzle(CrosswordPuzzle &p)
{
    // A separate puzzle is loaded for the same level so the loader can fill it without touching p.
    CrosswordPuzzle known;
    known.PuzzleLevel = p.PuzzleLevel;
    // Level 0 gets puzzle 1 and level 1 gets puzzle 3, so the drawn number never decides which
    // words load. Only the two word lists are copied back, so p keeps its own drawn number and
    // every other field.
    known.PuzzleNumber = p.PuzzleLevel == 1 ? 3 : 1;
    LoadBuiltInPuzzle(known);
    p.DownWords = known.DownWords;
    p.AcrossWords = known.AcrossWords;
}

// The program with puzzles from the two given in full, unless a test wants the catalogue.
struct Program : WindowFixture {
    // The loader is installed before the caller opens a window, so the window's first draw already
    // uses it. Program(false) leaves the catalogue loader in place.
    explicit Program(bool knownPuzzles = true)
    {
        // setPuzzleLoader is called on the class, not on a window, so the loader stays installed
        // until the destructor resets it.
        if (knownPuzzles)
            Form25::setPuzzleLoader(loadKnownPuzzle);
    }
    // Resets the loader to an empty function, so a later test that asks for the catalogue does not
    // get the two known puzzles.
    ~Program() { Form25::setPuzzleLoader({}); }
    // Opens the crossword window through the shared fixture and returns it typed as Form25.
    Form25 *open() { return WindowFixture::open<Form25>(2); }
};

// findChild searches the whole child tree by object name and returns null when nothing matches. A
// renamed control therefore reaches the caller as a null pointer.
template <typename T>
T *child(QWidget *w, const QString &name)
{
    // Only the first match is returned, so the object names used by the tests are taken to be
    // unique within the window.
    return w->findChild<T *>(name);
}
// Converts a plain literal to a QString, so tests can write object names such as "Command1"
// directly.
QPushButton *button(QWidget *w, const char *name)
{
    // A name that matches no button gives null. click() then fails its first check instead of
    // crashing.
    return child<QPushButton>(w, QString::fromLatin1(name));
}
// Used for the window's information, choice, score and word-help panels, which are all Panel3D
// objects.
Panel3D *panel(QWidget *w, const QString &name)
{
    // Panels are looked up by object name, just as buttons are.
    return child<Panel3D>(w, name);
}
// 1 picks the Across list (List1). Any other value picks the Down list (List2), which is why tests
// pass the word direction straight in.
QListWidget *list(QWidget *w, int which)
{
    // The two list names are the only ones the tests use, so list(w, 2) always means the Down
    // clues.
    return child<QListWidget>(w, which == 1 ? QStringLiteral("List1") : QStringLiteral("List2"));
}
// Reads the information panel's caption, for example "1  - Across" or "Exit Button".
QString info(QWidget *w)
{
    // If Panel3D12 were missing this would dereference null. Every test that calls info expects
    // the panel to exist.
    return panel(w, QStringLiteral("Panel3D12"))->caption();
}
// Looks up a menu action by name, for example "mOEnd" or "mOPL2".
QAction *item(Form25 *w, const char *name)
{
    // Tests call trigger() on the returned action, so a missing name would crash the caller.
    return w->menuItem(QString::fromLatin1(name));
}

// Clicks only a button the user could reach. On failure the check message names the button. A
// failed check here returns only from this helper.
void click(QPushButton *b)
{
    // A null button, meaning a wrong object name, is reported here rather than crashing
    // mouseClick.
    QVERIFY(b);
    // Disabled or hidden buttons are refused, so a test cannot press a control the current stage
    // keeps away from the user.
    QVERIFY2(b->isEnabled() && b->isVisible(), qPrintable(b->objectName()));
    // A real mouse click, so the button's own click handling runs, not just its signal.
    QTest::mouseClick(b, Qt::LeftButton);
    // Every click ends with settle, so tests check state straight after click() without settling
    // again.
    settle();
}

// Types as a user does: each key goes to the control that has the focus at that moment.
void typeText(const QString &text)
{
    // Sends one character at a time, because the window moves the focus while typing. For "watch"
    // typed with the Across list focused, 'w' goes to the list, and that moves the focus to the
    // entry box, which gets "atch".
    for (QChar ch : text) {
        // The focus is read again for each character; a target fixed in advance would send the
        // later letters to the wrong control.
        QWidget *target = QApplication::focusWidget();
        // With no focused widget there is nowhere to type, so the helper stops with a failed
        // check.
        QVERIFY(target);
        // keyClicks with a one-character string sends both press and release, carrying the
        // character as the event text.
        QTest::keyClicks(target, QString(ch));
        // Lets the window's reaction to this key finish before the next key picks its target.
        settle();
    }
}

// Delete as the X11 keyboard delivers it: the key with DEL (127) as its text.
void pressDelete(QWidget *target)
{
    // Press and release of Key_Delete with DEL set explicitly as the event text. The window sees
    // the character code along with the key, and tests check that Delete types nothing.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier);
}

// Start draws a puzzle and Use puts it in use. Use is only enabled after Start, so the order
// matters; click() would fail on a disabled Command5.
void startAndUse(Form25 *w)
{
    // After this click the round is at the "puzzle offered" stage, with focus on Command5.
    click(button(w, "Command1"));
    // After this click the round is in use: focus is on the entry box and the first Across clue is
    // current.
    click(button(w, "Command5"));
}

// Writes every answer of the current puzzle into the board.
void fillAnswers(Form25 *w)
{
    // Reads the puzzle the window holds, so the right answers are written for whichever puzzle was
    // drawn.
    const CrosswordPuzzle &p = w->puzzle();
    // step is the distance between a word's cells: 1 for Across, and the row width for Down.
    auto fill = [&](const auto &words, int step) {
        // Index 0 of each word list is skipped, since the words start at 1. The walk stops at the
        // entry labelled "End" or at the end of the list, whichever comes first.
        for (size_t k = 1; k < words.size() && words[k].NumberLabel != QLatin1String("End"); ++k) {
            // The start cell is held as text. toInt gives 0 for text that is not a number, so such
            // a word would be written from the first cell.
            const int s = words[k].StartCell.toInt();
            for (int j = 0; j < words[k].Word.size(); ++j)
                w->setCellLetter(s + j * step, words[k].Word.mid(j, 1));
        }
    };
    // Across words take consecutive cells; for example, a four-letter word at cell 0 fills cells 0
    // to 3.
    fill(p.AcrossWords, 1);
    // Down words step by BoardColumns. With 13 columns, HABIT from cell 0 fills cells 0, 13, 26,
    // 39 and 52.
    fill(p.DownWords, w->round().BoardColumns);
}

// Creates the named sound file in the program folder, so tests can expect a "play:" event for it.
void addSound(const TestEnvironment &env, const QString &name)
{
    // The path comes from the test environment, so the file lives in that test's own program
    // folder.
    QFile f(env.programFile(name));
    // A file that cannot be created fails the test here, before the window is opened.
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Only four bytes are written: enough for the file to exist, not a playable sound.
    f.write("RIFF");
}

// Records whether a widget was ever shown while the test ran (the face during the waits).
struct ShowWatcher : QObject {
    // Set once and never cleared, so it also records a Show that was followed by a hide.
    bool shown = false;
    // Installed on one widget as an event filter, so it only sees that widget's events.
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only Show events are recorded; all other events pass unnoticed.
        if (e->type() == QEvent::Show)
            shown = true;
        // Returning false lets each event reach the widget, so watching never changes what the
        // window does.
        return false;
    }
};

} // namespace

// Each slot declares its TestEnvironment before its Program. Locals are destroyed in reverse
// order, so the window fixture is torn down while the environment still exists.
class TestCrosswordWindow : public QObject {
    Q_OBJECT
private slots:
    // ------------------------------------------------------------------------------------------
    // Opening

    void opening()
    {
        // Fresh fakes and settings for this test only.
        TestEnvironment env;
        Program p;
        // Opening alone draws no puzzle: the clue lists stay empty until Start.
        Form25 *w = p.open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Crossword Puzzles"));
        // At opening the Start button has the focus, so Enter or Space starts the first round.
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Start"));
        // Check (Command3) stays disabled until a puzzle is in use; see the stages table.
        QVERIFY(!button(w, "Command3")->isEnabled());
        // Level 0 has 13 columns. After switching to level 1, soundInformationKeepsBoardAndLevel
        // expects 18.
        QCOMPARE(w->round().BoardColumns, 13);
        // PuzzleLevel 0 is the first level; that is why the mOPL1 item is the one checked.
        QCOMPARE(w->round().PuzzleLevel, 0);
        // Three word helps by default. wordHelpLimitCycles steps the limit from here through 4, 5,
        // 6 and back to 0.
        QCOMPARE(w->round().WordHelpLimit, 3);
        QVERIFY(item(w, "mOPL1")->isChecked());
        QVERIFY(item(w, "mOPO")->isChecked());
        QVERIFY(child<QRadioButton>(w, QStringLiteral("Option3D1_1"))->isChecked());
        // CellCount covers the larger board, but only the first 104 cells (13 columns by 8 rows)
        // are shown at level 0. Level 1's 144 cells are 18 columns by 8 rows.
        for (int i = 0; i < Form25::CellCount; ++i) {
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            QCOMPARE(w->cell(i)->isVisibleTo(w), i < 104);
        }
        // No puzzle yet, so the Across list has no clues.
        QCOMPARE(list(w, 1)->count(), 0);
        // Without a panel colour setting the backdrop uses this value; panelColorDefault shows
        // that "Default" gives the button face colour instead.
        QCOMPARE(panel(w, QStringLiteral("SSPanel1"))->backColor(), 0xC0C0C0u);
        // These panels take the button face colour whatever the backdrop setting is.
        for (const char *name : {"Panel3D1", "Panel3D8", "Panel3D12", "Panel3D16", "Panel3D23", "Panel3D24"})
            QCOMPARE(panel(w, QString::fromLatin1(name))->backColor(), Colors::kButtonFace);
        // The choice panel shows its instructions before any round.
        QVERIFY(panel(w, QStringLiteral("SSPanel1"))->isVisible());
        QCOMPARE(panel(w, QStringLiteral("Panel3D16"))->caption(),
                 QStringLiteral("\r\rThere are several\rdiferent puzzles available\rfor the Subject and\rLevel currently "
                                "selected.\rPlease select the\rAppropriate Command\rButton Below\rto Continue."));
        // Toolbar buttons are looked up by string ids. Before a round the toolbar's "17" is
        // enabled and "2" and "16" are not.
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("2")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));

        // The toolbar button and the mH menu item each record one help topic, so the fake holds
        // two equal entries.
        w->toolbar()->button(QStringLiteral("19"))->trigger();
        item(w, "mH")->trigger();
        // The environment's help fake records topics instead of opening help.
        QCOMPARE(env.help->topics, (QList<int>{2002, 2002}));

        // Right-button release: a cell and a clue list open the Options menu, the blue backdrop not.
        QMenu *menu = w->optionsMenu();
        // Only a release is sent: the Options menu opens on right-button release over a cell.
        QTest::mouseRelease(w->cell(5), Qt::RightButton, {}, QPoint(3, 3));
        // The menu is shown without blocking, so the test can check it and hide it before the next
        // release.
        QVERIFY(menu->isVisible());
        menu->hide();
        // A list's clicks arrive on its viewport, so the release is sent there, not to the list
        // widget.
        QTest::mouseRelease(list(w, 2)->viewport(), Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(menu->isVisible());
        menu->hide();
        // The backdrop label is the control case: a right release there must leave the menu
        // hidden.
        QTest::mouseRelease(child<QLabel>(w, QStringLiteral("Label2")), Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(!menu->isVisible());

        // Esc presses Exit.
        QTest::keyClick(w, Qt::Key_Escape);
        // Lets the Exit triggered by Esc run.
        settle();
        // QTRY_VERIFY processes events and polls until the registry no longer finds Form25, or its
        // timeout runs out.
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        // Leaving the activity shows the main window again.
        QVERIFY(p.main->isVisible());
    }

    // The setting is written before Program opens the window, so the window reads it while
    // opening.
    void panelColorDefault()
    {
        TestEnvironment env;
        // "Default" selects the button face colour for the backdrop instead of the 0xC0C0C0 seen
        // in opening.
        WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("Default"));
        Program p;
        Form25 *w = p.open();
        // Only the backdrop panel is checked; the other panels already use the button face colour.
        QCOMPARE(panel(w, QStringLiteral("SSPanel1"))->backColor(), Colors::kButtonFace);
    }

    // ------------------------------------------------------------------------------------------
    // Round stages

    void stages_data()
    {
        // Each row names a stage reached by the steps in stages(), then the state expected there.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("choiceShown");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<QString>("helpCaption");
        QTest::addColumn<bool>("helpEnabled");
        // Menu items are listed by name; an item in neither list is not checked for that row.
        QTest::addColumn<QStringList>("menusEnabled");
        QTest::addColumn<QStringList>("menusDisabled");
        // Whether Frame1, Frame3D1 and toolbar button "17" are enabled; all three follow the same
        // flag.
        QTest::addColumn<bool>("framesAndSound");
        // RoundPhase is 0 only while a puzzle is in use; every other row expects 1.
        QTest::addColumn<int>("roundPhase");
        // The expected print mark text: "S" while a puzzle is offered or in use, empty otherwise.
        QTest::addColumn<QString>("mark");
        // Object name of the focused widget, or empty if none has the focus.
        QTest::addColumn<QString>("focus");

        // Kept for rows with nothing in a list; the rows below spell their lists out instead.
        const QStringList none;
        // Before any Start: only Start is usable, and the level and word help options are open.
        QTest::newRow("no round yet") << "load" << "&Start" << true << false << false << "&Word Help Op" << true
                                      << QStringList{"mOS", "mOPL", "mOW"}
                                      << QStringList{"mOUse", "mONew", "mOEnd", "mOChk"} << true << 1 << "" << "Command1";
        // After Start: the level is locked, the choice panel shows, and Use (Command5) has the
        // focus.
        QTest::newRow("puzzle offered") << "start" << "&Next" << false << true << false << "&Word Help Op" << false
                                        << QStringList{"mOUse", "mONew"}
                                        << QStringList{"mON", "mOPL", "mOEnd", "mOChk"} << false << 1 << "S"
                                        << "Command5";
        // After Use: Check and Word Help work, the entry box has the focus, and RoundPhase is 0.
        QTest::newRow("puzzle in use") << "use" << "&Next" << false << false << true << "&Word Help" << true
                                       << QStringList{"mOEnd", "mOChk", "mOWH"}
                                       << QStringList{"mOUse", "mONew", "mON", "mOPL"} << false << 0 << "S"
                                       << "Command3D1";
        // Solving and revealing end in the same state; only the way there differs.
        QTest::newRow("round over, solved") << "solved" << "&Next" << true << false << false << "&Word Help Op" << true
                                            << QStringList{"mON", "mOW", "mOPL"}
                                            << QStringList{"mOEnd", "mOChk", "mOUse", "mONew"} << true << 1 << ""
                                            << "Command1";
        // Reached through mOEnd answered Yes.
        QTest::newRow("round over, revealed") << "revealed" << "&Next" << true << false << false << "&Word Help Op"
                                              << true << QStringList{"mON", "mOW", "mOPL"}
                                              << QStringList{"mOEnd", "mOChk", "mOUse", "mONew"} << true << 1 << ""
                                              << "Command1";
    }
    // Reaches the row's stage, checks every control against the row, then exits and reopens to
    // check that nothing carries over.
    void stages()
    {
        QFETCH(QString, stage);
        QFETCH(QString, startCaption);
        QFETCH(bool, startEnabled);
        QFETCH(bool, choiceShown);
        QFETCH(bool, checkEnabled);
        QFETCH(QString, helpCaption);
        QFETCH(bool, helpEnabled);
        QFETCH(QStringList, menusEnabled);
        QFETCH(QStringList, menusDisabled);
        QFETCH(bool, framesAndSound);
        QFETCH(int, roundPhase);
        QFETCH(QString, mark);
        QFETCH(QString, focus);

        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // Every stage but "load" starts a round.
        if (stage != QLatin1String("load"))
            click(button(w, "Command1"));
        // These three stages also put the puzzle in use before going on.
        if (stage == QLatin1String("use") || stage == QLatin1String("solved") || stage == QLatin1String("revealed"))
            click(button(w, "Command5"));
        if (stage == QLatin1String("solved")) {
            // A correct board, then Check, finishes the round as solved.
            fillAnswers(w);
            click(button(w, "Command3"));
        }
        if (stage == QLatin1String("revealed")) {
            // The expected question is registered before the trigger, since the fake dialog is
            // consulted while the action runs.
            env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
            // mOEnd is enabled in this stage because the puzzle is in use.
            item(w, "mOEnd")->trigger();
            settle();
        }

        QCOMPARE(button(w, "Command1")->text(), startCaption);
        QCOMPARE(button(w, "Command1")->isEnabled(), startEnabled);
        QCOMPARE(panel(w, QStringLiteral("Panel3D16"))->isVisible(), choiceShown);
        QCOMPARE(button(w, "Command3")->isEnabled(), checkEnabled);
        QCOMPARE(button(w, "Command4")->text(), helpCaption);
        QCOMPARE(button(w, "Command4")->isEnabled(), helpEnabled);
        for (const QString &name : menusEnabled)
            QVERIFY2(w->menuItem(name)->isEnabled(), qPrintable(name));
        for (const QString &name : menusDisabled)
            QVERIFY2(!w->menuItem(name)->isEnabled(), qPrintable(name));
        // mOS and mON are never both shown: Start's item before the first round, Next's
        // afterwards.
        QCOMPARE(item(w, "mOS")->isVisible(), stage == QLatin1String("load"));
        QCOMPARE(item(w, "mON")->isVisible(), stage != QLatin1String("load"));
        // The word help menu item is shown only while a puzzle is in use.
        QCOMPARE(item(w, "mOWH")->isVisible(), stage == QLatin1String("use"));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled(), framesAndSound);
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled(), framesAndSound);
        // Toolbar button "17" is locked together with the two frames.
        QCOMPARE(w->toolbar()->isButtonEnabled(QStringLiteral("17")), framesAndSound);
        QCOMPARE(w->round().RoundPhase, roundPhase);
        // PrintColor is shared state outside the window, so it is checked here and again after
        // exit.
        QCOMPARE(HINFO1::PrintColor.toText(), mark);
        // focusWidget can be null, so an empty name stands for no focus.
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);

        // Exit works at every stage, and the next opening starts afresh.
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        // Lets the Exit triggered by Esc run before the registry is polled.
        settle();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        // Exit clears the shared print mark, whatever stage the window was in.
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
        // Opens a new window from the same Program.
        w = p.open();
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(w->round().WordHelpLimit, 3);
        // Draw counts start at zero in a new window, so the cycle of puzzles starts again.
        QCOMPARE(w->round().Level1DrawCount, 0);
        QCOMPARE(w->round().RoundPhase, 1);
    }

    // After Use, the first Across clue is current and ready for typing.
    void useMovesIntoTheFirstAcrossClue()
    {
        // Known puzzle: Level 1 #1, whose first Across answer is HAIL.
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command1"));
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        // Checked after Start, while the puzzle is offered, with Command6 as the Next-puzzle
        // button.
        QVERIFY(!button(w, "Command6")->isEnabled() == false);
        click(button(w, "Command5"));
        // Row 0 is the first Across clue.
        QCOMPARE(list(w, 1)->currentRow(), 0);
        QCOMPARE(w->WordDirection, 1);
        // The current answer is the one typed letters are compared with.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HAIL"));
        QCOMPARE(w->focusWidget(), button(w, "Command3D1"));
        QCOMPARE(info(w), QStringLiteral("1  - Across"));
        // The clue is shown with a leading space and a colon, then padded with 30 spaces.
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label9"))->text(), QStringLiteral(" TO GREET OR WELCOME:") + QString(30, u' '));
        // HAIL runs Across from cell 0, so cells 0 to 3 take the highlight colour.
        for (int i : {0, 1, 2, 3})
            QCOMPARE(w->cellColor(i), 0xFFFF00u);
        // Nothing is waiting to be typed at the start of a word.
        QCOMPARE(w->round().PendingKey, 0);
        // The entry box starts empty.
        QCOMPARE(button(w, "Command3D1")->text(), QString());
    }

    // Both ways out close the window: Command11 while a puzzle is offered, Command2 while one is
    // in use.
    void exitActivityAndExitButton()
    {
        // Both exits use the same environment, so the second window opens in the same settings.
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command1"));
        // Command11 is the exit offered while a puzzle waits to be used.
        click(button(w, "Command11"));
        // Polls until the window has gone from the registry.
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        w = p.open();
        // A second window, this time with the puzzle in use.
        startAndUse(w);
        // Command2 is the exit while a puzzle is in use.
        click(button(w, "Command2"));
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        // The main window is shown again after the second exit.
        QVERIFY(p.main->isVisible());
    }

    // ------------------------------------------------------------------------------------------
    // Puzzle selection

    void drawCycle()
    {
        // Known-puzzle loader, so every draw loads real words.
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // Start makes the first of the 20 draws.
        click(button(w, "Command1"));
        QSet<int> numbers{w->round().PuzzleNumber};
        // Nineteen more draws with Next (Command6), for 20 in all.
        for (int i = 1; i < 20; ++i) {
            click(button(w, "Command6"));
            numbers << w->round().PuzzleNumber;
        }
        // 20 distinct numbers: no puzzle repeats within one cycle of the level.
        QCOMPARE(numbers.size(), 20);
        // The level's draw count has reached 20.
        QCOMPARE(w->round().Level1DrawCount, 20);
        // No notice comes while the cycle lasts.
        QVERIFY(env.dialogs->shown.isEmpty());
        // The next draw finds every puzzle shown, so the notice is expected exactly once.
        env.dialogs->expectMessage(kAllShown, QStringLiteral("Activity Information"), 64);
        // mONew draws another puzzle while this one is offered.
        item(w, "mONew")->trigger();
        settle();
        QCOMPARE(env.dialogs->shown.size(), 1);
        // The count restarts at 1: the draw after the notice is the first of a new cycle.
        QCOMPARE(w->round().Level1DrawCount, 1);
        // Level 1 numbers run from 1 to 20.
        QVERIFY(w->round().PuzzleNumber >= 1 && w->round().PuzzleNumber <= 20);
    }

    // A new puzzle's clue lists start at their first clue, wherever the last puzzle's were scrolled.
    void newPuzzleShowsItsCluesFromTheTop()
    {
        // Level 2's lists are long enough to scroll.
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // The level is changed before Start, while it is still unlocked.
        item(w, "mOPL2")->trigger();
        settle();
        click(button(w, "Command1"));
        for (int which : {1, 2}) {
            QScrollBar *bar = list(w, which)->verticalScrollBar();
            // QTRY_VERIFY waits until layout gives the list a scroll range. Scrolling a list with
            // no range would test nothing.
            QTRY_VERIFY(bar->maximum() > 0);
            // Puts each list at its bottom before the next draw.
            list(w, which)->scrollToBottom();
            // The list really is at its bottom before the new draw.
            QCOMPARE(bar->value(), bar->maximum());
        }
        // Next draws a new puzzle while the old one is offered.
        click(button(w, "Command6"));
        for (int which : {1, 2}) {
            // Both lists are back at the top.
            QCOMPARE(list(w, which)->verticalScrollBar()->value(), 0);
            // -1: no clue is chosen in the new puzzle until the user picks one.
            QCOMPARE(list(w, which)->currentRow(), -1);
        }
    }

    // Each level keeps its own draw count, and exiting resets them.
    void levelsKeepTheirOwnCycles()
    {
        TestEnvironment env;
        // The known-puzzle loader, with level 0 drawn first.
        Program p;
        Form25 *w = p.open();
        QSet<int> level1;
        // Start makes the first Level 1 draw.
        click(button(w, "Command1"));
        level1 << w->round().PuzzleNumber;
        // Nine more draws with Next, for ten Level 1 draws.
        for (int i = 1; i < 10; ++i) {
            click(button(w, "Command6"));
            level1 << w->round().PuzzleNumber;
        }
        // Give up the round to reach the level options again.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
        // Use first: mOEnd is disabled while a puzzle is only offered.
        click(button(w, "Command5"));
        // Revealing ends the round, which unlocks the level options.
        item(w, "mOEnd")->trigger();
        settle();
        // Option3D2_1 selects PuzzleLevel 1 and checks mOPL2 with it.
        child<QRadioButton>(w, QStringLiteral("Option3D2_1"))->click();
        settle();
        // Level 1 is now selected.
        QCOMPARE(w->round().PuzzleLevel, 1);
        QVERIFY(item(w, "mOPL2")->isChecked());
        // The first draw at the new level.
        click(button(w, "Command1"));
        // A draw at level 1 counts here and leaves the Level 1 count alone.
        QCOMPARE(w->round().Level2DrawCount, 1);
        // Exit, then a fresh window.
        click(button(w, "Command11"));
        w = p.open();
        // The new window starts its Level 2 count at 0.
        QCOMPARE(w->round().Level2DrawCount, 0);
        // It also starts at level 0.
        QCOMPARE(w->round().PuzzleLevel, 0);
        // The ten draws before the level change gave ten different puzzles.
        QCOMPARE(level1.size(), 10);
    }

    // The real catalogue, with the drawn number fixed by the random fake.
    void levelOnePuzzleOne()
    {
        TestEnvironment env;
        // false keeps the catalogue loader, so the real puzzle 1 is loaded.
        Program p(false);
        Form25 *w = p.open();
        // A first random value of 0.0 draws the lowest number, puzzle 1.
        env.random->script = {0.0}; // puzzle 1
        click(button(w, "Command1"));
        // Puzzle 1 was drawn.
        QCOMPARE(w->round().PuzzleNumber, 1);
        // Clue text is a right-aligned number label, " - ", then the clue.
        QCOMPARE(list(w, 1)->item(0)->text(), QStringLiteral("  1 - TO GREET OR WELCOME"));
        // The first Down clue of the same puzzle.
        QCOMPARE(list(w, 2)->item(0)->text(), QStringLiteral("  1 - A TENDENCY, A FIXATION"));
        // 11 Across and 9 Down clues: 20 words in all, matching PuzzleWordCount.
        QCOMPARE(list(w, 1)->count(), 11);
        QCOMPARE(list(w, 2)->count(), 9);
        // The words start at index 1, so the End markers sit one past the last word: 9 + 1 = 10
        // for Down, 11 + 1 = 12 for Across.
        QCOMPARE(w->round().DownEndIndex, 10);
        // 11 Across words plus 1 gives 12.
        QCOMPARE(w->round().AcrossEndIndex, 12);
        // 11 + 9 = 20 words.
        QCOMPARE(w->round().PuzzleWordCount, 20);
        // No clue is chosen before Use.
        QCOMPARE(list(w, 1)->currentRow(), -1);
    }

    // Every catalogue puzzle, drawn through the window: its words start on the cells that carry
    // their numbers, and its clue lists hold all of its words.
    void catalogueThroughTheWindow()
    {
        // The catalogue, drawn 20 times at each level.
        TestEnvironment env;
        // false keeps the catalogue loader.
        Program p(false);
        Form25 *w = p.open();
        int loaded = 0;
        // Level 0 first, then level 1 after switching with mOPL2.
        for (int level : {0, 1}) {
            if (level == 1) {
                // The level is changed before the draws that follow.
                item(w, "mOPL2")->trigger();
                settle();
            }
            for (int draw = 0; draw < 20; ++draw) {
                // Calls the draw directly, without Start, so all 20 draws of a level can be made
                // in a row.
                w->SelectPuzzle();
                // An empty board pattern marks a number with no puzzle behind it; that draw is
                // skipped and not counted.
                if (w->round().BoardPattern.isEmpty())
                    continue; // a puzzle the catalogue does not hold yet
                // Counts the puzzles that actually loaded.
                ++loaded;
                const CrosswordPuzzle &pz = w->puzzle();
                // Both lists together show every word of the puzzle.
                QCOMPARE(list(w, 1)->count() + list(w, 2)->count(), w->round().PuzzleWordCount);
                auto starts = [&](const auto &words) {
                    // Each word's number label, with padding trimmed, must be the caption of its
                    // start cell.
                    for (size_t k = 1; k < words.size() && words[k].NumberLabel != QLatin1String("End"); ++k)
                        QCOMPARE(w->cell(words[k].StartCell.toInt())->caption(), words[k].NumberLabel.trimmed());
                };
                // Both directions are checked.
                starts(pz.AcrossWords);
                starts(pz.DownWords);
            }
        }
        // At least two catalogue puzzles must load, or the loop above checked nothing.
        QVERIFY(loaded >= 2);
    }

    // ------------------------------------------------------------------------------------------
    // Board

    void boardNumbersAndBlockedCells_data()
    {
        // Level index, as used by PuzzleLevel.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("highest");
        // Level 1: 104 cells numbered up to 19. Level 2: 144 cells numbered up to 20.
        QTest::newRow("Level 1") << 0 << 104 << 19;
        QTest::newRow("Level 2") << 1 << 144 << 20;
    }
    // Checks the board's cells, blocked cells and numbers against the board pattern.
    void boardNumbersAndBlockedCells()
    {
        QFETCH(int, level);
        QFETCH(int, cells);
        QFETCH(int, highest);
        TestEnvironment env;
        Program p;
        // The known-puzzle loader.
        Form25 *w = p.open();
        // Level 1 is chosen from the menu, before Start.
        if (level == 1)
            item(w, "mOPL2")->trigger();
        settle();
        // LastCellIndex is zero-based, so 103 means 104 cells.
        QCOMPARE(w->round().LastCellIndex + 1, cells);
        // Start, so the board holds the drawn puzzle.
        click(button(w, "Command1"));
        // One character per cell in the board pattern.
        const QString pattern = w->round().BoardPattern;
        // The pattern has one character for every cell of the level's board.
        QCOMPARE(pattern.size(), cells);
        // Running count of numbered cells in reading order.
        int expected = 0;
        for (int i = 0; i < cells; ++i) {
            // Every cell in the level's range is shown and enabled, blocked ones included.
            QVERIFY(w->cell(i)->isVisibleTo(w));
            QVERIFY(w->cell(i)->isEnabled());
            // This cell's pattern character.
            const QChar ch = pattern.at(i);
            // '*' marks a blocked cell; every other character leaves the cell white.
            QCOMPARE(w->cellColor(i), ch == u'*' ? Form25::BlockedCellColor : 0xFFFFFFu);
            // Each '1' in the pattern takes the next number in reading order: the first '1' shows
            // "1", the second "2", and so on.
            QCOMPARE(w->cell(i)->caption(), ch == u'1' ? QString::number(++expected) : QString());
        }
        // The count of '1's equals the highest number shown.
        QCOMPARE(expected, highest);
        // The grid panel shows exactly the board's rows and columns.
        QWidget *grid = w->cell(0)->parentWidget();
        // The last cell closes the bottom-right corner.
        const QRect last = w->cell(cells - 1)->geometry();
        // The last cell's right and bottom edges meet the grid's size within 2 pixels either way,
        // allowing for rounding.
        QVERIFY(last.right() >= grid->width() - 2 && last.right() <= grid->width() + 1);
        QVERIFY(last.bottom() >= grid->height() - 2 && last.bottom() <= grid->height() + 1);
    }

    // Checks the cell positions against the same twip arithmetic, computed here.
    void cellPlacesFollowTheRounding()
    {
        TestEnvironment env;
        // With this setting the elastic scaler is off, so positions come only from the arithmetic
        // below.
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        // The window opens with the scaler off.
        Form25 *w = p.open();
        // The scaler is off, as the setting asks.
        QVERIFY(!w->scaler()->isEnabled());
        // The frame around the grid, whose width sets the cell size.
        QWidget *frame = w->cell(0)->parentWidget()->parentWidget();
        // Frame width in twips at 15 per pixel, less 300. A 600-pixel frame gives 9000 - 300 =
        // 8700.
        const float aw = float(frame->width() * 15) - 300.0f;
        // One column's width. For 8700 that is about 669.23 twips.
        const float cw = aw / 13.0f;
        // Each cell starts 15 twips before its left neighbour ends, on a whole twip.
        float x = 0;
        // Columns 1 to 12 of the first row.
        for (int c = 1; c < 13; ++c) {
            // Each start is rounded to a whole twip. For 669.23: 0 + 669.23 - 15 = 654.23 gives
            // 654, then 654 + 654.23 gives 1308.
            x = float(std::nearbyint(double(x + cw - 15.0f)));
            // The twip position converts to this pixel position.
            QCOMPARE(w->cell(c)->x(), Twips::toPx(x));
        }
        // Cell 13 begins the second row at x 0.
        QCOMPARE(w->cell(13)->x(), 0);
        // The second row sits below the first.
        QVERIFY(w->cell(13)->y() > 0);
    }

    // Opening the sound information window must not change the board or the level.
    void soundInformationKeepsBoardAndLevel()
    {
        TestEnvironment env;
        Program p;
        // The known-puzzle loader.
        Form25 *w = p.open();
        // Switches to level 1, whose 144-cell board has 18 columns.
        item(w, "mOPL2")->trigger();
        settle();
        // Form2 is registered as a dialog that rejects itself once the event loop runs, so the
        // toolbar action returns without user input.
        WindowRegistry::registerWindow(QStringLiteral("Form2"), [] {
            auto *d = new QDialog;
            // The dialog deletes itself when it closes.
            d->setAttribute(Qt::WA_DeleteOnClose);
            // The zero-delay timer fires on the dialog's first turn of the event loop, so nothing
            // waits for a user.
            QTimer::singleShot(0, d, [d] { d->reject(); });
            return d;
        });
        // Geometry of the last level-1 cell (143), recorded before the dialog.
        const QRect before = w->cell(143)->geometry();
        // Toolbar button "17" is enabled before a round.
        w->toolbar()->button(QStringLiteral("17"))->trigger();
        // The dialog closes itself here.
        settle();
        QCOMPARE(w->round().PuzzleLevel, 1);
        // Still 18 columns for level 1.
        QCOMPARE(w->round().BoardColumns, 18);
        QVERIFY(item(w, "mOPL2")->isChecked());
        // The last cell stays shown.
        QVERIFY(w->cell(143)->isVisibleTo(w));
        // Nothing on the board was laid out again.
        QCOMPARE(w->cell(143)->geometry(), before);
        // The focus comes back to Start.
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
    }

    // ------------------------------------------------------------------------------------------
    // Word choice

    void cellClicksAlternate()
    {
        // Clicks on numbered cells choose words.
        TestEnvironment env;
        Program p;
        // Known puzzle: Level 1 #1.
        Form25 *w = p.open();
        startAndUse(w);
        // One row per click, each with the expected direction, answer and info text.
        const struct {
            int cell;
            int direction;
            QString answer;
            QString info;
        } clicks[] = {{0, 1, "HAIL", "1  - Across"}, {0, 2, "HABIT", "1  - Down"}, {0, 1, "HAIL", "1  - Across"},
                      {2, 2, "IDOL", "2  - Down"},   {2, 2, "IDOL", "2  - Down"},  {8, 1, "BOOKS", "4  - Across"}};
        // A second click on cell 0, where both an Across and a Down word start, switches
        // direction: Across, Down, Across. Cell 2 starts only IDOL, so clicking it again stays
        // Down.
        for (const auto &c : clicks) {
            // The click lands inside the cell.
            QTest::mouseClick(w->cell(c.cell), Qt::LeftButton, {}, QPoint(3, 3));
            settle();
            // The direction of the chosen word.
            QCOMPARE(w->WordDirection, c.direction);
            // The answer of the chosen word.
            QCOMPARE(w->round().CurrentAnswer, c.answer);
            // The info panel shows the word's number and direction.
            QCOMPARE(info(w), c.info);
            // The focus goes to the list matching the direction.
            QCOMPARE(w->focusWidget(), list(w, c.direction));
        }
        // Only the chosen word is highlighted.
        for (int i = 0; i < 104; ++i)
            QCOMPARE(w->cellColor(i) == 0xFFFF00u, i >= 8 && i <= 12);
        // A cell without a number does nothing.
        QTest::mouseClick(w->cell(1), Qt::LeftButton, {}, QPoint(3, 3));
        settle();
        // The previous word stays chosen.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("BOOKS"));
    }

    // A click on a clue chooses it from the first click, whichever list had the focus.
    void clueClicksChooseTheClue()
    {
        // A click on a clue chooses its word, whichever list held the focus.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // One row per click: list, row and expected answer.
        const struct {
            int which;
            int row;
            QString answer;
        } clicks[] = {{2, 1, "IDOL"}, {2, 5, "ELI"}, {1, 3, "NEW"}, {1, 5, "ENGLISH"}};
        // Clicks alternate between the lists so that focus changes are covered.
        for (const auto &c : clicks) {
            QListWidget *l = list(w, c.which);
            // The click is aimed at the middle of the row's item on the viewport.
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(c.row)).center());
            settle();
            // Row r shows word r + 1, since the word lists start at index 1.
            const PuzzleWord &word = c.which == 1 ? w->puzzle().AcrossWords[size_t(c.row + 1)]
                                                  : w->puzzle().DownWords[size_t(c.row + 1)];
            // The clicked clue is the expected word.
            QCOMPARE(word.Word, c.answer);
            // That word is now current.
            QCOMPARE(w->round().CurrentAnswer, c.answer);
            // The direction follows the list.
            QCOMPARE(w->WordDirection, c.which);
            // The label is trimmed, given a trailing space and cut to two characters, then the
            // direction is added: "1" becomes "1  - Across", while "12" stays "12" followed by " -
            // Across".
            QCOMPARE(info(w), (word.NumberLabel.trimmed() + u' ').left(2) + (c.which == 1 ? " - Across" : " - Down"));
            // The clue label starts with a space, the word's clue and a colon.
            QVERIFY(child<QLabel>(w, QStringLiteral("Label9"))->text().startsWith(u' ' + word.Clue + u':'));
            // Highlighted cells are counted.
            int highlighted = 0;
            for (int i = 0; i < 104; ++i)
                highlighted += w->cellColor(i) == 0xFFFF00u;
            // Exactly the word's own cells are highlighted.
            QCOMPARE(highlighted, int(c.answer.size()));
            // wordCell(word, 0, direction) is the word's first cell, which must be among the
            // highlighted.
            QCOMPARE(w->cellColor(w->round().wordCell(word, 0, c.which)), 0xFFFF00u);
        }
        // What is typed next goes into the word clicked.
        typeText(QStringLiteral("en"));
        // The entry shows upper case.
        QCOMPARE(button(w, "Command3D1")->text(), QStringLiteral("EN"));
    }

    void entryBoxWidths_data()
    {
        // The expected entry box width depends on the display mode and the word.
        QTest::addColumn<int>("displayMode");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("which");
        // Width in twips, converted to pixels for the comparison.
        QTest::addColumn<int>("twips");
        // Level 1 #1: Across "NEW" (row 3), "ENGLISH" (row 5); Down "ELI" (row 5), "HABIT" (row 0).
        QTest::newRow("3-letter Across") << 9 << 3 << 1 << 700;
        // Full screen for the same word.
        QTest::newRow("3-letter Across, full screen") << 0 << 3 << 1 << 1000;
        // A three-letter Down word takes 600 twips.
        QTest::newRow("3-letter Down") << 9 << 5 << 2 << 600;
        // The same word in full screen.
        QTest::newRow("3-letter Down, full screen") << 0 << 5 << 2 << 900;
        // Seven Across letters take 1330 twips.
        QTest::newRow("7-letter Across") << 9 << 5 << 1 << 1330;
        // Five Down letters take 1000 twips.
        QTest::newRow("5-letter Down") << 9 << 0 << 2 << 1000;
    }
    // Sizes the entry box for each row's word and display mode.
    void entryBoxWidths()
    {
        QFETCH(int, displayMode);
        QFETCH(int, row);
        QFETCH(int, which);
        QFETCH(int, twips);
        // A fresh environment for each row.
        TestEnvironment env;
        // DisplayMode 9 comes from writing the setting before opening.
        if (displayMode == 9)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        // The window reads the setting when it opens.
        Form25 *w = p.open();
        // Confirms which mode the row runs in before the width is checked.
        QCOMPARE(HINFO1::DisplayMode, displayMode);
        // Start and Use, so a clue can be chosen.
        startAndUse(w);
        // Choosing the row sets the current word, and with it the box width.
        list(w, which)->setCurrentRow(row);
        settle();
        // The width matches the twips given in the row.
        QCOMPARE(button(w, "Command3D1")->width(), Twips::toPx(twips));
    }

    // A ten-letter word, which the known puzzles lack, so one is written into the puzzle.
    void tenLetterAcrossEntryBox()
    {
        TestEnvironment env;
        // DisplayMode 9.
        WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // The puzzle in use.
        startAndUse(w);
        // The puzzle is only exposed as const; the cast lets the test change a word in place.
        CrosswordPuzzle &puzzle = const_cast<CrosswordPuzzle &>(w->puzzle());
        // Index 2 is the word shown on row 1.
        puzzle.AcrossWords[2].Word = QStringLiteral("ABCDEFGHIJ");
        // Chooses that word, so the box is sized for ten letters.
        list(w, 1)->setCurrentRow(1);
        settle();
        // Ten Across letters take 1900 twips.
        QCOMPARE(button(w, "Command3D1")->width(), Twips::toPx(1900));
    }

    // Clicking a clue before Use warns once and leaves the focus on Use.
    void clueBeforeUsePuzzleWarnsOnce()
    {
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // Start, but no Use yet.
        click(button(w, "Command1"));
        // The warning is expected here.
        env.dialogs->expectMessage(kWarning, QStringLiteral("Cross Word Activity"), 48);
        // Clicking a clue before Use must warn.
        QListWidget *across = list(w, 1);
        // The click is aimed at the middle of row 1.
        QTest::mouseClick(across->viewport(), Qt::LeftButton, {}, across->visualItemRect(across->item(1)).center());
        settle();
        // Exactly one warning.
        QCOMPARE(env.dialogs->shown.size(), 1);
        // A beep goes with the warning.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        // The focus is sent to Use (Command5).
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        // The clicked clue is not left selected.
        QCOMPARE(across->selectedItems().size(), 0);
        // No entry box before Use.
        QVERIFY(!button(w, "Command3D1")->isVisible());
        // The window coming back to the front asks nothing more.
        p.main->activateWindow();
        settle();
        // The crossword window comes back to the front.
        w->activateWindow();
        settle();
        // Still one warning.
        QCOMPARE(env.dialogs->shown.size(), 1);
        // A board click warns as well.
        env.dialogs->expectMessage(kWarning, QStringLiteral("Cross Word Activity"), 48);
        // Clicks a cell, still before Use.
        QTest::mouseClick(w->cell(0), Qt::LeftButton, {}, QPoint(3, 3));
        settle();
        // The second warning.
        QCOMPARE(env.dialogs->shown.size(), 2);
        // The focus is back on Use.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
    }

    // ------------------------------------------------------------------------------------------
    // Letter entry

    void typing()
    {
        // Typing a word, mistakes and all, then entering it.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The entry box is a button that shows the typed letters.
        QPushButton *entry = button(w, "Command3D1");
        // The Down list gets the focus.
        list(w, 2)->setFocus();
        settle();
        // HABIT is the first Down clue.
        list(w, 2)->setCurrentRow(0); // HABIT
        settle();
        // The current answer is the one the test will type.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        // The first letter is typed into the list: it moves the focus to the entry box and enters
        // the letter there, since the box reads HABIT after "abit".
        QTest::keyClicks(list(w, 2), QStringLiteral("h"));
        settle();
        // The focus has moved to the entry box.
        QCOMPARE(w->focusWidget(), entry);
        QTest::keyClicks(entry, QStringLiteral("abit"));
        // Letters are shown in upper case.
        QCOMPARE(entry->text(), QStringLiteral("HABIT"));
        // No beep so far.
        QVERIFY(env.sound->events.isEmpty());
        // A sixth letter for a five-letter word beeps and is not added.
        QTest::keyClick(entry, Qt::Key_S);
        // The text is unchanged.
        QCOMPARE(entry->text(), QStringLiteral("HABIT"));
        // Exactly one beep.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("beep")});
        // Backspace removes the last letter.
        QTest::keyClick(entry, Qt::Key_Backspace);
        // One letter fewer.
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        // Delete types nothing, in the entry box or from a list.
        pressDelete(entry);
        // Delete leaves the text alone.
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        // A digit, a space and a comma typed into the box are dropped without a beep: the count
        // stays at 1.
        QTest::keyClicks(entry, QStringLiteral("7 ,"));
        // Nothing was added.
        QCOMPARE(entry->text(), QStringLiteral("HABI"));
        // Still one beep.
        QCOMPARE(env.sound->events.size(), 1);
        // Restores the word to HABIT.
        QTest::keyClick(entry, Qt::Key_T);
        // Enter presses the entry box: the letters go into the board, the Down list moves on.
        QTest::keyClick(entry, Qt::Key_Return);
        // Lets the Return's effects finish.
        settle();
        // The five letters of HABIT appear Down from cell 0.
        for (int j = 0; j < 5; ++j)
            QCOMPARE(w->letter(j * 13)->text(), QString(QStringLiteral("HABIT").at(j)));
        // An entered letter takes 0x800000.
        QCOMPARE(w->letterColor(0), 0x800000u);
        // The Down list moves on to the next clue, IDOL.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("IDOL"));
        // The entry box is cleared.
        QCOMPARE(entry->text(), QString());
        // The focus goes back to the Down list.
        QCOMPARE(w->focusWidget(), list(w, 2));
        // Delete from the list queues no key and types nothing.
        pressDelete(list(w, 2));
        // Lets any reaction to the Delete finish.
        settle();
        // No key is waiting.
        QCOMPARE(w->round().PendingKey, 0);
        // The entry box stays empty.
        QCOMPARE(entry->text(), QString());
    }

    void pendingKeysFromTheList()
    {
        // Keys typed in a clue list carry over into the entry box.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The entry box is a button.
        QPushButton *entry = button(w, "Command3D1");
        // A digit typed into the list is entered (it skips the filter); then the entry is full.
        QTest::keyClick(entry, Qt::Key_Backspace);
        // The Across list gets the focus.
        list(w, 1)->setFocus();
        settle();
        // NEW is row 3 of the Across list.
        list(w, 1)->setCurrentRow(3); // NEW
        settle();
        // A digit typed in the list reaches the entry box, although the box itself drops digits.
        QTest::keyClick(list(w, 1), Qt::Key_5);
        // Lets the list's key reach the entry box.
        settle();
        // The entry box holds the digit.
        QCOMPARE(entry->text(), QStringLiteral("5"));
        // Two more letters fill the three places of NEW.
        QTest::keyClicks(entry, QStringLiteral("ab"));
        // Three characters: the digit and two letters.
        QCOMPARE(entry->text(), QStringLiteral("5AB"));
        // Shift+Up goes to the clue before, Shift+Down to the one after.
        QTest::keyClick(entry, Qt::Key_Up, Qt::ShiftModifier);
        // Lets the move finish.
        settle();
        // Row 2.
        QCOMPARE(list(w, 1)->currentRow(), 2);
        // The focus is back on the Across list.
        QCOMPARE(w->focusWidget(), list(w, 1));
        // A key on row 2's clue, before Shift+Down.
        QTest::keyClick(list(w, 1), Qt::Key_X);
        // Lets that key reach the entry box.
        settle();
        // Shift+Down from the box goes forward to row 3.
        QTest::keyClick(entry, Qt::Key_Down, Qt::ShiftModifier);
        // Lets the move finish.
        settle();
        // Row 3.
        QCOMPARE(list(w, 1)->currentRow(), 3);
        // A space typed in the list is entered as a space.
        QTest::keyClick(list(w, 1), Qt::Key_Space);
        // Lets the space reach the entry box.
        settle();
        // The entry box holds just the space.
        QCOMPARE(entry->text(), QStringLiteral(" "));
    }

    void tabFromTheAcrossListChoosesTheFirstDownClue()
    {
        // Tab from the Across list selects the first Down clue.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The Across list gets the focus.
        list(w, 1)->setFocus();
        settle();
        // The Tab key is pressed in the Across list.
        QTest::keyClick(list(w, 1), Qt::Key_Tab);
        // Lets the focus move finish.
        settle();
        // The focus is on the Down list.
        QCOMPARE(w->focusWidget(), list(w, 2));
        // The first Down clue is current.
        QCOMPARE(list(w, 2)->currentRow(), 0);
        // Its answer is HABIT.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        // The flag reads 0 once the Down clue has been chosen.
        QCOMPARE(w->SelectFirstDownClue, 0);
    }

    // Entering the last Across word moves on to 1 Down.
    void lastAcrossMovesToDownOne()
    {
        // The known puzzle.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        QListWidget *across = list(w, 1);
        // The last row of the Across list holds WATCH.
        across->setCurrentRow(across->count() - 1); // WATCH
        settle();
        // The entry box.
        QPushButton *entry = button(w, "Command3D1");
        // The Across list gets the focus before typing.
        across->setFocus();
        // 'w' goes to the list and the rest to the entry box, which has the focus by then.
        typeText(QStringLiteral("watch"));
        // All five letters are in the box.
        QCOMPARE(entry->text(), QStringLiteral("WATCH"));
        // Clicking the entry box enters the word.
        click(entry);
        // WATCH starts at cell 99.
        QCOMPARE(w->letter(99)->text(), QStringLiteral("W"));
        // After the last Across word the focus moves to the Down list.
        QCOMPARE(w->focusWidget(), list(w, 2));
        // Its first clue.
        QCOMPARE(list(w, 2)->currentRow(), 0);
        // The current answer is HABIT.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HABIT"));
        // The info panel shows 1 Down.
        QCOMPARE(info(w), QStringLiteral("1  - Down"));
        // An empty entry box click gives the list the focus back.
        click(entry);
        // The focus is still on the Down list.
        QCOMPARE(w->focusWidget(), list(w, 2));
    }

    // ------------------------------------------------------------------------------------------
    // Checking

    void accuracyPercent_data()
    {
        // The part of the whole.
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("percent");
        // 7 of 15 is 46.67 %, which rounds to 47.
        QTest::newRow("7 of 15") << 7 << 15 << 47;
        // 8 of 15 is 53.33 %, which rounds to 53.
        QTest::newRow("8 of 15") << 8 << 15 << 53;
        // 11 of 22 is exactly 50 %.
        QTest::newRow("11 of 22") << 11 << 22 << 50;
        // 1 of 200 is 0.5 %, and the expected 1 shows that a half rounds up.
        QTest::newRow("1 of 200") << 1 << 200 << 1;
        // The whole gives 100.
        QTest::newRow("20 of 20") << 20 << 20 << 100;
    }
    // Checks the percentage arithmetic on its own, without a window.
    void accuracyPercent()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(int, percent);
        // A static function, so no window is needed.
        QCOMPARE(Form25::AccuracyPercent(part, whole), percent);
    }

    // Checks a board with correct, wrong and blank words, then the results clearing and the sound
    // rules.
    void checkMixedBoard()
    {
        // Both sound files must exist for the play events expected below.
        TestEnvironment env;
        // The file for the right-answer sound.
        addSound(env, QStringLiteral("Right.wav"));
        // The file for the wrong-answer sound.
        addSound(env, QStringLiteral("Wrong.wav"));
        Program p;
        // The sound names are set after Program but before the window opens.
        HINFO1::CorrectSound = QStringLiteral("Right.wav");
        HINFO1::IncorrectSound = QStringLiteral("Wrong.wav");
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // Every answer starts out correct.
        fillAnswers(w);
        // Cell 99 starts WATCH Across and WINDOW Down, so clearing it blanks both words.
        w->setCellLetter(99, QString()); // WATCH and WINDOW blank
        // A wrong letter in cell 92 spoils both words through it, RIVER and OAR.
        w->setCellLetter(92, QStringLiteral("X")); // RIVER and OAR wrong
        QStringList barsSeen;
        // The three bars are read while the sound plays, since that is when the check shows them.
        env.sound->whilePlaying = [&] {
            // The three bars are read in order.
            for (int i = 0; i < 3; ++i)
                barsSeen << QString::number(w->findChild<Panel3D *>(QStringLiteral("Panel3D15_%1").arg(i))->floodPercent());
        };
        // Check.
        click(button(w, "Command3"));
        // 16 correct words.
        QCOMPARE(w->round().CorrectCount, 16);
        // 2 wrong words.
        QCOMPARE(w->round().WrongCount, 2);
        // 2 blank words.
        QCOMPARE(w->round().BlankCount, 2);
        // 16, 2 and 2 of 20 words give bars of 80, 10 and 10 percent.
        QCOMPARE(barsSeen, (QStringList{"80", "10", "10"}));
        // Any wrong word plays the wrong-answer sound, and only that one.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Wrong.wav")});
        // The score panel texts.
        QCOMPARE(panel(w, QStringLiteral("Panel3D19"))->caption(), QStringLiteral("Correct = 16"));
        QCOMPARE(panel(w, QStringLiteral("Panel3D20"))->caption(), QStringLiteral("Wrong = 2"));
        QCOMPARE(panel(w, QStringLiteral("Panel3D21"))->caption(), QStringLiteral("Blank = 2"));
        // The results stay up after the check.
        QVERIFY(panel(w, QStringLiteral("Panel3D21"))->isVisible());
        // The results-shown mark is 9 after a check.
        QCOMPARE(w->ResultsShownMark, 9);
        // The cleared cell takes the blank colour.
        QCOMPARE(w->cellColor(99), 0xFF00FFu);
        // Letters of the blank words take the same colour as the cleared cell.
        for (int c : {100, 102, 103, 86})
            QCOMPARE(w->letterColor(c), 0xFF00FFu);
        // A letter a Blank word shares with a Correct one (EAT, NEW) ends blue.
        QCOMPARE(w->letterColor(101), 0x800000u);
        // Cell 34 is shared with a correct word too.
        QCOMPARE(w->letterColor(34), 0x800000u);
        // Letters of the two wrong words take 0xFF.
        for (int c : {92, 93, 94, 95, 96, 66, 79})
            QCOMPARE(w->letterColor(c), 0xFFu);
        // Letters of a correct word keep 0x800000.
        QCOMPARE(w->letterColor(0), 0x800000u);
        // The next key clears the results.
        QTest::keyClick(w->focusWidget(), Qt::Key_A);
        // Lets the key's effects finish.
        settle();
        // The blank count is hidden again.
        QVERIFY(!panel(w, QStringLiteral("Panel3D21"))->isVisible());

        // Some right, none wrong, some blank: the right-answer sound; only blanks: none.
        env.sound->events.clear();
        // No bars are read during this sound.
        env.sound->whilePlaying = {};
        // Refills every answer.
        fillAnswers(w);
        // Blanks only WATCH and WINDOW.
        w->setCellLetter(99, QString());
        // Check.
        click(button(w, "Command3"));
        // Right words with blanks, but none wrong, play the right-answer sound.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Right.wav")});
        // Third check: an empty board.
        env.sound->events.clear();
        // Clears all 104 cells.
        for (int i = 0; i < 104; ++i)
            w->setCellLetter(i, QString());
        // Check.
        click(button(w, "Command3"));
        // All 20 words are blank.
        QCOMPARE(w->round().BlankCount, 20);
        // An all-blank board plays no sound.
        QVERIFY(env.sound->events.isEmpty());
    }

    // In full screen the check's 14-point heading is scaled as the panel's own 12-point caption is.
    void checkHeadingFollowsTheScaling()
    {
        // The heading of the check is scaled with the panel's caption.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // Full-screen mode, in which the scaler is used.
        QCOMPARE(HINFO1::DisplayMode, 0);
        // The puzzle in use.
        startAndUse(w);
        // A correct board, so the check reports.
        fillAnswers(w);
        // A screen larger than the design, as the test screen is not.
        w->scaler()->setDesignSize(w->scaler()->designSize() * 2 / 3);
        // Applies the new scaling.
        w->scaler()->apply();
        // The info panel, whose caption is the check's heading.
        Panel3D *info = panel(w, QStringLiteral("Panel3D12"));
        // The panel's own caption size after scaling.
        const double captionPoints = info->font().pointSizeF();
        // The 12-point caption has been scaled up.
        QVERIFY(captionPoints > 12.5);
        // The heading's font is read during the check's pause.
        QFont during;
        // The font is read while the check sleeps, while the heading is shown.
        env.clock->whileSleeping = [&] { during = info->font(); };
        // Check.
        click(button(w, "Command3"));
        // As large as the scaled 14 points, unless that would leave the panel no margin.
        const double scaled = captionPoints * 14 / 12;
        // The width of the heading line in that font.
        const int width = QFontMetrics(during).horizontalAdvance(QStringLiteral("Correct Wrong Blank"));
        // Larger than the unscaled 14 points.
        QVERIFY(during.pointSizeF() > 14.5);
        // The heading fits with more than 10 pixels to spare.
        QVERIFY(width < info->width() - 10);
        // Either the size is the scaled one within half a point, or the text runs within 40 pixels
        // of the panel's width, where the size may be kept smaller.
        QVERIFY(qAbs(during.pointSizeF() - scaled) < 0.5 || width > info->width() - 40);
    }

    void checkOnADownWordKeepsItsResults()
    {
        // A check made from a Down clue leaves its results on screen.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The Down list gets the focus.
        list(w, 2)->setFocus();
        settle();
        // HABIT is row 0 of the Down list.
        list(w, 2)->setCurrentRow(0); // HABIT
        settle();
        // Check with the Down list current.
        click(button(w, "Command3"));
        // The check goes back to the Down list, whose queued Down arrow moves on to the next clue;
        // the counts stay up until the user's next action.
        QCOMPARE(w->focusWidget(), list(w, 2));
        // The queued Down arrow moved the list from row 0 to row 1.
        QCOMPARE(list(w, 2)->currentRow(), 1);
        // That is IDOL.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("IDOL"));
        // The results-shown mark.
        QCOMPARE(w->ResultsShownMark, 9);
        // The blank count is still shown.
        QVERIFY(panel(w, QStringLiteral("Panel3D21"))->isVisible());
        // The board is empty, so all 20 words are blank.
        QCOMPARE(panel(w, QStringLiteral("Panel3D21"))->caption(), QStringLiteral("Blank = 20"));
        // A cell click is the user's next action.
        QTest::mouseClick(w->cell(0), Qt::LeftButton, {}, QPoint(3, 3));
        // Lets the click's effects finish.
        settle();
        // That action hides the results.
        QVERIFY(!panel(w, QStringLiteral("Panel3D21"))->isVisible());
    }

    void exitButtonFocusDropsTheDownClue()
    {
        // Tabbing to Exit drops the chosen Down clue.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The Down list gets the focus.
        list(w, 2)->setFocus();
        settle();
        // IDOL is row 1, starting at cell 2.
        list(w, 2)->setCurrentRow(1); // IDOL
        settle();
        // Its first cell is highlighted.
        QCOMPARE(w->cellColor(2), 0xFFFF00u);
        // Tab focus on Exit, as a user tabbing would give it.
        button(w, "Command2")->setFocus(Qt::TabFocusReason);
        // Lets the focus change finish.
        settle();
        // The info panel names the focused button.
        QCOMPARE(info(w), QStringLiteral("Exit Button"));
        // The highlight is cleared.
        QCOMPARE(w->cellColor(2), 0xFFFFFFu);
        // The Down list index holds the value the window sets on this path.
        QCOMPARE(w->DownListIndex, 1111);
        // Word Help is disabled while no clue is chosen.
        QVERIFY(!button(w, "Command4")->isEnabled());
        // The Down list keeps no selection.
        QVERIFY(list(w, 2)->selectedItems().isEmpty());
        // The Across list's next focus starts at its first clue and gives Word Help back.
        list(w, 1)->setFocus(Qt::TabFocusReason);
        // Lets the focus change finish.
        settle();
        // The first Across clue is chosen.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HAIL"));
        // Word Help is enabled again.
        QVERIFY(button(w, "Command4")->isEnabled());
    }

    void solvedPuzzle()
    {
        // A solved board: messages, sound, face, then the next round.
        TestEnvironment env;
        // The right-answer sound file must exist.
        addSound(env, QStringLiteral("Right.wav"));
        Program p;
        // Set before the window opens.
        HINFO1::CorrectSound = QStringLiteral("Right.wav");
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // Every answer is correct.
        fillAnswers(w);
        // Watches whether the face panel appears during the check.
        ShowWatcher face;
        // Panel3D27 is the face panel.
        panel(w, QStringLiteral("Panel3D27"))->installEventFilter(&face);
        // The two score captions are read while the sound plays.
        QStringList lines;
        // Read during the sound.
        env.sound->whilePlaying = [&] {
            lines << panel(w, QStringLiteral("Panel3D20"))->caption() << panel(w, QStringLiteral("Panel3D21"))->caption();
        };
        // Sleep time before the check, so only the check's pauses are measured.
        const qint64 before = env.clock->slept;
        // Check.
        click(button(w, "Command3"));
        // During the sound the two score panels show the solved messages.
        QCOMPARE(lines, (QStringList{"Puzzle Is Correct", "Very Well Done"}));
        // The right-answer sound plays.
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Right.wav")});
        // The face was shown at some point.
        QVERIFY(face.shown);
        // At least 2000 ms of the fake clock's sleep time passes during the check.
        QVERIFY(env.clock->slept - before >= 2000); // the bars' pause, then the face's
        // The face is hidden again afterwards.
        QVERIFY(!panel(w, QStringLiteral("Panel3D27"))->isVisible());
        // The focus goes to Start.
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
        // Start now reads Next.
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Next"));
        // Toolbar button "17" is enabled again.
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // Enter starts the next round.
        QTest::keyClick(button(w, "Command1"), Qt::Key_Return);
        // Lets the new round start.
        settle();
        // The new round stops at Use.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
    }

    void closedDuringTheCheckStopsCleanly()
    {
        // Closing the window while the check plays its sound must end the check.
        TestEnvironment env;
        // The right-answer sound file.
        addSound(env, QStringLiteral("Right.wav"));
        // The known puzzle.
        Program p;
        // Set before the window opens.
        HINFO1::CorrectSound = QStringLiteral("Right.wav");
        // The window.
        Form25 *w = p.open();
        startAndUse(w);
        // A correct board, so the sound plays.
        fillAnswers(w);
        // QPointer becomes null once the window is deleted.
        QPointer<Form25> guard(w);
        // Closes the window from inside the sound call.
        env.sound->whilePlaying = [&] { w->close(); };
        // Check.
        click(button(w, "Command3"));
        // The window is deleted.
        QTRY_VERIFY(!guard);
        // The main window is shown.
        QVERIFY(p.main->isVisible());
        // The shared print mark is cleared even though the check was cut short.
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
    }

    void checkBeforeAnyRoundDoesNothing()
    {
        // A check before any round.
        TestEnvironment env;
        Program p;
        // The window at the opening stage.
        Form25 *w = p.open();
        // The cursor history is cleared so only the check's changes would show.
        env.cursor->history.clear();
        // Calls the check directly; the Check button itself is disabled before a round.
        w->CheckPuzzle();
        // The cursor is not touched.
        QVERIFY(env.cursor->history.isEmpty());
        // The info panel keeps its opening caption.
        QCOMPARE(info(w), QStringLiteral("Information Panel"));
    }

    // ------------------------------------------------------------------------------------------
    // Word help

    void wordHelpLimitCycles()
    {
        // Word help options before a round, then with a drawn puzzle.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // Before a round, Word Help opens the word help options panel.
        click(button(w, "Command4"));
        // The options panel is shown.
        QVERIFY(panel(w, QStringLiteral("Panel3D23"))->isVisible());
        // Command7 closes the panel and has the focus.
        QCOMPARE(w->focusWidget(), button(w, "Command7"));
        // The menu item is checked while the panel is open.
        QVERIFY(item(w, "mOW")->isChecked());
        // The limit shown after each press.
        QStringList shown;
        // Four presses of Command8.
        for (int i = 0; i < 4; ++i) {
            click(button(w, "Command8"));
            shown << panel(w, QStringLiteral("Panel3D24"))->caption();
        }
        // Command8 steps the limit up from 3, wrapping from 6 to 0.
        QCOMPARE(shown, (QStringList{"4", "5", "6", "0"}));
        // Command9 steps it down, wrapping from 0 to 6.
        click(button(w, "Command9"));
        // The limit is now 6.
        QCOMPARE(panel(w, QStringLiteral("Panel3D24"))->caption(), QStringLiteral("6"));
        // Command7 closes the panel.
        click(button(w, "Command7"));
        // The panel is hidden.
        QVERIFY(!panel(w, QStringLiteral("Panel3D23"))->isVisible());
        // The menu item is unchecked.
        QVERIFY(!item(w, "mOW")->isChecked());
        // The options are open again.
        QVERIFY(item(w, "mOS")->isEnabled());
        QVERIFY(item(w, "mOPL")->isEnabled());
        // The frames are enabled.
        QVERIFY(child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled());
        // Both frames are enabled.
        QVERIFY(child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled());

        // Limit 0: no word help for the next puzzle. While the drawn puzzle waits, the level
        // stays locked (a new level would empty the board under it), by the menu and the frames.
        click(button(w, "Command1"));
        // Command10 opens the options while a puzzle is offered.
        click(button(w, "Command10"));
        // From 6 the next press wraps to 0.
        click(button(w, "Command8")); // 6 -> 0
        // Closes the panel.
        click(button(w, "Command7"));
        // The focus goes back to Use.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        // Use is still enabled.
        QVERIFY(item(w, "mOUse")->isEnabled());
        // The frames stay locked.
        QVERIFY(!child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled());
        // Both frames are locked.
        QVERIFY(!child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled());
        // The level menu is locked.
        QVERIFY(!item(w, "mOPL")->isEnabled());
        // Use.
        click(button(w, "Command5"));
        // With a limit of 0 there is no Word Help.
        QVERIFY(!button(w, "Command4")->isEnabled());
    }

    void wordHelpQuestions()
    {
        // The question, the answers, and running out of helps.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // Opens the options.
        click(button(w, "Command4"));
        // Two steps down from 3 give a limit of 1.
        click(button(w, "Command9"));
        // The second step.
        click(button(w, "Command9")); // limit 1
        // Closes the options.
        click(button(w, "Command7"));
        // The puzzle in use with HAIL current.
        startAndUse(w);
        // With one help left the question says "Help"; twoHelpsLeftSaysHelps checks the plural.
        const QString ask = QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 1 Help left!");
        // The first answer is No.
        env.dialogs->expectMessage(ask, QStringLiteral("Word Help"), 276, AnswerNo);
        // Word Help.
        click(button(w, "Command4"));
        // No leaves the count alone.
        QCOMPARE(w->round().WordHelpsLeft, 1);
        // The focus goes to the Across list.
        QCOMPARE(w->focusWidget(), list(w, 1));
        // The second answer is Yes.
        env.dialogs->expectMessage(ask, QStringLiteral("Word Help"), 276, AnswerYes);
        // Word Help.
        click(button(w, "Command4"));
        // Yes uses the help.
        QCOMPARE(w->round().WordHelpsLeft, 0);
        // HAIL's letters fill cells 0 to 3.
        for (int j = 0; j < 4; ++j)
            QCOMPARE(w->letter(j)->text(), QString(QStringLiteral("HAIL").at(j)));
        // The next Across word, BOOKS, becomes current.
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("BOOKS"));
        // The button stays enabled until it is pressed again.
        QVERIFY(button(w, "Command4")->isEnabled());
        // With no helps left, the next press shows this notice.
        env.dialogs->expectMessage(QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"),
                                   QStringLiteral("Word Help"), 16);
        // Word Help.
        click(button(w, "Command4"));
        // The button is disabled.
        QVERIFY(!button(w, "Command4")->isEnabled());
        // So is the menu item.
        QVERIFY(!item(w, "mOWH")->isEnabled());
        // The focus stays on the Across list.
        QCOMPARE(w->focusWidget(), list(w, 1));

        // A word given by help is judged correct.
        fillAnswers(w);
        // Check.
        click(button(w, "Command3"));
        // All 20 words are correct, including the one given by help.
        QCOMPARE(w->round().CorrectCount, 20);
    }

    void twoHelpsLeftSaysHelps()
    {
        // With two helps left the question uses the plural.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        // Opens the options.
        click(button(w, "Command4"));
        // One step down from 3 gives 2.
        click(button(w, "Command9")); // limit 2
        // Closes the options.
        click(button(w, "Command7"));
        // The puzzle in use.
        startAndUse(w);
        // The plural "Helps" in the question.
        env.dialogs->expectMessage(QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 2 Helps left!"),
                                   QStringLiteral("Word Help"), 276, AnswerNo);
        // The menu item asks the same question as the button.
        item(w, "mOWH")->trigger();
        // Lets the question run.
        settle();
        // No keeps both helps.
        QCOMPARE(w->round().WordHelpsLeft, 2);
    }

    // ------------------------------------------------------------------------------------------
    // Reveal

    void revealAllWords()
    {
        // Revealing: No keeps the round, Yes fills the board.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The Down list gets the focus.
        list(w, 2)->setFocus();
        settle();
        // Answered No first.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerNo);
        // mOEnd.
        item(w, "mOEnd")->trigger();
        // Lets the question run.
        settle();
        // No leaves the Down list active.
        QCOMPARE(w->ActiveList, 2);
        // Its focus is kept.
        QCOMPARE(w->focusWidget(), list(w, 2));
        // The print mark is still "S".
        QCOMPARE(HINFO1::PrintColor.toText(), QStringLiteral("S"));

        // Then answered Yes.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
        // mOEnd again.
        item(w, "mOEnd")->trigger();
        // Lets the reveal run.
        settle();
        // Blocked cells are skipped.
        const QString pattern = w->round().BoardPattern;
        // Every open cell of the 104.
        for (int i = 0; i < 104; ++i) {
            // Blocked cells are skipped.
            if (pattern.at(i) == u'*')
                continue;
            // Every open cell holds a letter; a failure names the cell.
            QVERIFY2(!w->letter(i)->text().isEmpty(), qPrintable(QString::number(i)));
            // The cell is white.
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            // The letter takes 0x800000.
            QCOMPARE(w->letterColor(i), 0x800000u);
        }
        // The entry box is gone.
        QVERIFY(!button(w, "Command3D1")->isVisible());
        // Toolbar button "17" is enabled again.
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // RoundPhase 1: the round is over.
        QCOMPARE(w->round().RoundPhase, 1);
        // The print mark is cleared.
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
    }

    // With a Down clue current the check's return to the Down list must not move it on during
    // the question: every revealed word ends dark blue on white, and no word is highlighted.
    void revealWithADownClueCurrent()
    {
        // The reveal with a Down clue current.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // Cell 2 starts only IDOL, a Down word.
        QTest::mouseClick(w->cell(2), Qt::LeftButton, {}, QPoint(3, 3));
        // Lets the click's effects finish.
        settle();
        // The direction is Down.
        QCOMPARE(w->WordDirection, 2);
        // The question is modal: the window's pending events run while it is up.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes,
                                   [] { QCoreApplication::processEvents(); });
        // mOEnd.
        item(w, "mOEnd")->trigger();
        // Lets the reveal finish.
        settle();
        // The registered question was asked.
        QVERIFY(env.dialogs->allUsed());
        // The board pattern.
        const QString pattern = w->round().BoardPattern;
        // Every open cell of the 104.
        for (int i = 0; i < 104; ++i) {
            // Blocked cells are skipped.
            if (pattern.at(i) == u'*')
                continue;
            // No cell is left highlighted.
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            // Every letter takes 0x800000.
            QCOMPARE(w->letterColor(i), 0x800000u);
        }
    }

    void revealOnACorrectBoardAsksNothing()
    {
        // On a correct board the reveal asks nothing.
        TestEnvironment env;
        Program p;
        // The known puzzle.
        Form25 *w = p.open();
        startAndUse(w);
        // The board is already correct.
        fillAnswers(w);
        // mOEnd.
        item(w, "mOEnd")->trigger();
        // Lets it run.
        settle();
        // No question is shown.
        QVERIFY(env.dialogs->shown.isEmpty());
        // The round still ends, with Start reading Next.
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Next"));
        // Next is enabled.
        QVERIFY(button(w, "Command1")->isEnabled());
    }
};

// Builds the application object and runs every private slot in order; each _data slot supplies the
// rows for the slot of the same name.
QTEST_MAIN(TestCrosswordWindow)
#include "tst_crossword_window.moc"
