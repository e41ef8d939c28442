#pragma once
// The main toolbar's 20 button pictures, keyed "1" to "20" like the buttons: a rounded tile in
// the button's own colour with a bold white pictogram. Drawn in a 32-unit box.

#include <QColor>
#include <QImage>
#include <QPainter>

constexpr int ToolbarButtonCount = 20;
constexpr double IconUnits = 32.0;

QColor tileColour(int key);
void drawTile(QPainter &p, const QColor &base);
// The pictogram of button `key` alone (no tile), in the 32-unit box.
void drawPictogram(QPainter &p, int key);
QImage toolbarIcon(int key, int pixels);

// Colours the pictograms share with the other pictures.
namespace Ink {
inline const QColor White(0xff, 0xff, 0xff);
inline const QColor Navy(0x1d, 0x2b, 0x45);
inline const QColor Sun(0xff, 0xd2, 0x3f);
inline const QColor Cream(0xff, 0xf4, 0xd9);
inline const QColor Red(0xe5, 0x48, 0x4d);
inline const QColor Pink(0xff, 0x8f, 0xab);
inline const QColor Green(0x2f, 0xa8, 0x4f);
inline const QColor Mist(0xc9, 0xd4, 0xe4);
} // namespace Ink
