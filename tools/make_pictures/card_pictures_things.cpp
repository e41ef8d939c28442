// Card pictures 26 to 50: vehicles, tools, nature and things of the house and the school bag.
#include "card_pictures.h"

#include "draw_kit.h"

#include <QtMath>

using namespace CardInk;

namespace {

const QColor White(0xff, 0xff, 0xff);
const QColor Dark(0x2a, 0x22, 0x30);
const QColor Metal(0xb9, 0xc2, 0xcc);
const QColor Wood(0xb0, 0x70, 0x38);
const QColor Gold(0xff, 0xc8, 0x2c);
const QColor Leaf(0x3d, 0xa3, 0x45);

void rocket(QPainter &p)
{
    shape(p, polygon({{16, 30}, {12.5, 26}, {16, 34}, {19.5, 26}}), QColor(0xff, 0x8a, 0x1a), 0.8);
    shape(p, polygon({{10, 20}, {5, 28}, {11, 26}}), QColor(0xe0, 0x3a, 0x3a));
    shape(p, polygon({{22, 20}, {27, 28}, {21, 26}}), QColor(0xe0, 0x3a, 0x3a));
    QPainterPath body;
    body.moveTo(16, 1);
    body.cubicTo(23, 7, 23, 18, 21.5, 27);
    body.lineTo(10.5, 27);
    body.cubicTo(9, 18, 9, 7, 16, 1);
    shape(p, body, QColor(0xe8, 0xee, 0xf6));
    QPainterPath tip;
    tip.moveTo(16, 1);
    tip.cubicTo(19.5, 4, 20.5, 6, 21, 8.5);
    tip.lineTo(11, 8.5);
    tip.cubicTo(11.5, 6, 12.5, 4, 16, 1);
    shape(p, tip, QColor(0xe0, 0x3a, 0x3a), 0.9);
    shape(p, ellipse(16, 15, 3, 3), QColor(0x5b, 0xb8, 0xf0), 1.0);
}

void truck(QPainter &p)
{
    shape(p, roundedRect(QRectF(1.5, 8, 18, 16.5), 1), QColor(0x3a, 0x9a, 0x4a));
    QPainterPath cab;
    cab.moveTo(20.5, 24.5);
    cab.lineTo(20.5, 12);
    cab.lineTo(26, 12);
    cab.lineTo(30.5, 18);
    cab.lineTo(30.5, 24.5);
    cab.closeSubpath();
    shape(p, cab, QColor(0x2f, 0x7f, 0xd0));
    shape(p, polygon({{22.5, 14}, {25.3, 14}, {28.3, 18}, {22.5, 18}}), QColor(0xbf, 0xe6, 0xff), 0.7);
    for (const QPointF c : {QPointF(7, 25.5), QPointF(25, 25.5)}) {
        shape(p, ellipse(c.x(), c.y(), 3.6, 3.6), Dark, 0);
        dot(p, c, 1.6, QColor(0xc8, 0xc8, 0xd0));
    }
}

void hotAirBalloon(QPainter &p)
{
    QPainterPath balloon;
    balloon.moveTo(16, 1.5);
    balloon.cubicTo(29, 1.5, 29, 15, 19, 22);
    balloon.lineTo(13, 22);
    balloon.cubicTo(3, 15, 3, 1.5, 16, 1.5);
    shape(p, balloon, QColor(0xe8, 0x45, 0x45));
    QPainterPath middle;
    middle.moveTo(16, 1.5);
    middle.cubicTo(21, 2, 21, 15, 17.5, 22);
    middle.lineTo(14.5, 22);
    middle.cubicTo(11, 15, 11, 2, 16, 1.5);
    shape(p, middle, QColor(0xff, 0xd2, 0x3f), 0.8);
    line(p, {{13.3, 22}, {13, 27}}, Dark, 0.8);
    line(p, {{18.7, 22}, {19, 27}}, Dark, 0.8);
    shape(p, roundedRect(QRectF(12, 27, 8, 5.5), 1), Wood);
}

void hammer(QPainter &p)
{
    p.save();
    p.translate(16, 17);
    p.rotate(35);
    shape(p, roundedRect(QRectF(-2, -4, 4, 20), 1.5), Wood);
    QPainterPath head;
    head.moveTo(-10, -12);
    head.lineTo(7, -12);
    head.lineTo(11, -9.5);
    head.lineTo(7, -5);
    head.lineTo(-10, -5);
    head.closeSubpath();
    shape(p, head, QColor(0x8a, 0x96, 0xa4));
    p.restore();
}

void key(QPainter &p)
{
    p.save();
    p.translate(16, 17);
    p.rotate(-40);
    QPainterPath bow = ellipse(-8, 0, 7, 7);
    bow.addEllipse(QPointF(-8, 0), 2.8, 2.8);
    bow.setFillRule(Qt::OddEvenFill);
    shape(p, bow, Gold);
    shape(p, polygon({{-1.5, -1.8}, {15, -1.8}, {15, 6}, {12.5, 6}, {12.5, 1.8}, {10, 1.8}, {10, 5}, {7.5, 5},
                      {7.5, 1.8}, {-1.5, 1.8}}),
          Gold);
    p.restore();
}

void scissors(QPainter &p)
{
    const QColor handle(0xe8, 0x45, 0x45);
    shape(p, polygon({{14.5, 17}, {27, 1.5}, {28.5, 3}, {17.5, 19}}), Metal);
    shape(p, polygon({{17.5, 17}, {5, 1.5}, {3.5, 3}, {14.5, 19}}), Metal);
    for (const QPointF c : {QPointF(9, 26), QPointF(23, 26)}) {
        QPainterPath ring = ellipse(c.x(), c.y(), 5.5, 5.5);
        ring.addEllipse(c, 3, 3);
        ring.setFillRule(Qt::OddEvenFill);
        shape(p, ring, handle);
    }
    line(p, {{12, 22.5}, {16, 18}, {20, 22.5}}, handle, 2.2);
    dot(p, {16, 17.5}, 1.2, Dark);
}

void umbrella(QPainter &p)
{
    QPainterPath canopy;
    canopy.moveTo(1.5, 16);
    canopy.cubicTo(2, 3, 30, 3, 30.5, 16);
    for (int i = 3; i >= 0; --i)
        canopy.quadTo(1.5 + i * 7.25 + 3.6, 13, 1.5 + i * 7.25, 16);
    canopy.closeSubpath();
    shape(p, canopy, QColor(0x8e, 0x44, 0xd8));
    QPainterPath shaft;
    shaft.moveTo(16, 15);
    shaft.lineTo(16, 28);
    shaft.quadTo(16, 31.5, 12.5, 31.5);
    shaft.quadTo(9.5, 31.5, 9.5, 28.5);
    strokePath(p, shaft, Dark, 1.6);
    dot(p, {16, 4.5}, 1.2, Dark);
}

void house(QPainter &p)
{
    shape(p, polygon({{5, 16}, {5, 31}, {27, 31}, {27, 16}}), QColor(0xf6, 0xe2, 0xb0));
    shape(p, polygon({{1.5, 17}, {16, 3}, {30.5, 17}}), QColor(0xd2, 0x3b, 0x2f));
    shape(p, roundedRect(QRectF(13, 21, 6, 10), 0.5), Wood, 0.9);
    shape(p, roundedRect(QRectF(7.5, 19.5, 4, 4), 0.3), QColor(0xbf, 0xe6, 0xff), 0.8);
    shape(p, roundedRect(QRectF(20.5, 19.5, 4, 4), 0.3), QColor(0xbf, 0xe6, 0xff), 0.8);
    dot(p, {17.5, 26.5}, 0.6, Dark);
}

void tree(QPainter &p)
{
    shape(p, polygon({{13.5, 33}, {14.5, 20}, {17.5, 20}, {18.5, 33}}), Wood);
    const QPainterPath crown =
        ellipse(16, 12, 10, 9).united(ellipse(9, 17, 6, 5.5)).united(ellipse(23, 17, 6, 5.5));
    shape(p, crown, Leaf);
    for (const QPointF a : {QPointF(12, 10), QPointF(20, 12), QPointF(9, 18), QPointF(23, 18), QPointF(16, 17)})
        dot(p, a, 1.3, QColor(0xe0, 0x2f, 0x2f));
}

void flower(QPainter &p)
{
    line(p, {{16, 17}, {16, 33}}, Leaf, 1.8);
    QPainterPath l;
    l.moveTo(16, 28);
    l.quadTo(21, 21, 26, 23);
    l.quadTo(22, 29, 16, 28);
    shape(p, l, Leaf, 0.8);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 - M_PI / 2;
        shape(p, ellipse(16 + 6 * qCos(a), 11 + 6 * qSin(a), 4, 4), QColor(0xff, 0x6f, 0xa3), 0.9);
    }
    shape(p, ellipse(16, 11, 3.6, 3.6), Gold, 0.9);
}

