/*
 * Measures how a Qt program's windows respond on an X server: XTEST fakes pointer input and DAMAGE
 * reports when the server receives window drawings. open checks the server and builds the probe,
 * which registers a damage object for each top-level Qt window, both existing and later ones found
 * through an application event filter. A reader thread blocks on the X connection, records each
 * window's drawings in drawn_ under mutex_, and posts serveWaiters to the Qt thread. click and
 * whenPainted hand their times back through callbacks, and the destructor stops the reader by
 * sending an X message to its own wake window.
 */
#include "screen_probe.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

// A user's pointer comes to rest before the press; a button that never shows the hover (covered,
// say) is clicked after this anyway.
constexpr int kHoverWaitMs = 300;
// Drawings kept per window: far more than one opening makes.
constexpr qsizetype kKeptDrawings = 256;

} // namespace

// A monotonic clock, so the time differences taken by click and the waiters are unaffected by
// changes to the wall clock.
qint64 ScreenProbe::nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// On any failure, prints the reason to stderr, closes the connection and returns an empty pointer.
std::unique_ptr<ScreenProbe> ScreenProbe::open()
{
    int screen = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screen);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "screen probe: no X display\n");
        xcb_disconnect(connection);
        return {};
    }
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(connection, &xcb_test_id);
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!test || !test->present || !damage || !damage->present) {
        std::fprintf(stderr, "screen probe: the X server has no %s extension\n",
                     !test || !test->present ? "XTEST" : "DAMAGE");
        xcb_disconnect(connection);
        return {};
    }
    // The server takes DAMAGE requests only once the version is agreed.
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen number that xcb_connect reported; roots.rem > 1 stops at the last
    // screen, so the iterator never runs past the end.
    for (; screen > 0 && roots.rem > 1; --screen)
        xcb_screen_next(&roots);
    // first_event is the base of DAMAGE's event codes; readEvents adds XCB_DAMAGE_NOTIFY to it to
    // recognise notifications.
    return std::unique_ptr<ScreenProbe>(new ScreenProbe(connection, roots.data->root, damage->first_event));
}

ScreenProbe::ScreenProbe(xcb_connection_t *connection, quint32 root, quint8 damageEvent)
    : connection_(connection), root_(root), damageEvent_(damageEvent)
{
    wakeWindow_ = xcb_generate_id(connection_);
    // A 1×1 input-only window off screen, used only as the target of the destructor's wake
    // message.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, wakeWindow_, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_flush(connection_);
    QCoreApplication::instance()->installEventFilter(this);
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->handle())
            watch(quint32(window->winId()));
    // Started last, after the wake window exists and the current windows are watched, because the
    // destructor relies on that window to end the thread.
    reader_ = std::thread([this] { readEvents(); });
}

ScreenProbe::~ScreenProbe()
{
    // A message with no event mask goes to the window's maker: the reading thread itself.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = wakeWindow_;
    xcb_send_event(connection_, 0, wakeWindow_, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_flush(connection_);
    // The thread is joined before disconnecting, so it is never left waiting on a closed
    // connection.
    reader_.join();
    xcb_disconnect(connection_);
}

void ScreenProbe::watch(quint32 window)
{
    // Made and confirmed before the window can be mapped, so its first drawing is seen.
    const quint32 damage = xcb_generate_id(connection_);
    // A checked request waits for the server's reply; if creation fails, for example because the
    // window is already gone, the window is left unwatched.
    if (xcb_generic_error_t *error = xcb_request_check(
            connection_,
            xcb_damage_create_checked(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX))) {
        std::free(error);
        return;
    }
    damages_.insert(window, damage);
}

bool ScreenProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface) {
        auto *window = qobject_cast<QWindow *>(watched);
        // Only top-level windows are tracked, which matches the windows gathered in the
        // constructor.
        if (window && !window->parent()) {
            const auto *surface = static_cast<QPlatformSurfaceEvent *>(event);
            const auto id = quint32(window->winId());
            if (surface->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated) {
                watch(id);
            } else {
                // The server drops the window's damage object with the window.
                damages_.remove(id);
                const std::lock_guard lock(mutex_);
                drawn_.remove(id);
            }
        }
    }
    return false;
}

