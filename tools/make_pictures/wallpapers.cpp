/*
 * Paints the numbered wallpapers, each a full W by H picture from one file-local pattern function,
 * and a linen texture at any size. wallpaper picks a pattern from a table by clamped number,
 * renders it at wallpaper size, adds grain seeded from the number and drops alpha. linenTexture
 * reuses weave with the caller's size and seed. Patterns that scatter shapes create their own Dice
 * with a fixed seed. Helpers such as verticalWash, vignette, fibres and weave cover the whole
 * picture before detail goes on top.
 */
#include "wallpapers.h"

#include "draw_kit.h"

#include <QtMath>

namespace {

constexpr double W = WallpaperWidth;
constexpr double H = WallpaperHeight;

void verticalWash(QPainter &p, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, H), g);
}

void vignette(QPainter &p, QColor edge)
{
    // The gradient is transparent inside 55% of the 0.72·W radius and reaches the edge colour at
    // the radius. QGradient's default pad spread keeps that colour past the radius into the
    // corners.
    QRadialGradient g(W / 2, H / 2, W * 0.72);
    g.setColorAt(0.55, alpha(edge, 0));
    g.setColorAt(1.0, edge);
    p.fillRect(QRectF(0, 0, W, H), g);
}

void sky(QPainter &p)
{
    verticalWash(p, QColor(0xd6, 0xe8, 0xfa), QColor(0xf6, 0xfa, 0xff));
    Dice dice(11);
    // Long flat clouds, one to each band of the sky so they spread over the whole picture.
    for (int cloud = 0; cloud < 8; ++cloud) {
        // The y value is the band number plus a fraction from 0.2 to 0.8, scaled by H/8. Cloud k
        // therefore sits in the k-th eighth of the height, away from that band's edges.
        const QPointF at(dice.range(0, W), (cloud + dice.range(0.2, 0.8)) * H / 8);
        const double size = dice.range(40, 70);
        for (int puff = 0; puff < 14; ++puff) {
            // Puffs spread up to 2.4 sizes left or right but less than one size vertically,
            // leaning upward, which keeps each cloud long and flat.
            const QPointF c = at + QPointF(dice.range(-2.4, 2.4) * size, dice.range(-0.25, 0.15) * size);
            const double r = size * dice.range(0.45, 0.8);
            QRadialGradient g(c, r);
            g.setColorAt(0, QColor(255, 255, 255, 95));
            g.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.save();
            // Scaling about c rather than the origin flattens the circle into a wide ellipse that
            // stays centred where the puff was placed. The gradient brush is squashed with it.
            p.translate(c);
            p.scale(1.9, 0.8);
            p.translate(-c);
            p.drawEllipse(c, r, r);
            p.restore();
        }
    }
}

void fibres(QPainter &p, quint32 seed, QColor base, int count)
{
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF a(dice.range(0, W), dice.range(0, H));
        const double len = dice.range(20, 90), turn = dice.range(-0.3, 0.3);
        QPainterPath path;
        path.moveTo(a);
        // The control point sits halfway along, offset vertically by len times turn, so each fibre
        // bends by at most 30% of its length. The end point drifts up to 4 units.
        path.quadTo(a + QPointF(len / 2, len * turn), a + QPointF(len, dice.range(-4, 4)));
        p.strokePath(path, QPen(alpha(base, int(dice.range(18, 48))), dice.range(0.6, 1.4)));
    }
}

void parchment(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xf8, 0xf1, 0xe1));
    fibres(p, 22, QColor(0xc9, 0xb0, 0x80), 900);
    vignette(p, QColor(0xe0, 0xcc, 0xa4, 150));
}

