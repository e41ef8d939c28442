#include "platform/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

// What the window manager said and what was asked of it: QT_LOGGING_RULES="kestrova.placement.debug=true".
Q_LOGGING_CATEGORY(lcPlacement, "kestrova.placement", QtWarningMsg)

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

// The borders last seen on a framed window of each kind: a window manager may give a fixed-size
// window no handle to resize it by, so its frame is lower than a sizable one's.
QMargins &seenMargins(bool fixedSize)
{
    static QMargins seen[2];
    return seen[fixedSize ? 1 : 0];
}

bool waitingForWindowManager(const QWidget *w);

// The window's own borders, once the window manager has framed it; null before. The window
// system's, not the widget's: a widget keeps the borders it last saw until it next moves or
// resizes, and leaving the maximised state changes them with neither. Those of a window still
// being placed may be those of the state it leaves: they are not kept for others.
QMargins ownMargins(const QWidget *w)
{
    const QWindow *native = w->windowHandle();
    if (!w->isVisible() || !native)
        return {};
    const QMargins m = native->frameMargins();
    if (!m.isNull() && !w->isMaximized() && !w->isFullScreen() && !waitingForWindowManager(w))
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

// Where a window is to stand: its inner place for the borders the window manager gives it.
using InnerPlace = std::function<QRect(const QMargins &)>;

// Places a window and, where asked, holds it at one size, then waits until the window manager
// agrees. Every word the window manager sends about the window (a state, a place, a size, an
// exposure) is answered by asking again where the window does not stand as asked: the window
// manager answers late and in any order (a window leaving the maximised state is handed back the
// place it had before, a request made earlier lands after a later one), and the borders Qt knows
// change with no event at all. A window the window manager still holds maximised is not asked
// while it does: a place asked then is lost to the place it restores.
//
// One stopping rule: the wait ends at the first quiet spell (kQuietMs without a word from the
// window manager or a request of ours) that finds the window in its normal state where it was
// asked, or after kRequests requests. A window manager that never answers leaves Qt's place the
// one asked, so the first quiet spell ends the wait: the window stays as asked, at its one size.
// From then on the user may move it anywhere. A window that has not come on screen by then (a
// window manager too busy to map it), or that is hidden meanwhile, is waited for again once it
// comes.
class FramePlacer : public QObject {
public:
    static FramePlacer *find(const QWidget *window)
    {
        return window->findChild<FramePlacer *>(QStringLiteral("kestrovaFramePlacer"), Qt::FindDirectChildrenOnly);
    }
    static FramePlacer *of(QWidget *window)
    {
        FramePlacer *placer = find(window);
        return placer ? placer : new FramePlacer(window);
    }

    // A window not shown yet is placed at once with the borders of a framed window of its kind.
    void place(InnerPlace inner, bool fixedSize)
    {
        inner_ = std::move(inner);
        fixedSize_ = fixedSize;
        if (window_->isVisible()) {
            startWait();
            ask();
        } else {
            quiet_.stop();
            resume_ = Resume::OnShow;
            setInnerPlace(inner_(currentMargins()));
        }
    }

    void release()
    {
        inner_ = {};
        fixedSize_ = false;
        resume_ = Resume::No;
        quiet_.stop();
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    bool waiting() const { return quiet_.isActive() || resume_ == Resume::OnShow; }

    // The frame being asked for, while the wait lasts.
    std::optional<QRect> frameAsked() const
    {
        if (!inner_ || !waiting())
            return std::nullopt;
        const QMargins m = currentMargins();
        return inner_(m).marginsAdded(m);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show) {
                watchNativeWindow();
                if (resume_ == Resume::OnShow)
                    startWait();
            } else if (event->type() == QEvent::Hide && quiet_.isActive()) {
                quiet_.stop();
                resume_ = Resume::OnShow;
            } else if (event->type() == QEvent::Move && !event->spontaneous() && !requesting_ && quiet_.isActive()) {
                // Moved by the program meanwhile: that place is the one it is to have.
                quiet_.stop();
                resume_ = Resume::No;
            }
            return false;
        }
        if (watched != native_ || !event->spontaneous())
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            reported_ = native_->windowStates();
            break;
        case QEvent::Expose:
            if (resume_ == Resume::OnExposure && native_->isExposed())
                startWait();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            break;
        default:
            return false;
        }
        qCDebug(lcPlacement) << window_ << event->type() << reported_ << window_->geometry() << native_->frameMargins()
                             << "waiting" << quiet_.isActive();
        if (quiet_.isActive()) {
            quiet_.start();
            askLater();
        }
        return false;
    }

