#include "core/crossword_rules.h"

#include "core/content_lines.h"
#include "core/crossword_stock_fillers.h"
#include "core/word_forms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// Rows 1 to 20 of each level: Across words, Down words, longest word, highest number.
constexpr CrosswordSize Sizes[2][CrosswordPuzzlesPerLevel] = {
    {{11, 9, 7, 19},   {10, 11, 9, 19},  {13, 10, 6, 19},  {11, 10, 10, 19}, {11, 7, 7, 18},
     {8, 10, 7, 16},   {8, 8, 8, 14},    {10, 13, 8, 21},  {10, 8, 6, 15},   {8, 8, 8, 14},
     {11, 11, 7, 21},  {12, 10, 7, 18},  {11, 10, 8, 19},  {10, 8, 7, 15},   {8, 9, 9, 17},
     {15, 14, 7, 26},  {13, 11, 8, 21},  {9, 12, 7, 20},   {11, 14, 7, 22},  {13, 14, 8, 25}},
    {{14, 11, 9, 24},  {11, 15, 8, 22},  {11, 11, 8, 20},  {13, 12, 7, 23},  {14, 16, 8, 27},
     {15, 14, 8, 28},  {11, 11, 9, 20},  {12, 11, 8, 20},  {14, 16, 8, 25},  {10, 13, 9, 23},
     {12, 13, 10, 25}, {13, 15, 8, 23},  {11, 13, 9, 22},  {10, 10, 10, 19}, {12, 16, 10, 27},
     {15, 22, 9, 31},  {15, 15, 8, 27},  {13, 10, 10, 20}, {14, 13, 8, 23},  {15, 15, 8, 26}},
};

// The puzzles whose boards have columns of two or three open cells that are no Down word, and
// how many such columns the catalogue has in all.
bool mayHaveRunsWithoutDownWord(int puzzleLevel, int number)
{
    return (puzzleLevel == 0 && (number == 14 || number == 17))
           || (puzzleLevel == 1 && (number == 18 || number == 19));
}
constexpr int RunsWithoutDownWordTotal = 5;

// The puzzles that answer "END", and in which list.
struct EndAnswer {
    int puzzleLevel;
    int number;
    bool down;
};
constexpr EndAnswer EndAnswers[] = {{0, 2, true}, {0, 16, false}, {1, 5, true}, {1, 14, false}};

QString puzzleName(int puzzleLevel, int number)
{
    return QStringLiteral("Level %1 puzzle %2").arg(puzzleLevel + 1).arg(number);
}

bool isClueCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
           || QStringLiteral(" %&'(),-./:=_").contains(c);
}

bool isUpperWord(const QString &word)
{
    return std::all_of(word.begin(), word.end(),
                       [](QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'Z'; });
}

// The words of a list: entries from 1 up to the first "End".
template <size_t N>
QList<PuzzleWord> listWords(const std::array<PuzzleWord, N> &list, bool *ended)
{
    QList<PuzzleWord> words;
    *ended = false;
    for (size_t i = 1; i < N; ++i) {
        if (list[i].NumberLabel == QLatin1String("End")) {
            *ended = true;
            break;
        }
        words << list[i];
    }
    return words;
}

struct Board {
    int columns = 0;
    int cells = 0;
    QString pattern;

    bool inside(int cell) const { return cell >= 0 && cell < cells; }
    bool open(int cell) const { return inside(cell) && pattern.at(cell) != QLatin1Char('*'); }
    int step(bool down) const { return down ? columns : 1; }
    // Whether a run in the given direction could continue from cell by one step (delta +-1).
    bool neighbourOpen(int cell, bool down, int delta) const
    {
        if (down)
            return open(cell + delta * columns);
        const int column = cell % columns + delta;
        return column >= 0 && column < columns && open(cell + delta);
    }
    // Length of the run of open cells starting at cell in the direction.
    int runLength(int cell, bool down) const
    {
        int n = 0;
        for (int c = cell; open(c); c += step(down)) {
            ++n;
            if (!down && c % columns == columns - 1)
                break;
        }
        return n;
    }
    bool runStart(int cell, bool down) const
    {
        return open(cell) && !neighbourOpen(cell, down, -1) && neighbourOpen(cell, down, 1);
    }
};

// The two puzzles whose clues were handed down as they stand; the editorial checks spare them.
bool isGivenPuzzle(int puzzleLevel, int number)
{
    return (puzzleLevel == 0 && number == 1) || (puzzleLevel == 1 && number == 3);
}

QString entryName(bool down, int entry, const QString &word)
{
    return QStringLiteral("%1 entry %2 (%3)").arg(down ? QStringLiteral("Down") : QStringLiteral("Across")).arg(entry).arg(word);
}

// The words of a clue: its runs of letters, so "SANTA'S" gives SANTA and S.
QStringList clueWords(const QString &clue)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^A-Z]+"));
    return clue.split(nonLetters, Qt::SkipEmptyParts);
}

