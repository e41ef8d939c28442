/*
 * Draws the toolbar button pictures in a 32-unit box. toolbarIcon renders a gradient tile in the
 * colour from tileColour, then draws the matching pictogram over it with a shadow, scaled to the
 * requested pixel size. drawPictogram maps each key from 1 to 20 to one file-local drawing
 * function. Those functions build their shapes from the local helpers fill, polyline and page and
 * from the draw_kit primitives. Several pictograms reuse tileColour for small accents so the
 * detail matches its tile. Keys outside 1 to 20 still get the nearest tile colour but no
 * pictogram.
 */
#include "toolbar_icons.h"

#include "draw_kit.h"

#include <QtMath>
#include <array>

namespace {

using namespace Ink;

void fill(QPainter &p, const QPainterPath &path, const QColor &c) { p.fillPath(path, c); }

// Joins the points with straight segments into one open subpath. The list must hold at least one
// point, because the first is dereferenced before the loop checks for the end.
QPainterPath polyline(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    auto it = pts.begin();
    path.moveTo(*it);
    for (++it; it != pts.end(); ++it)
        path.lineTo(*it);
    return path;
}

// A white page with a coloured header band and two binder rings, as the planner and
// calendar pictograms share.
void page(QPainter &p, const QRectF &r, const QColor &header, double headerHeight)
{
    fill(p, roundedRect(r, 2), White);
    QPainterPath band;
    band.addRoundedRect(QRectF(r.left(), r.top(), r.width(), headerHeight + 2), 2, 2);
    band = band.intersected(roundedRect(QRectF(r.left(), r.top(), r.width(), headerHeight), 0.01));
    fill(p, band, header);
    // The rings sit 28% in from each side and poke 1.4 above the page top. For the planner's
    // 18-wide page at x 7 they land at 12.04 and 19.96.
    for (double x : {r.left() + r.width() * 0.28, r.right() - r.width() * 0.28})
        strokePath(p, polyline({{x, r.top() - 1.4}, {x, r.top() + 1.6}}), Navy, 1.6);
}

void house(QPainter &p)
{
    fill(p, roundedRect(QRectF(20.2, 7.5, 3.2, 6), 0.6), White);
    fill(p, roundedRect(QRectF(9, 15, 14, 11.5), 1.2), White);
    strokePath(p, polyline({{5.5, 16.2}, {16, 6.6}, {26.5, 16.2}}), White, 3.2);
    fill(p, roundedRect(QRectF(14, 19.5, 4, 7), 0.8), tileColour(1).darker(135));
}

void crossword(QPainter &p)
{
    // Cells start at 6 and step by cell plus gap, giving left edges 6, 13 and 20. The grid spans 6
    // to 26 and stays centred in the 32 box.
    const double cell = 6.0, gap = 1.0, origin = 6.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Only the top-right and bottom-left cells are dark, like blocked squares in a
            // crossword.
            const bool dark = (row == 0 && col == 2) || (row == 2 && col == 0);
            const QRectF r(origin + col * (cell + gap), origin + row * (cell + gap), cell, cell);
            fill(p, roundedRect(r, 1.0), dark ? Navy : White);
        }
}

void quotes(QPainter &p)
{
    for (double x : {10.8, 20.6}) {
        const QPointF c(x, 18.5);
        fill(p, circle(c, 3.8), White);
        QPainterPath tail;
        tail.moveTo(c + QPointF(-3.1, 0.2));
        // The tail rises from the left side of each dot and curls up to the right, turning the
        // filled circle into a comma shape.
        tail.cubicTo(c + QPointF(-3.6, -5.5), c + QPointF(-1.0, -8.6), c + QPointF(2.8, -9.6));
        strokePath(p, tail, White, 2.6);
    }
}

void hangman(QPainter &p)
{
    // The base stands out on both sides of the post so the frame reads as a gallows, not a door.
    strokePath(p, polyline({{4.8, 26.4}, {15.6, 26.4}}), White, 2.8);
    strokePath(p, polyline({{9.4, 26.4}, {9.4, 6.0}, {23.2, 6.0}}), White, 2.6);
    strokePath(p, polyline({{9.4, 11.6}, {14.6, 6.0}}), White, 2.0);
    strokePath(p, polyline({{22.2, 6.0}, {22.2, 9.4}}), White, 1.6);
    strokePath(p, circle({22.2, 12.3}, 2.5), Sun, 1.9);
    strokePath(p, polyline({{22.2, 14.9}, {22.2, 20.8}}), Sun, 1.9);
    strokePath(p, polyline({{18.8, 18.2}, {22.2, 16.4}, {25.6, 18.2}}), Sun, 1.9);
    strokePath(p, polyline({{19.6, 25.0}, {22.2, 20.8}, {24.8, 25.0}}), Sun, 1.9);
}