private:
    static constexpr int kQuietMs = 400;
    static constexpr int kRequests = 12;
    static constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;
    enum class Resume { No, OnShow, OnExposure };

    explicit FramePlacer(QWidget *window) : QObject(window), window_(window)
    {
        setObjectName(QStringLiteral("kestrovaFramePlacer"));
        quiet_.setSingleShot(true);
        quiet_.setInterval(kQuietMs);
        connect(&quiet_, &QTimer::timeout, this, [this] { quietSpell(); });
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
    }

    void startWait()
    {
        resume_ = Resume::No;
        requests_ = 0;
        quiet_.start();
        askLater();
    }

    QMargins currentMargins() const
    {
        if (frameless(window_))
            return {};
        const QMargins own = ownMargins(window_);
        return own.isNull() ? borrowedFrameMargins(fixedSize_ || fixedSized(window_)) : own;
    }

    // Once the event in hand has reached the window: Qt's idea of its place is then the window
    // manager's.
    void askLater()
    {
        if (askPending_)
            return;
        askPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                askPending_ = false;
                ask();
            },
            Qt::QueuedConnection);
    }

    bool normalReported() const { return !((window_->windowState() | reported_) & kNotNormal); }

    void ask()
    {
        if (inner_ && quiet_.isActive() && window_->isVisible() && normalReported())
            (void)request();
    }

    void quietSpell()
    {
        qCDebug(lcPlacement) << window_ << "quiet at" << window_->geometry() << ownMargins(window_);
        // Put in another state meanwhile (maximised, minimised by the user): nothing to place.
        if (!inner_ || !window_->isVisible() || (window_->windowState() & kNotNormal) || request())
            return;
        if (native_ && !native_->isExposed())
            resume_ = Resume::OnExposure;
    }

    // Asks for the place where the window does not stand there yet, while requests remain; tells
    // whether it asked.
    bool request()
    {
        const QRect inner = inner_(currentMargins());
        const bool there = normalReported() && window_->geometry() == inner
            && (!fixedSize_ || (window_->minimumSize() == inner.size() && window_->maximumSize() == inner.size()));
        if (there || requests_ >= kRequests)
            return false;
        ++requests_;
        qCDebug(lcPlacement) << window_ << "asks" << inner << "at" << window_->geometry() << reported_ << requests_;
        // Still held maximised after a quiet spell: the normal state is asked again.
        if (native_ && !normalReported())
            native_->setWindowStates(window_->windowState());
        setInnerPlace(inner);
        quiet_.start();
        return true;
    }

    void setInnerPlace(const QRect &inner)
    {
        // The one size first, then the place: a window manager may give a window of one size other
        // borders, and does so only when it next places it. Setting the size may resize the window
        // where Qt last heard it stood; the place asked next follows that request.
        if (fixedSize_ && (window_->minimumSize() != inner.size() || window_->maximumSize() != inner.size())) {
            const QScopedValueRollback<bool> requesting(requesting_, true);
            window_->setFixedSize(inner.size());
        }
        if (window_->geometry() != inner) {
            const QScopedValueRollback<bool> requesting(requesting_, true);
            window_->setGeometry(inner);
        }
        // Where the widget had the place already, a size asked alone went to where Qt's window last
        // was: the whole place is asked of the window system.
        if (QWindow *native = window_->windowHandle(); native && native->geometry() != inner)
            native->setGeometry(inner);
    }

    QWidget *window_;
    QPointer<QWindow> native_;
    Qt::WindowStates reported_;
    InnerPlace inner_;
    bool fixedSize_ = false;
    Resume resume_ = Resume::No;
    bool askPending_ = false;
    bool requesting_ = false;
    int requests_ = 0;
    QTimer quiet_;
};

