#pragma once
// The data folder's lock file: a copy's process number, program and machine, one to a line. The
// name may hold anything a user or a crash left there (nothing written, garbage, a FIFO, a link,
// a file nobody may read), so what lies there is looked at without ever blocking on it or reading
// more than its first lines, and a file is only ever removed while it is the one judged stale.

#include <QString>
#include <sys/types.h>

class LockFile {
public:
    // Whether the system holds the file's own advisory lock for a process: it drops it with the
    // process, in whatever namespace that runs. Unknown where the file cannot be locked (a folder
    // whose locks fail) or looked at.
    enum class NativeLock { Free, Held, Unknown };

    // What lies under the lock's name.
    struct Seen {
        bool exists = false;
        bool regular = false;
        dev_t device = 0;
        ino_t inode = 0;
        NativeLock native = NativeLock::Unknown;
        // What a regular file names, when its first line is a process number.
        bool named = false;
        qint64 pid = 0;
        QString application, host;

        // Names a copy of another machine (a shared folder), whose locks are not seen here.
        bool otherMachine() const;
        // The copy it names may still run: its lock is held, or, where that cannot be told, its
        // process lives on this machine or on another one. A name that holds anything else, no
        // process at all among it, is no copy's.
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
    // Removes what lies under the name, as long as it is still what `seen` found (errno EAGAIN
    // otherwise: another start has since put its own there).
    bool remove(const Seen &seen);
    // Removes this copy's lock file, if the name still holds it.
    void release();

    static bool processGone(qint64 pid, const QString &host, const QString &application);

private:
    bool writeOwn(int fd);

    QString path_;
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};
