#pragma once
// What the files of the crossword window share: its colours, its puzzle source and small helpers.

#include "activities/crossword/crossword_window.h"
#include "platform/fonts.h"

namespace CrosswordLook {

constexpr quint32 kWhite = 0xFFFFFFu;        // QBColor(15)
constexpr quint32 kLetterBlue = 0x800000u;   // QBColor(1)
constexpr quint32 kHighlight = 0xFFFF00u;    // QBColor(11)
constexpr quint32 kLightRed = 0xFFu;         // QBColor(12)
constexpr quint32 kLightMagenta = 0xFF00FFu; // QBColor(13)
constexpr quint32 kBlack = 0x000000u;        // QBColor(0)
constexpr quint32 kBlue = 0xFF0000u;

// Board frame at its design size, in twips: fonts of the cells grow with it.
constexpr double kFrameDesignWidth = 7335;
constexpr double kFrameDesignHeight = 4561;

Form25::PuzzleLoader &puzzleLoader();

inline QFont sansFont(double points, bool bold)
{
    return Fonts::sans(points, bold);
}

// A caption as a button shows it: an ampersand typed by the user is a letter, not a mnemonic.
inline QString literalCaption(const QString &text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

inline int wordLength(const PuzzleWord &w)
{
    return w.Word.length();
}

} // namespace CrosswordLook

using namespace CrosswordLook;
