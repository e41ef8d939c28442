// Card pictures 1 to 25: fruit and vegetables, animals, and the first vehicles.
#include "card_pictures.h"

#include "draw_kit.h"

#include <QtMath>

using namespace CardInk;

namespace {

const QColor Leaf(0x3d, 0xa3, 0x45);
const QColor Stem(0x7a, 0x4a, 0x22);
const QColor White(0xff, 0xff, 0xff);
const QColor Dark(0x2a, 0x22, 0x30);

void eye(QPainter &p, double x, double y, double r = 1.6)
{
    shape(p, ellipse(x, y, r, r), White, 0.7);
    dot(p, {x + 0.3, y + 0.2}, r * 0.5, Dark);
}

QPainterPath leafPath(QPointF base, QPointF tip, double width)
{
    const QPointF d = tip - base;
    const QPointF n(-d.y(), d.x());
    const double len = qSqrt(n.x() * n.x() + n.y() * n.y());
    const QPointF side = n / len * width;
    QPainterPath path;
    path.moveTo(base);
    path.quadTo((base + tip) / 2 + side, tip);
    path.quadTo((base + tip) / 2 - side, base);
    return path;
}

void apple(QPainter &p)
{
    QPainterPath body;
    body.moveTo(16, 11);
    body.cubicTo(22, 6, 30, 10, 29, 19);
    body.cubicTo(28, 27, 22, 32, 16, 29.5);
    body.cubicTo(10, 32, 4, 27, 3, 19);
    body.cubicTo(2, 10, 10, 6, 16, 11);
    shape(p, body, QColor(0xe0, 0x2f, 0x2f));
    line(p, {{16, 11}, {17, 4}}, Stem, 1.8);
    shape(p, leafPath({17.5, 7}, {25, 3.5}, 2.6), Leaf, 0.8);
    dot(p, {9.5, 16}, 2, QColor(255, 255, 255, 150));
}

void banana(QPainter &p)
{
    QPainterPath b;
    b.moveTo(5, 9);
    b.cubicTo(6, 24, 17, 30, 29, 24);
    b.lineTo(28, 21.5);
    b.cubicTo(19, 24, 11, 19, 9, 8);
    b.closeSubpath();
    shape(p, b, QColor(0xff, 0xd8, 0x2e));
    shape(p, polygon({{4.3, 9.5}, {5, 5.5}, {8.5, 5}, {9, 8.5}}), Stem, 0.8);
    line(p, {{10, 14}, {13, 20}, {19, 24}}, QColor(0xd9, 0xa4, 0x1c), 0.9);
}

void pear(QPainter &p)
{
    QPainterPath body;
    body.moveTo(16, 6);
    body.cubicTo(20, 6, 20, 13, 22.5, 16);
    body.cubicTo(28, 21, 26, 31, 16, 31);
    body.cubicTo(6, 31, 4, 21, 9.5, 16);
    body.cubicTo(12, 13, 12, 6, 16, 6);
    shape(p, body, QColor(0xa6, 0xcf, 0x3a));
    line(p, {{16, 6}, {15, 2}}, Stem, 1.6);
    shape(p, leafPath({15.5, 3.5}, {22, 2.5}, 2), Leaf, 0.8);
    dot(p, {11, 22}, 1.6, QColor(255, 255, 255, 140));
}

void cherries(QPainter &p)
{
    line(p, {{9, 22}, {15, 7}, {22, 23}}, Stem, 1.4);
    shape(p, leafPath({15, 7}, {23, 5}, 2.4), Leaf, 0.8);
    for (const QPointF c : {QPointF(9, 24), QPointF(22, 25)}) {
        shape(p, ellipse(c.x(), c.y(), 6, 6), QColor(0xc4, 0x12, 0x2e));
        dot(p, c + QPointF(-2, -2), 1.3, QColor(255, 255, 255, 170));
    }
}

void strawberry(QPainter &p)
{
    QPainterPath body;
    body.moveTo(5, 12);
    body.cubicTo(5, 7, 27, 7, 27, 12);
    body.cubicTo(27, 21, 20, 31, 16, 32);
    body.cubicTo(12, 31, 5, 21, 5, 12);
    shape(p, body, QColor(0xe8, 0x26, 0x3a));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4 - r / 2; ++c)
            dot(p, {9.5 + c * 4.3 + r * 1.2, 14 + r * 4.2}, 0.6, QColor(0xff, 0xe0, 0x6a));
    shape(p, polygon({{9, 9}, {12, 4}, {14, 8}, {16, 3}, {18, 8}, {20, 4}, {23, 9}, {16, 11}}), Leaf, 0.8);
}

