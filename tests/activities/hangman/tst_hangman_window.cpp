// The Hangman window: its load, the level and display choices, the play of a word by clicks and
// typed letters, the figure, the loss and win sequences, and closing in the middle of them.
#include "hangman_fixture.h"
#include "activities/hangman/hangman_figure.h"
#include "activities/hangman/hangman_window.h"
#include "app/register_windows.h"
#include "fakes.h"
#include "window_helpers.h"
#include "platform/colors.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/widgets/panel3d.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shared/window_catalogue.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Each text is what the message panel SSPanel8 shows at one point of a word: after a hit, after a
// miss, during the loss sound, during the win sound, and once the closing motion has ended; the
// tests compare its caption with these exactly, line breaks included.
const QString kHit = QStringLiteral("Very Good!!!\rAt Least One Letter\rWas Found!");
const QString kMiss = QStringLiteral("SORRY!!!\rNo Matching Letters\rWere Found!");
const QString kLost = QStringLiteral("REALLY SORRY!!!!!\rThe Time Has Come!!!!!");
const QString kWon = QStringLiteral("EXCELLENT!\rYou have Correctly Spelled the Word!");
const QString kNext = QStringLiteral("Click Next To Continue");
// SSPanel10 already carries this caption at load, and the win row "kept texts" expects it again in
// round one.
const QString kBackground = QStringLiteral("Another Good Person Goes Free");

// The window opened from its toolbar button, with answer sounds the fake tells apart.
struct Board : OpenedWindow<Hangman, Panel3D> {
    // A reference to the test's own environment, so start() can script the fake random source and
    // the tests can read the fake sound, help and dialog records.
    TestEnvironment &env;

    // The answer sounds are scripted before openAt, so the window's load already meets them.
    explicit Board(TestEnvironment &e) : env(e)
    {
        scriptAnswerSounds(env);
        QVERIFY(openAt(4));
    }

    // Slot i is the panel that shows letter i of the word; thirteen of them exist, and a word uses
    // only its first WordLength.
    Panel3D *slot(int i) const { return find(QStringLiteral("SSPanel3_%1").arg(i)); }
    QPushButton *letter(QChar c) const
    {
        // The button's number comes from letterIndex, the same index GuessHangmanLetter takes, so
        // a click and a guess() reach the same letter.
        return find<QPushButton>(QStringLiteral("SSCommand1_%1").arg(letterIndex(c)));
    }
    QString message() const { return find(QStringLiteral("SSPanel8"))->caption(); }
    // The figure panel, whose shapes shownShapes reads and whose place figureTop and figureLeft
    // report.
    HangmanFigurePanel *figure() const { return find<HangmanFigurePanel>(QStringLiteral("SSPanel1")); }
    QList<int> shownShapes() const
    {
        QList<int> shapes;
        // Shapes 5 to 20 are the figure's sixteen parts; a full figure shows all of them, as the
        // win and random-order tests check, and the result comes out in ascending order.
        for (int s = 5; s <= 20; ++s)
            if (figure()->isShapeVisible(s))
                shapes << s;
        return shapes;
    }
    QString shownWord() const
    {
        QString text;
        // An empty caption reads as an underscore, so BELL with only L found reads "__LL".
        for (int i = 0; i < w->game().Words.WordLength; ++i)
            text += slot(i)->caption().isEmpty() ? QStringLiteral("_") : slot(i)->caption();
        return text;
    }
    // Starts a word of the chosen level (0 to 4) at a position of its list.
    void start(int levelIndex, int position)
    {
        w->findChild<QAction *>(QStringLiteral("mOW1_%1").arg(levelIndex))->trigger();
        // Pushed to the front so this draw is taken before any value a test queued earlier. Menu
        // items count levels from 0 and the word lists from 1, hence levelIndex + 1; start(0, 7)
        // draws position 7 of level 1's list, which is BELL.
        env.random->script.push_front(drawing(position, w->game().Words.ListSize[levelIndex + 1]));
        // Command2 is the Start button, which reads "&Next" once a word is under way.
        w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    }
    // Goes straight to the window's guess method, skipping the button's click handling.
    void guess(QChar c) { w->GuessHangmanLetter(letterIndex(c)); }
    // The figure's motion that ends a word runs on from the event loop: its end shows Next.
    void waitForNext() const { QTRY_COMPARE(message(), kNext); }
    // Letters the word in play does not hold, in alphabetical order.
    QString missingLetters() const { return lettersNotIn(w->game().Words.CurrentWord); }
};

} // namespace

