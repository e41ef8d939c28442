// One running copy per data folder: a second start hands over to the first, which comes to the
// front, and ends; a copy that crashed leaves no lock that keeps the next start out. The real
// program is started in its own processes for the hand-over and the crash.
#include "app/running_copy.h"
#include "fakes.h"
#include "shared/activity_window.h"
#include "shell/startfrm.h"
#include "window_helpers.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real program on a data folder of its own (XDG_DATA_HOME), its settings kept there too.
class ProgramProcess : public QProcess {
public:
    explicit ProgramProcess(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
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

        const auto handsOver = [&home] {
            ProgramProcess later(home.path());
            later.start();
            return later.waitForFinished(60000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
        };
        QVERIFY(handsOver());
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished());
        QCOMPARE(lockHolder(lockPath), crashed);
        ProgramProcess next(home.path());
        next.start();
        QVERIFY(next.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lockPath), next.processId(), 60000);
        QVERIFY(handsOver());
        QCOMPARE(next.state(), QProcess::Running);

        // The copy's socket outlives its kill; the temporary folder's copy needs none any more.
        next.kill();
        QVERIFY(next.waitForFinished());
        QFile::remove(RunningCopy::socketPath(home.filePath(QStringLiteral("Kestrova"))));
    }
};

QTEST_MAIN(TestRunningCopy)
#include "tst_running_copy.moc"
