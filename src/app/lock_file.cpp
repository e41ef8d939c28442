#include "app/lock_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough for a process number, a program, a machine name and the marks; a longer file is no
// copy's anyway.
constexpr int LookedAtBytes = 512;

void step()
{
    if (LockFile::betweenSteps)
        LockFile::betweenSteps();
}

int openToLook(const QByteArray &name)
{
    // Never blocks, not even on a FIFO put there since the name was looked at, and follows no link.
    return ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
}

// The first bytes of a file that is read whole at once, such as the system's own under /proc.
QByteArray readStart(int fd)
{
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
    return QByteArray(text, got);
}

QByteArray readSystemFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const QByteArray text = readStart(fd);
    ::close(fd);
    return text;
}

bool sameFile(const struct stat &a, dev_t device, ino_t inode)
{
    return a.st_dev == device && a.st_ino == inode;
}

// The file looked at, unchanged: a start that writes into it or puts another under its name makes
// it another.
bool unchanged(const struct stat &a, const LockFile::Seen &seen)
{
    return sameFile(a, seen.device, seen.inode) && a.st_size == seen.size && a.st_mtim.tv_sec == seen.modified.tv_sec
           && a.st_mtim.tv_nsec == seen.modified.tv_nsec;
}

void noteIdentity(LockFile::Seen &seen, const struct stat &s)
{
    seen.device = s.st_dev;
    seen.inode = s.st_ino;
    seen.size = s.st_size;
    seen.modified = s.st_mtim;
    seen.ageMs = QDateTime::currentMSecsSinceEpoch() - (qint64(s.st_mtim.tv_sec) * 1000 + s.st_mtim.tv_nsec / 1000000);
}

// What this machine tells of a process: without /proc, whether it is there at all.
struct Process {
    bool exists = false;
    // This user's, and its status could be read: only then can it be the copy.
    bool inspectable = false;
    // Ended, and only waiting to be reaped.
    bool ended = false;
    // Since the machine's boot, in the system's clock ticks.
    quint64 started = 0;
};

bool procMounted()
{
    static const bool mounted = ::access("/proc/self/stat", R_OK) == 0;
    return mounted;
}

bool processExists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

Process inspect(pid_t pid)
{
    Process p;
    const QByteArray folder = "/proc/" + QByteArray::number(pid);
    struct stat owner {};
    if (::stat(folder.constData(), &owner) != 0) {
        // Not there, or hidden from this user: another user's.
        p.exists = processExists(pid);
        return p;
    }
    p.exists = true;
    if (owner.st_uid != ::geteuid())
        return p;
    // The program's name in parentheses may hold anything: the fields follow its last ")".
    const QByteArray status = readSystemFile(folder + "/stat");
    const qsizetype close = status.lastIndexOf(')');
    if (close < 0) {
        p.exists = processExists(pid);
        return p;
    }
    const QList<QByteArray> fields = status.mid(close + 2).split(' ');
    // The third field is the state, the 22nd the start time.
    constexpr int State = 0, StartTime = 19;
    if (fields.size() <= StartTime)
        return p;
    bool number = false;
    p.started = fields.at(StartTime).toULongLong(&number);
    if (!number)
        return p;
    p.inspectable = true;
    p.ended = fields.at(State) == "Z" || fields.at(State) == "X";
    return p;
}

const QByteArray &bootId()
{
    static const QByteArray id = readSystemFile("/proc/sys/kernel/random/boot_id").trimmed();
    return id;
}

// This process's marks, empty where the system does not tell them.
QByteArray ownMarks()
{
    const Process self = procMounted() ? inspect(::getpid()) : Process{};
    if (bootId().isEmpty() || !self.inspectable)
        return {};
    return bootId() + '\n' + QByteArray::number(self.started) + '\n';
}

// Puts the lock moved aside back under its name, unless another has come there meanwhile.
void putBack(const QByteArray &aside, const QByteArray &name)
{
    if (::renameat2(AT_FDCWD, aside.constData(), AT_FDCWD, name.constData(), RENAME_NOREPLACE) == 0)
        return;
    if ((errno == EINVAL || errno == ENOSYS) && ::link(aside.constData(), name.constData()) == 0) {
        (void)::unlink(aside.constData());
        return;
    }
    // A third start has made its lock in the moment the name was free: the copy whose lock this
    // was runs on without it.
    (void)::unlink(aside.constData());
}

} // namespace

bool LockFile::Seen::otherMachine() const
{
    return named && !host.isEmpty() && host != QSysInfo::machineHostName();
}

bool LockFile::Seen::beingWritten() const
{
    // What a start writes begins with its process number: anything else is no start's.
    return regular && !whole && (size == 0 || named) && ageMs < WritingMs && ageMs > -WritingMs;
}

bool LockFile::Seen::garbage() const
{
    return !named || pid <= 0 || pid > std::numeric_limits<pid_t>::max() || application.isEmpty();
}

