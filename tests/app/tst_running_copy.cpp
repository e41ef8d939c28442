// One running copy per data folder: a second start hands over to the first, which comes to the
// front, and ends, also where the folder can hold no lock file or its locks fail; a copy that
// crashed leaves no lock that keeps the next start out, even where the lock cannot be removed,
// nor does anything else found under the lock's name; and one that does not answer (stopped) or
// that another session or namespace started is reported in a box. The real program is started in
// its own processes for the hand-over, the read-only folder, the crash, the stopped copy and the
// copies out of reach.
#include "app/running_copy.h"
#include "core/settings_store.h"
#include "fakes.h"
#include "lock_helpers.h"
#include "shared/activity_window.h"
#include "shared/hinfo1.h"
#include "shared/setting_records.h"
#include "shell/startfrm.h"
#include "window_helpers.h"
#include "window_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr uid_t kPlainUser = 65534;

// The real program on a data folder of its own (XDG_DATA_HOME), its settings kept there too;
// with `runtime`, as a plain user whose runtime folder that is (the super-user writes into any
// folder, so a read-only one would not stop it).
class ProgramProcess : public QProcess {
public:
    explicit ProgramProcess(const QString &home, const QString &runtime = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        if (!runtime.isEmpty()) {
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            if (::geteuid() == 0)
                setChildProcessModifier([] {
                    if (::setgroups(0, nullptr) != 0 || ::setgid(kPlainUser) != 0 || ::setuid(kPlainUser) != 0)
                        ::_exit(127);
                });
        }
        setProcessEnvironment(env);
        setProgram(QStringLiteral(KESTROVA_PROGRAM));
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // Started with flock failing, as on a folder whose locks are not served.
    ProgramProcess &withLocksFailing()
    {
        QProcessEnvironment env = processEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KESTROVA_FLOCK_FAILS));
        env.insert(QStringLiteral("KESTROVA_FLOCK_FAILS"), QStringLiteral("1"));
        // A sanitized program's runtime would refuse a library loaded before it.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        setProcessEnvironment(env);
        return *this;
    }
    ~ProgramProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

// A later start on `home` ended at once, having handed over.
bool handsOver(const QString &home, const QString &runtime = {}, bool locksFail = false)
{
    ProgramProcess later(home, runtime);
    if (locksFail)
        later.withLocksFailing();
    later.start();
    return later.waitForFinished(60000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
}

// What a start says on its terminal, read so far.
struct Said {
    ProgramProcess &process;
    QByteArray text;
    bool contains(const char *words)
    {
        text += process.readAllStandardError();
        return text.contains(words);
    }
};

// A home for the plain user with its own runtime folder, the data folder in it read-only when
// asked: the super-user writes into any folder, so a read-only one would not stop it.
struct PlainUserHome {
    QTemporaryDir home, runtime;
    QString data = home.filePath(QStringLiteral("Kestrova"));

    PlainUserHome()
    {
        QDir().mkpath(data);
        socket = QDir(runtime.path()).filePath(QFileInfo(RunningCopy::socketPath(data)).fileName());
        if (::geteuid() == 0)
            for (const QString &path : {home.path(), data, runtime.path()})
                if (::chown(QFile::encodeName(path).constData(), kPlainUser, kPlainUser) != 0)
                    qWarning("cannot hand %s to the plain user", qPrintable(path));
    }
    ~PlainUserHome() { setReadOnly(false); }
    void setReadOnly(bool readOnly) const
    {
        const auto mode = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                          | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QFile::setPermissions(data, readOnly ? mode : mode | QFileDevice::WriteOwner);
    }
    // The socket of the copy on `data`, in the plain user's runtime folder, and in another one.
    QString socket;
    QString socketIn(const QString &runtimeFolder) const
    {
        return QDir(runtimeFolder).filePath(QFileInfo(socket).fileName());
    }
};

// The copy listening on `socket` answers a request to come to the front within `waitMs`: it is
// up and serving its events. A start still building its windows answers once it is done.
bool answers(const QString &socket, int waitMs = 60000)
{
    sockaddr_un address{};
    const QByteArray name = QFile::encodeName(socket);
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0) {
        pollfd reply{fd, POLLIN, 0};
        char byte = 0;
        answered = ::poll(&reply, 1, waitMs) == 1 && ::recv(fd, &byte, 1, 0) == 1;
    }
    ::close(fd);
    return answered;
}