void sun(QPainter &p)
{
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF c(16, 17);
        line(p, {c + QPointF(10.5 * qCos(a), 10.5 * qSin(a)), c + QPointF(15 * qCos(a), 15 * qSin(a))},
             QColor(0xf5, 0x9e, 0x0b), 2);
    }
    shape(p, ellipse(16, 17, 8.5, 8.5), Gold);
    dot(p, {13, 15.5}, 1, Dark);
    dot(p, {19, 15.5}, 1, Dark);
    QPainterPath smile;
    smile.moveTo(12.5, 19);
    smile.quadTo(16, 22.5, 19.5, 19);
    strokePath(p, smile, Dark, 1);
}

void moon(QPainter &p)
{
    QPainterPath outer = ellipse(15, 17, 13, 13);
    QPainterPath inner = ellipse(21, 13, 11, 11);
    shape(p, outer.subtracted(inner), QColor(0xff, 0xe0, 0x6a));
    shape(p, star(QPointF(24, 25), 3.8, 1.6, 5), QColor(0xff, 0xe0, 0x6a), 0.8);
}

void cloud(QPainter &p)
{
    const QPainterPath c = ellipse(11, 17, 7, 6)
                               .united(ellipse(18, 12, 8, 7.5))
                               .united(ellipse(24, 18, 6, 5))
                               .united(roundedRect(QRectF(5, 15, 24, 8), 4));
    shape(p, c, QColor(0xe4, 0xee, 0xf8));
    for (const QPointF d : {QPointF(10, 26), QPointF(16, 28), QPointF(22, 26)}) {
        QPainterPath drop;
        drop.moveTo(d + QPointF(0, -2.5));
        drop.quadTo(d + QPointF(2, 1.5), d + QPointF(0, 2));
        drop.quadTo(d + QPointF(-2, 1.5), d + QPointF(0, -2.5));
        shape(p, drop, QColor(0x3f, 0x9a, 0xe8), 0.7);
    }
}

