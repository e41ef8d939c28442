// The lock file names its copy as a process, not a number: a crashed copy's number taken since by
// another process, a copy that ended and waits to be reaped, another user's process and a lock
// naming no process keep nobody out, and a live copy whose locks failed keeps out a start whose
// locks work. Where the folder's locks fail, two starts racing over a stale lock file leave exactly
// one running, wherever one of them pauses: the other start runs in a process of its own
// (lock_racer) at each pause.
#include "app/lock_file.h"
#include "app/running_copy.h"
#include "fakes.h"
#include "lock_helpers.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
#include <sys/wait.h>

namespace {

constexpr uid_t kPlainUser = 65534;

// A process for a lock file to name, alive while this lives.
class NamedProcess {
public:
    enum Kind { Gone, ThisProcess, EndedNotReaped, AnotherUsers };

    explicit NamedProcess(Kind kind)
    {
        switch (kind) {
        case Gone:
            pid_ = absentProcess();
            break;
        case ThisProcess:
            pid_ = ::getpid();
            break;
        case EndedNotReaped:
            // A child that ended, not waited for: it stays until reaped.
            child_ = ::fork();
            if (child_ == 0)
                ::_exit(0);
            pid_ = child_;
            (void)QTest::qWaitFor([this] { return state() == 'Z'; });
            break;
        case AnotherUsers:
            other_.setProgram(QStringLiteral("sleep"));
            other_.setArguments({QStringLiteral("600")});
            other_.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kPlainUser) != 0 || ::setuid(kPlainUser) != 0)
                    ::_exit(127);
            });
            other_.start();
            other_.waitForStarted();
            pid_ = other_.processId();
            // Started once it runs the program as the other user.
            (void)QTest::qWaitFor([this] { return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid_)).endsWith(
                                                      QLatin1String("/sleep")); });
            break;
        }
        started_ = startOfProcess(pid_);
    }
    ~NamedProcess()
    {
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
        if (other_.state() != QProcess::NotRunning) {
            other_.kill();
            other_.waitForFinished();
        }
    }
    NamedProcess(const NamedProcess &) = delete;
    NamedProcess &operator=(const NamedProcess &) = delete;

    qint64 pid() const { return pid_; }
    // Its start time as the system gives it; a made-up one for a process that is not there.
    QByteArray started() const { return started_.isEmpty() ? QByteArray("4242") : started_; }
    char state() const
    {
        QFile status(QStringLiteral("/proc/%1/stat").arg(pid_));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = status.readAll();
        return text.mid(text.lastIndexOf(')') + 2, 1).at(0);
    }

private:
    qint64 pid_ = 0;
    pid_t child_ = -1;
    QProcess other_;
    QByteArray started_;
};

// A start on `folder` in a process of its own, its locks failing, its links too where asked.
class Racer : public QProcess {
public:
    Racer(const QString &folder, bool linksFail)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KESTROVA_FLOCK_FAILS"), QStringLiteral("1"));
        if (linksFail)
            env.insert(QStringLiteral("KESTROVA_LINKS_FAIL"), QStringLiteral("1"));
        setProcessEnvironment(env);
        setProgram(QStringLiteral(KESTROVA_LOCK_RACER));
        setArguments({folder});
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    ~Racer() override
    {
        // Its input closed, a racer holding the folder ends as a copy does, its socket and lock
        // file gone with it.
        closeWriteChannel();
        if (state() != NotRunning && !waitForFinished(10000)) {
            kill();
            waitForFinished();
        }
    }
    // How its start went, once it has told.
    std::optional<RunningCopy::Start> started()
    {
        if (!told_ && canReadLine())
            told_ = RunningCopy::Start(readLine().trimmed().toInt());
        return told_;
    }

private:
    std::optional<RunningCopy::Start> told_;
};

// A crashed copy's lock file, marked, written long ago.
bool leaveCrashedCopysLock(const QString &lockPath)
{
    return leaveLockFile(lockPath, markedLockNaming(absentProcess(), bootOfThisMachine(), "4242"));
}

// How many times a start over a crashed copy's lock steps on the file system, where the folder's
// locks fail.
int stepsOfATakeover(bool linksFail)
{
    TestEnvironment env;
    QTemporaryDir folder;
    if (!leaveCrashedCopysLock(folder.filePath(RunningCopy::LockFileName)))
        return 0;
    const LocksFail locksFail;
    const LinksFail noLinks(linksFail);
    int steps = 0;
    LockFile::betweenSteps = [&steps] { ++steps; };
    const auto unhook = qScopeGuard([] { LockFile::betweenSteps = {}; });
    RunningCopy alone(folder.path());
    return alone.start() == RunningCopy::Start::First ? steps : 0;
}

} // namespace