// Starts `later`, a start of another session whose socket would be `socket`, and waits until it
// says that the folder is taken: what it did instead, empty when it said so and did not run.
QByteArray saysTheFolderIsTaken(ProgramProcess &later, const QString &socket)
{
    later.setProcessChannelMode(QProcess::SeparateChannels);
    later.start();
    if (!later.waitForStarted())
        return "the later start did not start";
    Said said{later, {}};
    bool runs = false;
    (void)QTest::qWaitFor(
        [&] {
            return said.contains("Kestrova is already running") || (runs = answers(socket, 100))
                   || later.state() != QProcess::Running;
        },
        60000);
    if (runs)
        return "the later start runs beside the copy";
    if (!said.contains("Kestrova is already running for this data folder"))
        return "the later start said: " + said.text;
    return {};
}

// Starts `copy` and waits until it is up, answering on `socket`.
bool startAnswering(ProgramProcess &copy, const QString &socket)
{
    copy.start();
    return copy.waitForStarted() && QTest::qWaitFor([&socket] { return answers(socket); }, 60000);
}

// A copy that crashed leaves its socket under `path`: nothing is bound to it any more.
bool leaveCrashedSocket(const QString &path, uid_t owner = ::geteuid())
{
    sockaddr_un address{};
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound && ::chown(name.constData(), owner, owner) == 0;
}

// Makes the lock file at `lockPath` name `pid`, as a copy in another namespace writes it; the
// lock itself, whoever holds it, stays as it was.
bool nameInLock(const QString &lockPath, qint64 pid)
{
    QFile lock(lockPath);
    if (!lock.open(QIODevice::ReadWrite))
        return false;
    QByteArray text = lock.readAll();
    text.replace(0, text.indexOf('\n'), QByteArray::number(pid));
    return lock.seek(0) && lock.resize(0) && lock.write(text) == text.size();
}

} // namespace

