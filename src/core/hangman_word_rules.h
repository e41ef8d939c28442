#pragma once
// What every built-in Hangman list must satisfy. Kept free of the lists themselves and of
// anything but Qt Core, so the build-time checker compiles this same file.

#include <QByteArray>
#include <QStringList>
#include <array>

struct HangmanLengthCount {
    int letters;
    int words;
};

struct HangmanLevelRule {
    int level;                                     // 1 to 5
    int listSize;                                  // words at positions 1 to listSize
    int minLetters;
    int maxLetters;
    const char *descriptionPiece;                  // "4", "6 or 7", "10 or more" ...
    int penaltyStart;                              // start value of the extra-miss counter
    std::array<const char *, 10> firstWords;       // positions 1 to 10, fixed
    std::array<HangmanLengthCount, 3> lengthCounts; // words of each length; unused rows are 0
};

constexpr int HangmanLevelCount = 5;
// One letter slot per letter: no word may be longer.
constexpr int HangmanSlotCount = 13;

// Levels 1 to 5; anything else is a programming error (asserted, then level 1).
const HangmanLevelRule &hangmanLevelRule(int level);

// The words of a list source: one word a line; blank lines and lines starting with '#' are
// skipped; blanks around a word are dropped. Everything else is kept for the check to judge.
QStringList parseHangmanList(const QByteArray &utf8);

// Every way the list breaks the level's rule, one line each; empty when the list is good. Besides
// counts, lengths and letters, no word may contain another of its level of five or more letters
// or begin with the same six letters as another.
QStringList hangmanListProblems(int level, const QStringList &words);
