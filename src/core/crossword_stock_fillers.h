#pragma once
// The stock fillers of adult crosswords: short archaic, bookish, foreign or technical words that
// grids keep for their handy letters and that a child neither says nor reads (EGO, AIL, ERE, ODE);
// and the variant spellings a family dictionary lists second, which a child's crossword keeps out
// of its answers and clues. Kept free of anything but Qt Core, so the build-time checker compiles
// this same file.

#include <QString>

bool isCrosswordStockFiller(const QString &answer);

// The spelling a family dictionary gives first for an upper-case `word` it lists as a variant
// (WOOLY gives WOOLLY); empty when the word is none.
QString crosswordPreferredSpelling(const QString &word);
