#pragma once
// One running copy per data folder. Two copies would each save over the other's To Do list and
// names without a word, so the first start holds a lock in the folder, and the folder's own
// advisory lock (its guard), and listens on a local socket named after it; a later start finds
// the lock, asks the holder to come to the front and ends once the holder answers. A lock that the
// system holds for no process (a crash, even one that left the lock file empty) is taken over, or,
// where it cannot be removed, ignored; one the system still holds for a process is never gone,
// whatever number it names. Where no lock file
// can be made (a read-only or full folder) the guard and the socket decide: a copy that answers
// gets the hand-over. The socket lies in the user's runtime folder, which another session may not
// share: a holder with no socket bound there was started from elsewhere, and is named at once.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

class RunningCopy : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,       // this copy holds the folder: it runs
        HandedOver,  // another copy holds it and came to the front: this one ends
        Unreachable, // another copy holds it but never answered: this one ends all the same
        Elsewhere    // a copy out of this one's reach holds it: started from another session or a sandbox
    };

    // How long a later start waits for the holder to answer, and for a holder still starting
    // (the splash alone waits four seconds) to listen.
    static constexpr int AnswerMs = 2000;
    static constexpr int StartingMs = 15000;
    // How long a holder's socket may be missing before it counts as another session's: a copy
    // binds it as soon as it holds the folder.
    static constexpr int SocketMissingMs = 500;

    static inline const QString LockFileName = QStringLiteral("Kestrova.lock");

    explicit RunningCopy(const QString &dataFolder);
    ~RunningCopy() override;

    // Takes the folder or hands over to its holder. A holder that has not begun to listen yet
    // (still starting) is waited for.
    Start start();
    // From here on a later start is answered, once this copy's events run: only after the
    // start-up, whose waits handle no events. Until then a later start of this session finds
    // the socket taken and waits.
    void listenForLaterStarts();
    // The holder's process, for the message of an unreachable one; 0 when unknown.
    qint64 holderProcess() const;
    const QString &folder() const { return folder_; }
    // The local socket of the copy holding `dataFolder`, in the user's runtime folder.
    static QString socketPath(const QString &dataFolder);

signals:
    // A later copy asked this one to come to the front.
    void showRequested();

private:
    enum class Guard { Taken, Held, Unavailable };
    // NoCopy: nobody takes the connection, but a copy has the socket's name (one still starting,
    // or ending); NoSocket: no copy has it in this runtime folder, whether or not a crashed copy
    // left its socket there.
    enum class Reply { Answered, Silent, NoCopy, NoSocket };

    // Takes the socket's name, as the holder, so a later start of this session knows a copy is
    // starting; it listens from listenForLaterStarts on.
    Start takeFolder();
    bool bindSocket();
    bool listen();
    void stopListening();
    void takeRequests();
    // Asks the copy listening on the socket to come to the front and waits for its answer.
    Reply handOver() const;
    // Takes the lock and the guard when no live copy holds the folder.
    bool holdFolder();
    // The lock file is stale: nobody holds its lock, and it names no other machine.
    bool holderGone() const;
    // Whether the system holds the lock file's own advisory lock for a process: it drops it with
    // the process, in whatever namespace that runs. Unknown where the file cannot be locked.
    enum class NativeLock { Free, Held, Unknown };
    NativeLock nativeLock() const;
    static bool processGone(qint64 pid, const QString &host, const QString &application);
    // Every copy holds the folder's advisory lock, which the system drops with its process: the
    // one lock there is where no lock file can be made.
    Guard guardFolder();

    QString folder_;
    QString socketPath_;
    QLockFile lock_;
    int guard_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// A start that found the folder held by a copy it could not hand over to (`started` says why)
// says so on stderr and in a message box, since a start from the desktop has no terminal. The box
// stands above every window, a stopped copy's splash included.
void ReportCopyNotReached(const RunningCopy &copy, RunningCopy::Start started);

// The program's window on show, brought to the front: a modal box or dialog over it, else the
// activity window over the hidden main window, else the main window. Restored when minimised.
void BringProgramToFront();
