#pragma once
// What the tests of the one running copy share: the folder's locks or links made to fail, lock
// files of every kind left under the lock's name, and another session's runtime folder.

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// From the flock_fails library linked in.
extern "C" void kestrova_flock_fails(bool on);
extern "C" void kestrova_links_fail(bool on);

// One of flock_fails' failures, switched on while it lives.
class Failing {
public:
    Failing(void (*turn)(bool), bool on) : turn_(on ? turn : nullptr)
    {
        if (turn_)
            turn_(true);
    }
    ~Failing()
    {
        if (turn_)
            turn_(false);
    }
    Failing(const Failing &) = delete;
    Failing &operator=(const Failing &) = delete;

private:
    void (*turn_)(bool);
};

// flock fails with ENOLCK, as on a folder whose locks are not served: the folder's guard cannot be
// had, nor the lock file's own lock.
struct LocksFail : Failing {
    explicit LocksFail(bool on = true) : Failing(kestrova_flock_fails, on) {}
};

// link fails with EPERM, as on a file system that keeps no second name for a file.
struct LinksFail : Failing {
    explicit LinksFail(bool on = true) : Failing(kestrova_links_fail, on) {}
};

// The process a lock file names: its first line.
inline qint64 lockHolder(const QString &lockPath)
{
    QFile lock(lockPath);
    return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
}

// The lock file a copy of an earlier build of this program on this machine writes, naming `pid`:
// without the process's marks.
inline QByteArray lockNaming(qint64 pid, const QByteArray &program = {})
{
    return QByteArray::number(pid) + '\n'
           + (program.isNull() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() : program)
           + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// The machine's boot, as the system names it.
inline QByteArray bootOfThisMachine()
{
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
}

// When process `pid` started, in the system's clock ticks since the boot: the 22nd field of its
// status, after the program's name in parentheses.
inline QByteArray startOfProcess(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = status.readAll();
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(19);
}

// The lock file a copy writes, naming `pid` with the marks given.
inline QByteArray markedLockNaming(qint64 pid, const QByteArray &boot, const QByteArray &started,
                                   const QByteArray &program = {})
{
    return lockNaming(pid, program) + boot + '\n' + started + '\n';
}

// Puts `text` under the lock's name as a plain file last written `ageSeconds` ago: one written a
// moment ago may be a start still writing it.
inline bool leaveLockFile(const QString &lockPath, const QByteArray &text, int ageSeconds = 60)
{
    QFile lock(lockPath);
    return lock.open(QIODevice::WriteOnly) && lock.write(text) == text.size() && lock.flush()
           && lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
}

// A process number that no process of this machine has, as one from another namespace.
inline qint64 absentProcess()
{
    for (pid_t pid = 30000;; ++pid)
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return pid;
}

// RunningCopy objects made while it lives look in `path` for the socket: another session's runtime
// folder.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const QString &path) : was_(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path));
    }
    ~RuntimeFolder() { was_.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", was_); }
    RuntimeFolder(const RuntimeFolder &) = delete;
    RuntimeFolder &operator=(const RuntimeFolder &) = delete;

private:
    QByteArray was_;
};
