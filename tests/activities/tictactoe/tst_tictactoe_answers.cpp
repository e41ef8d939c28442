// The question and answer cycle of the Tic-Tac-Toe window: the directions boxes, right and wrong
// answers in Multiple Choice by click and key, judging by the whole answer, the None difficulty's
// reveal and Yes or No, kind digits, long questions, the pause, and closing during a sound.
#include "tictactoe_fixture.h"

#include <QKeyEvent>
#include <QRandomGenerator>

using namespace ttt;

namespace {

// One level of History whose questions are given; the other levels as usual.
QByteArray historyWith(const Level &level1)
{
    // fileOf separates the four levels with END rows after each of the first three, so the given
    // list becomes level 1 and the generated History levels 2 to 4 keep their thirty questions
    // each.
    return fileOf({level1, level("History", 2), level("History", 3), level("History", 4)});
}

// A board whose squares 0 and 1 are History and the others other topics.
void startOnHistory(Board &b)
{
    // start() scales each topic k to (k - 0.5) / 5, the middle of its fifth of the random range,
    // so 3 gives 0.5; in reading order the squares are History, History, Bible, Bible, TV, TV,
    // topic 4, topic 4 and topic 5.
    b.start({3, 3, 1, 1, 2, 2, 4, 4, 5});
}

} // namespace

// Each slot builds its own environment and board, so the question files, the random script and the
// expected dialogs of one test never reach another.
class TestTicTacToeAnswers : public QObject {
    Q_OBJECT
private slots:
    // Each directions box is expected to follow a beep: the two Start boxes and the three topic
    // boxes below make the five beeps counted at the end.
    void directionsBoxesComeAfterABeep()
    {
        TestEnvironment env;
        Board b(env);
        env.dialogs->expectMessage(kStartDirections, kDirectionsTitle, IconWarning);
        // Before Start the squares take no click; the box asks for Start instead.
        QTest::mouseClick(b.square(0), Qt::LeftButton);
        QCOMPARE(env.sound->events, QStringList{"beep"});
        env.dialogs->expectMessage(kStartDirections, kDirectionsTitle, IconWarning);
        QTest::mouseClick(b.answerPanel(0), Qt::LeftButton);

        // X answers square 0 right, so it is marked and the turn passes to O, who opens square 1.
        b.start();
        b.answer(0, true);
        const QStringList before = b.captions();
        // A marked square, and another square while a question is open.
        env.dialogs->expectMessage(kTopicDirections, kDirectionsTitle, IconWarning);
        b.w->SquareClick(0);
        b.w->SquareClick(1);
        env.dialogs->expectMessage(kTopicDirections, kDirectionsTitle, IconWarning);
        b.w->SquareClick(2);
        // The square clicked while a question is open stays unhighlighted, and the open one keeps
        // QB color 11.
        QCOMPARE(b.square(2)->backColor(), Colors::kButtonFace);
        QCOMPARE(b.square(1)->backColor(), qb(11));
        QCOMPARE(b.captions(), before);
        QVERIFY(env.dialogs->allUsed());

        // A second answer after the question was answered only brings the box.
        QTest::mouseClick(b.answerPanel(b.correctPanel()), Qt::LeftButton);
        env.dialogs->expectMessage(kTopicDirections, kDirectionsTitle, IconWarning);
        QTest::mouseClick(b.answerPanel((b.correctPanel() + 1) % 4), Qt::LeftButton);
        // Only the first of the two answers counts: O takes square 1 and the turn goes back to X.
        QCOMPARE(b.square(1)->caption(), QStringLiteral("O"));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        // The second click on an answer panel brought a box and so a beep as well.
        QCOMPARE(env.sound->events.count(QStringLiteral("beep")), 5);
    }

