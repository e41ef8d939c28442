// The built-in crossword catalogue: its rules, its check, and loading a puzzle into the lists.
#include "core/crossword_catalogue.h"
#include "core/crossword_rules.h"

#include <QTest>
#include <functional>

namespace {

// A fresh puzzle with the given level (0 or 1) and number is loaded from the built-in catalogue.
// Numbers out of range leave it blank.
CrosswordPuzzle loaded(int level, int number)
{
    CrosswordPuzzle puzzle;
    puzzle.PuzzleLevel = level;
    puzzle.PuzzleNumber = number;
    LoadBuiltInPuzzle(puzzle);
    return puzzle;
}

QList<CrosswordPuzzle> wholeCatalogue()
{
    // The list holds Level 1 puzzles first, then Level 2. Index i < 20 is Level 1 puzzle i + 1,
    // and index 20 + j is Level 2 puzzle j + 1. For example, index 24 is Level 2 puzzle 5 and
    // index 15 is Level 1 puzzle 16.
    QList<CrosswordPuzzle> all;
    for (int level = 0; level < 2; ++level)
        for (int number = 1; number <= CrosswordPuzzlesPerLevel; ++number)
            if (CrosswordPuzzle p = loaded(level, number); !p.GridPattern().isEmpty())
                all << p;
    return all;
}

// Every entry of both lists set to a marker, to see which entries a load writes.
CrosswordPuzzle marked(int level, int number)
{
    CrosswordPuzzle puzzle;
    puzzle.PuzzleLevel = level;
    puzzle.PuzzleNumber = number;
    // The four fields are number label, answer, clue and start cell, the same order the checks in
    // compareWord use.
    const PuzzleWord mark{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x")};
    // fill marks every entry, entry 0 and the entries past "End" included.
    puzzle.DownWords.fill(mark);
    puzzle.AcrossWords.fill(mark);
    return puzzle;
}

bool sameLists(const CrosswordPuzzle &a, const CrosswordPuzzle &b)
{
    auto same = [](const PuzzleWord &x, const PuzzleWord &y) {
        return x.NumberLabel == y.NumberLabel && x.Word == y.Word && x.Clue == y.Clue && x.StartCell == y.StartCell;
    };
    // Every entry of both lists must match. The lists have a fixed size, so comparing from the
    // second list's begin covers it whole.
    return std::equal(a.DownWords.begin(), a.DownWords.end(), b.DownWords.begin(), same)
           && std::equal(a.AcrossWords.begin(), a.AcrossWords.end(), b.AcrossWords.begin(), same);
}

void compareWord(const PuzzleWord &w, const char *label, const char *word, const char *clue, const char *start)
{
    QCOMPARE(w.NumberLabel, QLatin1String(label));
    QCOMPARE(w.Word, QLatin1String(word));
    QCOMPARE(w.Clue, QLatin1String(clue));
    QCOMPARE(w.StartCell, QLatin1String(start));
}

// Matching a part of the text lets each data row give only the telling piece of a longer message.
bool anyContains(const QStringList &problems, const QString &piece)
{
    return std::any_of(problems.begin(), problems.end(), [&](const QString &p) { return p.contains(piece); });
}

// The entry of a puzzle's lists that answers `word`.
PuzzleWord &entryOf(CrosswordPuzzle &puzzle, const char *word)
{
    // Across is searched before Down, each from entry 1. The first entry whose answer matches is
    // returned. The size expression picks the size of whichever list is being walked.
    for (auto *list : {puzzle.AcrossWords.data(), puzzle.DownWords.data()})
        for (size_t i = 1; i < (list == puzzle.AcrossWords.data() ? puzzle.AcrossWords.size() : puzzle.DownWords.size()); ++i)
            if (list[i].Word == QLatin1String(word))
                return list[i];
    // A missing answer stops the test run, so a data row that names a word the puzzle lacks fails
    // loudly.
    qFatal("no entry answers %s", word);
}

// A puzzle that holds only answers, as Down words with one clue, for the checks of the catalogue
// as a whole.
CrosswordPuzzle answersOnly(int level, int number, const QStringList &answers)
{
    // These puzzles have no grid pattern, so only the whole-catalogue checks that look at answers
    // make use of them.
    CrosswordPuzzle p;
    p.PuzzleLevel = level;
    p.PuzzleNumber = number;
    for (int i = 0; i < answers.size(); ++i)
        p.DownWords[size_t(i + 1)] = {crosswordNumberLabel(i + 1), answers.at(i), QStringLiteral("A CLUE"), QStringLiteral("0")};
    p.DownWords[size_t(answers.size() + 1)].NumberLabel = QStringLiteral("End");
    // The Across list ends at once, so every answer is a Down word.
    p.AcrossWords[1].NumberLabel = QStringLiteral("End");
    return p;
}

using Breaking = std::function<void(CrosswordPuzzle &)>;
using CatalogueBreaking = std::function<void(QList<CrosswordPuzzle> &)>;

} // namespace

// Declaring the metatypes lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(Breaking)
Q_DECLARE_METATYPE(CatalogueBreaking)

class TestCrosswordCatalogue : public QObject {
    Q_OBJECT
private slots:
    void everyPuzzleKeepsTheRules()
    {
        const QList<CrosswordPuzzle> all = wholeCatalogue();
        // Every level must be full, with 2 × CrosswordPuzzlesPerLevel puzzles in all.
        QCOMPARE(all.size(), 2 * CrosswordPuzzlesPerLevel);
        for (const CrosswordPuzzle &p : all)
            QCOMPARE(crosswordPuzzleProblems(p), QStringList());
        QCOMPARE(crosswordCatalogueProblems(all), QStringList());
    }

