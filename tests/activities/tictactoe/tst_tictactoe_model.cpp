// The Knowledge Tic-Tac-Toe model without a window: reading the question files into their
// levels, the draw without repetition, the split and shuffle of the answers with the kind digit,
// judging, and the board (topics, taking squares, the game end and the first player).
#include "activities/tictactoe/question_fields.h"
#include "activities/tictactoe/tictactoe_game.h"
#include "fakes.h"
#include "shared/hinfo1.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

using Section = QList<QPair<QByteArray, QByteArray>>;

// `n` questions "<prefix> n?" with a well-formed answer field.
Section questions(int n, const QByteArray &prefix = "Q")
{
    // Each question is "<prefix> i?" numbered from 1, with the field "0*Right i*W1*W2*W3*": the
    // kind digit 0 before the first star, then the four answers, the correct one first, each
    // closed by a star. For example, questions(2, "B") gives "B 1?" and "B 2?", the first answered
    // "Right 1".
    Section s;
    for (int i = 1; i <= n; ++i)
        s.append(qMakePair(prefix + " " + QByteArray::number(i) + "?", "0*Right " + QByteArray::number(i) + "*W1*W2*W3*"));
    return s;
}

QByteArray fileLine(const QByteArray &question, const QByteArray &field)
{
    // Both parts are quoted and joined by a comma, the line ends in CRLF, and nothing inside
    // either part is escaped.
    return "\"" + question + "\",\"" + field + "\"\r\n";
}

// Four sections, an "END" line after each of the first three.
QByteArray questionFile(const QList<Section> &levels)
{
    QByteArray out;
    // The loop runs over however many sections are passed, but only sections 0 to 2 are followed
    // by an "END" line, so the fourth runs on to the end of the file.
    for (int level = 0; level < levels.size(); ++level) {
        for (const auto &q : levels.at(level))
            out += fileLine(q.first, q.second);
        if (level < 3)
            out += fileLine("END", "END");
    }
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A failed open records the failure and returns from this helper only, not from the calling
    // test; the bytes reach the file when f is closed at the end of the scope.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QList<int> counts(const TopicQuestions &t)
{
    // Counts in level order 1 to 4, the same order as the expected lists in the data rows.
    return {t.level(1).QuestionCount, t.level(2).QuestionCount, t.level(3).QuestionCount, t.level(4).QuestionCount};
}

// The uniform value that draws item i of n.
double pick(int i, int n)
{
    // The middle of the i-th of n equal slices of [0, 1), so a draw that scales the value by n
    // lands well inside item i: pick(2, 3) is 0.5 and pick(1, 4) is 0.125.
    return (i - 0.5) / n;
}

// Random values that put answers 1 to 4 onto panels p1..p4 (each 0 to 3).
void deal(FakeRandom &random, std::array<int, 4> panels)
{
    // One value per answer, in answer order, the correct answer first: deal(r, {2, 0, 1, 3})
    // pushes 0.625, 0.125, 0.375 and 0.875, sending the correct answer to panel 2, caption "C -
    // ...". The values go to the back, so they are used after any already scripted, such as the
    // question pick.
    for (int p : panels)
        random.script.push_back((p + 0.5) / 4);
}

} // namespace

// Tests of the question files, the draws, the answer rounds and the board; those that read files
// or random values first build a TestEnvironment, whose programFile paths and random script the
// model then reads.
class TestTicTacToeModel : public QObject {
    Q_OBJECT
private slots:
    void loaderKeepsCapacitiesAndTerminators_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("expected");
        // level2First is QuestionList.at(1) of level 2, its first question, since the lists fill
        // from index 1.
        QTest::addColumn<QString>("level2First");