// A rough stem, enough to see BAKES, BAKER and BAKING as one word: one common ending dropped
// when at least three letters stay.
QString stemOf(const QString &word)
{
    static const char *const endings[] = {"IER", "IES", "ING", "ERS", "ED", "ER", "ES", "LY", "S", "Y"};
    for (const char *ending : endings) {
        const QLatin1String e(ending);
        if (word.endsWith(e) && word.size() - e.size() >= 3)
            return word.chopped(e.size());
    }
    return word;
}

// One word is a form of the other: the same stem, or the stem of one with an ending dropped is
// the other without its final E (BAKING and BAKE). MADE and MAD, with no ending, stay apart.
bool sameStem(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const QString sa = stemOf(a);
    const QString sb = stemOf(b);
    if (sa == sb)
        return true;
    auto withoutE = [](const QString &w) { return w.endsWith(QLatin1Char('E')) ? w.chopped(1) : QString(); };
    return (sa != a && sa == withoutE(b)) || (sb != b && sb == withoutE(a));
}

// Whether `whole` is `piece` with at least two more letters in front or behind: TUB in BATHTUB,
// SON in GRANDSON, but not ONE in BONE.
bool builtOn(const QString &whole, const QString &piece)
{
    return piece.size() >= 3 && whole.size() >= piece.size() + 2
           && (whole.startsWith(piece) || whole.endsWith(piece));
}

// Whether `whole` is `piece` joined to another word of three letters or more, in either order:
// OAT and MEAL in OATMEAL, PULL and OVER in PULLOVER. The rest must be a word, so that ONE in
// ALONE or EVE in EVENTS stays apart; a lookalike whose rest is a word (OFF in OFFICE) is caught
// too, and rewording its clue costs nothing.
bool joinedWith(const QString &whole, const QString &piece, const QSet<QString> &dictionary)
{
    if (piece.size() < 3 || whole.size() < piece.size() + 3)
        return false;
    return (whole.startsWith(piece) && dictionary.contains(whole.mid(piece.size())))
           || (whole.endsWith(piece) && dictionary.contains(whole.chopped(piece.size())));
}

// Whether a clue word names another answer of the puzzle: a form of it (DEERS, LEAVES), or a
// compound one of them is part of (OATS beside OATMEAL, PULLOVER beside PULL).
bool namesAnswer(const QString &clueWord, const QString &answer, const QSet<QString> &dictionary)
{
    if (sameStem(clueWord, answer) || irregularPlural(clueWord, answer))
        return true;
    for (const QString &form : {clueWord, stemOf(clueWord)})
        if (joinedWith(answer, form, dictionary) || joinedWith(form, answer, dictionary))
            return true;
    return false;
}

// Whether a word of a clue gives its own answer away: the answer itself, a compound or form
// built on it (TUB in BATHTUB), a piece of it (SON in GRANDSON, NOT in NOTHING), or its stem.
bool revealsOwnAnswer(const QString &clueWord, const QString &answer)
{
    return clueWord == answer || builtOn(clueWord, answer) || builtOn(answer, clueWord)
           || (answer.size() >= 3 && clueWord.size() >= 3 && sameStem(clueWord, answer));
}

// What a good clue must not do: give away its own answer or another answer of the puzzle, spell a
// word, or have its answer spelled, as a variant, or mark a missing word with other than one
// underscore per letter.
QStringList clueProblems(const PuzzleWord &w, const QStringList &answers, const QSet<QString> &dictionary)
{
    QStringList problems;
    const QString quoted = QLatin1Char('"') + w.Clue + QLatin1Char('"');
    const QStringList clue = clueWords(w.Clue);
    if (const QString preferred = crosswordPreferredSpelling(w.Word); !preferred.isEmpty())
        problems << QStringLiteral("the answer %1 is a variant spelling; a family dictionary gives %2")
                        .arg(w.Word, preferred);
    for (const QString &word : clue)
        if (const QString preferred = crosswordPreferredSpelling(word); !preferred.isEmpty())
            problems << QStringLiteral("the clue %1 spells %2 as %3, a variant").arg(quoted, preferred, word);
    for (const QString &word : clue)
        if (revealsOwnAnswer(word, w.Word)) {
            problems << QStringLiteral("the clue %1 gives away its own answer with %2").arg(quoted, word);
            break;
        }
    for (const QString &other : answers) {
        if (other == w.Word || other.size() < 3)
            continue;
        for (const QString &word : clue)
            if (namesAnswer(word, other, dictionary)) {
                problems << QStringLiteral("the clue %1 names %2, another answer of the puzzle").arg(quoted, other);
                break;
            }
    }
    static const QRegularExpression blank(QStringLiteral("_+"));
    for (auto it = blank.globalMatch(w.Clue); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedLength() != w.Word.size()) {
            problems << QStringLiteral("the clue %1 marks the missing word with %2 underscores, not one a letter (%3)")
                            .arg(quoted).arg(m.capturedLength()).arg(w.Word.size());
            break;
        }
    }
    return problems;
}

// Two clue words count as one where they are forms of a word (MEALS, MEAL) or one is the other
// with a short ending (AFRICA, AFRICAN).
bool sameClueWord(const QString &a, const QString &b)
{
    if (sameStem(a, b))
        return true;
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    return shorter.size() >= 4 && longer.size() - shorter.size() <= 2 && longer.startsWith(shorter);
}