void ticTacToe(QPainter &p)
{
    // Lines at 12.8 and 19.2 split the 6 to 26 span into thirds of about 6.67. The at table holds
    // the centres of those thirds: 9, 16 and 23.
    for (double v : {12.8, 19.2}) {
        strokePath(p, polyline({{v, 6}, {v, 26}}), White, 2.0);
        strokePath(p, polyline({{6, v}, {26, v}}), White, 2.0);
    }
    const std::array<double, 3> at{9.0, 16.0, 23.0};
    auto cross = [&](int col, int row) {
        const QPointF c(at[col], at[row]);
        strokePath(p, polyline({c + QPointF(-2, -2), c + QPointF(2, 2)}), Sun, 2.0);
        strokePath(p, polyline({c + QPointF(2, -2), c + QPointF(-2, 2)}), Sun, 2.0);
    };
    auto nought = [&](int col, int row) { strokePath(p, circle({at[col], at[row]}, 2.2), Pink, 1.8); };
    // Crosses run down the main diagonal and noughts take the two other corners.
    cross(0, 0);
    cross(1, 1);
    cross(2, 2);
    nought(2, 0);
    nought(0, 2);
}

void cards(QPainter &p, QChar digit, const QColor &tile)
{
    // Each card is drawn in its own translated and rotated frame between save and restore, so the
    // second card's transform starts from the untransformed box.
    p.save();
    p.translate(11.5, 16.5);
    p.rotate(-14);
    const QRectF back(-5.8, -8.6, 11.6, 17.2);
    fill(p, roundedRect(back, 1.8), mix(tile, White, 0.55));
    // The back carries a simple lattice like a card back.
    for (double d = -12; d <= 12; d += 4) {
        p.save();
        p.setClipPath(roundedRect(back.adjusted(1.4, 1.4, -1.4, -1.4), 1));
        strokePath(p, polyline({{d - 9, -9}, {d + 9, 9}}), mix(tile, White, 0.3), 0.9);
        p.restore();
    }
    p.restore();
    p.save();
    p.translate(19.5, 15.8);
    p.rotate(9);
    fill(p, roundedRect(QRectF(-6.2, -9, 12.4, 18), 1.8), White);
    // The digit is a darker shade of the caller's tile colour, which drawPictogram passes as the
    // colour of the button being drawn.
    drawGlyph(p, digit, QRectF(-2.6, -5.2, 5.2, 10.4), tile.darker(140), 2.4);
    p.restore();
}

void scrambler(QPainter &p)
{
    struct Tile { QPointF at; double turn; QChar letter; };
    // Each tile has a centre, a turn in degrees and a letter. The turns differ so the tiles look
    // scattered.
    const std::array<Tile, 3> tiles{{{{9.2, 10.8}, -14, 'T'}, {{22.6, 11.8}, 10, 'A'}, {{15.4, 21.6}, -4, 'C'}}};
    for (const Tile &t : tiles) {
        p.save();
        p.translate(t.at);
        p.rotate(t.turn);
        fill(p, roundedRect(QRectF(-5, -5, 10, 10), 1.8), Cream);
        drawGlyph(p, t.letter, QRectF(-2.5, -2.9, 5, 5.8), Navy, 1.7);
        p.restore();
    }
}

void cake(QPainter &p)
{
    strokePath(p, polyline({{5.5, 26.5}, {26.5, 26.5}}), White, 1.6);
    fill(p, roundedRect(QRectF(7, 18.6, 18, 7.2), 1.6), White);
    fill(p, roundedRect(QRectF(10, 13.2, 12, 6.2), 1.4), White);
    // Icing along both tiers.
    QPainterPath icing;
    // Six quadratic scallops, each 3 units wide, run from x 7.4 to 25.4. The control point at y
    // 23.2 pulls each one below the 20.6 end points.
    icing.moveTo(7.4, 20.6);
    for (int i = 0; i < 6; ++i)
        icing.quadTo(8.9 + i * 3, 23.2, 10.4 + i * 3, 20.6);
    strokePath(p, icing, Pink, 1.5);
    for (double x : {12.3, 16.0, 19.7}) {
        // The middle candle at x 16 is yellow and the outer two are pink. The exact comparison
        // works because x comes straight from the literal list.
        fill(p, roundedRect(QRectF(x - 0.8, 8.6, 1.6, 4.8), 0.4), x == 16.0 ? Sun : Pink);
        QPainterPath flame;
        // The flame is a teardrop from its tip at y 4.4 down to 7.8, bulging 1.9 to each side.
        flame.moveTo(x, 4.4);
        flame.quadTo(x + 1.9, 6.8, x, 7.8);
        flame.quadTo(x - 1.9, 6.8, x, 4.4);
        fill(p, flame, Sun);
    }
}