void bigStar(QPainter &p)
{
    shape(p, star(QPointF(16, 18), 15, 6.5, 5), Gold, 1.2);
    dot(p, {12, 14}, 1.3, QColor(255, 255, 255, 170));
}

void heart(QPainter &p)
{
    QPainterPath h;
    h.moveTo(16, 31);
    h.cubicTo(4, 23, 1, 15, 3, 10);
    h.cubicTo(5, 4, 13, 3, 16, 10);
    h.cubicTo(19, 3, 27, 4, 29, 10);
    h.cubicTo(31, 15, 28, 23, 16, 31);
    shape(p, h, QColor(0xe8, 0x24, 0x4a));
    dot(p, {8.5, 11}, 1.6, QColor(255, 255, 255, 160));
}

void ball(QPainter &p)
{
    const QPointF c(16, 17);
    const QPainterPath disc = ellipse(c.x(), c.y(), 13.5, 13.5);
    p.save();
    p.setClipPath(disc);
    const QColor colours[] = {QColor(0xe8, 0x3a, 0x3a), White, QColor(0x2f, 0x8f, 0xe0), White,
                              QColor(0xff, 0xc8, 0x2c), White};
    for (int i = 0; i < 6; ++i) {
        QPainterPath slice;
        slice.moveTo(c);
        slice.arcTo(QRectF(c.x() - 15, c.y() - 15, 30, 30), i * 60 - 30, 60);
        slice.closeSubpath();
        p.fillPath(slice, colours[i]);
    }
    p.restore();
    p.strokePath(disc, QPen(Outline, 1.1));
    shape(p, ellipse(c.x(), c.y(), 2.5, 2.5), White, 0.8);
}

void kite(QPainter &p)
{
    QPainterPath tail;
    tail.moveTo(16, 24);
    tail.cubicTo(10, 27, 20, 29, 13, 33.5);
    strokePath(p, tail, Dark, 0.9);
    for (const QPointF b : {QPointF(14.5, 27.2), QPointF(15.5, 30.5)})
        shape(p, polygon({b + QPointF(-1.8, -1), b + QPointF(1.8, 1), b + QPointF(1.8, -1), b + QPointF(-1.8, 1)}),
              QColor(0xe8, 0x45, 0x45), 0.6);
    const QPointF top(16, 1.5), left(5, 10), right(27, 10), bottom(16, 24);
    shape(p, polygon({top, right, bottom, left}), QColor(0xff, 0xc8, 0x2c));
    p.fillPath(polygon({top, right, {16, 10}}), QColor(0xe8, 0x45, 0x45));
    p.fillPath(polygon({bottom, left, {16, 10}}), QColor(0xe8, 0x45, 0x45));
    p.strokePath(polygon({top, right, bottom, left}), QPen(Outline, 1.1));
    line(p, {top, bottom}, Dark, 0.8);
    line(p, {left, right}, Dark, 0.8);
}