class TestLockFile : public QObject {
    Q_OBJECT
private slots:
    // Who the lock file's process is decides, with the folder's locks and where they fail. A lock
    // written with the process's marks (its machine's boot and its start time) names that process
    // only; one without them (an earlier build's) names whatever runs under the number with the
    // program's name, but never a process that ended or another user's.
    void aLockNamesItsCopyAsAProcess_data()
    {
        QTest::addColumn<int>("holder");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QByteArray>("program"); // null: this test's program
        QTest::addColumn<bool>("locksFail");
        QTest::addColumn<bool>("runs");
        const QByteArray self;
        for (const bool fail : {false, true}) {
            const char *where = fail ? ", locks failing" : "";
            // A copy whose locks failed took no guard: its file alone says it runs.
            QTest::addRow("a live copy%s", where) << int(NamedProcess::ThisProcess) << "its own" << self << fail << false;
            QTest::addRow("a crashed copy%s", where) << int(NamedProcess::Gone) << "its own" << self << fail << true;
            QTest::addRow("its number taken by a later process%s", where)
                << int(NamedProcess::ThisProcess) << "another start" << self << fail << true;
            QTest::addRow("its number taken in another boot%s", where)
                << int(NamedProcess::ThisProcess) << "another boot" << self << fail << true;
            QTest::addRow("ended, not yet reaped%s", where) << int(NamedProcess::EndedNotReaped) << "its own" << self << fail << true;
            QTest::addRow("another user's process%s", where) << int(NamedProcess::AnotherUsers) << "its own" << self << fail << true;
        }
        QTest::newRow("an earlier build's, ended, not yet reaped, locks failing")
            << int(NamedProcess::EndedNotReaped) << "none" << self << true << true;
        QTest::newRow("an earlier build's, another user's process under its own name, locks failing")
            << int(NamedProcess::AnotherUsers) << "none" << QByteArray("sleep") << true << true;
        QTest::newRow("an earlier build's, a live copy, locks failing")
            << int(NamedProcess::ThisProcess) << "none" << self << true << false;
    }
    void aLockNamesItsCopyAsAProcess()
    {
        QFETCH(int, holder);
        QFETCH(QString, marks);
        QFETCH(QByteArray, program);
        QFETCH(bool, locksFail);
        QFETCH(bool, runs);
        if (holder == NamedProcess::AnotherUsers && ::geteuid() != 0)
            QSKIP("only the super-user starts another user's process");
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        const NamedProcess named{NamedProcess::Kind(holder)};
        QByteArray text = lockNaming(named.pid(), program);
        if (marks == QLatin1String("its own"))
            text = markedLockNaming(named.pid(), bootOfThisMachine(), named.started(), program);
        else if (marks == QLatin1String("another start"))
            text = markedLockNaming(named.pid(), bootOfThisMachine(), QByteArray::number(named.started().toULongLong() + 1));
        else if (marks == QLatin1String("another boot"))
            text = markedLockNaming(named.pid(), "00000000-0000-4000-8000-000000000000", named.started());
        QVERIFY(leaveLockFile(lockPath, text));

        const LocksFail failing(locksFail);
        RunningCopy later(folder.path());
        const RunningCopy::Start started = later.start();
        QCOMPARE(started == RunningCopy::Start::First, runs);
        if (runs)
            QCOMPARE(lockHolder(lockPath), qint64(::getpid()));
        else
            QCOMPARE(QFile(lockPath).size(), qint64(text.size()));
    }