// Each test builds its own TestEnvironment, so no settings, scripted draws or expected dialogs
// carry over from one test to the next.
class TestHangmanWindow : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMainToolbarAndStartsFreshEachTime()
    {
        TestEnvironment env;
        RunningProgram program;
        Startfrm *main = program.main;
        // Button "4" of the main toolbar opens Hangman; the registry finds the window by its name
        // once it is loaded.
        main->toolbar()->button(QStringLiteral("4"))->trigger();
        Hangman *w = nullptr;
        QTRY_VERIFY((w = qobject_cast<Hangman *>(WindowRegistry::find(QStringLiteral("Hangman")))) && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Work the window posted during its load runs here, before the toolbar state is read.
        runPostedEvents();
        QCOMPARE(w->windowTitle(), QStringLiteral("Hangman"));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("4")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        // Button 17 is the one the loss test reads as the sound button: enabled at load, disabled
        // during a word.
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(w->findChild<Panel3D *>(QStringLiteral("SSPanel19"))->isVisible());

        // Half a word at level 3 "In Random Order", then closed by Exit.
        w->findChild<QAction *>(QStringLiteral("mOW1_2"))->trigger();
        // Level 3 (menu index 2) together with random display order, so the reopen below can show
        // both choices reset.
        w->findChild<QAction *>(QStringLiteral("mOHR"))->trigger();
        w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        // Once a word has started, button 17 is disabled.
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        w->GuessHangmanLetter(letterIndex(u'E'));
        // Command1 is Exit; the registry loses the window only after the close has run, hence the
        // waiting check.
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Hangman")));
        QVERIFY(main->isVisible());

        // Reopened by the main window's own method this time, and every choice and count starts
        // again: level index 0, display order 0, no level 3 words used, both score panels at "0",
        // and the button reads Start again.
        main->OpenWindowOfButton(4);
        QTRY_VERIFY((w = qobject_cast<Hangman *>(WindowRegistry::find(QStringLiteral("Hangman")))) && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        runPostedEvents();
        QCOMPARE(w->game().Words.LevelChoice, 0);
        QCOMPARE(w->game().DisplayOrder, 0);
        // Level 3 is UsedCount[3], because the counts are indexed by level from 1 while the menu
        // index was 2.
        QCOMPARE(w->game().Words.UsedCount[3], 0);
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel12"))->caption(), QStringLiteral("0"));
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel14"))->caption(), QStringLiteral("0"));
        QCOMPARE(w->findChild<QPushButton *>(QStringLiteral("Command2"))->text(), QStringLiteral("&Start"));
        QVERIFY(w->findChild<QRadioButton *>(QStringLiteral("SSOption1_0"))->isChecked());
        // Deletes every loaded window and unbinds the catalogue, so nothing from this test stays
        // behind in the process.
        for (QWidget *x : WindowRegistry::loaded())
            delete x;
        WindowCatalogue::unbindAll();
    }

    // In full screen, Hangman restored from its title bar and closed with Esc leaves the main
    // window maximised; the main window's own restore then centres it in the smaller display.
    void closingInFullScreenKeepsTheMainWindowMaximised()
    {
        TestEnvironment env;
        RunningProgram program;
        Startfrm *main = program.main;
        QVERIFY(main->isMaximized());
        // Kept so the maximised geometry can be compared after Hangman closes.
        const QRect fullScreen = main->geometry();
        main->toolbar()->button(QStringLiteral("4"))->trigger();
        QPointer<Hangman> w;
        QTRY_VERIFY((w = qobject_cast<Hangman *>(WindowRegistry::find(QStringLiteral("Hangman")))) && w->isVisible());
        w->showNormal();
        w->move(100, 80); // the restored window dragged aside
        QTRY_VERIFY(!w->isMaximized());
        runPostedEvents();
        QTest::keyClick(w, Qt::Key_Escape);
        // The QPointer turns null once Esc has closed and destroyed the window.
        QTRY_VERIFY(!w);
        QTRY_VERIFY(main->isVisible());
        QVERIFY(main->isMaximized());
        QCOMPARE(main->geometry(), fullScreen);
        // The display mode reads 0 while the main window is maximised and 9 after its restore.
        QCOMPARE(HINFO1::DisplayMode, 0);
        main->showNormal();
        QTRY_COMPARE(HINFO1::DisplayMode, 9);
        // An 800 by 600 frame centred on 640, 512 starts at 240, 212.
        QCOMPARE(main->frameGeometry(), QRect(640 - 400, 512 - 300, 800, 600));
    }

    void loadShowsTheDesignState()
    {
        TestEnvironment env;
        Board b(env);
        // The level description panel shows level 1's text at load and stays visible until a word
        // starts.
        QCOMPARE(b.find(QStringLiteral("SSPanel15"))->caption(), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
        QVERIFY(b.find(QStringLiteral("SSPanel15"))->isVisible());
        QCOMPARE(b.find(QStringLiteral("SSPanel17"))->caption(), QStringLiteral("Other Words"));
        QCOMPARE(b.message(), QStringLiteral("Please Click a Letter\ror Type a Letter."));
        QVERIFY(b.action(QStringLiteral("mOW1_0"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mOHO"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOHR"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mOS"))->isVisible());
        QVERIFY(!b.action(QStringLiteral("mON"))->isVisible());
        // All thirteen letter slots stay hidden until a word is drawn.
        for (int i = 0; i < 13; ++i)
            QVERIFY(b.slot(i)->isHidden());
        QCOMPARE(b.slot(0)->backColor(), Colors::kWindowBackground);
        QVERIFY(b.find(QStringLiteral("SSPanel4"))->isHidden());
        QVERIFY(b.find(QStringLiteral("SSPanel10"))->isHidden());
        QCOMPARE(b.find(QStringLiteral("SSPanel10"))->caption(), kBackground);
        QVERIFY(b.shownShapes().isEmpty());
        // Opening Hangman leaves the print font without underline.
        QCOMPARE(HINFO1::PrintFontUnderline.toBool(), false);

        // Both the Help menu item and toolbar button 19 open help topic 2005, so the fake records
        // it twice.
        b.action(QStringLiteral("mH"))->trigger();
        b.w->MainToolbarClick(19);
        QCOMPARE(env.help->topics, QList<int>({2005, 2005}));
    }

    // The boxes take the system button face whatever the colour for all activities (which the
    // catalogue's table follows to the window's panels).
    void boxesKeepTheButtonFace()
    {
        TestEnvironment env;
        // The colour setting for all activities is written before the window loads, so the load
        // reads this value, not the default.
        WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("255"));
        Board b(env);
        // Every box keeps the button face regardless of that setting.
        for (const char *name : {"Panel3D6", "Panel3D13", "SSPanel2_1", "SSPanel10", "SSPanel11", "SSPanel12",
                                 "SSPanel9", "SSPanel13", "SSPanel14", "SSPanel15", "SSPanel16", "SSPanel8"})
            QVERIFY2(b.find(QLatin1String(name))->backColor() == Colors::kButtonFace, name);
    }

    // The letter buttons have no colour of their own: each looks like a plain button with its
    // letter, whatever colour the window's background is.
    void letterButtonsKeepTheirFace_data()
    {
        QTest::addColumn<QVariant>("background");
        // An invalid QVariant writes no setting, so the window loads the first-run background.
        QTest::newRow("first run's blue") << QVariant();
        QTest::newRow("black") << QVariant(0);
    }
    void letterButtonsKeepTheirFace()
    {
        QFETCH(QVariant, background);
        TestEnvironment env;
        if (background.isValid())
            QVERIFY(WriteTaggedSetting(Settings::BackgroundSetting, TaggedValue(qint32(background.toInt()))));
        Board b(env);
        // With no setting, the background value loaded is 0xFF0000.
        QCOMPARE(HINFO1::BackgroundValue.toInt(), background.isValid() ? background.toInt() : 0xFF0000);
        // A plain button on the box's face (the system's), as the letter buttons stand.
        QWidget box;
        box.setAutoFillBackground(true);
        QCOMPARE(b.find(QStringLiteral("Panel3D6"))->backColor(), Colors::kButtonFace);
        for (QChar c : {u'A', u'M', u'Z'}) {
            QPushButton *letter = b.letter(c);
            // Same text, font, autoDefault and size as the letter button, so any pixel difference
            // can only come from a colour of the letter's own.
            QPushButton plain(letter->text(), &box);
            plain.setFont(letter->font());
            plain.setAutoDefault(true);
            plain.resize(letter->size());
            const auto look = [](QWidget *button) {
                // Both grabs are turned into RGB32, so the two images are compared pixel by pixel
                // in the same format.
                return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
            };
            QCOMPARE(look(letter), look(&plain));
        }
    }

    void levelChoice_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("description");
        QTest::newRow("3") << 2 << "Level 3 Word Level = 6 or 7 Letter Words";
        QTest::newRow("4") << 3 << "Level 4 Word Level = 8 or 9 Letter Words";
        // Index 5 is the sixth item, Computer Selects, which has no level number in its text.
        QTest::newRow("Computer Selects") << 5 << "Computer Randomly Selects from All Words";
    }
    void levelChoice()
    {
        QFETCH(int, index);
        QFETCH(QString, description);
        TestEnvironment env;
        Board b(env);
        Panel3D *panel = b.find(QStringLiteral("SSPanel15"));
        // A click on the description panel hides it; choosing a level below shows it again.
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(panel->isHidden());

        // By the menu: the option follows, only that item carries the mark.
        b.action(QStringLiteral("mOW1_%1").arg(index))->trigger();
        QVERIFY(b.find<QRadioButton>(QStringLiteral("Option3D1_%1").arg(index))->isChecked());
        // The six level items act as one exclusive group: only the chosen index stays checked.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(b.action(QStringLiteral("mOW1_%1").arg(i))->isChecked(), i == index);
        QCOMPARE(panel->caption(), description);
        QVERIFY(panel->isVisible());
        QCOMPARE(b.w->game().Words.LevelChoice, index);

        // By the option button.
        b.find<QRadioButton>(QStringLiteral("Option3D1_0"))->click();
        QCOMPARE(panel->caption(), QStringLiteral("Level 1 Word Level = 4 Letter Words"));
        QVERIFY(b.action(QStringLiteral("mOW1_0"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOW1_%1").arg(index))->isChecked());
    }

    void guessBeforeStartAsksForStart()
    {
        TestEnvironment env;
        Board b(env);
        const QString text = QStringLiteral("Please click Start to begin activity.");
        // Two messages are expected, one for the clicked letter and one for the typed K, and
        // allUsed then proves that each led to the Start message.
        env.dialogs->expectMessage(text, QStringLiteral("Activity Start"), 64);
        b.letter(u'A')->click();
        env.dialogs->expectMessage(text, QStringLiteral("Activity Start"), 64);
        QTest::keyClick(b.w, Qt::Key_K);
        runPostedEvents();
        QVERIFY(env.dialogs->allUsed());
        // The letter stays enabled, so the click before Start did not count as a guess.
        QVERIFY(b.letter(u'A')->isEnabled());
        // A right click on a letter opens the Options menu and guesses nothing.
        QTest::mouseRelease(b.letter(u'B'), Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(b.w->optionsMenu()->isVisible());
        b.w->optionsMenu()->hide();
    }

    void hitsAndMisses()
    {
        TestEnvironment env;
        Board b(env);
        b.start(0, 7);
        QCOMPARE(b.w->game().Words.CurrentWord, QStringLiteral("BELL"));
        QCOMPARE(b.shownWord(), QStringLiteral("____"));
        // A four-letter word shows slots 0 to 3 and keeps slot 4 hidden.
        QVERIFY(b.slot(3)->isVisible() && b.slot(4)->isHidden());
        QVERIFY(b.find(QStringLiteral("SSPanel15"))->isHidden());
        QVERIFY(!b.action(QStringLiteral("mOS"))->isVisible());
        QVERIFY(b.action(QStringLiteral("mON"))->isVisible() && !b.action(QStringLiteral("mON"))->isEnabled());
        // Once a word is under way, the Start item is hidden, Next is shown but disabled, and the
        // word, display and sound choices are locked.
        QVERIFY(!b.action(QStringLiteral("mOW"))->isEnabled() && !b.action(QStringLiteral("mOH"))->isEnabled());
        QVERIFY(!b.find<QWidget>(QStringLiteral("Frame3D1"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOSND"))->isEnabled());
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));

        // A click on another letter while the guess is still handled is ignored.
        env.sound->whilePlaying = [&] { b.letter(u'B')->click(); };
        b.guess(u'L');
        env.sound->whilePlaying = nullptr;
        QCOMPARE(b.shownWord(), QStringLiteral("__LL"));
        QCOMPARE(b.w->game().LettersFound, 2);
        QCOMPARE(b.message(), kHit);
        QCOMPARE(b.find(QStringLiteral("SSPanel8"))->foreColor(), Colors::QBColor(1));
        QCOMPARE(b.find(QStringLiteral("SSPanel16"))->foreColor(), Colors::QBColor(1));
        QVERIFY(b.find(QStringLiteral("SSPanel16"))->isHidden());
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:right.wav")});
        QVERIFY(!b.letter(u'L')->isEnabled());
        QVERIFY(b.letter(u'L')->font().strikeOut());
        QVERIFY(b.letter(u'B')->isEnabled());
        // GuessBusy drops back to 0 once the guess is handled, which lets the next guess in.
        QCOMPARE(b.w->game().GuessBusy, 0);

        // The same letter again: nothing.
        b.guess(u'L');
        // A letter already guessed plays no sound again.
        QCOMPARE(env.sound->events.size(), 1);

        // A typed letter guesses like its button; a digit does nothing.
        QTest::keyClick(b.w, Qt::Key_5);
        QTest::keyClick(b.w, Qt::Key_Q);
        runPostedEvents();
        QCOMPARE(b.message(), kMiss);
        QCOMPARE(b.find(QStringLiteral("SSPanel8"))->foreColor(), Colors::QBColor(4));
        QCOMPARE(b.w->game().MissCount, 1);
        QCOMPARE(b.shownShapes(), QList<int>{5});
        QVERIFY(!b.letter(u'Q')->isEnabled());
        QCOMPARE(env.sound->events.last(), QStringLiteral("play:wrong.wav"));

        // Without a right-answer sound the big letter of a hit stays black.
        HINFO1::CorrectSound = QStringLiteral("99");
        // E is a hit even though no right-answer sound plays, so the message still reads kHit.
        b.guess(u'E');
        QCOMPARE(b.shownWord(), QStringLiteral("_ELL"));
        QCOMPARE(b.find(QStringLiteral("SSPanel16"))->foreColor(), Colors::QBColor(0));
        QCOMPARE(b.message(), kHit);
    }

    // Enter presses the focused button, as Space does: Start, then a letter.
    void enterPressesTheFocusedButton()
    {
        TestEnvironment env;
        Board b(env);
        auto *start = b.find<QPushButton>(QStringLiteral("Command2"));
        // The draw is scripted before Return presses Start, so the word comes out as BELL.
        env.random->script.push_front(drawing(7, b.w->game().Words.ListSize[1]));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        runPostedEvents();
        QCOMPARE(b.w->game().Words.CurrentWord, QStringLiteral("BELL"));
        b.letter(u'L')->setFocus();
        // Enter on the focused L button guesses L, just as a click would.
        QTest::keyClick(b.letter(u'L'), Qt::Key_Enter);
        runPostedEvents();
        QCOMPARE(b.shownWord(), QStringLiteral("__LL"));
    }

    // The focus that Start gives up when it is disabled rests on the window, not on Exit, so a
    // stray Space or Enter during the word presses nothing.
    void startKeepsTheFocusOffExit()
    {
        TestEnvironment env;
        Board b(env);
        auto *start = b.find<QPushButton>(QStringLiteral("Command2"));
        start->setFocus();
        // Space on Start begins a word, which turns the button into "&Next".
        QTest::keyClick(start, Qt::Key_Space);
        runPostedEvents();
        QCOMPARE(start->text(), QStringLiteral("&Next"));
        // The window itself holds the focus.
        QCOMPARE(b.w->focusWidget(), b.w.data());
        QTest::keyClick(b.w, Qt::Key_Space);
        runPostedEvents();
        // A Space on the window pressed nothing, since the window is still open and visible.
        QVERIFY(b.w && b.w->isVisible());
    }

    // A key typed into an open menu chooses its item and guesses nothing.
    void menuKeysChooseItemsWithoutGuessing()
    {
        TestEnvironment env;
        Board b(env);
        QMenu *menu = b.w->optionsMenu();
        // The draw is needed because S in the Options menu chooses Start, which draws a word.
        env.random->script.push_front(drawing(7, b.w->game().Words.ListSize[1]));
        menu->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTest::keyClick(menu, Qt::Key_S);
        runPostedEvents();
        QCOMPARE(b.w->game().Words.CurrentWord, QStringLiteral("BELL"));
        // S stays enabled and no miss is counted, so the key started a word but guessed no letter.
        QVERIFY(b.letter(u'S')->isEnabled());
        QCOMPARE(b.w->game().MissCount, 0);
    }

    void wrongGuessesThatLose_data()
    {
        QTest::addColumn<int>("levelIndex");
        QTest::addColumn<int>("losing");
        QTest::addColumn<QList<int>>("missesPerGuess");
        // Each row gives the number of wrong guesses that reaches ten misses, and the misses that
        // each early guess counts; every later guess counts one. At level 4 the first three count
        // 2, 2, 1, and five more bring the total to 10 on the eighth guess.
        QTest::newRow("level 1") << 0 << 10 << QList<int>{1, 1, 1};
        QTest::newRow("level 3") << 2 << 9 << QList<int>{2, 1, 1};
        QTest::newRow("level 4") << 3 << 8 << QList<int>{2, 2, 1};
        QTest::newRow("level 5") << 4 << 7 << QList<int>{2, 2, 2, 1};
    }
    void wrongGuessesThatLose()
    {
        QFETCH(int, levelIndex);
        QFETCH(int, losing);
        QFETCH(QList<int>, missesPerGuess);
        TestEnvironment env;
        Board b(env);
        b.start(levelIndex, 1);
        const QString wrong = b.missingLetters();
        int misses = 0;
        for (int g = 1; g <= losing; ++g) {
            // The lost-word count stays 0 up to and including the ninth miss.
            QCOMPARE(b.w->game().WordsWrong, 0);
            b.guess(wrong.at(g - 1));
            misses += g <= missesPerGuess.size() ? missesPerGuess.at(g - 1) : 1;
            QCOMPARE(b.w->game().MissCount, misses);
            // In order, each counted miss up to nine adds the stage of its number.
            QList<int> expected;
            // Stages stop at nine: the tenth miss ends the word without adding a stage.
            for (int stage = 1; stage <= qMin(misses, 9); ++stage)
                expected += HangmanGame::stageShapes(stage);
            // Sorted, because shownShapes lists shapes in ascending order, not in stage order.
            std::sort(expected.begin(), expected.end());
            QCOMPARE(b.shownShapes(), expected);
        }
        QCOMPARE(b.w->game().MissCount, 10);
        QCOMPARE(b.w->game().WordsWrong, 1);
        b.waitForNext();
        // Lost: further guesses are ignored until Next.
        const int sounds = int(env.sound->events.size());
        // The next unused wrong letter, guessed after the loss, plays no sound.
        b.guess(wrong.at(losing));
        QCOMPARE(int(env.sound->events.size()), sounds);
    }

    void randomOrderDrawsEveryStageOnce()
    {
        TestEnvironment env;
        Board b(env);
        // Random order is chosen through the menu, and the radio button SSOption1_1 follows it.
        b.action(QStringLiteral("mOHR"))->trigger();
        QVERIFY(b.find<QRadioButton>(QStringLiteral("SSOption1_1"))->isChecked());
        QVERIFY(b.action(QStringLiteral("mOHR"))->isChecked() && !b.action(QStringLiteral("mOHO"))->isChecked());
        b.start(0, 7);
        // Stages drawn again when already shown: 4 and 9 come twice in the script.
        const QList<int> draws{4, 9, 4, 1, 7, 9, 2, 8, 3, 6, 5};
        // Appended after the draw that chose the word, one value for each of the nine stages.
        for (int stage : draws)
            env.random->script.push_back(drawing(stage, 9));
        // The eleven draws with their repeats dropped: each stage already shown is drawn again
        // until a new one comes.
        const QList<int> order{4, 9, 1, 7, 2, 8, 3, 6, 5};
        const QString wrong = b.missingLetters();
        QSet<int> shapes;
        for (int g = 0; g < 9; ++g) {
            b.guess(wrong.at(g));
            for (int s : HangmanGame::stageShapes(order.at(g)))
                shapes.insert(s);
            const QList<int> shown = b.shownShapes();
            QCOMPARE(QSet<int>(shown.begin(), shown.end()), shapes);
            QCOMPARE(b.w->game().LastStage, order.at(g));
        }
        // Every scripted value was used, so each of the two repeats cost an extra draw.
        QVERIFY(env.random->script.empty());
        QCOMPARE(b.shownShapes().size(), 16);
        // The tenth miss loses the word without a stage, since all nine are already shown.
        b.guess(wrong.at(9));
        QCOMPARE(b.w->game().WordsWrong, 1);
    }

    void lossRevealsTheWordAndDrops()
    {
        TestEnvironment env;
        Board b(env);
        b.start(0, 7);
        // L is found first, so after the loss the revealed B and E can be told apart from the
        // guessed Ls.
        b.guess(u'L');
        const QString wrong = b.missingLetters();
        for (int g = 0; g < 9; ++g)
            b.guess(wrong.at(g));
        QString messageDuringSound;
        bool soundEnabledBeforeDrop = false;
        env.sound->whilePlaying = [&] { messageDuringSound = b.message(); };
        // A zero-interval timer fires on every pass of the event loop while the drop runs; at a
        // figure top between 600 and 700, early in a drop that starts at 465, it records whether
        // button 17 is already enabled.
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (b.w && b.w->figureTop() > 600 && b.w->figureTop() < 700)
                soundEnabledBeforeDrop = b.w->toolbar()->isButtonEnabled(QStringLiteral("17"));
        });
        probe.start(0);
        b.guess(wrong.at(9));
        b.waitForNext();
        probe.stop();
        QCOMPARE(messageDuringSound, kLost);
        QVERIFY(soundEnabledBeforeDrop);

        QCOMPARE(b.shownWord(), QStringLiteral("BELL"));
        // Letters that were never found are revealed in QBColor(4), the guessed Ls keep
        // QBColor(1).
        QCOMPARE(b.slot(0)->foreColor(), Colors::QBColor(4));
        QCOMPARE(b.slot(1)->foreColor(), Colors::QBColor(4));
        QCOMPARE(b.slot(2)->foreColor(), Colors::QBColor(1));
        for (QChar c : {u'B', u'E'})
            QCOMPARE(b.letter(c)->palette().color(QPalette::Active, QPalette::ButtonText), Colors::toQColor(Colors::QBColor(4)));
        QCOMPARE(b.letter(u'Z')->palette().color(QPalette::Active, QPalette::ButtonText), Colors::toQColor(Colors::QBColor(0)));
        QCOMPARE(b.find(QStringLiteral("SSPanel14"))->caption(), QStringLiteral("1"));
        // The drop ends at 9499, and the rope end with it.
        QCOMPARE(b.w->figureTop(), 9499.0);
        QCOMPARE(b.find<HangmanRopePanel>(QStringLiteral("SSPanel18"))->ropeEnd(), 9499.0);
        QVERIFY(!b.find<HangmanGallowsArea>(QStringLiteral("SSPanel7"))->gallowsShown());
        QVERIFY(b.find(QStringLiteral("SSPanel2_1"))->isHidden());
        QVERIFY(b.find(QStringLiteral("SSPanel4"))->isVisible());
        QCOMPARE(b.find(QStringLiteral("SSPanel5"))->caption(), QStringLiteral("R. I. P."));
        QCOMPARE(b.message(), kNext);
        auto *next = b.find<QPushButton>(QStringLiteral("Command2"));
        QVERIFY(next->isEnabled());
        QCOMPARE(next->text(), QStringLiteral("&Next"));
        QVERIFY(b.action(QStringLiteral("mON"))->isEnabled() && b.action(QStringLiteral("mOW"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOSND"))->isEnabled());

        // Next brings the gallows back with an empty figure at its place.
        next->click();
        QVERIFY(b.find(QStringLiteral("SSPanel4"))->isHidden());
        QVERIFY(b.find<HangmanGallowsArea>(QStringLiteral("SSPanel7"))->gallowsShown());
        QVERIFY(b.find(QStringLiteral("SSPanel2_1"))->isVisible());
        QVERIFY(b.find(QStringLiteral("SSPanel18"))->isVisible());
        QCOMPARE(b.w->figureTop(), 465.0);
        // 0.375 times 4020 is 1507.5, the figure's left at rest.
        QCOMPARE(b.w->figureLeft(), 0.375 * 4020);
        QVERIFY(b.shownShapes().isEmpty());
        QVERIFY(!next->isEnabled());
        QCOMPARE(b.letter(u'B')->palette().color(QPalette::Active, QPalette::ButtonText), Colors::toQColor(Colors::QBColor(0)));
        // Next clears GuessBusy, so guesses are accepted again.
        QCOMPARE(b.w->game().GuessBusy, 0);
    }

    void winWalksAway_data()
    {
        QTest::addColumn<QList<int>>("speeches");
        QTest::addColumn<QStringList>("texts");
        // The values 1 and 2, drawn from five, choose the two thank-you texts.
        QTest::newRow("thanks") << QList<int>{1, 2} << QStringList{"Thank You!\rYou Saved\rMy Life!", "Thank You!\rYou Are\rWonderful!"};
        // In this row, 4 leaves the load-time caption and 5 leaves the one from round two, going
        // by the expected texts.
        QTest::newRow("kept texts") << QList<int>{4, 3, 5}
                                    << QStringList{kBackground, "Thanks To You!\rA Good Man\rGoes Free!",
                                                   "Thanks To You!\rA Good Man\rGoes Free!"};
    }
    void winWalksAway()
    {
        QFETCH(QList<int>, speeches);
        QFETCH(QStringList, texts);
        TestEnvironment env;
        Board b(env);
        for (int round = 0; round < speeches.size(); ++round) {
            // Positions 7, 8 and 9 of level 1's list give BELL, BENT and BABY.
            b.start(0, 7 + round); // BELL, BENT, BABY
            const QString word = b.w->game().Words.CurrentWord;
            // One miss before the word is spelled; the win still shows all sixteen shapes.
            b.guess(b.missingLetters().at(0));
            QString messageDuringSound;
            env.sound->whilePlaying = [&] { messageDuringSound = b.message(); };
            // Appended, so it is drawn after the letters' draws, when the win picks its text.
            env.random->script.push_back(drawing(speeches.at(round), 5));
            QString guessed;
            // Each distinct letter is guessed once; a repeated letter would be ignored.
            for (QChar c : word) {
                if (!guessed.contains(c)) {
                    guessed += c;
                    b.guess(c);
                }
            }
            env.sound->whilePlaying = nullptr;
            b.waitForNext();
            QCOMPARE(messageDuringSound, kWon);
            QCOMPARE(b.shownWord(), word);
            QCOMPARE(b.find(QStringLiteral("SSPanel12"))->caption(), QString::number(round + 1));
            QCOMPARE(b.shownShapes().size(), 16);
            // The walk ends 3800 to the right of 1507.5, at 5307.5, with the rope and gallows
            // hidden.
            QCOMPARE(b.w->figureLeft(), 0.375 * 4020 + 3800);
            QVERIFY(b.find(QStringLiteral("SSPanel18"))->isHidden());
            QVERIFY(!b.find<HangmanGallowsArea>(QStringLiteral("SSPanel7"))->gallowsShown());
            QVERIFY(b.find(QStringLiteral("SSPanel10"))->isVisible());
            QCOMPARE(b.find(QStringLiteral("SSPanel10"))->caption(), texts.at(round));
            QCOMPARE(b.message(), kNext);
            QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
            QVERIFY(b.find<QPushButton>(QStringLiteral("Command2"))->isEnabled());
            // After a win, GuessBusy reads 99.
            QCOMPARE(b.w->game().GuessBusy, 99);
        }
        // Three won rounds leave the loss count at 0.
        QCOMPARE(b.find(QStringLiteral("SSPanel14"))->caption(), QStringLiteral("0"));
    }

    void closingDuringASequenceStopsIt_data()
    {
        QTest::addColumn<bool>("win");
        QTest::addColumn<bool>("byExitButton");
        QTest::newRow("drop, title bar") << false << false;
        QTest::newRow("drop, Exit") << false << true;
        QTest::newRow("walk, title bar") << true << false;
        QTest::newRow("walk, Exit") << true << true;
    }
    void closingDuringASequenceStopsIt()
    {
        QFETCH(bool, win);
        QFETCH(bool, byExitButton);
        TestEnvironment env;
        Board b(env);
        b.start(0, 7);
        const QString wrong = b.missingLetters();
        if (win) {
            // B and E leave only L of BELL, so guessing L wins and starts the walk; nine misses
            // leave the tenth to start the drop.
            b.guess(u'B');
            b.guess(u'E');
        } else {
            for (int g = 0; g < 9; ++g)
                b.guess(wrong.at(g));
        }
        // Closed from the event loop once the figure has moved a little way.
        QPointer<Hangman> w = b.w;
        QPushButton *exitButton = b.find<QPushButton>(QStringLiteral("Command1"));
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // Once the window is closing or gone, the timer does nothing more.
            if (!w || !w->isVisible())
                return;
            // The walk starts at 1507.5 and the drop at 465, so these limits are reached only
            // after the figure has taken many steps.
            const bool moved = win ? w->figureLeft() > 1800 : w->figureTop() > 1500;
            if (moved) {
                if (byExitButton)
                    exitButton->click();
                else
                    w->close();
            }
        });
        closer.start(0);
        // This guess starts the sequence; the timer then closes the window from the event loop
        // while the motion runs.
        b.guess(win ? u'L' : wrong.at(9));
        // The test passes once the window is destroyed partway through its sequence.
        QTRY_VERIFY(!w);
    }

    void closingDuringAWaitStopsTheGuess()
    {
        TestEnvironment env;
        Board b(env);
        b.start(0, 7);
        QPointer<Hangman> w = b.w;
        // The window closes while the miss sound plays, inside the guess.
        env.sound->whilePlaying = [&] { w->close(); };
        b.guess(u'Z');
        // Once the guess returns, the window is already hidden or gone.
        QVERIFY(!w || !w->isVisible());
        QTRY_VERIFY(!w);
    }
};

// QTEST_MAIN builds a full QApplication, which these widget tests need.
QTEST_MAIN(TestHangmanWindow)
#include "tst_hangman_window.moc"