// Whether one clue copies the other: at least half the words of the longer clue come back in the
// same order in the shorter, and one of them says something ("A BABY WEARS IT AT MEALS" and
// "A TODDLER WEARS IT AT MEALS"; "THAT WOMAN" and "THAT WOMAN OR GIRL"). Clues that share only
// their small words ("A", "OF", "TO") stay apart.
bool cluesAlike(const QString &first, const QString &second)
{
    static const QSet<QString> smallWords{
        QStringLiteral("A"),  QStringLiteral("AN"), QStringLiteral("THE"), QStringLiteral("OF"), QStringLiteral("TO"),
        QStringLiteral("IN"), QStringLiteral("ON"), QStringLiteral("AT"),  QStringLiteral("OR"), QStringLiteral("AND"),
        QStringLiteral("IT"), QStringLiteral("IS"), QStringLiteral("BY"),  QStringLiteral("FOR"), QStringLiteral("AS"),
        QStringLiteral("S")};
    const QStringList a = clueWords(first);
    const QStringList b = clueWords(second);
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The most words both clues hold in the same order, and whether they include one that says something.
    struct Common {
        int words = 0;
        bool telling = false;
    };
    auto better = [](const Common &x, const Common &y) {
        return x.words != y.words ? (x.words > y.words ? x : y) : (x.telling ? x : y);
    };
    std::vector<Common> row(size_t(b.size() + 1));
    std::vector<Common> next(row.size());
    for (const QString &wa : a) {
        for (size_t j = 0; j < size_t(b.size()); ++j)
            next[j + 1] = sameClueWord(wa, b.at(qsizetype(j)))
                              ? Common{row[j].words + 1, row[j].telling || !smallWords.contains(wa)}
                              : better(row[j + 1], next[j]);
        std::swap(row, next);
    }
    const Common &common = row.back();
    return common.telling && 2 * common.words >= std::max(a.size(), b.size());
}

// Columns of two or more open cells that start no Down word, as start cells.
QList<int> runsWithoutDownWord(const Board &board, const QSet<int> &downStarts)
{
    QList<int> runs;
    for (int cell = 0; cell < board.cells; ++cell)
        if (board.runStart(cell, true) && !downStarts.contains(cell))
            runs << cell;
    return runs;
}

} // namespace

const CrosswordSize *crosswordSize(int puzzleLevel, int number)
{
    if (puzzleLevel < 0 || puzzleLevel > 1 || number < 1 || number > CrosswordPuzzlesPerLevel)
        return nullptr;
    return &Sizes[puzzleLevel][number - 1];
}

QString crosswordNumberLabel(int number)
{
    return number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
}

namespace {

// One puzzle under check: its board, its lists, what the checks so far have found on it, and its
// problems.
struct PuzzleCheck {
    explicit PuzzleCheck(const CrosswordPuzzle &checked) : puzzle(checked) {}

    const CrosswordPuzzle &puzzle;
    Board board;
    QHash<int, int> numberOfCell; // numbered cell -> its number
    int highest = 0;
    QList<PuzzleWord> downs;
    QList<PuzzleWord> acrosses;
    bool downEnded = false;
    bool acrossEnded = false;
    std::vector<QChar> letters; // by cell, as the words placed so far fill it
    QSet<int> acrossStarts;
    QSet<int> downStarts;
    int longest = 0;
    QStringList problems;