void grapes(QPainter &p)
{
    const QColor grape(0x7b, 0x3f, 0xa8);
    line(p, {{16, 8}, {17, 2.5}}, Stem, 1.6);
    shape(p, leafPath({17, 5}, {25, 4}, 2.6), Leaf, 0.8);
    const double rows[][2] = {{4, 9}, {3, 14.5}, {2, 20}, {1, 25.5}};
    for (int r = 0; r < 4; ++r) {
        const int count = int(rows[r][0]);
        for (int c = 0; c < count; ++c) {
            const double x = 16 + (c - (count - 1) / 2.0) * 5.4;
            shape(p, ellipse(x, rows[r][1] + 2, 3.1, 3.1), grape, 0.8);
            dot(p, {x - 1, rows[r][1] + 1}, 0.7, QColor(255, 255, 255, 150));
        }
    }
}

void orange(QPainter &p)
{
    shape(p, ellipse(16, 19, 12.5, 12.5), QColor(0xff, 0x93, 0x1e));
    for (const QPointF d : {QPointF(11, 15), QPointF(20, 13), QPointF(22, 22), QPointF(13, 25), QPointF(17, 19)})
        dot(p, d, 0.6, QColor(0xe0, 0x6e, 0x0b));
    shape(p, leafPath({16, 7}, {24, 3}, 2.6), Leaf, 0.8);
    dot(p, {16, 6.8}, 1.2, Stem);
}

void watermelon(QPainter &p)
{
    QPainterPath rind;
    rind.moveTo(2, 11);
    rind.arcTo(QRectF(2, -5, 28, 34), 180, 180);
    rind.closeSubpath();
    shape(p, rind, QColor(0x2f, 0x9a, 0x3c));
    QPainterPath flesh;
    flesh.moveTo(4.5, 11);
    flesh.arcTo(QRectF(4.5, -3, 23, 29), 180, 180);
    flesh.closeSubpath();
    p.fillPath(flesh, QColor(0xf2, 0x4a, 0x5c));
    for (const QPointF s : {QPointF(10, 15), QPointF(16, 19), QPointF(22, 15), QPointF(13, 21.5), QPointF(19, 21.5), QPointF(16, 14)})
        shape(p, ellipse(s.x(), s.y(), 0.8, 1.2), Dark, 0);
}

void carrot(QPainter &p)
{
    QPainterPath body;
    body.moveTo(10, 9);
    body.lineTo(22, 9);
    body.cubicTo(22, 16, 18, 26, 16, 32);
    body.cubicTo(14, 26, 10, 16, 10, 9);
    shape(p, body, QColor(0xf5, 0x82, 0x1f));
    for (double y : {13.0, 18.0, 23.0})
        line(p, {{y < 20 ? 11.5 : 13.5, y}, {y < 20 ? 14.5 : 15.5, y + 0.6}}, QColor(0xc0, 0x5a, 0x0c), 0.8);
    shape(p, leafPath({16, 9}, {12, 1}, 2), Leaf, 0.8);
    shape(p, leafPath({16, 9}, {16.5, 0.5}, 2), Leaf, 0.8);
    shape(p, leafPath({16, 9}, {21, 1.5}, 2), Leaf, 0.8);
}

void mushroom(QPainter &p)
{
    shape(p, roundedRect(QRectF(11.5, 16, 9, 15), 3), QColor(0xf6, 0xe8, 0xd0));
    QPainterPath cap;
    cap.moveTo(2, 18);
    cap.cubicTo(2, 4, 30, 4, 30, 18);
    cap.closeSubpath();
    shape(p, cap, QColor(0xd8, 0x2b, 0x2b));
    for (const QPointF s : {QPointF(9, 12), QPointF(16, 8.5), QPointF(23, 12), QPointF(15.5, 14.5)})
        dot(p, s, 1.7, White);
}

