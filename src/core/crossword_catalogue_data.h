#pragma once
// The compiled catalogue: written at build time by crossword_check from data/crosswords.

struct BuiltInCrosswordWord {
    const char *NumberLabel;
    const char *Word;
    const char *Clue;
    const char *StartCell;
};

struct BuiltInCrossword {
    const char *GridPattern;
    const BuiltInCrosswordWord *Down;
    int DownCount;
    const BuiltInCrosswordWord *Across;
    int AcrossCount;
};

// Puzzle `number` (1..20) of `puzzleLevel` (0 or 1); nullptr for anything else.
const BuiltInCrossword *builtInCrossword(int puzzleLevel, int number);
