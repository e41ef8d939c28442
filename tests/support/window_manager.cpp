#include "window_manager.h"

#include "platform/window_placement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

xcb_connection_t *xcbConnection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

} // namespace

bool onXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool screenIs(const QSize &size)
{
    return !onXServer() || QGuiApplication::primaryScreen()->size() == size;
}

QRect smallerDisplayFrame(const QSize &screen)
{
    const QSize frame(800, 600);
    return {QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2), frame};
}

namespace {

// The window states Qt has heard from the window manager, for each window: installed as the
// application starts, so none is missed.
class HeardStates : public QObject {
public:
    static HeardStates &instance()
    {
        static HeardStates heard;
        return heard;
    }
    Qt::WindowStates of(const QWindow *window) const { return states_.value(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous() && watched->isWindowType())
            states_.insert(static_cast<QWindow *>(watched), static_cast<QWindow *>(watched)->windowStates());
        return false;
    }

private:
    QHash<const QObject *, Qt::WindowStates> states_;
};

void listenForStates()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QCoreApplication::instance()->installEventFilter(&HeardStates::instance());
}
Q_COREAPP_STARTUP_FUNCTION(listenForStates)

// The window's own area and the borders around it, as the X server holds them.
std::pair<QRect, QMargins> placeOnScreen(const QWidget *window)
{
    xcb_connection_t *c = onXServer() ? xcbConnection() : nullptr;
    if (!c || !window->windowHandle())
        return {window->geometry(), window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins()};
    const xcb_window_t id = xcb_window_t(window->winId());
    const ReplyPtr<xcb_translate_coordinates_reply_t> corner(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, rootOf(c), 0, 0), nullptr), &std::free);
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr),
                                                      &std::free);
    if (!corner || !geometry)
        return {};
    QMargins borders;
    const ReplyPtr<xcb_get_property_reply_t> extents(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, id, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr),
        &std::free);
    if (extents && extents->format == 32 && xcb_get_property_value_length(extents.get()) == 16) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(extents.get()));
        borders = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    }
    return {QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height), borders};
}

} // namespace

QRect frameOnScreen(const QWidget *window)
{
    const auto [inner, borders] = placeOnScreen(window);
    return inner.marginsAdded(borders);
}

bool placedOnScreen(const QWidget *window)
{
    // Qt has heard all the window manager said: its place and the window system's borders (the
    // widget's are those it last moved with) are the X server's.
    const auto [inner, borders] = placeOnScreen(window);
    return !WindowPlacement::placing(window) && window->windowHandle() && window->geometry() == inner
        && window->windowHandle()->frameMargins() == borders;
}

QByteArray placeReport(const QWidget *window)
{
    const auto [inner, borders] = placeOnScreen(window);
    const auto text = [](const QRect &r, const QMargins &m) {
        return QStringLiteral("%1x%2+%3+%4 (borders %5,%6,%7,%8)")
            .arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y())
            .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
    };
    const QMargins qtBorders = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    return (QStringLiteral("on screen ") + text(inner, borders) + QStringLiteral(", in Qt ")
            + text(window->geometry(), qtBorders)
            + (WindowPlacement::placing(window) ? QStringLiteral(", still placing") : QString()))
        .toUtf8();
}

bool maximisedOnScreen(const QWidget *window)
{
    xcb_connection_t *c = onXServer() ? xcbConnection() : nullptr;
    if (!c || !window->windowHandle())
        return window->isMaximized();
    const ReplyPtr<xcb_get_property_reply_t> state(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, xcb_window_t(window->winId()), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
            nullptr),
        &std::free);
    if (!state || state->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get()));
    const int count = xcb_get_property_value_length(state.get()) / 4;
    const auto has = [&](const char *name) { return std::find(atoms, atoms + count, atom(c, name)) != atoms + count; };
    // And Qt has heard it: a restore that came before Qt heard of the maximised state would not be
    // heard at all, as Qt tells only a state that differs from the one it last told.
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ")
        && HeardStates::instance().of(window->windowHandle()).testFlag(Qt::WindowMaximized);
}

namespace {

// Asks the window manager, as a title bar or a pager does, to change `window` (a client message of
// `type` to the screen).
void askWindowManager(xcb_connection_t *c, const QWidget *window, const char *type, std::array<uint32_t, 4> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom(c, type);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

} // namespace

void restoreFromTitleBar(QWidget *window)
{
    if (xcb_connection_t *c = onXServer() ? xcbConnection() : nullptr) {
        // Take the maximised state away (0), asked by the user (2).
        askWindowManager(c, window, "_NET_WM_STATE",
                         {0, atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"), 2});
    } else {
        window->showNormal();
    }
}

void minimiseByWindowManager(QWidget *window)
{
    if (xcb_connection_t *c = onXServer() ? xcbConnection() : nullptr)
        askWindowManager(c, window, "WM_CHANGE_STATE", {3 /* iconic */, 0, 0, 0});
    else
        window->showMinimized();
}

void moveByWindowManager(QWidget *window, const QPoint &corner)
{
    if (xcb_connection_t *c = onXServer() ? xcbConnection() : nullptr) {
        // The frame's corner (north-west gravity), x and y given, asked by the user.
        askWindowManager(c, window, "_NET_MOVERESIZE_WINDOW",
                         {1 | (1 << 8) | (1 << 9) | (2 << 12), uint32_t(corner.x()), uint32_t(corner.y()), 0});
    } else {
        window->move(corner);
    }
}

WindowManagerPaused::WindowManagerPaused()
{
    if (onXServer())
        pid_ = qEnvironmentVariableIntValue("KESTROVA_WINDOW_MANAGER_PID");
    if (pid_ > 0)
        ::kill(pid_t(pid_), SIGSTOP);
}

WindowManagerPaused::~WindowManagerPaused()
{
    if (pid_ > 0)
        ::kill(pid_t(pid_), SIGCONT);
}