void pinstripes(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xea, 0xf6, 0xef));
    for (double x = -H; x < W + H; x += 24) {
        QPainterPath band;
        band.moveTo(x, 0);
        band.lineTo(x + 9, 0);
        band.lineTo(x + 9 - H, H);
        band.lineTo(x - H, H);
        band.closeSubpath();
        p.fillPath(band, QColor(0xdd, 0xef, 0xe4));
        p.setPen(QPen(QColor(0xcc, 0xe5, 0xd7), 1));
        p.drawLine(QPointF(x + 16, 0), QPointF(x + 16 - H, H));
    }
}

void dots(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xfd, 0xf0, 0xe7));
    p.setPen(Qt::NoPen);
    // Rows are 40 apart, and odd rows shift by 24, half the 48 column pitch, giving a staggered
    // layout. Both loops run one pitch past the edges and columns start at -1, so dots cut by any
    // edge are still drawn.
    for (int row = 0; row * 40 < H + 40; ++row)
        for (int col = -1; col * 48 < W + 48; ++col) {
            const QPointF c(col * 48 + (row % 2 ? 24 : 0), row * 40);
            p.setBrush(QColor(0xf8, 0xdb, 0xc9));
            p.drawEllipse(c, 8.5, 8.5);
            p.setBrush(QColor(0xfc, 0xe6, 0xd9));
            // The smaller, lighter dot, offset up and left, gives each spot a highlight.
            p.drawEllipse(c + QPointF(-2, -2), 3.5, 3.5);
        }
}

void watercolour(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xf5, 0xf1, 0xfb));
    Dice dice(55);
    const QColor tints[] = {QColor(0xb9, 0xa4, 0xe6), QColor(0xe6, 0xa9, 0xcf), QColor(0xa8, 0xc4, 0xee)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Centres can lie 80 units outside the picture, so blobs bleed in at the edges.
        const QPointF c(dice.range(-80, W + 80), dice.range(-80, H + 80));
        const double r = dice.range(60, 170);
        QRadialGradient g(c, r);
        const QColor t = tints[i % 3];
        // The gradient stays near full tint to 85% of the radius and fades only in the outer rim,
        // so overlapping blobs build up like layered washes.
        g.setColorAt(0, alpha(t, 34));
        g.setColorAt(0.85, alpha(t, 22));
        g.setColorAt(1, alpha(t, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r * dice.range(0.75, 1.0));
    }
}

void weave(QPainter &p, QSizeF size, quint32 seed, QColor base, QColor thread)
{
    p.fillRect(QRectF(QPointF(0, 0), size), base);
    Dice dice(seed);
    // Horizontal threads run every 3 units, one unit thick, each with its own alpha from 16 to 58.
    // The vertical threads that follow are fainter, at 12 to 46.
    for (double y = 0; y < size.height(); y += 3)
        p.fillRect(QRectF(0, y, size.width(), 1), alpha(thread, int(dice.range(16, 58))));
    for (double x = 0; x < size.width(); x += 3)
        p.fillRect(QRectF(x, 0, 1, size.height()), alpha(thread, int(dice.range(12, 46))));
    // Slubs: short thicker stretches of thread, as real linen has.
    for (int i = 0; i < int(size.width() * size.height() / 900); ++i) {
        // Snapping y to a multiple of 3 puts each slub on a horizontal thread. x can start up to
        // 20 left of the edge, so slubs can enter from the left.
        const double y = 3 * qFloor(dice.range(0, size.height() / 3));
        p.fillRect(QRectF(dice.range(-20, size.width()), y, dice.range(12, 40), 1), alpha(thread, 70));
    }
}

void linen(QPainter &p)
{
    weave(p, {W, H}, 66, QColor(0xf3, 0xf2, 0xee), QColor(0xb8, 0xb2, 0xa2));
}