    void problem(const QString &text)
    {
        problems << puzzleName(puzzle.PuzzleLevel, puzzle.PuzzleNumber) + QStringLiteral(": ") + text;
    }
};

// Rule 1: the pattern is the board's cells, each numbered, open or blocked; entry 0 of each list
// holds nothing else. False when the pattern is no board to check the words on.
bool checkPattern(PuzzleCheck &c)
{
    const Board &board = c.board;
    if (board.pattern.size() != board.cells) {
        c.problem(QStringLiteral("the pattern has %1 characters, not %2").arg(board.pattern.size()).arg(board.cells));
        return false;
    }
    for (int i = 0; i < board.cells; ++i) {
        const QChar ch = board.pattern.at(i);
        if (ch != QLatin1Char('1') && ch != QLatin1Char('*') && ch != QLatin1Char(' ')) {
            c.problem(QStringLiteral("the pattern holds '%1' at cell %2").arg(ch).arg(i));
            return false;
        }
    }
    const PuzzleWord &first = c.puzzle.DownWords[0];
    if (!first.Word.isEmpty() || !first.Clue.isEmpty() || !first.StartCell.isEmpty())
        c.problem(QStringLiteral("Down entry 0 holds more than the pattern"));
    const PuzzleWord &unused = c.puzzle.AcrossWords[0];
    if (!unused.NumberLabel.isEmpty() || !unused.Word.isEmpty() || !unused.Clue.isEmpty() || !unused.StartCell.isEmpty())
        c.problem(QStringLiteral("Across entry 0 is not empty"));
    for (int i = 0; i < board.cells; ++i)
        if (board.pattern.at(i) == QLatin1Char('1'))
            c.numberOfCell.insert(i, ++c.highest);
    return true;
}

// Each list ends in "End" and fits its capacity.
void checkLists(PuzzleCheck &c)
{
    c.downs = listWords(c.puzzle.DownWords, &c.downEnded);
    c.acrosses = listWords(c.puzzle.AcrossWords, &c.acrossEnded);
    if (!c.downEnded)
        c.problem(QStringLiteral("the Down list has no \"End\" entry"));
    if (!c.acrossEnded)
        c.problem(QStringLiteral("the Across list has no \"End\" entry"));
    if (c.downs.size() > CrosswordDownCapacity)
        c.problem(QStringLiteral("%1 Down words, more than %2").arg(c.downs.size()).arg(CrosswordDownCapacity));
    if (c.acrosses.size() > CrosswordAcrossCapacity)
        c.problem(QStringLiteral("%1 Across words, more than %2").arg(c.acrosses.size()).arg(CrosswordAcrossCapacity));
}

// An entry's number label, and rule 7: the numbers of a list rise. The entry's number, or 0 when
// its label is none.
int checkNumber(PuzzleCheck &c, const PuzzleWord &w, const QString &where, int *previous)
{
    bool numeric = false;
    const int number = w.NumberLabel.trimmed().toInt(&numeric);
    if (!numeric || number < 1 || w.NumberLabel != crosswordNumberLabel(number)) {
        c.problem(QStringLiteral("%1: number label \"%2\" is not of the form \"  1\" or \"10\"").arg(where, w.NumberLabel));
        return 0;
    }
    if (number <= *previous)
        c.problem(QStringLiteral("%1: number %2 does not follow %3").arg(where).arg(number).arg(*previous));
    *previous = number;
    return number;
}

// The answer's letters and length, and the clue's length, characters and blanks.
void checkAnswerAndClue(PuzzleCheck &c, const PuzzleWord &w, const QString &where, bool down)
{
    const int maxLetters = down ? CrosswordRows : 10;
    if (!isUpperWord(w.Word) || w.Word.size() < 2 || w.Word.size() > maxLetters)
        c.problem(QStringLiteral("%1: the answer must be 2 to %2 letters A to Z").arg(where).arg(maxLetters));
    c.longest = std::max(c.longest, int(w.Word.size()));
    if (w.Clue.size() < 3 || w.Clue.size() > 36)
        c.problem(QStringLiteral("%1: the clue has %2 characters, not 3 to 36").arg(where).arg(w.Clue.size()));
    if (!std::all_of(w.Clue.begin(), w.Clue.end(), isClueCharacter))
        c.problem(QStringLiteral("%1: the clue \"%2\" has a character outside the allowed set").arg(where, w.Clue));
    if (w.Clue != w.Clue.trimmed())
        c.problem(QStringLiteral("%1: the clue starts or ends with a blank").arg(where));
}

// Rule 2: the start cell is a cell of the board that carries the entry's number. The start
// cell, or -1 when it is no cell.
int checkStartCell(PuzzleCheck &c, const PuzzleWord &w, const QString &where, int number, bool down)
{
    static const QRegularExpression decimal(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (!decimal.match(w.StartCell).hasMatch() || w.StartCell.toInt() >= c.board.cells) {
        c.problem(QStringLiteral("%1: start cell \"%2\" is not a cell of the board").arg(where, w.StartCell));
        return -1;
    }
    const int start = w.StartCell.toInt();
    if (!c.numberOfCell.contains(start))
        c.problem(QStringLiteral("%1: start cell %2 carries no number").arg(where).arg(start));
    else if (c.numberOfCell.value(start) != number)
        c.problem(QStringLiteral("%1: start cell %2 carries number %3, not %4")
                      .arg(where).arg(start).arg(c.numberOfCell.value(start)).arg(number));
    (down ? c.downStarts : c.acrossStarts).insert(start);
    return start;
}

// Rule 3: the answer lies on open cells, in one row or column, filling its whole run. Rule 4:
// where it crosses a word placed before, both have the same letter.
void checkPlacement(PuzzleCheck &c, const PuzzleWord &w, const QString &where, int start, bool down)
{
    const Board &board = c.board;
    const int length = int(w.Word.size());
    const bool fits = down ? start / board.columns + length <= CrosswordRows
                           : start % board.columns + length <= board.columns;
    if (!fits) {
        c.problem(QStringLiteral("%1: runs off the board").arg(where));
        return;
    }
    for (int i = 0; i < length; ++i) {
        if (!board.open(start + i * board.step(down))) {
            c.problem(QStringLiteral("%1: lies on a blocked cell").arg(where));
            return;
        }
    }
    const int last = start + (length - 1) * board.step(down);
    if (board.neighbourOpen(start, down, -1) || board.neighbourOpen(last, down, 1))
        c.problem(QStringLiteral("%1: does not fill its whole run").arg(where));
    for (int i = 0; i < length; ++i) {
        const int cell = start + i * board.step(down);
        const QChar letter = w.Word.at(i);
        QChar &held = c.letters[size_t(cell)];
        if (!held.isNull() && held != letter)
            c.problem(QStringLiteral("%1: has %2 at cell %3 where the crossing word has %4")
                          .arg(where, letter).arg(cell).arg(held));
        else
            held = letter;
    }
}

// Every entry of the Across list, then of the Down list, by the rules of one entry.
void checkEntries(PuzzleCheck &c)
{
    c.letters.assign(size_t(c.board.cells), QChar());
    for (bool down : {false, true}) {
        const QList<PuzzleWord> &words = down ? c.downs : c.acrosses;
        int previous = 0;
        for (int e = 0; e < words.size(); ++e) {
            const PuzzleWord &w = words.at(e);
            const QString where = entryName(down, e + 1, w.Word);
            const int number = checkNumber(c, w, where, &previous);
            if (number == 0)
                continue;
            checkAnswerAndClue(c, w, where, down);
            const int start = checkStartCell(c, w, where, number, down);
            if (start >= 0)
                checkPlacement(c, w, where, start, down);
        }
    }
}

// What a good clue must not do (clueProblems); the given puzzles keep their clues as they stand.
void checkClueWording(PuzzleCheck &c, const QSet<QString> &dictionary)
{
    if (isGivenPuzzle(c.puzzle.PuzzleLevel, c.puzzle.PuzzleNumber))
        return;
    QStringList answers;
    for (const PuzzleWord &w : c.acrosses + c.downs)
        answers << w.Word;
    for (bool down : {false, true}) {
        const QList<PuzzleWord> &list = down ? c.downs : c.acrosses;
        for (int e = 0; e < list.size(); ++e)
            for (const QString &p : clueProblems(list.at(e), answers, dictionary))
                c.problem(entryName(down, e + 1, list.at(e).Word) + QStringLiteral(": ") + p);
    }
}

// A child's crossword keeps clear of the stock fillers of adult ones: Level 1 has none, and a
// Level 2 puzzle at most one.
void checkStockFillers(PuzzleCheck &c)
{
    if (isGivenPuzzle(c.puzzle.PuzzleLevel, c.puzzle.PuzzleNumber))
        return;
    QStringList fillers;
    for (const PuzzleWord &w : c.acrosses + c.downs)
        if (isCrosswordStockFiller(w.Word))
            fillers << w.Word;
    if (c.puzzle.PuzzleLevel == 0) {
        for (const QString &w : fillers)
            c.problem(QStringLiteral("the answer %1 is a stock filler of adult crosswords, which Level 1 does without").arg(w));
    } else if (fillers.size() > CrosswordStockFillersPerPuzzleMax) {
        c.problem(QStringLiteral("%1 stock fillers of adult crosswords, more than %2: %3")
                      .arg(fillers.size()).arg(CrosswordStockFillersPerPuzzleMax).arg(fillers.join(QStringLiteral(", "))));
    }
}

// Rule 5: every number starts a word. Rule 6: every open cell belongs to a word.
void checkNumbersAndCells(PuzzleCheck &c)
{
    for (auto it = c.numberOfCell.cbegin(); it != c.numberOfCell.cend(); ++it)
        if (!c.acrossStarts.contains(it.key()) && !c.downStarts.contains(it.key()))
            c.problem(QStringLiteral("number %1 (cell %2) starts no word").arg(it.value()).arg(it.key()));
    for (int cell = 0; cell < c.board.cells; ++cell)
        if (c.board.open(cell) && c.letters[size_t(cell)].isNull())
            c.problem(QStringLiteral("open cell %1 belongs to no word").arg(cell));
}

// Rule 8: every row of two or more open cells is an Across word, and every such column a Down
// word, but in the few puzzles allowed one or two short columns that are none.
void checkRuns(PuzzleCheck &c)
{
    const Board &board = c.board;
    for (int cell = 0; cell < board.cells; ++cell)
        if (board.runStart(cell, false) && !c.acrossStarts.contains(cell))
            c.problem(QStringLiteral("the row of open cells from cell %1 is no Across word").arg(cell));
    const QList<int> spare = runsWithoutDownWord(board, c.downStarts);
    if (!mayHaveRunsWithoutDownWord(c.puzzle.PuzzleLevel, c.puzzle.PuzzleNumber)) {
        for (int cell : spare)
            c.problem(QStringLiteral("the column of open cells from cell %1 is no Down word").arg(cell));
        return;
    }
    if (spare.size() < 1 || spare.size() > 2)
        c.problem(QStringLiteral("%1 columns of open cells are no Down word, not one or two").arg(spare.size()));
    for (int cell : spare) {
        const int length = board.runLength(cell, true);
        if (length > 3)
            c.problem(QStringLiteral("the column of open cells from cell %1 is no Down word and %2 cells long")
                          .arg(cell).arg(length));
    }
}

// The puzzle's row of the catalogue: its word counts, longest word and highest number; and the
// puzzle with the most Down words ends its list with numbers 24, 26 and 27.
void checkCatalogueRow(PuzzleCheck &c, const CrosswordSize &size)
{
    if (c.acrosses.size() != size.across)
        c.problem(QStringLiteral("%1 Across words, the catalogue has %2").arg(c.acrosses.size()).arg(size.across));
    if (c.downs.size() != size.down)
        c.problem(QStringLiteral("%1 Down words, the catalogue has %2").arg(c.downs.size()).arg(size.down));
    if (c.longest != size.longest)
        c.problem(QStringLiteral("the longest word has %1 letters, the catalogue has %2").arg(c.longest).arg(size.longest));
    if (c.highest != size.highest)
        c.problem(QStringLiteral("the highest number is %1, the catalogue has %2").arg(c.highest).arg(size.highest));
    const QList<PuzzleWord> &downs = c.downs;
    if (c.puzzle.PuzzleLevel == 1 && c.puzzle.PuzzleNumber == 16 && downs.size() == 22
        && (downs.at(19).NumberLabel != QLatin1String("24") || downs.at(20).NumberLabel != QLatin1String("26")
            || downs.at(21).NumberLabel != QLatin1String("27")))
        c.problem(QStringLiteral("Down entries 20 to 22 are not numbers 24, 26 and 27"));
}

// The checks of one puzzle; also reports the start cells of its Down words and its board.
QStringList puzzleProblems(const CrosswordPuzzle &puzzle, const QSet<QString> &dictionary, Board *boardOut,
                           QSet<int> *downStartsOut)
{
    PuzzleCheck c(puzzle);
    const CrosswordSize *size = crosswordSize(puzzle.PuzzleLevel, puzzle.PuzzleNumber);
    if (!size) {
        c.problem(QStringLiteral("no such puzzle in the catalogue"));
        return c.problems;
    }
    c.board.columns = CrosswordColumns(puzzle.PuzzleLevel);
    c.board.cells = CrosswordRows * c.board.columns;
    c.board.pattern = puzzle.GridPattern();
    if (!checkPattern(c))
        return c.problems;
    checkLists(c);
    checkEntries(c);
    checkClueWording(c, dictionary);
    checkStockFillers(c);
    checkNumbersAndCells(c);
    checkRuns(c);
    checkCatalogueRow(c, *size);
    if (boardOut)
        *boardOut = c.board;
    if (downStartsOut)
        *downStartsOut = c.downStarts;
    return c.problems;
}

} // namespace

QStringList crosswordPuzzleProblems(const CrosswordPuzzle &puzzle, const QSet<QString> &dictionary)
{
    return puzzleProblems(puzzle, dictionary, nullptr, nullptr);
}

namespace {

// Where a clue stands in the catalogue.
struct PlacedClue {
    QString puzzle;
    QString entry;
    QString word;
    QString clue;
    bool given;
};

// One clue repeating another for the same answer, word for word or nearly. The given puzzles keep
// their clues as handed down, so the other entry is the one to word anew.
QString clueCopyProblem(const PlacedClue &one, const PlacedClue &other)
{
    const PlacedClue &at = one.given ? other : one;
    const PlacedClue &kept = one.given ? one : other;
    if (at.clue == kept.clue)
        return QStringLiteral("%1: %2: the clue \"%3\" is also %4's clue for %5")
            .arg(at.puzzle, at.entry, at.clue, kept.puzzle, at.word);
    return QStringLiteral("%1: %2: the clue \"%3\" copies %4's clue for %5, \"%6\"")
        .arg(at.puzzle, at.entry, at.clue, kept.puzzle, at.word, kept.clue);
}

// Level 2 is the harder level: it keeps most of its answers to itself, each puzzle as well as the
// whole, and where it shares one with Level 1 it clues it its own way.
QStringList levelTwoProblems(const QList<PlacedClue> &levelOne, const QList<PlacedClue> &levelTwo)
{
    QStringList problems;
    QMultiHash<QString, PlacedClue> firstLevel;
    for (const PlacedClue &c : levelOne)
        firstLevel.insert(c.word, c);
    QStringList shared;
    QStringList puzzles;
    QHash<QString, QStringList> sharedIn;
    for (const PlacedClue &c : levelTwo) {
        if (!puzzles.contains(c.puzzle))
            puzzles << c.puzzle;
        if (firstLevel.contains(c.word)) {
            shared << c.word;
            sharedIn[c.puzzle] << c.word;
        }
        for (auto it = firstLevel.constFind(c.word); it != firstLevel.cend() && it.key() == c.word; ++it)
            if (c.clue == it->clue || cluesAlike(c.clue, it->clue))
                problems << clueCopyProblem(c, it.value());
    }
    for (const QString &puzzle : puzzles) {
        const QStringList &own = sharedIn.value(puzzle);
        if (own.size() > CrosswordSharedAnswersPerPuzzleMax)
            problems << QStringLiteral("%1: shares %2 answers with Level 1, more than %3: %4")
                            .arg(puzzle).arg(own.size()).arg(CrosswordSharedAnswersPerPuzzleMax)
                            .arg(own.join(QStringLiteral(", ")));
    }
    if (!levelTwo.isEmpty() && 100 * shared.size() >= CrosswordSharedAnswersPercentBelow * levelTwo.size())
        problems << QStringLiteral("Level 2 shares %1 of its %2 answers with Level 1 (%3%), not under %4%: %5")
                        .arg(shared.size())
                        .arg(levelTwo.size())
                        .arg(qRound(100.0 * double(shared.size()) / double(levelTwo.size())))
                        .arg(CrosswordSharedAnswersPercentBelow)
                        .arg(shared.join(QStringLiteral(", ")));
    return problems;
}

} // namespace

QStringList crosswordCatalogueProblems(const QList<CrosswordPuzzle> &puzzles, const QSet<QString> &dictionary)
{
    QStringList problems;
    QSet<int> seen;
    int acrossTotal = 0;
    int downTotal = 0;
    int spareTotal = 0;
    QHash<QString, QString> usedIn[2];
    QHash<std::pair<QString, QString>, PlacedClue> cluedIn[2];
    QList<PlacedClue> levelClues[2];
    for (const CrosswordPuzzle &puzzle : puzzles) {
        const QString name = puzzleName(puzzle.PuzzleLevel, puzzle.PuzzleNumber);
        const int key = puzzle.PuzzleLevel * 100 + puzzle.PuzzleNumber;
        if (seen.contains(key))
            problems << name + QStringLiteral(": given twice");
        seen.insert(key);

        Board board;
        QSet<int> downStarts;
        const QStringList own = puzzleProblems(puzzle, dictionary, &board, &downStarts);
        problems << own;
        if (!crosswordSize(puzzle.PuzzleLevel, puzzle.PuzzleNumber))
            continue;
        if (board.cells > 0)
            spareTotal += int(runsWithoutDownWord(board, downStarts).size());

        bool ended = false;
        for (bool down : {false, true}) {
            const QList<PuzzleWord> words = down ? listWords(puzzle.DownWords, &ended)
                                                 : listWords(puzzle.AcrossWords, &ended);
            (down ? downTotal : acrossTotal) += int(words.size());
            bool answersEnd = false;
            for (int e = 0; e < words.size(); ++e) {
                const PuzzleWord &w = words.at(e);
                // An answer clued word for word alike in two puzzles of a level (END can come twice)
                // reads as a copy; the puzzle after it, or the one not given, words its clue anew.
                const int level = puzzle.PuzzleLevel == 1 ? 1 : 0;
                const PlacedClue here{name, entryName(down, e + 1, w.Word), w.Word, w.Clue,
                                      isGivenPuzzle(puzzle.PuzzleLevel, puzzle.PuzzleNumber)};
                if (const auto before = cluedIn[level].constFind({w.Word, w.Clue}); before != cluedIn[level].cend())
                    problems << clueCopyProblem(here, before.value());
                cluedIn[level].insert({w.Word, w.Clue}, here);
                levelClues[level] << here;
                if (w.Word == QLatin1String("END")) {
                    answersEnd = true;
                    continue;
                }
                auto &used = usedIn[puzzle.PuzzleLevel == 1 ? 1 : 0];
                if (used.contains(w.Word))
                    problems << name + QStringLiteral(": the answer %1 is also in %2").arg(w.Word, used.value(w.Word));
                else
                    used.insert(w.Word, name);
            }
            const bool endWanted = std::any_of(std::begin(EndAnswers), std::end(EndAnswers), [&](const EndAnswer &e) {
                return e.puzzleLevel == puzzle.PuzzleLevel && e.number == puzzle.PuzzleNumber && e.down == down;
            });
            if (answersEnd != endWanted)
                problems << name + QStringLiteral(": %1 \"END\" as an answer in its %2 list")
                                       .arg(endWanted ? QStringLiteral("lacks") : QStringLiteral("has"),
                                            down ? QStringLiteral("Down") : QStringLiteral("Across"));
        }
    }
    problems << levelTwoProblems(levelClues[0], levelClues[1]);
    for (int level = 0; level < 2; ++level)
        for (int number = 1; number <= CrosswordPuzzlesPerLevel; ++number)
            if (!seen.contains(level * 100 + number))
                problems << puzzleName(level, number) + QStringLiteral(": missing");
    if (acrossTotal != CrosswordAcrossTotal)
        problems << QStringLiteral("the catalogue has %1 Across words, not %2").arg(acrossTotal).arg(CrosswordAcrossTotal);
    if (downTotal != CrosswordDownTotal)
        problems << QStringLiteral("the catalogue has %1 Down words, not %2").arg(downTotal).arg(CrosswordDownTotal);
    if (spareTotal != RunsWithoutDownWordTotal)
        problems << QStringLiteral("the catalogue has %1 columns of open cells that are no Down word, not %2")
                        .arg(spareTotal).arg(RunsWithoutDownWordTotal);
    return problems;
}

QList<CrosswordPuzzle> parseCrosswordLevel(const QByteArray &text, int puzzleLevel, QStringList *problems)
{
    QList<CrosswordPuzzle> puzzles;
    const int columns = CrosswordColumns(puzzleLevel);
    enum Section { None, Pattern, Across, Down } section = None;
    QStringList rows;
    QList<std::pair<int, PuzzleWord>> downs;
    QList<std::pair<int, PuzzleWord>> acrosses;
    int number = 0;
    int puzzleLine = 0;
    auto report = [&](int line, const QString &what) {
        if (problems)
            problems->append(QStringLiteral("line %1: %2").arg(line).arg(what));
    };

    auto finish = [&]() {
        if (number == 0)
            return;
        CrosswordPuzzle puzzle;
        puzzle.PuzzleLevel = puzzleLevel;
        puzzle.PuzzleNumber = number;
        const QString pattern = rows.join(QString());
        if (rows.size() != CrosswordRows)
            report(puzzleLine, QStringLiteral("puzzle %1 has %2 pattern rows, not %3").arg(number).arg(rows.size()).arg(CrosswordRows));
        QList<int> numbered;
        for (int i = 0; i < pattern.size(); ++i)
            if (pattern.at(i) == QLatin1Char('1'))
                numbered << i;
        puzzle.DownWords[0].NumberLabel = pattern;
        for (bool down : {true, false}) {
            const auto &entries = down ? downs : acrosses;
            const int capacity = down ? int(puzzle.DownWords.size()) - 2 : int(puzzle.AcrossWords.size()) - 2;
            if (entries.size() > capacity)
                report(puzzleLine, QStringLiteral("puzzle %1 has more than %2 %3 words")
                                       .arg(number).arg(capacity).arg(down ? "Down" : "Across"));
            const int n = std::min(int(entries.size()), capacity);
            PuzzleWord *list = down ? puzzle.DownWords.data() : puzzle.AcrossWords.data();
            for (int i = 0; i < n; ++i) {
                PuzzleWord w = entries.at(i).second;
                const int k = entries.at(i).first;
                if (k < 1 || k > numbered.size())
                    report(puzzleLine, QStringLiteral("puzzle %1: number %2 has no cell in the pattern").arg(number).arg(k));
                else
                    w.StartCell = QString::number(numbered.at(k - 1));
                list[i + 1] = w;
            }
            list[n + 1].NumberLabel = QStringLiteral("End");
        }
        puzzles << puzzle;
    };

    static const QRegularExpression puzzleHead(QStringLiteral("^puzzle\\s+(\\d+)$"));
    static const QRegularExpression patternRow(QStringLiteral("^\\|([^|]*)\\|$"));
    static const QRegularExpression entry(QStringLiteral("^(\\d+)\\s+(\\S+)\\s+(\\S.*)$"));
    for (const auto &[lineNumber, line] : contentLines(text)) {
        const QString trimmed = line.trimmed();
        if (const auto m = puzzleHead.match(trimmed); m.hasMatch()) {
            finish();
            number = m.captured(1).toInt();
            puzzleLine = lineNumber;
            rows.clear();
            downs.clear();
            acrosses.clear();
            section = Pattern;
            continue;
        }
        if (section == None) {
            report(lineNumber, QStringLiteral("text before the first \"puzzle\" line"));
            continue;
        }
        if (trimmed == QLatin1String("across")) {
            section = Across;
            continue;
        }
        if (trimmed == QLatin1String("down")) {
            section = Down;
            continue;
        }
        if (section == Pattern) {
            const auto m = patternRow.match(trimmed);
            if (!m.hasMatch() || m.captured(1).size() != columns)
                report(lineNumber, QStringLiteral("a pattern row is %1 characters between bars").arg(columns));
            else
                rows << m.captured(1);
            continue;
        }
        const auto m = entry.match(trimmed);
        if (!m.hasMatch()) {
            report(lineNumber, QStringLiteral("an entry is: number, answer, clue"));
            continue;
        }
        const int k = m.captured(1).toInt();
        PuzzleWord w;
        w.NumberLabel = crosswordNumberLabel(k);
        w.Word = m.captured(2);
        w.Clue = m.captured(3).trimmed();
        (section == Down ? downs : acrosses).append({k, w});
    }
    finish();
    return puzzles;
}

QStringList crosswordSolvedRows(const CrosswordPuzzle &puzzle)
{
    const int columns = CrosswordColumns(puzzle.PuzzleLevel);
    const int cells = CrosswordRows * columns;
    const QString pattern = puzzle.GridPattern().leftJustified(cells, QLatin1Char(' '), true);
    QString board(cells, QLatin1Char('.'));
    for (int i = 0; i < cells; ++i)
        if (pattern.at(i) == QLatin1Char('*'))
            board[i] = QLatin1Char('#');
    bool ended = false;
    for (bool down : {false, true}) {
        const QList<PuzzleWord> words = down ? listWords(puzzle.DownWords, &ended) : listWords(puzzle.AcrossWords, &ended);
        for (const PuzzleWord &w : words) {
            int cell = w.StartCell.toInt();
            for (QChar letter : w.Word) {
                if (cell >= 0 && cell < cells)
                    board[cell] = letter;
                cell += down ? columns : 1;
            }
        }
    }
    QStringList rows;
    for (int r = 0; r < CrosswordRows; ++r)
        rows << board.mid(r * columns, columns);
    return rows;
}