void fish(QPainter &p)
{
    QPainterPath body;
    body.moveTo(3, 17);
    body.cubicTo(8, 7, 19, 7, 24, 17);
    body.cubicTo(19, 27, 8, 27, 3, 17);
    shape(p, body, QColor(0x2f, 0x8f, 0xe0));
    shape(p, polygon({{23, 17}, {30, 10.5}, {29, 17}, {30, 23.5}}), QColor(0x2f, 0x8f, 0xe0));
    shape(p, polygon({{11, 10}, {15, 5.5}, {17, 10.5}}), QColor(0x1f, 0x6b, 0xb5), 0.8);
    eye(p, 8.5, 15.5, 1.7);
    line(p, {{14, 12.5}, {15.5, 17}, {14, 21.5}}, QColor(0x1f, 0x6b, 0xb5), 0.9);
}

void cat(QPainter &p)
{
    const QColor fur(0xf0, 0x9b, 0x3c);
    shape(p, polygon({{4.5, 15}, {5, 3}, {13, 9}}), fur);
    shape(p, polygon({{27.5, 15}, {27, 3}, {19, 9}}), fur);
    shape(p, ellipse(16, 19, 12.5, 11.5), fur);
    shape(p, polygon({{6.5, 12}, {7, 6}, {11, 9.5}}), QColor(0xff, 0xb6, 0xc1), 0);
    shape(p, polygon({{25.5, 12}, {25, 6}, {21, 9.5}}), QColor(0xff, 0xb6, 0xc1), 0);
    shape(p, ellipse(11, 17, 2, 2.6), QColor(0x7c, 0xc5, 0x4a), 0.7);
    shape(p, ellipse(21, 17, 2, 2.6), QColor(0x7c, 0xc5, 0x4a), 0.7);
    shape(p, ellipse(11, 17, 0.6, 2), Dark, 0);
    shape(p, ellipse(21, 17, 0.6, 2), Dark, 0);
    shape(p, polygon({{14.5, 21.5}, {17.5, 21.5}, {16, 23}}), QColor(0xe8, 0x6a, 0x8a), 0.6);
    line(p, {{16, 23}, {16, 25}, {13.5, 26.5}}, Dark, 0.8);
    line(p, {{16, 25}, {18.5, 26.5}}, Dark, 0.8);
    for (double dy : {-1.0, 1.2}) {
        line(p, {{11, 23 + dy}, {3, 22 + dy * 2}}, Dark, 0.6);
        line(p, {{21, 23 + dy}, {29, 22 + dy * 2}}, Dark, 0.6);
    }
}

void bird(QPainter &p)
{
    const QColor body(0xff, 0xc7, 0x2c);
    shape(p, polygon({{4, 18}, {1, 14}, {1.5, 22}}), QColor(0xe8, 0xa8, 0x14));
    QPainterPath b;
    b.moveTo(3, 18);
    b.cubicTo(4, 29, 22, 31, 25, 20);
    b.cubicTo(29, 13, 24, 6, 19, 6);
    b.cubicTo(13, 6, 12, 13, 13, 16);
    b.cubicTo(8, 14, 4, 15, 3, 18);
    shape(p, b, body);
    QPainterPath wing;
    wing.moveTo(8, 19);
    wing.cubicTo(11, 27, 19, 26, 19, 20);
    wing.cubicTo(15, 21, 11, 19, 8, 19);
    shape(p, wing, QColor(0xf2, 0xa9, 0x1a), 0.8);
    shape(p, polygon({{25, 10.5}, {31, 12.5}, {25, 14}}), QColor(0xff, 0x7a, 0x1a), 0.8);
    eye(p, 21, 11, 1.5);
    line(p, {{13, 28}, {12, 32}}, QColor(0xff, 0x7a, 0x1a), 1.2);
    line(p, {{17, 28.5}, {17.5, 32}}, QColor(0xff, 0x7a, 0x1a), 1.2);
}

void snail(QPainter &p)
{
    QPainterPath foot;
    foot.moveTo(2, 28);
    foot.lineTo(24, 28);
    foot.cubicTo(27, 28, 28, 24, 27, 18);
    foot.lineTo(24, 18);
    foot.lineTo(22, 25);
    foot.lineTo(4, 25);
    foot.closeSubpath();
    shape(p, foot, QColor(0xb8, 0xd9, 0x8c));
    line(p, {{25, 18}, {24, 11}}, Dark, 0.9);
    line(p, {{27, 18}, {29, 12}}, Dark, 0.9);
    dot(p, {24, 10.5}, 1.2, Dark);
    dot(p, {29.2, 11.5}, 1.2, Dark);
    shape(p, ellipse(13, 17, 10, 9.5), QColor(0xc9, 0x86, 0x3c));
    QPainterPath spiral;
    spiral.moveTo(13, 17);
    for (int i = 1; i <= 40; ++i) {
        const double a = i * 0.42;
        const double r = 0.2 * i;
        spiral.lineTo(13 + r * qCos(a), 17 + r * qSin(a));
    }
    strokePath(p, spiral, QColor(0x7a, 0x48, 0x18), 1.0);
}

