// The rules of a round without the window: progress, points and accuracy, the countdown,
// typing into the attempts, the check and the turn.
#include "fakes.h"
#include "activities/scrambler/scrambler_game.h"

#include <QTest>

namespace {

using Outcome = ScramblerGame::CheckOutcome;

// A game of `players` with the given word in play, its first attempt open.
ScramblerGame playing(int players, const QString &word, int playerOption = 0)
{
    ScramblerGame game;
    // SetPlayers takes the count less one, so one player is passed as 0, as the reset check
    // further down also does; the timer option 0 keeps the countdown out of these rounds.
    game.SetPlayers(players - 1);
    game.SetPlayerOption(playerOption);
    game.SetTimerOption(0);
    game.beginRound();
    game.CurrentWord = word;
    game.openRound();
    return game;
}

// Starts a new word for the player on turn and answers it: 'R' right at once, 'r' right at
// the second attempt, 'w' wrong twice. Returns the outcomes of the checks.
QList<Outcome> answer(ScramblerGame &game, QChar how)
{
    game.beginRound();
    // Clearing WordFinished lets CheckWord judge the new word, since a finished word is otherwise
    // never judged again; without it every word after the first would yield no outcome and the
    // dereferences below would fail.
    game.WordFinished = 0;
    game.openRound();
    game.CurrentWord = QStringLiteral("WORD");
    QList<Outcome> outs;
    // Only 'R' opens with the right word; 'r' and 'w' both open with the same wrong letters, and
    // "Second Attempt" stands in the second slot as in the first-attempt rows of checkOutcomes.
    const QString first = how == u'R' ? QStringLiteral("WORD") : QStringLiteral("WROD");
    outs << *game.CheckWord(game.CurrentPlayer, first, QStringLiteral("Second Attempt"));
    if (how != u'R')
        outs << *game.CheckWord(game.CurrentPlayer, first, how == u'r' ? QStringLiteral("WORD") : QStringLiteral("DROW"));
    return outs;
}

} // namespace

// Each case drives a ScramblerGame directly through its setters, rounds and checks, and reads back
// its public fields and outcome structs.
class TestScramblerGame : public QObject {
    Q_OBJECT
private slots:
    void levelProgressInPercent_data()
    {
        QTest::addColumn<int>("used");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("percent");
        // The percentage is rounded to the nearest whole: 1 of 40 is 2.5 and gives 3, 2 of 3 is
        // 66.7 and gives 67, 41 of 42 is 97.6 and gives 98.
        QTest::newRow("1 of 40") << 1 << 40 << 3;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("40 of 40") << 40 << 40 << 100;
        QTest::newRow("41 of 42") << 41 << 42 << 98;
        // With no words in the level the progress is 0 rather than a division by zero.
        QTest::newRow("no words") << 0 << 0 << 0;
    }
    void levelProgressInPercent()
    {
        QFETCH(int, used);
        QFETCH(int, count);
        QFETCH(int, percent);
        ScramblerGame game;
        game.CurrentUsedCount = used;
        game.CurrentWordCount = count;
        QCOMPARE(game.levelProgress(), percent);
    }

    void pointsAndAccuracyOfOnePlayer()
    {
        ScramblerGame game = playing(1, QStringLiteral("WORD"));
        // MaxPoints starts at 0 so the accuracy below counts only the three words answered here.
        game.MaxPoints = 0;
        QList<int> accuracies;
        QList<int> points;
        for (QChar how : {u'R', u'r', u'w'}) {
            const QList<Outcome> outs = answer(game, how);
            QVERIFY(outs.last().showAccuracy);
            // A wrong first attempt leaves the accuracy as it was.
            if (outs.size() == 2)
                QVERIFY(!outs.first().showAccuracy);
            accuracies << *game.accuracy();
            points << outs.last().points;
        }
        // The accuracy is the running score over the points possible: 5 of 5 is 100, 8 of 10 is
        // 80, 8 of 15 is 53.3, cut to 53.
        QCOMPARE(accuracies, (QList<int>{100, 80, 53}));
        // A word right at once scores 5, right at the second attempt 3 and wrong twice 0, and each
        // word adds 5 to MaxPoints, hence 15 and a score of 8.
        QCOMPARE(points, (QList<int>{5, 3, 0}));
        QCOMPARE(game.MaxPoints, 15);
        QCOMPARE(game.Scores[0], 8);

        // Choosing the players starts a new game.
        game.SetPlayers(0);
        QCOMPARE(game.MaxPoints, 0);
        QCOMPARE(game.Scores[0], 0);
        // After the reset there is no accuracy at all, not 0.
        QVERIFY(!game.accuracy());
    }