void sunburst(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xff, 0xf9, 0xe6));
    // The centre sits 15% below the bottom edge, so only the upper part of the burst shows.
    const QPointF centre(W * 0.5, H * 1.15);
    const int rays = 28;
    // There are 28 rays of 360/28 ≈ 12.86 degrees each. Stepping by 2 fills every other one, 14
    // wedges, with the background between them. The 1400 radius must exceed the distance to the
    // farthest corner or rays stop short.
    for (int i = 0; i < rays; i += 2) {
        QPainterPath wedge;
        wedge.moveTo(centre);
        wedge.arcTo(QRectF(centre.x() - 1400, centre.y() - 1400, 2800, 2800), i * 360.0 / rays, 360.0 / rays);
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(0xff, 0xf1, 0xc8));
    }
    QRadialGradient glow(centre, H * 1.1);
    glow.setColorAt(0, QColor(255, 255, 255, 200));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, W, H), glow);
}

void waves(QPainter &p)
{
    verticalWash(p, QColor(0xe9, 0xf7, 0xf8), QColor(0xd9, 0xef, 0xf2));
    for (int band = 0; band < 14; ++band) {
        // Bases run from -20 to 604, 48 apart. Each band's phase shifts by 0.9 so the crests don't
        // line up.
        const double base = band * 48 - 20;
        QPainterPath wave;
        wave.moveTo(0, base);
        for (double x = 0; x <= W; x += 8)
            wave.lineTo(x, base + 12 * qSin(x / 70.0 + band * 0.9));
        QPainterPath fillShape = wave;
        fillShape.lineTo(W, base + 24);
        // The lower edge lies 24 below and is walked from right to left. Its phase is advanced by
        // 0.6, so the band thickens and thins along its length.
        for (double x = W; x >= 0; x -= 8)
            fillShape.lineTo(x, base + 24 + 12 * qSin(x / 70.0 + band * 0.9 + 0.6));
        fillShape.closeSubpath();
        p.fillPath(fillShape, QColor(255, 255, 255, 70));
        p.strokePath(wave, QPen(QColor(0xc6, 0xe4, 0xea), 1.5));
    }
}

void hexagons(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xf6, 0xef, 0xe1));
    // dx = 30·√3 ≈ 51.96 is the column pitch and rows are 45 apart. Every other row shifts by half
    // a column.
    const double r = 30, dx = r * qSqrt(3.0);
    for (int row = -1; row * r * 1.5 < H + r; ++row)
        for (int col = -1; col * dx < W + dx; ++col) {
            // For row -1, row % 2 is -1 in C++, which is non-zero, so that row shifts like the odd
            // rows.
            const QPointF c(col * dx + (row % 2 ? dx / 2 : 0), row * r * 1.5);
            QPainterPath hex = star(c, r - 2, r - 2, 3, 30);
            // One cell in three, chosen by (row + col) % 3, gets the darker fill.
            p.fillPath(hex, (row + col) % 3 == 0 ? QColor(0xf1, 0xe7, 0xd3) : QColor(0xf6, 0xef, 0xe1));
            p.strokePath(hex, QPen(QColor(0xe6, 0xd9, 0xbf), 1.6));
        }
}

void argyle(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xfc, 0xf0, 0xf3));
    const double w = 80, h = 120;
    for (int row = -1; row * h < H + h; ++row)
        for (int col = -1; col * w < W + w; ++col) {
            const QPointF c(col * w + w / 2, row * h + h / 2);
            QPainterPath diamond;
            diamond.moveTo(c + QPointF(0, -h / 2));
            diamond.lineTo(c + QPointF(w / 2, 0));
            diamond.lineTo(c + QPointF(0, h / 2));
            diamond.lineTo(c + QPointF(-w / 2, 0));
            diamond.closeSubpath();
            // Filling only where row + col is odd makes a checkerboard. Negative sums still give a
            // non-zero remainder, so the parity holds across row and column -1.
            if ((row + col) % 2)
                p.fillPath(diamond, QColor(0xf8, 0xe2, 0xe8));
        }
    QPen dash(QColor(0xee, 0xc6, 0xd2), 1.2, Qt::DashLine);
    for (double x = -H; x < W + H; x += w) {
        p.setPen(dash);
        // Each dashed line has the diamonds' edge slope, w over h, covering H·w/h horizontally
        // over the full height. Starting at -H reaches lines that enter from the left.
        p.drawLine(QPointF(x, 0), QPointF(x + H * w / h, H));
        p.drawLine(QPointF(x, 0), QPointF(x - H * w / h, H));
    }
}

