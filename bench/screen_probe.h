#pragma once
// The X server's own view of a window opening: a real click sent through XTest, and the moment
// the server has drawn the whole of a window, read from DAMAGE events on a connection and a thread
// of the probe's own. Timed this way a figure holds what the user waits for, the input's way in
// through the server and the picture's way out, and not only the program's handlers.
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QWidget;
struct xcb_connection_t;

class ScreenProbe : public QObject {
public:
    // Null, with the reason on stderr, when the display has no XTest or no DAMAGE. Made after the
    // QApplication and before the first window, so every window is watched from its creation.
    static std::unique_ptr<ScreenProbe> open();
    ~ScreenProbe() override;

    // The monotonic clock the figures are in, in nanoseconds.
    static qint64 nowNs();

    // A left click on `target` as a user makes it: the pointer first rests over it (its hover look
    // is drawn before the press), then the press and the release go out together. `sent` gets the
    // time the press was sent, from the event loop.
    void click(QWidget *target, std::function<void(qint64 sentNs)> sent);
    // Calls `then`, from the event loop, with the time by which the server had drawn every pixel of
    // `window` since `sinceNs`, or with -1 when it has not done so within `timeoutMs`.
    void whenPainted(QWidget *window, qint64 sinceNs, std::function<void(qint64 paintedNs)> then,
                     int timeoutMs = 20000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Drawn {
        qint64 ns;
        QRect area;
        QSize size;
    };
    struct Waiter {
        quint32 window;
        qint64 sinceNs;
        std::function<void(qint64)> then;
        qint64 deadlineNs;
    };

    explicit ScreenProbe(xcb_connection_t *connection, quint32 root, quint8 damageEvent);
    void watch(quint32 window);
    void readEvents();
    void serveWaiters();

    xcb_connection_t *connection_;
    quint32 root_;
    quint8 damageEvent_;
    // The probe's own small window: a message to it wakes the reading thread to end.
    quint32 wakeWindow_ = 0;
    std::thread reader_;
    std::mutex mutex_;
    QHash<quint32, quint32> damages_;
    QHash<quint32, QList<Drawn>> drawn_;
    QList<Waiter> waiters_;
};