void ladybug(QPainter &p)
{
    line(p, {{13, 6}, {10, 2}}, Dark, 0.9);
    line(p, {{19, 6}, {22, 2}}, Dark, 0.9);
    for (double y : {14.0, 20.0, 26.0}) {
        line(p, {{5, y}, {1.5, y + 1}}, Dark, 1);
        line(p, {{27, y}, {30.5, y + 1}}, Dark, 1);
    }
    shape(p, ellipse(16, 8.5, 5.5, 4.5), Dark);
    shape(p, ellipse(16, 20, 12, 12), QColor(0xe0, 0x1e, 0x25));
    line(p, {{16, 8.5}, {16, 32}}, Dark, 1);
    for (const QPointF s : {QPointF(10, 15), QPointF(22, 15), QPointF(9.5, 23), QPointF(22.5, 23), QPointF(13, 28.5), QPointF(19, 28.5)})
        dot(p, s, 2, Dark);
    dot(p, {13.8, 7.5}, 0.9, White);
    dot(p, {18.2, 7.5}, 0.9, White);
}

void butterfly(QPainter &p)
{
    const QColor upper(0x9b, 0x4d, 0xe0);
    const QColor lower(0x3f, 0xb3, 0xe8);
    for (int side : {-1, 1}) {
        QPainterPath top;
        top.moveTo(16, 15);
        top.cubicTo(16 + side * 6, 2, 16 + side * 16, 2, 16 + side * 15, 11);
        top.cubicTo(16 + side * 14, 16, 16 + side * 6, 17, 16, 17);
        shape(p, top, upper);
        QPainterPath bottom;
        bottom.moveTo(16, 18);
        bottom.cubicTo(16 + side * 12, 17, 16 + side * 14, 27, 16 + side * 8, 29);
        bottom.cubicTo(16 + side * 4, 30, 16 + side * 1, 24, 16, 20);
        shape(p, bottom, lower);
        dot(p, {16 + side * 9.5, 9.5}, 2, QColor(0xff, 0xd2, 0x3f));
    }
    shape(p, roundedRect(QRectF(14.6, 9, 2.8, 19), 1.4), Dark, 0);
    line(p, {{15.5, 9.5}, {12, 3}}, Dark, 0.8);
    line(p, {{16.5, 9.5}, {20, 3}}, Dark, 0.8);
}

void turtle(QPainter &p)
{
    const QColor skin(0x8c, 0xc6, 0x4f);
    shape(p, ellipse(27, 19, 3.8, 3.4), skin);
    for (const QPointF l : {QPointF(8, 26), QPointF(22, 26)})
        shape(p, roundedRect(QRectF(l.x() - 2.5, l.y() - 2, 5, 6), 2), skin);
    shape(p, polygon({{3, 22}, {0.8, 24}, {4, 24}}), skin, 0.8);
    QPainterPath shell;
    shell.moveTo(3, 24);
    shell.cubicTo(3, 9, 27, 9, 27, 24);
    shell.closeSubpath();
    shape(p, shell, QColor(0x3f, 0x8a, 0x3c));
    shape(p, polygon({{11, 17}, {15, 13.5}, {19, 17}, {17.5, 21.5}, {12.5, 21.5}}), QColor(0x6d, 0xb3, 0x4a), 0.8);
    line(p, {{3, 24}, {27, 24}}, Dark, 1);
    dot(p, {28, 18}, 0.8, Dark);
}

void bee(QPainter &p)
{
    shape(p, ellipse(12, 9, 5, 6), QColor(0xd6, 0xf0, 0xff), 0.8);
    shape(p, ellipse(20, 9, 5, 6), QColor(0xd6, 0xf0, 0xff), 0.8);
    QPainterPath body = ellipse(16, 21, 11, 8);
    shape(p, body, QColor(0xff, 0xc8, 0x1e));
    p.save();
    p.setClipPath(body);
    for (double x : {11.0, 17.0})
        p.fillRect(QRectF(x, 10, 3, 22), Dark);
    p.restore();
    p.strokePath(body, QPen(Outline, 1.1));
    shape(p, polygon({{27, 20}, {31, 21}, {27, 22.5}}), Dark, 0);
    eye(p, 8, 19.5, 1.5);
}

