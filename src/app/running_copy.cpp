#include "app/running_copy.h"

#include "platform/services.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A plain Unix socket, not Qt's network library: that library and the ones it brings cost every
// start several milliseconds of loading, for one connection a copy may never get.

namespace {

std::optional<sockaddr_un> addressOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

const sockaddr *asSockaddr(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

} // namespace

// The user's own runtime folder keeps other users away; the folder's real path, hashed, fits
// any path into a socket's short name.
QString RunningCopy::socketPath(const QString &dataFolder)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QFileInfo info(dataFolder);
    const QString path = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(dir).filePath(QStringLiteral("kestrova-%1.socket").arg(QString::fromLatin1(hash)));
}

RunningCopy::RunningCopy(const QString &dataFolder)
    : folder_(dataFolder), socketPath_(socketPath(dataFolder)), lock_(QDir(dataFolder).filePath(LockFileName))
{
    // Age never makes a lock stale: a copy may run for days. Only a holder that is gone does.
    lock_.setStaleLockTime(0);
}

RunningCopy::~RunningCopy()
{
    stopListening();
    if (guard_ >= 0)
        ::close(guard_);
}

RunningCopy::Start RunningCopy::start()
{
    // The holder may be between taking the lock and listening, or just ending: a few tries.
    Clock &clock = Services::clock();
    const QDateTime until = clock.now().addMSecs(5000);
    for (;;) {
        // A copy that answers has the folder, whether or not it could make a lock file.
        if (handOver())
            return Start::HandedOver;
        if (lock_.tryLock(0)) {
            startListening();
            return Start::First;
        }
        if (lock_.error() != QLockFile::LockFailedError && guardFolder() != Guard::Held) {
            startListening();
            return Start::First;
        }
        if (clock.now() >= until)
            return Start::Unreachable;
        clock.sleepMs(100);
    }
}

void RunningCopy::startListening()
{
    if (!listen())
        qWarning("Kestrova: a later start on %s cannot reach this copy: %s", qPrintable(folder_),
                 qPrintable(qt_error_string(errno)));
}

RunningCopy::Guard RunningCopy::guardFolder()
{
    if (guard_ >= 0)
        return Guard::Taken;
    // Reading the folder is all it takes: nothing is created in it.
    const int fd = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Guard::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        guard_ = fd;
        return Guard::Taken;
    }
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Guard::Held : Guard::Unavailable;
}

qint64 RunningCopy::holderProcess() const
{
    qint64 pid = 0;
    QString host, application;
    return lock_.getLockInfo(&pid, &host, &application) ? pid : 0;
}

bool RunningCopy::listen()
{
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Holding the lock, a socket left under the name is a crashed copy's.
    ::unlink(address->sun_path);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return false;
    if (::bind(listener_, asSockaddr(*address), sizeof(*address)) != 0) {
        const int error = errno;
        ::close(listener_);
        listener_ = -1;
        errno = error;
        return false;
    }
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(listener_, 8) != 0) {
        const int error = errno;
        stopListening();
        errno = error;
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &RunningCopy::takeRequests);
    // A later start that came while this copy ends would hand over to nobody: once the event loop
    // is left it finds no socket, and takes the folder when the lock goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RunningCopy::stopListening);
    return true;
}

void RunningCopy::stopListening()
{
    if (listener_ < 0)
        return;
    notifier_.reset();
    ::close(listener_);
    listener_ = -1;
    QFile::remove(socketPath_);
}

void RunningCopy::takeRequests()
{
    // The connection is the request: only this user can reach the socket.
    bool asked = false;
    for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        ::close(client);
        asked = true;
    }
    if (asked)
        emit showRequested();
}

bool RunningCopy::handOver() const
{
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address)
        return false;
    // Not blocking: a holder whose queue is full counts as not answering.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, asSockaddr(*address), sizeof(*address)) == 0;
    ::close(fd);
    return reached;
}

void ReportUnreachableCopy(const RunningCopy &copy)
{
    const qint64 holder = copy.holderProcess();
    const QString text = QStringLiteral("Kestrova is already running on %1%2 and does not answer.")
                             .arg(copy.folder(), holder > 0 ? QStringLiteral(" (process %1)").arg(holder) : QString());
    std::fprintf(stderr, "%s\n", qPrintable(text));
    Services::dialogs().messageBox(text + QStringLiteral("\rClose or end that copy, then start Kestrova again."),
                                   StyleOk | IconStop, QStringLiteral("Kestrova"));
}

namespace {

QWidget *windowOnShow()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    QWidget *main = WindowRegistry::find(QStringLiteral("Startfrm"));
    for (QWidget *w : WindowRegistry::loaded())
        if (w != main && w->isWindow() && w->isVisible())
            return w;
    return main && main->isVisible() ? main : nullptr;
}

} // namespace

void BringProgramToFront()
{
    QWidget *front = windowOnShow();
    if (!front)
        return;
    // A dialog over a minimised window comes back with the window.
    for (QWidget *w = front; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}