    void checkFindsBrokenPuzzles_data()
    {
        QTest::addColumn<Breaking>("breaking");
        QTest::addColumn<QString>("problem");

        // Each row breaks Level 1 puzzle 1 in one way and names a part of the problem expected.
        // Here MAIL puts an M on cell 0, which HABIT Down begins with H.
        QTest::newRow("crossing letter changed")
            << Breaking([](CrosswordPuzzle &p) { p.AcrossWords[1].Word = QStringLiteral("MAIL"); })
            << "Down entry 1 (HABIT): has H at cell 0 where the crossing word has M";
        QTest::newRow("word moved off its run")
            << Breaking([](CrosswordPuzzle &p) { p.AcrossWords[3].StartCell = QStringLiteral("27"); })
            << "Across entry 3 (BROWN): lies on a blocked cell";
        QTest::newRow("word short of its run")
            << Breaking([](CrosswordPuzzle &p) { p.AcrossWords[3].Word = QStringLiteral("BROW"); })
            << "Across entry 3 (BROW): does not fill its whole run";
        QTest::newRow("start without number")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[6].StartCell = QStringLiteral("46"); })
            << "Down entry 6 (ELI): start cell 46 carries no number";
        // Down entry 10 is this puzzle's "End". Clearing its label leaves the list with no end.
        QTest::newRow("missing End")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[10].NumberLabel.clear(); })
            << "the Down list has no \"End\" entry";
        // WATCH, the last Across word at entry 11, is dropped by moving "End" up to its place.
        // That leaves 10 Across words where the catalogue's record says 11.
        QTest::newRow("Across word dropped")
            << Breaking([](CrosswordPuzzle &p) {
                   p.AcrossWords[11] = {QStringLiteral("End"), {}, {}, {}};
                   p.AcrossWords[12] = {};
               })
            << "10 Across words, the catalogue has 11";
        QTest::newRow("Down word dropped leaves a column")
            << Breaking([](CrosswordPuzzle &p) {
                   // Down entries 7 to 10 move down one place, which drops entry 6, ELI, whose
                   // column starts at cell 33.
                   for (int i = 6; i < 10; ++i)
                       p.DownWords[size_t(i)] = p.DownWords[size_t(i + 1)];
                   p.DownWords[10] = {};
               })
            << "the column of open cells from cell 33 is no Down word";
        // The lists are still puzzle 1's, but they are checked against puzzle 2's record. Puzzle 1
        // has 9 Down words and puzzle 2 has 11.
        QTest::newRow("another puzzle's row")
            << Breaking([](CrosswordPuzzle &p) { p.PuzzleNumber = 2; })
            << "9 Down words, the catalogue has 11";
        // One-digit labels are right-aligned to three characters ("  1"), so " 1" is of the wrong
        // form.
        QTest::newRow("label of two characters")
            << Breaking([](CrosswordPuzzle &p) { p.AcrossWords[1].NumberLabel = QStringLiteral(" 1"); })
            << "number label \" 1\" is not of the form";
        QTest::newRow("numbers out of order")
            << Breaking([](CrosswordPuzzle &p) { std::swap(p.DownWords[1], p.DownWords[2]); })
            << "number 1 does not follow 2";
        QTest::newRow("lower-case clue")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[1].Clue = QStringLiteral("A tendency"); })
            << "has a character outside the allowed set";
        // 37 letters is one more than the longest clue allowed.
        QTest::newRow("clue too long")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[1].Clue = QString(37, QLatin1Char('A')); })
            << "the clue has 37 characters, not 3 to 36";
        // HABITUATED has 10 letters, but a Level 1 board is 8 rows tall.
        QTest::newRow("Down word taller than the board")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[1].Word = QStringLiteral("HABITUATED"); })
            << "the answer must be 2 to 8 letters A to Z";
        // Down entry 0's label holds the grid pattern. Cell 1 is open and unnumbered, so a '1'
        // there makes it number 2 without a word to start.
        QTest::newRow("number starting nothing")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[0].NumberLabel[1] = QLatin1Char('1'); })
            << "number 2 (cell 1) starts no word";
        QTest::newRow("pattern character")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[0].NumberLabel[1] = QLatin1Char('.'); })
            << "the pattern holds '.' at cell 1";
        // Dropping the last character of the pattern leaves 103 characters on the 104-cell board.
        QTest::newRow("pattern short")
            << Breaking([](CrosswordPuzzle &p) { p.DownWords[0].NumberLabel.chop(1); })
            << "the pattern has 103 characters, not 104";
    }

    void checkFindsBrokenPuzzles()
    {
        QFETCH(Breaking, breaking);
        QFETCH(QString, problem);
        CrosswordPuzzle puzzle = loaded(0, 1);
        // The puzzle is checked clean before the break, so any problem found comes from the break
        // alone.
        QCOMPARE(crosswordPuzzleProblems(puzzle), QStringList());
        breaking(puzzle);
        const QStringList problems = crosswordPuzzleProblems(puzzle);
        QVERIFY2(anyContains(problems, problem), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Each broken copy is caught with its puzzle, entry and clue named.
    void clueCheckFindsGiveaways_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<Breaking>("breaking");
        QTest::addColumn<QString>("problem");
        auto clue = [](const char *word, const char *text) {
            return Breaking([=](CrosswordPuzzle &p) { entryOf(p, word).Clue = QLatin1String(text); });
        };
        // Each row changes one clue of an untouched puzzle and expects exactly one problem, in
        // full. The row names both the puzzle and the entry.
        QTest::newRow("own answer") << 0 << 7 << clue("TUB", "A TUB FOR A BATH")
            << "Level 1 puzzle 7: Down entry 6 (TUB): the clue \"A TUB FOR A BATH\" gives away its own answer with TUB";
        QTest::newRow("compound on the answer") << 0 << 7 << clue("TUB", "A BATHTUB")
            << "Level 1 puzzle 7: Down entry 6 (TUB): the clue \"A BATHTUB\" gives away its own answer with BATHTUB";
        QTest::newRow("piece of the answer") << 0 << 20 << clue("GRANDSON", "YOUR SON'S OR DAUGHTER'S SON")
            << "Level 1 puzzle 20: Down entry 6 (GRANDSON): the clue \"YOUR SON'S OR DAUGHTER'S SON\" gives away its own answer with SON";
        QTest::newRow("stem of the answer") << 0 << 2 << clue("WAVE", "WAVING GOODBYE")
            << "Level 1 puzzle 2: Across entry 7 (WAVE): the clue \"WAVING GOODBYE\" gives away its own answer with WAVING";
        QTest::newRow("another answer") << 0 << 14 << clue("SKY", "IT IS BLUE ON A SUNNY DAY")
            << "Level 1 puzzle 14: Across entry 1 (SKY): the clue \"IT IS BLUE ON A SUNNY DAY\" names SUNNY, another answer of the puzzle";
        // DEERS counts as a plural of DEER, another answer of Level 1 puzzle 2.
        QTest::newRow("another answer's plural") << 0 << 2 << clue("ELK", "BIGGER THAN MOST DEERS")
            << "Level 1 puzzle 2: Across entry 9 (ELK): the clue \"BIGGER THAN MOST DEERS\" names DEER, another answer of the puzzle";
        // The blank has three underscores, but OF has two letters.
        QTest::newRow("blank of another length") << 0 << 2 << clue("OF", "A CUP ___ TEA")
            << "Level 1 puzzle 2: Across entry 4 (OF): the clue \"A CUP ___ TEA\" marks the missing word with 3 underscores, not one a letter (2)";
        QTest::newRow("Level 2 alike") << 1 << 10 << clue("BUTTER", "AS YELLOW AS A BUTTERCUP")
            << "Level 2 puzzle 10: Down entry 6 (BUTTER): the clue \"AS YELLOW AS A BUTTERCUP\" gives away its own answer with BUTTERCUP";
        // LEAVES is matched to LEAF, another answer, through an irregular plural.
        QTest::newRow("another answer's irregular plural") << 0 << 15 << clue("AUTUMN", "THE SEASON OF FALLING LEAVES")
            << "Level 1 puzzle 15: Down entry 1 (AUTUMN): the clue \"THE SEASON OF FALLING LEAVES\" names LEAF, another answer of the puzzle";
        // OATS names OATMEAL because OAT plus MEAL, a word in the dictionary given, makes it up.
        QTest::newRow("a piece of another answer") << 0 << 11 << clue("GRAIN", "WHEAT OR OATS")
            << "Level 1 puzzle 11: Down entry 8 (GRAIN): the clue \"WHEAT OR OATS\" names OATMEAL, another answer of the puzzle";
        // BIRTHDAY contains DAY, another answer, and BIRTH is in the dictionary given.
        QTest::newRow("a compound on another answer") << 1 << 2 << clue("COSTUME", "A DISGUISE FOR A BIRTHDAY PARTY")
            << "Level 2 puzzle 2: Across entry 10 (COSTUME): the clue \"A DISGUISE FOR A BIRTHDAY PARTY\" names DAY, another answer of the puzzle";
    }

    void clueCheckFindsGiveaways()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(Breaking, breaking);
        QFETCH(QString, problem);
        // The dictionary's part: the words that make compounds of OAT and DAY.
        const QSet<QString> words{QStringLiteral("MEAL"), QStringLiteral("BIRTH")};
        CrosswordPuzzle puzzle = loaded(level, number);
        QCOMPARE(crosswordPuzzleProblems(puzzle, words), QStringList());
        breaking(puzzle);
        // Only the one problem named in the row may appear. Any other problem would fail the row.
        QCOMPARE(crosswordPuzzleProblems(puzzle, words), QStringList{problem});
    }

    void clueCheckSparesTheGivenPuzzlesAndMereLookalikes()
    {
        // The two puzzles handed down keep their clues as written, whatever they name.
        CrosswordPuzzle given = loaded(0, 1);
        // This clue names RING itself and HAIL and BOOKS, other answers of Level 1 puzzle 1.
        entryOf(given, "RING").Clue = QStringLiteral("A RING ___ ON A HAIL OF BOOKS");
        QCOMPARE(crosswordPuzzleProblems(given), QStringList());

        // Words that only look alike are no giveaway: UTTER in BUTTER, SIT (another answer) in SITE,
        // and FIR (another answer) in FIRMAMENT, whose rest is no word.
        CrosswordPuzzle p = loaded(1, 10);
        entryOf(p, "BUTTER").Clue = QStringLiteral("A SPREAD NO ONE WOULD UTTER");
        entryOf(p, "INCH").Clue = QStringLiteral("A SMALL PART OF A PICNIC SITE");
        entryOf(p, "LARK").Clue = QStringLiteral("A BIRD HIGH IN THE FIRMAMENT");
        // The same small dictionary is used as in clueCheckFindsGiveaways. MAMENT, the rest of
        // FIRMAMENT, is not in it.
        QCOMPARE(crosswordPuzzleProblems(p, {QStringLiteral("MEAL"), QStringLiteral("BIRTH")}), QStringList());
    }

    // Level 1 holds no stock filler of adult crosswords and a Level 2 puzzle one at most; the
    // puzzles handed down are taken as they stand.
    void stockFillersStayOutOfAChildsCrossword_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        QTest::addColumn<Breaking>("breaking");
        QTest::addColumn<QStringList>("problems");
        auto answer = [](const char *word, const char *filler) {
            return Breaking([=](CrosswordPuzzle &p) { entryOf(p, word).Word = QLatin1String(filler); });
        };
        // OWL becomes EGO in Level 1 puzzle 2, one filler, which is already too many at Level 1.
        QTest::newRow("one at Level 1") << 0 << 2 << answer("OWL", "EGO")
            << QStringList{"Level 1 puzzle 2: the answer EGO is a stock filler of adult crosswords, which Level 1 does without"};
        // Level 2 puzzle 17 as loaded already holds one filler, FRO, and passes unchanged.
        QTest::newRow("one at Level 2") << 1 << 17 << Breaking([](CrosswordPuzzle &) {}) << QStringList();
        // Changing HIT to ERE gives the puzzle two fillers, ERE and FRO.
        QTest::newRow("two at Level 2") << 1 << 17 << answer("HIT", "ERE")
            << QStringList{"Level 2 puzzle 17: 2 stock fillers of adult crosswords, more than 1: ERE, FRO"};
        // ODE in puzzle 1, a puzzle handed down, raises nothing.
        QTest::newRow("given puzzle") << 0 << 1 << answer("OAR", "ODE") << QStringList();
    }

    void stockFillersStayOutOfAChildsCrossword()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        QFETCH(Breaking, breaking);
        QFETCH(QStringList, problems);
        CrosswordPuzzle puzzle = loaded(level, number);
        breaking(puzzle);
        // Only the stock-filler lines are compared, so other problems the change may cause do not
        // count.
        QCOMPARE(crosswordPuzzleProblems(puzzle).filter(QStringLiteral("stock filler")), problems);
    }

    // A family dictionary's second spelling stays out of clues and answers alike.
    void variantSpellingsAreRefused_data()
    {
        QTest::addColumn<Breaking>("breaking");
        QTest::addColumn<QStringList>("problems");
        // Each row changes Level 2 puzzle 5.
        QTest::newRow("in a clue") << Breaking([](CrosswordPuzzle &p) {
            entryOf(p, "LLAMA").Clue = QStringLiteral("A WOOLY ANIMAL OF THE ANDES");
        }) << QStringList{"Level 2 puzzle 5: Across entry 13 (LLAMA): the clue \"A WOOLY ANIMAL OF THE ANDES\" "
                          "spells WOOLLY as WOOLY, a variant"};
        QTest::newRow("as an answer") << Breaking([](CrosswordPuzzle &p) { entryOf(p, "SIR").Word = QStringLiteral("THRU"); })
            << QStringList{"Level 2 puzzle 5: Down entry 5 (THRU): the answer THRU is a variant spelling; "
                           "a family dictionary gives THROUGH"};
        // WOOLLY is the first spelling and passes, while ALRIGHT in the same clue is still caught.
        QTest::newRow("the first spelling") << Breaking([](CrosswordPuzzle &p) {
            entryOf(p, "LLAMA").Clue = QStringLiteral("A WOOLLY ANIMAL, ALRIGHT");
        }) << QStringList{"Level 2 puzzle 5: Across entry 13 (LLAMA): the clue \"A WOOLLY ANIMAL, ALRIGHT\" "
                          "spells ALL RIGHT as ALRIGHT, a variant"};
    }
    void variantSpellingsAreRefused()
    {
        QFETCH(Breaking, breaking);
        QFETCH(QStringList, problems);
        CrosswordPuzzle puzzle = loaded(1, 5);
        breaking(puzzle);
        // Only the lines about variant spellings are compared.
        QCOMPARE(crosswordPuzzleProblems(puzzle).filter(QStringLiteral("variant")), problems);
    }

    void loadsLevel1Puzzle1Exactly()
    {
        const CrosswordPuzzle p = loaded(0, 1);
        // Each character is one cell, row after row. '*' is blocked, '1' is numbered, and a space
        // is open.
        QCOMPARE(p.GridPattern(), QStringLiteral("1 1 **1*1   1 * *** ***** 1   1*111**1  * *1      *  *** **1 "
                                                 "*** *1*1   *1 1  * ** *** * ***1    **1    "));
        // Down entry 0 carries the pattern as its label, and its other fields are empty.
        compareWord(p.DownWords[0], qPrintable(p.GridPattern()), "", "", "");
        QCOMPARE(p.GridPattern().size(), 104);
        // One-digit labels are padded to three characters and two-digit labels are kept as two.
        // The start cell is the answer's first cell index in the pattern.
        compareWord(p.AcrossWords[1], "  1", "HAIL", "TO GREET OR WELCOME", "0");
        compareWord(p.AcrossWords[5], "11", "OR", "WORD USED TO INDICATE ALTERNATIVE", "37");
        compareWord(p.AcrossWords[11], "19", "WATCH", "A CHRONOMETER OR TIMEPIECE", "99");
        QCOMPARE(p.AcrossWords[12].NumberLabel, QStringLiteral("End"));
        compareWord(p.DownWords[3], "  3", "RING", "AN ENGAGEMENT ____ IS ONE", "6");
        compareWord(p.DownWords[6], "  9", "ELI", "INVENTOR OF THE COTTON GIN", "33");
        compareWord(p.DownWords[7], "10", "WINDOW", "A OPENING IN A WALL TO ADMIT LIGHT", "34");
        QCOMPARE(p.DownWords[10].NumberLabel, QStringLiteral("End"));
    }

    void loadsLevel2Puzzle3Exactly()
    {
        const CrosswordPuzzle p = loaded(1, 3);
        QCOMPARE(p.GridPattern().size(), 144);
        // Number 1 starts only a Down word; 4 only an Across word and 5 beside it only a Down word.
        compareWord(p.AcrossWords[1], "  2", "HORSE", "ORIGINALLY USED BY THE CALVARY", "3");
        compareWord(p.AcrossWords[2], "  4", "SKILLFUL", "ADEPT, ADROIT OR DEFT", "9");
        compareWord(p.AcrossWords[5], "13", "SKATE", "ROLLER _____ AND ICE _____", "54");
        compareWord(p.DownWords[1], "  1", "WORKER", "AN EMPLOYEE OR LABORER", "1");
        // KITTENS starts at cell 10, beside the cell where SKILLFUL (number 4) begins at cell 9.
        compareWord(p.DownWords[4], "  5", "KITTENS", "YOUNG CATS", "10");
        compareWord(p.DownWords[11], "17", "GAP", "A BREACH OR BREAK", "90");
        QCOMPARE(p.DownWords[12].NumberLabel, QStringLiteral("End"));
    }

    void loadWritesOnlyUpToEachEnd()
    {
        // Every field starts as "x", so any field the load leaves unwritten still shows "x".
        CrosswordPuzzle p = marked(0, 1);
        LoadBuiltInPuzzle(p);
        compareWord(p.DownWords[0], qPrintable(p.GridPattern()), "", "", "");
        // EAT is the last Down word before "End" at entry 10.
        QCOMPARE(p.DownWords[9].Word, QStringLiteral("EAT"));
        // The "End" entry gets its label only; the entries after it and Across entry 0 keep theirs.
        compareWord(p.DownWords[10], "End", "x", "x", "x");
        compareWord(p.DownWords[11], "x", "x", "x", "x");
        compareWord(p.DownWords[30], "x", "x", "x", "x");
        compareWord(p.AcrossWords[0], "x", "x", "x", "x");
        compareWord(p.AcrossWords[12], "End", "x", "x", "x");
        compareWord(p.AcrossWords[13], "x", "x", "x", "x");
    }

    void outOfRangeLoadsNothing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("number");
        // Valid numbers are 1 to 20 and valid levels are 0 and 1. Each row falls outside one of
        // these ranges.
        QTest::newRow("number 0") << 0 << 0;
        QTest::newRow("number 21") << 0 << 21;
        QTest::newRow("Level 2 number 21") << 1 << 21;
        QTest::newRow("negative number") << 1 << -3;
        QTest::newRow("level 2") << 2 << 1;
        QTest::newRow("level -1") << -1 << 5;
    }

    void outOfRangeLoadsNothing()
    {
        QFETCH(int, level);
        QFETCH(int, number);
        CrosswordPuzzle p = marked(level, number);
        // The copy is taken before the load, so any write at all, even of the same value, would
        // show as a difference.
        const CrosswordPuzzle before = p;
        LoadBuiltInPuzzle(p);
        QVERIFY(sameLists(p, before));
    }

    void smallerPuzzleAfterTheLargest()
    {
        // Level 2 puzzle 16 fills more entries than any other puzzle. That would leave stale
        // entries behind a smaller puzzle if the lists were not emptied.
        CrosswordPuzzle p = loaded(1, 16);
        // The largest Down list: 22 words, the last three numbered 24, 26 and 27.
        QCOMPARE(p.DownWords[20].NumberLabel, QStringLiteral("24"));
        QCOMPARE(p.DownWords[21].NumberLabel, QStringLiteral("26"));
        QCOMPARE(p.DownWords[22].NumberLabel, QStringLiteral("27"));
        QCOMPARE(p.DownWords[23].NumberLabel, QStringLiteral("End"));
        QCOMPARE(p.AcrossWords[16].NumberLabel, QStringLiteral("End"));

        // As the selection does: empty both lists, then load.
        p.ClearLists();
        p.PuzzleLevel = 0;
        p.PuzzleNumber = 1;
        LoadBuiltInPuzzle(p);
        QCOMPARE(p.DownWords[9].Word, QStringLiteral("EAT"));
        QCOMPARE(p.DownWords[10].NumberLabel, QStringLiteral("End"));
        // Past Level 1 puzzle 1's "End" (Down 10, Across 12), no entry may keep anything from
        // puzzle 16.
        for (size_t i = 11; i < p.DownWords.size(); ++i)
            compareWord(p.DownWords[i], "", "", "", "");
        for (size_t i = 13; i < p.AcrossWords.size(); ++i)
            compareWord(p.AcrossWords[i], "", "", "", "");
        QCOMPARE(crosswordPuzzleProblems(p), QStringList());
    }

    void endAsAnAnswerDoesNotEndTheList()
    {
        const CrosswordPuzzle p = loaded(0, 2);
        // The search starts at entry 1 because entry 0 holds the pattern.
        const auto end = std::find_if(p.DownWords.begin() + 1, p.DownWords.end(),
                                      [](const PuzzleWord &w) { return w.Word == QLatin1String("END"); });
        QVERIFY(end != p.DownWords.end());
        // A list ends at the label "End", not at the answer END. This END entry has an ordinary
        // number label, and the list goes on to entry 12.
        QVERIFY(end->NumberLabel != QLatin1String("End"));
        QCOMPARE(p.DownWords[12].NumberLabel, QStringLiteral("End"));
    }

    void catalogueCheckFindsBrokenCatalogues_data()
    {
        QTest::addColumn<CatalogueBreaking>("breaking");
        QTest::addColumn<QString>("problem");
        // Entries of the list are Level 1 puzzles 1 to 20, then Level 2 puzzles 1 to 20.
        auto removing = [](int index) { return CatalogueBreaking([=](QList<CrosswordPuzzle> &all) { all.removeAt(index); }); };
        // Index 5 is Level 1 puzzle 6.
        QTest::newRow("puzzle missing") << removing(5) << "Level 1 puzzle 6: missing";
        // Without puzzle 6, the Across total falls from 468 to 460, so that puzzle has 8 Across
        // words.
        QTest::newRow("totals") << removing(5) << "the catalogue has 460 Across words, not 468";
        // Index 13 is Level 1 puzzle 14. The number of such columns across the whole catalogue is
        // held to 5, and removing this puzzle changes it.
        QTest::newRow("runs without Down word") << removing(13)
                                                << "columns of open cells that are no Down word, not 5";
        QTest::newRow("END answer lost")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) {
                   // Index 15 is Level 1 puzzle 16, whose Across list must answer END.
                   for (PuzzleWord &w : all[15].AcrossWords)
                       if (w.Word == QLatin1String("END"))
                           w.Word = QStringLiteral("ENS");
               })
            << "Level 1 puzzle 16: lacks \"END\" as an answer in its Across list";
        QTest::newRow("END answer elsewhere")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) { all[0].DownWords[6].Word = QStringLiteral("END"); })
            << "Level 1 puzzle 1: has \"END\" as an answer in its Down list";
        QTest::newRow("answer twice in a level")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) { all[1].AcrossWords[1].Word = QStringLiteral("HAIL"); })
            << "Level 1 puzzle 2: the answer HAIL is also in Level 1 puzzle 1";
        // Level 2 puzzle 5 and Level 1 puzzles 2 and 16 answer END.
        auto levelTwoEnd = [](const char *clue) {
            // Index 24 is Level 2 puzzle 5, whose END clue the next rows vary.
            return CatalogueBreaking([=](QList<CrosswordPuzzle> &all) { entryOf(all[24], "END").Clue = QLatin1String(clue); });
        };
        QTest::newRow("clue repeated at Level 2") << levelTwoEnd("THE FINISH OR CONCLUSION")
            << "(END): the clue \"THE FINISH OR CONCLUSION\" is also Level 1 puzzle 2's clue for END";
        // An added word, a swapped word (BEGIN for START, plus THE) or a shortened clue still
        // counts as a copy of a Level 1 clue.
        QTest::newRow("Level 2 clue with a word more")
            << levelTwoEnd("THE FINISH OR THE CONCLUSION")
            << "(END): the clue \"THE FINISH OR THE CONCLUSION\" copies Level 1 puzzle 2's clue for END, \"THE FINISH OR CONCLUSION\"";
        QTest::newRow("Level 2 clue with a word swapped")
            << levelTwoEnd("THE OPPOSITE OF BEGIN")
            << "(END): the clue \"THE OPPOSITE OF BEGIN\" copies Level 1 puzzle 16's clue for END, \"OPPOSITE OF START\"";
        QTest::newRow("Level 2 clue cut short")
            << levelTwoEnd("THE FINISH")
            << "(END): the clue \"THE FINISH\" copies Level 1 puzzle 2's clue for END";
        QTest::newRow("given clue repeated at Level 1")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) {
                   // Index 19 is Level 1 puzzle 20. A clue repeated across levels is caught in
                   // both directions, including a clue of a puzzle handed down.
                   entryOf(all[19], "TAG").Clue = QStringLiteral("LABEL, MARKER OR STICKER");
               })
            << "Level 1 puzzle 20: Down entry 2 (TAG): the clue \"LABEL, MARKER OR STICKER\" is also Level 2 puzzle 3's clue for TAG";
        QTest::newRow("the same clue for the same answer in a level")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) {
                   // Two Level 1 puzzles given the same clue for the same answer are caught as
                   // well.
                   entryOf(all[15], "END").Clue = entryOf(all[1], "END").Clue;
               })
            << "Level 1 puzzle 16: Across entry 14 (END): the clue \"THE FINISH OR CONCLUSION\" is also Level 1 puzzle 2's clue for END";
        QTest::newRow("puzzle twice")
            << CatalogueBreaking([](QList<CrosswordPuzzle> &all) { all << all.at(0); })
            << "Level 1 puzzle 1: given twice";
    }

    void catalogueCheckFindsBrokenCatalogues()
    {
        QFETCH(CatalogueBreaking, breaking);
        QFETCH(QString, problem);
        QList<CrosswordPuzzle> all = wholeCatalogue();
        // The whole catalogue is checked clean first, so the problem comes from the break alone.
        QCOMPARE(crosswordCatalogueProblems(all), QStringList());
        breaking(all);
        const QStringList problems = crosswordCatalogueProblems(all);
        QVERIFY2(anyContains(problems, problem), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Clues for the same answer that share only small words, or one telling word among many, are
    // each level's own.
    void levelTwoCluesSharingLittleAreNoCopies()
    {
        QList<CrosswordPuzzle> all = wholeCatalogue();
        for (const char *clue : {"THE LAST PART OF A STORY", "A FINISH LINE IS AT THIS POINT OF A RACE"}) {
            // Both clues share only small words, or FINISH alone, with Level 1's clues for END.
            // Neither may be reported as a copy.
            entryOf(all[24], "END").Clue = QLatin1String(clue);
            const QStringList problems = crosswordCatalogueProblems(all);
            QVERIFY2(!anyContains(problems, QStringLiteral(" copies ")), qPrintable(problems.join(QLatin1Char('\n'))));
        }
    }

    // Level 2 keeps its answers to itself: fewer than 15 in 100 may come from Level 1.
    void levelTwoSharesFewAnswersWithLevelOne_data()
    {
        QTest::addColumn<int>("shared");
        QTest::addColumn<QString>("problem");
        QTest::newRow("2 of 20") << 2 << QString();
        QTest::newRow("3 of 20") << 3
                                 << "Level 2 shares 3 of its 20 answers with Level 1 (15%), not under 15%: AB, AC, AD";
    }

    void levelTwoSharesFewAnswersWithLevelOne()
    {
        QFETCH(int, shared);
        QFETCH(QString, problem);
        // Level 1 holds ZZ plus the first `shared` answers of Level 2.
        QStringList levelOne{QStringLiteral("ZZ")};
        QStringList levelTwo;
        for (int i = 0; i < 20; ++i) {
            // For i from 0 to 19 the answers are AB, AC and so on up to AU, 20 in all.
            const QString answer = QStringLiteral("A") + QChar(u'B' + i);
            levelTwo << answer;
            if (i < shared)
                levelOne << answer;
        }
        // 2 of 20 is 10% and passes, while 3 of 20 is 15%, which is not under 15%.
        const QStringList problems = crosswordCatalogueProblems({answersOnly(0, 1, levelOne), answersOnly(1, 1, levelTwo)});
        const QStringList sharing = problems.filter(QStringLiteral("Level 2 shares"));
        QCOMPARE(sharing, problem.isEmpty() ? QStringList() : QStringList{problem});
    }

    // ... and no Level 2 puzzle takes more than 3 of them, however few the level takes in all.
    void noLevelTwoPuzzleSharesMoreThanThreeAnswers_data()
    {
        QTest::addColumn<int>("shared");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("3") << 3 << QStringList();
        QTest::newRow("4") << 4 << QStringList{"Level 2 puzzle 1: shares 4 answers with Level 1, more than 3: AB, AC, AD, AE"};
    }

    void noLevelTwoPuzzleSharesMoreThanThreeAnswers()
    {
        QFETCH(int, shared);
        QFETCH(QStringList, problems);
        // Level 1 holds ZZ plus the first `shared` answers of Level 2 puzzle 1. Puzzle 2's B
        // answers are never shared.
        QStringList levelOne{QStringLiteral("ZZ")};
        QStringList first;
        QStringList second;
        for (int i = 0; i < 20; ++i) {
            first << QStringLiteral("A") + QChar(u'B' + i);
            second << QStringLiteral("B") + QChar(u'B' + i);
        }
        levelOne << first.mid(0, shared);
        // Across 40 Level 2 answers, 4 shared is only 10%, under the level-wide 15%. So only the
        // per-puzzle limit of 3 can fire.
        const QStringList found = crosswordCatalogueProblems(
            {answersOnly(0, 1, levelOne), answersOnly(1, 1, first), answersOnly(1, 2, second)});
        // The filter would also catch a level-wide "answers with Level 1" line, so the empty row
        // shows that none fired.
        QCOMPARE(found.filter(QStringLiteral(" answers with Level 1")), problems);
    }

    void sourceTextIsReadWithLineNumbers()
    {
        QStringList problems;
        const QByteArray text = "puzzle 1\n|1 1 **1*1   1|\n|short|\nacross\n 1 HAIL\n";
        const QList<CrosswordPuzzle> puzzles = parseCrosswordLevel(text, 0, &problems);
        // A faulty source still yields its puzzle, with each problem tied to its line.
        QCOMPARE(puzzles.size(), 1);
        QVERIFY(anyContains(problems, QStringLiteral("line 3: a pattern row is 13 characters between bars")));
        QVERIFY(anyContains(problems, QStringLiteral("line 5: an entry is: number, answer, clue")));
        QVERIFY(anyContains(problems, QStringLiteral("line 1: puzzle 1 has 1 pattern rows, not 8")));
    }
};

// The catalogue tests use no widgets, so a non-GUI application is enough.
QTEST_GUILESS_MAIN(TestCrosswordCatalogue)
#include "tst_crossword_catalogue.moc"
