#include "app/lock_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough for a process number, a program and a machine name; a longer file is no copy's anyway.
constexpr int LookedAtBytes = 512;

int openToLook(const QByteArray &name)
{
    // Never blocks, not even on a FIFO put there since the name was looked at, and follows no link.
    return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
}

bool sameFile(const struct stat &a, dev_t device, ino_t inode)
{
    return a.st_dev == device && a.st_ino == inode;
}

} // namespace

bool LockFile::Seen::otherMachine() const
{
    return named && !host.isEmpty() && host != QSysInfo::machineHostName();
}

bool LockFile::Seen::live() const
{
    if (!exists)
        return false;
    if (otherMachine())
        return true;
    switch (native) {
    case NativeLock::Held:
        return true;
    case NativeLock::Free:
        return false;
    case NativeLock::Unknown:
        break;
    }
    return named && !processGone(pid, host, application);
}

LockFile::LockFile(const QString &path) : path_(path) {}

LockFile::~LockFile()
{
    release();
}

bool LockFile::create()
{
    const QByteArray name = QFile::encodeName(path_);
    // Written whole under a name of this process's own, then linked under the lock's name, which
    // the system does only where that name is free: no start ever sees a copy's lock file half
    // written and takes it for a crashed copy's.
    const QByteArray own = name + '.' + QByteArray::number(::getpid());
    (void)::unlink(own.constData());
    int fd = ::open(own.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool made = writeOwn(fd) && ::link(own.constData(), name.constData()) == 0;
    int error = errno;
    (void)::unlink(own.constData());
    // A folder that keeps no second name for a file: the lock's own name is made where it is free.
    if (!made && (error == EPERM || error == EOPNOTSUPP || error == ENOSYS)) {
        ::close(fd);
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        made = writeOwn(fd);
        error = errno;
        if (!made)
            (void)::unlink(name.constData());
    }
    struct stat opened {};
    if (made && ::fstat(fd, &opened) == 0) {
        fd_ = fd;
        device_ = opened.st_dev;
        inode_ = opened.st_ino;
        return true;
    }
    if (made)
        error = errno;
    ::close(fd);
    errno = error;
    return false;
}

bool LockFile::writeOwn(int fd)
{
    // Where the folder takes no lock, the file alone tells whose it is.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() + '\n'
                            + QSysInfo::machineHostName().toUtf8() + '\n';
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        done += wrote;
    }
    return true;
}

LockFile::Seen LockFile::look() const
{
    Seen seen;
    const QByteArray name = QFile::encodeName(path_);
    struct stat there {};
    if (::lstat(name.constData(), &there) != 0) {
        // A name that cannot be looked at is there as far as this start can tell.
        seen.exists = errno != ENOENT && errno != ENOTDIR;
        return seen;
    }
    seen.exists = true;
    seen.device = there.st_dev;
    seen.inode = there.st_ino;
    if (!S_ISREG(there.st_mode))
        return seen;
    const int fd = openToLook(name);
    if (fd < 0)
        return seen;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, seen.device, seen.inode)) {
        ::close(fd);
        return seen;
    }
    seen.regular = true;
    // A shared lock keeps two later starts that look at once from seeing each other.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
        seen.native = NativeLock::Free;
    else if (errno == EWOULDBLOCK)
        seen.native = NativeLock::Held;
    char text[LookedAtBytes];
    ssize_t got = 0;
    for (ssize_t part; got < LookedAtBytes && (part = ::read(fd, text + got, size_t(LookedAtBytes - got))) != 0;) {
        if (part < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        got += part;
    }
    ::close(fd);
    const QList<QByteArray> lines = QByteArray(text, got).split('\n');
    bool number = false;
    seen.pid = lines.value(0).trimmed().toLongLong(&number);
    seen.named = number;
    seen.application = QString::fromUtf8(lines.value(1));
    seen.host = QString::fromUtf8(lines.value(2));
    return seen;
}

bool LockFile::remove(const Seen &seen)
{
    const QByteArray name = QFile::encodeName(path_);
    // Holding the file's own lock while it goes, where the folder allows one, keeps another start
    // looking at it meanwhile from taking it for stale too.
    int fd = seen.regular ? openToLook(name) : -1;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        errno = EAGAIN;
        return false;
    }
    bool removed = false;
    struct stat there {};
    if (::lstat(name.constData(), &there) != 0)
        removed = errno == ENOENT; // gone already: the name is free
    else if (!sameFile(there, seen.device, seen.inode))
        errno = EAGAIN;
    else
        removed =
            (S_ISDIR(there.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0 || errno == ENOENT;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    errno = error;
    return removed;
}

void LockFile::release()
{
    if (fd_ < 0)
        return;
    // Removed while still locked, so no start finds it unlocked and takes it for a crashed copy's.
    const QByteArray name = QFile::encodeName(path_);
    struct stat there {};
    if (::lstat(name.constData(), &there) == 0 && sameFile(there, device_, inode_))
        (void)::unlink(name.constData());
    ::close(fd_);
    fd_ = -1;
}

// A process of another machine (a shared folder) is never gone.
bool LockFile::processGone(qint64 pid, const QString &host, const QString &application)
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