void owl(QPainter &p)
{
    const QColor feathers(0x9c, 0x6b, 0x3e);
    shape(p, polygon({{6, 9}, {7, 2}, {12, 7}}), feathers);
    shape(p, polygon({{26, 9}, {25, 2}, {20, 7}}), feathers);
    QPainterPath body;
    body.moveTo(16, 4.5);
    body.cubicTo(30, 4.5, 30, 32, 16, 32);
    body.cubicTo(2, 32, 2, 4.5, 16, 4.5);
    shape(p, body, feathers);
    shape(p, ellipse(16, 24, 6.5, 6.5), QColor(0xe8, 0xd0, 0xa8), 0.7);
    for (double x : {11.0, 21.0}) {
        shape(p, ellipse(x, 13, 4.6, 4.6), White, 0.9);
        dot(p, {x, 13}, 2.2, QColor(0xf2, 0xa0, 0x1a));
        dot(p, {x, 13}, 1.2, Dark);
    }
    shape(p, polygon({{14.5, 16.5}, {17.5, 16.5}, {16, 20}}), QColor(0xf2, 0xa0, 0x1a), 0.7);
}

void frog(QPainter &p)
{
    const QColor green(0x4c, 0xb8, 0x4a);
    for (double x : {9.0, 23.0})
        shape(p, ellipse(x, 9, 5, 5), green);
    shape(p, ellipse(16, 20, 14.5, 10.5), green);
    for (double x : {9.0, 23.0}) {
        shape(p, ellipse(x, 8.5, 3, 3), White, 0.7);
        dot(p, {x, 9}, 1.5, Dark);
    }
    QPainterPath mouth;
    mouth.moveTo(7, 20);
    mouth.quadTo(16, 28, 25, 20);
    strokePath(p, mouth, Dark, 1.1);
    dot(p, {6, 16}, 1.6, QColor(0xff, 0x9c, 0xb0));
    dot(p, {26, 16}, 1.6, QColor(0xff, 0x9c, 0xb0));
    dot(p, {14, 14.5}, 0.6, Dark);
    dot(p, {18, 14.5}, 0.6, Dark);
}

void wheel(QPainter &p, QPointF c, double r)
{
    shape(p, ellipse(c.x(), c.y(), r, r), Dark, 0);
    dot(p, c, r * 0.45, QColor(0xc8, 0xc8, 0xd0));
}

void car(QPainter &p)
{
    const QColor red(0xe0, 0x3a, 0x3a);
    QPainterPath body;
    body.moveTo(2, 25);
    body.lineTo(2, 19);
    body.quadTo(2, 16.5, 5, 16.5);
    body.lineTo(8.5, 16.5);
    body.lineTo(12, 10);
    body.lineTo(22, 10);
    body.lineTo(26, 16.5);
    body.lineTo(28, 16.5);
    body.quadTo(30.5, 16.5, 30.5, 19.5);
    body.lineTo(30.5, 25);
    body.closeSubpath();
    shape(p, body, red);
    shape(p, polygon({{11, 16.5}, {13.2, 12}, {16.3, 12}, {16.3, 16.5}}), QColor(0xbf, 0xe6, 0xff), 0.8);
    shape(p, polygon({{18, 16.5}, {18, 12}, {21, 12}, {23.8, 16.5}}), QColor(0xbf, 0xe6, 0xff), 0.8);
    dot(p, {29.2, 19.3}, 1, QColor(0xff, 0xe0, 0x6a));
    wheel(p, {9, 25}, 3.8);
    wheel(p, {24, 25}, 3.8);
}

void bus(QPainter &p)
{
    shape(p, roundedRect(QRectF(1.5, 7, 29, 19), 2.5), QColor(0xff, 0xc1, 0x1e));
    for (int i = 0; i < 4; ++i)
        shape(p, roundedRect(QRectF(3.5 + i * 5.4, 9.5, 4.2, 6), 0.8), QColor(0xbf, 0xe6, 0xff), 0.7);
    shape(p, roundedRect(QRectF(25.3, 9.5, 3.6, 13.5), 0.8), QColor(0xbf, 0xe6, 0xff), 0.7);
    line(p, {{1.5, 19}, {25, 19}}, QColor(0xd0, 0x6a, 0x10), 1.2);
    wheel(p, {8, 26}, 3.5);
    wheel(p, {22, 26}, 3.5);
}

