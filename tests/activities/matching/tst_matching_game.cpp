// The Matching Game's rules without a window: the built-in lists, the deal from each source,
// picks, matches and misses, exchanges, turns, winners, the accuracy gauge and the report rows.
#include "activities/matching/matching_game.h"
#include "fakes.h"

#include <QSet>
#include <QTest>

namespace {

// The uniform value that draws `value` from 1..n.
double drawing(int value, int n)
{
    // The result is the middle of value's slice of [0, 1) when that range is cut into n equal
    // parts, well away from both edges, so a draw scaled by n lands inside value's slice. For
    // example, drawing(3, 9) is 2.5 / 9, about 0.278, which lies between 2/9 and 3/9.
    return (value - 0.5) / n;
}

// The uniform value that deals to place p of `places` (place 0 is drawn as `places`).
double place(int p, int places)
{
    // Each draw for place p is made as value p, and the top value `places` stands for place 0.
    // With 20 places, place(0, 20) is 19.5 / 20 = 0.975 and place(3, 20) is 2.5 / 20 = 0.125.
    return drawing(p == 0 ? places : p, places);
}

// Level 1 gives 10 pairs on 20 places, and the tests treat 0 and any other value as level 2, with
// 18 pairs on 36 places. Exchanges start off, and the exchange test sets its own option only after
// the deal.
MatchingGame newGame(int matchingLevel, int source, int players = 1)
{
    MatchingGame g;
    g.setLevel(matchingLevel);
    g.CardSource = source;
    g.PlayerCount = players;
    g.ExchangeOption = MatchingGame::ExchangeNone;
    return g;
}

// Pairs dealt side by side: item k on places 2k - 2 and 2k - 1.
void scriptSideBySide(TestEnvironment &env, const MatchingGame &g)
{
    // The deal takes one place draw for each card, in order, so the first draw goes to place 0 and
    // the next to place 1. Any word-list or picture draws must be pushed before these.
    for (int p = 0; p < g.positions(); ++p)
        env.random->script.push_back(place(p, g.positions()));
}

// Every face of the deal and the places that carry it.
QMap<QString, QList<int>> placesByFace(const MatchingGame &g)
{
    // QMap keeps its keys sorted by face text, not by place, while each list of places comes out
    // in ascending order because p only rises.
    QMap<QString, QList<int>> out;
    for (int p = 0; p < g.positions(); ++p)
        out[g.CardFace[size_t(p)]] << p;
    return out;
}

// Names are given only to the family-names deal, which calls them with the pair number.
void deal(MatchingGame &g, const std::function<QString(int)> &names = {})
{
    // The reset comes before the deal, so one game object can be dealt again for each of many
    // games.
    g.ResetGame();
    g.Deal(names);
}

// Plays a game of `tries` tries alone: misses first, then every pair found.
void playAlone(MatchingGame &g, int misses)
{
    // The pairs come from the faces actually dealt, so no place draws need scripting. Tries end up
    // as pairs plus misses: level 1 with 2 misses gives 12.
    const auto pairs = placesByFace(g);
    const QList<QList<int>> places = pairs.values();
    // The first card of the first two faces (in text order) never match, so each round is a sure
    // miss; it needs at least two faces. ForgetPicks clears the miss so the next pick counts as
    // First again.
    for (int m = 0; m < misses; ++m) {
        QCOMPARE(g.PickCard(places[0][0], QStringLiteral("&A")), MatchingGame::PickResult::First);
        QCOMPARE(g.PickCard(places[1][0], QStringLiteral("&B")), MatchingGame::PickResult::Miss);
        g.ForgetPicks();
    }
    for (const QList<int> &pair : places) {
        // The result of the first pick of each pair goes unchecked; only the second pick has to be
        // a Match.
        g.PickCard(pair[0], QString());
        QCOMPARE(g.PickCard(pair[1], QString()), MatchingGame::PickResult::Match);
    }
    QVERIFY(g.GameOver());
}

} // namespace

