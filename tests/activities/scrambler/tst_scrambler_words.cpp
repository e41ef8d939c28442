// The word file's reader, the shipped word file, and drawing and scrambling words level by level.
#include "fakes.h"
#include "activities/scrambler/scrambler_game.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

using Counts = QList<int>;

// A block of pairs "L<block>W<n>" with their hints "hint <block>.<n>".
QByteArray block(int number, int words)
{
    // Block 2 with two words gives `"L2W1","hint 2.1"` and `"L2W2","hint 2.2"`, each line ending
    // in CR LF.
    QByteArray out;
    for (int n = 1; n <= words; ++n)
        out += "\"L" + QByteArray::number(number) + "W" + QByteArray::number(n) + "\",\"hint "
            + QByteArray::number(number) + "." + QByteArray::number(n) + "\"\r\n";
    return out;
}

const QByteArray endPair = "\"END\",\"\"\r\n";

// Five blocks closed by their end pairs, then block 6.
QByteArray wordFile(const QList<int> &sizes)
{
    // `sizes.value(b)` gives 0 for a size not passed, so that block is empty.
    QByteArray out;
    for (int b = 0; b < 5; ++b)
        out += block(b + 1, sizes.value(b)) + endPair;
    return out + block(6, sizes.value(5));
}

// Level counts are stored from index 1; index 0 is not read.
Counts counts(const ScramblerWords &words)
{
    Counts c;
    for (int level = 1; level <= ScramblerWords::LevelCount; ++level)
        c << words.LevelWordCount[size_t(level)];
    return c;
}

// Reads the blocks from memory instead of from a file.
ScramblerWords readBytes(const QByteArray &bytes)
{
    ScramblerWords words;
    SequentialReader reader(bytes);
    words.readLevels(reader);
    return words;
}

// Levels of the given words (each its own hint), level 1 current, nothing drawn.
void fill(ScramblerWords &words, const QList<QStringList> &levels)
{
    // Slots are counted from 1, and each hint is the word in lower case.
    words.clearLevels();
    for (int level = 1; level <= levels.size(); ++level) {
        const QStringList &list = levels[level - 1];
        for (int slot = 1; slot <= list.size(); ++slot) {
            words.LevelWords[size_t(level)][slot] = list[slot - 1];
            words.LevelHints[size_t(level)][slot] = list[slot - 1].toLower();
        }
        words.LevelWordCount[size_t(level)] = int(list.size());
    }
    words.CurrentLevel = 1;
    // Starts at level 1 with nothing used, as a new game does.
    words.CurrentWordCount = words.LevelWordCount[1];
    words.CurrentUsedCount = 0;
}

QStringList numbered(const QString &stem, int n)
{
    QStringList list;
    for (int i = 1; i <= n; ++i)
        list << stem + QString(QChar(u'A' + (i - 1) % 26)) + QString(QChar(u'A' + (i - 1) / 26));
    return list;
}

// The program's random source, which a test scripts through the fake.
double programDraw()
{
    // A test sets env.random->script to choose the values this returns.
    return Services::random().uniform();
}

// Draws the next word as Start does.
QString next(ScramblerWords &words)
{
    const ScramblerWords::NextWord drawn = words.drawNextWord(programDraw);
    // The word is marked finished, as a check does after Start, so the next draw can go ahead.
    words.WordFinished = 1;
    return drawn.found ? words.CurrentWord : QString();
}

bool isArrangementOf(const QString &a, const QString &b)
{
    // Two words are arrangements of each other when their sorted letters match.
    QString x = a, y = b;
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

} // namespace

class TestScramblerWords : public QObject {
    Q_OBJECT
private slots:
    void readerFillsLevelsAndSpills_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Counts>("expected");
        QTest::addColumn<QStringList>("probes"); // "level.slot=word|hint"

