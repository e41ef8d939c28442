#pragma once
// One running copy per data folder. Two copies would each save over the other's To Do list and
// names without a word, so the first start holds the folder's own advisory lock (its guard) and a
// lock file in it, and listens on a local socket named after it; a later start finds the folder
// held, asks the holder to come to the front and ends once the holder answers.
//
// The guard decides first: the system drops it with its process, so a start that takes it holds
// the folder, and whatever lies under the lock file's name is a crashed copy's and is replaced
// (one naming another machine, a shared folder whose copies the guard does not see, aside). Where
// the folder's locks fail, the lock file decides: a start holds the folder once it has made the
// file itself, a stale one (its process gone) taken away first, so of two racing starts one wins.
// Only where neither can be had (a read-only folder without locks) does the socket alone decide.
// The socket lies in the user's runtime folder, which another session may not share: a holder
// with no socket bound there was started from elsewhere, and is named at once.

#include "app/lock_file.h"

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
    // Starting: a start is writing its lock file, or several raced for it; asked again shortly.
    enum class Hold { Taken, Held, Starting };
    // NoCopy: nobody takes the connection, but a copy has the socket's name (one still starting,
    // or ending); NoSocket: no copy has it in this runtime folder, whether or not a crashed copy
    // left its socket there.
    enum class Reply { Answered, Silent, NoCopy, NoSocket };

    // Takes the socket's name, as the holder, so a later start of this session knows a copy is
    // starting; it listens from listenForLaterStarts on. False, the folder let go again, where a
    // live copy has the name: that copy is the one to hand over to.
    bool takeFolder();
    bool bindSocket();
    bool listen();
    void stopListening();
    void takeRequests();
    // Asks the copy listening on the socket to come to the front and waits for its answer.
    Reply handOver() const;
    // Takes the guard and the lock file, or the lock file alone where the folder's locks fail,
    // when no live copy holds the folder.
    Hold holdFolder();
    Hold holdLockFile();
    void releaseFolder();
    // Every copy holds the folder's advisory lock, which the system drops with its process.
    Guard guardFolder();

    QString folder_;
    QString socketPath_;
    LockFile lock_;
    int guard_ = -1;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// A start that found the folder held by a copy it could not hand over to (`started` says why)
// says so on stderr and in a message box, since a start from the desktop has no terminal. The box
// stands above every window, a stopped copy's splash included.
void ReportCopyNotReached(const RunningCopy &copy, RunningCopy::Start started);

// The program's window on show, brought to the front: a modal box or dialog over it, else the
// activity window over the hidden main window, else the main window. Whatever of it is minimised
// comes back, the windows under the dialog included.
void BringProgramToFront();