class TestRunningCopy : public QObject {
    Q_OBJECT
private slots:
    // The second start waits for a first still starting (not yet listening), and ends once the
    // first has come to the front.
    void aSecondCopyHandsOverToTheFirst()
    {
        TestEnvironment env;
        QTemporaryDir folder;
        {
            RunningCopy first(folder.path());
            QCOMPARE(first.start(), RunningCopy::Start::First);
            QSignalSpy asked(&first, &RunningCopy::showRequested);
            env.clock->whileSleeping = [&first] { first.listenForLaterStarts(); };
            RunningCopy second(folder.path());
            QCOMPARE(second.start(), RunningCopy::Start::HandedOver);
            QCOMPARE(asked.count(), 1);
            env.clock->whileSleeping = {};
            // Another folder is another program's.
            QTemporaryDir other;
            QCOMPARE(RunningCopy(other.path()).start(), RunningCopy::Start::First);
        }
        // The first copy ended: the next start runs.
        QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::First);
    }

    // A folder without room for the lock file: the socket alone decides, and the folder is free
    // again once its copy has ended.
    void aFolderWithoutALockFileHandsOverAllTheSame()
    {
        QTemporaryDir folder;
        {
            const NoRoomBeyond full(0);
            RunningCopy first(folder.path());
            QCOMPARE(first.start(), RunningCopy::Start::First);
            first.listenForLaterStarts();
            QVERIFY(!QFile::exists(folder.filePath(RunningCopy::LockFileName)));
            QSignalSpy asked(&first, &RunningCopy::showRequested);
            QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::HandedOver);
            QTRY_COMPARE(asked.count(), 1);
        }
        const NoRoomBeyond full(0);
        QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::First);
    }

    // A holder alive on this machine whose socket is not in this start's runtime folder was
    // started from another session: the later start says so at once, not after waiting for an
    // answer that cannot come. Its box, like that of a copy that does not answer, stands above
    // every window.
    void aCopyOfAnotherSessionIsNamedAtOnce_data()
    {
        QTest::addColumn<int>("started");
        QTest::addColumn<QString>("text");
        QTest::newRow("another session") << int(RunningCopy::Start::Elsewhere)
                                         << QStringLiteral("Kestrova is already running for this data folder (%1).\r"
                                                           "Close that copy first, then start Kestrova again.");
        QTest::newRow("no answer") << int(RunningCopy::Start::Unreachable)
                                   << QStringLiteral("Kestrova is already running on %1 (process %2) and does not answer.\r"
                                                     "Close or end that copy, then start Kestrova again.");
    }
    void aCopyOfAnotherSessionIsNamedAtOnce()
    {
        QFETCH(int, started);
        QFETCH(QString, text);
        TestEnvironment env;
        QTemporaryDir folder, otherRuntime;
        RunningCopy first(folder.path());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        std::optional<RuntimeFolder> runtime(otherRuntime.path());
        RunningCopy second(folder.path());
        runtime.reset();
        QCOMPARE(second.start(), RunningCopy::Start::Elsewhere);
        QVERIFY2(env.clock->slept <= RunningCopy::SocketMissingMs + 100, qPrintable(QString::number(env.clock->slept)));
        env.dialogs->expectMessage(text.arg(folder.path()).arg(QCoreApplication::applicationPid()),
                                   QStringLiteral("Kestrova"), IconStop | SystemModal);
        ReportCopyNotReached(second, RunningCopy::Start(started));
    }

    // Who holds the folder decides how long a later start waits. A copy of this session binds the
    // socket's name as soon as it holds the folder, and a later start waits for it to listen; a
    // holder with nothing bound under that name in this start's runtime folder, a crashed copy's
    // socket left there or not, was started from another session and is named at once, also
    // where no lock file can be made and the folder's guard alone tells a holder.
    void aHolderOutOfReachIsToldFromOneStarting_data()
    {
        QTest::addColumn<bool>("lockFile");
        QTest::addColumn<bool>("otherSession");
        QTest::addColumn<bool>("crashedSocket");
        QTest::addColumn<int>("started");
        const int elsewhere = int(RunningCopy::Start::Elsewhere);
        const int unreachable = int(RunningCopy::Start::Unreachable);
        QTest::newRow("another session") << true << true << false << elsewhere;
        QTest::newRow("another session, a crashed copy's socket here") << true << true << true << elsewhere;
        QTest::newRow("another session, no lock file") << false << true << false << elsewhere;
        QTest::newRow("another session, no lock file, a crashed copy's socket here")
            << false << true << true << elsewhere;
        QTest::newRow("this session, starting") << true << false << false << unreachable;
        QTest::newRow("this session, starting, no lock file") << false << false << false << unreachable;
    }
    void aHolderOutOfReachIsToldFromOneStarting()
    {
        QFETCH(bool, lockFile);
        QFETCH(bool, otherSession);
        QFETCH(bool, crashedSocket);
        QFETCH(int, started);
        TestEnvironment env;
        QTemporaryDir folder, otherRuntime;
        std::optional<NoRoomBeyond> full;
        if (!lockFile)
            full.emplace(0);
        std::optional<RuntimeFolder> runtime;
        if (otherSession)
            runtime.emplace(otherRuntime.path());
        if (crashedSocket)
            QVERIFY(leaveCrashedSocket(RunningCopy::socketPath(folder.path())));
        runtime.reset();
        // Holding the folder and never listening: a copy still starting, or one hung before it
        // could listen.
        RunningCopy first(folder.path());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        QCOMPARE(QFile::exists(folder.filePath(RunningCopy::LockFileName)), lockFile);
        if (otherSession)
            runtime.emplace(otherRuntime.path());
        RunningCopy second(folder.path());
        QCOMPARE(int(second.start()), started);
        if (started == int(RunningCopy::Start::Elsewhere))
            QVERIFY2(env.clock->slept <= RunningCopy::SocketMissingMs + 100, qPrintable(QString::number(env.clock->slept)));
        else
            QVERIFY(env.clock->slept >= RunningCopy::StartingMs);
    }

    // A copy started in another process namespace writes a process number that no process here
    // has. Its lock is held all the same, and keeps a later start out; once nobody holds it, it
    // is a dead copy's and is taken over.
    void aLockHeldFromAnotherNamespaceKeepsALaterStartOut_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("started");
        QTest::newRow("held") << true << int(RunningCopy::Start::Elsewhere);
        QTest::newRow("its holder gone") << false << int(RunningCopy::Start::First);
    }
    void aLockHeldFromAnotherNamespaceKeepsALaterStartOut()
    {
        QFETCH(bool, held);
        QFETCH(int, started);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        // Another open file of the lock takes it as another process would.
        QLockFile sandboxed(lockPath);
        QVERIFY(sandboxed.tryLock(0));
        QFile lockFile(lockPath);
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        const QByteArray text = lockFile.readAll();
        lockFile.close();
        if (!held) {
            sandboxed.unlock();
            QVERIFY(lockFile.open(QIODevice::WriteOnly));
            QCOMPARE(lockFile.write(text), text.size());
            lockFile.close();
        }
        QVERIFY(nameInLock(lockPath, absentProcess()));
        RunningCopy later(folder.path());
        QCOMPARE(int(later.start()), started);
    }

    // A lock file that nobody holds keeps nobody out, whatever it holds: a crash between its
    // creation and its first write leaves it empty. The start takes it over. Another machine's
    // lock (a shared folder) is not seen here and stays.
    void aLockNobodyHoldsIsStaleWhateverItHolds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("started");
        const int first = int(RunningCopy::Start::First);
        QTest::newRow("empty") << QByteArray() << first;
        QTest::newRow("garbage") << QByteArray("\x01\xff not a lock\n\n") << first;
        QTest::newRow("a number alone") << QByteArray("12") << first;
        // A copy of an older build, say, that took no lock of the system's.
        QTest::newRow("a live copy of this machine") << lockNaming(::getpid()) << first;
        QTest::newRow("another machine's")
            << QByteArray::number(::getpid()) + "\nkestrova\nanother-machine.example\n" << int(RunningCopy::Start::Elsewhere);
    }
    void aLockNobodyHoldsIsStaleWhateverItHolds()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, started);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        QVERIFY(leaveLockFile(lockPath, text));

        RunningCopy later(folder.path());
        QCOMPARE(int(later.start()), started);
        if (started == int(RunningCopy::Start::First)) {
            QCOMPARE(lockHolder(lockPath), qint64(::getpid()));
            // The copy holds the lock it took over: the next start finds it held.
            QVERIFY(RunningCopy(folder.path()).start() != RunningCopy::Start::First);
        } else {
            QCOMPARE(QFile(lockPath).size(), qint64(text.size()));
        }
    }

    // Where the folder's locks fail (a network home whose lock service does not answer), the lock
    // file decides: a start holds the folder only once it has made the file itself, a crashed
    // copy's, or one no copy wrote (no process, no program), taken away first; one a start may
    // still be writing is not. The next start finds it held, and never takes the socket of the
    // copy that holds it.
    void whereLocksFailTheLockFileDecides_data()
    {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("runs");
        QTest::newRow("no lock file") << false << QByteArray() << 60 << true;
        QTest::newRow("a crashed copy's") << true << lockNaming(absentProcess()) << 60 << true;
        QTest::newRow("empty") << true << QByteArray() << 60 << true;
        QTest::newRow("garbage") << true << QByteArray("\x01\xff not a lock\n\n") << 60 << true;
        QTest::newRow("a live copy's") << true << lockNaming(::getpid()) << 60 << false;
        QTest::newRow("another machine's") << true << QByteArray("1\nkestrova\nanother-machine.example\n") << 60 << false;
        // No process at all: nothing to close would ever let a start in.
        QTest::newRow("process number 0") << true << lockNaming(0) << 60 << true;
        QTest::newRow("a negative process number") << true << lockNaming(-4) << 60 << true;
        QTest::newRow("a number and no program") << true << lockNaming(::getpid(), "") << 60 << true;
        // A start writing its lock where the folder keeps no second name for a file: it is waited
        // for, not taken for a crashed copy's.
        QTest::newRow("empty, just made") << true << QByteArray() << 0 << false;
        QTest::newRow("half written, just now") << true << QByteArray::number(::getpid()) + "\nkest" << 0 << false;
        QTest::newRow("half written, long ago") << true << QByteArray::number(::getpid()) + "\nkest" << 60 << true;
    }
    void whereLocksFailTheLockFileDecides()
    {
        QFETCH(bool, left);
        QFETCH(QByteArray, text);
        QFETCH(int, ageSeconds);
        QFETCH(bool, runs);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        if (left)
            QVERIFY(leaveLockFile(lockPath, text, ageSeconds));
        const LocksFail locksFail;
        RunningCopy first(folder.path());
        QCOMPARE(first.start() == RunningCopy::Start::First, runs);
        if (!runs) {
            QCOMPARE(QFile(lockPath).size(), qint64(text.size()));
            return;
        }
        QCOMPARE(lockHolder(lockPath), qint64(::getpid()));
        // Still starting: its socket is bound, and nobody answers on it yet.
        QVERIFY(RunningCopy(folder.path()).start() != RunningCopy::Start::First);
        first.listenForLaterStarts();
        QSignalSpy asked(&first, &RunningCopy::showRequested);
        QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::HandedOver);
        QCOMPARE(asked.count(), 1);
    }

    // Whatever else lies under the lock's name is no copy's: a FIFO, a link to an endless file or
    // to nothing, a folder. A start looks at it without blocking or reading on, and takes its place,
    // with the folder's locks or where they fail.
    void aLockFileOfAnyFormIsStale_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("locksFail");
        for (const bool locksFail : {false, true})
            for (const char *form : {"fifo", "link to /dev/zero", "dangling link", "empty folder"})
                QTest::addRow("%s%s", form, locksFail ? ", locks failing" : "") << QString::fromLatin1(form) << locksFail;
    }
    void aLockFileOfAnyFormIsStale()
    {
        QFETCH(QString, form);
        QFETCH(bool, locksFail);
        TestEnvironment env;
        QTemporaryDir folder;
        const QString lockPath = folder.filePath(RunningCopy::LockFileName);
        const QByteArray name = QFile::encodeName(lockPath);
        if (form == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (form == QLatin1String("link to /dev/zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lockPath));
        else if (form == QLatin1String("dangling link"))
            QVERIFY(QFile::link(folder.filePath(QStringLiteral("gone")), lockPath));
        else
            QVERIFY(QDir(folder.path()).mkdir(RunningCopy::LockFileName));
        const LocksFail failing(locksFail);
        RunningCopy later(folder.path());
        QCOMPARE(later.start(), RunningCopy::Start::First);
        const QFileInfo lock(lockPath);
        QVERIFY(lock.isFile() && !lock.isSymLink());
        QCOMPARE(lockHolder(lockPath), qint64(::getpid()));
        QVERIFY(RunningCopy(folder.path()).start() != RunningCopy::Start::First);
    }

    // The window on show comes to the front, restored: the main window, or the window over the
    // hidden main window.
    void theWindowOnShowComesToTheFront_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("main window") << 0;
        QTest::newRow("Date Function over the hidden main window") << 14;
    }
    void theWindowOnShowComesToTheFront()
    {
        QFETCH(int, button);
        TestEnvironment env;
        WindowFixture program;
        QWidget *shown = button ? static_cast<QWidget *>(program.open(button)) : program.main.data();
        QVERIFY(shown);
        QCOMPARE(program.main->isVisible(), button == 0);
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        shown->showMinimized();
        QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);

        RunningCopy first(env.programDir());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        first.listenForLaterStarts();
        connect(&first, &RunningCopy::showRequested, &BringProgramToFront);
        QCOMPARE(RunningCopy(env.programDir()).start(), RunningCopy::Start::HandedOver);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QVERIFY(!shown->isMinimized());
    }

    // A hand-over brings the minimised full-screen window back maximised, as the window manager's
    // own restore does, time after time: the display stays full screen, and so does its record.
    void aHandOverLeavesTheDisplayAsItWas()
    {
        TestEnvironment env;
        WindowFixture program;
        Startfrm *main = program.main.data();
        QTRY_VERIFY(maximisedOnScreen(main));
        RunningCopy first(env.programDir());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        first.listenForLaterStarts();
        connect(&first, &RunningCopy::showRequested, &BringProgramToFront);
        for (int handOver = 0; handOver < 20; ++handOver) {
            QCOMPARE(HINFO1::DisplayMode, 0);
            minimiseByWindowManager(main);
            QTRY_VERIFY(main->isMinimized());
            QCOMPARE(RunningCopy(env.programDir()).start(), RunningCopy::Start::HandedOver);
            QTRY_VERIFY(!main->isMinimized() && main->isActiveWindow());
            QTRY_VERIFY(maximisedOnScreen(main));
        }
        QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(main), placeReport(main).constData(), 10000);
        QVERIFY(main->isMaximized());
        QCOMPARE(HINFO1::DisplayMode, 0);
        QVERIFY(ReadTextSetting(Settings::DisplayModeSetting).value_or(QString()) != QLatin1String("Yes"));
    }

    // A hand-over with a dialog up brings back the minimised window it stands over, as it was, and
    // puts the dialog on top: the dialogs the main window and the activity windows open have no
    // parent, and a box opened over nothing stands over the program's window all the same.
    void aHandOverBringsBackTheWindowUnderADialog_data()
    {
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("button"); // the window the dialog is opened over: 0 for the main window
        QTest::addColumn<QString>("dialog");
        QTest::newRow("About, full screen") << false << 0 << QStringLiteral("About1");
        QTest::newRow("Family Names Entry, full screen") << false << 0 << QStringLiteral("Form12");
        QTest::newRow("Family Names Entry, smaller display") << true << 0 << QStringLiteral("Form12");
        QTest::newRow("Sound Information over Hangman, full screen") << false << 4 << QStringLiteral("Form2");
        QTest::newRow("Sound Information over Hangman, smaller display") << true << 4 << QStringLiteral("Form2");
        QTest::newRow("a question over nothing, Hangman under it") << false << 4 << QStringLiteral("box");
    }
    void aHandOverBringsBackTheWindowUnderADialog()
    {
        QFETCH(bool, smaller);
        QFETCH(int, button);
        QFETCH(QString, dialog);
        TestEnvironment env;
        if (smaller)
            WriteTextSetting(Settings::DisplayModeSetting, QStringLiteral("Yes"));
        WindowFixture program;
        QPointer<QWidget> under = button ? static_cast<QWidget *>(program.open(button)) : program.main.data();
        QVERIFY(under);
        if (smaller)
            QTRY_VERIFY2_WITH_TIMEOUT(placedOnScreen(under), placeReport(under).constData(), 10000);
        else
            QTRY_VERIFY(maximisedOnScreen(under));
        // A full-screen activity window comes back at its place and size, if not maximised: the
        // window manager drops a fixed-size window's maximised state as it minimises it.
        const QRect frame = frameOnScreen(under);
        RunningCopy first(env.programDir());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        first.listenForLaterStarts();
        connect(&first, &RunningCopy::showRequested, &BringProgramToFront);

        QStringList failed;
        const auto expect = [&failed](bool met, const char *what) {
            if (!met)
                failed << QString::fromLatin1(what);
        };
        // The steps run once the dialog is up, from its own event loop.
        QTimer whenShown;
        whenShown.setInterval(20);
        connect(&whenShown, &QTimer::timeout, this, [&] {
            const QPointer<QWidget> shown = QApplication::activeModalWidget();
            if (!shown || !shown->isVisible())
                return;
            whenShown.stop();
            minimiseByWindowManager(under);
            expect(QTest::qWaitFor([&] { return under->isMinimized(); }), "the window was not minimised");
            expect(RunningCopy(env.programDir()).start() == RunningCopy::Start::HandedOver, "no hand-over");
            expect(QTest::qWaitFor([&] { return !under->isMinimized(); }), "the window under the dialog stayed minimised");
            expect(QTest::qWaitFor([&] { return frameOnScreen(under) == frame; }),
                   "the window did not come back as it was");
            expect(button || smaller || maximisedOnScreen(under), "the main window did not come back maximised");
            expect(QTest::qWaitFor([&] { return shown && QApplication::activeWindow() == shown; }),
                   "the dialog is not in front");
            if (shown)
                shown->close();
        });
        whenShown.start();
        if (dialog == QLatin1String("box")) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Hangman"), QStringLiteral("Save?"),
                            QMessageBox::Yes | QMessageBox::No);
            box.exec();
        } else if (button) {
            qobject_cast<ActivityWindow *>(under)->ShowSoundWindow();
        } else if (dialog == QLatin1String("About1")) {
            program.main->ShowAbout();
        } else {
            program.main->FamilyNamesEntry();
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral("; "))));
        QVERIFY(under && !under->isMinimized());
        QCOMPARE(HINFO1::DisplayMode, smaller ? 9 : 0);
        QCOMPARE(ReadTextSetting(Settings::DisplayModeSetting).value_or(QString()) == QLatin1String("Yes"), smaller);
    }

    // The real program: a second start ends at once, the first runs on; killed, it leaves its
    // lock behind, and the next start takes it over and is the one a later start hands over to.
    void theProgramRunsOnceAndACrashBlocksNothing()
    {
        QTemporaryDir home;
        const QString lockPath = home.filePath(QStringLiteral("Kestrova/") + RunningCopy::LockFileName);
        const QString socket = RunningCopy::socketPath(home.filePath(QStringLiteral("Kestrova")));
        ProgramProcess first(home.path());
        QVERIFY(startAnswering(first, socket));
        const qint64 crashed = first.processId();
        QCOMPARE(lockHolder(lockPath), crashed);

        QVERIFY(handsOver(home.path()));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished());
        QCOMPARE(lockHolder(lockPath), crashed);
        ProgramProcess next(home.path());
        QVERIFY(startAnswering(next, socket));
        QCOMPARE(lockHolder(lockPath), next.processId());
        QVERIFY(handsOver(home.path()));
        QCOMPARE(next.state(), QProcess::Running);

        // The copy's socket outlives its kill; the temporary folder's copy needs none any more.
        next.kill();
        QVERIFY(next.waitForFinished());
        QFile::remove(socket);
    }

    // The real program where the folder's locks fail, as a plain user: a copy killed leaves its
    // lock file and socket behind; the next start takes the folder, and a later start of the same
    // session hands over to it, while one of another session (another runtime folder) is refused
    // and leaves the copy's socket as it was.
    void whereLocksFailACrashLetsOneCopyIn()
    {
        PlainUserHome home;
        QTemporaryDir otherRuntime;
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(otherRuntime.path()).constData(), kPlainUser, kPlainUser) == 0);
        const QString lockPath = QDir(home.data).filePath(RunningCopy::LockFileName);
        {
            ProgramProcess crashed(home.home.path(), home.runtime.path());
            QVERIFY(startAnswering(crashed.withLocksFailing(), home.socket));
            QCOMPARE(lockHolder(lockPath), crashed.processId());
        }
        ProgramProcess next(home.home.path(), home.runtime.path());
        QVERIFY(startAnswering(next.withLocksFailing(), home.socket));
        QCOMPARE(lockHolder(lockPath), next.processId());
        QVERIFY2(handsOver(home.home.path(), home.runtime.path(), true), "a later start runs beside the copy");

        ProgramProcess elsewhere(home.home.path(), otherRuntime.path());
        const QByteArray wrong = saysTheFolderIsTaken(elsewhere.withLocksFailing(), home.socketIn(otherRuntime.path()));
        QVERIFY2(wrong.isEmpty(), wrong.constData());
        QVERIFY2(answers(home.socket, 5000), "the copy's socket was taken from it");
        QCOMPARE(next.state(), QProcess::Running);
        QCOMPARE(lockHolder(lockPath), next.processId());
    }

    // The real program, as a plain user, where the folder's locks fail, over a crashed copy's lock
    // whose number another user's process has since (process 1, after a reboot): that process, whose
    // program the user cannot read, is not the copy, and the start runs.
    void aLockNamingAnotherUsersProcessKeepsNobodyOut()
    {
        PlainUserHome home;
        const QString lockPath = QDir(home.data).filePath(RunningCopy::LockFileName);
        QVERIFY(leaveLockFile(lockPath, lockNaming(1, "kestrova")));
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(lockPath).constData(), kPlainUser, kPlainUser) == 0);
        ProgramProcess copy(home.home.path(), home.runtime.path());
        QVERIFY2(startAnswering(copy.withLocksFailing(), home.socket), "a start over another user's process number did not run");
        QCOMPARE(lockHolder(lockPath), copy.processId());
    }

    // The real program, as a plain user, over a lock file that user may not read: no copy's, it
    // keeps nobody out.
    void anUnreadableLockFileKeepsNobodyOut()
    {
        PlainUserHome home;
        const QString lockPath = QDir(home.data).filePath(RunningCopy::LockFileName);
        QVERIFY(leaveLockFile(lockPath, lockNaming(absentProcess())));
        QVERIFY(QFile::setPermissions(lockPath, {}));
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(lockPath).constData(), kPlainUser, kPlainUser) == 0);
        ProgramProcess copy(home.home.path(), home.runtime.path());
        QVERIFY2(startAnswering(copy, home.socket), "a start over an unreadable lock file did not run");
        QVERIFY(handsOver(home.home.path(), home.runtime.path()));
        QCOMPARE(copy.state(), QProcess::Running);
    }

    // The real program on a read-only data folder, as a plain user: no lock file can be made
    // there, and a second start still hands over to the first and ends.
    void aReadOnlyDataFolderKeepsOneCopy()
    {
        PlainUserHome home;
        home.setReadOnly(true);
        ProgramProcess first(home.home.path(), home.runtime.path());
        QVERIFY(startAnswering(first, home.socket));
        QVERIFY2(handsOver(home.home.path(), home.runtime.path()), "the second start runs beside the first");
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(QDir(home.data).entryList(QDir::Files), QStringList());
    }

    // A copy killed in a folder that has since become read-only leaves a lock nobody can
    // remove; it names a process that is gone, so the next start runs all the same and is the
    // one a later start hands over to.
    void aDeadCopysLockInAReadOnlyFolderKeepsNobodyOut()
    {
        PlainUserHome home;
        const QString lockPath = QDir(home.data).filePath(RunningCopy::LockFileName);
        qint64 crashed = 0;
        {
            ProgramProcess first(home.home.path(), home.runtime.path());
            QVERIFY(startAnswering(first, home.socket));
            crashed = first.processId();
            QCOMPARE(lockHolder(lockPath), crashed);
        }
        // The crashed copy's socket says nothing about the lock.
        QVERIFY(QFile::remove(home.socket));
        home.setReadOnly(true);

        ProgramProcess next(home.home.path(), home.runtime.path());
        next.setProcessChannelMode(QProcess::SeparateChannels);
        next.start();
        QVERIFY(next.waitForStarted());
        Said said{next, {}};
        bool answered = false;
        QTRY_VERIFY_WITH_TIMEOUT((answered = answers(home.socket, 1000)) || said.contains("does not answer")
                                     || next.state() != QProcess::Running,
                                 60000);
        QVERIFY2(answered && next.state() == QProcess::Running, said.text.constData());
        QVERIFY(handsOver(home.home.path(), home.runtime.path()));
        QCOMPARE(next.state(), QProcess::Running);
        QCOMPARE(lockHolder(lockPath), crashed);
    }

    // The real program, a copy of another session holding the folder: one started in another
    // process namespace (its lock names a process that does not run here), and one on a read-only
    // folder with a crashed copy's socket in the later start's runtime folder. The later start
    // says the folder is taken, and does not run.
    void theProgramNamesACopyOutOfReach_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("started in another namespace") << false;
        QTest::newRow("a read-only folder, a crashed copy's socket here") << true;
    }
    void theProgramNamesACopyOutOfReach()
    {
        QFETCH(bool, readOnly);
        PlainUserHome home;
        QTemporaryDir otherRuntime;
        const QString otherSocket = home.socketIn(otherRuntime.path());
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(otherRuntime.path()).constData(), kPlainUser, kPlainUser) == 0);
        home.setReadOnly(readOnly);
        ProgramProcess first(home.home.path(), home.runtime.path());
        QVERIFY(startAnswering(first, home.socket));
        if (readOnly)
            QVERIFY(leaveCrashedSocket(otherSocket, ::geteuid() == 0 ? kPlainUser : ::geteuid()));
        else
            QVERIFY(nameInLock(QDir(home.data).filePath(RunningCopy::LockFileName), absentProcess()));

        ProgramProcess later(home.home.path(), otherRuntime.path());
        const QByteArray wrong = saysTheFolderIsTaken(later, otherSocket);
        QVERIFY2(wrong.isEmpty(), wrong.constData());
        QCOMPARE(first.state(), QProcess::Running);
    }

    // A copy that takes no request (stopped here) gets no hand-over: the system queues the
    // connection, but only an answer counts, and the later start says so in its box.
    void aStoppedCopyGetsTheBox_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("with its lock file") << false;
        QTest::newRow("in a read-only folder") << true;
    }
    void aStoppedCopyGetsTheBox()
    {
        QFETCH(bool, readOnly);
        PlainUserHome home;
        home.setReadOnly(readOnly);
        ProgramProcess first(home.home.path(), home.runtime.path());
        // Answering before it is stopped: the copy is up and listening.
        QVERIFY(startAnswering(first, home.socket));
        const pid_t stopped = pid_t(first.processId());
        QVERIFY(::kill(stopped, SIGSTOP) == 0);
        const auto resume = qScopeGuard([stopped] { ::kill(stopped, SIGCONT); });

        ProgramProcess later(home.home.path(), home.runtime.path());
        later.setProcessChannelMode(QProcess::SeparateChannels);
        later.start();
        QVERIFY(later.waitForStarted());
        Said said{later, {}};
        QTRY_VERIFY_WITH_TIMEOUT(said.contains("does not answer") || later.state() != QProcess::Running, 60000);
        QVERIFY2(said.contains("Kestrova is already running on "), "the later start ended without a word");
        // Its box is up: it waits for the user.
        QCOMPARE(later.state(), QProcess::Running);
    }
};

QTEST_MAIN(TestRunningCopy)
#include "tst_running_copy.moc"