void clock(QPainter &p)
{
    for (double x : {7.0, 25.0})
        shape(p, ellipse(x, 6.5, 3.8, 3.8), QColor(0xe8, 0x45, 0x45));
    shape(p, ellipse(16, 18, 13, 13), QColor(0xe8, 0x45, 0x45));
    shape(p, ellipse(16, 18, 10.3, 10.3), White, 0.8);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        dot(p, {16 + 8.3 * qCos(a), 18 + 8.3 * qSin(a)}, i % 3 == 0 ? 1 : 0.55, Dark);
    }
    line(p, {{16, 18}, {16, 11}}, Dark, 1.5);
    line(p, {{16, 18}, {21, 20.5}}, Dark, 1.5);
    dot(p, {16, 18}, 1.1, Dark);
}

void mug(QPainter &p)
{
    QPainterPath handle = ellipse(24, 18.5, 6, 6);
    handle.addEllipse(QPointF(24, 18.5), 3.3, 3.3);
    handle.setFillRule(Qt::OddEvenFill);
    shape(p, handle, QColor(0x2f, 0x8f, 0xe0));
    shape(p, roundedRect(QRectF(4, 10, 20, 21), 3), QColor(0x2f, 0x8f, 0xe0));
    shape(p, ellipse(14, 10.5, 10, 2.2), QColor(0x6b, 0x3a, 0x1e), 0.9);
    for (double x : {10.0, 15.0})
        line(p, {{x, 7}, {x + 1.5, 4.5}, {x, 2}}, QColor(0x9a, 0xa4, 0xb0), 1);
}

void lightBulb(QPainter &p)
{
    QPainterPath glass;
    glass.moveTo(12, 23);
    glass.cubicTo(12, 18, 5, 16, 5, 11);
    glass.cubicTo(5, 4, 11, 1, 16, 1);
    glass.cubicTo(21, 1, 27, 4, 27, 11);
    glass.cubicTo(27, 16, 20, 18, 20, 23);
    glass.closeSubpath();
    shape(p, glass, QColor(0xff, 0xe8, 0x6a));
    line(p, {{13.5, 23}, {13.5, 15}, {16, 12}, {18.5, 15}, {18.5, 23}}, QColor(0xd0, 0x8a, 0x10), 0.9);
    shape(p, roundedRect(QRectF(11.5, 23, 9, 7), 1.2), Metal);
    line(p, {{11.5, 25.5}, {20.5, 25.5}}, Dark, 0.7);
    line(p, {{11.5, 27.8}, {20.5, 27.8}}, Dark, 0.7);
    shape(p, roundedRect(QRectF(14, 30, 4, 2.5), 1), Dark, 0);
    dot(p, {10.5, 9}, 1.5, QColor(255, 255, 255, 190));
}

void bell(QPainter &p)
{
    shape(p, ellipse(16, 3.5, 2.3, 2.3), Gold);
    QPainterPath b;
    b.moveTo(3, 26);
    b.cubicTo(7, 23, 7, 20, 7, 14);
    b.cubicTo(7, 7.5, 11, 5, 16, 5);
    b.cubicTo(21, 5, 25, 7.5, 25, 14);
    b.cubicTo(25, 20, 25, 23, 29, 26);
    b.closeSubpath();
    shape(p, b, Gold);
    shape(p, ellipse(16, 28.5, 3, 3), QColor(0xd0, 0x8a, 0x10));
    dot(p, {11, 12}, 1.4, QColor(255, 255, 255, 180));
}

void book(QPainter &p)
{
    shape(p, polygon({{3, 7}, {16, 10}, {16, 31}, {3, 28}}), White);
    shape(p, polygon({{29, 7}, {16, 10}, {16, 31}, {29, 28}}), White);
    line(p, {{3, 28}, {3, 30}, {16, 33}, {29, 30}, {29, 28}}, QColor(0xc0, 0x3a, 0x3a), 1.6);
    for (int i = 0; i < 4; ++i) {
        const double y = 13.5 + i * 3.7;
        line(p, {{5.5, y - 0.9}, {13.5, y + 1}}, QColor(0x8a, 0x96, 0xa4), 0.8);
        line(p, {{18.5, y + 1}, {26.5, y - 0.9}}, QColor(0x8a, 0x96, 0xa4), 0.8);
    }
}