class TestMatchingGame : public QObject {
    Q_OBJECT
private slots:
    // Each list has 18 words, one for each pair of level 2.
    void builtInListsHoldEighteenWordsEach()
    {
        for (const char *list : MatchingGame::BuiltInWordLists) {
            const QStringList words = MatchingGame::entriesOf(QString::fromLatin1(list));
            QCOMPARE(words.size(), 18);
            QVERIFY(!words.contains(QString()));
        }
        // Entries 4 and 11, counting from 0, are items 5 and 12 and hold the same word, so a
        // level-2 deal of list 3 has four cards with one face.
        const QStringList third = MatchingGame::entriesOf(QString::fromLatin1(MatchingGame::BuiltInWordLists[2]));
        QCOMPARE(third.at(4), QStringLiteral("DANIEL"));
        QCOMPARE(third.at(11), QStringLiteral("DANIEL"));
        QCOMPARE(third.at(12), QStringLiteral("SAMUAL"));
    }

    // There are 36 letters, one for each place of level 2: A to Z for 0–25, then 1 to 9 for 26–34,
    // then 0 for 35. Anything beyond that gives an empty string.
    void accessLettersRunAToZThenDigits_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("letter");
        QTest::newRow("first") << 0 << "A";
        QTest::newRow("O") << 14 << "O";
        QTest::newRow("Z") << 25 << "Z";
        QTest::newRow("1") << 26 << "1";
        QTest::newRow("9") << 34 << "9";
        QTest::newRow("0") << 35 << "0";
        QTest::newRow("outside") << 36 << "";
    }
    void accessLettersRunAToZThenDigits()
    {
        QFETCH(int, position);
        QFETCH(QString, letter);
        QCOMPARE(MatchingGame::accessLetter(position), letter);
    }

    // A level of 1 stays level 1, and 0 or 7 both play as level 2. Only the list draw is scripted
    // here, out of nine lists.
    void computerWordsDealTheFirstNWordsOfTheDrawnList_data()
    {
        QTest::addColumn<int>("matchingLevel");
        QTest::addColumn<int>("list");
        QTest::newRow("level 1, list 1") << 1 << 1;
        QTest::newRow("level 1, list 9") << 1 << 9;
        QTest::newRow("level 2, list 4") << 0 << 4;
        QTest::newRow("level 2 from any other value") << 7 << 8;
    }
    void computerWordsDealTheFirstNWordsOfTheDrawnList()
    {
        QFETCH(int, matchingLevel);
        QFETCH(int, list);
        TestEnvironment env;
        MatchingGame g = newGame(matchingLevel, MatchingGame::ComputerSelected);
        env.random->script.push_back(drawing(list, 9));
        deal(g);
        const QStringList words = MatchingGame::entriesOf(QString::fromLatin1(MatchingGame::BuiltInWordLists[size_t(list - 1)]));
        const auto byFace = placesByFace(g);
        QCOMPARE(byFace.size(), g.pairs());
        for (int k = 0; k < g.pairs(); ++k)
            QCOMPARE(byFace.value(words.at(k)).size(), 2);
        // The deal leaves its marks and item list empty, every place of the level dealt.
        for (int i = 0; i <= g.positions(); ++i) {
            QCOMPARE(g.CardState[size_t(i)], 0);
            QVERIFY(g.ItemList[size_t(i)].isEmpty());
        }
        QCOMPARE(g.PictureDeal, 0);
        QCOMPARE(g.CurrentPlayer, 1);
    }

    // Level 2, list 3, with pairs side by side: item 5 goes on places 8 and 9, and item 12 on 22
    // and 23.
    void theFourDanielCardsPairWithEachOther()
    {
        TestEnvironment env;
        MatchingGame g = newGame(0, MatchingGame::ComputerSelected);
        env.random->script.push_back(drawing(3, 9));
        scriptSideBySide(env, g);
        deal(g);
        // Items 5 and 12 are both DANIEL: places 8, 9 and 22, 23.
        for (int p : {8, 9, 22, 23})
            QCOMPARE(g.CardFace[size_t(p)], QStringLiteral("DANIEL"));
        QCOMPARE(g.PickCard(8, QStringLiteral("&I")), MatchingGame::PickResult::First);
        QCOMPARE(g.PickCard(23, QStringLiteral("&X")), MatchingGame::PickResult::Match);
        QCOMPARE(g.PickCard(9, QStringLiteral("&J")), MatchingGame::PickResult::First);
        QCOMPARE(g.PickCard(22, QStringLiteral("&W")), MatchingGame::PickResult::Match);
        QCOMPARE(g.MatchCount, 2);
    }

    // The list draw is still used up before any picture is drawn. Pictures are drawn from 1 to 50,
    // so the second and third 7 are drawn again. That leaves 7, 50 and 1 as the first pictures,
    // and SourceList records them in that order.
    void picturesAreDistinctEvenWhenADrawRepeats()
    {
        TestEnvironment env;
        MatchingGame g = newGame(0, MatchingGame::Pictures);
        env.random->script.push_back(drawing(5, 9)); // the word list, replaced by the pictures
        for (int m : {7, 7, 7, 50, 1})
            env.random->script.push_back(drawing(m, 50));
        deal(g);
        const auto byFace = placesByFace(g);
        QCOMPARE(byFace.size(), 18);
        for (auto it = byFace.begin(); it != byFace.end(); ++it) {
            QCOMPARE(it.value().size(), 2);
            const int number = it.key().toInt();
            QVERIFY2(number >= 1 && number <= 50, qPrintable(it.key()));
        }
        QVERIFY(g.SourceList.startsWith(QStringLiteral("*7*50*1*")));
        QCOMPARE(g.PictureDeal, 1);
        for (int m = 0; m < MatchingGame::ArraySize; ++m)
            QCOMPARE(g.CardState[size_t(m)], 0);
    }

    // HELLO and HAPPY are items 1 and 2 of list 1. Twenty places means draw 20 stands for place 0,
    // so HELLO takes 0 and 3. HAPPY's draws of 3 and 0 hit taken places, so its cards go to 5 and
    // 6.
    void placesAreRedrawnWhileTakenAndTheLastDrawIsPlaceZero()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected);
        env.random->script.push_back(drawing(1, 9));
        // HELLO on 20 (drawn as place 0) and 3, then HAPPY asks for 3 and 0 again before 5 and 6.
        for (int p : {0, 3, 3, 0, 5, 6})
            env.random->script.push_back(place(p, 20));
        deal(g);
        QCOMPARE(placesByFace(g).value(QStringLiteral("HELLO")), QList<int>({0, 3}));
        QCOMPARE(placesByFace(g).value(QStringLiteral("HAPPY")), QList<int>({5, 6}));
    }

    // Each record is read once, for pairs 1 to 10 in order. Side by side, name k goes on places 2k
    // − 2 and 2k − 1: "smith" is on 2 and 3, and Name10 on 18 and 19. Faces keep the case the
    // reader returned.
    void familyNamesAreReadOneRecordPerPair()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::FamilyNames);
        QList<int> read;
        scriptSideBySide(env, g);
        deal(g, [&read](int k) {
            read << k;
            return k == 2 ? QStringLiteral("smith") : QStringLiteral("Name%1").arg(k);
        });
        QCOMPARE(read, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(g.CardFace[2], QStringLiteral("smith"));
        QCOMPARE(g.CardFace[19], QStringLiteral("Name10"));
        // Faces compare exactly: a name in other capitals is another pair.
        g.CardFace[4] = QStringLiteral("Smith");
        g.PickCard(2, QString());
        QCOMPARE(g.PickCard(4, QString()), MatchingGame::PickResult::Miss);
    }

    // Level 1, list 1, with pairs side by side, so place 2k pairs with 2k + 1.
    void picksAreRefusedOnTheSameOrAMatchedCard()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected);
        env.random->script.push_back(drawing(1, 9));
        scriptSideBySide(env, g);
        deal(g);
        QCOMPARE(g.PickCard(0, QStringLiteral("&A")), MatchingGame::PickResult::First);
        QCOMPARE(g.ItemList[0], QStringLiteral("&A"));
        QCOMPARE(g.PickCard(0, QStringLiteral("&A")), MatchingGame::PickResult::Refused);
        QCOMPARE(g.PickCard(1, QStringLiteral("&B")), MatchingGame::PickResult::Match);
        // A state of 9 marks a matched card. LastPick becomes 99 after both a match and a miss.
        QCOMPARE(g.CardState[0], 9);
        QCOMPARE(g.LastPick, 99);
        QCOMPARE(g.PickCard(1, QStringLiteral("&B")), MatchingGame::PickResult::Refused);
        // Place 20 lies past level 1's places 0–19. A PickNumber of 0 after the refusals shows no
        // pick is pending.
        QCOMPARE(g.PickCard(20, QString()), MatchingGame::PickResult::Refused);
        QCOMPARE(g.PickNumber, 0);
        // A miss counts a try and ends the turn.
        g.PickCard(2, QStringLiteral("&C"));
        QCOMPARE(g.PickCard(4, QStringLiteral("&E")), MatchingGame::PickResult::Miss);
        // Playing alone, the score counts tries: one match plus one miss gives 2.
        QCOMPARE(g.PlayerScore[0], 2);
        QCOMPARE(g.ScoreCaption[0], QStringLiteral("2"));
        QCOMPARE(g.LastPick, 99);
    }

    // With "sometimes", a draw of 2 from 1..4 exchanges and draws of 1 and 4 do not; draw 3 is not
    // tested. "Always" exchanges and "none" does not.
    void exchangesFollowTheOptionAndTheDraw_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("exchanged");
        QTest::newRow("none") << int(MatchingGame::ExchangeNone) << drawing(2, 4) << false;
        QTest::newRow("sometimes, draw 1") << int(MatchingGame::ExchangeSomeTimes) << drawing(1, 4) << false;
        QTest::newRow("sometimes, draw 2") << int(MatchingGame::ExchangeSomeTimes) << drawing(2, 4) << true;
        QTest::newRow("sometimes, draw 4") << int(MatchingGame::ExchangeSomeTimes) << drawing(4, 4) << false;
        QTest::newRow("always") << int(MatchingGame::ExchangeAlways) << drawing(1, 4) << true;
    }
    void exchangesFollowTheOptionAndTheDraw()
    {
        QFETCH(int, option);
        QFETCH(double, draw);
        QFETCH(bool, exchanged);
        TestEnvironment env;
        // Pictures 1 to 10 are drawn in order and dealt side by side: picture 1 on places 0 and 1,
        // and picture 2 on 2 and 3.
        MatchingGame g = newGame(1, MatchingGame::Pictures);
        env.random->script.push_back(drawing(1, 9));
        for (int m = 1; m <= 10; ++m)
            env.random->script.push_back(drawing(m, 50));
        scriptSideBySide(env, g);
        deal(g);
        g.ExchangeOption = option;
        // Assigning the script drops any leftover deal draws, so the only draw left is the one
        // given to the exchange decision.
        env.random->script = {draw};
        g.PickCard(0, QStringLiteral("&A"));
        QCOMPARE(g.PickCard(3, QStringLiteral("&D")), MatchingGame::PickResult::Miss);
        QCOMPARE(g.PickedPicture, (std::array<int, 2>{1, 2}));
        QCOMPARE(g.DecideExchange(), exchanged);
        if (exchanged)
            g.ExchangeFaces();
        // An exchange swaps the faces of the two missed cards: place 0 gets picture 2 and place 3
        // gets picture 1.
        QCOMPARE(g.CardFace[0], exchanged ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(g.CardFace[3], exchanged ? QStringLiteral("1") : QStringLiteral("2"));
        // The single draw is used only with "sometimes"; "always" and "none" decide without
        // drawing.
        QCOMPARE(env.random->script.empty(), option == MatchingGame::ExchangeSomeTimes);
    }

    // The number of players is the number of scores. A tie for the top score is reported even
    // among more players, as in 5 5 3 5, while a tie below the top, as in 5 8 5, still has a
    // winner. Two players tied use "It's", more use "There's".
    void winnerTexts_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("text");
        QTest::newRow("one player") << QList<int>{10} << "";
        QTest::newRow("two, level") << QList<int>{5, 5} << "It's a Tie";
        QTest::newRow("two, first") << QList<int>{6, 4} << "Player 1 Wins";
        QTest::newRow("two, second") << QList<int>{4, 6} << "Player 2 Wins";
        QTest::newRow("three, middle") << QList<int>{5, 8, 5} << "Player 2 Wins";
        QTest::newRow("three, tie") << QList<int>{8, 2, 8} << "There's a Tie";
        QTest::newRow("four, 5 5 3 5") << QList<int>{5, 5, 3, 5} << "There's a Tie";
        QTest::newRow("four, last") << QList<int>{4, 4, 4, 6} << "Player 4 Wins";
        QTest::newRow("four, first") << QList<int>{7, 4, 4, 3} << "Player 1 Wins";
    }
    void winnerTexts()
    {
        QFETCH(QList<int>, scores);
        QFETCH(QString, text);
        MatchingGame g = newGame(0, MatchingGame::ComputerSelected, int(scores.size()));
        for (int p = 0; p < scores.size(); ++p)
            g.PlayerScore[size_t(p)] = scores.at(p);
        QCOMPARE(g.WinnerText(), text);
    }

    // Four players, level 1, pairs side by side. Each miss picks places 2 and 4 and clears the
    // picks before the turn moves on.
    void turnsPassOnAMissAndStayAfterAMatch()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected, 4);
        env.random->script.push_back(drawing(1, 9));
        scriptSideBySide(env, g);
        deal(g);
        QCOMPARE(g.AttemptCount, 0);
        auto miss = [&]() -> QString {
            g.PickCard(2, QString());
            if (g.PickCard(4, QString()) != MatchingGame::PickResult::Miss)
                return QStringLiteral("no miss");
            g.ForgetPicks();
            return g.AdvanceTurn();
        };
        QCOMPARE(miss(), QStringLiteral("Player 2 Select"));
        g.PickCard(0, QString());
        QCOMPARE(g.PickCard(1, QString()), MatchingGame::PickResult::Match);
        // After a match, the turn stays with the player, so AdvanceTurn returns an empty string.
        // The turn then runs past player 4 back to player 1.
        QCOMPARE(g.AdvanceTurn(), QString());
        QCOMPARE(g.CurrentPlayer, 2);
        QCOMPARE(g.ScoreCaption[1], QStringLiteral(" 1"));
        QCOMPARE(miss(), QStringLiteral("Player 3 Select"));
        QCOMPARE(miss(), QStringLiteral("Player 4 Select"));
        QCOMPARE(miss(), QStringLiteral("Player 1 Select"));
        // Misses count no tries with more than one player.
        QCOMPARE(g.PlayerScore[0], 0);
    }

    // While tries are at most the pairs, the gauge shows tries / pairs; past that it shows pairs /
    // tries, rounded. For level 1 that gives 4/10 = 40, 10/10 = 100 and 10/13 ≈ 76.9 → 77. For
    // level 2 it gives 9/18 = 50 and 18/25 = 72.
    void accuracyDuringPlayAndAtTheEnd_data()
    {
        QTest::addColumn<int>("matchingLevel");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("shown");
        QTest::newRow("level 1, 4 tries") << 1 << 4 << 40;
        QTest::newRow("level 1, 10 tries") << 1 << 10 << 100;
        QTest::newRow("level 1, 13 tries") << 1 << 13 << 77;
        QTest::newRow("level 2, 25 tries") << 0 << 25 << 72;
        QTest::newRow("level 2, 18 tries") << 0 << 18 << 100;
        QTest::newRow("level 2, 9 tries") << 0 << 9 << 50;
    }
    void accuracyDuringPlayAndAtTheEnd()
    {
        QFETCH(int, matchingLevel);
        QFETCH(int, tries);
        QFETCH(int, shown);
        MatchingGame g = newGame(matchingLevel, MatchingGame::ComputerSelected);
        // With no tries yet, or with more than one player, no accuracy is shown.
        QCOMPARE(g.ShowAccuracy(), std::nullopt);
        g.PlayerScore[0] = tries;
        QCOMPARE(g.ShowAccuracy(), std::optional<int>(shown));
        QCOMPARE(g.AccuracyShown, shown);
        g.PlayerCount = 2;
        QCOMPARE(g.ShowAccuracy(), std::nullopt);
    }

    void reportRowsOfOnePlayerGames()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected);
        // Twelve games: perfect ones, then one in 12 tries (83 %), then one in 2 more misses.
        for (int game = 1; game <= 12; ++game) {
            // Each game is dealt from unscripted draws; playAlone finds the pairs by face,
            // whatever the deal.
            deal(g);
            playAlone(g, game == 12 ? 2 : 0);
            g.RecordOnePlayerResult();
        }
        const QList<MatchingGame::ReportRow> rows = g.reportRows();
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.first().attempt, QStringLiteral("1"));
        QCOMPARE(rows.first().tries, QStringLiteral(" 10"));
        QCOMPARE(rows.first().accuracy, QStringLiteral(" 100%"));
        QCOMPARE(rows.last().attempt, QStringLiteral("12"));
        QCOMPARE(rows.last().tries, QStringLiteral(" 12"));
        // Two-digit accuracies are padded with three spaces, while 100 gets one.
        QCOMPARE(rows.last().accuracy, QStringLiteral("   83%"));
        QCOMPARE(MatchingGame::accuracyText(85) + QLatin1Char('%'), QStringLiteral("   85%"));

        // Games with more players count no attempt and leave no row.
        g.PlayerCount = 2;
        // No result is recorded for this game, and the report keeps its 12 rows.
        deal(g);
        playAlone(g, 0);
        QCOMPARE(g.AttemptCount, 12);
        QCOMPARE(g.reportRows().size(), 12);
    }

    // All 50 games count as attempts, but the report stops at attempt 49.
    void onlyTheFirstFortyNineGamesAreRecorded()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected);
        for (int game = 1; game <= 50; ++game) {
            deal(g);
            playAlone(g, 0);
            g.RecordOnePlayerResult();
        }
        QCOMPARE(g.AttemptCount, 50);
        QCOMPARE(g.reportRows().size(), 49);
        QCOMPARE(g.reportRows().last().attempt, QStringLiteral("49"));
    }

    // Clearing resets attempts, source, players, report and faces, but level 1's 10 pairs remain.
    void clearingKeepsTheLevelOnly()
    {
        TestEnvironment env;
        MatchingGame g = newGame(1, MatchingGame::ComputerSelected);
        deal(g);
        playAlone(g, 1);
        g.RecordOnePlayerResult();
        g.ClearGameState();
        QCOMPARE(g.pairs(), 10);
        QCOMPARE(g.AttemptCount, 0);
        QCOMPARE(g.CardSource, 0);
        QCOMPARE(g.PlayerCount, 0);
        QVERIFY(g.reportRows().isEmpty());
        QVERIFY(g.CardFace[0].isEmpty());
    }
};

QTEST_MAIN(TestMatchingGame)
#include "tst_matching_game.moc"