    // A lock file a start is still writing (empty, or half written) is waited for, not taken for a
    // crashed copy's; once it has stayed so a few seconds, it is a crashed start's and is taken.
    void aLockFileBeingWrittenIsWaitedFor_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("half written") << QByteArray::number(absentProcess()) + "\nkes";
    }
    void aLockFileBeingWrittenIsWaitedFor()
    {
        QFETCH(QByteArray, text);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        QVERIFY(leaveLockFile(lockPath, text, 0));
        const LocksFail failing;
        int sleeps = 0;
        bool keptWhileYoung = true;
        env.clock->whileSleeping = [&] {
            keptWhileYoung = keptWhileYoung && QFile(lockPath).size() == text.size();
            // The writer has stopped for good: the file grows old.
            if (++sleeps == 3)
                QVERIFY(leaveLockFile(lockPath, text));
        };
        RunningCopy later(folder.path());
        QCOMPARE(later.start(), RunningCopy::Start::First);
        QVERIFY(sleeps >= 3);
        QVERIFY(keptWhileYoung);
        QCOMPARE(lockHolder(lockPath), qint64(::getpid()));
    }

    // Two starts race over a crashed copy's lock where the folder's locks fail: this one pauses
    // between two of its steps on the file system while the other runs its whole start, at every
    // step in turn. Exactly one runs, the lock file names it, and a third start does not run
    // beside it. Also where the folder keeps no second name for a file, so a lock file is made
    // empty and written after.
    void twoStartsRacingOverAStaleLockLeaveOneRunning_data()
    {
        QTest::addColumn<bool>("linksFail");
        QTest::addColumn<int>("pauseAt");
        for (const bool linksFail : {false, true}) {
            const int steps = stepsOfATakeover(linksFail);
            QVERIFY2(steps > 0, "a start alone did not take a crashed copy's lock");
            for (int step = 0; step < steps; ++step)
                QTest::addRow("%spaused before step %d of %d", linksFail ? "no links, " : "", step + 1, steps)
                    << linksFail << step;
        }
    }
    void twoStartsRacingOverAStaleLockLeaveOneRunning()
    {
        QFETCH(bool, linksFail);
        QFETCH(int, pauseAt);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        QVERIFY(leaveCrashedCopysLock(lockPath));
        const LocksFail locksFail;
        const LinksFail noLinks(linksFail);

        Racer other(folder.path(), linksFail);
        int steps = 0;
        LockFile::betweenSteps = [&] {
            if (steps++ != pauseAt)
                return;
            other.start();
            (void)other.waitForReadyRead(60000);
        };
        const auto unhook = qScopeGuard([] { LockFile::betweenSteps = {}; });
        RunningCopy paused(folder.path());
        const RunningCopy::Start started = paused.start();
        LockFile::betweenSteps = {};
        QVERIFY(steps > pauseAt);
        const bool pausedRuns = started == RunningCopy::Start::First;
        if (pausedRuns)
            paused.listenForLaterStarts();
        // The other start, when it waits for this one, hands over once this one answers.
        QTRY_VERIFY_WITH_TIMEOUT(other.started().has_value(), 60000);
        const bool otherRuns = *other.started() == RunningCopy::Start::First;
        QCOMPARE(int(pausedRuns) + int(otherRuns), 1);
        QCOMPARE(lockHolder(lockPath), pausedRuns ? qint64(::getpid()) : other.processId());
        QVERIFY(RunningCopy(folder.path()).start() != RunningCopy::Start::First);
        if (otherRuns)
            QCOMPARE(other.state(), QProcess::Running);
    }

    // A copy whose locks failed holds only its lock file; a later start whose locks work takes
    // the folder's guard, and finds the folder held all the same: it hands over, or says the
    // folder is taken when the copy is another session's.
    void aCopyWhoseLocksFailedKeepsALaterStartOut_data()
    {
        QTest::addColumn<bool>("otherSession");
        QTest::addColumn<int>("started");
        QTest::newRow("this session") << false << int(RunningCopy::Start::HandedOver);
        QTest::newRow("another session") << true << int(RunningCopy::Start::Elsewhere);
    }
    void aCopyWhoseLocksFailedKeepsALaterStartOut()
    {
        QFETCH(bool, otherSession);
        QFETCH(int, started);
        TestEnvironment env;
        QTemporaryDir folder, otherRuntime;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        Racer copy(folder.path(), false);
        copy.start();
        QTRY_VERIFY_WITH_TIMEOUT(copy.started().has_value(), 60000);
        QCOMPARE(*copy.started(), RunningCopy::Start::First);

        std::optional<RuntimeFolder> runtime;
        if (otherSession)
            runtime.emplace(otherRuntime.path());
        RunningCopy later(folder.path());
        runtime.reset();
        QCOMPARE(int(later.start()), started);
        QCOMPARE(lockHolder(lockPath), copy.processId());
        QCOMPARE(copy.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestLockFile)
#include "tst_lock_file.moc"