void leaves(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xef, 0xf5, 0xeb));
    Dice dice(111);
    const QColor greens[] = {QColor(0xd9, 0xe7, 0xd1), QColor(0xd0, 0xe2, 0xc6), QColor(0xe2, 0xec, 0xd8)};
    for (int i = 0; i < 150; ++i) {
        p.save();
        p.translate(dice.range(-20, W + 20), dice.range(-20, H + 20));
        p.rotate(dice.range(0, 360));
        const double s = dice.range(0.7, 1.4);
        p.scale(s, s);
        QPainterPath leaf;
        // The leaf is a lens 36 long, made of two quadratic curves whose control points sit 11
        // above and below the middle.
        leaf.moveTo(-18, 0);
        leaf.quadTo(0, -11, 18, 0);
        leaf.quadTo(0, 11, -18, 0);
        p.fillPath(leaf, greens[i % 3]);
        p.strokePath(leaf, QPen(QColor(0xc2, 0xd8, 0xb6), 0.8));
        p.setPen(QPen(QColor(0xc2, 0xd8, 0xb6), 0.9));
        // The midrib starts at -24, past the leaf's tip at -18, so it shows as a stalk.
        p.drawLine(QPointF(-24, 0), QPointF(15, 0));
        p.restore();
    }
}

void bubbles(QPainter &p)
{
    verticalWash(p, QColor(0xe4, 0xf1, 0xfc), QColor(0xf6, 0xfb, 0xff));
    Dice dice(121);
    for (int i = 0; i < 70; ++i) {
        const QPointF c(dice.range(0, W), dice.range(0, H));
        const double r = dice.range(10, 58);
        p.setPen(QPen(QColor(255, 255, 255, 210), 1.6));
        p.setBrush(QColor(0xcf, 0xe5, 0xf7, 70));
        p.drawEllipse(c, r, r);
        p.setPen(QPen(QColor(255, 255, 255, 230), r / 8, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree, so this highlight runs from 100 to 150
        // degrees, upper left. Its pen is r/8 thick so it scales with the bubble.
        p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 100 * 16, 50 * 16);
    }
}

void plaid(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xf2, 0xf5, 0xf9));
    // Wide and narrow bands crossing, each a see-through tint so the crossings deepen.
    const QColor wide(0xb4, 0xc8, 0xe0, 40), narrow(0xd8, 0xa0, 0xa8, 45);
    // Bands repeat every 100, a wide one at offset 10 and a narrow one at 64. Horizontal bands
    // reuse the same offsets and are drawn only while at is less than H.
    for (double at = 0; at < W; at += 100) {
        p.fillRect(QRectF(at + 10, 0, 36, H), wide);
        p.fillRect(QRectF(at + 64, 0, 4, H), narrow);
        if (at < H) {
            p.fillRect(QRectF(0, at + 10, W, 36), wide);
            p.fillRect(QRectF(0, at + 64, W, 4), narrow);
        }
    }
}

