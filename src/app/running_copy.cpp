#include "app/running_copy.h"

#include "platform/services.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <vector>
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

// Whether a copy has bound `address`, listening or not: the system refuses a datagram socket's
// connection to a copy's socket as one of another type, and to a crashed copy's left-over file as
// one nobody listens on.
bool socketBound(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    const bool bound = ::connect(fd, asSockaddr(address), sizeof(address)) == 0 || errno != ECONNREFUSED;
    ::close(fd);
    return bound;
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
    // The holder may be between taking the lock and listening, or just ending: tries until it
    // listens or the folder is free.
    Clock &clock = Services::clock();
    const QDateTime until = clock.now().addMSecs(StartingMs);
    QDateTime socketMissingSince;
    for (;;) {
        // A copy that answers has the folder, whether or not it could make a lock file; one
        // that takes the request and does not answer is stopped or hung.
        const Reply reply = handOver();
        switch (reply) {
        case Reply::Answered:
            return Start::HandedOver;
        case Reply::Silent:
            return Start::Unreachable;
        case Reply::NoCopy:
        case Reply::NoSocket:
            break;
        }
        if (holdFolder())
            return takeFolder();
        // A copy of this session binds the socket's name as soon as it holds the folder, so one
        // starting is waited for; waiting would not bring the socket of a copy started from
        // another session or namespace.
        const QDateTime now = clock.now();
        if (reply != Reply::NoSocket)
            socketMissingSince = QDateTime();
        else if (!socketMissingSince.isValid())
            socketMissingSince = now;
        else if (socketMissingSince.msecsTo(now) >= SocketMissingMs)
            return Start::Elsewhere;
        if (now >= until)
            return Start::Unreachable;
        clock.sleepMs(100);
    }
}

bool RunningCopy::holdFolder()
{
    if (lock_.tryLock(0)) {
        // A copy started while the folder could hold no lock file holds it by its guard alone.
        if (guardFolder() != Guard::Held)
            return true;
        lock_.unlock();
        return false;
    }
    const bool stale = lock_.error() == QLockFile::LockFailedError && holderGone();
    if ((lock_.error() == QLockFile::LockFailedError && !stale) || guardFolder() == Guard::Held)
        return false;
    // Holding the guard, a stale lock is replaced by this copy's own where the folder lets it be;
    // where it does not (a read-only folder) it keeps nobody out all the same.
    if (stale && lock_.removeStaleLockFile())
        (void)lock_.tryLock(0);
    return true;
}

RunningCopy::Start RunningCopy::takeFolder()
{
    // One that fails is tried again, and reported, when the copy is to listen.
    (void)bindSocket();
    return Start::First;
}

void RunningCopy::listenForLaterStarts()
{
    if (!notifier_ && !((listener_ >= 0 || bindSocket()) && listen()))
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
    return lock_.getLockInfo(&pid, &host, &application) && !processGone(pid, host, application) ? pid : 0;
}

// Nobody holds the lock file's own lock, so whatever it names (a number from another namespace,
// garbage, or nothing at all: a crash between its creation and its first write leaves it empty)
// no copy holds it, unless it names another machine (a shared folder), whose locks are not seen
// here. Where its lock cannot be looked at, the process it names decides, as the lock file
// itself would judge it.
bool RunningCopy::holderGone() const
{
    qint64 pid = 0;
    QString host, application;
    const bool named = lock_.getLockInfo(&pid, &host, &application);
    if (named && !host.isEmpty() && host != QSysInfo::machineHostName())
        return false;
    switch (nativeLock()) {
    case NativeLock::Free:
        return true;
    case NativeLock::Held:
        return false;
    case NativeLock::Unknown:
        break;
    }
    return named && processGone(pid, host, application);
}

