#pragma once
// The crossword's colours, and the board's design size its fonts grow from: what the board and
// the window's files draw with.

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

inline QFont sansFont(double points, bool bold)
{
    return Fonts::sans(points, bold);
}

} // namespace CrosswordLook
