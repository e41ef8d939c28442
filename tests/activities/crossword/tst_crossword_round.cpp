// The crossword round without a window: the check, the entry keys, the draw cycle and the
// word-help limit.
#include "activities/crossword/crossword_round.h"

#include <QTest>

namespace {

// Level 1 puzzle 1 of the catalogue, with every answer on the board but the listed cells.
CrosswordRound solvedRound(const QList<int> &emptied = {}, const QList<QPair<int, QString>> &changed = {})
{
    // Builds level 0 puzzle 1 with every answer typed in. A crossing cell is written twice with
    // the same letter, and then the emptied and changed cells override the result.
    CrosswordRound round;
    round.setLevel(0);
    round.loadPuzzle(1, [](CrosswordPuzzle &p) { LoadBuiltInPuzzle(p); });
    auto fill = [&](const auto &words, int direction) {
        for (size_t k = 1; k < words.size() && words[k].NumberLabel != QLatin1String("End"); ++k)
            for (int j = 0; j < words[k].Word.size(); ++j)
                round.setLetter(round.wordCell(words[k], j, direction), words[k].Word.mid(j, 1));
    };
    fill(round.Puzzle.AcrossWords, 1);
    fill(round.Puzzle.DownWords, 2);
    for (int c : emptied)
        round.setLetter(c, QString());
    for (const auto &[c, text] : changed)
        round.setLetter(c, text);
    return round;
}

} // namespace

// Tests CrosswordRound directly, without a window: checking the board, entry keys, the puzzle draw
// cycle and the word-help limit.
class TestCrosswordRound : public QObject {
    Q_OBJECT
private slots:
    void check_data()
    {
        QTest::addColumn<QList<int>>("emptied");
        QTest::addColumn<int>("changedCell");
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("blank");
        // "correct" is an offset from PuzzleWordCount. A cell where two words cross spoils both,
        // so one bad cell gives -2.
        QTest::newRow("solved") << QList<int>{} << -1 << 0 << 0 << 0;
        // Cell 99 is in WATCH (across) and WINDOW (down); 92 in RIVER and OAR.
        QTest::newRow("one empty cell") << QList<int>{99} << -1 << -2 << 0 << 2;
        QTest::newRow("one wrong letter") << QList<int>{} << 92 << -2 << 2 << 0;
        // One blank crossing plus one wrong crossing spoils four words: 2 wrong and 2 blank.
        QTest::newRow("both") << QList<int>{99} << 92 << -4 << 2 << 2;
    }
    void check()
    {
        QFETCH(QList<int>, emptied);
        QFETCH(int, changedCell);
        QFETCH(int, correct);
        QFETCH(int, wrong);
        QFETCH(int, blank);
        QList<QPair<int, QString>> changed;
        if (changedCell >= 0)
            changed << qMakePair(changedCell, QStringLiteral("X"));
        CrosswordRound round = solvedRound(emptied, changed);
        const CrosswordRound::Check result = round.check();
        // "correct" counts down from every word of the puzzle.
        QCOMPARE(result.correct, round.PuzzleWordCount + correct);
        QCOMPARE(result.wrong, wrong);
        QCOMPARE(result.blank, blank);
        QCOMPARE(result.solved(), wrong == 0 && blank == 0);
        // Every word is counted exactly once, as correct, wrong or blank.
        QCOMPARE(round.CorrectCount + round.WrongCount + round.BlankCount, round.PuzzleWordCount);
        using Letter = CrosswordRound::Check::Letter;
        if (changedCell >= 0)
            QCOMPARE(result.letters[size_t(changedCell)], Letter::Red);
        for (int c : emptied)
            QVERIFY(result.blankCells.contains(c));
        // A solved board has no letter marked Red or Magenta.
        if (result.solved())
            for (int i = 0; i < CrosswordRound::CellCount; ++i)
                QVERIFY(result.letters[size_t(i)] != Letter::Red && result.letters[size_t(i)] != Letter::Magenta);
    }

