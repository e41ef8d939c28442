#pragma once
// What every built-in crossword must satisfy, and the reading of the catalogue's source text.
// Kept free of the catalogue itself and of anything but Qt Core, so the build-time checker
// compiles this same file.

#include "core/crossword_catalogue.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QStringList>

// The size of one catalogue puzzle: its word counts, its longest word and its highest number.
struct CrosswordSize {
    int across;
    int down;
    int longest;
    int highest;
};

inline constexpr int CrosswordPuzzlesPerLevel = 20;
inline constexpr int CrosswordDownCapacity = 29;
inline constexpr int CrosswordAcrossCapacity = 19;
inline constexpr int CrosswordAcrossTotal = 468;
inline constexpr int CrosswordDownTotal = 479;
// Level 2 answers that Level 1 has too must stay under this share of Level 2's answers.
inline constexpr int CrosswordSharedAnswersPercentBelow = 15;
// ... and no Level 2 puzzle may take more than this many of them.
inline constexpr int CrosswordSharedAnswersPerPuzzleMax = 3;
// Stock fillers of adult crosswords a Level 2 puzzle may hold; Level 1 holds none.
inline constexpr int CrosswordStockFillersPerPuzzleMax = 1;

// The size puzzle `number` (1..20) of `puzzleLevel` (0 or 1) must have; nullptr outside.
const CrosswordSize *crosswordSize(int puzzleLevel, int number);

// "  1".."  9", then "10", "11" ...
QString crosswordNumberLabel(int number);

// Every way a loaded puzzle (its PuzzleLevel and PuzzleNumber name its catalogue row) breaks the
// catalogue's rules, one line each; empty when the puzzle is good. With the upper-case words of
// a `dictionary`, a clue word that makes a compound with another answer (OATS beside OATMEAL,
// PULLOVER beside PULL) is found too; without them that one check is skipped. The puzzles not
// given whole keep clear of the stock fillers of adult crosswords (crossword_stock_fillers.h).
QStringList crosswordPuzzleProblems(const CrosswordPuzzle &puzzle, const QSet<QString> &dictionary = {});

// The problems of every puzzle, plus those of the catalogue as a whole: all 40 present once,
// the word totals, the puzzles that answer "END", the runs that are no Down word, no answer
// used twice in a level, no answer clued word for word alike twice, Level 2 sharing under 15%
// of its answers with Level 1 and no Level 2 puzzle more than 3, and no Level 2 clue copying
// Level 1's clue for the same answer.
QStringList crosswordCatalogueProblems(const QList<CrosswordPuzzle> &puzzles, const QSet<QString> &dictionary = {});

// Reads the source text of one level (see data/crosswords/level1.txt for the format) into
// loaded puzzles. Start cells are those of the numbers in the pattern. Problems of form are
// appended to `problems` with their line numbers; the rules are left to the checks above.
QList<CrosswordPuzzle> parseCrosswordLevel(const QByteArray &text, int puzzleLevel,
                                           QStringList *problems);

// The solved board, one line per row: letters, '#' for blocked cells, '.' for an open cell that
// no word fills.
QStringList crosswordSolvedRows(const CrosswordPuzzle &puzzle);