RunningCopy::NativeLock RunningCopy::nativeLock() const
{
    const int fd = ::open(QFile::encodeName(lock_.fileName()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return NativeLock::Unknown;
    // A shared lock keeps two later starts that look at once from seeing each other.
    NativeLock state = NativeLock::Free;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        state = errno == EWOULDBLOCK ? NativeLock::Held : NativeLock::Unknown;
    ::close(fd);
    return state;
}

// A process of another machine (a shared folder) is never gone.
bool RunningCopy::processGone(qint64 pid, const QString &host, const QString &application)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || (!host.isEmpty() && host != QSysInfo::machineHostName()))
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    QString running = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (const QLatin1String replaced(" (deleted)"); running.endsWith(replaced))
        running.chop(replaced.size());
    return !running.isEmpty() && !application.isEmpty() && QFileInfo(running).fileName() != application;
}

bool RunningCopy::bindSocket()
{
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Holding the folder, a socket left under the name is a crashed copy's.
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
    if (::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0) {
        const int error = errno;
        stopListening();
        errno = error;
        return false;
    }
    // A later start that came while this copy ends would hand over to nobody: once the event loop
    // is left it finds no socket, and takes the folder when the lock goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &RunningCopy::stopListening, Qt::UniqueConnection);
    return true;
}

bool RunningCopy::listen()
{
    if (::listen(listener_, 8) != 0) {
        const int error = errno;
        stopListening();
        errno = error;
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listener_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &RunningCopy::takeRequests);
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
    // The connection is the request: only this user can reach the socket. The answer, one byte,
    // goes once the window is in front.
    std::vector<int> clients;
    for (int client; (client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;)
        clients.push_back(client);
    if (clients.empty())
        return;
    emit showRequested();
    for (int client : clients) {
        // A start that gave up waiting has closed its end: no signal for that.
        (void)::send(client, "1", 1, MSG_NOSIGNAL);
        ::close(client);
    }
}

RunningCopy::Reply RunningCopy::handOver() const
{
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address)
        return Reply::NoCopy;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Reply::NoCopy;
    if (::connect(fd, asSockaddr(*address), sizeof(*address)) != 0) {
        const int error = errno;
        ::close(fd);
        // A queue full of requests nobody takes is a copy that does not answer.
        if (error == EAGAIN)
            return Reply::Silent;
        if (error == ECONNREFUSED)
            return socketBound(*address) ? Reply::NoCopy : Reply::NoSocket;
        return error == ENOENT ? Reply::NoSocket : Reply::NoCopy;
    }
    // The system queues the connection whether or not the copy ever takes it: only its answer
    // counts. The wait runs events, so a copy served by this same loop answers too.
    QEventLoop loop;
    QSocketNotifier readable(fd, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer::singleShot(AnswerMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    char answer = 0;
    const ssize_t got = ::recv(fd, &answer, 1, MSG_DONTWAIT);
    const int error = errno;
    ::close(fd);
    if (got == 1)
        return Reply::Answered;
    // Closed unanswered: the copy is ending, and the folder is soon free.
    return got == 0 || (error != EAGAIN && error != EWOULDBLOCK) ? Reply::NoCopy : Reply::Silent;
}

void ReportCopyNotReached(const RunningCopy &copy, RunningCopy::Start started)
{
    QString text, advice;
    if (started == RunningCopy::Start::Elsewhere) {
        text = QStringLiteral("Kestrova is already running for this data folder (%1).").arg(copy.folder());
        advice = QStringLiteral("Close that copy first, then start Kestrova again.");
    } else {
        const qint64 holder = copy.holderProcess();
        text = QStringLiteral("Kestrova is already running on %1%2 and does not answer.")
                   .arg(copy.folder(), holder > 0 ? QStringLiteral(" (process %1)").arg(holder) : QString());
        advice = QStringLiteral("Close or end that copy, then start Kestrova again.");
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
    Services::dialogs().messageBox(text + QLatin1Char('\r') + advice, StyleOk | IconStop | SystemModal,
                                   QStringLiteral("Kestrova"));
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
