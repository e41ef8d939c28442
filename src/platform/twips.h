#pragma once

#include <QRect>

class QWidget;

// Positions and sizes are kept in twips: 15 twips to one logical pixel.
namespace Twips {
constexpr double kPerPixel = 15.0;
constexpr double kPerPoint = 20.0;
inline int toPx(double twips) { return int(twips / kPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
inline double fromPx(int px) { return px * kPerPixel; }
QRect rect(double left, double top, double width, double height);
// Places a control at its design rectangle in twips.
void place(QWidget *w, double left, double top, double width, double height);
}
