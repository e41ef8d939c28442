#pragma once

#include <array>

class SpellChecker;

// The built-in typos and their corrections that the Daily Planner and the To Do List give their
// spell checkers. Slots are numbered from 1: TypoTable[n - 1] is slot n. The order is the order
// in which the pairs reach the checker; "reccomend" stands in two slots.
struct TypoEntry {
    const char *typo;       // one word, or two ("their are")
    const char *correction; // may be two words ("a lot")
};

inline constexpr int TypoSlotCount = 243;
extern const std::array<TypoEntry, TypoSlotCount> TypoTable;

// Adds slots 1 to 243, in order, to the checker's change-all list.
void LoadTypoTable(SpellChecker &checker);
