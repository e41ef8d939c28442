// The Knowledge Tic-Tac-Toe window: its load and design state, panel colours, help and sound
// commands, question files that cannot serve, Start and the first player, the game end, the
// option groups and their menus.
#include "tictactoe_fixture.h"

#include "app/register_windows.h"
#include "shared/setting_records.h"
#include "core/settings_store.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QMenu>

using namespace ttt;

// Each private slot is one Qt Test case, run in declaration order by the main that QTEST_MAIN
// generates; a slot whose name ends in _data fills the rows that the slot of the same name without
// that suffix reads with QFETCH. Every case builds its own TestEnvironment first, and its help,
// dialogs and random members are what the checks read or script.
class TestTicTacToeWindow : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheToolbarInItsDesignState()
    {
        // The environment comes before the files and the window, so that the files are written
        // where the window will read them.
        TestEnvironment env;
        // The names mix lower and upper case, and the array is indexed by topic - 1. So topic 1
        // gets "ntsctxt5.fil", topic 2 gets "OTTXT5.FIL", and so on, each with that topic's bytes.
        // The check after the panel test relies on this mix to show that a name's case does not
        // matter.
        for (int topic = 1; topic <= 4; ++topic)
            writeFile(env.programFile(QLatin1String(std::array{"ntsctxt5.fil", "OTTXT5.FIL", "histxt5.fil",
                                                                  "dctxt5.fil"}[size_t(topic - 1)])),
                      topicBytes(topic));
        WindowFixture program;
        // qobject_cast gives null when the opened window is not a Form9, so the QVERIFY that
        // follows fails cleanly instead of a later call crashing.
        auto *w = qobject_cast<Form9 *>(program.open(5));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Tic-Tac-Toe"));
        // Toolbar buttons are named by number strings. In the design state 5 and 16 are off and 17
        // is on; other cases show 17 set SwitchCode to 17 and go off during a game.
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("5")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        QVERIFY(w->findChild<Panel3D *>(QStringLiteral("SSPanel5"))->isVisible());
        // The four files were read whatever the case of their names.
        for (int topic = 1; topic <= 4; ++topic)
            QCOMPARE(w->game().topic(topic).level(1).QuestionCount, 30);

        // The squares SSPanel1_0 to SSPanel1_8 run in reading order: 0 to 2 are the top row and 3
        // to 5 the middle. The other cases win on 0-4-8 and 3-4-5, which bears this out. The
        // middle row is blank in the design text.
        const QStringList design{"QUESTION", "TOPICS", "WILL", "", "", "", "APPEAR", "IN THESE", "PANELS"};
        const QStringList answers{"Possible", "Answers Will", "Be Displayed", "Here"};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel1_%1").arg(i))->caption(), design.at(i));
        for (int i = 0; i < 4; ++i) {
            Panel3D *p = w->findChild<Panel3D *>(QStringLiteral("Panel3D4_%1").arg(i));
            QCOMPARE(p->caption(), answers.at(i));
            QVERIFY(p->isVisible());
        }
        // The three score labels all start at "0".
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(i))->text(), QStringLiteral("0"));
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel2"))->caption(), QString());
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("Panel3D3"))->caption(),
                 QStringLiteral("Questions Will Be Displayed in This Panel"));
        QVERIFY(!w->findChild<Panel3D *>(QStringLiteral("Panel3D7"))->isEnabled());
        // The first choice of each of the three option groups is checked. The three menu items
        // that mirror those choices are checked too, and their alternatives are not.
        for (const char *name : {"Option3D3_0", "Option3D1_0", "Option3D2_0"})
            QVERIFY2(w->findChild<QRadioButton *>(QLatin1String(name))->isChecked(), name);
        for (const char *name : {"mOQ1M", "mOQ210", "mOTO"})
            QVERIFY2(w->findChild<QAction *>(QLatin1String(name))->isChecked(), name);
        for (const char *name : {"mOQ1N", "mOQ220", "mOQ2Com", "mOTB"})
            QVERIFY2(!w->findChild<QAction *>(QLatin1String(name))->isChecked(), name);
        // These menu items exist but are hidden on opening.
        for (const char *name : {"mOY", "mONo", "mOI", "mOBP"})
            QVERIFY2(!w->findChild<QAction *>(QLatin1String(name))->isVisible(), name);
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled());
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("Command4_0"))->isHidden());
        // Level 1 and difficulty 0 match the first level option and the answer-panel style checked
        // above.
        QCOMPARE(w->game().QuestionLevel, 1);
        QCOMPARE(w->game().QuestionDifficulty, 0);
        QCOMPARE(HINFO1::ScratchInteger, 0);

        // The answer panels lie two by two over the answer area, overlapping by one border.
        auto *a0 = w->findChild<Panel3D *>(QStringLiteral("Panel3D4_0"));
        // Panel 3 is diagonal to panel 0 in the 2 by 2 grid, so its left and top edges must meet
        // panel 0's right and bottom edges. The tolerance of 2 pixels allows the one-border
        // overlap.
        auto *a3 = w->findChild<Panel3D *>(QStringLiteral("Panel3D4_3"));
        QVERIFY(qAbs(a3->x() - (a0->x() + a0->width())) <= 2);
        QVERIFY(qAbs(a3->y() - (a0->y() + a0->height())) <= 2);

        // The help menu item and toolbar button 19 must both ask for the same topic. The
        // environment records each request in order, so two calls give two equal entries.
        w->findChild<QAction *>(QStringLiteral("mH"))->trigger();
        w->toolbar()->button(QStringLiteral("19"))->trigger();
        QCOMPARE(env.help->topics, (QList<int>{2008, 2008}));

        // A game in progress ends without a question; the next opening starts afresh.
        w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        // X picks the centre square. Clicking the panel that Round.CorrectPanel names answers
        // correctly, so X takes square 4.
        w->SquareClick(4);
        QTest::mouseClick(w->findChild<Panel3D *>(QStringLiteral("Panel3D4_%1").arg(w->game().Round.CorrectPanel)),
                          Qt::LeftButton);
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel1_4"))->caption(), QStringLiteral("X"));
        // The flag is set just before Exit so the check after the close can show that leaving the
        // window puts it back to 0.
        HINFO1::CorrectFilePicked = 1;
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        // The window goes away asynchronously, so QTRY_VERIFY polls until the registry no longer
        // finds it by name.
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form9")));
        QVERIFY(program.main->isVisible());
        QCOMPARE(HINFO1::CorrectFilePicked, 0);
        // The reopened window must not carry the last game: the design captions, zero scores,
        // Start enabled and a UsedCount of 0 for the question that was already asked.
        w = qobject_cast<Form9 *>(program.open(5));
        QVERIFY(w);
        QCOMPARE(w->findChild<Panel3D *>(QStringLiteral("SSPanel1_0"))->caption(), QStringLiteral("QUESTION"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1_0"))->text(), QStringLiteral("0"));
        QCOMPARE(w->game().topic(1).level(1).UsedCount, 0);
        QVERIFY(w->findChild<QPushButton *>(QStringLiteral("Command2"))->isEnabled());
    }

    // The boxes keep the system button face whatever the colour for all activities (which the
    // catalogue's table follows to the window's panels).
    void boxesKeepTheButtonFace()
    {
        // The colour is written before the board is built, because the window reads the setting as
        // it is made.
        TestEnvironment env;
        WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("255"));
        Board b(env);
        // Each listed panel must keep the button face despite the setting; QVERIFY2 names the
        // panel that fails.
        for (const char *name : {"SSPanel2", "SSPanel3", "SSPanel4", "Panel3D3", "Panel3D5", "Panel3D7", "Panel3D12",
                                 "Panel3D13", "SSPanel1_0", "SSPanel1_8", "Panel3D4_0", "Panel3D4_3"})
            QVERIFY2(b.find(QLatin1String(name))->backColor() == Colors::kButtonFace, name);
    }

    // whenModal closes the next modal dialog as it opens, so the menu command and button 17
    // return. Only button 17 resets the scratch value.
    void soundKeepsTheScratchValueButToolbar17DoesNot()
    {
        TestEnvironment env;
        WindowFixture program;
        auto *w = qobject_cast<Form9 *>(program.open(5));
        QVERIFY(w);
        HINFO1::ScratchInteger = 88;
        whenModal([](QWidget *dialog) { dialog->close(); });
        w->findChild<QAction *>(QStringLiteral("mOSO"))->trigger();
        QCOMPARE(HINFO1::ScratchInteger, 88);
        whenModal([](QWidget *dialog) { dialog->close(); });
        w->toolbar()->button(QStringLiteral("17"))->trigger();
        QCOMPARE(HINFO1::SwitchCode, 17);
        QCOMPARE(HINFO1::ScratchInteger, 0);
        // Posted events are run so that any work button 17 defers finishes inside this case.
        runPostedEvents();
    }

    // Four files that cannot serve level 2: no file at all, a lone line break, the first 200 bytes
    // of the real History file (cut inside level 1), and a file whose level 1 holds 45 questions
    // while level 2 holds none.
    void filesThatCannotServeNeverHang_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("\r\n");
        QTest::newRow("cut in level 1") << topicBytes(3).left(200);
        QTest::newRow("level 1 overfull, level 2 empty")
            << fileOf({level("History", 1, 45), level("History", 2), level("History", 3), level("History", 4)});
    }
    void filesThatCannotServeNeverHang()
    {
        QFETCH(QByteArray, history);
        TestEnvironment env;
        // Only topic 3, History, gets the row's bytes; the other topics keep their normal files.
        Board b(env, {{3, history}});
        // Level 2 for the overfull case; the others fail at any level.
        b.option(QStringLiteral("Option3D1_1"))->click();
        // The list deals one topic per square in order: squares 0 and 1 get 3 (History), squares 2
        // and 3 get 1 (Bible), and so on, with 5 for Computer Chooses on square 8.
        b.start({3, 3, 1, 1, 2, 2, 4, 4, 5});
        // Exactly one Loading Error with a stop icon is expected. allUsed then confirms that it
        // was shown.
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        b.w->SquareClick(0);
        QVERIFY(env.dialogs->allUsed());
        // After the failure X still chooses, the square keeps its topic caption and face colour,
        // and the options stay open, as though no square had been clicked.
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(b.square(0)->caption(), QStringLiteral("History\rQuestions"));
        QCOMPARE(b.square(0)->backColor(), Colors::kButtonFace);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D1"))->isEnabled());
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D3"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOQ1"))->isEnabled());
        // Once per opening; other topics still play.
        b.w->SquareClick(1);
        QCOMPARE(env.dialogs->shown.size(), 1);
        b.answer(2, true);
        QCOMPARE(b.square(2)->caption(), QStringLiteral("X"));
        // The file is read a bounded number of times (at most 4), so repeated picks of a failing
        // topic cannot loop on rereading.
        QVERIFY(b.w->game().topic(3).fileReads() <= 4);
    }

    void startDealsTopicsAndPicksTheFirstPlayer()
    {
        TestEnvironment env;
        Board b(env);
        // An empty list leaves the deal to the random source, so the test checks only the rules.
        // Every caption is one of the five topics, and none appears more than twice across the
        // nine squares.
        b.start({});
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(b.turn()->foreColor(), qb(1));
        QHash<QString, int> seen;
        for (const QString &c : b.captions()) {
            QVERIFY2(QStringList({"Bible\rQuestions", "TV-Show Biz Questions", "History\rQuestions", "Anything\rGoes",
                                  "Computer\rChooses"})
                         .contains(c),
                     qPrintable(c));
            QVERIFY(++seen[c] <= 2);
        }
        QVERIFY(!b.button(QStringLiteral("Command2"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOS"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOSO"))->isEnabled());
        QVERIFY(!b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(b.answerPanel(i)->caption(), QString());

        // X wins on the diagonal 0-4-8.
        b.play({0, 4, 8}, {1, 2});
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Wins This Game!"));
        QCOMPARE(b.turn()->foreColor(), qb(1));
        for (int s = 0; s < 9; ++s)
            QCOMPARE(b.square(s)->backColor(), (s % 4 == 0) ? qb(12) : Colors::kButtonFace);
        QCOMPARE(b.score(0)->text(), QStringLiteral("1"));
        QVERIFY(b.button(QStringLiteral("Command2"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOS"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOSO"))->isEnabled());
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // Once the game ends, clicking a square only brings the start directions warning.
        env.dialogs->expectMessage(kStartDirections, kDirectionsTitle, IconWarning);
        b.w->SquareClick(5);

        // After X's win O begins, in black; O wins on the middle row.
        b.action(QStringLiteral("mOS"))->trigger();
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player O Select A Topic"));
        QCOMPARE(b.turn()->foreColor(), qb(0));
        for (int s = 0; s < 9; ++s)
            QCOMPARE(b.square(s)->backColor(), Colors::kButtonFace);
        b.play({3, 4, 5}, {0, 1});
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player O Wins This Game!"));
        QCOMPARE(b.turn()->foreColor(), qb(0));
        QCOMPARE(b.score(1)->text(), QStringLiteral("1"));
        QCOMPARE(b.score(0)->text(), QStringLiteral("1"));

        // After O's win X begins; a cat game.
        b.start();
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        // The board ends X O X / X O O / O X X: no row, column or diagonal is complete, so the cat
        // wins. Every square turns colour 13, the turn line turns colour 5, and the third score
        // becomes 1.
        b.play({0, 2, 3, 7, 8}, {1, 4, 5, 6});
        QCOMPARE(b.turn()->caption(), QStringLiteral("Sorry! The Cat Wins This Game!"));
        QCOMPARE(b.turn()->foreColor(), qb(5));
        for (int s = 0; s < 9; ++s)
            QCOMPARE(b.square(s)->backColor(), qb(13));
        QCOMPARE(b.score(2)->text(), QStringLiteral("1"));
        QVERIFY(b.w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // After a cat game X begins, and the square count starts again at 0.
        b.start();
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(b.w->game().Board.SquaresTaken, 0);
    }

    void onlyTheFirstCompleteLineIsColoured()
    {
        TestEnvironment env;
        Board b(env);
        b.start();
        // X takes 1, 2, 3 and 6, O answers wrong; X's last square 0 completes row and column.
        for (int s : {1, 2, 3, 6}) {
            b.answer(s, true);
            b.answer(s == 6 ? 8 : 7, false);
        }
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        // Square 0 completes both the top row 0-1-2 and the left column 0-3-6. Only s % 3 == 0,
        // the column, is coloured, so the column is the line found first.
        b.answer(0, true);
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Wins This Game!"));
        for (int s = 0; s < 9; ++s)
            QCOMPARE(b.square(s)->backColor(), (s % 3 == 0) ? qb(12) : Colors::kButtonFace);
    }

    void optionGroupsAndMenusStayInStep()
    {
        TestEnvironment env;
        Board b(env);
        // The menu choice must move the radio button and clear the other menu mark, set difficulty
        // 1, hide the four answer panels and enable the answer area with its instruction.
        b.action(QStringLiteral("mOQ1N"))->trigger();
        QVERIFY(b.option(QStringLiteral("Option3D3_1"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOQ1M"))->isChecked());
        QCOMPARE(b.w->game().QuestionDifficulty, 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(b.answerPanel(i)->isHidden());
        QVERIFY(b.answerArea()->isEnabled());
        QCOMPARE(b.answerArea()->caption(),
                 QStringLiteral("After Question is Displayed in Panel Above\r(Click Here or Press D to Display Correct Answer)"));
        // The same item again keeps its mark.
        b.action(QStringLiteral("mOQ1N"))->trigger();
        QVERIFY(b.action(QStringLiteral("mOQ1N"))->isChecked());

        // The radio button drives the menu the other way, and the answer panels come back with
        // their design captions.
        b.option(QStringLiteral("Option3D3_0"))->click();
        QVERIFY(b.action(QStringLiteral("mOQ1M"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOQ1N"))->isChecked());
        QCOMPARE(b.answerPanel(1)->caption(), QStringLiteral("Answers Will"));
        QVERIFY(b.answerPanel(1)->isVisible());
        QVERIFY(!b.answerArea()->isEnabled());

        // Level option i stands for level i + 1. The fifth option, level 5, is Computer Chooses
        // and sets LevelBySystem to 1. Picking option 2 gives level 3, clears LevelBySystem, and
        // checks only the third level menu item.
        b.action(QStringLiteral("mOQ2Com"))->trigger();
        QVERIFY(b.option(QStringLiteral("Option3D1_4"))->isChecked());
        QCOMPARE(b.w->game().QuestionLevel, 5);
        QCOMPARE(b.w->game().LevelBySystem, 1);
        b.option(QStringLiteral("Option3D1_2"))->click();
        QCOMPARE(b.w->game().QuestionLevel, 3);
        QCOMPARE(b.w->game().LevelBySystem, 0);
        const QStringList levelItems{"mOQ210", "mOQ220", "mOQ230", "mOQ240", "mOQ2Com"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(b.action(levelItems.at(i))->isChecked(), i == 2);

        // The topic-dealing pair stays in step both ways, just like the answer-style pair.
        b.action(QStringLiteral("mOTB"))->trigger();
        QVERIFY(b.option(QStringLiteral("Option3D2_1"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOTO"))->isChecked());
        b.option(QStringLiteral("Option3D2_0"))->click();
        QVERIFY(b.action(QStringLiteral("mOTO"))->isChecked());
        QVERIFY(!b.action(QStringLiteral("mOTB"))->isChecked());
    }

    void computerSelectsDrawsALevelPerQuestion()
    {
        TestEnvironment env;
        Board b(env);
        // The fifth level option makes the computer draw a level for every question.
        b.option(QStringLiteral("Option3D1_4"))->click();
        b.start({1, 1, 2, 2, 3, 3, 4, 4, 5});
        for (int level : {4, 2}) {
            // Pushed to the front so that the next draw uses it. The value sits in the middle of
            // the level's quarter of [0, 1): for level 4 it is 3.5/4 = 0.875, in [0.75, 1); for
            // level 2 it is 0.375.
            env.random->script.push_front((level - 0.5) / 4);
            b.w->SquareClick(level == 4 ? 0 : 2);
            QVERIFY2(b.questionPanel()->caption().startsWith(QStringLiteral("%1 L%2 ").arg(level == 4 ? "Bible" : "TV")
                                                                 .arg(level)),
                     qPrintable(b.questionPanel()->caption()));
            QCOMPARE(b.w->game().QuestionLevel, level);
            QTest::mouseClick(b.answerPanel(b.correctPanel()), Qt::LeftButton);
        }
        // "Computer Chooses": the topic first, then the level.
        env.random->script.push_front((1 - 0.5) / 4);
        env.random->script.push_front((3 - 0.5) / 4);
        b.w->SquareClick(8);
        QVERIFY2(b.questionPanel()->caption().startsWith(QStringLiteral("History L1 ")),
                 qPrintable(b.questionPanel()->caption()));
        QCOMPARE(b.w->game().TopicPick, 3);
    }

    void optionsLockWhileAQuestionIsOpen()
    {
        TestEnvironment env;
        Board b(env);
        b.start();
        // With a question open the level and answer-style frames and menus lock, the dealing frame
        // and menu stay usable, and the chosen square shows colour 11.
        b.w->SquareClick(0);
        QVERIFY(!b.find<QGroupBox>(QStringLiteral("Frame3D1"))->isEnabled());
        QVERIFY(!b.find<QGroupBox>(QStringLiteral("Frame3D3"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOQ1"))->isEnabled());
        QVERIFY(!b.action(QStringLiteral("mOQ2"))->isEnabled());
        QVERIFY(b.find<QGroupBox>(QStringLiteral("SSFrame1"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOT"))->isEnabled());
        QCOMPARE(b.square(0)->backColor(), qb(11));

        // Between Players, chosen now, deals new topics only once the question is settled.
        const QStringList before = b.captions();
        // These nine values are ready for a new deal. Since the captions stay the same after
        // Between Players is chosen, the deal waits.
        env.random->script = {0.1, 0.1, 0.3, 0.3, 0.5, 0.5, 0.7, 0.7, 0.9};
        b.action(QStringLiteral("mOTB"))->trigger();
        QCOMPARE(b.captions(), before);
        // (correctPanel + 1) % 4 is always a different panel, so this is a wrong answer. It
        // settles the question and lets the waiting deal happen.
        QTest::mouseClick(b.answerPanel((b.correctPanel() + 1) % 4), Qt::LeftButton);
        QVERIFY(b.captions() != before);
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D1"))->isEnabled());
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D3"))->isEnabled());
        QVERIFY(b.action(QStringLiteral("mOQ2"))->isEnabled());
    }

    // Alt and a frame's letter reach the option chosen, also one the menu chose after the keyboard
    // last stood on another, so that the arrows change the choice from there.
    void frameKeyReachesTheChosenOption()
    {
        // Alt+Q is sent to the window while the focus is on Start, so the frame's key has to move
        // the focus into the group.
        TestEnvironment env;
        Board b(env);
        auto *multiple = b.find<QRadioButton>(QStringLiteral("Option3D3_0"));
        auto *none = b.find<QRadioButton>(QStringLiteral("Option3D3_1"));
        b.button(QStringLiteral("Command2"))->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), b.button(QStringLiteral("Command2")));
        QTest::keyClick(b.w, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), multiple);
        QTest::keyClick(multiple, Qt::Key_Right);
        QVERIFY(none->isChecked());
        QVERIFY(b.action(QStringLiteral("mOQ1N"))->isChecked());

        // The menu checks Multiple while the keyboard last stood on None. Alt+Q must still reach
        // Multiple, the checked option, so that Right moves from there to None.
        b.action(QStringLiteral("mOQ1M"))->trigger();
        QVERIFY(multiple->isChecked());
        b.button(QStringLiteral("Command2"))->setFocus();
        QTest::keyClick(b.w, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), multiple);
        QTest::keyClick(multiple, Qt::Key_Right);
        QVERIFY(none->isChecked());
        QVERIFY(b.action(QStringLiteral("mOQ1N"))->isChecked());
    }

    // Walked by Tab, a square, Start and Exit each show the focus as plainly as Famous Quotes'
    // keys: a dark line inside the face, clear of the edge that meets the board, not a tint. So
    // does the control that holds the focus as the window opens, before any key.
    void theFocusShowsPlainly_data()
    {
        // byTab false means no keys are pressed, so the target must already hold the focus when
        // the window opens.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("byTab");
        QTest::newRow("a square") << "SSPanel1_4" << true;
        QTest::newRow("Start") << "Command2" << true;
        QTest::newRow("Exit") << "Command1" << true;
        QTest::newRow("the first square, as the window opens") << "SSPanel1_0" << false;
    }
    void theFocusShowsPlainly()
    {
        QFETCH(QString, control);
        QFETCH(bool, byTab);
        TestEnvironment env;
        Board b(env);
        b.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.w));
        QWidget *target = b.find<QWidget>(control);
        // Tab is pressed at most 20 times, so a tab chain that never reaches the target ends and
        // the comparison fails. With no focus widget the key goes to the window.
        for (int i = 0; byTab && i < 20 && QApplication::focusWidget() != target; ++i) {
            QWidget *at = QApplication::focusWidget();
            QTest::keyClick(at ? at : b.w.data(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), target);
        const QImage focused = target->grab().toImage();
        // Moving the focus to the window gives an image of the same control without the focus, to
        // compare pixel by pixel.
        b.w->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = target->grab().toImage();
        // Along the middle row, from two pixels in: the widest run of pixels much darker than
        // the same pixels without the focus.
        const int y = focused.height() / 2;
        int run = 0;
        int widest = 0;
        // Only the left quarter from x = 2 is scanned, which keeps to the inside of the face. A
        // pixel counts when its lightness drops by 60 or more, and widest must reach 2, so a faint
        // tint fails.
        for (int x = 2; x < focused.width() / 4; ++x) {
            const int darker = QColor(unfocused.pixel(x, y)).lightness() - QColor(focused.pixel(x, y)).lightness();
            run = darker >= 60 ? run + 1 : 0;
            widest = qMax(widest, run);
        }
        QVERIFY2(widest >= 2, qPrintable(QStringLiteral("widest dark run %1").arg(widest)));
    }

    // Enter clicks the focused button as Space does: Start, Yes and Exit.
    void enterClicksTheFocusedButton()
    {
        TestEnvironment env;
        Board b(env);
        // Choosing None means that the Yes button judges the answer, so Enter can be tried on Yes
        // as well.
        b.action(QStringLiteral("mOQ1N"))->trigger();
        QPushButton *start = b.button(QStringLiteral("Command2"));
        // Each value is the middle of a fifth, from 0.1 to 0.9, so every deal draw is certain.
        for (int k : {1, 2, 3, 4, 5, 1, 2, 3, 4})
            env.random->script.push_back((k - 0.5) / 5);
        QTest::keyClick(start, Qt::Key_Return);
        QVERIFY(!start->isEnabled());
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));

        b.w->SquareClick(1);
        // D reveals the answer, then Enter on Yes judges it correct and X takes square 1.
        b.w->AnswerKey(Qt::Key_D);
        QTest::keyClick(b.button(QStringLiteral("Command4_0")), Qt::Key_Enter);
        QCOMPARE(b.square(1)->caption(), QStringLiteral("X"));

        QTest::keyClick(b.button(QStringLiteral("Command1")), Qt::Key_Return);
        QTRY_VERIFY(b.w.isNull() || !b.w->isVisible());
    }

    // After Start and while a question waits, the focus rests on the window: Enter and Space
    // press nothing, the answer keys answer, also from a control Tab reached.
    void strayKeysNeverEndAGame()
    {
        TestEnvironment env;
        Board b(env);
        // Sends Return, Enter and Space to whatever holds the focus, then runs posted events so
        // that a deferred click would show before the checks.
        auto strayKeys = [&] {
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
                QTest::keyClick(QApplication::focusWidget(), key);
            runPostedEvents();
        };
        QPushButton *start = b.button(QStringLiteral("Command2"));
        start->setFocus();
        for (int k : {1, 2, 3, 4, 5, 1, 2, 3, 4})
            env.random->script.push_back((k - 0.5) / 5);
        QTest::keyClick(start, Qt::Key_Space);
        QVERIFY(!start->isEnabled());
        // After Start the focus goes to the window itself, so the stray keys reach no button.
        QCOMPARE(QApplication::focusWidget(), b.w.data());
        strayKeys();
        QVERIFY(b.w && b.w->isVisible());

        b.w->SquareClick(1);
        QCOMPARE(QApplication::focusWidget(), b.w.data());
        strayKeys();
        QVERIFY(b.w && b.w->isVisible());
        // AnswerGiven stays 0, so none of the stray keys counted as an answer.
        QCOMPARE(b.w->game().AnswerGiven, 0);
        QTest::keyClick(b.w, Qt::Key_Tab);
        QWidget *reached = QApplication::focusWidget();
        QVERIFY(reached && reached != b.w.data());
        // Key_A + n answers panel n: A for panel 0, B for 1 and so on. It is sent from the control
        // that Tab reached, to show that answer keys work from there.
        QTest::keyClick(reached, Qt::Key(Qt::Key_A + b.correctPanel()));
        QCOMPARE(b.info()->caption(), QStringLiteral("That is Correct!"));
        QCOMPARE(b.square(1)->caption(), QStringLiteral("X"));

        // None: D reveals, Yes judges, and the window has the focus again.
        b.action(QStringLiteral("mOQ1N"))->trigger();
        b.w->SquareClick(2);
        QCOMPARE(QApplication::focusWidget(), b.w.data());
        strayKeys();
        QTest::keyClick(b.w, Qt::Key_D);
        // D moves the focus to Yes. Space on it gives O square 2, because X took square 1, and
        // then the focus goes back to the window.
        QCOMPARE(QApplication::focusWidget(), b.button(QStringLiteral("Command4_0")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(b.square(2)->caption(), QStringLiteral("O"));
        QCOMPARE(QApplication::focusWidget(), b.w.data());
        strayKeys();
        QVERIFY(b.w && b.w->isVisible());
    }

    // However Start is given, the window takes the focus: Enter or Space right after it takes no
    // square and ends nothing, from the first square (where the window opens with the focus) or
    // from Exit as from Start itself.
    void aStrayKeyAfterStartTakesNoSquare_data()
    {
        // The rows are built by the fixture from the Start routes and the two controls that hold
        // the focus before Start.
        addStartRouteRows("SSPanel1_0", "Command1");
    }
    void aStrayKeyAfterStartTakesNoSquare()
    {
        QFETCH(StartRoute, route);
        QFETCH(QString, focusBefore);
        TestEnvironment env;
        Board b(env);
        focusInActiveWindow(b.find<QWidget>(focusBefore));

        startBy(route, b.button(QStringLiteral("Command2")), b.action(QStringLiteral("mOS")));
        pressStrayKeys(b.w);
        QVERIFY(b.w && b.w->isVisible());
        // A value-initialized array is all zeros, so this proves that no square was opened by the
        // stray keys.
        QCOMPARE(b.w->game().OpenSquareMark, (std::array<int, TicTacToeBoard::SquareCount>{}));
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(QApplication::focusWidget(), b.w.data());
    }

    // An activation during a game that finds the focus on nothing puts it on no square: the
    // opening's first-square focus is for the board before a game.
    void anActivationDuringAGameFocusesNoSquare()
    {
        TestEnvironment env;
        Board b(env);
        b.button(QStringLiteral("Command2"))->click();
        // The focus is cleared during a game so that the activation finds none and must choose
        // where to put it.
        b.w->clearFocus();
        QVERIFY(!b.w->focusWidget());
        b.w->activateNow();
        pressStrayKeys(b.w);
        QVERIFY(b.w && b.w->isVisible());
        QCOMPARE(b.w->game().OpenSquareMark, (std::array<int, TicTacToeBoard::SquareCount>{}));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
    }

    // Exit leaves a game by its click, Alt+X and Esc while a question waits.
    void exitLeavesAGameInProgress_data()
    {
        // Key 0 is not a real key here; it picks the mouse click instead of a key press.
        QTest::addColumn<int>("key"); // 0: the click
        QTest::addColumn<int>("modifiers");
        QTest::newRow("click") << 0 << int(Qt::NoModifier);
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }

    void exitLeavesAGameInProgress()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestEnvironment env;
        Board b(env);
        b.start();
        // A question is left waiting on square 1, so Exit has to work while a question is open.
        b.w->SquareClick(1);
        if (key == 0)
            QTest::mouseClick(b.button(QStringLiteral("Command1")), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The window may be deleted or only hidden, so either one passes.
        QTRY_VERIFY(b.w.isNull() || !b.w->isVisible());
    }
};

// QTEST_MAIN makes the application and runs the class. The .moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTicTacToeWindow)
#include "tst_tictactoe_window.moc"