void ScreenProbe::readEvents()
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection_)) {
        const qint64 ns = nowNs();
        // The mask clears the high bit that marks events delivered through SendEvent, so the
        // destructor's message still compares equal to XCB_CLIENT_MESSAGE.
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE && reinterpret_cast<xcb_client_message_event_t *>(event)->window == wakeWindow_) {
            std::free(event);
            return;
        }
        if (type == quint8(damageEvent_ + XCB_DAMAGE_NOTIFY)) {
            const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            // Emptied at once, so that the next drawing reports again.
            xcb_damage_subtract(connection_, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection_);
            {
                const std::lock_guard lock(mutex_);
                // operator[] creates an empty list the first time a window reports a drawing.
                QList<Drawn> &drawn = drawn_[notify->drawable];
                drawn.append({ns, QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height),
                              QSize(notify->geometry.width, notify->geometry.height)});
                // The 257th drawing of a window pushes out its oldest one.
                if (drawn.size() > kKeptDrawings)
                    drawn.removeFirst();
            }
            // Queued so that serveWaiters and the callbacks run on the Qt thread rather than the
            // reader.
            QMetaObject::invokeMethod(this, [this] { serveWaiters(); }, Qt::QueuedConnection);
        }
        std::free(event);
    }
}

void ScreenProbe::click(QWidget *target, std::function<void(qint64)> sent)
{
    const QPoint at = target->mapToGlobal(target->rect().center());
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, qint16(at.x()), qint16(at.y()), 0);
    xcb_flush(connection_);
    const qint64 movedNs = nowNs();
    auto *rest = new QTimer(this);
    // The QPointer becomes null if the button is destroyed, and the click then goes ahead at once.
    connect(rest, &QTimer::timeout, this, [this, rest, movedNs, button = QPointer<QWidget>(target), sent] {
        // The timer fires every millisecond. It waits until the button shows the hover or 300 ms
        // have passed since the move, whichever comes first.
        if (button && !button->underMouse() && nowNs() - movedNs < kHoverWaitMs * 1000000LL)
            return;
        rest->deleteLater();
        rest->disconnect();
        const qint64 ns = nowNs();
        // Press and release of button 1 at the pointer's current position; the time is read before
        // they are sent.
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0, 0, 0);
        xcb_flush(connection_);
        sent(ns);
    });
    rest->start(1);
}

void ScreenProbe::whenPainted(QWidget *window, qint64 sinceNs, std::function<void(qint64)> then, int timeoutMs)
{
    // The deadline is in nanoseconds; with timeoutMs 2000 it is now plus 2,000,000,000.
    waiters_.append({quint32(window->internalWinId()), sinceNs, std::move(then), nowNs() + timeoutMs * 1000000LL});
    // A precise timer never fires before its time, so the waiter is due when it comes.
    QTimer::singleShot(std::chrono::milliseconds(timeoutMs), Qt::PreciseTimer, this, [this] { serveWaiters(); });
    // Also served at once, in case a matching drawing has already been recorded.
    QMetaObject::invokeMethod(this, [this] { serveWaiters(); }, Qt::QueuedConnection);
}

void ScreenProbe::serveWaiters()
{
    QList<std::pair<std::function<void(qint64)>, qint64>> ready;
    const qint64 now = nowNs();
    for (auto it = waiters_.begin(); it != waiters_.end();) {
        QList<Drawn> drawn;
        {
            const std::lock_guard lock(mutex_);
            // A copy is taken under the lock, so the reader is not blocked while the coverage is
            // worked out.
            drawn = drawn_.value(it->window);
        }
        // The window's first picture is one drawing of all of it (Qt sends its whole backing
        // store on an exposure); the bounding boxes are added up in case the server splits it.
        qint64 painted = -1;
        QRect covered;
        for (const Drawn &d : std::as_const(drawn)) {
            if (d.ns < it->sinceNs)
                continue;
            covered |= d.area;
            // Example: for an 800×600 window drawn as two strips, 800×300 at y 0 and then 800×300
            // at y 300, the union covers the window only after the second strip, so painted takes
            // the second strip's time.
            if (covered.contains(QRect(QPoint(0, 0), d.size))) {
                painted = d.ns;
                break;
            }
        }
        // A waiter whose deadline passes with no full picture receives -1.
        if (painted >= 0 || now >= it->deadlineNs) {
            ready.append({std::move(it->then), painted});
            it = waiters_.erase(it);
        } else {
            ++it;
        }
    }
    // The callbacks run after the loop, since a callback may call whenPainted and append to
    // waiters_ while it is being iterated.
    for (auto &[then, ns] : ready)
        then(ns);
}