void bulb(QPainter &p)
{
    const QPointF c(16, 13.2);
    for (int i = 0; i < 5; ++i) {
        // The angles run from -160 to -20 in steps of 35. They point upward because y grows
        // downward, so -90 is straight up. Each ray runs from radius 9.6 to 11.8, clear of the
        // glass.
        const double a = qDegreesToRadians(-160.0 + i * 35.0);
        const QPointF d(qCos(a), qSin(a));
        strokePath(p, polyline({c + d * 9.6, c + d * 11.8}), White, 1.7);
    }
    QPainterPath glass;
    glass.arcMoveTo(QRectF(c.x() - 6.8, c.y() - 6.8, 13.6, 13.6), -48);
    // The arc starts at -48 degrees, lower right, and sweeps 276 counter-clockwise to 228, lower
    // left. That leaves the bottom open for the neck.
    glass.arcTo(QRectF(c.x() - 6.8, c.y() - 6.8, 13.6, 13.6), -48, 276);
    glass.quadTo(12.6, 19.2, 13.2, 21.2);
    glass.lineTo(18.8, 21.2);
    // The closing curve must end on the arc's start point. With radius 6.8 that point is 16 +
    // 6.8·cos 48 ≈ 20.55 and 13.2 + 6.8·sin 48 ≈ 18.25, since Qt places angle -48 below the
    // centre.
    glass.quadTo(19.4, 19.2, c.x() + 6.8 * qCos(qDegreesToRadians(48.0)), c.y() + 6.8 * qSin(qDegreesToRadians(48.0)));
    glass.closeSubpath();
    fill(p, glass, Sun);
    fill(p, circle(c + QPointF(-2.6, -2.6), 1.7), alpha(White, 200));
    strokePath(p, polyline({{14.2, 20.6}, {14.2, 16.2}, {15.1, 15.0}, {16.0, 16.2}, {16.9, 15.0}, {17.8, 16.2}, {17.8, 20.6}}),
               QColor(0xd9, 0x8c, 0x1a), 0.9);
    // Three bars of shrinking width form the screw base below the neck, which ends at y 21.2.
    fill(p, roundedRect(QRectF(13, 21.6, 6, 1.7), 0.8), White);
    fill(p, roundedRect(QRectF(13.4, 23.7, 5.2, 1.7), 0.8), White);
    fill(p, roundedRect(QRectF(14.6, 25.7, 2.8, 1.4), 0.7), White);
}

void smiley(QPainter &p)
{
    const QPointF c(16, 16);
    fill(p, circle(c, 10.6), Sun);
    strokePath(p, circle(c, 10.6), QColor(0x7a, 0x45, 0x10), 1.1);
    const QColor brown(0x5a, 0x32, 0x0c);
    for (double x : {12.4, 19.6}) {
        QPainterPath eye;
        eye.addEllipse(QPointF(x, 13.0), 1.4, 2.0);
        fill(p, eye, brown);
        // Each cheek is pushed 2.4 outward from its eye, landing at x 10.0 and 22.0.
        fill(p, circle({x + (x < 16 ? -2.4 : 2.4), 18.2}, 1.7), alpha(Pink, 150));
    }
    QPainterPath smile;
    const QRectF arc(10.2, 10.6, 11.6, 10.0);
    // Qt arc angles run counter-clockwise from three o'clock, with 270 at the bottom. The span
    // from 205 to 335 is therefore the lower part of the ellipse, a smile.
    smile.arcMoveTo(arc, 205);
    smile.arcTo(arc, 205, 130);
    strokePath(p, smile, brown, 1.9);
}

void planner(QPainter &p)
{
    const QRectF r(7, 7, 18, 20);
    page(p, r, Ink::Navy, 4.2);
    // The highlight bar covers y 17.4 to 20.8, marking the middle row at 19.1.
    fill(p, roundedRect(QRectF(9.2, 17.4, 13.6, 3.4), 0.8), alpha(Sun, 220));
    for (double y : {14.2, 19.1, 24.0}) {
        fill(p, circle({10.6, y}, 0.95), tileColour(12));
        strokePath(p, polyline({{13, y}, {22.4, y}}), Ink::Mist.darker(115), 1.3);
    }
}

