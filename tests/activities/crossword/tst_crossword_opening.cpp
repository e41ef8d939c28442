// The crossword window: opening, the stages of a round, and puzzle selection.
#include "crossword_window_fixture.h"

// Covers the window's first state, each stage a round passes through, exit paths, and how puzzles
// are drawn per level.
class TestCrosswordOpening : public QObject {
    Q_OBJECT
private slots:
    // The defaults on opening are level 0, a word-help limit of 3, a 13-column board, empty clue
    // lists and focus on &Start.
    void opening()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Crossword Puzzles"));
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button(w, "Command3")->isEnabled());
        QCOMPARE(w->round().BoardColumns, 13);
        QCOMPARE(w->round().PuzzleLevel, 0);
        QCOMPARE(w->round().WordHelpLimit, 3);
        QVERIFY(item(w, "mOPL1")->isChecked());
        QVERIFY(item(w, "mOPO")->isChecked());
        QVERIFY(child<QRadioButton>(w, QStringLiteral("Option3D1_1"))->isChecked());
        // More cells exist than the board uses; only the first 104 are shown.
        for (int i = 0; i < Form25::CellCount; ++i) {
            QCOMPARE(w->cellColor(i), 0xFFFFFFu);
            QCOMPARE(w->cell(i)->isVisibleTo(w), i < 104);
        }
        QCOMPARE(list(w, 1)->count(), 0);
        // With no panel-colour setting, SSPanel1 is gray 0xC0C0C0 while the other panels use the
        // button face colour.
        QCOMPARE(panel(w, QStringLiteral("SSPanel1"))->backColor(), 0xC0C0C0u);
        for (const char *name : {"Panel3D1", "Panel3D8", "Panel3D12", "Panel3D16", "Panel3D23", "Panel3D24"})
            QCOMPARE(panel(w, QString::fromLatin1(name))->backColor(), Colors::kButtonFace);
        QVERIFY(panel(w, QStringLiteral("SSPanel1"))->isVisible());
        // The caption is compared character for character, spelling included; \r separates its
        // lines.
        QCOMPARE(panel(w, QStringLiteral("Panel3D16"))->caption(),
                 QStringLiteral("\r\rThere are several\rdiferent puzzles available\rfor the Subject and\rLevel currently "
                                "selected.\rPlease select the\rAppropriate Command\rButton Below\rto Continue."));
        // Before a round, toolbar buttons 2 and 16 are disabled and 17 is enabled.
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("2")));
        QVERIFY(!w->toolbar()->isButtonEnabled(QStringLiteral("16")));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));

        w->toolbar()->button(QStringLiteral("19"))->trigger();
        item(w, "mH")->trigger();
        // The toolbar button 19 and the mH menu item both open help topic 2002, once each.
        QCOMPARE(env.help->topics, (QList<int>{2002, 2002}));

        // Right-button release: a cell and a clue list open the Options menu, the blue backdrop not.
        QMenu *menu = w->optionsMenu();
        // The menu opens on a right-button release, not on the press.
        QTest::mouseRelease(w->cell(5), Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(menu->isVisible());
        menu->hide();
        QTest::mouseRelease(list(w, 2)->viewport(), Qt::RightButton, {}, QPoint(3, 3));
        QVERIFY(menu->isVisible());
        menu->hide();
        QTest::mouseRelease(child<QLabel>(w, QStringLiteral("Label2")), Qt::RightButton, {}, QPoint(2, 2));
        QVERIFY(!menu->isVisible());

        // Esc presses Exit.
        QTest::keyClick(w, Qt::Key_Escape);
        // The window closes asynchronously, hence QTRY. After it closes, the main window is
        // visible again.
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        QVERIFY(p.main->isVisible());
    }

    void panelColorDefault()
    {
        TestEnvironment env;
        // The setting is written before Program is built, so the window reads "Default" on opening
        // and SSPanel1 takes the button face colour.
        WriteTextSetting(Settings::ActivityPanelColorSetting, QStringLiteral("Default"));
        Program p;
        Form25 *w = p.open();
        QCOMPARE(panel(w, QStringLiteral("SSPanel1"))->backColor(), Colors::kButtonFace);
    }

    // ------------------------------------------------------------------------------------------
    // Round stages

    void stages_data()
    {
        // Each row is one stage of a round and the state the window must show at that stage.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("startCaption");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("choiceShown");
        QTest::addColumn<bool>("checkEnabled");
        QTest::addColumn<QString>("helpCaption");
        QTest::addColumn<bool>("helpEnabled");
        QTest::addColumn<QStringList>("menusEnabled");
        QTest::addColumn<QStringList>("menusDisabled");
        QTest::addColumn<bool>("framesAndSound");
        // 1 is NoPuzzle, as the revealed row and revealAllWords agree; 0 is the puzzle-in-use
        // phase.
        QTest::addColumn<int>("roundPhase");
        // The print mark is "S" only while a puzzle is offered or in use.
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("focus");

        const QStringList none;
        // Menu items not listed in either column are not checked for that row.
        QTest::newRow("no round yet") << "load" << "&Start" << true << false << false << "&Word Help Op" << true
                                      << QStringList{"mOS", "mOPL", "mOW"}
                                      << QStringList{"mOUse", "mONew", "mOEnd", "mOChk"} << true << 1 << "" << "Command1";
        QTest::newRow("puzzle offered") << "start" << "&Next" << false << true << false << "&Word Help Op" << false
                                        << QStringList{"mOUse", "mONew"}
                                        << QStringList{"mON", "mOPL", "mOEnd", "mOChk"} << false << 1 << "S"
                                        << "Command5";
        QTest::newRow("puzzle in use") << "use" << "&Next" << false << false << true << "&Word Help" << true
                                       << QStringList{"mOEnd", "mOChk", "mOWH"}
                                       << QStringList{"mOUse", "mONew", "mON", "mOPL"} << false << 0 << "S"
                                       << "Command3D1";
        QTest::newRow("round over, solved") << "solved" << "&Next" << true << false << false << "&Word Help Op" << true
                                            << QStringList{"mON", "mOW", "mOPL"}
                                            << QStringList{"mOEnd", "mOChk", "mOUse", "mONew"} << true << 1 << ""
                                            << "Command1";
        QTest::newRow("round over, revealed") << "revealed" << "&Next" << true << false << false << "&Word Help Op"
                                              << true << QStringList{"mON", "mOW", "mOPL"}
                                              << QStringList{"mOEnd", "mOChk", "mOUse", "mONew"} << true << 1 << ""
                                              << "Command1";
    }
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
        // Each stage is reached by the real steps: Start, then Use, then either fill-and-Check or
        // reveal with Yes.
        if (stage != QLatin1String("load"))
            click(button(w, "Command1"));
        if (stage == QLatin1String("use") || stage == QLatin1String("solved") || stage == QLatin1String("revealed"))
            click(button(w, "Command5"));
        if (stage == QLatin1String("solved")) {
            fillAnswers(w);
            click(button(w, "Command3"));
        }
        if (stage == QLatin1String("revealed")) {
            env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
            item(w, "mOEnd")->trigger();
            runPostedEvents();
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
        // Start/Next and Word Help swap places in the menu by visibility as well as by enabling.
        QCOMPARE(item(w, "mOS")->isVisible(), stage == QLatin1String("load"));
        QCOMPARE(item(w, "mON")->isVisible(), stage != QLatin1String("load"));
        QCOMPARE(item(w, "mOWH")->isVisible(), stage == QLatin1String("use"));
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame1"))->isEnabled(), framesAndSound);
        QCOMPARE(child<QGroupBox>(w, QStringLiteral("Frame3D1"))->isEnabled(), framesAndSound);
        QCOMPARE(w->toolbar()->isButtonEnabled(QStringLiteral("17")), framesAndSound);
        QCOMPARE(int(w->round().RoundPhase), roundPhase);
        QCOMPARE(HINFO1::PrintColor.toText(), mark);
        // The focused widget may be null, so object names are compared instead.
        QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), focus);

        // Exit works at every stage, and the next opening starts afresh.
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
        w = p.open();
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Start"));
        QCOMPARE(w->round().WordHelpLimit, 3);
        QCOMPARE(w->round().Level1DrawCount, 0);
        QCOMPARE(w->round().RoundPhase, CrosswordRound::Phase::NoPuzzle);
    }

    void useMovesIntoTheFirstAcrossClue()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command1"));
        // After Start, focus moves to Use, and New Puzzle (Command6) is enabled.
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
        QVERIFY(button(w, "Command6")->isEnabled());
        click(button(w, "Command5"));
        // Use selects the first Across clue, row 0, and makes HAIL the current answer.
        QCOMPARE(list(w, 1)->currentRow(), 0);
        QCOMPARE(w->WordDirection, 1);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HAIL"));
        QCOMPARE(w->focusWidget(), button(w, "Command3D1"));
        QCOMPARE(info(w), QStringLiteral("1  - Across"));
        // The clue text is shown with a leading space and a colon, padded with 30 spaces.
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label9"))->text(), QStringLiteral(" TO GREET OR WELCOME:") + QString(30, u' '));
        // The current word's cells 0 to 3 are highlighted yellow (0xFFFF00), and the entry box
        // starts empty.
        for (int i : {0, 1, 2, 3})
            QCOMPARE(w->cellColor(i), 0xFFFF00u);
        QCOMPARE(w->round().PendingKey, 0);
        QCOMPARE(button(w, "Command3D1")->text(), QString());
    }

    void exitActivityAndExitButton()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command1"));
        // Command11 exits while a puzzle is offered, and Command2 exits while one is in use.
        click(button(w, "Command11"));
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        w = p.open();
        startAndUse(w);
        click(button(w, "Command2"));
        QTRY_VERIFY(!WindowRegistry::find(QStringLiteral("Form25")));
        QVERIFY(p.main->isVisible());
    }

    // ------------------------------------------------------------------------------------------
    // Puzzle selection

    void drawCycle()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        click(button(w, "Command1"));
        // The set starts with the first draw, so 19 more draws make 20.
        QSet<int> numbers{w->round().PuzzleNumber};
        for (int i = 1; i < 20; ++i) {
            click(button(w, "Command6"));
            numbers << w->round().PuzzleNumber;
        }
        // Twenty draws at level 1 give 20 different puzzle numbers without any message.
        QCOMPARE(numbers.size(), 20);
        QCOMPARE(w->round().Level1DrawCount, 20);
        QVERIFY(env.dialogs->shown.isEmpty());
        // The 21st draw, through the mONew menu item, shows the all-shown information (style 64)
        // and restarts the cycle, so the count is back to 1 and the number lies in 1 to 20.
        env.dialogs->expectMessage(kAllShown, QStringLiteral("Activity Information"), 64);
        item(w, "mONew")->trigger();
        runPostedEvents();
        QCOMPARE(env.dialogs->shown.size(), 1);
        QCOMPARE(w->round().Level1DrawCount, 1);
        QVERIFY(w->round().PuzzleNumber >= 1 && w->round().PuzzleNumber <= 20);
    }

    // A new puzzle's clue lists start at their first clue, wherever the last puzzle's were scrolled.
    void newPuzzleShowsItsCluesFromTheTop()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        // Level 2 is chosen because its clue lists are long enough to scroll.
        item(w, "mOPL2")->trigger();
        runPostedEvents();
        click(button(w, "Command1"));
        for (int which : {1, 2}) {
            QScrollBar *bar = list(w, which)->verticalScrollBar();
            // The scroll range is only known after layout, hence QTRY.
            QTRY_VERIFY(bar->maximum() > 0);
            list(w, which)->scrollToBottom();
            QCOMPARE(bar->value(), bar->maximum());
        }
        click(button(w, "Command6"));
        for (int which : {1, 2}) {
            // Both lists scroll back to 0 and have no current row after a new draw.
            QCOMPARE(list(w, which)->verticalScrollBar()->value(), 0);
            QCOMPARE(list(w, which)->currentRow(), -1);
        }
    }

    void levelsKeepTheirOwnCycles()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        QSet<int> level1;
        click(button(w, "Command1"));
        level1 << w->round().PuzzleNumber;
        for (int i = 1; i < 10; ++i) {
            click(button(w, "Command6"));
            level1 << w->round().PuzzleNumber;
        }
        // Give up the round to reach the level options again.
        env.dialogs->expectMessage(kReveal, QStringLiteral("View Puzzle Words"), 276, AnswerYes);
        click(button(w, "Command5"));
        item(w, "mOEnd")->trigger();
        runPostedEvents();
        // Ending the round enables the level options again. Option3D2_1 selects level 1 and checks
        // mOPL2.
        child<QRadioButton>(w, QStringLiteral("Option3D2_1"))->click();
        runPostedEvents();
        QCOMPARE(w->round().PuzzleLevel, 1);
        QVERIFY(item(w, "mOPL2")->isChecked());
        click(button(w, "Command1"));
        // Level 2 keeps its own draw count, separate from the ten level-1 draws.
        QCOMPARE(w->round().Level2DrawCount, 1);
        click(button(w, "Command11"));
        w = p.open();
        // Reopening resets both the level and its draw count.
        QCOMPARE(w->round().Level2DrawCount, 0);
        QCOMPARE(w->round().PuzzleLevel, 0);
        QCOMPARE(level1.size(), 10);
    }

    void levelOnePuzzleOne()
    {
        TestEnvironment env;
        Program p(false);
        Form25 *w = p.open();
        // A scripted random value of 0.0 selects puzzle 1.
        env.random->script = {0.0}; // puzzle 1
        click(button(w, "Command1"));
        QCOMPARE(w->round().PuzzleNumber, 1);
        QCOMPARE(list(w, 1)->item(0)->text(), QStringLiteral("  1 - TO GREET OR WELCOME"));
        QCOMPARE(list(w, 2)->item(0)->text(), QStringLiteral("  1 - A TENDENCY, A FIXATION"));
        // 11 Across plus 9 Down clues make the 20 words. Words sit from index 1, so the "End"
        // entries fall at 12 for Across and 10 for Down.
        QCOMPARE(list(w, 1)->count(), 11);
        QCOMPARE(list(w, 2)->count(), 9);
        QCOMPARE(w->round().DownEndIndex, 10);
        QCOMPARE(w->round().AcrossEndIndex, 12);
        QCOMPARE(w->round().PuzzleWordCount, 20);
        QCOMPARE(list(w, 1)->currentRow(), -1);
    }

    // Every catalogue puzzle, drawn through the window: its words start on the cells that carry
    // their numbers, and its clue lists hold all of its words.
    void catalogueThroughTheWindow()
    {
        TestEnvironment env;
        Program p(false);
        Form25 *w = p.open();
        int loaded = 0;
        for (int level : {0, 1}) {
            if (level == 1) {
                item(w, "mOPL2")->trigger();
                runPostedEvents();
            }
            for (int draw = 0; draw < 20; ++draw) {
                // SelectPuzzle is called directly, so each draw needs no button clicks.
                w->SelectPuzzle();
                // An empty board pattern means nothing was loaded for that draw.
                if (w->round().BoardPattern.isEmpty())
                    continue; // a puzzle the catalogue does not hold yet
                ++loaded;
                const CrosswordPuzzle &pz = w->puzzle();
                QCOMPARE(list(w, 1)->count() + list(w, 2)->count(), w->round().PuzzleWordCount);
                auto starts = [&](const auto &words) {
                    // Entries run from index 1 up to the "End" label. Each word's start cell must
                    // show its number, trimmed of padding.
                    for (size_t k = 1; k < words.size() && words[k].NumberLabel != QLatin1String("End"); ++k)
                        QCOMPARE(w->cell(words[k].StartCell.toInt())->caption(), words[k].NumberLabel.trimmed());
                };
                starts(pz.AcrossWords);
                starts(pz.DownWords);
            }
        }
        // At least two puzzles must actually load, so the checks above are not skipped entirely.
        QVERIFY(loaded >= 2);
    }
};

QTEST_MAIN(TestCrosswordOpening)
#include "tst_crossword_opening.moc"
