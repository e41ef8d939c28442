#include "artwork.h"

#include "draw_kit.h"
#include "toolbar_icons.h"
#include "wallpapers.h"

#include <QtMath>
#include <array>

namespace {

using namespace Ink;

// A cream letter tile with its letter, centred on the painter's origin.
void letterTile(QPainter &p, QChar letter, double side, const QColor &ink)
{
    const QRectF r(-side / 2, -side / 2, side, side);
    p.fillPath(roundedRect(r.translated(0, side * 0.06), side * 0.18), QColor(0, 0, 0, 45));
    QLinearGradient face(r.topLeft(), r.bottomLeft());
    face.setColorAt(0, QColor(0xff, 0xfa, 0xea));
    face.setColorAt(1, QColor(0xf6, 0xe6, 0xbd));
    p.fillPath(roundedRect(r, side * 0.18), face);
    strokePath(p, roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), side * 0.17), QColor(0xd8, 0xc0, 0x86), side * 0.03);
    const double gw = side * 0.42, gh = side * 0.5;
    drawGlyph(p, letter, QRectF(-gw / 2, -gh / 2, gw, gh), ink, side * 0.11);
}

// A pictogram of the toolbar drawn `size` units wide with its top-left at `at`.
void pictogram(QPainter &p, int key, QPointF at, double size)
{
    p.save();
    p.translate(at);
    p.scale(size / IconUnits, size / IconUnits);
    drawWithShadow(p, [key](QPainter &q) { drawPictogram(q, key); }, {IconUnits, IconUnits}, 0.7, 70);
    p.restore();
}

void splash(QPainter &p, QSizeF s)
{
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(0xf4, 0xf8, 0xff));
    sky.setColorAt(1, QColor(0xd3, 0xe4, 0xfa));
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    QRadialGradient glow(s.width() / 2, s.height() * 0.45, s.width() * 0.45);
    glow.setColorAt(0, QColor(255, 255, 255, 210));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(0, 0), s), glow);

    // A soft hill along the bottom edge.
    QPainterPath hill;
    hill.moveTo(0, s.height() * 0.82);
    hill.cubicTo(s.width() * 0.3, s.height() * 0.70, s.width() * 0.65, s.height() * 0.92, s.width(), s.height() * 0.78);
    hill.lineTo(s.width(), s.height());
    hill.lineTo(0, s.height());
    hill.closeSubpath();
    p.fillPath(hill, QColor(0xbf, 0xd6, 0xf3));

    Dice dice(3);
    const QColor confetti[] = {tileColour(2), tileColour(6), tileColour(9), tileColour(5), tileColour(3)};
    for (int i = 0; i < 34; ++i) {
        const QPointF c(dice.range(8, s.width() - 8), dice.range(8, s.height() * 0.7));
        const double r = dice.range(2.0, 4.2);
        const QColor col = alpha(confetti[i % 5], 150);
        i % 3 ? p.fillPath(circle(c, r), col) : p.fillPath(star(c, r * 1.6, r * 0.6, 5), col);
    }

    // Left: a small crossword: TALK and CAP across, TACK and LAP down.
    p.save();
    p.translate(s.width() * 0.05, s.height() * 0.2);
    p.rotate(-7);
    const double cell = 27;
    const char *rows[] = {"TALK", "A#A#", "CAP#", "K###"};
    p.fillPath(roundedRect(QRectF(-4, -2, cell * 4 + 8, cell * 4 + 10), 6), QColor(0, 0, 0, 35));
    p.fillPath(roundedRect(QRectF(-4, -4, cell * 4 + 8, cell * 4 + 8), 6), Navy);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRectF box(c * cell + 1, r * cell + 1, cell - 2, cell - 2);
            if (rows[r][c] == '#')
                continue;
            p.fillPath(roundedRect(box, 2.5), White);
            drawGlyph(p, QChar(rows[r][c]), box.adjusted(8.5, 7, -8.5, -7), Navy, 2.4);
        }
    p.restore();

    // Centre: the letter tiles.
    const std::array<QChar, 4> word{'P', 'L', 'A', 'Y'};
    for (int i = 0; i < 4; ++i) {
        p.save();
        const double t = (i - 1.5) / 1.5;
        p.translate(s.width() * 0.5 + t * 62, s.height() * 0.46 + t * t * 14);
        p.rotate(t * 9 + (i % 2 ? 3 : -3));
        letterTile(p, word[size_t(i)], 52, tileColour(i == 2 ? 6 : 3).darker(130));
        p.restore();
    }

    // Right: the planner's and thoughts' pictures, overlapping.
    pictogram(p, 14, {s.width() * 0.69, s.height() * 0.30}, 112);
    pictogram(p, 10, {s.width() * 0.81, s.height() * 0.06}, 86);
    pictogram(p, 11, {s.width() * 0.855, s.height() * 0.52}, 66);
}

