#pragma once
// The data folder's lock file: a copy's process number, program and machine, and what tells that
// process apart from a later one with the same number (the machine's boot and the process's start
// time), one to a line. The name may hold anything a user or a crash left there (nothing written,
// garbage, a FIFO, a link, a file nobody may read), so what lies there is looked at without ever
// blocking on it or reading more than its first lines. A stale file is moved aside before it goes,
// and put back when it turns out to be another start's since: a start paused anywhere in its
// takeover never removes a lock it did not judge.

#include <QByteArray>
#include <QString>
#include <ctime>
#include <functional>
#include <sys/types.h>

class LockFile {
public:
    // Whether the system holds the file's own advisory lock for a process: it drops it with the
    // process, in whatever namespace that runs. Unknown where the file cannot be locked (a folder
    // whose locks fail) or looked at.
    enum class NativeLock { Free, Held, Unknown };

    // How long an empty or half-written lock file counts as a start still writing it.
    static constexpr qint64 WritingMs = 3000;

    // What lies under the lock's name.
    struct Seen {
        bool exists = false;
        bool regular = false;
        bool folder = false;
        // What tells this file from one put under the name later.
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        NativeLock native = NativeLock::Unknown;
        // What a regular file names, when its first line is a process number.
        bool named = false;
        qint64 pid = 0;
        QString application, host;
        // The process's marks: its machine's boot and its start time, in the system's clock ticks.
        bool marked = false;
        QByteArray boot;
        quint64 started = 0;
        // Written to its end: every line a copy writes is there.
        bool whole = false;
        // How long ago it was last written, by this machine's clock.
        qint64 ageMs = 0;

        // Names a copy of another machine (a shared folder), whose locks are not seen here.
        bool otherMachine() const;
        // An empty or half-written file, so young that a start may still be writing it.
        bool beingWritten() const;
        // Names no copy at all: no process number above 0, or no program.
        bool garbage() const;
        // The process it names is not the copy: gone, ended, started at another time or in another
        // boot, another user's, or one that cannot be looked at. False for another machine's.
        bool copyGone() const;
        // The copy it names may still run: its lock is held, a start is writing it, it is another
        // machine's, or the process its marks name lives. A file without marks (an earlier build's)
        // is judged by its number and program where the file's own lock tells nothing.
        bool live() const;
    };

    explicit LockFile(const QString &path);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    const QString &path() const { return path_; }
    // Creates the lock file as this copy's, whole or not at all, only where the name is free
    // (errno EEXIST otherwise), holding its advisory lock where the folder allows one.
    bool create();
    // Whether this copy created the lock file and holds it.
    bool held() const { return fd_ >= 0; }
    Seen look() const;
    // Takes away what lies under the name, as long as it is still what `seen` found (errno EAGAIN
    // otherwise: another start has since put its own there, and it stays).
    bool takeAway(const Seen &seen);
    // Removes this copy's lock file, if the name still holds it.
    void release();

    // Tests pause a start here, between two of its steps on the file system, to run another start.
    static inline std::function<void()> betweenSteps;

private:
    bool writeOwn(int fd);

    QString path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