    void countdownAnswers_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("span");
        // Cancel and an empty answer both leave the countdown off, with seconds and span at 0.
        QTest::newRow("Cancel") << std::optional<QString>() << false << 0 << 0;
        QTest::newRow("empty") << std::optional<QString>(QString()) << false << 0 << 0;
        // Under 3 seconds the countdown stays off, though the seconds are still stored: "2" and
        // "2.5" give 2.
        QTest::newRow("2") << std::optional<QString>("2") << false << 2 << 2;
        QTest::newRow("3") << std::optional<QString>("3") << true << 3 << 3;
        // Seconds are capped at 30 and the span at 10; leading digits are read from "12abc", a
        // leading blank is skipped, "3.5" rounds to 4, and text with no digits or a negative
        // number gives 0.
        QTest::newRow("45") << std::optional<QString>("45") << true << 30 << 10;
        QTest::newRow("12abc") << std::optional<QString>("12abc") << true << 12 << 10;
        QTest::newRow(" 7") << std::optional<QString>(" 7") << true << 7 << 7;
        QTest::newRow("2.5") << std::optional<QString>("2.5") << false << 2 << 2;
        QTest::newRow("3.5") << std::optional<QString>("3.5") << true << 4 << 4;
        QTest::newRow("99999999") << std::optional<QString>("99999999") << true << 30 << 10;
        QTest::newRow("abc") << std::optional<QString>("abc") << false << 0 << 0;
        QTest::newRow("-99999999") << std::optional<QString>("-99999999") << false << 0 << 0;
    }
    void countdownAnswers()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, on);
        QFETCH(int, seconds);
        QFETCH(int, span);
        ScramblerGame game;
        game.SetTimerOption(1);
        QVERIFY(game.countdownQuestionDue());
        QCOMPARE(game.applyCountdownAnswer(answer), on);
        QCOMPARE(game.TimerSeconds, seconds);
        QCOMPARE(game.TimerSpan, span);
        QCOMPARE(game.countdownRuns(), on);
        // An accepted answer moves the timer option from 1 to 2; a refused one leaves it at 1.
        QCOMPARE(game.TimerOption, on ? 2 : 1);
        if (on) {
            game.startCountdown();
            // The countdown starts one above the seconds, because the first tick counts down
            // before it shows the figures.
            QCOMPARE(game.CountdownLeft, seconds + 1);
        }
    }

    void countdownTicks_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("ticks"); // figures/bar, "-" where the bar stays
        // The bar is the seconds left over the span, truncated: with 3 seconds, 2 left gives 66
        // and 1 left gives 33.
        QTest::newRow("5 s") << 5 << QStringList{"05/100", "04/80", "03/60", "02/40", "01/20", "00/0"};
        QTest::newRow("3 s") << 3 << QStringList{"03/100", "02/66", "01/33", "00/0"};
        // With 12 seconds the span is 10, so the bar stays as it was until 10 seconds are left.
        QTest::newRow("12 s") << 12 << QStringList{"12/-", "11/-", "10/100", "09/90", "08/80", "07/70", "06/60",
                                                   "05/50", "04/40", "03/30", "02/20", "01/10", "00/0"};
    }
    void countdownTicks()
    {
        QFETCH(int, seconds);
        QFETCH(QStringList, ticks);
        ScramblerGame game;
        game.SetTimerOption(1);
        QVERIFY(game.applyCountdownAnswer(QString::number(seconds)));
        game.startCountdown();
        QStringList seen;
        bool checked = false;
        for (int i = 0; i < ticks.size(); ++i) {
            // Only the last tick, the one showing 00, may ask for the check; an earlier checkNow
            // fails here.
            QVERIFY(!checked);
            const ScramblerGame::CountdownStep step = game.countdownTick();
            seen << step.figures + QLatin1Char('/') + (step.barPercent ? QString::number(*step.barPercent) : QStringLiteral("-"));
            checked = step.checkNow;
        }
        QCOMPARE(seen, ticks);
        QVERIFY(checked);
    }

    void typingIntoTheAttempts()
    {
        ScramblerGame game = playing(1, QStringLiteral("PLANET"));
        ScramblerGame::TypeOutcome out;
        // Lower-case letters come out as capitals, and each one fills the first attempt box.
        for (char c : QByteArray("planet")) {
            out = game.TypeKey(c);
            QVERIFY(out.changed && !out.beep);
        }
        QCOMPARE(game.TypedText, QStringLiteral("PLANET"));
        QCOMPARE(out.box, 1);
        // A seventh letter on a six-letter word beeps and changes nothing, while the blank neither
        // beeps nor types.
        out = game.TypeKey('s');
        QVERIFY(out.beep && !out.changed);
        out = game.TypeKey(' ');
        QVERIFY(!out.beep && !out.changed);
        QCOMPARE(game.TypedText, QStringLiteral("PLANET"));
        // Key code 8 is the backspace and removes the last letter, shortening TypedLength too.
        QVERIFY(game.TypeKey(8).changed);
        QCOMPARE(game.TypedText, QStringLiteral("PLANE"));
        QCOMPARE(game.TypedLength, 5);
        for (int i = 0; i < 5; ++i)
            game.TypeKey(8);
        // A backspace on an empty attempt is ignored without a beep.
        out = game.TypeKey(8);
        QVERIFY(!out.changed && !out.beep);
        QCOMPARE(game.TypedText, QString());
        // Digits, blanks and "&" are typed as they are; letters in capitals.
        for (char c : QByteArray("a& 1"))
            game.TypeKey(c);
        QCOMPARE(game.TypedText, QStringLiteral("A& 1"));

        // The second attempt: the first key clears the message line.
        game.CheckWord(game.CurrentPlayer, game.TypedText, QStringLiteral("Second Attempt"));
        QCOMPARE(game.AttemptNumber, 2);
        QCOMPARE(game.TypedText, QString());
        out = game.TypeKey('x');
        QVERIFY(out.changed && out.clearMessage);
        QCOMPARE(out.box, 2);

        // Before any word every key but the blank beeps.
        ScramblerGame fresh;
        QVERIFY(fresh.TypeKey('a').beep);
        QVERIFY(!fresh.TypeKey(' ').beep);
    }

    void checkOutcomes_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("attemptAfter");
        // The attempt number after a check is 3 for a right word, 2 after a wrong first attempt
        // and 4 after a wrong second one.
        QTest::newRow("right first") << "WORD" << "Second Attempt" << 1 << int(Outcome::Right) << 5 << 3;
        QTest::newRow("right second") << "WROD" << "WORD" << 2 << int(Outcome::Right) << 3 << 3;
        QTest::newRow("wrong first") << "WROD" << "Second Attempt" << 1 << int(Outcome::WrongFirst) << 0 << 2;
        QTest::newRow("wrong second") << "WROD" << "DROW" << 2 << int(Outcome::WrongSecond) << 0 << 4;
        QTest::newRow("case matters") << "word" << "Second Attempt" << 1 << int(Outcome::WrongFirst) << 0 << 2;
        QTest::newRow("nothing typed") << "" << "Second Attempt" << 1 << int(Outcome::WrongFirst) << 0 << 2;
    }
    void checkOutcomes()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, attempt);
        QFETCH(int, kind);
        QFETCH(int, points);
        QFETCH(int, attemptAfter);
        ScramblerGame game = playing(1, QStringLiteral("WORD"));
        game.AttemptNumber = attempt;
        // The typed text holds only part of the word, so rows whose passed texts are right come
        // out Right anyway: the outcome comes from the texts handed to CheckWord, not from
        // TypedText.
        game.TypedText = QStringLiteral("WO");
        game.TypedLength = 2;
        const std::optional<Outcome> out = game.CheckWord(game.CurrentPlayer, first, second);
        QVERIFY(out);
        QCOMPARE(int(out->kind), kind);
        QCOMPARE(out->points, points);
        QCOMPARE(game.Scores[0], points);
        QCOMPARE(game.AttemptNumber, attemptAfter);
        const bool finished = kind != int(Outcome::WrongFirst);
        // Only a wrong first attempt leaves the round active and the word unfinished.
        QCOMPARE(game.RoundActive, finished ? 0 : 1);
        QCOMPARE(game.WordFinished, finished ? 1 : 0);
        // A finished word is never judged again.
        QCOMPARE(game.CheckWord(game.CurrentPlayer, QStringLiteral("WORD"), second).has_value(), !finished);
        QCOMPARE(game.Scores[0], finished ? points : game.Scores[0]);
    }

    void wrongFirstAttemptRestartsTheCountdown()
    {
        ScramblerGame game = playing(1, QStringLiteral("WORD"));
        game.SetTimerOption(1);
        QVERIFY(game.applyCountdownAnswer(QStringLiteral("5")));
        game.startCountdown();
        while (!game.countdownTick().checkNow) {
        }
        game.CheckWord(game.CurrentPlayer, QString(), QStringLiteral("Second Attempt"));
        // The wrong first check restarts the countdown at 6, the 5 seconds plus one, and moves it
        // to stage 2 without asking for the seconds again.
        QCOMPARE(game.CountdownLeft, 6);
        QCOMPARE(game.TimerStage, 2);
        QVERIFY(!game.countdownQuestionDue());
        game.CheckWord(game.CurrentPlayer, QString(), QString());
        // The wrong second check moves the countdown to stage 3.
        QCOMPARE(game.TimerStage, 3);
    }

    void turns_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QList<int>>("onTurn"); // the player on turn after each word
        // Under Until Wrong a right word, at either attempt, keeps the turn and a wrong one passes
        // it: 1, 1, 1, then 2, 2, 3, then wrapping from 3 to 1.
        QTest::newRow("three, until wrong") << 3 << 0 << "RRRwRwwr" << QList<int>{1, 1, 1, 2, 2, 3, 1, 1};
        QTest::newRow("two, next player") << 2 << 1 << "RwrR" << QList<int>{2, 1, 2, 1};
        QTest::newRow("one player") << 1 << 1 << "Rw" << QList<int>{1, 1};
        // Under Next Player the turn moves after every word, wrapping from the last player to the
        // first; with one player it stays on 1.
        QTest::newRow("four, next player wraps") << 4 << 1 << "RRRRR" << QList<int>{2, 3, 4, 1, 2};
    }
    void turns()
    {
        QFETCH(int, players);
        QFETCH(int, option);
        QFETCH(QString, answers);
        QFETCH(QList<int>, onTurn);
        ScramblerGame game = playing(players, QStringLiteral("WORD"), option);
        QList<int> seen;
        for (QChar how : answers) {
            const int before = game.CurrentPlayer;
            const QList<Outcome> outs = answer(game, how);
            for (const Outcome &o : outs)
                QCOMPARE(o.player, before);
            seen << game.CurrentPlayer;
        }
        QCOMPARE(seen, onTurn);
        // Under Until Wrong a right word keeps what was typed until the next Start.
        if (option == 0 && answers.endsWith(u'r'))
            QCOMPARE(game.AttemptNumber, 3);
    }

    void resetClearsAllButTheSwitches()
    {
        ScramblerGame game = playing(2, QStringLiteral("WORD"), 1);
        game.HelpDisplayOn = 1;
        game.PanelsHidden = 1;
        game.OtherWordsChosen = 1;
        game.LevelWordCount[2] = 5;
        game.ResetScrambler();
        // The reset empties the players, points, word and level counts, but Help Display, the
        // hidden panels and the other-words choice are kept.
        QCOMPARE(game.PlayerCount, 0);
        QCOMPARE(game.MaxPoints, 0);
        QCOMPARE(game.CurrentWord, QString());
        QCOMPARE(game.LevelWordCount[2], 0);
        QCOMPARE(game.HelpDisplayOn, 1);
        QCOMPARE(game.PanelsHidden, 1);
        QCOMPARE(game.OtherWordsChosen, 1);
    }
};

// These cases need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestScramblerGame)
#include "tst_scrambler_game.moc"