bool waitingForWindowManager(const QWidget *w)
{
    const FramePlacer *placer = FramePlacer::find(w);
    return placer && placer->waiting();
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

QRect wholeClearOf(const QRect &frame, const QRect &keep, const QRect &area, const QSize &least)
{
    const QRect whole = wholeWithin(frame, area);
    if (!whole.intersects(keep))
        return whole;
    const QRect beside[] = {QRect(area.topLeft(), QPoint(keep.left() - 1, area.bottom())),
                            QRect(QPoint(keep.right() + 1, area.top()), area.bottomRight()),
                            QRect(area.topLeft(), QPoint(area.right(), keep.top() - 1)),
                            QRect(QPoint(area.left(), keep.bottom() + 1), area.bottomRight())};
    const auto distance = [&whole](const QRect &r) { return (r.topLeft() - whole.topLeft()).manhattanLength(); };
    QRect best = whole;
    qint64 bestSize = 0;
    for (const QRect &part : beside) {
        if (part.width() < least.width() || part.height() < least.height())
            continue;
        const QRect fitted = wholeWithin(QRect(whole.topLeft(), whole.size().boundedTo(part.size())), part);
        const qint64 size = qint64(fitted.width()) * fitted.height();
        if (size > bestSize || (size == bestSize && distance(fitted) < distance(best))) {
            best = fitted;
            bestSize = size;
        }
    }
    return best;
}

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

QRect expectedFrame(const QWidget *window)
{
    if (frameless(window))
        return window->geometry();
    const QMargins own = ownMargins(window);
    return window->geometry().marginsAdded(own.isNull() ? borrowedFrameMargins(fixedSized(window)) : own);
}

void setFrame(QWidget *window, const QRect &frame, bool fixedSize)
{
    FramePlacer::of(window)->place([frame](const QMargins &m) { return frame.marginsRemoved(m); }, fixedSize);
}

void releaseFrame(QWidget *window)
{
    FramePlacer::of(window)->release();
}

void moveFrameTo(QWidget *window, const QPoint &corner)
{
    FramePlacer::of(window)->place(
        [window, corner](const QMargins &m) { return QRect(corner + QPoint(m.left(), m.top()), window->size()); },
        false);
}

void placeWhole(QWidget *window, const QRect &frame)
{
    // The window's size as it is when placed: a box may take its size as it shows.
    FramePlacer::of(window)->place(
        [window, corner = frame.topLeft()](const QMargins &m) {
            const QRect whole(corner, window->size().grownBy(m));
            return wholeWithin(whole, screenArea(whole)).marginsRemoved(m);
        },
        false);
}

void centreWhole(QWidget *window, const QRect &over, int down)
{
    FramePlacer::of(window)->place(
        [window, over, down](const QMargins &m) {
            const QRect centred = centredOn(window->size().grownBy(m), over, down);
            return wholeWithin(centred, screenArea(centred)).marginsRemoved(m);
        },
        false);
}

bool placing(const QWidget *window)
{
    return waitingForWindowManager(window);
}

QRect frameInPlace(const QWidget *window)
{
    const FramePlacer *placer = FramePlacer::find(window);
    const std::optional<QRect> asked = placer ? placer->frameAsked() : std::nullopt;
    return asked ? *asked : expectedFrame(window);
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

void restoreFromMinimised(QWidget *window)
{
    // Mapping a hidden window would show it behind Qt's back.
    if (!window->isVisible() || !window->isMinimized())
        return;
    // Asked for its state without the minimising, Qt would also have the window manager take the
    // maximised state away and give it back, and the window can come back at its restored size.
    // Mapping the window again is the window manager's own restore.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection =
        x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
    if (connection && window->windowHandle()) {
        xcb_map_window(connection, xcb_window_t(window->winId()));
        xcb_flush(connection);
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

} // namespace WindowPlacement