void checklist(QPainter &p)
{
    fill(p, roundedRect(QRectF(7, 6.5, 18, 20.5), 2), White);
    fill(p, roundedRect(QRectF(12, 4.6, 8, 3.8), 1.2), Navy);
    const std::array<double, 3> rows{12.6, 18.0, 23.4};
    for (int i = 0; i < 3; ++i) {
        const double y = rows[i];
        strokePath(p, roundedRect(QRectF(9.4, y - 1.8, 3.6, 3.6), 0.6), Navy, 1.1);
        strokePath(p, polyline({{14.8, y}, {22.6, y}}), Ink::Mist.darker(120), 1.6);
        // Only the first two boxes get a tick; the third row is left unchecked.
        if (i < 2)
            strokePath(p, polyline({{9.9, y - 0.4}, {11.2, y + 1.0}, {13.8, y - 2.8}}), Green, 1.7);
    }
}

void datePage(QPainter &p)
{
    page(p, QRectF(7, 7, 18, 19.5), Red, 5.2);
    drawGlyph(p, '7', QRectF(12.6, 15.2, 6.8, 8.4), Navy, 2.5);
}

void calendarGrid(QPainter &p)
{
    page(p, QRectF(6, 7, 20, 19.5), Navy, 4.4);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            const bool today = row == 1 && col == 2;
            // Twelve cells on a 4.1 pitch, each 3 wide. Only row 1, column 2 is red.
            fill(p, roundedRect(QRectF(8.4 + col * 4.1, 13.6 + row * 4.1, 3.0, 3.0), 0.5), today ? Red : Mist);
        }
}

void family(QPainter &p)
{
    auto person = [&p](double x, double headY, double headR, double bodyW, const QColor &c, const QColor &rim) {
        QPainterPath body;
        // The body starts 1.2 below the head, so a gap separates them. Its sides rise from the
        // baseline at 26.5, and a half circle of diameter bodyW, swept clockwise from 180 to 0,
        // rounds the shoulders.
        const double top = headY + headR + 1.2;
        body.moveTo(x - bodyW / 2, 26.5);
        body.lineTo(x - bodyW / 2, top + bodyW / 2);
        body.arcTo(QRectF(x - bodyW / 2, top, bodyW, bodyW), 180, -180);
        body.lineTo(x + bodyW / 2, 26.5);
        body.closeSubpath();
        QPainterPath head = circle({x, headY}, headR);
        // A default QColor is invalid, so the two outer figures skip the outline. For the middle
        // one the rim is stroked before the fill. The fill then covers the rim's inner half,
        // leaving a coloured halo against the figures behind it.
        if (rim.isValid()) {
            strokePath(p, body, rim, 2.2);
            strokePath(p, head, rim, 2.2);
        }
        p.fillPath(body, c);
        p.fillPath(head, c);
    };
    person(10.6, 9.6, 3.2, 9.2, White, {});
    person(21.4, 9.6, 3.2, 9.2, White, {});
    person(16, 16.6, 2.6, 7.0, Sun, tileColour(16));
}

void speaker(QPainter &p)
{
    QPainterPath box;
    box.moveTo(5.8, 12.8);
    box.lineTo(10.2, 12.8);
    box.lineTo(15.4, 7.8);
    box.lineTo(15.4, 24.2);
    box.lineTo(10.2, 19.2);
    box.lineTo(5.8, 19.2);
    box.closeSubpath();
    // Stroking the outline before filling enlarges the cone by half the pen width on every side.
    strokePath(p, box, White, 1.2);
    p.fillPath(box, White);
    for (double r : {4.6, 8.8}) {
        QPainterPath wave;
        // Both waves are arcs centred on the cone's right edge at (15.4, 16). They span -48 to 48
        // degrees at radii 4.6 and 8.8.
        const QRectF arc(15.4 - r, 16 - r, 2 * r, 2 * r);
        wave.arcMoveTo(arc, -48);
        wave.arcTo(arc, -48, 96);
        strokePath(p, wave, White, 2.3);
    }
}

void globe(QPainter &p)
{
    const QPointF c(16, 16);
    p.fillPath(circle(c, 10.2), alpha(White, 60));
    QPainterPath meridian;
    meridian.addEllipse(c, 4.4, 10.2);
    strokePath(p, meridian, White, 1.6);
    strokePath(p, polyline({{16, 5.8}, {16, 26.2}}), White, 1.6);
    strokePath(p, polyline({{5.8, 16}, {26.2, 16}}), White, 1.6);
    for (double y : {10.6, 21.4}) {
        // The half-length makes each latitude line end on the outline. At y 10.6, dy is 5.4, so
        // the half-length is sqrt(104.04 − 29.16) ≈ 8.65.
        const double half = qSqrt(10.2 * 10.2 - (y - 16) * (y - 16));
        strokePath(p, polyline({{16 - half, y}, {16 + half, y}}), White, 1.4);
    }
    strokePath(p, circle(c, 10.2), White, 2.2);
}