void appIcon(QPainter &p)
{
    const QRectF r(1, 1, 30, 30);
    QLinearGradient shade(r.topLeft(), r.bottomRight());
    shade.setColorAt(0, QColor(0x3f, 0x7d, 0xe0));
    shade.setColorAt(1, QColor(0x6a, 0x3c, 0xb4));
    p.fillPath(roundedRect(r, 7), shade);
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), 16));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(roundedRect(r.adjusted(1, 1, -1, -14), 6), gloss);
    strokePath(p, roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6.5), QColor(0x3a, 0x28, 0x80), 1.0);
    p.save();
    p.translate(15.2, 17.0);
    p.rotate(-8);
    letterTile(p, 'K', 18.5, Navy);
    p.restore();
    p.fillPath(star({24.6, 7.6}, 4.6, 1.5, 4, -90), Sun);
}

void badge(QPainter &p)
{
    // A ribbon with a rosette at its left end, in 150 by 57 units.
    const QColor blue(0x2b, 0x5f, 0xb8), gold(0xf2, 0xb8, 0x2e);
    QPainterPath ribbon;
    ribbon.moveTo(30, 17);
    ribbon.lineTo(146, 17);
    ribbon.lineTo(137, 28.5);
    ribbon.lineTo(146, 40);
    ribbon.lineTo(30, 40);
    ribbon.closeSubpath();
    p.fillPath(ribbon.translated(0, 1.5), QColor(0, 0, 0, 45));
    QLinearGradient band(0, 17, 0, 40);
    band.setColorAt(0, blue.lighter(125));
    band.setColorAt(1, blue.darker(115));
    p.fillPath(ribbon, band);
    p.setPen(QPen(alpha(White, 170), 1.0, Qt::DashLine));
    p.drawLine(QPointF(34, 20.2), QPointF(140, 20.2));
    p.drawLine(QPointF(34, 36.8), QPointF(140, 36.8));
    for (int i = 0; i < 3; ++i)
        p.fillPath(star({72.0 + i * 24, 28.5}, 6.5, 2.7, 5), gold);

    const QPointF c(28, 28.5);
    p.fillPath(star(c + QPointF(0, 1.2), 27, 23, 18), QColor(0, 0, 0, 40));
    p.fillPath(star(c, 27, 23, 18, -90), gold.darker(110));
    QRadialGradient face(c + QPointF(-5, -6), 22);
    face.setColorAt(0, gold.lighter(130));
    face.setColorAt(1, gold);
    p.fillPath(circle(c, 20), face);
    strokePath(p, circle(c, 16.5), alpha(White, 190), 1.2);
    p.fillPath(star(c, 11, 4.6, 5), White);
}

