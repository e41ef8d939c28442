/*
 * A half-round dial that reads a percentage. setValue clamps the value to 0..100 and repaints only
 * when it changes. dial() works out the pivot, radius, band width and margin from the widget's
 * current size, and both paintEvent and needle() use it, so the needle always lines up with the
 * painted scale. paintEvent draws, in order, the bevelled white box, the grey band, the filled
 * share, ticks every 25, and then the needle and its hub.
 */
#include "platform/widgets/gauge.h"

#include "platform/colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

Gauge::Gauge(QWidget *parent) : QWidget(parent) {}

void Gauge::setValue(int percent)
{
    percent = qBound(0, percent, 100);
    // A clamped value equal to the current one causes no repaint, for example 150 while the gauge
    // already reads 100.
    if (percent == value_)
        return;
    value_ = percent;
    update();
}

void Gauge::setFillColor(quint32 color)
{
    fill_ = color;
    update();
}

Gauge::Dial Gauge::dial() const
{
    // The half dial stands on the box's lower edge, as large as the box allows.
    Dial d;
    // Worked example for a 200 by 120 widget: margin 12, radius min(88, 96) = 88, pivot (100,
    // 104), band 26.4, so the top of the arc sits 16 pixels down.
    d.margin = qMax(3.0, width() * 0.06);
    d.radius = qMax(4.0, qMin(width() / 2.0 - d.margin, height() - 2 * d.margin));
    d.pivot = QPointF(width() / 2.0, height() / 2.0 + d.radius / 2.0);
    d.band = qMax(3.0, d.radius * 0.3);
    return d;
}

QLineF Gauge::needle() const
{
    const Dial d = dial();
    // Each percent is 1.8 degrees. 0 gives 180 degrees, pointing left; 50 gives 90 degrees,
    // pointing straight up.
    const double a = qDegreesToRadians(180.0 - 1.8 * value_);
    // The sine is negated because screen y grows downward. The tip stops one pixel inside the
    // outer edge.
    return QLineF(d.pivot, d.pivot + QPointF(qCos(a), -qSin(a)) * (d.radius - 1));
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect box = rect();
    p.fillRect(box, Qt::white);
    // The inset bevel of the box.
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(box.topLeft(), box.topRight());
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomRight());

    const auto [pivot, radius, band, margin] = dial();
    const QRectF outer(pivot.x() - radius, pivot.y() - radius, 2 * radius, 2 * radius);
    const QRectF inner = outer.adjusted(band, band, -band, -band);
    p.setRenderHint(QPainter::Antialiasing);

    // Builds a ring segment: along the outer arc, back along the inner arc, then closed.
    auto sector = [&](double fromDegrees, double spanDegrees) {
        QPainterPath path;
        path.arcMoveTo(outer, fromDegrees);
        path.arcTo(outer, fromDegrees, spanDegrees);
        path.arcTo(inner, fromDegrees + spanDegrees, -spanDegrees);
        path.closeSubpath();
        return path;
    };
    // Qt's angles run anticlockwise from three o'clock: the scale runs from 180 down to 0.
    const QColor fill = Colors::toQColor(fill_);
    p.fillPath(sector(180, -180), QColor(0xE0, 0xE0, 0xE0));
    // At zero there is no share to fill.
    if (value_ > 0)
        p.fillPath(sector(180, -1.8 * value_), fill);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    for (int tick = 0; tick <= 100; tick += 25) {
        const double a = qDegreesToRadians(180.0 - 1.8 * tick);
        const QPointF dir(qCos(a), -qSin(a));
        // Ticks start just outside the outer edge and reach into the margin.
        p.drawLine(pivot + dir * (radius + 1), pivot + dir * (radius + margin * 0.8));
    }

    const QColor dark = fill.darker(160);
    p.setPen(QPen(dark, qMax(2.0, radius / 12), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(needle());
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(pivot, band / 2, band / 2);
}
