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
#include <optional>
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

// Holds a window at a frame: its place until the window manager has put it there, its size for as
// long as the frame is held. It goes by what the window manager reports, never by time: a window
// the window manager still holds maximised (a switch out of full screen, answered late on a busy
// machine) is left alone until it reports the window back in its normal state, as a frame set
// before then is lost to the place it restores the window to.
class FrameHolder : public QObject {
public:
    static FrameHolder *of(QWidget *window)
    {
        auto *holder =
            window->findChild<FrameHolder *>(QStringLiteral("kestrovaFrameHolder"), Qt::FindDirectChildrenOnly);
        return holder ? holder : new FrameHolder(window);
    }

    void hold(const QRect &frame, bool fixedSize)
    {
        frame_ = frame;
        fixedSize_ = fixedSize;
        placed_ = false;
        triesLeft_ = kTries;
        if (window_->isVisible())
            apply();
        else
            setInner(frame.marginsRemoved(frameless(window_) ? QMargins() : borrowedFrameMargins(fixedSize)), true);
    }

    void release()
    {
        frame_.reset();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show) {
                watchNativeWindow();
                applyLater();
            }
            return false;
        }
        if (watched != native_ || !event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            reported_ = native_->windowStates();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            break;
        default:
            return false;
        }
        // The place and borders the window manager gives the window it holds maximised, as the
        // window asked: its answer to a request of the normal state may come in either order.
        if ((reported_ & kScreenSized) && (window_->windowState() & kScreenSized)) {
            screenSizedPlace_ = native_->geometry();
            screenSizedMargins_ = native_->frameMargins();
        }
        applyLater();
        return false;
    }

private:
    // Requests of a place that the window manager answers with another are not made for ever.
    static constexpr int kTries = 12;
    static constexpr Qt::WindowStates kScreenSized = Qt::WindowMaximized | Qt::WindowFullScreen;
    static constexpr Qt::WindowStates kNotNormal = kScreenSized | Qt::WindowMinimized;

    explicit FrameHolder(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("kestrovaFrameHolder"));
        window->installEventFilter(this);
        watchNativeWindow();
    }

    void watchNativeWindow()
    {
        QWindow *native = window_->windowHandle();
        if (!native || native == native_)
            return;
        if (native_)
            native_->removeEventFilter(this);
        native_ = native;
        native->installEventFilter(this);
        reported_ = native->windowStates();
        screenSizedPlace_ = QRect();
    }

    // After the event that asks has reached the window: the window's own idea of its place is then
    // the window manager's, and a request for the place it thinks it has already is not dropped.
    void applyLater()
    {
        if (!frame_ || applyPending_)
            return;
        applyPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                applyPending_ = false;
                apply();
            },
            Qt::QueuedConnection);
    }

    void apply()
    {
        if (!frame_ || !window_->isVisible() || !native_ || ((window_->windowState() | reported_) & kNotNormal))
            return;
        // Reported back in its normal state, the window keeps the place and borders of the
        // maximised state until the window manager's next answer of its place.
        if (screenSizedPlace_.isValid()) {
            if (native_->geometry() == screenSizedPlace_ && native_->frameMargins() == screenSizedMargins_)
                return;
            screenSizedPlace_ = QRect();
        }
        // The borders the window manager gives it now; guessed until it has framed the window.
        const QMargins own = frameless(window_) ? QMargins() : native_->frameMargins();
        const bool framed = frameless(window_) || !own.isNull();
        // Placed once: from then on the user may move it where the user likes.
        if (!placed_ && framed && native_->frameGeometry() == *frame_)
            placed_ = true;
        setInner(frame_->marginsRemoved(framed ? own : borrowedFrameMargins(fixedSize_)), !placed_);
    }

    void setInner(const QRect &inner, bool place)
    {
        if (fixedSize_ && (window_->minimumSize() != inner.size() || window_->maximumSize() != inner.size()))
            window_->setFixedSize(inner.size());
        if (place && triesLeft_-- > 0)
            window_->setGeometry(inner);
    }

    QWidget *window_;
    QPointer<QWindow> native_;
    Qt::WindowStates reported_;
    std::optional<QRect> frame_;
    bool fixedSize_ = false;
    bool placed_ = false;
    QRect screenSizedPlace_;
    QMargins screenSizedMargins_;
    bool applyPending_ = false;
    int triesLeft_ = 0;
};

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
    FrameHolder::of(window)->hold(frame, fixedSize);
}

void releaseFrame(QWidget *window)
{
    FrameHolder::of(window)->release();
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
