#include "card_pictures.h"

#include "draw_kit.h"

#include <QStringList>

namespace CardInk {

const QColor Outline(0x2a, 0x22, 0x30);

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return path;
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it)
        path.lineTo(*it);
    return path;
}

void shape(QPainter &p, const QPainterPath &path, const QColor &fill, double outline)
{
    p.fillPath(path, fill);
    if (outline > 0) {
        QPen pen(Outline, outline);
        pen.setJoinStyle(Qt::RoundJoin);
        p.strokePath(path, pen);
    }
}

void line(QPainter &p, std::initializer_list<QPointF> points, const QColor &colour, double width)
{
    strokePath(p, polyline(points), colour, width);
}

void dot(QPainter &p, QPointF at, double r, const QColor &colour)
{
    p.fillPath(ellipse(at.x(), at.y(), r, r), colour);
}

} // namespace CardInk

namespace {

const QStringList kNames{
    "apple",      "banana",    "pear",       "cherries", "strawberry", "grapes", "orange",
    "watermelon", "carrot",    "mushroom",   "fish",     "cat",        "bird",   "snail",
    "ladybug",    "butterfly", "turtle",     "bee",      "owl",        "frog",   "car",
    "bus",        "bicycle",   "sailboat",   "airplane", "rocket",     "truck",  "hot-air balloon",
    "hammer",     "key",       "scissors",   "umbrella", "house",      "tree",   "flower",
    "sun",        "moon",      "cloud",      "star",     "heart",      "ball",   "kite",
    "clock",      "mug",       "light bulb", "bell",     "book",       "pencil", "anchor",
    "ice cream",
};

} // namespace

QString cardPictureName(int n)
{
    return n >= 1 && n <= CardPictureCount ? kNames.at(n - 1) : QString();
}

void drawCardPicture(QPainter &p, int n)
{
    if (!drawCardPictureA(p, n))
        drawCardPictureB(p, n);
}

QImage cardPicture(int n, int scale)
{
    return render([n](QPainter &p) { drawCardPicture(p, n); }, QSizeF(CardUnitsWide, CardUnitsHigh),
                  QSize(32 * scale, 34 * scale));
}

QImage matchPicture(int scale)
{
    using namespace CardInk;
    return render(
        [](QPainter &p) {
            // Two cards turned up side by side, the same picture on both, and a star above.
            for (const auto &[x, turn] : {std::pair{17.0, -10.0}, std::pair{39.0, 10.0}}) {
                p.save();
                p.translate(x, 31);
                p.rotate(turn);
                shape(p, roundedRect(QRectF(-9, -13, 18, 26), 2.5), QColor(0xff, 0xfb, 0xf0), 1.2);
                p.translate(-7, -11.5);
                p.scale(14.0 / CardUnitsWide, 23.0 / CardUnitsHigh);
                drawCardPicture(p, 1);
                p.restore();
            }
            shape(p, star(QPointF(28, 10), 8.5, 3.8, 5), QColor(0xff, 0xd2, 0x3f), 1.2);
        },
        QSizeF(56, 52), QSize(56 * scale, 52 * scale));
}
