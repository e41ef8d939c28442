#include "platform/widgets/focus_frame.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kLineWidth = 2;

// The colour the style outlines a focused button with: the highlight, darkened, never light.
QColor focusColor(const QPalette &palette)
{
    QColor c = palette.color(QPalette::Highlight).darker(125);
    if (c.value() > 160)
        c.setHsl(c.hslHue(), c.hslSaturation(), 160);
    return c;
}

} // namespace

bool ShowsKeyboardFocus(const QWidget *control)
{
    QStyleOption option;
    option.initFrom(control);
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

void DrawFocusFrame(QPainter &painter, const QWidget *control, const QRect &face)
{
    if (!ShowsKeyboardFocus(control))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(focusColor(control->palette()), kLineWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen of even width straddles the rectangle's edge: half a width in keeps it inside.
    const int in = kLineWidth / 2;
    painter.drawRect(face.adjusted(in, in, -in, -in));
    painter.restore();
}

void FocusFrameButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    // Inside the button's rounded edge and its inner light line.
    DrawFocusFrame(painter, this, rect().adjusted(3, 3, -3, -3));
}