void chevrons(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xff, 0xfb, 0xe9));
    const double period = 64, rise = 18, band = 26;
    // Forward, the path visits step·period on y and adds a peak half a period on and rise higher
    // after each point except the last. Backward, it walks the steps in reverse with peaks half a
    // period behind, skipping step 0. With period 64 and rise 18, step 2 gives a point at 128 and
    // a peak at (160, y − 18).
    auto zigzag = [&](QPainterPath &path, double y, bool forward) {
        for (int i = 0; i <= int(W / period) + 1; ++i) {
            const int step = forward ? i : int(W / period) + 1 - i;
            path.lineTo(step * period, y);
            if (forward ? step <= int(W / period) : step > 0)
                path.lineTo(step * period + (forward ? period / 2 : -period / 2), y - rise);
        }
    };
    // k steps by 2, so filled bands of height 26 alternate with equal gaps. The limit adds 2·rise
    // so a band starting just below the bottom edge still shows its upward peaks.
    for (int k = 0; k * band < H + 2 * rise; k += 2) {
        QPainterPath shape;
        const double top = k * band;
        shape.moveTo(0, top);
        zigzag(shape, top, true);
        zigzag(shape, top + band, false);
        shape.closeSubpath();
        p.fillPath(shape, QColor(0xfc, 0xf1, 0xc6));
        p.strokePath(shape, QPen(QColor(0xf4, 0xe3, 0xa6), 1.2));
    }
}

void dusk(QPainter &p)
{
    QLinearGradient g(0, 0, W, H);
    g.setColorAt(0, QColor(0xfd, 0xe9, 0xdc));
    g.setColorAt(1, QColor(0xe9, 0xe3, 0xf6));
    p.fillRect(QRectF(0, 0, W, H), g);
    Dice dice(151);
    for (int i = 0; i < 60; ++i) {
        const QPointF c(dice.range(0, W), dice.range(0, H));
        const double r = dice.range(3, 8);
        // Four-pointed stars get an inner radius of 28% of the outer one and an alpha from 140 to
        // 230.
        p.fillPath(star(c, r, r * 0.28, 4), QColor(255, 255, 255, int(dice.range(140, 230))));
    }
}

void graphPaper(QPainter &p)
{
    p.fillRect(QRectF(0, 0, W, H), QColor(0xf4, 0xf9, 0xf2));
    // Lines run every 10 units, with every fifth one stronger. The 0.5 offset centres each pen on
    // a pixel row, since wallpaper renders one unit to one pixel.
    for (int i = 0; i * 10 <= W; ++i) {
        const bool major = i % 5 == 0;
        p.setPen(QPen(major ? QColor(0xc6, 0xdd, 0xbf) : QColor(0xdf, 0xec, 0xda), major ? 1.4 : 1.0));
        p.drawLine(QPointF(i * 10 + 0.5, 0), QPointF(i * 10 + 0.5, H));
        // Horizontal lines share the counter, so they are drawn only for i·10 within both W and H.
        if (i * 10 <= H)
            p.drawLine(QPointF(0, i * 10 + 0.5), QPointF(W, i * 10 + 0.5));
    }
}

} // namespace

QImage linenTexture(QSize size, quint32 seed)
{
    QImage image = render([&](QPainter &p) { weave(p, size, seed, QColor(0xf4, 0xf1, 0xe8), QColor(0xb0, 0xa6, 0x8e)); },
                          size, size, Qt::white);
    // The grain uses the same seed as the weave.
    addGrain(image, seed, 3);
    return image;
}

QImage wallpaper(int number)
{
    // The table order fixes which number gives which pattern, from 1 for sky to 16 for graphPaper.
    // Its size is WallpaperCount.
    static void (*const patterns[WallpaperCount])(QPainter &) = {
        sky, parchment, pinstripes, dots, watercolour, linen, sunburst, waves,
        hexagons, argyle, leaves, bubbles, plaid, chevrons, dusk, graphPaper};
    // Numbers are clamped to 1 through WallpaperCount, so out-of-range numbers get the first or
    // last pattern.
    const auto pattern = patterns[qBound(1, number, WallpaperCount) - 1];
    QImage image = render(pattern, {W, H}, {WallpaperWidth, WallpaperHeight}, Qt::white);
    // Each number gets its own grain seed, 7919 times the number.
    addGrain(image, quint32(number) * 7919u, 2);
    // Converting to RGB32 drops the alpha channel from the finished picture.
    return image.convertToFormat(QImage::Format_RGB32);
}
