// The crossword window: checking the board, its counts, colours, sounds and accuracy.
#include "crossword_window_fixture.h"

namespace {

// Records whether a widget was ever shown while the test ran (the face during the waits).
struct ShowWatcher : QObject {
    bool shown = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            shown = true;
        return false;
    }
};

// A round with every answer written in, and a right-answer sound to play when it is checked.
Form25 *openSolvedRound(const TestEnvironment &env, Program &p)
{
    addSound(env, QStringLiteral("Right.wav"));
    HINFO1::CorrectSound = QStringLiteral("Right.wav");
    Form25 *w = p.open();
    startAndUse(w);
    fillAnswers(w);
    return w;
}

} // namespace

class TestCrosswordCheck : public QObject {
    Q_OBJECT
private slots:
    void accuracyPercent_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("percent");
        QTest::newRow("7 of 15") << 7 << 15 << 47;
        QTest::newRow("8 of 15") << 8 << 15 << 53;
        QTest::newRow("11 of 22") << 11 << 22 << 50;
        QTest::newRow("1 of 200") << 1 << 200 << 1;
        QTest::newRow("20 of 20") << 20 << 20 << 100;
    }
    void accuracyPercent()
    {
        QFETCH(int, part);
        QFETCH(int, whole);
        QFETCH(int, percent);
        QCOMPARE(Form25::AccuracyPercent(part, whole), percent);
    }

    void checkMixedBoard()
    {
        TestEnvironment env;
        addSound(env, QStringLiteral("Right.wav"));
        addSound(env, QStringLiteral("Wrong.wav"));
        Program p;
        HINFO1::CorrectSound = QStringLiteral("Right.wav");
        HINFO1::IncorrectSound = QStringLiteral("Wrong.wav");
        Form25 *w = p.open();
        startAndUse(w);
        fillAnswers(w);
        w->setCellLetter(99, QString()); // WATCH and WINDOW blank
        w->setCellLetter(92, QStringLiteral("X")); // RIVER and OAR wrong
        QStringList barsSeen;
        env.sound->whilePlaying = [&] {
            for (int i = 0; i < 3; ++i)
                barsSeen << QString::number(w->findChild<Panel3D *>(QStringLiteral("Panel3D15_%1").arg(i))->floodPercent());
        };
        click(button(w, "Command3"));
        QCOMPARE(w->round().CorrectCount, 16);
        QCOMPARE(w->round().WrongCount, 2);
        QCOMPARE(w->round().BlankCount, 2);
        QCOMPARE(barsSeen, (QStringList{"80", "10", "10"}));
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Wrong.wav")});
        QCOMPARE(panel(w, QStringLiteral("Panel3D19"))->caption(), QStringLiteral("Correct = 16"));
        QCOMPARE(panel(w, QStringLiteral("Panel3D20"))->caption(), QStringLiteral("Wrong = 2"));
        QCOMPARE(panel(w, QStringLiteral("Panel3D21"))->caption(), QStringLiteral("Blank = 2"));
        QVERIFY(panel(w, QStringLiteral("Panel3D21"))->isVisible());
        QCOMPARE(w->ResultsShownMark, 9);
        QCOMPARE(w->cellColor(99), 0xFF00FFu);
        for (int c : {100, 102, 103, 86})
            QCOMPARE(w->letterColor(c), 0xFF00FFu);
        // A letter a Blank word shares with a Correct one (EAT, NEW) ends blue.
        QCOMPARE(w->letterColor(101), 0x800000u);
        QCOMPARE(w->letterColor(34), 0x800000u);
        for (int c : {92, 93, 94, 95, 96, 66, 79})
            QCOMPARE(w->letterColor(c), 0xFFu);
        QCOMPARE(w->letterColor(0), 0x800000u);
        // The next key clears the results.
        QTest::keyClick(w->focusWidget(), Qt::Key_A);
        runPostedEvents();
        QVERIFY(!panel(w, QStringLiteral("Panel3D21"))->isVisible());

        // Some right, none wrong, some blank: the right-answer sound; only blanks: none.
        env.sound->events.clear();
        env.sound->whilePlaying = {};
        fillAnswers(w);
        w->setCellLetter(99, QString());
        click(button(w, "Command3"));
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Right.wav")});
        env.sound->events.clear();
        for (int i = 0; i < 104; ++i)
            w->setCellLetter(i, QString());
        click(button(w, "Command3"));
        QCOMPARE(w->round().BlankCount, 20);
        QVERIFY(env.sound->events.isEmpty());
    }

    // In full screen the check's 14-point heading is scaled as the panel's own 12-point caption is.
    void checkHeadingFollowsTheScaling()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        QCOMPARE(HINFO1::DisplayMode, 0);
        startAndUse(w);
        fillAnswers(w);
        // A screen larger than the design, as the test screen is not.
        w->scaler()->setDesignSize(w->scaler()->designSize() * 2 / 3);
        w->scaler()->apply();
        Panel3D *info = panel(w, QStringLiteral("Panel3D12"));
        const double captionPoints = info->font().pointSizeF();
        QVERIFY(captionPoints > 12.5);
        QFont during;
        env.clock->whileSleeping = [&] { during = info->font(); };
        click(button(w, "Command3"));
        // As large as the scaled 14 points, unless that would leave the panel no margin.
        const double scaled = captionPoints * 14 / 12;
        const int width = QFontMetrics(during).horizontalAdvance(QStringLiteral("Correct Wrong Blank"));
        QVERIFY(during.pointSizeF() > 14.5);
        QVERIFY(width < info->width() - 10);
        QVERIFY(qAbs(during.pointSizeF() - scaled) < 0.5 || width > info->width() - 40);
    }

    void checkOnADownWordKeepsItsResults()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        pickClue(w, 2, 0); // HABIT
        click(button(w, "Command3"));
        // The check goes back to the Down list, whose queued Down arrow moves on to the next clue;
        // the counts stay up until the user's next action.
        QCOMPARE(w->focusWidget(), list(w, 2));
        QCOMPARE(list(w, 2)->currentRow(), 1);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("IDOL"));
        QCOMPARE(w->ResultsShownMark, 9);
        QVERIFY(panel(w, QStringLiteral("Panel3D21"))->isVisible());
        QCOMPARE(panel(w, QStringLiteral("Panel3D21"))->caption(), QStringLiteral("Blank = 20"));
        QTest::mouseClick(w->cell(0), Qt::LeftButton, {}, QPoint(3, 3));
        runPostedEvents();
        QVERIFY(!panel(w, QStringLiteral("Panel3D21"))->isVisible());
    }

    void exitButtonFocusDropsTheDownClue()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        startAndUse(w);
        pickClue(w, 2, 1); // IDOL
        QCOMPARE(w->cellColor(2), 0xFFFF00u);
        focusOn(button(w, "Command2"), Qt::TabFocusReason);
        QCOMPARE(info(w), QStringLiteral("Exit Button"));
        QCOMPARE(w->cellColor(2), 0xFFFFFFu);
        QCOMPARE(w->DownListIndex, 1111);
        QVERIFY(!button(w, "Command4")->isEnabled());
        QVERIFY(list(w, 2)->selectedItems().isEmpty());
        // The Across list's next focus starts at its first clue and gives Word Help back.
        focusOn(list(w, 1), Qt::TabFocusReason);
        QCOMPARE(w->round().CurrentAnswer, QStringLiteral("HAIL"));
        QVERIFY(button(w, "Command4")->isEnabled());
    }

    void solvedPuzzle()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = openSolvedRound(env, p);
        ShowWatcher face;
        panel(w, QStringLiteral("Panel3D27"))->installEventFilter(&face);
        QStringList lines;
        env.sound->whilePlaying = [&] {
            lines << panel(w, QStringLiteral("Panel3D20"))->caption() << panel(w, QStringLiteral("Panel3D21"))->caption();
        };
        const qint64 before = env.clock->slept;
        click(button(w, "Command3"));
        QCOMPARE(lines, (QStringList{"Puzzle Is Correct", "Very Well Done"}));
        QCOMPARE(env.sound->events, QStringList{QStringLiteral("play:Right.wav")});
        QVERIFY(face.shown);
        QVERIFY(env.clock->slept - before >= 2000); // the bars' pause, then the face's
        QVERIFY(!panel(w, QStringLiteral("Panel3D27"))->isVisible());
        QCOMPARE(w->focusWidget(), button(w, "Command1"));
        QCOMPARE(button(w, "Command1")->text(), QStringLiteral("&Next"));
        QVERIFY(w->toolbar()->isButtonEnabled(QStringLiteral("17")));
        // Enter starts the next round.
        QTest::keyClick(button(w, "Command1"), Qt::Key_Return);
        runPostedEvents();
        QCOMPARE(w->focusWidget(), button(w, "Command5"));
    }

    void closedDuringTheCheckStopsCleanly()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = openSolvedRound(env, p);
        QPointer<Form25> guard(w);
        env.sound->whilePlaying = [&] { w->close(); };
        click(button(w, "Command3"));
        QTRY_VERIFY(!guard);
        QVERIFY(p.main->isVisible());
        QCOMPARE(HINFO1::PrintColor.toText(), QString());
    }

    void checkBeforeAnyRoundDoesNothing()
    {
        TestEnvironment env;
        Program p;
        Form25 *w = p.open();
        env.cursor->history.clear();
        w->CheckPuzzle();
        QVERIFY(env.cursor->history.isEmpty());
        QCOMPARE(info(w), QStringLiteral("Information Panel"));
    }
};

QTEST_MAIN(TestCrosswordCheck)
#include "tst_crossword_check.moc"
