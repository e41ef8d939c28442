// The built-in word lists, their check, and drawing words level by level.
#include "fakes.h"
#include "activities/hangman/hangman_words.h"

#include <QSet>
#include <QTest>

namespace {

// The uniform value that draws position p of a list of n words.
double drawing(int position, int n)
{
    // The midpoint of the p-th of n equal slices of the interval from 0 to 1; for position 5 of
    // 164 it is 4.5 / 164.
    return (position - 0.5) / n;
}

// The exact text that wordsUsedMessage is expected to give for a level, with the level number in
// both sentences.
QString usedUp(int level)
{
    return QStringLiteral("All Level %1 Words have been used!\r"
                          "The program will begin using Level %1 Words again.").arg(level);
}

// Draws n words of a level and returns them in order.
QStringList drawMany(HangmanWords &words, int level, int n)
{
    QStringList drawn;
    for (int i = 0; i < n; ++i) {
        // Each draw leaves its word in CurrentWord, which the next draw replaces.
        words.DrawHangmanWord(level);
        drawn << words.CurrentWord;
    }
    return drawn;
}

} // namespace

// Only the word list tests run here, with no window, so a console application is enough.
class TestHangmanWords : public QObject {
    Q_OBJECT
private slots:
    void builtInListsKeepTheirRules()
    {
        for (int level = 1; level <= HangmanLevelCount; ++level) {
            const HangmanWordList list = HangmanWordList::builtIn(level);
            // An empty problem list means the level passes every rule of the check.
            QCOMPARE(hangmanListProblems(level, list.words()), QStringList());
            QCOMPARE(list.size(), hangmanLevelRule(level).listSize);
            // Positions count from 1: position 0 and the one past the end both read as an empty
            // string.
            QCOMPARE(list.at(0), QString());
            QCOMPARE(list.at(list.size() + 1), QString());
        }
        // Position 7 of level 1 is BELL, the word the window tests start with.
        QCOMPARE(HangmanWordList::builtIn(1).at(7), QStringLiteral("BELL"));
        // Level 6 has no built-in list.
        QVERIFY(HangmanWordList::builtIn(6).isEmpty());
    }

    void checkFindsBrokenLists_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("problem");

        const QStringList one = HangmanWordList::builtIn(1).words();
        // Replaces the word at a 1-based position in a copy of the list.
        auto with = [](QStringList words, int position, const QString &word) {
            words[position - 1] = word;
            return words;
        };
        // The first 173 words, one short of level 1's 174.
        QTest::newRow("one word short") << 1 << one.mid(0, 173) << "173 words instead of 174";
        QTest::newRow("too long") << 1 << with(one, 50, "BEARS")
                                  << "position 50: \"BEARS\" has 5 letters, the level allows 4 to 4";
        QTest::newRow("lower case") << 1 << with(one, 50, "bear")
                                    << "position 50: \"bear\" is not made of the letters A to Z only";
        QTest::newRow("accent") << 1 << with(one, 50, QStringLiteral("CAF\u00c9"))
                                << "is not made of the letters A to Z only";
        // The copy of position 11 at position 174 is reported at the later position.
        QTest::newRow("repeated") << 1 << with(one, 174, one.at(10))
                                  << QStringLiteral("position 174: \"%1\" repeats position 11")
                                         .arg(one.at(10));
        QStringList swapped = one;
        // Swapping indexes 8 and 9 moves the words at positions 9 and 10; position 9 must be BABY,
        // the third word of the win test.
        swapped.swapItemsAt(8, 9);
        QTest::newRow("fixed words moved") << 1 << swapped
                                           << "position 9 is \"BIKE\" instead of \"BABY\"";

        // Level 3: a seven-letter word replaced by a six-letter one keeps the lengths legal
        // but breaks the mix of lengths.
        const QStringList three = HangmanWordList::builtIn(3).words();
        // Searches from index 10 for a seven-letter word, so the replacement keeps clear of the
        // first positions the list fixes.
        int seven = 10;
        while (three.at(seven).size() != 7)
            ++seven;
        // Seven-letter words replaced by six-letter ones keep every length legal but make 88
        // six-letter words where 87 are expected.
        QTest::newRow("mix of lengths") << 3 << with(three, seven + 1, "MUFFIN")
                                        << "88 words of 6 letters instead of 87";
        QTest::newRow("longer than the slots")
            << 5 << with(HangmanWordList::builtIn(5).words(), 100, "TRANSPORTATION")
            << "has 14 letters, the level allows 10 to 13";
        QTest::newRow("no such level") << 6 << one << "there is no level 6";

