#pragma once
// The built-in quotes of the Famous Quotes window and the rule that splits one into its words.

#include "core/quote_table_data.h"

#include <QString>
#include <QStringList>
#include <array>

// The window's three parallel tables, entries 1 to 42 filled; entry 0 and 43 to 70 stay empty.
struct QuoteTable {
    static constexpr int Size = 71;
    std::array<QString, Size> QuoteTexts;
    std::array<QString, Size> QuoteWordCounts;
    std::array<QString, Size> QuoteAuthors;

    void FillQuoteTable();
    // What the window's close empties; the authors stay until the next fill.
    void EmptyTextsAndCounts();

    // Bounds-checked readers: empty outside 0 to 70.
    QString text(int q) const;
    int wordCount(int q) const;
    QString author(int q) const;
};

// Words 1 to `count` of a stored text: word k lies between the k-th and the (k+1)-th "*".
// A text with fewer words gives empty words at the end.
QStringList SplitQuoteWords(const QString &stored, int count);
