#pragma once
// One round of the crossword window without its widgets: the puzzle in use, the no-repeat draw
// cycle of each level, the phase, the letters on the board, the entry being typed, the word-help
// counts and the check. The window shows what it holds.

#include "core/crossword_catalogue.h"

#include <QList>
#include <array>
#include <functional>

// What the window's reset clears, each value as a new window's round starts: no puzzle in use,
// no draw made, nothing typed, three word helps a puzzle.
struct CrosswordRoundState {
    // Whether a puzzle is in use: one is, none is (none drawn yet, a drawn one waiting for Use
    // Puzzle, or the round over), or its words are being revealed.
    enum class Phase { PuzzleInUse, NoPuzzle, Revealing };

    CrosswordPuzzle Puzzle;
    int PuzzleLevel = 0;
    int PuzzleNumber = 0;
    Phase RoundPhase = Phase::NoPuzzle;
    QString BoardPattern;
    int Level1DrawCount = 0;
    int Level2DrawCount = 0;
    std::array<int, 22> Level1Drawn{};
    std::array<int, 22> Level2Drawn{};
    QString CurrentAnswer;
    QString EntryText;
    int EntryLength = 0;
    int PendingKey = 0;
    int WordHelpLimit = 3;
    int WordHelpsLeft = 0;
};

class CrosswordRound : public CrosswordRoundState {
public:
    static constexpr int CellCount = 144;
    static constexpr int PuzzleCycleSize = 20;

    // What a check found: the counts, and what it shows on each cell.
    struct Check {
        enum class Letter { Unchanged, Blue, Magenta, Red };
        int correct = 0;
        int wrong = 0;
        int blank = 0;
        // Shares of the puzzle's words, as the bars show them.
        int correctPercent = 0;
        int wrongPercent = 0;
        int blankPercent = 0;
        std::array<Letter, CellCount> letters{}; // the letter colour each cell ends with
        QList<int> blankCells;                    // empty cells of the blank words
        bool solved() const { return wrong == 0 && blank == 0; }
    };

    // What a typed key did to the entry.
    enum class EntryKey { Ignored, Changed, Full };

    // Board: 13 or 18 columns, the pattern of the loaded puzzle, the letters typed.
    void setLevel(int level);
    void clearLetters() { Letters.fill(QString()); }
    QString letter(int cell) const;
    void setLetter(int cell, const QString &text);
    // The cell of letter j of a word going across (1) or down (2).
    int wordCell(const PuzzleWord &w, int j, int direction) const;

    // Draw cycle of the level in use: whether all 20 were drawn (the cycle then starts again),
    // and a number not drawn yet, drawn by `uniform` (bounded: a stuck generator gets the first
    // number left).
    bool cycleUsedUp() const;
    void restartCycle();
    int drawPuzzleNumber(const std::function<double()> &uniform);
    // Loads the drawn puzzle through `loader` and counts its words.
    void loadPuzzle(int number, const std::function<void(CrosswordPuzzle &)> &loader);

    // The puzzle taken into use, with the word helps of its limit; whether any are on offer.
    bool usePuzzle();
    void beginReveal() { RoundPhase = Phase::Revealing; }
    // No puzzle in use: the round is over, or a reveal has ended.
    void endPuzzle() { RoundPhase = Phase::NoPuzzle; }

    // Entry: the word chosen, then the typed keys (8-bit codes; 8 is Backspace). A key typed in a
    // clue list waits for the entry box, which takes it in place of its own next key.
    void chooseWord(const QString &answer);
    void clearEntry();
    static bool ignoresKey(int code) { return code >= 14 && code <= 64; }
    void holdKey(int code) { PendingKey = code; }
    EntryKey applyEntryKey(int code);
    // A whole word put in the entry, as the reveal writes it (the entry's length stays).
    void revealWord(const QString &word) { EntryText = word.toUpper(); }

    // Word help: the limit the user sets (0 to 6, round the clock) and what is left of it.
    void increaseWordHelpLimit();
    void decreaseWordHelpLimit();
    // One word help used: the word goes into the entry.
    void useWordHelp(const QString &word);

    // The check of every word against the letters on the board; keeps the counts.
    Check check();
    // Whole part of (part / whole + 0.005) x 100.
    static int AccuracyPercent(int part, int whole);

    // The window's reset: the round's state afresh; the board and the counts stay.
    void reset() { static_cast<CrosswordRoundState &>(*this) = CrosswordRoundState(); }

    // The board and the counts of the last check.
    int BoardColumns = 13;
    int LastCellIndex = 103;
    int DownEndIndex = 0;
    int AcrossEndIndex = 0;
    int PuzzleWordCount = 0;
    int CorrectCount = 0;
    int WrongCount = 0;
    int BlankCount = 0;
    std::array<int, 21> AcrossBlankMarks{};
    std::array<int, 33> DownBlankMarks{};
    int BlankPercent = 0;
    std::array<QString, CellCount> Letters;
};