    void aRightAnswerShowsBeforeItsSound()
    {
        TestEnvironment env;
        Board b(env);
        b.start();
        b.w->SquareClick(1);
        // With the default start square 1 is TV, and its generated questions begin with their tag.
        QCOMPARE(b.questionPanel()->caption().left(3), QStringLiteral("TV "));
        const int p = b.correctPanel();
        // Slot 2 of the round holds the correct answer text, which the generated files make "Right
        // <i>".
        const QString correct = b.w->game().Round.QuestionSlots[2];
        QVERIFY(correct.startsWith(QStringLiteral("Right ")));
        QStringList answersShown;
        for (int i = 0; i < 4; ++i)
            answersShown << b.answerPanel(i)->caption();
        // Each panel shows its letter, a dash and an answer, so panel p of 0 to 3 reads from "A -
        // " to "D - ".
        QCOMPARE(answersShown.at(p), QStringLiteral("%1 - %2").arg(QChar(u'A' + p)).arg(correct));
        for (int i = 0; i < 4; ++i)
            QVERIFY(answersShown.at(i).startsWith(QStringLiteral("%1 - ").arg(QChar(u'A' + i))));
        // The window itself must hold the focus for the letter key below to reach it.
        QCOMPARE(b.w->focusWidget(), b.w.data());

        bool checked = false;
        // The fake calls this while the right sound plays, so everything checked here must already
        // show before the sound.
        env.sound->whilePlaying = [&] {
            checked = true;
            QCOMPARE(b.info()->caption(), QStringLiteral("That is Correct!"));
            QCOMPARE(b.info()->foreColor(), qb(1));
            QCOMPARE(b.square(1)->caption(), QStringLiteral("X"));
            QCOMPARE(b.square(1)->foreColor(), qb(1));
            QCOMPARE(b.square(1)->backColor(), Colors::kButtonFace);
            QCOMPARE(b.answerPanel(p)->backColor(), qb(1));
            QCOMPARE(b.answerPanel(p)->foreColor(), qb(15));
            QCOMPARE(HINFO1::CorrectFilePicked, 1);
            QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D3"))->isEnabled());
        };
        // By key, on the window that has the focus.
        QTest::keyClick(b.w, Qt::Key(Qt::Key_A + p));
        QVERIFY(checked);
        QCOMPARE(env.sound->events, QStringList{"play:right.wav"});
        // The flag that is 1 during the sound is back to 0 once the answer is done.
        QCOMPARE(HINFO1::CorrectFilePicked, 0);
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player O Select A Topic"));
        QCOMPARE(b.w->game().Board.SquaresTaken, 1);
        // A right answer with its wave file makes no pause on the clock.
        QCOMPARE(env.clock->slept, 0);
        QCOMPARE(env.cursor->current(), PointerShape::Default);
    }