void pencil(QPainter &p)
{
    p.save();
    p.translate(16, 17);
    p.rotate(-45);
    shape(p, roundedRect(QRectF(12, -3.2, 5, 6.4), 1.5), QColor(0xff, 0x8f, 0xab));
    shape(p, polygon({{10, -3.2}, {13, -3.2}, {13, 3.2}, {10, 3.2}}), Metal, 0.9);
    shape(p, polygon({{-10, -3.2}, {10, -3.2}, {10, 3.2}, {-10, 3.2}}), QColor(0xff, 0xc1, 0x1e));
    line(p, {{-10, 0}, {10, 0}}, QColor(0xd9, 0x94, 0x0c), 0.7);
    shape(p, polygon({{-10, -3.2}, {-17, 0}, {-10, 3.2}}), QColor(0xf2, 0xd2, 0xa4));
    shape(p, polygon({{-14.6, -1.1}, {-17, 0}, {-14.6, 1.1}}), Dark, 0);
    p.restore();
}

void anchor(QPainter &p)
{
    const QColor ink(0x2c, 0x4a, 0x7a);
    strokePath(p, ellipse(16, 5, 2.8, 2.8), ink, 1.8);
    line(p, {{16, 8}, {16, 30}}, ink, 2.6);
    line(p, {{10, 12.5}, {22, 12.5}}, ink, 2.4);
    QPainterPath arm;
    arm.moveTo(4, 21);
    arm.quadTo(6, 30, 16, 30);
    arm.quadTo(26, 30, 28, 21);
    strokePath(p, arm, ink, 2.4);
    shape(p, polygon({{1.5, 22.5}, {4, 18}, {6.8, 22.5}}), ink, 0);
    shape(p, polygon({{25.2, 22.5}, {28, 18}, {30.5, 22.5}}), ink, 0);
}

void iceCream(QPainter &p)
{
    shape(p, polygon({{8, 16}, {24, 16}, {16, 33}}), QColor(0xe0, 0xa0, 0x58));
    p.save();
    p.setClipPath(polygon({{8, 16}, {24, 16}, {16, 33}}));
    for (double d = -8; d <= 20; d += 4) {
        line(p, {{d, 14}, {d + 18, 34}}, QColor(0xb0, 0x70, 0x30), 0.7);
        line(p, {{d + 18, 14}, {d, 34}}, QColor(0xb0, 0x70, 0x30), 0.7);
    }
    p.restore();
    p.strokePath(polygon({{8, 16}, {24, 16}, {16, 33}}), QPen(Outline, 1.1));
    shape(p, ellipse(16, 10.5, 8.5, 7.5), QColor(0xff, 0xb3, 0xc8));
    QPainterPath drip;
    drip.moveTo(8.5, 15);
    drip.cubicTo(10, 20, 12, 19, 12.5, 16.5);
    drip.cubicTo(15, 19, 18, 19, 20, 16.5);
    drip.cubicTo(21, 19.5, 23.5, 18.5, 23.5, 15);
    drip.closeSubpath();
    shape(p, drip, QColor(0xff, 0xb3, 0xc8), 0.9);
    dot(p, {16, 2.8}, 2.1, QColor(0xc4, 0x12, 0x2e));
}

} // namespace

bool drawCardPictureB(QPainter &p, int n)
{
    switch (n) {
    case 26: rocket(p); return true;
    case 27: truck(p); return true;
    case 28: hotAirBalloon(p); return true;
    case 29: hammer(p); return true;
    case 30: key(p); return true;
    case 31: scissors(p); return true;
    case 32: umbrella(p); return true;
    case 33: house(p); return true;
    case 34: tree(p); return true;
    case 35: flower(p); return true;
    case 36: sun(p); return true;
    case 37: moon(p); return true;
    case 38: cloud(p); return true;
    case 39: bigStar(p); return true;
    case 40: heart(p); return true;
    case 41: ball(p); return true;
    case 42: kite(p); return true;
    case 43: clock(p); return true;
    case 44: mug(p); return true;
    case 45: lightBulb(p); return true;
    case 46: bell(p); return true;
    case 47: book(p); return true;
    case 48: pencil(p); return true;
    case 49: anchor(p); return true;
    case 50: iceCream(p); return true;
    default: return false;
    }
}
