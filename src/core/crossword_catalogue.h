#pragma once
// The crossword window's current puzzle and the built-in catalogue of 40 puzzles (20 per level)
// it is loaded from. The catalogue is compiled into the program from data/crosswords.

#include <QString>
#include <array>

// One entry of a word list. NumberLabel is "  1".."  9", then "10".."31"; "End" closes a list.
// Down entry 0 holds the grid pattern in NumberLabel and empty texts elsewhere.
struct PuzzleWord {
    QString NumberLabel;
    QString Word;
    QString Clue;
    QString StartCell;
};

inline constexpr int CrosswordRows = 8;
// Columns of the board at PuzzleLevel 0 (Level 1) and 1 (Level 2).
constexpr int CrosswordColumns(int puzzleLevel) { return puzzleLevel == 1 ? 18 : 13; }

struct CrosswordPuzzle {
    int PuzzleLevel = 0;  // 0 for Level 1, 1 for Level 2
    int PuzzleNumber = 0; // 1 to 20; 0 when nothing is loaded
    std::array<PuzzleWord, 31> DownWords;
    std::array<PuzzleWord, 21> AcrossWords;

    const QString &GridPattern() const { return DownWords[0].NumberLabel; }
    // Empties every entry of both lists (level and number stay).
    void ClearLists();
};

// Loads the catalogue puzzle PuzzleLevel / PuzzleNumber into the lists: Down entries 0..n+1 and
// Across entries 1..m+1, nothing else. A level other than 0 or 1 or a number outside 1..20 writes
// nothing.
void LoadBuiltInPuzzle(CrosswordPuzzle &puzzle);
