/*
 * Draws a bevelled panel from its own settings, with no child widgets. Each setter stores a value,
 * clamped or refused when out of range, and schedules a repaint. `paintEvent` fills the panel,
 * draws the outer bevel, the border gap and the inner bevel in turn, each shrinking one working
 * rectangle. It then draws the flood bar and the caption or percentage inside what is left.
 * `innerRect` works out the same insets without painting. Mouse handlers turn a left press and
 * release into `clicked` and number each released button for `mouseUp`.
 */
#include "platform/widgets/panel3d.h"
#include "platform/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

// Colour numbers passed to Colors::toQColor like any stored colour.
constexpr quint32 kHighlight = 0x80000014u; // button highlight
constexpr quint32 kShadow = 0x80000010u;    // button shadow

bool validBevel(int b)
{
    // Accepts 0 to 2; setters ignore any other value and keep the old bevel.
    return b >= Panel3D::BevelNone && b <= Panel3D::BevelRaised;
}

int mouseButtonNumber(Qt::MouseButton b)
{
    // Other buttons map to 0, which `mouseReleaseEvent` takes to mean no `mouseUp`.
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

} // namespace

Panel3D::Panel3D(QWidget *parent) : QWidget(parent)
{
    // `paintEvent` fills the whole rectangle first, so Qt can skip clearing the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel3D::setCaption(const QString &text)
{
    if (caption_ == text)
        return;
    caption_ = text;
    update();
}

void Panel3D::setAlignment(int alignment)
{
    // An out-of-range value or the current one leaves the panel unchanged and unrepainted.
    if (alignment < LeftTop || alignment > CenterBottom || alignment == alignment_)
        return;
    alignment_ = alignment;
    update();
}

void Panel3D::setShrinkToFit(bool shrink)
{
    if (shrinkToFit_ == shrink)
        return;
    shrinkToFit_ = shrink;
    update();
}

void Panel3D::setWordWrap(bool wrap)
{
    if (wordWrap_ == wrap)
        return;
    wordWrap_ = wrap;
    update();
}

void Panel3D::setBevelOuter(int bevel)
{
    if (validBevel(bevel)) {
        bevelOuter_ = bevel;
        update();
    }
}

void Panel3D::setBevelInner(int bevel)
{
    if (validBevel(bevel)) {
        bevelInner_ = bevel;
        update();
    }
}

void Panel3D::setBevelWidth(int px)
{
    // Clamped to 0..30; a repaint is scheduled even when the value is unchanged.
    bevelWidth_ = qBound(0, px, 30);
    update();
}

void Panel3D::setBorderWidth(int px)
{
    borderWidth_ = qBound(0, px, 30);
    update();
}

void Panel3D::setBackColor(quint32 color)
{
    backColor_ = color;
    update();
}

void Panel3D::setForeColor(quint32 color)
{
    foreColor_ = color;
    update();
}

void Panel3D::setFloodType(int type)
{
    if (type < FloodNone || type > BottomToTop)
        return;
    floodType_ = type;
    update();
}

void Panel3D::setFloodColor(quint32 color)
{
    floodColor_ = color;
    update();
}

void Panel3D::setFloodPercent(int percent)
{
    // Clamped before the comparison, so 150 after 100 does not trigger a repaint.
    percent = qBound(0, percent, 100);
    if (percent == floodPercent_)
        return;
    floodPercent_ = percent;
    update();
}

void Panel3D::setFloodShowPct(bool show)
{
    floodShowPct_ = show;
    update();
}

void Panel3D::setFloodTextSplit(bool split)
{
    floodTextSplit_ = split;
    update();
}

QString Panel3D::shownText() const
{
    // The percentage replaces the caption only while a flood type is set.
    if (floodType_ != FloodNone && floodShowPct_)
        return QStringLiteral("%1%").arg(floodPercent_);
    QString text = caption_;
    // CR LF is replaced before a lone CR, so it becomes one line break rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QRect Panel3D::innerRect() const
{
    // Mirrors the shrinking in `paintEvent`. For example, a raised outer bevel of width 1, border
    // 3 and no inner bevel give an inset of 4.
    int inset = 0;
    if (bevelOuter_ != BevelNone)
        inset += bevelWidth_;
    // The border gap counts only when at least one bevel is drawn, as in `paintEvent`.
    if (bevelOuter_ != BevelNone || bevelInner_ != BevelNone)
        inset += borderWidth_;
    if (bevelInner_ != BevelNone)
        inset += bevelWidth_;
    return rect().adjusted(inset, inset, -inset, -inset);
}

// Shrinks `r` by one pixel on each side per bevel pixel, so the caller is left with the area
// inside. A raised bevel is light on the top and left and dark on the bottom and right; an inset
// bevel swaps the colours.
void Panel3D::drawBevel(QPainter &p, QRect &r, int bevel) const
{
    if (bevel == BevelNone)
        return;
    const QColor light = Colors::toQColor(bevel == BevelRaised ? kHighlight : kShadow);
    const QColor dark = Colors::toQColor(bevel == BevelRaised ? kShadow : kHighlight);
    // One-pixel rectangles, not lines: every window paints dozens of bevels, and a filled
    // rectangle costs the painter a tenth of a line.
    for (int i = 0; i < bevelWidth_ && r.width() > 1 && r.height() > 1; ++i) {
        // The light edges stop one pixel short, so the corner pixels at the top-right and
        // bottom-left take the dark colour.
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, light);
        p.fillRect(r.left(), r.top(), 1, r.height() - 1, light);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, dark);
        p.fillRect(r.right(), r.top(), 1, r.height(), dark);
        r.adjust(1, 1, -1, -1);
    }
}

