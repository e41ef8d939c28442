#pragma once
// The 42 built-in quotes of the Famous Quotes window, as data: the window fills its tables from
// them, and the thoughts check keeps every thought from repeating one.

inline constexpr int QuoteCount = 42;

struct QuoteTableEntry {
    const char *author;
    const char *wordCount;
    const char *text; // "*" before every word and at the end
};
extern const QuoteTableEntry kBuiltInQuotes[QuoteCount];
