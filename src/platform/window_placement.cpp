#include "platform/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <limits>
#include <utility>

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

bool fixedSized(const QWidget *w)
{
    return w->minimumSize() == w->maximumSize();
}

QMargins marginsBetween(const QRect &frame, const QRect &inner)
{
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The borders last seen on a framed window of each kind: a window manager may give a fixed-size
// window no handle to resize it by, so its frame is lower than a sizable one's.
QMargins &seenMargins(bool fixedSize)
{
    static QMargins seen[2];
    return seen[fixedSize ? 1 : 0];
}

// The window's own borders, once the window manager has framed it; null before.
QMargins ownMargins(const QWidget *w)
{
    if (!w->isVisible())
        return {};
    const QMargins m = marginsBetween(w->frameGeometry(), w->geometry());
    if (!m.isNull() && !w->isMaximized() && !w->isFullScreen())
        seenMargins(fixedSized(w)) = m;
    return m;
}

// The borders the window manager gives a framed window of that kind: those of one on show, else
// those last seen. A maximised window lends its own only when no other is known, as it may have
// no side borders.
QMargins borrowedFrameMargins(bool fixedSize)
{
    QMargins otherKind, maximised;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (frameless(w) || w->isMinimized())
            continue;
        const QMargins m = ownMargins(w);
        if (m.isNull())
            continue;
        if (w->isMaximized() || w->isFullScreen())
            maximised = m;
        else if (fixedSized(w) == fixedSize)
            return m;
        else
            otherKind = m;
    }
    for (const QMargins &m : {seenMargins(fixedSize), otherKind, maximised})
        if (!m.isNull())
            return m;
    return {};
}

bool placingAgain = false;

// Runs a window's placement again at its next exposure, when the window manager has framed it, or
// has answered a change of its size with borders it may have changed meanwhile (leaving the
// maximised state, say). A window whose size stayed may see no exposure: two seconds after it is
// shown the placement is dropped, so a later exposure never takes back where the user put it. One
// placement waits per window, the latest.
class PlaceOnceFramed : public QObject {
public:
    PlaceOnceFramed(QWidget *window, std::function<void()> place)
        : QObject(window), window_(window), place_(std::move(place))
    {
        setObjectName(QStringLiteral("kestrovaPlaceOnceFramed"));
        window->installEventFilter(this);
        if (window->isVisible())
            watchShownWindow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show)
                watchShownWindow();
            return false;
        }
        if (place_ && event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            const std::function<void()> place = std::exchange(place_, {});
            deleteLater();
            placingAgain = true;
            place();
            placingAgain = false;
        }
        return false;
    }

private:
    void watchShownWindow()
    {
        if (QWindow *native = window_->windowHandle(); native && native != watched_) {
            native->installEventFilter(this);
            watched_ = native;
        }
        QTimer::singleShot(2000, this, [this] { deleteLater(); });
    }

    QWidget *window_;
    QPointer<QWindow> watched_;
    std::function<void()> place_;
};

void placeAgainOnceFramed(QWidget *window, std::function<void()> place)
{
    if (placingAgain || frameless(window))
        return;
    delete window->findChild<PlaceOnceFramed *>(QStringLiteral("kestrovaPlaceOnceFramed"), Qt::FindDirectChildrenOnly);
    new PlaceOnceFramed(window, std::move(place));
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
    const QMargins own = ownMargins(window);
    return window->geometry().marginsAdded(own.isNull() ? borrowedFrameMargins(fixedSized(window)) : own);
}

void setFrame(QWidget *window, const QRect &frame, bool fixedSize)
{
    const QMargins own = frameless(window) ? QMargins() : ownMargins(window);
    const bool guessed = !frameless(window) && own.isNull();
    const QRect inner = frame.marginsRemoved(guessed ? borrowedFrameMargins(fixedSize) : own);
    const bool resized = window->isVisible() && inner.size() != window->size();
    if (fixedSize)
        window->setFixedSize(inner.size());
    window->setGeometry(inner);
    // Borders known may still be those of the window's last state, until the window manager answers.
    if (guessed || resized)
        placeAgainOnceFramed(window, [window, frame, fixedSize] { setFrame(window, frame, fixedSize); });
}

void placeWhole(QWidget *window, const QRect &frame)
{
    // A window's position is its frame's corner.
    window->move(wholeWithin(frame, screenArea(frame)).topLeft());
    if (ownMargins(window).isNull())
        placeAgainOnceFramed(
            window, [window, frame] { placeWhole(window, QRect(frame.topLeft(), expectedFrame(window).size())); });
}

void centreWhole(QWidget *window, const QRect &over, int down)
{
    placeWhole(window, centredOn(expectedFrame(window).size(), over, down));
    if (ownMargins(window).isNull())
        placeAgainOnceFramed(window, [window, over, down] { centreWhole(window, over, down); });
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
