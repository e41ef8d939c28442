#pragma once
// The stock fillers of adult crosswords: short archaic, bookish, foreign or technical words that
// grids keep for their handy letters and that a child neither says nor reads (EGO, AIL, ERE, ODE).
// Kept free of anything but Qt Core, so the build-time checker compiles this same file.

#include <QString>

bool isCrosswordStockFiller(const QString &answer);