void help(QPainter &p)
{
    p.fillPath(circle({16, 16}, 10.8), White);
    drawGlyph(p, '?', QRectF(12.2, 8.6, 7.6, 14.4), tileColour(19).darker(130), 2.8);
}

void exitDoor(QPainter &p)
{
    strokePath(p, roundedRect(QRectF(6.5, 5.8, 12, 21), 0.8), White, 2.0);
    QPainterPath leaf;
    // The leaf shares the frame's left edge, but its right side reaches y 29.0, past the frame's
    // bottom at 26.8, so it reads as swung open.
    leaf.moveTo(6.5, 5.8);
    leaf.lineTo(13.6, 8.4);
    leaf.lineTo(13.6, 29.0);
    leaf.lineTo(6.5, 26.8);
    leaf.closeSubpath();
    strokePath(p, leaf, White, 1.2);
    p.fillPath(leaf, White);
    p.fillPath(circle({11.8, 18.2}, 0.95), tileColour(20).darker(140));
    strokePath(p, polyline({{16.4, 16.4}, {27, 16.4}}), Sun, 2.6);
    strokePath(p, polyline({{23.2, 12.6}, {27, 16.4}, {23.2, 20.2}}), Sun, 2.6);
}

} // namespace

QColor tileColour(int key)
{
    // Holds one colour per key, in key order, with ToolbarButtonCount entries.
    static const std::array<QRgb, ToolbarButtonCount> colours{
        0x3b5b92, 0x2b86c5, 0x7d55b8, 0x8a6046, 0x1f9c8e, 0xd14c62, 0xb03f8f, 0x3f9e4a, 0xe2862f, 0x5a4fcf,
        0xdb5a3a, 0x2a7f9e, 0x5c9a2e, 0x8e4fa0, 0x2f9fb5, 0xc47a2a, 0x3c6fd1, 0x2a9a6a, 0x5b7083, 0xc93c3c};
    // Keys below 1 clamp to the first colour and keys above 20 to the last, so at() always gets an
    // index from 0 to 19.
    return QColor(colours.at(std::size_t(qBound(1, key, ToolbarButtonCount) - 1)));
}

void drawTile(QPainter &p, const QColor &base)
{
    const QRectF r(1, 1, 30, 30);
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    // The shade runs from the base mixed with white by 0.22 at the top to a darker base at the
    // bottom.
    shade.setColorAt(0, mix(base, Qt::white, 0.22));
    shade.setColorAt(1, base.darker(118));
    p.fillPath(roundedRect(r, 7), shade);
    // A faint gloss on the upper half, then a darker rim.
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), 16));
    gloss.setColorAt(0, QColor(255, 255, 255, 60));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    // The gloss rectangle spans y 2 to 17, and its gradient fades out by y 16, so it lights only
    // the upper half.
    p.fillPath(roundedRect(r.adjusted(1, 1, -1, -14), 6), gloss);
    // The rim is inset half a unit so the one-unit pen stays inside the tile's edge, which runs
    // from 1 to 31.
    strokePath(p, roundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6.5), base.darker(150), 1.0);
}

void drawPictogram(QPainter &p, int key)
{
    // Each case draws into the 32-unit box. Keys outside 1 to 20 draw nothing, leaving a bare
    // tile.
    switch (key) {
    case 1: house(p); break;
    case 2: crossword(p); break;
    case 3: quotes(p); break;
    case 4: hangman(p); break;
    case 5: ticTacToe(p); break;
    case 6: cards(p, '1', tileColour(6)); break;
    case 7: cards(p, '2', tileColour(7)); break;
    case 8: scrambler(p); break;
    case 9: cake(p); break;
    case 10: bulb(p); break;
    case 11: smiley(p); break;
    case 12: planner(p); break;
    case 13: checklist(p); break;
    case 14: datePage(p); break;
    case 15: calendarGrid(p); break;
    case 16: family(p); break;
    case 17: speaker(p); break;
    case 18: globe(p); break;
    case 19: help(p); break;
    case 20: exitDoor(p); break;
    default: break;
    }
}

QImage toolbarIcon(int key, int pixels)
{
    return render(
        [key](QPainter &p) {
            drawTile(p, tileColour(key));
            drawWithShadow(p, [key](QPainter &q) { drawPictogram(q, key); }, {IconUnits, IconUnits}, 0.9, 110);
        },
        {IconUnits, IconUnits}, {pixels, pixels});
}
