#include "app/running_copy.h"

#include "platform/services.h"
#include "platform/window_placement.h"
#include "shared/program_window.h"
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
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// Who has the socket's name: the system refuses a datagram socket's connection to a copy's
// stream socket as one of another type, and to a crashed copy's left-over file as one nobody
// listens on.
enum class SocketName { Free, Left, Bound };

SocketName socketName(const sockaddr_un &address)
{
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return SocketName::Bound;
    SocketName name = SocketName::Bound;
    if (::connect(fd, asSockaddr(address), sizeof(address)) != 0) {
        if (errno == ECONNREFUSED)
            name = SocketName::Left;
        else if (errno == ENOENT)
            name = SocketName::Free;
    }
    ::close(fd);
    return name;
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
}

RunningCopy::~RunningCopy()
{
    stopListening();
    releaseFolder();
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
        const Hold hold = holdFolder();
        if (hold == Hold::Taken && takeFolder())
            return Start::First;
        // A copy of this session binds the socket's name as soon as it holds the folder, so one
        // starting is waited for; waiting would not bring the socket of a copy started from
        // another session or namespace. A start still writing its lock file has bound nothing yet.
        const QDateTime now = clock.now();
        if (reply != Reply::NoSocket || hold == Hold::Starting)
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

RunningCopy::Hold RunningCopy::holdFolder()
{
    const Guard guard = guardFolder();
    if (guard == Guard::Held)
        return Hold::Held;
    const Hold hold = holdLockFile();
    if (hold != Hold::Taken)
        releaseFolder();
    return hold;
}

RunningCopy::Hold RunningCopy::holdLockFile()
{
    // Another start may put its own lock there between any two steps: a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        if (lock_.create())
            return Hold::Taken;
        const int error = errno;
        const LockFile::Seen seen = lock_.look();
        // Under the guard no copy whose locks work holds the folder, but one of another machine, one
        // whose lock the system holds for a process that took no guard, or one whose locks failed
        // (its marks name a live process) does all the same.
        if (seen.beingWritten())
            return Hold::Starting;
        if (seen.live())
            return Hold::Held;
        if (!seen.exists) {
            if (error == EEXIST || error == EAGAIN)
                continue;
            // No lock file can be made here: the guard, else the socket alone decides.
            return Hold::Taken;
        }
        // A crashed copy's lock that cannot be taken away keeps nobody out.
        if (!lock_.takeAway(seen) && errno != EAGAIN)
            return Hold::Taken;
    }
    return Hold::Starting;
}

void RunningCopy::releaseFolder()
{
    // The lock file goes first, so a start that takes the guard meanwhile finds no lock held.
    lock_.release();
    if (guard_ >= 0)
        ::close(guard_);
    guard_ = -1;
}

bool RunningCopy::takeFolder()
{
    // One that fails otherwise is tried again, and reported, when the copy is to listen.
    if (bindSocket() || errno != EADDRINUSE)
        return true;
    releaseFolder();
    return false;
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
    const LockFile::Seen seen = lock_.look();
    return seen.copyGone() ? 0 : seen.pid;
}

bool RunningCopy::bindSocket()
{
    const std::optional<sockaddr_un> address = addressOf(socketPath_);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Holding the folder, a socket left under the name is a crashed copy's; one that a copy has
    // bound is never taken from it.
    switch (socketName(*address)) {
    case SocketName::Bound:
        errno = EADDRINUSE;
        return false;
    case SocketName::Left:
        ::unlink(address->sun_path);
        break;
    case SocketName::Free:
        break;
    }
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
            return socketName(*address) == SocketName::Bound ? Reply::NoCopy : Reply::NoSocket;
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

// The program's own window on show: the activity window over the hidden main window, else the main
// window.
QWidget *programWindowOnShow()
{
    QWidget *main = WindowRegistry::find(QStringLiteral("Startfrm"));
    for (QWidget *w : WindowRegistry::loaded())
        if (w != main && qobject_cast<ProgramWindow *>(w) && w->isVisible())
            return w;
    return main && main->isVisible() ? main : nullptr;
}

// The window a dialog or box stands over: its parent's, else the window it was opened over.
QWidget *standsOver(const QWidget *w)
{
    if (QWidget *parent = w->parentWidget())
        return parent->window();
    return ProgramWindow::openedOver(w);
}

} // namespace

void BringProgramToFront()
{
    QWidget *modal = QApplication::activeModalWidget();
    QWidget *program = programWindowOnShow();
    QWidget *front = modal ? modal : program;
    if (!front)
        return;
    // Every window the dialog stands over comes back, as it was, lowest first, then the dialog on
    // top: a box that was opened over nothing stands over the program's window all the same.
    QList<QWidget *> under;
    for (QWidget *w = modal; w && !under.contains(w); w = standsOver(w))
        under.prepend(w);
    if (program && !under.contains(program))
        under.prepend(program);
    for (QWidget *w : std::as_const(under))
        WindowPlacement::restoreFromMinimised(w);
    front->raise();
    front->activateWindow();
}