        QTest::newRow("level 1 full with its END")
            << questionFile({questions(44), questions(5, "B"), questions(3), questions(4)}) << QList<int>{44, 5, 3, 4}
            << QStringLiteral("B 1?");
        // Once level 1 holds 45 questions, the "END" after them is left over and lands at index 1
        // of level 2, which ends there with none; level 3 then takes the five "B" questions, and
        // level 4, having no terminator, takes the remaining 3, the "END" line and 4: 3 + 1 + 4 =
        // 8.
        QTest::newRow("one question too many: level 2 starts at END")
            << questionFile({questions(45), questions(5, "B"), questions(3), questions(4)}) << QList<int>{45, 0, 5, 8}
            << QStringLiteral("END");
        Section odd = questions(2);
        odd.append(qMakePair(QByteArray("end"), QByteArray("0*a*b*c*d*")));
        odd.append(qMakePair(QByteArray("End"), QByteArray("0*a*b*c*d*")));
        // Only the upper-case "END" ends a level: "end" and "End" are counted with level 1's two
        // questions, 2 + 2 = 4.
        QTest::newRow("end and End are questions")
            << questionFile({odd, questions(1), questions(1), questions(1)}) << QList<int>{4, 1, 1, 1}
            << QStringLiteral("Q 1?");
        // Level 4 keeps 49 questions, one less than its list of 50, and the other 11 are dropped.
        QTest::newRow("level 4 over its capacity is cut")
            << questionFile({questions(3), questions(3), questions(3), questions(60)}) << QList<int>{3, 3, 3, 49}
            << QStringLiteral("Q 1?");
        const QByteArray whole = questionFile({questions(3), questions(3), questions(3), questions(3)});
        // The search starts after the first "END", so it finds level 2's "Q 2?" line; the 10
        // characters kept end in "0*R", leaving a line with no closing quote or line end, which
        // still counts as level 2's second question while levels 3 and 4 stay empty.
        const qsizetype cut = whole.indexOf("Q 2?\",\"0*Ri", whole.indexOf("END")) + 10;
        QTest::newRow("cut in the middle of a level 2 line")
            << whole.left(cut) << QList<int>{3, 2, 0, 0} << QStringLiteral("Q 1?");
        QByteArray lf = questionFile({questions(2), questions(2), questions(2), questions(2)});
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf << QList<int>{2, 2, 2, 2} << QStringLiteral("Q 1?");
        // With nothing read, every count is 0 and level 2's slot at index 1 holds an empty string.
        QTest::newRow("empty file") << QByteArray() << QList<int>{0, 0, 0, 0} << QString();
    }
    void loaderKeepsCapacitiesAndTerminators()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, expected);
        QFETCH(QString, level2First);
        TestEnvironment env;
        // Found whatever the case of the name.
        writeFile(env.programFile(QStringLiteral("histxt5.fil")), file);
        TopicQuestions history(TopicHistory);
        history.LoadTopicQuestions();
        QCOMPARE(counts(history), expected);
        QCOMPARE(history.level(2).QuestionList.at(1), level2First);
        // Whatever the file holds, even nothing, the lists keep fixed sizes of 46 and 50, with the
        // questions starting at index 1.
        QCOMPARE(int(history.level(1).QuestionList.size()), 46);
        QCOMPARE(int(history.level(4).QuestionList.size()), 50);
    }

    void aMissingOrBrokenFileIsReadAtMostTwice()
    {
        // No Bible file is written, so the load reads twice, gives up and leaves every level
        // empty.
        TestEnvironment env;
        TopicQuestions bible(TopicBible);
        bible.LoadTopicQuestions();
        QCOMPARE(bible.fileReads(), 2);
        QCOMPARE(counts(bible), (QList<int>{0, 0, 0, 0}));
        QString q, a;
        // A draw on the empty topic returns false, leaves both strings empty and tries the file
        // once more, the third read.
        QVERIFY(!bible.DrawTopicQuestion(1, q, a));
        QVERIFY(q.isEmpty() && a.isEmpty());
        QCOMPARE(bible.fileReads(), 3);

        // An empty first answer field of level 3 asks for one more reading, no more.
        Section level3 = questions(2);
        // The first question of level 3 keeps its text but loses its answer field; the load then
        // reads the file a second time, meets the same field and stops there, with all counts
        // intact.
        level3[0].second.clear();
        writeFile(env.programFile(QStringLiteral("OTTXT5.Fil")),
                  questionFile({questions(2), questions(2), level3, questions(2)}));
        TopicQuestions tv(TopicTvShowBiz);
        tv.LoadTopicQuestions();
        QCOMPARE(tv.fileReads(), 2);
        QCOMPARE(counts(tv), (QList<int>{2, 2, 2, 2}));
    }

    // Two topic files are loaded through the game, so each topic keeps its own set of used
    // questions.
    void drawsEveryQuestionOnceThenAnnouncesTheNewCycle()
    {
        TestEnvironment env;
        writeFile(env.programFile(QStringLiteral("DCTXT5.Fil")),
                  questionFile({questions(3), questions(2), questions(2), questions(2)}));
        writeFile(env.programFile(QStringLiteral("HISTXT5.FIL")),
                  questionFile({questions(3, "H"), questions(2), questions(2), questions(2)}));
        TicTacToeGame game;
        game.loadQuestionFiles();
        TopicQuestions &anything = game.topic(TopicAnythingGoes);
        TopicQuestions &history = game.topic(TopicHistory);
        // Picks that hit used questions are drawn again.
        env.random->script = {pick(2, 3), pick(2, 3), pick(3, 3), pick(1, 3), pick(2, 3), pick(3, 3), pick(1, 3)};
        QStringList drawn;
        QString q, a;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(anything.DrawTopicQuestion(1, q, a));
            drawn << q;
            // Another topic in between keeps a cycle of its own.
            if (i == 0) {
                env.random->script.push_front(pick(1, 3));
                QVERIFY(history.DrawTopicQuestion(1, q, a));
                QCOMPARE(q, QStringLiteral("H 1?"));
            }
        }
        QCOMPARE(drawn, (QStringList{"Q 2?", "Q 3?", "Q 1?"}));
        // a holds the whole, unsplit answer field of the last question drawn, "Q 1?".
        QCOMPARE(a, QStringLiteral("0*Right 1*W1*W2*W3*"));

        // The fourth draw begins the cycle anew and tells its caller, which has the box to show.
        int newCycles = 0;
        // With all three used, the draw resets level 1's cycle before picking, so UsedCount ends
        // at 1, the question just drawn, and newCycles counts one reset; History's count of 1
        // shows the reset touches only this topic.
        env.random->script = {pick(3, 3)};
        QVERIFY(anything.DrawTopicQuestion(1, q, a, &newCycles));
        QCOMPARE(newCycles, 1);
        QCOMPARE(TopicQuestions::allDisplayedItem(1), QStringLiteral("Level 1 questions for this Topic"));
        QCOMPARE(q, QStringLiteral("Q 3?"));
        QCOMPARE(anything.level(1).UsedCount, 1);
        QCOMPARE(history.level(1).UsedCount, 1);
    }

    void anEmptyQuestionReloadsOnce()
    {
        TestEnvironment env;
        Section level1 = questions(3);
        // Question 2 of level 1 loses its text but keeps its field; the load does not notice it
        // and reads the file once.
        level1[1].first.clear();
        writeFile(env.programFile(QStringLiteral("DCTXT5.Fil")),
                  questionFile({level1, questions(1), questions(1), questions(1)}));
        TopicQuestions anything(TopicAnythingGoes);
        anything.LoadTopicQuestions();
        QCOMPARE(anything.fileReads(), 1);
        // pick(2, 3) meets the empty question, which reloads the file for a second read and draws
        // again with pick(3, 3); the reload reads the same file, so question 2 stays empty and
        // only the next pick avoids it.
        env.random->script = {pick(2, 3), pick(3, 3)};
        QString q, a;
        QVERIFY(anything.DrawTopicQuestion(1, q, a));
        QCOMPARE(q, QStringLiteral("Q 3?"));
        QCOMPARE(anything.fileReads(), 2);
    }

    // A question whose field lacks one of its four answers is refused alone, without a reload:
    // the draw that meets it gives nothing, and the level's other questions and the other levels
    // play. A level of nothing else offers nothing, and the file is never read in a loop.
    void aQuestionWithoutItsFourAnswersIsRefusedAlone_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("an empty wrong answer") << QByteArray("0*Right*W1**W3*");
        QTest::newRow("a blank correct answer") << QByteArray("0* *W1*W2*W3*");
        QTest::newRow("three answers") << QByteArray("0*Right*W1*W2*");
        QTest::newRow("no star") << QByteArray("Right");
    }
    void aQuestionWithoutItsFourAnswersIsRefusedAlone()
    {
        QFETCH(QByteArray, field);
        TestEnvironment env;
        Section level3 = questions(3);
        level3[1].second = field;
        writeFile(env.programFile(QStringLiteral("DCTXT5.Fil")),
                  questionFile({questions(3), questions(1), level3, {{"Lone?", field}}}));
        TopicQuestions anything(TopicAnythingGoes);
        anything.LoadTopicQuestions();
        QCOMPARE(counts(anything), (QList<int>{3, 1, 3, 1}));
        QString q, a;
        env.random->script = {pick(2, 3)};
        // hasUsableQuestion finds level 3's two good questions, yet the draw that picks question 2
        // fails with empty strings while still marking it used.
        QVERIFY(anything.hasUsableQuestion(3, false));
        QVERIFY(!anything.DrawTopicQuestion(3, q, a));
        QVERIFY(q.isEmpty() && a.isEmpty());
        QCOMPARE(anything.level(3).UsedCount, 1);
        // Used up, it is passed over as any question drawn in the cycle.
        env.random->script = {pick(2, 3), pick(1, 3)};
        QVERIFY(anything.DrawTopicQuestion(3, q, a));
        QCOMPARE(q, QStringLiteral("Q 1?"));
        env.random->script = {pick(3, 3)};
        QVERIFY(anything.DrawTopicQuestion(3, q, a));
        QCOMPARE(q, QStringLiteral("Q 3?"));
        // The next cycle may meet it again, and refuses it again.
        int newCycles = 0;
        // With all three used, this draw starts a new cycle and picks the broken question again;
        // the level 1 draw after it still works, and fileReads stays 1.
        env.random->script = {pick(2, 3)};
        QVERIFY(!anything.DrawTopicQuestion(3, q, a, &newCycles));
        QCOMPARE(newCycles, 1);
        env.random->script = {pick(1, 3)};
        QVERIFY(anything.DrawTopicQuestion(1, q, a));
        QCOMPARE(q, QStringLiteral("Q 1?"));
        QCOMPARE(anything.fileReads(), 1);

        // Level 4 holds only the broken question: nothing to offer, one reload per draw.
        QVERIFY(!anything.hasUsableQuestion(4, false));
        // Each failing draw here reads the file once more, so the reads go to 2, then 3.
        for (int draw = 1; draw <= 2; ++draw) {
            QVERIFY(!anything.DrawTopicQuestion(4, q, a));
            QVERIFY(q.isEmpty() && a.isEmpty());
            QCOMPARE(anything.fileReads(), 1 + draw);
        }
    }

    void kindOneQuestionsDoNotCountUnderNone()
    {
        TestEnvironment env;
        // Both level 1 questions start with the kind digit 1, and so do their fields.
        Section kinds = {{"1Which of these is a bird?", "1*Owl*Cat*Dog*Cow*"},
                         {"1Which of these is a fish?", "1*Cod*Cat*Dog*Cow*"}};
        writeFile(env.programFile(QStringLiteral("NTSCTXT5.Fil")),
                  questionFile({kinds, questions(1), questions(1), questions(1)}));
        TicTacToeGame game;
        game.loadQuestionFiles();
        // With true, as under None, kind 1 questions are not counted, so level 1 has none to
        // offer; with false it has two.
        QVERIFY(game.topic(TopicBible).hasUsableQuestion(1, false));
        QVERIFY(!game.topic(TopicBible).hasUsableQuestion(1, true));
        game.QuestionLevel = 1;
        game.QuestionDifficulty = DifficultyNone;
        // Under None the level 1 draw fails, as there is no question to offer.
        QVERIFY(!game.drawQuestion(TopicBible));
        game.QuestionDifficulty = DifficultyMultipleChoice;
        // The draw takes the question pick first and the four panel values after it: pick(1, 2)
        // draws the bird question, whose digit is stripped from the shown text, and deal sends
        // Owl, the correct answer, to panel 2, C.
        env.random->script = {pick(1, 2)};
        deal(*env.random, {2, 0, 1, 3});
        QVERIFY(game.drawQuestion(TopicBible));
        QCOMPARE(game.Round.QuestionSlots[1], QStringLiteral("Which of these is a bird?"));
        QCOMPARE(game.Round.CorrectPanel, 2);
        QCOMPARE(game.Round.panelCaption(2), QStringLiteral("C - Owl"));
    }

    void theShippedFilesFillEveryLevel()
    {
        TestEnvironment env;
        // The files are copied from the build's content directory under lower-case names; the
        // expected counts are in topic order 1 to 4.
        const QDir shipped(QStringLiteral(KESTROVA_BUILD_CONTENT_DIR));
        const QList<QList<int>> expected{{64, 59, 59, 60}, {37, 37, 37, 38}, {44, 65, 45, 49}, {51, 51, 54, 52}};
        TicTacToeGame game;
        for (int topic = 1; topic <= TopicCount; ++topic) {
            const QString name = QLatin1String(topicFile(topic).fileName);
            QVERIFY2(QFile::copy(shipped.filePath(name), QDir(env.contentDir()).filePath(name.toLower())),
                     qPrintable(name));
        }
        game.loadQuestionFiles();
        for (int topic = 1; topic <= TopicCount; ++topic) {
            QCOMPARE(counts(game.topic(topic)), expected.at(topic - 1));
            QCOMPARE(game.topic(topic).fileReads(), 1);
            // Each topic's file is read once, with no reload, and with true, as under None, every
            // level still has a usable question.
            for (int level = 1; level <= QuestionLevels; ++level)
                QVERIFY(game.topic(topic).hasUsableQuestion(level, true));
        }
    }

    void splitsTheAnswerField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("answers");
        // The text before the first star, the kind digit or nothing, is dropped, and the next four
        // items are the answers.
        QTest::newRow("well formed") << "3*Paris*Lyon*Nice*Metz*" << QStringList{"Paris", "Lyon", "Nice", "Metz"};
        QTest::newRow("empty first item") << "*Paris*Lyon*Nice*Metz*" << QStringList{"Paris", "Lyon", "Nice", "Metz"};
        QTest::newRow("items after the fifth ignored")
            << "0*a*b*c*d*e*f*" << QStringList{"a", "b", "c", "d"};
        // Only items closed by a star count: with no star after d the fourth answer is empty, and
        // with no star at all every answer is.
        QTest::newRow("last star missing") << "0*a*b*c*d" << QStringList{"a", "b", "c", ""};
        QTest::newRow("no star") << "Paris" << QStringList{"", "", "", ""};
        QTest::newRow("empty") << "" << QStringList{"", "", "", ""};
    }
    void splitsTheAnswerField()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, answers);
        const std::array<QString, 4> got = splitAnswerField(field);
        QCOMPARE(QStringList(got.begin(), got.end()), answers);
    }

    void shufflesAndAppliesTheKindDigit_data()
    {
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("kind");
        // Answers dealt: Rome to D, Oslo to A, Bern to B, Kiev to C.
        const QString four = QStringLiteral("\rOslo, Bern, Kiev, Rome");
        // Multiple Choice (0) strips any leading digit and keeps QuestionKind 0. Under None (1),
        // kind 1 keeps its text and gives 1000; kinds 2 and 4 append the four panel answers in A
        // to D order after a carriage return, with QuestionKind 0 and 4; kind 3 appends only panel
        // A's answer; a leading 5 stays as text.
        QTest::newRow("MC plain") << 0 << "Capital of Italy?" << "Capital of Italy?" << 0;
        QTest::newRow("MC digit removed") << 0 << "2Capital of Italy?" << "Capital of Italy?" << 0;
        QTest::newRow("MC digit 7 removed") << 0 << "7Capital?" << "Capital?" << 0;
        QTest::newRow("None kind 1 skipped") << 1 << "1Capital of Italy?" << "1Capital of Italy?" << 1000;
        QTest::newRow("None kind 2 lists") << 1 << "2Capital of Italy?" << "Capital of Italy?" + four << 0;
        QTest::newRow("None kind 4 lists") << 1 << "4Capital of Italy?" << "Capital of Italy?" + four << 4;
        QTest::newRow("None kind 3 one answer") << 1 << "3Capital of Italy?" << "Capital of Italy?\rOslo" << 0;
        QTest::newRow("None digit 5 stays") << 1 << "5 rings?" << "5 rings?" << 0;
        QTest::newRow("None plain") << 1 << "Capital of Italy?" << "Capital of Italy?" << 0;
    }
    void shufflesAndAppliesTheKindDigit()
    {
        QFETCH(int, difficulty);
        QFETCH(QString, question);
        QFETCH(QString, shown);
        QFETCH(int, kind);
        TestEnvironment env;
        // A draw that lands on a taken panel is drawn again.
        env.random->script = {3.5 / 4, 0.5 / 4, 3.5 / 4, 1.5 / 4, 2.5 / 4};
        AnswerRound round;
        round.QuestionSlots[1] = question;
        round.AnswerItems[0] = QStringLiteral("0*Rome*Oslo*Bern*Kiev*");
        round.SplitAndShuffleAnswers(difficulty);
        QCOMPARE(round.QuestionSlots[1], shown);
        QCOMPARE(round.QuestionKind, kind);
        // Whatever the kind, the shuffle is the same: the correct answer sits in QuestionSlots[2]
        // and on panel 3, D.
        QCOMPARE(round.CorrectPanel, 3);
        QCOMPARE(round.QuestionSlots[2], QStringLiteral("Rome"));
        QCOMPARE(round.panelCaption(0), QStringLiteral("A - Oslo"));
        QCOMPARE(round.panelCaption(3), QStringLiteral("D - Rome"));
    }

    void judgesByTheWholeAnswer_data()
    {
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "Rome" << "Rome" << true;
        QTest::newRow("ends with it") << "Rome" << "Jerome" << false;
        QTest::newRow("NONE is not ONE") << "ONE" << "NONE" << false;
        QTest::newRow("case counts") << "Rome" << "rome" << false;
    }
    void judgesByTheWholeAnswer()
    {
        QFETCH(QString, correct);
        QFETCH(QString, chosen);
        QFETCH(bool, right);
        TestEnvironment env;
        // Each value falls in a different quarter, so the answers go to panels 0 to 3 in field
        // order: the correct one on A, the chosen one on B.
        env.random->script = {0.1, 0.3, 0.6, 0.9};
        AnswerRound round;
        round.QuestionSlots[1] = QStringLiteral("Which?");
        round.AnswerItems[0] = QStringLiteral("0*") + correct + QStringLiteral("*") + chosen + QStringLiteral("*x*y*");
        round.SplitAndShuffleAnswers(DifficultyMultipleChoice);
        QCOMPARE(round.CorrectPanel, 0);
        // isRightAnswer compares the panel's whole text with the correct answer, case included;
        // panel 4, past D, is not right.
        QVERIFY(round.isRightAnswer(0));
        QCOMPARE(round.isRightAnswer(1), right);
        QVERIFY(!round.isRightAnswer(4));
    }

    void assignsTopicsAtMostTwiceEachToFreeSquares()
    {
        TestEnvironment env;
        TicTacToeBoard board;
        // Topic 1 drawn four times: the third and fourth are drawn again.
        env.random->script = {0.1, 0.1, 0.1, 0.1, 0.3, 0.5, 0.5, 0.7, 0.9, 0.9, 0.3, 0.7};
        board.StartGame();
        // A fresh board gives X the first turn.
        QCOMPARE(board.TurnText, TicTacToeBoard::XTurn);
        const QStringList expected{"Bible\rQuestions", "Bible\rQuestions", "TV-Show Biz Questions", "History\rQuestions",
                                   "History\rQuestions", "Anything\rGoes", "Computer\rChooses", "Computer\rChooses",
                                   "TV-Show Biz Questions"};
        QCOMPARE(QStringList(board.Captions.begin(), board.Captions.end()), expected);

        // Many random deals: never more than two of a caption, taken squares kept.
        env.random->script.clear();
        // Squares 4 and 0 hold marks, so AssignTopics must leave them and deal only the other
        // seven; five choices at most twice each leave room for seven squares.
        board.Captions[4] = QStringLiteral("X");
        board.Captions[0] = QStringLiteral("O");
        for (int round = 0; round < 200; ++round) {
            board.AssignTopics();
            QCOMPARE(board.Captions[4], QStringLiteral("X"));
            QCOMPARE(board.Captions[0], QStringLiteral("O"));
            QHash<QString, int> seen;
            for (int s : {1, 2, 3, 5, 6, 7, 8}) {
                // Each free square holds a caption that topicOfCaption maps to a topic above 0,
                // and no caption appears on more than two squares.
                QVERIFY(TicTacToeBoard::topicOfCaption(board.Captions[size_t(s)]) > 0);
                QVERIFY(++seen[board.Captions[size_t(s)]] <= 2);
            }
        }
    }

    void endsTheGameOnTheFirstLineInOrder_data()
    {
        QTest::addColumn<QString>("marks"); // the board after the move, rows top to bottom
        QTest::addColumn<int>("square");    // the square just taken
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("line");
        // Square 0 completes both row 0-1-2 and column 0-3-6; the column is reported, so columns
        // are checked before rows.
        QTest::newRow("column before row") << "XXX"
                                              "X.."
                                              "X.." << 0 << int(GameResult::XWins) << QList<int>{0, 3, 6};
        QTest::newRow("row") << "OOO"
                                "X.X"
                                "..X" << 1 << int(GameResult::OWins) << QList<int>{0, 1, 2};
        QTest::newRow("diagonal 0-4-8") << "X.O"
                                           ".XO"
                                           "..X" << 8 << int(GameResult::XWins) << QList<int>{0, 4, 8};
        // Square 4 completes both diagonals, and 0-4-8 is checked first.
        QTest::newRow("diagonal 2-4-6 after 0-4-8") << "X.X"
                                                       ".X."
                                                       "X.X" << 4 << int(GameResult::XWins) << QList<int>{0, 4, 8};
        QTest::newRow("diagonal 2-4-6") << "X.O"
                                           ".O."
                                           "OX." << 6 << int(GameResult::OWins) << QList<int>{2, 4, 6};
        // X's row exists, but the square just taken, 3, lies on no full line; only lines through
        // that square count, so the game goes on.
        QTest::newRow("a line elsewhere does not count") << "XXX"
                                                            "O.."
                                                            "O.." << 3 << int(GameResult::None) << QList<int>{-1, -1, -1};
        QTest::newRow("full board: the cat") << "XOX"
                                                "XOO"
                                                "OXX" << 8 << int(GameResult::Cat) << QList<int>{-1, -1, -1};
        // A line on the ninth square wins rather than ending in the cat.
        QTest::newRow("full board with a line: the line") << "XOX"
                                                             "OXO"
                                                             "OXX" << 8 << int(GameResult::XWins) << QList<int>{0, 4, 8};
    }
    void endsTheGameOnTheFirstLineInOrder()
    {
        QFETCH(QString, marks);
        QFETCH(int, square);
        QFETCH(int, result);
        QFETCH(QList<int>, line);
        TicTacToeBoard board;
        // TurnText starts at OTurn, so GameResult::None leaves it as OTurn, while an end replaces
        // it with that end's text.
        board.TurnText = TicTacToeBoard::OTurn;
        board.Scores = {2, 1, 3};
        for (int s = 0; s < 9; ++s) {
            // Free squares carry a topic caption, and SquaresTaken counts only the marks, which is
            // how a full board of 9 is told apart.
            board.Captions[size_t(s)] = marks.at(s) == u'.' ? TicTacToeBoard::topicCaption(1) : QString(marks.at(s));
            board.SquaresTaken += marks.at(s) != u'.';
        }
        const GameEnd end = board.CheckGameEnd(square);
        QCOMPARE(int(end.result), result);
        QCOMPARE(QList<int>(end.line.begin(), end.line.end()), line);
        const QMap<int, QString> texts{{int(GameResult::None), TicTacToeBoard::OTurn},
                                       {int(GameResult::XWins), TicTacToeBoard::XWinsText},
                                       {int(GameResult::OWins), TicTacToeBoard::OWinsText},
                                       {int(GameResult::Cat), TicTacToeBoard::CatWinsText}};
        QCOMPARE(board.TurnText, texts.value(result));
        const std::array<int, 3> before{2, 1, 3};
        // Scores index i goes up only when result is i + 1: XWins adds to Scores[0], OWins to [1]
        // and the cat to [2]; for example, X's win turns {2, 1, 3} into {3, 1, 3}.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(board.Scores[size_t(i)], before[size_t(i)] + (result == i + 1 ? 1 : 0));
    }

    void takesSquaresPassesTurnsAndPicksTheFirstPlayer()
    {
        TestEnvironment env;
        TicTacToeBoard board;
        board.StartGame();
        QCOMPARE(board.TurnText, TicTacToeBoard::XTurn);
        // X: 0, 4, 8 with O on 1 and 2 between.
        for (int s : {0, 1, 4, 2}) {
            QCOMPARE(int(board.TakeSquare(s).result), int(GameResult::None));
        }
        QCOMPARE(board.Captions[1], QStringLiteral("O"));
        QCOMPARE(board.TurnText, TicTacToeBoard::XTurn);
        // PassTurn hands over the turn with no square taken; two passes give X the move that
        // completes 0-4-8.
        board.PassTurn();
        QCOMPARE(board.TurnText, TicTacToeBoard::OTurn);
        board.PassTurn();
        const GameEnd end = board.TakeSquare(8);
        QCOMPARE(int(end.result), int(GameResult::XWins));
        QCOMPARE(board.SquaresTaken, 5);
        QCOMPARE(board.Scores, (std::array<int, 3>{1, 0, 0}));

        // After X's win O begins; after O's win or the cat, X.
        board.StartGame();
        QCOMPARE(board.TurnText, TicTacToeBoard::OTurn);
        QCOMPARE(board.SquaresTaken, 0);
        for (int s = 0; s < 9; ++s)
            QVERIFY(!board.isTaken(s));
        board.TurnText = TicTacToeBoard::OWinsText;
        board.StartGame();
        QCOMPARE(board.TurnText, TicTacToeBoard::XTurn);
        board.TurnText = TicTacToeBoard::CatWinsText;
        board.StartGame();
        QCOMPARE(board.TurnText, TicTacToeBoard::XTurn);
    }

    void computerChoosesDrawsTheTopicAndComputerSelectsTheLevel()
    {
        TestEnvironment env;
        TicTacToeGame game;
        // Square 0 carries topic 5's caption, which draws a topic from four with the next random
        // value, pick(2, 4) giving 2; square 1's topic 3 is returned as it is and sets TopicPick
        // to 0.
        game.Board.Captions[0] = TicTacToeBoard::topicCaption(5);
        game.Board.Captions[1] = TicTacToeBoard::topicCaption(3);
        env.random->script = {pick(2, 4)};
        QCOMPARE(game.chooseTopic(0), 2);
        QCOMPARE(game.TopicPick, 2);
        QCOMPARE(game.chooseTopic(1), 3);
        QCOMPARE(game.TopicPick, 0);

        // With LevelBySystem 1 the level is drawn from four, pick(4, 4) then pick(1, 4), and the
        // QuestionLevel of 5 is not used; with 0, QuestionLevel is returned as set.
        game.QuestionLevel = 5;
        game.LevelBySystem = 1;
        env.random->script = {pick(4, 4), pick(1, 4)};
        QCOMPARE(game.chooseLevel(), 4);
        QCOMPARE(game.chooseLevel(), 1);
        game.LevelBySystem = 0;
        game.QuestionLevel = 3;
        QCOMPARE(game.chooseLevel(), 3);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, since the model needs no window.
QTEST_GUILESS_MAIN(TestTicTacToeModel)
#include "tst_tictactoe_model.moc"
