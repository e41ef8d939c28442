#include "platform/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <limits>

namespace WindowPlacement {
namespace {

std::function<QRect()> &centreFrameSource()
{
    static std::function<QRect()> source;
    return source;
}

bool frameless(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::FramelessWindowHint);
}

QMargins marginsBetween(const QRect &frame, const QRect &inner)
{
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The borders the window manager gives a framed window: those of a framed window on show. A
// maximised one lends its own only when no other shows, as it may have no side borders.
QMargins borrowedFrameMargins()
{
    QMargins found;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || frameless(w) || w->isMinimized())
            continue;
        const QMargins m = marginsBetween(w->frameGeometry(), w->geometry());
        if (m.isNull())
            continue;
        found = m;
        if (!w->isMaximized() && !w->isFullScreen())
            break;
    }
    return found;
}

// The free area of the screen the frame falls on, or of the screen nearest to it.
QRect screenArea(const QRect &frame)
{
    const QPoint centre = frame.center();
    QScreen *best = QGuiApplication::screenAt(centre);
    if (!best) {
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (QScreen *s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            const qint64 dx = qMax(0, qMax(g.left() - centre.x(), centre.x() - g.right()));
            const qint64 dy = qMax(0, qMax(g.top() - centre.y(), centre.y() - g.bottom()));
            if (dx * dx + dy * dy < nearest) {
                nearest = dx * dx + dy * dy;
                best = s;
            }
        }
    }
    return best ? best->availableGeometry() : QRect();
}

int clampStart(int start, int length, int areaStart, int areaLength)
{
    return qMax(areaStart, qMin(start, areaStart + areaLength - length));
}

} // namespace

QRect wholeWithin(const QRect &frame, const QRect &area)
{
    if (area.isEmpty())
        return frame;
    return {clampStart(frame.left(), frame.width(), area.left(), area.width()),
            clampStart(frame.top(), frame.height(), area.top(), area.height()), frame.width(), frame.height()};
}

QRect centredOn(const QSize &frameSize, const QRect &over, int down)
{
    const auto start = [](int overStart, int overLength, int length) {
        return overStart + int(std::floor((overLength - length) / 2.0));
    };
    return {start(over.left(), over.width(), frameSize.width()),
            start(over.top(), over.height(), frameSize.height()) + down, frameSize.width(), frameSize.height()};
}

QRect expectedFrame(const QWidget *window)
{
    if (frameless(window))
        return window->geometry();
    const QRect frame = window->frameGeometry();
    if (window->isVisible() && frame != window->geometry())
        return frame;
    return window->geometry().marginsAdded(borrowedFrameMargins());
}

void placeWhole(QWidget *window, const QRect &frame)
{
    // A window's position is its frame's corner.
    window->move(wholeWithin(frame, screenArea(frame)).topLeft());
}

void centreWhole(QWidget *window, const QRect &over, int down)
{
    placeWhole(window, centredOn(expectedFrame(window).size(), over, down));
}

void setCentreFrame(std::function<QRect()> frame)
{
    centreFrameSource() = std::move(frame);
}

void centreOnProgram(QWidget *box)
{
    QRect over = centreFrameSource() ? centreFrameSource()() : QRect();
    if (over.isEmpty() && box->parentWidget())
        over = expectedFrame(box->parentWidget()->window());
    if (over.isEmpty())
        over = screenArea(expectedFrame(box));
    centreWhole(box, over);
}

} // namespace WindowPlacement