    void aWrongAnswerShowsTheCorrectOne_data()
    {
        QTest::addColumn<QString>("wrongSound");
        QTest::addColumn<bool>("pause");
        // Only the wave file goes through the fake's playing hook; the other two sounds make a
        // pause on the clock instead.
        QTest::newRow("wave file") << "wrong.wav" << false;
        QTest::newRow("beep") << "10" << true;
        QTest::newRow("silent") << "99" << true;
    }
    void aWrongAnswerShowsTheCorrectOne()
    {
        QFETCH(QString, wrongSound);
        QFETCH(bool, pause);
        TestEnvironment env;
        Board b(env);
        HINFO1::IncorrectSound = wrongSound;
        b.start();
        b.w->SquareClick(3);
        const int p = b.correctPanel();
        // Two panels past the correct one is always a different panel of the four.
        const int chosen = (p + 2) % 4;
        const QString correct = b.w->game().Round.QuestionSlots[2];
        bool checked = false;
        auto check = [&] {
            checked = true;
            // The correct answer follows a carriage return after the text of the info line.
            QCOMPARE(b.info()->caption(), QStringLiteral("  Incorrect!  Correct Answer is: \r") + correct);
            QCOMPARE(b.info()->foreColor(), qb(4));
            QCOMPARE(b.answerPanel(chosen)->backColor(), qb(4));
            QCOMPARE(b.answerPanel(chosen)->foreColor(), qb(7));
            QCOMPARE(b.answerPanel(p)->backColor(), qb(1));
            QCOMPARE(b.answerPanel(p)->foreColor(), qb(15));
            QVERIFY(b.w->hasCorrectAnswerEmphasis(p));
            QVERIFY(!b.w->hasCorrectAnswerEmphasis(chosen));
            QCOMPARE(b.turn()->caption(), QStringLiteral("Player O Select A Topic"));
            QCOMPARE(b.turn()->foreColor(), qb(0));
        };
        env.sound->whilePlaying = check;
        QTest::mouseClick(b.answerPanel(chosen), Qt::LeftButton);
        // Only the wave file runs the hook while it plays; for the others the same checks run
        // after the click.
        if (wrongSound == QLatin1String("wrong.wav"))
            QVERIFY(checked);
        else
            check();
        QVERIFY(env.cursor->history.contains(PointerShape::NoDrop));
        // Square 3 holds topic 4, whose caption stays while nobody has taken it.
        QCOMPARE(b.square(3)->caption(), QStringLiteral("Anything\rGoes"));
        QCOMPARE(b.square(3)->backColor(), Colors::kButtonFace);
        QCOMPARE(b.w->game().Board.SquaresTaken, 0);
        QCOMPARE(env.clock->slept > 0, pause);
        QCOMPARE(env.cursor->current(), PointerShape::Default);

        // The next question clears the panels' looks.
        b.w->SquareClick(3);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(b.answerPanel(i)->backColor(), Colors::kButtonFace);
            QCOMPARE(b.answerPanel(i)->foreColor(), qb(0));
            QVERIFY(!b.w->hasCorrectAnswerEmphasis(i));
        }
        QCOMPARE(b.info()->caption(), QString());
    }

    void judgesByTheWholeAnswer_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("right");
        // Each wrong choice contains the correct answer inside it, NONE holding ONE and Jerome
        // holding Rome, so only a match on the whole answer judges them as intended.
        QTest::newRow("ONE, chose NONE") << QByteArray("0*ONE*NONE*TWO*SIX*") << "NONE" << false;
        QTest::newRow("Rome, chose Jerome") << QByteArray("0*Rome*Jerome*Oslo*Kiev*") << "Jerome" << false;
        QTest::newRow("Rome, chose Rome") << QByteArray("0*Rome*Jerome*Oslo*Kiev*") << "Rome" << true;
    }
    void judgesByTheWholeAnswer()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, chosen);
        QFETCH(bool, right);
        TestEnvironment env;
        // The History file's level 1 holds just this one question, so square 0 must ask it.
        Board b(env, {{3, historyWith({{"Which one?", field}})}});
        startOnHistory(b);
        b.w->SquareClick(0);
        int panel = -1;
        for (int i = 0; i < 4; ++i)
            if (b.answerPanel(i)->caption().mid(4) == chosen)
                panel = i;
        QVERIFY(panel >= 0);
        QTest::mouseClick(b.answerPanel(panel), Qt::LeftButton);
        QCOMPARE(b.square(0)->caption(), right ? QStringLiteral("X") : QStringLiteral("History\rQuestions"));
        QCOMPARE(env.sound->events.last(), right ? QStringLiteral("play:right.wav") : QStringLiteral("play:wrong.wav"));
    }

    void aGarbageQuestionFileIsALoadingError_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A fixed seed makes the noise the same bytes on every run.
        QRandomGenerator random(45);
        QByteArray noise(4000, '\0');
        for (char &c : noise)
            c = char(random.bounded(256));
        QTest::newRow("random bytes") << noise;
        // What a UTF-16 save of a good file looks like byte by byte.
        const QString good = QString::fromLatin1(historyWith({{"Which one?", "0*Rome*Oslo*Kiev*Bern*"}}));
        // A byte order mark followed by the text's 16-bit units, twice the length of the good
        // file.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE")
                                       + QByteArray(reinterpret_cast<const char *>(good.utf16()), good.size() * 2);
        // A level whose one question lacks an answer has nothing to ask.
        QTest::newRow("an empty wrong answer") << historyWith({{"Which one?", "0*Rome*Oslo**Bern*"}});
        QTest::newRow("a blank correct answer") << historyWith({{"Which one?", "0*  *Oslo*Kiev*Bern*"}});
        QTest::newRow("three answers") << historyWith({{"Which one?", "0*Rome*Oslo*Kiev*"}});
        QTest::newRow("no answer field") << historyWith({{"Which one?", ""}});
    }
    void aGarbageQuestionFileIsALoadingError()
    {
        QFETCH(QByteArray, file);
        TestEnvironment env;
        Board b(env, {{3, file}});
        startOnHistory(b);
        // No question, so no free square: the square stays free and the turn stays.
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        const QString before = b.questionPanel()->caption();
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), before);
        QCOMPARE(b.square(0)->caption(), QStringLiteral("History\rQuestions"));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(b.answerPanel(i)->caption(), QString());
    }

    // One question without its four answers is refused alone: drawn, it brings the Loading Error
    // (once in an opening), its square stays free and the turn stays. The topic's other questions
    // play, at that level and the others.
    void aBrokenQuestionLeavesTheOthersPlayable()
    {
        TestEnvironment env;
        // Level 1 holds a broken question first and a good one second.
        Board b(env, {{3, historyWith({{"Which one?", "0*Rome*Oslo**Bern*"}, {"Which city?", "0*Rome*Oslo*Kiev*Bern*"}})}});
        startOnHistory(b);
        // 0.25 falls in the first half of the two questions, so the broken one is drawn.
        env.random->script = {0.25};
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));
        QCOMPARE(b.square(0)->caption(), QStringLiteral("History\rQuestions"));
        QCOMPARE(b.square(0)->backColor(), Colors::kButtonFace);
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));

        // The refused draw at 0.25 is followed by 0.75, the second question, and no second Loading
        // Error is expected.
        env.random->script = {0.25, 0.75};
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Which city?"));
        QTest::mouseClick(b.answerPanel(b.correctPanel()), Qt::LeftButton);
        QCOMPARE(b.square(0)->caption(), QStringLiteral("X"));
        // After the mOQ220 action the next History question comes from level 2, whose generated
        // texts begin "History L2 Q".
        b.action(QStringLiteral("mOQ220"))->trigger();
        b.w->SquareClick(1);
        QVERIFY(b.questionPanel()->caption().startsWith(QStringLiteral("History L2 Q")));
        QTest::mouseClick(b.answerPanel((b.correctPanel() + 1) % 4), Qt::LeftButton);
        QCOMPARE(b.square(1)->caption(), QStringLiteral("History\rQuestions"));

        // The next cycle of level 1 meets it again: refused without a second box.
        b.action(QStringLiteral("mOQ210"))->trigger();
        env.dialogs->expectMessage(QStringLiteral("All Level 1 questions for this Topic have been displayed!\rProgram will "
                                                  "begin randomly selecting \rfrom all Level 1 questions for this Topic "
                                                  "again."),
                                   QStringLiteral("Activity Information"), IconInformation);
        // 0.25 draws the broken question again; only the cycle message is expected, not the
        // Loading Error.
        env.random->script = {0.25};
        b.w->SquareClick(1);
        QCOMPARE(b.square(1)->caption(), QStringLiteral("History\rQuestions"));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
    }

    // A refused question after one was asked leaves nothing of the old one: the question panel
    // shows its hint, the answers are gone and take no answer, the square stays free and the
    // turn shows. So does a second refusal, which comes without the box.
    void aRefusedQuestionClearsThePanel_data()
    {
        // The same refusal is checked in Multiple Choice and in the None difficulty.
        QTest::addColumn<bool>("none");
        QTest::newRow("Multiple Choice") << false;
        QTest::newRow("None") << true;
    }
    void aRefusedQuestionClearsThePanel()
    {
        QFETCH(bool, none);
        TestEnvironment env;
        const QByteArray broken = "0*Rome*Oslo**Bern*";
        // Two broken questions and one good one make the first and second of three draws refused.
        Board b(env, {{3, historyWith({{"Which one?", broken}, {"Which two?", broken}, {"Which city?", "0*Rome*Oslo*Kiev*Bern*"}})}});
        if (none)
            b.action(QStringLiteral("mOQ1N"))->trigger();
        startOnHistory(b);
        // A question of another topic is asked and answered wrong, so the panel holds it.
        auto askAndMiss = [&](int square) {
            b.w->SquareClick(square);
            QVERIFY(b.questionPanel()->caption().contains(QLatin1Char('?')));
            if (none) {
                b.w->AnswerKey(Qt::Key_D);
                // In None, D reveals and Command4_1 judges the answer wrong, so the turn passes as
                // after a wrong click.
                b.button(QStringLiteral("Command4_1"))->click();
            } else {
                QTest::mouseClick(b.answerPanel((b.correctPanel() + 1) % 4), Qt::LeftButton);
            }
        };
        // Each call expects two direction boxes, one from a click on the old answers and one from
        // the D key.
        auto verifyCleared = [&](int square, const QString &turn) {
            QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));
            QVERIFY(!b.find<QLabel>(QStringLiteral("Label2"))->isVisible());
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(b.answerPanel(i)->caption(), QString());
                QVERIFY(!b.w->hasCorrectAnswerEmphasis(i));
            }
            QCOMPARE(b.answerArea()->caption(), QString());
            QCOMPARE(b.info()->caption(), QString());
            QCOMPARE(b.square(square)->caption(), QStringLiteral("History\rQuestions"));
            QCOMPARE(b.square(square)->backColor(), Colors::kButtonFace);
            QCOMPARE(b.turn()->caption(), turn);
            // The old answers take no answer: the box asks for a square.
            env.dialogs->expectMessage(kTopicDirections, kDirectionsTitle, IconWarning);
            if (none)
                QTest::mouseClick(b.answerArea(), Qt::LeftButton);
            else
                QTest::mouseClick(b.answerPanel(0), Qt::LeftButton);
            env.dialogs->expectMessage(kTopicDirections, kDirectionsTitle, IconWarning);
            b.w->AnswerKey(Qt::Key_D);
            QVERIFY(env.dialogs->allUsed());
        };

        askAndMiss(2);
        // 0.1 draws the first of the three, a broken question, after X missed and the turn went to
        // O.
        env.random->script = {0.1};
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        b.w->SquareClick(0);
        verifyCleared(0, QStringLiteral("Player O Select A Topic"));
        if (QTest::currentTestFailed())
            return;

        askAndMiss(4);
        // 0.5 draws the second of the three, also broken; this refusal comes without the box.
        env.random->script = {0.5};
        b.w->SquareClick(1);
        verifyCleared(1, QStringLiteral("Player X Select A Topic"));
        // One Loading Error and two direction boxes per verifyCleared call make the five boxes
        // shown.
        QCOMPARE(env.dialogs->shown.count(), 5);
    }

    void noneRevealsAndThePlayersJudge()
    {
        TestEnvironment env;
        Board b(env);
        b.action(QStringLiteral("mOQ1N"))->trigger();
        b.start();
        // Before a question is drawn the answer area stays empty in None.
        QCOMPARE(b.answerArea()->caption(), QString());
        b.w->SquareClick(1);
        // In None the answers are not dealt; the area only invites the reveal.
        QCOMPARE(b.answerArea()->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
        const QString correct = b.w->game().Round.QuestionSlots[2];
        // A to C do nothing; D reveals.
        for (Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            b.w->AnswerKey(k);
        QCOMPARE(b.answerArea()->caption(), QStringLiteral("(Click Here or Press D to Display Correct Answer)"));
        b.w->AnswerKey(Qt::Key_D);
        QCOMPARE(b.answerArea()->caption(),
                 QStringLiteral("The Correct Answer Is:\r") + correct + QStringLiteral("\rWas Your Answer Correct?"));
        QVERIFY(b.button(QStringLiteral("Command4_0"))->isVisible());
        QVERIFY(b.button(QStringLiteral("Command4_1"))->isVisible());
        // The Yes and No menu actions show together with their buttons once the answer is
        // revealed.
        QVERIFY(b.action(QStringLiteral("mOY"))->isVisible());
        QVERIFY(b.action(QStringLiteral("mONo"))->isVisible());
        // After the reveal a click on the area asks for Yes or No, and its beep is the first sound
        // event.
        env.dialogs->expectMessage(kYesNoDirections, kDirectionsTitle, IconWarning);
        QTest::mouseClick(b.answerArea(), Qt::LeftButton);

        // Yes: the sound plays before the square is marked.
        bool checked = false;
        env.sound->whilePlaying = [&] {
            checked = true;
            QCOMPARE(b.square(1)->caption(), QStringLiteral("TV-Show Biz Questions"));
            // During the sound the square still shows its topic and the Yes or No question has
            // left the area.
            QCOMPARE(b.answerArea()->caption(), QStringLiteral("The Correct Answer Is:\r") + correct + QStringLiteral("\r "));
        };
        b.button(QStringLiteral("Command4_0"))->click();
        QVERIFY(checked);
        env.sound->whilePlaying = {};
        QCOMPARE(b.square(1)->caption(), QStringLiteral("X"));
        QVERIFY(b.button(QStringLiteral("Command4_0"))->isHidden());
        QVERIFY(!b.action(QStringLiteral("mOY"))->isVisible());
        QCOMPARE(b.info()->caption(), QString());
        QCOMPARE(env.cursor->current(), PointerShape::Default);
        // A second Yes changes nothing.
        b.action(QStringLiteral("mOY"))->trigger();
        QCOMPARE(env.sound->events, QStringList({"beep", "play:right.wav"}));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player O Select A Topic"));

        // No through the menu: the turn passes, the square stays free.
        b.w->SquareClick(2);
        QTest::mouseClick(b.answerArea(), Qt::LeftButton);
        b.action(QStringLiteral("mONo"))->trigger();
        QCOMPARE(b.square(2)->caption(), QStringLiteral("History\rQuestions"));
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(env.sound->events.last(), QStringLiteral("play:wrong.wav"));
        // Neither Yes nor No pauses the clock.
        QCOMPARE(env.clock->slept, 0);
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D1"))->isEnabled());
    }

    void kindDigitsInNone()
    {
        TestEnvironment env;
        // The leading digit of a question and of its answer field gives the kind used in None.
        Board b(env, {{3, historyWith({{"1Which of these is a bird?", "1*Owl*Cat*Dog*Cow*"},
                                       {"2Which of these is a fish?", "2*Cod*Cat*Dog*Cow*"},
                                       {"4Which of these is a tree?", "4*Oak*Cat*Dog*Cow*"},
                                       {"3Is this a planet?", "3*Mars*Moon*Sun*Comet*"}})}});
        b.action(QStringLiteral("mOQ1N"))->trigger();
        startOnHistory(b);
        // The kind-1 question is drawn first and skipped; the fish is asked with its answers.
        const QList<double> inOrder{0.1, 0.3, 0.5, 0.9};
        // 0.1 draws the bird, which is kind 1 and is skipped in None; 0.3 then draws the fish.
        env.random->script = {0.1};
        env.random->script.insert(env.random->script.end(), inOrder.begin(), inOrder.end());
        env.random->script.push_back(0.3);
        env.random->script.insert(env.random->script.end(), inOrder.begin(), inOrder.end());
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Which of these is a fish?\rCod, Cat, Dog, Cow"));
        b.w->AnswerKey(Qt::Key_D);
        b.w->JudgeAnswer(1);
        // Kind 4 lists the answers as dealt; kind 3 adds the one on the first panel.
        env.random->script = {0.5, 0.9, 0.7, 0.3, 0.1};
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Which of these is a tree?\rCow, Dog, Cat, Oak"));
        QCOMPARE(b.w->game().Round.QuestionKind, 4);
        b.w->AnswerKey(Qt::Key_D);
        b.w->JudgeAnswer(1);
        // 0.9 draws the planet and rising values deal its answers in file order, so Mars is on the
        // first panel and the caption adds only Mars.
        env.random->script = {0.9, 0.1, 0.3, 0.5, 0.9};
        b.w->SquareClick(0);
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Is this a planet?\rMars"));
        b.w->AnswerKey(Qt::Key_D);
        b.w->JudgeAnswer(1);
        // In Multiple Choice the digit only goes; the level's cycle starts again first.
        b.action(QStringLiteral("mOQ1M"))->trigger();
        env.dialogs->expectMessage(QStringLiteral("All Level 1 questions for this Topic have been displayed!\rProgram will "
                                                  "begin randomly selecting \rfrom all Level 1 questions for this Topic "
                                                  "again."),
                                   QStringLiteral("Activity Information"), IconInformation);
        env.random->script = {0.1, 0.1, 0.3, 0.5, 0.9};
        b.w->SquareClick(0);
        // In Multiple Choice the kind digit is removed from the text and the answers go on the
        // panels.
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Which of these is a bird?"));
        QCOMPARE(b.answerPanel(0)->caption(), QStringLiteral("A - Owl"));
    }

    void aLevelOfOnlyKindOneGivesUpInNone()
    {
        TestEnvironment env;
        Board b(env, {{3, historyWith({{"1Which of these is a bird?", "1*Owl*Cat*Dog*Cow*"},
                                       {"1Which of these is a fish?", "1*Cod*Cat*Dog*Cow*"}})}});
        b.action(QStringLiteral("mOQ1N"))->trigger();
        startOnHistory(b);
        // With every question of the level skipped in None nothing can be asked, so the draw ends
        // in the Loading Error.
        env.dialogs->expectMessage(kLoadingError, QStringLiteral("Loading Error"), IconStop);
        b.w->SquareClick(0);
        QCOMPARE(b.turn()->caption(), QStringLiteral("Player X Select A Topic"));
        QCOMPARE(b.square(0)->backColor(), Colors::kButtonFace);
        QVERIFY(b.find<QGroupBox>(QStringLiteral("Frame3D3"))->isEnabled());
        // Multiple Choice asks them.
        b.option(QStringLiteral("Option3D3_0"))->click();
        b.w->SquareClick(0);
        QVERIFY(b.questionPanel()->caption().startsWith(QStringLiteral("Which of these is a ")));
    }

    void longQuestionsGoToTheLabel()
    {
        TestEnvironment env;
        // One letter, 252 characters and a question mark make 254 characters; q255 is one longer.
        const QByteArray q254 = "Q" + QByteArray(252, 'x') + "?";
        const QByteArray q255 = "Q" + QByteArray(253, 'y') + "?";
        Board b(env, {{3, historyWith({{q254, "0*a*b*c*d*"}, {q255, "0*a*b*c*d*"}})}});
        startOnHistory(b);
        // 0.9 draws the second question, the 255-character one, which goes to the label and leaves
        // the panel empty.
        env.random->script = {0.9, 0.1, 0.3, 0.5, 0.9};
        b.w->SquareClick(0);
        auto *label = b.find<QLabel>(QStringLiteral("Label2"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), QString::fromLatin1(q255));
        QCOMPARE(b.questionPanel()->caption(), QString());
        // The label's middle stays within one pixel of the panel's middle.
        QVERIFY(qAbs(label->y() + label->height() / 2 - b.questionPanel()->height() / 2) <= 1);
        QTest::mouseClick(b.answerPanel(b.correctPanel()), Qt::LeftButton);
        // Start shows the hint again after a long question.
        for (int k : {3, 3, 1, 1, 2, 2, 4, 4, 5})
            env.random->script.push_back((k - 0.5) / 5);
        b.w->StartGame();
        QVERIFY(label->isHidden());
        QCOMPARE(b.questionPanel()->caption(), QStringLiteral("Questions Will Be Displayed in This Panel"));

        // 0.1 draws the 254-character question, which still fits the panel and hides the label.
        env.random->script = {0.1, 0.1, 0.3, 0.5, 0.9};
        b.w->SquareClick(1);
        QVERIFY(label->isHidden());
        QCOMPARE(b.questionPanel()->caption(), QString::fromLatin1(q254));
    }

    void closingDuringTheSoundStopsTheAnswer()
    {
        TestEnvironment env;
        Board b(env);
        HINFO1::IncorrectSound = QStringLiteral("wrong.wav");
        b.start();
        b.w->SquareClick(0);
        // The window is closed from inside the wrong sound, before the answer is finished.
        env.sound->whilePlaying = [&] { b.w->close(); };
        QTest::mouseClick(b.answerPanel((b.correctPanel() + 1) % 4), Qt::LeftButton);
        // The board holds the window through a pointer that becomes null once the window is
        // deleted, which may happen after the click returns.
        QTRY_VERIFY(!b.w);
        QCOMPARE(HINFO1::CorrectFilePicked, 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot, each _data slot feeding the test
// of the same name.
QTEST_MAIN(TestTicTacToeAnswers)
#include "tst_tictactoe_answers.moc"