        // Level capacities are 40, 40, 42, 40, 40 and 40. A level short of its capacity keeps its
        // END pair in the slot after its last word, here slot 40 of level 1.
        QTest::newRow("full levels") << wordFile({39, 39, 41, 39, 39, 40}) << Counts{39, 39, 41, 39, 39, 40}
                                     << QStringList{"1.39=L1W39|hint 1.39", "1.40=END|", "3.41=L3W41|hint 3.41",
                                                    "6.40=L6W40|hint 6.40"};
        // The END pair of a full block opens the next level, which then has no words; every
        // later block moves up one level and level 6 takes block 5, its END pair and block 6.
        QTest::newRow("first block of 40") << wordFile({40, 3, 4, 5, 6, 7}) << Counts{40, 0, 3, 4, 5, 14}
                                           << QStringList{"1.40=L1W40|hint 1.40", "2.1=END|", "3.1=L2W1|hint 2.1",
                                                          "6.6=L5W6|hint 5.6", "6.7=END|", "6.8=L6W1|hint 6.1"};
        QTest::newRow("level 3 of 42") << wordFile({1, 1, 42, 1, 1, 1}) << Counts{1, 1, 42, 0, 1, 3}
                                       << QStringList{"3.42=L3W42|hint 3.42", "4.1=END|", "5.1=L4W1|hint 4.1"};
        // Only END in capitals closes a block; lower-case "end" counts as a word.
        QByteArray lowerEnd = wordFile({2, 2, 2, 2, 2, 2});
        lowerEnd.replace("\"L2W1\"", "\"end\"");
        QTest::newRow("end in block 2 is a word") << lowerEnd << Counts{2, 2, 2, 2, 2, 2}
                                                  << QStringList{"2.1=end|hint 2.1"};
        // Block 6 is not closed by END, so the pair and the whole of block 7 become level 6 words
        // 3 and 4.
        QTest::newRow("END in block 6 is a word") << wordFile({1, 1, 1, 1, 1, 2}) + endPair + block(7, 1)
                                                  << Counts{1, 1, 1, 1, 1, 4}
                                                  << QStringList{"6.3=END|", "6.4=L7W1|hint 7.1"};
        // With nothing read, levels 1 to 5 report their full capacity with empty slots, and level
        // 6 reports 0.
        QTest::newRow("empty file") << QByteArray() << Counts{40, 40, 42, 40, 40, 0}
                                    << QStringList{"1.1=|", "5.40=|"};
        // Level 6 stops at 40 words and drops the rest.
        QTest::newRow("level 6 cut at 40") << wordFile({1, 1, 1, 1, 1, 45}) << Counts{1, 1, 1, 1, 1, 40}
                                           << QStringList{"6.40=L6W40|hint 6.40", "6.41=|"};
        // The file ends inside block 2: L2W4 is kept with an empty hint and level 2 reports its
        // capacity. The later levels stay empty as in an empty file.
        QTest::newRow("cut inside block 2") << block(1, 2) + endPair + block(2, 3) + "\"L2W4\""
                                            << Counts{2, 40, 42, 40, 40, 0}
                                            << QStringList{"2.4=L2W4|", "2.5=|", "3.1=|"};
        // A word at the end of the file with no hint still counts as a word of level 6.
        QTest::newRow("cut inside a pair of level 6") << wordFile({1, 1, 1, 1, 1, 2}) + "\"LAST\""
                                                      << Counts{1, 1, 1, 1, 1, 3}
                                                      << QStringList{"6.3=LAST|"};
        QByteArray lineFeeds = wordFile({2, 2, 2, 2, 2, 2});
        lineFeeds.replace("\r\n", "\n");
        QTest::newRow("line feeds alone") << lineFeeds << Counts{2, 2, 2, 2, 2, 2}
                                          << QStringList{"6.2=L6W2|hint 6.2"};
    }
    // Each probe is "level.slot=word|hint": for example, "1.39=L1W39|hint 1.39" checks slot 39 of
    // level 1.
    void readerFillsLevelsAndSpills()
    {
        QFETCH(QByteArray, file);
        QFETCH(Counts, expected);
        QFETCH(QStringList, probes);
        const ScramblerWords words = readBytes(file);
        QCOMPARE(counts(words), expected);
        // The current count is always level 1's, since reading leaves level 1 current.
        QCOMPARE(words.CurrentWordCount, expected.first());
        for (const QString &probe : probes) {
            const int level = probe.section(QLatin1Char('.'), 0, 0).toInt();
            const int slot = probe.section(QLatin1Char('.'), 1).section(QLatin1Char('='), 0, 0).toInt();
            const QString pair = probe.section(QLatin1Char('='), 1);
            QCOMPARE(words.wordAt(level, slot) + QLatin1Char('|') + words.hintAt(level, slot), pair);
        }
        // Nothing is stored past a level's last slot.
        for (int level = 1; level <= ScramblerWords::LevelCount; ++level)
            QCOMPARE(words.LevelWords[size_t(level)].size(), ScramblerWords::capacity(level) + 1);
    }

    void wordFileIsFoundOrReportedMissing()
    {
        TestEnvironment env;
        ScramblerGame game;
        // Without a word file the reader fails and every level count stays 0.
        QVERIFY(!game.readWordFile());
        QCOMPARE(counts(game), (Counts{0, 0, 0, 0, 0, 0}));

        // The file is written under a lower-case name and is still found.
        QFile file(QDir(env.contentDir()).filePath(QStringLiteral("wscotxt.fil")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wordFile({3, 1, 1, 1, 1, 1}));
        file.close();
        QVERIFY(game.readWordFile());
        QCOMPARE(counts(game), (Counts{3, 1, 1, 1, 1, 1}));
    }

    void shippedWordFileFillsEveryLevel()
    {
        QFile file(QStringLiteral(KESTROVA_BUILD_CONTENT_DIR "/WscOtxt.Fil"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The shipped file ends in CR LF, so its last pair is complete.
        QVERIFY(bytes.endsWith("\r\n"));
        const ScramblerWords words = readBytes(bytes);
        QCOMPARE(counts(words), (Counts{39, 39, 41, 39, 39, 40}));
        QSet<QString> seen;
        for (int level = 1; level <= ScramblerWords::LevelCount; ++level) {
            for (int slot = 1; slot <= words.LevelWordCount[size_t(level)]; ++slot) {
                const QString word = words.wordAt(level, slot);
                // Each word must be scramblable and appear only once across all levels.
                QVERIFY2(ScramblerWords::canScramble(word) && !seen.contains(word), qPrintable(word));
                QVERIFY(!words.hintAt(level, slot).isEmpty());
                seen.insert(word);
            }
        }
    }

    void levelOfThreeShowsEachWordOnceThenMovesOn()
    {
        TestEnvironment env;
        ScramblerWords words;
        // Levels 3 to 5 have no words.
        fill(words, {{"CAT", "DOG", "EMU"}, {"BEAR"}, {}, {}, {}, {"WOLF"}});
        QSet<QString> shown;
        for (int i = 0; i < 3; ++i) {
            shown.insert(next(words));
            QCOMPARE(words.CurrentLevel, 1);
        }
        QCOMPARE(shown, (QSet<QString>{"CAT", "DOG", "EMU"}));
        QCOMPARE(words.CurrentUsedCount, 3);

        // The fourth draw finds level 1 used up. It moves on and clears level 1's used count and
        // marks for a later pass.
        const ScramblerWords::NextWord moved = words.drawNextWord(programDraw);
        QVERIFY(moved.found && moved.levelChanged);
        QCOMPARE(words.CurrentLevel, 2);
        QCOMPARE(words.CurrentWord, QStringLiteral("BEAR"));
        QCOMPARE(words.LevelUsedCount[1], 0);
        QCOMPARE(words.LevelWordUsed[1].count(1), 0);
        words.WordFinished = 1;
        // Levels without words are passed on the way; after level 6 comes level 1.
        QCOMPARE(next(words), QStringLiteral("WOLF"));
        QCOMPARE(words.CurrentLevel, 6);
        QVERIFY(words.drawNextWord(programDraw).levelChanged);
        QCOMPARE(words.CurrentLevel, 1);
    }

    void drawRetriesDrawnSlotsAndKeepsMarksPerLevel()
    {
        TestEnvironment env;
        ScramblerWords words;
        // Level 2 holds DOAA to DOJA; level 4 holds four words.
        fill(words, {{"CAT"}, numbered(QStringLiteral("DO"), 10), {}, numbered(QStringLiteral("FO"), 4)});
        words.CurrentLevel = 2;
        words.CurrentWordCount = 10;
        // Slot 3, then slot 3 again (drawn: drawn again), then slot 8.
        env.random->script = {0.25, 0.25, 0.75};
        QCOMPARE(next(words), QStringLiteral("DOCA"));
        QCOMPARE(next(words), QStringLiteral("DOHA"));
        QStringList firstHalf{"DOCA", "DOHA"};
        for (int i = 0; i < 3; ++i)
            firstHalf << next(words);
        QCOMPARE(words.LevelUsedCount[2], 5);

        // Level 4 for a while, then back: level 2 goes on without repeating.
        ScramblerGame game;
        static_cast<ScramblerWords &>(game) = words;
        // SetLevel counts from 0: 3 selects level 4 and 1 selects level 2.
        game.SetLevel(3);
        QCOMPARE(game.levelProgress(), 0);
        QVERIFY(!next(game).isEmpty());
        game.SetLevel(1);
        // Five of level 2's ten words are used, so progress is 50.
        QCOMPARE(game.levelProgress(), 50);
        QStringList secondHalf;
        for (int i = 0; i < 5; ++i)
            secondHalf << next(game);
        QCOMPARE(game.CurrentLevel, 2);
        QStringList all = firstHalf + secondHalf;
        all.sort();
        // The two halves together give each of the ten words exactly once.
        QCOMPARE(all, numbered(QStringLiteral("DO"), 10));
        QCOMPARE(game.levelProgress(), 100);
    }

    void levelThreeShowsAllFortyTwo()
    {
        TestEnvironment env;
        ScramblerWords words;
        // Level 3 is the one level holding 42.
        fill(words, {{}, {}, numbered(QStringLiteral("WO"), 42), {"NEXT"}});
        words.CurrentLevel = 3;
        words.CurrentWordCount = 42;
        QSet<QString> shown;
        for (int i = 0; i < 42; ++i)
            shown.insert(next(words));
        QCOMPARE(shown.size(), 42);
        QCOMPARE(words.CurrentLevel, 3);
        QCOMPARE(next(words), QStringLiteral("NEXT"));
        QCOMPARE(words.CurrentLevel, 4);
    }

    void wordsThatCannotBeScrambledArePassedOver()
    {
        TestEnvironment env;
        ScramblerWords words;
        // Empty words are passed over as well; OX, in level 3, is the first word that can be
        // scrambled.
        fill(words, {{"A", "AAA", ""}, {"", "ZZ"}, {"A", "OX", "BB"}});
        QCOMPARE(next(words), QStringLiteral("OX"));
        QCOMPARE(words.CurrentLevel, 3);
        // Once level 3 is used up the round goes all the way round the levels to it again.
        QCOMPARE(next(words), QStringLiteral("OX"));
        QCOMPARE(words.CurrentLevel, 3);

        fill(words, {{"A", "AAA", ""}, {"BB"}, {}, {}, {}, {"Q"}});
        // When no level has a usable word the draw reports nothing found, and level 1 is current
        // again with nothing used.
        const ScramblerWords::NextWord none = words.drawNextWord(programDraw);
        QVERIFY(!none.found);
        QCOMPARE(words.CurrentLevel, 1);
        QCOMPARE(words.CurrentUsedCount, 0);
    }

    void scramblerNeverShowsTheWord_data()
    {
        QTest::addColumn<QString>("word");
        // The rows run from two letters up to 34, and include words with repeated letters.
        for (const char *w : {"AB", "AAB", "ABAB", "BOOK", "PLANET", "MISSISSIPPI", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void scramblerNeverShowsTheWord()
    {
        QFETCH(QString, word);
        TestEnvironment env;
        ScramblerWords words;
        words.CurrentWord = word;
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            words.Scramble(programDraw);
            QVERIFY(words.ScrambledWord != word);
            QVERIFY(isArrangementOf(words.ScrambledWord, word));
            QCOMPARE(words.WordLength, int(word.size()));
            seen.insert(words.ScrambledWord);
        }
        // AB has only one other arrangement, so every scramble must be BA.
        if (word == QLatin1String("AB"))
            QCOMPARE(seen, QSet<QString>{"BA"});
        else
            QVERIFY(seen.size() > 1);
    }

    void scramblerFollowsTheDrawAndRedrawsAnUnchangedArrangement()
    {
        TestEnvironment env;
        ScramblerWords words;
        words.CurrentWord = QStringLiteral("CAT");
        // C, A, T (the word itself, drawn again), then T, A (A again: drawn again), C.
        env.random->script = {0.1, 0.5, 0.9, 0.9, 0.5, 0.4, 0.1};
        words.Scramble(programDraw);
        QCOMPARE(words.ScrambledWord, QStringLiteral("TAC"));
        QCOMPARE(words.LettersPlaced, 3);
        // Entry 0 is unused; a 1 marks each placed letter.
        QCOMPARE(words.LetterUsed, (QList<int>{0, 1, 1, 1}));
    }
};

// Only the game logic is tested here, so no widgets and no full application object are needed.
QTEST_GUILESS_MAIN(TestScramblerWords)
#include "tst_scrambler_words.moc"
