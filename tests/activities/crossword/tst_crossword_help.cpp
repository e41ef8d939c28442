// The crossword window: word help and revealing the puzzle.
#include "crossword_window_fixture.h"

// Covers the word-help limit panel, asking for word help, and revealing the whole puzzle. Each
// slot builds its own TestEnvironment and Program, so no round state carries from one slot to the
// next.
class TestCrosswordHelp : public QObject {
    Q_OBJECT
private slots:
    void wordHelpLimitCycles()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // Before a round, Command4 carries "&Word Help Op" and opens the limit panel instead of
        // giving help. Opening the panel disables the level menu and frames until Command7 closes
        // it.
        click(button(w, "Command4"));
        QVERIFY(panel(w, QStringLiteral("Panel3D23"))->isVisible());
        QCOMPARE(w->focusWidget(), button(w, "Command7"));
        QVERIFY(item(w, "mOW")->isChecked());
        QStringList shown;
        // The limit starts at 3. Command8 steps it up and wraps past 6 to 0, so four presses show
        // 4, 5, 6, 0.
        for (int i = 0; i < 4; ++i) {
            click(button(w, "Command8"));
            shown << panel(w, QStringLiteral("Panel3D24"))->caption();
        }
        QCOMPARE(shown, (QStringList{"4", "5", "6", "0"}));
        // Command9 steps down and wraps the other way: 0 becomes 6.
        click(button(w, "Command9"));
        QCOMPARE(panel(w, QStringLiteral("Panel3D24"))->caption(), QStringLiteral("6"));
        click(button(w, "Command7"));
        QVERIFY(!panel(w, QStringLiteral("Panel3D23"))->isVisible());
        QVERIFY(!item(w, "mOW")->isChecked());
        QVERIFY(item(w, "mOS")->isEnabled());
        QVERIFY(item(w, "mOPL")->isEnabled());
        QVERIFY(child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled());