void apple(QPainter &p, QSizeF s)
{
    QRadialGradient wash(s.width() * 0.5, s.height() * 0.48, s.width() * 0.62);
    wash.setColorAt(0, QColor(0xff, 0xfd, 0xf3));
    wash.setColorAt(1, QColor(0xfb, 0xee, 0xd4));
    p.fillRect(QRectF(QPointF(0, 0), s), wash);
    p.scale(s.width() / 626.0, s.height() / 480.0);

    const QPointF c(313, 265);
    // Rays behind: the moment the answer clicks.
    for (int i = 0; i < 16; ++i) {
        const double a = qDegreesToRadians(i * 22.5 + 11);
        const QPointF d(qCos(a), qSin(a));
        QPainterPath ray;
        ray.moveTo(c + d * 178);
        ray.lineTo(c + d * 215);
        strokePath(p, ray, QColor(0xf7, 0xc8, 0x5a, 150), 9);
    }
    QPainterPath body;
    body.moveTo(313, 150);
    body.cubicTo(360, 115, 455, 135, 455, 245);
    body.cubicTo(455, 335, 395, 405, 350, 400);
    body.cubicTo(330, 398, 322, 390, 313, 390);
    body.cubicTo(304, 390, 296, 398, 276, 400);
    body.cubicTo(231, 405, 171, 335, 171, 245);
    body.cubicTo(171, 135, 266, 115, 313, 150);
    p.fillPath(body.translated(6, 10), QColor(0xb0, 0x70, 0x40, 45));
    QRadialGradient skin(QPointF(265, 215), 230);
    skin.setColorAt(0, QColor(0xff, 0x9c, 0x8c));
    skin.setColorAt(0.6, QColor(0xf0, 0x6a, 0x5e));
    skin.setColorAt(1, QColor(0xd4, 0x4d, 0x48));
    p.fillPath(body, skin);
    QPainterPath shine;
    shine.addEllipse(QPointF(245, 215), 24, 44);
    QTransform tilt;
    tilt.translate(245, 215);
    tilt.rotate(25);
    tilt.translate(-245, -215);
    p.fillPath(tilt.map(shine), QColor(255, 255, 255, 120));

    QPainterPath stalk;
    stalk.moveTo(313, 152);
    stalk.cubicTo(312, 125, 318, 105, 330, 92);
    strokePath(p, stalk, QColor(0x7a, 0x4e, 0x2c), 10);
    QPainterPath leaf;
    leaf.moveTo(322, 120);
    leaf.cubicTo(350, 80, 400, 80, 420, 96);
    leaf.cubicTo(395, 130, 350, 135, 322, 120);
    QLinearGradient green(322, 120, 420, 96);
    green.setColorAt(0, QColor(0x4f, 0xa8, 0x4a));
    green.setColorAt(1, QColor(0x8c, 0xcc, 0x5c));
    p.fillPath(leaf, green);
    QPainterPath vein;
    vein.moveTo(330, 117);
    vein.quadTo(370, 102, 410, 98);
    strokePath(p, vein, QColor(0x3d, 0x85, 0x3a), 2.5);

    for (const auto &[at, r] : std::array<std::pair<QPointF, double>, 4>{
             {{{470, 120}, 16}, {{150, 150}, 11}, {{480, 360}, 10}, {{140, 370}, 14}}})
        p.fillPath(star(at, r, r * 0.3, 4), QColor(0xf2, 0xb0, 0x2e, 200));
}

void thinking(QPainter &p, QSizeF s)
{
    QRadialGradient wash(s.width() * 0.5, s.height() * 0.5, s.width() * 0.62);
    wash.setColorAt(0, QColor(0xf6, 0xfa, 0xff));
    wash.setColorAt(1, QColor(0xe0, 0xec, 0xfa));
    p.fillRect(QRectF(QPointF(0, 0), s), wash);
    p.scale(s.width() / 626.0, s.height() / 480.0);

    const QPointF c(270, 270);
    const double r = 150;
    p.fillPath(circle(c + QPointF(6, 10), r), QColor(0x60, 0x80, 0xb0, 40));
    QRadialGradient face(c + QPointF(-50, -60), r * 1.4);
    face.setColorAt(0, QColor(0xff, 0xe8, 0x80));
    face.setColorAt(1, QColor(0xf7, 0xc0, 0x3a));
    p.fillPath(circle(c, r), face);
    strokePath(p, circle(c, r), QColor(0xc9, 0x8a, 0x1c), 4);

    const QColor brown(0x5a, 0x36, 0x12);
    // Eyes glancing up and to the side, one brow raised.
    for (double x : {218.0, 322.0}) {
        QPainterPath eye;
        eye.addEllipse(QPointF(x, 235), 17, 25);
        p.fillPath(eye, White);
        p.fillPath(circle({x + 6, 226}, 10), brown);
    }
    QPainterPath browLeft;
    browLeft.moveTo(190, 195);
    browLeft.quadTo(215, 185, 242, 195);
    strokePath(p, browLeft, brown, 8);
    QPainterPath browRight;
    browRight.moveTo(298, 178);
    browRight.quadTo(325, 160, 352, 172);
    strokePath(p, browRight, brown, 8);
    QPainterPath mouth;
    mouth.moveTo(232, 338);
    mouth.cubicTo(258, 330, 290, 345, 318, 328);
    strokePath(p, mouth, brown, 8);

    // A hand at the chin.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(250, 370, 110, 58), 28, 28);
    p.fillPath(hand, QColor(0xf6, 0xb9, 0x3a));
    strokePath(p, hand, QColor(0xc9, 0x8a, 0x1c), 4);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(318, 320, 30, 70), 15, 15);
    p.fillPath(finger, QColor(0xf6, 0xb9, 0x3a));
    strokePath(p, finger, QColor(0xc9, 0x8a, 0x1c), 4);

    // A thought bubble with three dots.
    const QColor cloud(255, 255, 255, 235), rim(0xa8, 0xc2, 0xe4);
    for (const auto &[at, rad] : std::array<std::pair<QPointF, double>, 2>{{{{420, 148}, 10}, {{448, 118}, 16}}}) {
        p.fillPath(circle(at, rad), cloud);
        strokePath(p, circle(at, rad), rim, 3);
    }
    QPainterPath bubble;
    for (const auto &[at, rad] : std::array<std::pair<QPointF, double>, 5>{
             {{{480, 70}, 34}, {{525, 55}, 38}, {{565, 78}, 32}, {{530, 95}, 30}, {{500, 92}, 28}}})
        bubble = bubble.united(circle(at, rad));
    p.fillPath(bubble, cloud);
    strokePath(p, bubble, rim, 3);
    for (int i = 0; i < 3; ++i)
        p.fillPath(circle({500.0 + i * 26, 74}, 6.5), rim.darker(120));
}

