#pragma once
// The Matching Game's 50 card pictures, numbered 1 to 50: everyday things a child can name,
// drawn in a 32 by 34 unit box with a dark outline so that they read on a grey card. And the
// picture of the match panel.

#include <QImage>
#include <QPainter>
#include <QString>

constexpr int CardPictureCount = 50;
constexpr double CardUnitsWide = 32.0;
constexpr double CardUnitsHigh = 34.0;

// What picture n shows ("apple"), for the contact sheet and the checks.
QString cardPictureName(int n);
// Picture n at 32 by 34 pixels times `scale`.
QImage cardPicture(int n, int scale);
// The match panel's picture (two cards turned up with a star) at 56 by 52 pixels times `scale`.
QImage matchPicture(int scale);

// The drawings themselves, split over two files.
void drawCardPicture(QPainter &p, int n);
bool drawCardPictureA(QPainter &p, int n); // 1 to 25
bool drawCardPictureB(QPainter &p, int n); // 26 to 50

// Helpers the drawings share.
namespace CardInk {
QPainterPath ellipse(double cx, double cy, double rx, double ry);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath polyline(std::initializer_list<QPointF> points);
// Filled and outlined in the dark ink.
void shape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline = 1.1);
void line(QPainter &p, std::initializer_list<QPointF> points, const QColor &colour, double width);
void dot(QPainter &p, QPointF at, double r, const QColor &colour);
extern const QColor Outline;
} // namespace CardInk

// The first pair of pictures that look alike (same pixels at card size), or empty.
QString repeatedCardPicture();
// Every card picture on one sheet: at card size on a card, twice as large, and enlarged pixel
// for pixel, with its number and name.
QImage cardSheet();