bool LockFile::Seen::copyGone() const
{
    if (otherMachine())
        return false;
    if (garbage())
        return true;
    if (!procMounted())
        return !processExists(pid_t(pid));
    const Process process = inspect(pid_t(pid));
    if (!process.exists || process.ended || !process.inspectable)
        return true;
    if (marked)
        return (!bootId().isEmpty() && boot != bootId()) || started != process.started;
    QString running = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (const QLatin1String replaced(" (deleted)"); running.endsWith(replaced))
        running.chop(replaced.size());
    return running.isEmpty() || QFileInfo(running).fileName() != application;
}

bool LockFile::Seen::live() const
{
    if (!exists)
        return false;
    if (native == NativeLock::Held || beingWritten())
        return true;
    if (garbage())
        return false;
    if (otherMachine())
        return true;
    // A copy of an earlier build wrote no marks and held the file's lock wherever it could.
    if (!marked && native == NativeLock::Free)
        return false;
    return !copyGone();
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
    // written.
    const QByteArray own = name + '.' + QByteArray::number(::getpid());
    (void)::unlink(own.constData());
    step();
    int fd = ::open(own.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool made = writeOwn(fd);
    if (made) {
        step();
        made = ::link(own.constData(), name.constData()) == 0;
    }
    int error = errno;
    (void)::unlink(own.constData());
    // A folder that keeps no second name for a file: the lock's own name is made where it is free
    // and written after, so another start may see it empty meanwhile, and, once it has stayed so a
    // while, take it away; the file written is the lock only while the name still holds it.
    if (!made && (error == EPERM || error == EOPNOTSUPP || error == ENOSYS)) {
        ::close(fd);
        step();
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        step();
        made = writeOwn(fd);
        error = errno;
        step();
        struct stat opened {}, there {};
        const bool stillThere = ::fstat(fd, &opened) == 0 && ::lstat(name.constData(), &there) == 0
                                && sameFile(there, opened.st_dev, opened.st_ino);
        if (made && !stillThere) {
            made = false;
            error = EAGAIN;
        } else if (!made && stillThere) {
            (void)::unlink(name.constData());
        }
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
                            + QSysInfo::machineHostName().toUtf8() + '\n' + ownMarks();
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
    step();
    if (::lstat(name.constData(), &there) != 0) {
        // A name that cannot be looked at is there as far as this start can tell.
        seen.exists = errno != ENOENT && errno != ENOTDIR;
        return seen;
    }
    seen.exists = true;
    seen.folder = S_ISDIR(there.st_mode);
    noteIdentity(seen, there);
    if (!S_ISREG(there.st_mode))
        return seen;
    step();
    const int fd = openToLook(name);
    if (fd < 0)
        return seen;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || !sameFile(opened, seen.device, seen.inode)) {
        ::close(fd);
        return seen;
    }
    seen.regular = true;
    noteIdentity(seen, opened);
    // A shared lock keeps two later starts that look at once from seeing each other.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0)
        seen.native = NativeLock::Free;
    else if (errno == EWOULDBLOCK)
        seen.native = NativeLock::Held;
    const QByteArray text = readStart(fd);
    // Written to while it was read: a start at work on it.
    struct stat read {};
    const bool steady = ::fstat(fd, &read) == 0 && unchanged(read, seen);
    ::close(fd);
    const QList<QByteArray> lines = text.split('\n');
    bool number = false;
    seen.pid = lines.value(0).trimmed().toLongLong(&number);
    seen.named = number;
    seen.application = QString::fromUtf8(lines.value(1));
    seen.host = QString::fromUtf8(lines.value(2));
    seen.boot = lines.value(3).trimmed();
    seen.started = lines.value(4).trimmed().toULongLong(&number);
    seen.marked = !seen.boot.isEmpty() && number;
    seen.whole = steady && text.endsWith('\n') && text.count('\n') >= 3;
    if (!steady)
        seen.ageMs = 0;
    return seen;
}

bool LockFile::takeAway(const Seen &seen)
{
    const QByteArray name = QFile::encodeName(path_);
    // Only an empty folder goes, and a start's lock is never one.
    if (seen.folder) {
        step();
        return ::rmdir(name.constData()) == 0 || errno == ENOENT;
    }
    // Holding the file's own lock while it goes, where the folder allows one, keeps another start
    // looking at it meanwhile from taking it for stale too.
    step();
    const int fd = seen.regular ? openToLook(name) : -1;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        errno = EAGAIN;
        return false;
    }
    // Moved aside first: what was moved is looked at there, where no other start reaches it, and
    // put back when it is not the file judged stale.
    const QByteArray aside = name + ".stale." + QByteArray::number(::getpid());
    (void)::unlink(aside.constData());
    bool taken = false;
    step();
    if (::rename(name.constData(), aside.constData()) != 0) {
        taken = errno == ENOENT; // gone already: the name is free
    } else {
        step();
        struct stat moved {};
        taken = ::lstat(aside.constData(), &moved) == 0 && unchanged(moved, seen);
        step();
        if (taken) {
            (void)::unlink(aside.constData());
        } else {
            putBack(aside, name);
            errno = EAGAIN;
        }
    }
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    errno = error;
    return taken;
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
