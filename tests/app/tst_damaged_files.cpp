// Every reader of the program folder against files that are not what they should be: a symlink
// to a FIFO, to /dev/zero or to a folder, a file over its kind's cap, an empty file and random
// bytes. Each gives its window's message or its fallback, and never hangs: every case runs under
// a watchdog that fails the test instead of stalling the run.
#include "activities/quotes/hall_of_fame.h"
#include "activities/tictactoe/question_bank.h"
#include "fakes.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/picture_file.h"
#include "core/regular_file.h"
#include "platform/spelling/spell_checker.h"
#include "core/wave_info.h"
#include "shared/activity_window.h"
#include "shared/main_toolbar_buttons.h"
#include "core/planner_year_file.h"
#include "shell/startfrm.h"
#include "window_helpers.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

// Ends the process when a case outlives its time: a reader blocked in open() or reading
// /dev/zero forever can only be stopped from another thread.
class Watchdog {
public:
    Watchdog(QByteArray what, int seconds) : what_(std::move(what))
    {
        thread_ = std::thread([this, seconds] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
                std::fprintf(stderr, "FAIL: %s did not finish in %d s (a reader hangs)\n", what_.constData(), seconds);
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    QByteArray what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// Every box is answered at once and its title kept.
class RecordingDialogs : public FakeDialogs {
public:
    int messageBox(const QString &, int, const QString &title) override
    {
        titles << title;
        return AnswerOk;
    }
    QStringList titles;
};

enum class Damage { FifoLink, ZeroLink, FolderLink, OverCap, Empty, RandomBytes };

const char *damageName(Damage d)
{
    switch (d) {
    case Damage::FifoLink: return "symlink to a FIFO";
    case Damage::ZeroLink: return "symlink to /dev/zero";
    case Damage::FolderLink: return "symlink to a folder";
    case Damage::OverCap: return "over its cap";
    case Damage::Empty: return "empty";
    case Damage::RandomBytes: return "random bytes";
    }
    return "";
}

// Lays the damaged file at `path`; FIFOs and folders live in `elsewhere`.
bool lay(Damage d, const QString &path, qint64 cap, const QString &elsewhere)
{
    QFile file(path);
    switch (d) {
    case Damage::FifoLink: {
        const QString fifo = elsewhere + QStringLiteral("/fifo");
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path);
    }
    case Damage::ZeroLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Damage::FolderLink: return QFile::link(elsewhere, path);
    case Damage::OverCap: return file.open(QIODevice::WriteOnly) && file.resize(cap + 1); // sparse
    case Damage::Empty: return file.open(QIODevice::WriteOnly);
    case Damage::RandomBytes: {
        QRandomGenerator random(45);
        QByteArray bytes(3000, '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    }
    return false;
}

// What the user meets when a reader meets the file.
using Reader = std::function<QString(TestEnvironment &, RecordingDialogs &)>;

QString titlesOr(const RecordingDialogs &dialogs, const QString &otherwise)
{
    return dialogs.titles.isEmpty() ? otherwise : dialogs.titles.join(QLatin1Char('+'));
}

// Opens the window of a toolbar button in the running program.
QString openWindow(int button, RecordingDialogs &dialogs)
{
    WindowFixture program;
    if (!program.main)
        return QStringLiteral("no main window");
    ActivityWindow *w = program.open(button);
    return titlesOr(dialogs, w ? QStringLiteral("opened") : QStringLiteral("did not open"));
}

struct ReaderRow {
    const char *name;
    QString file;
    qint64 cap;
    Reader read;
    QString whenUnreadable; // FIFO, device, folder, over the cap
    QString whenEmpty;
    QString whenRandom;
};

QList<ReaderRow> readers()
{
    const QString loadingError = QStringLiteral("Loading Error");
    const auto started = [](TestEnvironment &, RecordingDialogs &dialogs) {
        RunningProgram program;
        return titlesOr(dialogs, program.main && program.main->isVisible() ? QStringLiteral("started")
                                                                           : QStringLiteral("no main window"));
    };
    const auto questions = [](TestEnvironment &, RecordingDialogs &) {
        TopicQuestions history(TopicHistory);
        history.LoadTopicQuestions();
        for (int level = 1; level <= QuestionLevels; ++level)
            if (history.hasUsableQuestion(level, false))
                return QStringLiteral("playable");
        return QStringLiteral("no question");
    };
    const auto hallOfFame = [](TestEnvironment &, RecordingDialogs &) {
        return HallOfFame::Rows().isEmpty() ? QStringLiteral("no names") : QStringLiteral("names");
    };
    const auto toolbar = [](TestEnvironment &, RecordingDialogs &) {
        MainToolbar bar(MainToolbarButtons());
        return bar.RestoreToolbar() ? QStringLiteral("restored") : QStringLiteral("default layout");
    };
    const auto dictionary = [](TestEnvironment &env, RecordingDialogs &) {
        SpellChecker checker;
        env.spellUi->expect(QStringLiteral("Zorblat"), SpellIgnore);
        checker.setText(QStringLiteral("Zorblat"));
        checker.check();
        return env.spellUi->asked.size() == 1 ? QStringLiteral("word unknown") : QStringLiteral("word known");
    };
    const auto sound = [](TestEnvironment &env, RecordingDialogs &) {
        return readWaveInfo(env.programFile(QStringLiteral("Default.wav"))).valid ? QStringLiteral("played")
                                                                                   : QStringLiteral("not played");
    };
    const auto picture = [](TestEnvironment &env, RecordingDialogs &) {
        return readPicture(env.programFile(QStringLiteral("WP1.jpg"))).isNull() ? QStringLiteral("no picture")
                                                                                : QStringLiteral("picture");
    };
    // The texts are read when a year is.
    const auto birthyear = [](TestEnvironment &, RecordingDialogs &dialogs) {
        WindowFixture program;
        ActivityWindow *w = program.open(9);
        if (!w)
            return QStringLiteral("did not open");
        auto *year = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        year->lineEdit()->setText(QStringLiteral("1950"));
        QTest::keyClick(year, Qt::Key_Return);
        const bool blank = w->findChild<QLabel *>(QStringLiteral("Label5"))->text().isEmpty();
        return titlesOr(dialogs, blank ? QStringLiteral("blank") : QStringLiteral("texts"));
    };
    const auto window = [](int button) {
        return [button](TestEnvironment &, RecordingDialogs &dialogs) { return openWindow(button, dialogs); };
    };
    using FL = QString;
    return {
        {"settings", QStringLiteral("GColor1.Fil"), FileLimits::RecordFile, started, FL("started"), FL("started"), FL("started")},
        {"family names", QStringLiteral("FNames.Fil"), FileLimits::RecordFile, window(6), FL("opened"), FL("opened"), FL("opened")},
        // A word file that cannot be read says so at the load and at the first draw, and the window
        // closes, as for a missing file.
        {"word file", QStringLiteral("WscOtxt.Fil"), FileLimits::ContentText, window(8), loadingError + QLatin1Char('+') + loadingError, FL("opened"), FL("opened")},
        {"general thoughts", QStringLiteral("Thought1.Fil"), FileLimits::ContentText, window(10), loadingError, loadingError, FL("opened")},
        {"humorous thoughts", QStringLiteral("Thought2.Fil"), FileLimits::ContentText, window(11), loadingError, loadingError, FL("opened")},
        {"price table", QStringLiteral("Cost1.Fil"), FileLimits::ContentText, window(9), FL("opened"), FL("opened"), FL("opened")},
        {"birthyear texts", QStringLiteral("Bhday1.FIL"), FileLimits::RecordFile, birthyear, FL("Birthyear Information"), FL("blank"), FL("blank")},
        {"question file", QStringLiteral("HISTXT5.FIL"), FileLimits::ContentText, questions, FL("no question"), FL("no question"), FL("no question")},
        {"hall of fame", HallOfFame::FileName, FileLimits::RecordFile, hallOfFame, FL("no names"), FL("no names"), FL("no names")},
        {"planner year file", PlannerYearFileName(2026), FileLimits::RecordFile, window(12), FL("Daily Planner"), FL("opened"), FL("opened")},
        {"toolbar layout", QStringLiteral("Toolbar1.ini"), FileLimits::ToolbarLayout, toolbar, FL("default layout"), FL("default layout"), FL("default layout")},
        {"user dictionary", SpellChecker::UserDictionaryName, FileLimits::UserText, dictionary, FL("word unknown"), FL("word unknown"), FL("word unknown")},
        {"sound clip", QStringLiteral("Default.wav"), FileLimits::Sound, sound, FL("not played"), FL("not played"), FL("not played")},
        {"background picture", QStringLiteral("WP1.jpg"), FileLimits::Picture, picture, FL("no picture"), FL("no picture"), FL("no picture")},
    };
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT
private slots:
    void everyReaderMeetsADamagedFile_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("damage");
        const QList<ReaderRow> rows = readers();
        for (int r = 0; r < rows.size(); ++r)
            for (Damage d : {Damage::FifoLink, Damage::ZeroLink, Damage::FolderLink, Damage::OverCap, Damage::Empty,
                             Damage::RandomBytes})
                QTest::addRow("%s, %s", rows[r].name, damageName(d)) << r << int(d);
    }
    void everyReaderMeetsADamagedFile()
    {
        QFETCH(int, reader);
        QFETCH(int, damage);
        const ReaderRow row = readers().at(reader);
        const auto d = Damage(damage);
        TestEnvironment env;
        auto dialogs = std::make_shared<RecordingDialogs>();
        Services::setDialogs(dialogs);
        QTemporaryDir elsewhere;
        QVERIFY(lay(d, env.programFile(row.file), row.cap, elsewhere.path()));

        const Watchdog watchdog(QByteArray(row.name) + ", " + damageName(d), 60);
        const QString outcome = row.read(env, *dialogs);
        const QString expected = d == Damage::Empty         ? row.whenEmpty
                                 : d == Damage::RandomBytes ? row.whenRandom
                                                            : row.whenUnreadable;
        QCOMPARE(outcome, expected);
    }

    void aFileWithinItsCapIsRead()
    {
        // The cap is a bound, not a guess: a file of exactly the cap is read whole.
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("Thought1.Fil"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(FileLimits::ContentText));
        file.close();
        QCOMPARE(RegularFile::read(path, FileLimits::ContentText).value_or(QByteArray()).size(),
                 FileLimits::ContentText);
        QString reason;
        QVERIFY(!RegularFile::read(path, FileLimits::ContentText - 1, &reason));
        QCOMPARE(reason, QStringLiteral("The file is larger than %1 bytes.").arg(FileLimits::ContentText - 1));
    }

    void writersRefuseWhatIsNoRegularFile()
    {
        // A record write or a whole-file save into a FIFO or a device fails and says why; the
        // FIFO stays a FIFO.
        TestEnvironment env;
        QTemporaryDir elsewhere;
        const Watchdog watchdog("writers", 60);
        QVERIFY(lay(Damage::FifoLink, env.programFile(QStringLiteral("GColor1.Fil")), 0, elsewhere.path()));
        QVERIFY(lay(Damage::ZeroLink, env.programFile(QStringLiteral("FNames.Fil")), 0, elsewhere.path()));
        const WriteResult record = RecordFile(QStringLiteral("GColor1.Fil"), 20).WriteTextRecord(55, QStringLiteral("OFF"));
        QVERIFY(record.failed());
        QCOMPARE(record.reason, QStringLiteral("Not a regular file."));
        const WriteResult names = RecordFile(QStringLiteral("FNames.Fil")).WriteTextRecords({{1, QStringLiteral("SMITH")}});
        QVERIFY(names.failed());
        QCOMPARE(names.reason, QStringLiteral("Not a regular file."));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(elsewhere.filePath(QStringLiteral("fifo"))).constData(), &st) == 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
};

QTEST_MAIN(TestDamagedFiles)
#include "tst_damaged_files.moc"
