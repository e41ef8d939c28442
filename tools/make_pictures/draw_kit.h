#pragma once
// Small drawing helpers shared by every picture: rendering vector drawings at any pixel size,
// colour mixing, a repeatable random source and a stroke alphabet (no fonts, so every build
// draws the same pixels whatever fonts the machine has).

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// A drawing works in its own logical units; render() scales it to the pixel size asked for.
using Drawing = std::function<void(QPainter &)>;

QImage render(const Drawing &draw, QSizeF logical, QSize pixels, QColor background = Qt::transparent);

// Draws `layer` with a soft drop shadow below it: the pictograms on tiles and panels use it so
// that they stand out from any background colour.
void drawWithShadow(QPainter &p, const Drawing &layer, QSizeF logical, double offset, int alpha);

QColor mix(const QColor &a, const QColor &b, double t); // t 0 gives a, 1 gives b
QColor alpha(const QColor &c, int a);

// Linear congruential numbers from a fixed seed.
class Dice {
public:
    explicit Dice(quint32 seed) : state_(seed ? seed : 1) {}
    double next(); // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    quint32 state_;
};

// Strokes of a letter or digit inside `box` (the stroke's centre line fills the box); only the
// characters the pictures need are known, others give an empty path.
QPainterPath glyph(QChar c, const QRectF &box);
void drawGlyph(QPainter &p, QChar c, const QRectF &box, const QColor &colour, double weight);

// Filled shapes several pictures share.
void strokePath(QPainter &p, const QPainterPath &path, const QColor &colour, double width);
QPainterPath roundedRect(const QRectF &r, double radius);
QPainterPath circle(QPointF centre, double radius);
QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);

// Adds fine grain so that flat colours do not band; amount is the +/- step of each channel.
void addGrain(QImage &image, quint32 seed, int amount);