// A gold star with a green tick and a few sparkles: the Word Scrambler's right-answer picture,
// on a clear ground so its panel's colour shows around it.
void correctStar(QPainter &p)
{
    const QPointF c(90, 78);
    p.fillPath(star(c + QPointF(3, 5), 66, 30, 5), QColor(0x80, 0x60, 0x10, 60));
    QRadialGradient gold(c - QPointF(18, 20), 80);
    gold.setColorAt(0, QColor(0xff, 0xe8, 0x7a));
    gold.setColorAt(0.7, QColor(0xf6, 0xc0, 0x2c));
    gold.setColorAt(1, QColor(0xe0, 0x9a, 0x12));
    const QPainterPath body = star(c, 66, 30, 5);
    p.fillPath(body, gold);
    strokePath(p, body, QColor(0xb8, 0x7a, 0x0c), 3.5);

    QPainterPath tick;
    tick.moveTo(c + QPointF(-24, 2));
    tick.lineTo(c + QPointF(-6, 20));
    tick.lineTo(c + QPointF(28, -18));
    strokePath(p, tick, QColor(0xff, 0xff, 0xff), 17);
    strokePath(p, tick, QColor(0x2f, 0x9e, 0x44), 10);

    for (const auto &[at, size] : std::array<std::pair<QPointF, double>, 3>{
             {{{22, 26}, 11}, {{160, 34}, 9}, {{152, 132}, 12}}})
        p.fillPath(star(at, size, size * 0.32, 4, 0), QColor(0xff, 0xf4, 0xb0));
}

} // namespace

QImage applicationIcon(int pixels)
{
    return render(appIcon, {IconUnits, IconUnits}, {pixels, pixels});
}

QImage splashPicture(QSize pixels)
{
    const QSizeF logical(506, 236);
    return render([&](QPainter &p) { splash(p, logical); }, logical, pixels, Qt::white)
        .convertToFormat(QImage::Format_RGB32);
}

QImage aboutBadge(QSize pixels)
{
    return render(badge, {150, 57}, pixels);
}

QImage aboutBackground(QSize pixels)
{
    return linenTexture(pixels, 2024).convertToFormat(QImage::Format_RGB32);
}

QImage scramblerApple(QSize pixels)
{
    return render([&](QPainter &p) { apple(p, pixels); }, pixels, pixels, Qt::white).convertToFormat(QImage::Format_RGB32);
}

QImage scramblerThinking(QSize pixels)
{
    return render([&](QPainter &p) { thinking(p, pixels); }, pixels, pixels, Qt::white).convertToFormat(QImage::Format_RGB32);
}

QImage scramblerCorrect(QSize pixels)
{
    return render(correctStar, {180, 150}, pixels);
}

QImage smilingFace(int pixels)
{
    // The toolbar's face, enlarged to fill the whole icon.
    return render(
        [](QPainter &p) {
            p.translate(16, 16);
            p.scale(1.42, 1.42);
            p.translate(-16, -16);
            drawPictogram(p, 11);
        },
        {IconUnits, IconUnits}, {pixels, pixels});
}

QImage thoughtsBulb(QSize pixels)
{
    // The General Thoughts toolbar bulb, alone on a tall transparent picture.
    const QSizeF logical(IconUnits * double(pixels.width()) / pixels.height(), IconUnits);
    return render(
        [logical](QPainter &p) {
            p.translate((logical.width() - IconUnits) / 2, 0);
            drawWithShadow(p, [](QPainter &q) { drawPictogram(q, 10); }, {IconUnits, IconUnits}, 0.9, 110);
        },
        logical, pixels);
}
