#include "draw_kit.h"

#include <QtMath>

QImage render(const Drawing &draw, QSizeF logical, QSize pixels, QColor background)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.scale(pixels.width() / logical.width(), pixels.height() / logical.height());
    draw(p);
    p.end();
    return image;
}

void drawWithShadow(QPainter &p, const Drawing &layer, QSizeF logical, double offset, int shadowAlpha)
{
    // The layer is rendered at the painter's device scale so the result stays sharp.
    const QTransform t = p.worldTransform();
    const QSize pixels(qRound(logical.width() * t.m11()), qRound(logical.height() * t.m22()));
    const QImage ink = render(layer, logical, pixels);
    QImage shadow = ink;
    {
        QPainter s(&shadow);
        s.setCompositionMode(QPainter::CompositionMode_SourceIn);
        s.fillRect(shadow.rect(), QColor(0, 0, 0, shadowAlpha));
    }
    p.save();
    p.setTransform(QTransform::fromTranslate(t.dx(), t.dy()));
    const double step = offset * t.m22();
    // Two offsets give a softer edge than one.
    p.setOpacity(0.55);
    p.drawImage(QPointF(0, step * 0.5), shadow);
    p.setOpacity(0.75);
    p.drawImage(QPointF(0, step), shadow);
    p.setOpacity(1.0);
    p.drawImage(QPointF(0, 0), ink);
    p.restore();
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    auto lerp = [t](double x, double y) { return qBound(0, qRound(x + (y - x) * t), 255); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

QColor alpha(const QColor &c, int a)
{
    QColor out = c;
    out.setAlpha(a);
    return out;
}

double Dice::next()
{
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / double(1u << 24);
}

QPainterPath glyph(QChar c, const QRectF &box)
{
    // Shapes in a unit square; mapped onto the box at the end.
    QPainterPath g;
    auto line = [&g](std::initializer_list<QPointF> pts) {
        auto it = pts.begin();
        g.moveTo(*it);
        for (++it; it != pts.end(); ++it)
            g.lineTo(*it);
    };
    auto dot = [&g](QPointF at) {
        g.moveTo(at);
        g.lineTo(at + QPointF(0, 0.001));
    };
    switch (c.unicode()) {
    case '1':
        line({{0.15, 0.22}, {0.6, 0.0}, {0.6, 1.0}});
        break;
    case '2': {
        const QRectF bowl(0.0, 0.0, 1.0, 0.58);
        g.arcMoveTo(bowl, 160);
        g.arcTo(bowl, 160, -200);
        g.lineTo(0.0, 1.0);
        g.lineTo(1.0, 1.0);
        break;
    }
    case '7':
        line({{0.0, 0.0}, {1.0, 0.0}, {0.35, 1.0}});
        break;
    case '?': {
        const QRectF bowl(0.0, 0.0, 1.0, 0.56);
        g.arcMoveTo(bowl, 165);
        g.arcTo(bowl, 165, -235);
        g.quadTo(0.5, 0.6, 0.5, 0.72);
        dot({0.5, 1.0});
        break;
    }
    case 'A':
        line({{0.0, 1.0}, {0.5, 0.0}, {1.0, 1.0}});
        line({{0.22, 0.64}, {0.78, 0.64}});
        break;
    case 'C': {
        const QRectF round(0.0, 0.0, 1.0, 1.0);
        g.arcMoveTo(round, 48);
        g.arcTo(round, 48, 264);
        break;
    }
    case 'K':
        line({{0.0, 0.0}, {0.0, 1.0}});
        line({{0.95, 0.0}, {0.0, 0.62}});
        line({{0.32, 0.42}, {1.0, 1.0}});
        break;
    case 'L':
        line({{0.0, 0.0}, {0.0, 1.0}, {0.9, 1.0}});
        break;
    case 'P': {
        g.moveTo(0.0, 1.0);
        g.lineTo(0.0, 0.0);
        g.lineTo(0.55, 0.0);
        g.arcTo(QRectF(0.1, 0.0, 0.9, 0.56), 90, -180);
        g.lineTo(0.0, 0.56);
        break;
    }
    case 'T':
        line({{0.0, 0.0}, {1.0, 0.0}});
        line({{0.5, 0.0}, {0.5, 1.0}});
        break;
    case 'Y':
        line({{0.0, 0.0}, {0.5, 0.5}, {1.0, 0.0}});
        line({{0.5, 0.5}, {0.5, 1.0}});
        break;
    default:
        break;
    }
    QTransform onto;
    onto.translate(box.left(), box.top());
    onto.scale(box.width(), box.height());
    return onto.map(g);
}

void drawGlyph(QPainter &p, QChar c, const QRectF &box, const QColor &colour, double weight)
{
    strokePath(p, glyph(c, box), colour, weight);
}

void strokePath(QPainter &p, const QPainterPath &path, const QColor &colour, double width)
{
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

QPainterPath roundedRect(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double a = qDegreesToRadians(turnDegrees + i * 180.0 / points);
        const double r = i % 2 ? inner : outer;
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

void addGrain(QImage &image, quint32 seed, int amount)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Dice dice(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            if (qAlpha(px) != 255)
                continue;
            const int d = qRound(dice.range(-amount, amount));
            row[x] = qRgb(qBound(0, qRed(px) + d, 255), qBound(0, qGreen(px) + d, 255),
                          qBound(0, qBlue(px) + d, 255));
        }
    }
}
