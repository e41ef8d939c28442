#pragma once
// What the Hangman window tests share: drawing a chosen word or stage, and the letters to guess.

#include <QString>

// The uniform value that draws position p of a list of n (a word, a stage, a speech).
inline double drawing(int position, int n)
{
    return (position - 0.5) / n;
}

inline int letterIndex(QChar c)
{
    return c.unicode() - 'A';
}

// The letters of A to Z that the word does not hold, in alphabetical order.
inline QString lettersNotIn(const QString &word)
{
    QString out;
    for (char c = 'A'; c <= 'Z'; ++c)
        if (!word.contains(QLatin1Char(c)))
            out += QLatin1Char(c);
    return out;
}