    void entryKeys_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("lastResult");
        const int changed = int(CrosswordRound::EntryKey::Changed);
        const int ignored = int(CrosswordRound::EntryKey::Ignored);
        const int full = int(CrosswordRound::EntryKey::Full);
        // Keys are character codes: 8 is Backspace, 13 is Enter.
        QTest::newRow("letters upper-cased") << "CAT" << QList<int>{'c', 'a'} << "CA" << changed;
        // A letter typed into a full entry returns Full. A blank typed there is Ignored instead.
        QTest::newRow("full entry beeps") << "AT" << QList<int>{'a', 't', 'x'} << "AT" << full;
        QTest::newRow("blank on a full entry is silent") << "AT" << QList<int>{'a', 't', ' '} << "AT" << ignored;
        QTest::newRow("backspace") << "CAT" << QList<int>{'c', 'a', 8} << "C" << changed;
        QTest::newRow("backspace on nothing") << "CAT" << QList<int>{8} << "" << ignored;
        QTest::newRow("enter") << "CAT" << QList<int>{'c', 13} << "C" << ignored;
        // The Latin-1 key 0xE9 (é) is upper-cased to 0xC9 (É).
        QTest::newRow("8-bit letter") << "CAFE" << QList<int>{0xE9} << QString(QChar(0xC9)) << changed;
    }
    void entryKeys()
    {
        QFETCH(QString, answer);
        QFETCH(QList<int>, keys);
        QFETCH(QString, entry);
        QFETCH(int, lastResult);
        CrosswordRound round;
        round.chooseWord(answer);
        CrosswordRound::EntryKey result = CrosswordRound::EntryKey::Ignored;
        for (int key : keys)
            result = round.applyEntryKey(key);
        QCOMPARE(round.EntryText, entry);
        QCOMPARE(round.EntryLength, entry.length());
        QCOMPARE(int(result), lastResult);
        // Digits are ignored as entry keys; letters are accepted.
        QVERIFY(CrosswordRound::ignoresKey('0'));
        QVERIFY(!CrosswordRound::ignoresKey('A'));
    }

    void drawCycleNeverRepeats()
    {
        CrosswordRound round;
        // Level 1 is the second level, so Level1DrawCount stays 0 throughout.
        round.setLevel(1);
        QSet<int> seen;
        // A generator stuck on one value still yields every number once.
        for (int i = 0; i < CrosswordRound::PuzzleCycleSize; ++i) {
            QVERIFY(!round.cycleUsedUp());
            // Even though the generator always returns 0.5, every draw is a number not yet used.
            seen.insert(round.drawPuzzleNumber([] { return 0.5; }));
        }
        QCOMPARE(seen.size(), CrosswordRound::PuzzleCycleSize);
        QVERIFY(round.cycleUsedUp());
        QCOMPARE(round.Level1DrawCount, 0);
        round.restartCycle();
        QVERIFY(!round.cycleUsedUp());
    }

    void wordHelpLimitGoesRound()
    {
        CrosswordRound round;
        round.WordHelpLimit = 6;
        // The limit wraps from 6 to 0, and back from 0 to 6. WordHelpsLeft follows the limit each
        // time.
        round.increaseWordHelpLimit();
        QCOMPARE(round.WordHelpLimit, 0);
        QCOMPARE(round.WordHelpsLeft, 0);
        round.decreaseWordHelpLimit();
        QCOMPARE(round.WordHelpLimit, 6);
        QCOMPARE(round.WordHelpsLeft, 6);
        // The percentage is rounded: 1 of 3 is 33.3, giving 33, and 2 of 3 is 66.7, giving 67. A
        // zero total gives 0.
        QCOMPARE(CrosswordRound::AccuracyPercent(1, 3), 33);
        QCOMPARE(CrosswordRound::AccuracyPercent(2, 3), 67);
        QCOMPARE(CrosswordRound::AccuracyPercent(1, 0), 0);
    }
};

QTEST_MAIN(TestCrosswordRound)
#include "tst_crossword_round.moc"
