// One running copy per data folder: a second start hands over to the first, which comes to the
// front, and ends, also where the folder can hold no lock file; a copy that crashed leaves no lock
// that keeps the next start out, and one that does not answer is reported in a box. The real
// program is started in its own processes for the hand-over, the read-only folder and the crash.
#include "app/running_copy.h"
#include "fakes.h"
#include "shared/activity_window.h"
#include "shell/startfrm.h"
#include "window_helpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <grp.h>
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
    ~ProgramProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }
};

// A later start on `home` ended at once, having handed over.
bool handsOver(const QString &home, const QString &runtime = {})
{
    ProgramProcess later(home, runtime);
    later.start();
    return later.waitForFinished(60000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
}

// The process a lock file names: its first line.
qint64 lockHolder(const QString &lockPath)
{
    QFile lock(lockPath);
    return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
}

} // namespace

class TestRunningCopy : public QObject {
    Q_OBJECT
private slots:
    void aSecondCopyHandsOverToTheFirst()
    {
        QTemporaryDir folder;
        {
            RunningCopy first(folder.path());
            QCOMPARE(first.start(), RunningCopy::Start::First);
            QSignalSpy asked(&first, &RunningCopy::showRequested);
            RunningCopy second(folder.path());
            QCOMPARE(second.start(), RunningCopy::Start::HandedOver);
            QTRY_COMPARE(asked.count(), 1);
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
            QVERIFY(!QFile::exists(folder.filePath(RunningCopy::LockFileName)));
            QSignalSpy asked(&first, &RunningCopy::showRequested);
            QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::HandedOver);
            QTRY_COMPARE(asked.count(), 1);
        }
        const NoRoomBeyond full(0);
        QCOMPARE(RunningCopy(folder.path()).start(), RunningCopy::Start::First);
    }

    // A holder that cannot be reached (its socket in another runtime folder): the later start
    // gives up, and says so in a box as well, since a start from the desktop has no terminal.
    void aCopyThatDoesNotAnswerIsReported()
    {
        TestEnvironment env;
        QTemporaryDir folder, otherRuntime;
        RunningCopy first(folder.path());
        QCOMPARE(first.start(), RunningCopy::Start::First);
        const QByteArray runtimeWas = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(otherRuntime.path()));
        RunningCopy second(folder.path());
        const RunningCopy::Start started = second.start();
        runtimeWas.isNull() ? qunsetenv("XDG_RUNTIME_DIR") : qputenv("XDG_RUNTIME_DIR", runtimeWas);
        QCOMPARE(started, RunningCopy::Start::Unreachable);
        env.dialogs->expectMessage(QStringLiteral("Kestrova is already running on %1 (process %2) and does not answer.\r"
                                                  "Close or end that copy, then start Kestrova again.")
                                       .arg(folder.path())
                                       .arg(QCoreApplication::applicationPid()),
                                   QStringLiteral("Kestrova"), IconStop);
        ReportUnreachableCopy(second);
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
        connect(&first, &RunningCopy::showRequested, &BringProgramToFront);
        QCOMPARE(RunningCopy(env.programDir()).start(), RunningCopy::Start::HandedOver);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QVERIFY(!shown->isMinimized());
    }

    // The real program: a second start ends at once, the first runs on; killed, it leaves its
    // lock behind, and the next start takes it over and is the one a later start hands over to.
    void theProgramRunsOnceAndACrashBlocksNothing()
    {
        QTemporaryDir home;
        const QString lockPath = home.filePath(QStringLiteral("Kestrova/") + RunningCopy::LockFileName);
        ProgramProcess first(home.path());
        first.start();
        QVERIFY(first.waitForStarted());
        const qint64 crashed = first.processId();
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lockPath), crashed, 60000);

        QVERIFY(handsOver(home.path()));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished());
        QCOMPARE(lockHolder(lockPath), crashed);
        ProgramProcess next(home.path());
        next.start();
        QVERIFY(next.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lockPath), next.processId(), 60000);
        QVERIFY(handsOver(home.path()));
        QCOMPARE(next.state(), QProcess::Running);

        // The copy's socket outlives its kill; the temporary folder's copy needs none any more.
        next.kill();
        QVERIFY(next.waitForFinished());
        QFile::remove(RunningCopy::socketPath(home.filePath(QStringLiteral("Kestrova"))));
    }

    // The real program on a read-only data folder, as a plain user: no lock file can be made
    // there, and a second start still hands over to the first and ends.
    void aReadOnlyDataFolderKeepsOneCopy()
    {
        QTemporaryDir home, runtime;
        const QString data = home.filePath(QStringLiteral("Kestrova"));
        QVERIFY(QDir().mkpath(data));
        if (::geteuid() == 0)
            for (const QString &path : {home.path(), data, runtime.path()})
                QVERIFY(::chown(QFile::encodeName(path).constData(), kPlainUser, kPlainUser) == 0);
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(data, readOnly));

        ProgramProcess first(home.path(), runtime.path());
        first.start();
        QVERIFY(first.waitForStarted());
        const auto listening = [&runtime] {
            return !QDir(runtime.path()).entryList({QStringLiteral("kestrova-*.socket")}, QDir::System).isEmpty();
        };
        (void)QTest::qWaitFor(listening, 60000);
        QVERIFY2(handsOver(home.path(), runtime.path()), "the second start runs beside the first");
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(QDir(data).entryList(QDir::Files), QStringList());

        first.kill();
        QVERIFY(first.waitForFinished());
        QFile::setPermissions(data, readOnly | QFileDevice::WriteOwner);
    }
};

QTEST_MAIN(TestRunningCopy)
#include "tst_running_copy.moc"