QFont Panel3D::captionFont(const QString &text, const QRect &room, int flags) const
{
    // Wrapped text keeps the panel's font; only one-line text is shrunk.
    if (!shrinkToFit_ || wordWrap_)
        return font();
    // A pixel clear of either side.
    return Fonts::fittedToWidth(font(), text, room.adjusted(1, 0, -1, 0), flags);
}

void Panel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Colors::toQColor(backColor_));

    // The working rectangle: each stage draws inside what the previous one left.
    QRect r = rect();
    drawBevel(p, r, bevelOuter_);
    if (bevelOuter_ != BevelNone || bevelInner_ != BevelNone)
        r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawBevel(p, r, bevelInner_);

    QRect bar;
    // An invalid rectangle means the bevels used up the panel, so there is no bar.
    if (floodType_ != FloodNone && floodPercent_ > 0 && r.isValid()) {
        bar = r;
        // A 200-by-40 inner area at 37% gives w = 74 and h = 14; the flood type decides which one
        // is used.
        const int w = r.width() * floodPercent_ / 100;
        const int h = r.height() * floodPercent_ / 100;
        switch (floodType_) {
        case LeftToRight: bar.setWidth(w); break;
        // The bar ends at the inner right edge; with r.right() = 199 and w = 74 it covers columns
        // 126 to 199.
        case RightToLeft: bar.setLeft(r.right() + 1 - w); break;
        case TopToBottom: bar.setHeight(h); break;
        case BottomToTop: bar.setTop(r.bottom() + 1 - h); break;
        }
        p.fillRect(bar, Colors::toQColor(floodColor_));
    }

    const QString text = shownText();
    if (text.isEmpty())
        return;
    int flags = 0;
    if (floodType_ != FloodNone && floodShowPct_) {
        flags = Qt::AlignCenter;
    } else {
        // The alignment number splits into horizontal and vertical parts; 7 gives h = 2 (centre)
        // and v = 1 (middle), and 3 gives right and top.
        const int h = alignment_ / 3;
        const int v = alignment_ % 3;
        flags |= h == 0 ? Qt::AlignLeft : h == 1 ? Qt::AlignRight : Qt::AlignHCenter;
        flags |= v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
        if (wordWrap_)
            flags |= Qt::TextWordWrap;
    }
    // One pixel of clearance on each side, matching what `captionFont` measures against.
    const QRect textRect = r.adjusted(1, 0, -1, 0);
    p.setFont(captionFont(text, textRect, flags));
    // A disabled panel greys its caption, as a disabled control does.
    const QColor disabled = palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(isEnabled() ? Colors::toQColor(foreColor_) : disabled);
    // Split drawing needs a visible bar; with no bar the text goes through the single-colour path
    // below.
    if (floodShowPct_ && floodTextSplit_ && !bar.isEmpty()) {
        // Over the bar the figures take the panel's own colour, so they stay readable.
        p.setClipRegion(QRegion(r).subtracted(bar));
        p.drawText(textRect, flags, text);
        p.setClipRect(bar);
        p.setPen(isEnabled() ? Colors::toQColor(backColor_) : disabled);
        p.drawText(textRect, flags, text);
        return;
    }
    // Clipping to the inner area keeps an overflowing caption off the bevels.
    p.setClipRect(r);
    p.drawText(textRect, flags, text);
}

void Panel3D::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps the release here, not with the panel underneath.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Panel3D::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both the press and the release with the left button, and the release inside
    // the panel; dragging out and releasing elsewhere gives no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
    // Sent for each left, right or middle release, whether or not it made a click.
    if (const int b = mouseButtonNumber(event->button()))
        emit mouseUp(b);
}