        // Limit 0: no word help for the next puzzle. While the drawn puzzle waits, the level
        // stays locked (a new level would empty the board under it), by the menu and the frames.
        click(button(w, "Command1"));
        // Once a puzzle is offered, Command4 is disabled, so here the limit panel is reached
        // through Command10.
        click(button(w, "Command10"));
        click(button(w, "Command8")); // 6 -> 0
        click(button(w, "Command7"));
        // Closing the panel hands focus back to Command5, the button that puts the offered puzzle
        // into use.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        QVERIFY(item(w, "mOUse")->isEnabled());
        QVERIFY(!child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled());
        QVERIFY(!child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled());
        QVERIFY(!item(w, "mOPL")->isEnabled());
        click(button(w, "Command5"));
        // With a limit of 0, Word Help stays disabled for the whole puzzle.
        QVERIFY(!button(w, "Command4")->isEnabled());
    }

    void wordHelpQuestions()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // From the default 3, two presses of Command9 leave a limit of 1.
        click(button(w, "Command4"));
        click(button(w, "Command9"));
        click(button(w, "Command9")); // limit 1
        click(button(w, "Command7"));
        startAndUse(w);
        const QString ask = QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 1 Help left!");
        // The question names the helps left. The scripted dialog checks its text, title and style
        // and returns the given answer; a No must leave the count unchanged.
        env.dialogs->expectMessage(ask, QStringLiteral("Word Help"), 276, AnswerNo);
        click(button(w, "Command4"));
        QCOMPARE(w->round().WordHelpsLeft, 1);
        // After the question, focus goes back to the Across list in either case.
        QCOMPARE(w->focusWidget(), list(w, 1));
        env.dialogs->expectMessage(ask, QStringLiteral("Word Help"), 276, AnswerYes);
        click(button(w, "Command4"));
        QCOMPARE(w->round().WordHelpsLeft, 0);
        // A Yes writes the current answer HAIL into cells 0 to 3 and moves CurrentAnswer on to the
        // next word, BOOKS.
        for (int j = 0; j < 4; ++j)
            QCOMPARE(w->shownLetter(j), QString(QStringLiteral("HAIL").at(j)));
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("BOOKS"));
        // Reaching zero helps does not disable the button at once. Only the next press shows the
        // "all used" message and then disables both the button and the menu item.
        QVERIFY(button(w, "Command4")->isEnabled());
        env.dialogs->expectMessage(QStringLiteral("Sorry!  All of your Word Helps\rhave been used for this puzzle!"),
                                   QStringLiteral("Word Help"), 16);
        click(button(w, "Command4"));
        QVERIFY(!button(w, "Command4")->isEnabled());
        QVERIFY(!item(w, "mOWH")->isEnabled());
        QCOMPARE(w->focusWidget(), list(w, 1));

        // A word given by help is judged correct.
        fillAnswers(w);
        click(button(w, "Command3"));
        // All 20 words count as correct, including HAIL, which came from help rather than typing.
        QCOMPARE(w->round().CorrectCount, 20);
    }

    void twoHelpsLeftSaysHelps()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command4"));
        click(button(w, "Command9")); // limit 2
        click(button(w, "Command7"));
        startAndUse(w);
        env.dialogs->expectMessage(QStringLiteral("Are you sure you really\rwant to see this word?\rYou have 2 Helps left!"),
                                   QStringLiteral("Word Help"), 276, AnswerNo);
        // The menu item posts its work, so the posted events must run before the count is read;
        // "Helps" is plural here because two are left.
        item(w, "mOWH")->trigger();
        runPostedEvents();
        QCOMPARE(w->round().WordHelpsLeft, 2);
    }

    // ------------------------------------------------------------------------------------------
    // Reveal

    void revealAllWords()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        // The Down list is focused first, so that a refusal can be shown to leave ActiveList and
        // focus on list 2.
        focusOn(list(w, 2));
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerNo);
        item(w, "mOEnd")->trigger();
        runPostedEvents();
        QCOMPARE(w->ActiveList, 2);
        QCOMPARE(w->focusWidget(), list(w, 2));
        // While the round goes on, the print mark stays "S".
        QCOMPARE(HINFO1::PrintColor.toText(), QStringLiteral("S"));

        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
        item(w, "mOEnd")->trigger();
        runPostedEvents();
        const QString pattern = w->round().BoardPattern;
        // The first 104 cells (13 columns by 8 rows) are the board. '*' in the pattern marks a
        // block cell that never holds a letter.
        for (int i = 0; i < 104; ++i) {
            if (pattern.at(i) == u'*')
                continue;
            QVERIFY2(!w->shownLetter(i).isEmpty(), qPrintable(QString::number(i)));
            // Revealed words end as dark-blue letters on white, with no highlight left over.
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            QCOMPARE(w->letterColor(i), 0x800000u);
        }
        QVERIFY(!button(w, "Command3D1")->isVisible());
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // Revealing ends the round: the entry box hides, toolbar button 17 is enabled again, the
        // phase returns to NoPuzzle and the print mark is cleared.
        QCOMPARE(w->round().RoundPhase, CrosswordRound::Phase::NoPuzzle);
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
    }

    // With a Down clue current the check's return to the Down list must not move it on during
    // the question: every revealed word ends dark blue on white, and no word is highlighted.
    void revealWithADownClueCurrent()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        // Clicking cell 2 makes a Down word current (WordDirection 2).
        QTest::mouseClick(w->cell(2), Qt::LeftButton, {}, QPoint(3, 3));
        runPostedEvents();
        QCOMPARE(w->WordDirection, 2);
        // The question is modal: the window's pending events run while it is up.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes,
                                   [] { QCoreApplication::processEvents(); });
        item(w, "mOEnd")->trigger();
        runPostedEvents();
        // Confirms the scripted answer was consumed, so the reveal really went through the
        // question.
        QVERIFY(env.dialogs->allUsed());
        const QString pattern = w->round().BoardPattern;
        for (int i = 0; i < 104; ++i) {
            if (pattern.at(i) == u'*')
                continue;
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            QCOMPARE(w->letterColor(i), 0x800000u);
        }
    }

    void revealOnACorrectBoardAsksNothing()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        fillAnswers(w);
        item(w, "mOEnd")->trigger();
        runPostedEvents();
        // When the board is already correct, reveal asks nothing and goes straight to the finished
        // stage, where &Next is enabled.
        QVERIFY(env.dialogs->shown.isEmpty());
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(button(w, "Command1")->isEnabled());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestCrosswordHelp)
#include "tst_crossword_help.moc"