void bicycle(QPainter &p)
{
    const QColor frame(0x1f, 0x8a, 0xd6);
    for (double x : {7.5, 24.5}) {
        strokePath(p, ellipse(x, 23, 6, 6), Dark, 1.5);
        dot(p, {x, 23}, 0.9, Dark);
    }
    line(p, {{7.5, 23}, {13, 13}, {22, 13}, {16, 23}, {7.5, 23}}, frame, 1.7);
    line(p, {{16, 23}, {12, 10}}, frame, 1.7);
    line(p, {{22, 13}, {24.5, 23}}, frame, 1.7);
    line(p, {{22, 13}, {20.5, 8.5}, {24, 8.5}}, Dark, 1.4);
    line(p, {{10.5, 10}, {14, 10}}, Dark, 2);
}

void sailboat(QPainter &p)
{
    shape(p, polygon({{2, 23}, {30, 23}, {25, 30}, {7, 30}}), QColor(0xb0, 0x5a, 0x2a));
    line(p, {{16, 23}, {16, 2}}, Dark, 1.3);
    shape(p, polygon({{17, 3}, {17, 21}, {29, 21}}), White);
    shape(p, polygon({{15, 6}, {15, 21}, {5, 21}}), QColor(0xe8, 0x45, 0x45));
    QPainterPath wave;
    wave.moveTo(0, 32);
    for (int i = 0; i < 4; ++i) {
        wave.quadTo(i * 8 + 2, 30, i * 8 + 4, 32);
        wave.quadTo(i * 8 + 6, 34, i * 8 + 8, 32);
    }
    strokePath(p, wave, QColor(0x2f, 0x8f, 0xe0), 1.3);
}

void airplane(QPainter &p)
{
    const QColor body(0xe8, 0xee, 0xf6);
    p.save();
    p.translate(16, 17);
    p.rotate(-35);
    shape(p, polygon({{-2, -2}, {-13, 7}, {-13, 10}, {3, 2}}), QColor(0x5b, 0x8d, 0xd6));
    shape(p, polygon({{-2, 2}, {-13, -7}, {-13, -10}, {3, -2}}), QColor(0x5b, 0x8d, 0xd6));
    shape(p, polygon({{-13, 0}, {-16, 5.5}, {-17, 5.5}, {-16, 0}}), QColor(0x5b, 0x8d, 0xd6), 0.8);
    shape(p, polygon({{-13, 0}, {-16, -5.5}, {-17, -5.5}, {-16, 0}}), QColor(0x5b, 0x8d, 0xd6), 0.8);
    QPainterPath fuselage;
    fuselage.moveTo(-16, -1.8);
    fuselage.lineTo(11, -1.8);
    fuselage.quadTo(16, 0, 11, 1.8);
    fuselage.lineTo(-16, 1.8);
    fuselage.closeSubpath();
    shape(p, fuselage, body);
    dot(p, {10.5, 0}, 0.9, QColor(0x3f, 0x6e, 0xb8));
    p.restore();
}

} // namespace

bool drawCardPictureA(QPainter &p, int n)
{
    switch (n) {
    case 1: apple(p); return true;
    case 2: banana(p); return true;
    case 3: pear(p); return true;
    case 4: cherries(p); return true;
    case 5: strawberry(p); return true;
    case 6: grapes(p); return true;
    case 7: orange(p); return true;
    case 8: watermelon(p); return true;
    case 9: carrot(p); return true;
    case 10: mushroom(p); return true;
    case 11: fish(p); return true;
    case 12: cat(p); return true;
    case 13: bird(p); return true;
    case 14: snail(p); return true;
    case 15: ladybug(p); return true;
    case 16: butterfly(p); return true;
    case 17: turtle(p); return true;
    case 18: bee(p); return true;
    case 19: owl(p); return true;
    case 20: frog(p); return true;
    case 21: car(p); return true;
    case 22: bus(p); return true;
    case 23: bicycle(p); return true;
    case 24: sailboat(p); return true;
    case 25: airplane(p); return true;
    default: return false;
    }
}