        // Word families within a level: one word inside another, or the same first six letters.
        const QStringList five = HangmanWordList::builtIn(5).words();
        // indexOf counts from 0 and the messages count from 1, hence the + 1.
        const int photograph = int(five.indexOf("PHOTOGRAPH")) + 1;
        const int storyteller = int(five.indexOf("STORYTELLER")) + 1;
        QTest::newRow("word inside another") << 5 << with(five, 120, "PHOTOGRAPHER")
            << QStringLiteral("position 120: \"PHOTOGRAPHER\" contains \"PHOTOGRAPH\" (position %1)").arg(photograph);
        QTest::newRow("same beginning") << 5 << with(five, 140, "STORYTELLING")
            << QStringLiteral("position %1: \"STORYTELLER\" begins like \"STORYTELLING\" (position 140)").arg(storyteller);
        const QStringList four = HangmanWordList::builtIn(4).words();
        const int invention = int(four.indexOf("INVENTION")) + 1;
        QTest::newRow("a six-letter stem") << 4 << with(four, 140, "INVENTOR")
            << QStringLiteral("position %1: \"INVENTION\" begins like \"INVENTOR\" (position 140)").arg(invention);
        QTest::newRow("a fixed word inside ours") << 4 << with(HangmanWordList::builtIn(4).words(), 60, "ASSEMBLED")
            << "position 60: \"ASSEMBLED\" contains \"ASSEMBLE\" (position 5)";
    }
    void checkFindsBrokenLists()
    {
        QFETCH(int, level);
        QFETCH(QStringList, words);
        QFETCH(QString, problem);
        const QStringList problems = hangmanListProblems(level, words);
        // The expected problem needs to be only part of the joined report; on failure the whole
        // report is shown.
        QVERIFY2(problems.join(QLatin1Char('\n')).contains(problem),
                 qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void listSourceSkipsCommentsAndBlanks()
    {
        // Lines starting with # and blank lines are skipped, the CR of CRLF and surrounding spaces
        // are dropped, and an inner space stays in the word.
        const QStringList words = parseHangmanList("# level 1\n\nACID\r\n  AUTO \n#BACK\nBA LL\n");
        QCOMPARE(words, QStringList({"ACID", "AUTO", "BA LL"}));
    }

    void levelOneCycleUsesEveryWordOnceThenAnnounces()
    {
        TestEnvironment env;
        HangmanWords words;
        words.loadLists();
        // Menu index 0 makes new words come from level 1.
        words.chooseLevel(0);
        QCOMPARE(words.levelOfNewWord(), 1);

        const QStringList cycle = drawMany(words, 1, 174);
        // 174 draws give 174 different words, so no word repeats within a cycle.
        QCOMPARE(QSet<QString>(cycle.begin(), cycle.end()).size(), 174);

        // The 175th draw begins a new cycle and says so, and may bring back the word drawn last.
        const int lastPosition = int(words.Lists[1].words().indexOf(cycle.last())) + 1;
        env.random->script = {drawing(lastPosition, 174)};
        QVERIFY(words.DrawHangmanWord(1));
        QCOMPARE(words.CurrentWord, cycle.last());
        // The new cycle counts its first word as 1.
        QCOMPARE(words.UsedCount[1], 1);
        QCOMPARE(HangmanWords::wordsUsedMessage(QStringLiteral("Level 1")), usedUp(1));
    }

    void drawSkipsWordsAlreadyUsed()
    {
        TestEnvironment env;
        HangmanWords words;
        words.loadLists();
        // Level 2 has 164 words. The first value gives position 5, BENCH; the next two land on it
        // again and are refused because it is used, and the fourth gives position 8, BLACK.
        env.random->script = {drawing(5, 164), drawing(5, 164), drawing(5, 164), drawing(8, 164)};
        words.DrawHangmanWord(2);
        QCOMPARE(words.CurrentWord, QStringLiteral("BENCH"));
        words.DrawHangmanWord(2);
        QCOMPARE(words.CurrentWord, QStringLiteral("BLACK"));
        // An empty script proves that the two refused values were drawn.
        QVERIFY(env.random->script.empty());
        QCOMPARE(words.UsedCount[2], 2);
    }

    void drawSetsWordAndHandicap_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("penaltyStart");
        // The step each level starts from: 6 for levels 1 and 2, then 4, 2 and 0.
        QTest::newRow("1") << 1 << 6;
        QTest::newRow("2") << 2 << 6;
        QTest::newRow("3") << 3 << 4;
        QTest::newRow("4") << 4 << 2;
        QTest::newRow("5") << 5 << 0;
    }
    void drawSetsWordAndHandicap()
    {
        QFETCH(int, level);
        QFETCH(int, penaltyStart);
        TestEnvironment env;
        HangmanWords words;
        words.loadLists();
        // The stale 99 must be replaced by the draw.
        words.PenaltyStep = 99; // left over from a word played before
        words.DrawHangmanWord(level);
        QVERIFY(words.Lists[level].words().contains(words.CurrentWord));
        QCOMPARE(words.WordLength, words.CurrentWord.size());
        QCOMPARE(words.PenaltyStep, penaltyStart);
    }

    void computerSelectsTheLevel_data()
    {
        QTest::addColumn<double>("uniform");
        QTest::addColumn<int>("level");
        // The cases fit a level of floor(5 times the value) plus 1: 0.5 gives 2.5, so level 3;
        // 0.9999999 stays below 5, so level 5.
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just below a fifth") << 0.1999 << 1;
        QTest::newRow("a fifth") << 0.2 << 2;
        QTest::newRow("half") << 0.5 << 3;
        QTest::newRow("just below 1") << 0.9999999 << 5;
    }
    void computerSelectsTheLevel()
    {
        QFETCH(double, uniform);
        QFETCH(int, level);
        TestEnvironment env;
        HangmanWords words;
        words.chooseLevel(HangmanWords::ComputerSelects);
        env.random->script = {uniform};
        QCOMPARE(words.levelOfNewWord(), level);

        // A chosen level draws nothing.
        words.chooseLevel(3);
        env.random->script = {0.0};
        // A chosen menu index gives that level plus one and uses no draw, so the scripted value is
        // still there.
        QCOMPARE(words.levelOfNewWord(), 4);
        QCOMPARE(env.random->script.size(), size_t(1));
    }

    void computerSelectsKeepsEachLevelsCycle()
    {
        TestEnvironment env;
        HangmanWords words;
        words.loadLists();
        // 146 draws use up level 3's list; one level 2 word is drawn as well.
        drawMany(words, 3, 146);
        words.DrawHangmanWord(2);

        words.chooseLevel(HangmanWords::ComputerSelects);
        env.random->script = {0.5}; // level 3, whose list is used up
        // Level 3 begins a new cycle with one word, while level 2 keeps its count and level 1
        // stays untouched.
        QVERIFY(words.DrawHangmanWord(words.levelOfNewWord()));
        QCOMPARE(words.UsedCount[3], 1);
        QCOMPARE(words.UsedCount[2], 1);
        QCOMPARE(words.UsedCount[1], 0);
    }

    void levelDescriptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 0 << "Level 1 Word Level = 4 Letter Words";
        QTest::newRow("3") << 2 << "Level 3 Word Level = 6 or 7 Letter Words";
        QTest::newRow("4") << 3 << "Level 4 Word Level = 8 or 9 Letter Words";
        QTest::newRow("5") << 4 << "Level 5 Word Level = 10 or more Letter Words";
        QTest::newRow("C.S.") << 5 << "Computer Randomly Selects from All Words";
    }
    void levelDescriptions()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        // Index 0 to 4 describes levels 1 to 5 and index 5 the computer's choice.
        QCOMPARE(HangmanWords::levelDescription(index), text);
    }

    void closingForgetsTheCycles()
    {
        TestEnvironment env;
        HangmanWords words;
        words.loadLists();
        drawMany(words, 1, 10);
        words.chooseLevel(4);

        // clear forgets the chosen level, the list sizes and the cycles.
        words.clear();
        QCOMPARE(words.LevelChoice, 0);
        QCOMPARE(words.ListSize[1], 0);
        // With the lists cleared, the draw gives an empty word of length 0.
        words.DrawHangmanWord(1); // nothing loaded: an empty word, no index outside the list
        QCOMPARE(words.WordLength, 0);

        // Reopened: all 174 words come again before any used-up message.
        words.loadLists();
        // After the lists load again, a full 174-word cycle runs with no repeat.
        const QStringList cycle = drawMany(words, 1, 174);
        QCOMPARE(QSet<QString>(cycle.begin(), cycle.end()).size(), 174);
    }
};

// No widgets are built here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHangmanWords)
#include "tst_hangman_words.moc"
