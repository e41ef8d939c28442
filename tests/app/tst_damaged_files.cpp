// Every reader of the program folder against files that are not what they should be: a FIFO, a
// folder, a file nobody may read, a symlink to /dev/zero, a file over its kind's cap, a file cut
// inside its last record or item, an empty file and random bytes. Each gives its window's
// message or its fallback, and never hangs: every case runs under a watchdog that fails the test
// instead of stalling the run. Where the user can change the file, the case then works in the
// window and saves, and the file must come out of it unharmed.
#include "activities/quotes/hall_of_fame.h"
#include "activities/tictactoe/question_bank.h"
#include "fakes.h"
#include "platform/widgets/main_toolbar.h"
#include "platform/picture_file.h"
#include "core/regular_file.h"
#include "core/sequential_file.h"
#include "platform/spelling/spell_checker.h"
#include "core/wave_info.h"
#include "shared/activity_window.h"
#include "shared/main_toolbar_buttons.h"
#include "core/planner_year_file.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"
#include "plus/birthyear/birthyear_window.h"
#include "plus/calendar/calendar_window.h"
#include "plus/planner/planner_window.h"
#include "plus/todo/todo_window.h"
#include "platform/grid/flex_grid.h"
#include "test_files.h"
#include "window_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/capability.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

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

// Root passes every permission check, so a mode of 000 alone denies it nothing. Without these
// two capabilities the thread obeys a file's mode as any user does. Capabilities belong to a
// thread on Linux, and the windows read and write on this one.
class ModesBindRoot {
public:
    ModesBindRoot()
    {
        if (::geteuid() != 0 || ::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ModesBindRoot()
    {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    ModesBindRoot(const ModesBindRoot &) = delete;
    ModesBindRoot &operator=(const ModesBindRoot &) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

// A box's text on one line.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1String(" / "));
}

// Every box is kept as the user saw it: its title, and for a file's message what it says. A
// question takes the next scripted answer; other boxes are answered OK.
class RecordingDialogs : public FakeDialogs {
public:
    int messageBox(const QString &text, int style, const QString &title) override
    {
        const bool aboutAFile = text.startsWith(QLatin1String("The file "));
        boxes << (aboutAFile ? title + QStringLiteral(": ") + oneLine(text) : title);
        if (MessageAnswers(style).contains(AnswerOk) || answers.empty())
            return AnswerOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList boxes;
    std::deque<int> answers;
};

enum class Damage { Fifo, Folder, NoPermission, ZeroLink, OverCap, OddTail, Empty, RandomBytes };
constexpr Damage kDamages[] = {Damage::Fifo,    Damage::Folder,  Damage::NoPermission, Damage::ZeroLink,
                               Damage::OverCap, Damage::OddTail, Damage::Empty,        Damage::RandomBytes};

const char *damageName(Damage d)
{
    switch (d) {
    case Damage::Fifo: return "a FIFO";
    case Damage::Folder: return "a folder";
    case Damage::NoPermission: return "mode 000";
    case Damage::ZeroLink: return "symlink to /dev/zero";
    case Damage::OverCap: return "over its cap";
    case Damage::OddTail: return "cut inside its last record or item";
    case Damage::Empty: return "empty";
    case Damage::RandomBytes: return "random bytes";
    }
    return "";
}

// The forms no reader may take in: each must stay exactly what it was.
bool unreadable(Damage d)
{
    return d != Damage::OddTail && d != Damage::Empty && d != Damage::RandomBytes;
}

QByteArray randomBytes()
{
    QRandomGenerator random(45);
    QByteArray bytes(3000, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Lays the damaged file at `path`; `oddTail` is a file of its kind cut short (also what the
// file nobody may read holds).
bool lay(Damage d, const QString &path, qint64 cap, const QByteArray &oddTail)
{
    const QByteArray native = QFile::encodeName(path);
    switch (d) {
    case Damage::Fifo: return ::mkfifo(native.constData(), 0600) == 0;
    case Damage::Folder: return QDir().mkdir(path);
    case Damage::NoPermission: return WriteTestFile(path, oddTail) && ::chmod(native.constData(), 0) == 0;
    case Damage::ZeroLink: return QFile::link(QStringLiteral("/dev/zero"), path);
    case Damage::OverCap: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(cap + 1); // sparse
    }
    case Damage::OddTail: return WriteTestFile(path, oddTail);
    case Damage::Empty: return WriteTestFile(path, {});
    case Damage::RandomBytes: return WriteTestFile(path, randomBytes());
    }
    return false;
}

// What a reader says of a damaged file it refuses.
QString readReason(Damage d, qint64 cap)
{
    switch (d) {
    case Damage::NoPermission: return QString::fromLocal8Bit(std::strerror(EACCES));
    case Damage::OverCap: return QStringLiteral("The file is larger than %1 bytes.").arg(cap);
    default: return QStringLiteral("Not a regular file.");
    }
}

// What a record written in place into it says: a folder cannot even be opened for writing.
QString inPlaceReason(Damage d, qint64 cap)
{
    return d == Damage::Folder ? QString::fromLocal8Bit(std::strerror(EISDIR)) : readReason(d, cap);
}

QString fileBox(const QString &title, const QString &file, const char *failedTo, const QString &reason)
{
    return title + QStringLiteral(": ") + oneLine(FileFailureText(file, QLatin1String(failedTo), reason));
}

// The boxes the user saw, then the state the case ends in.
QString seen(QStringList boxes, const QString &state)
{
    boxes << state;
    return boxes.join(QLatin1String(" | "));
}

// How a file the user could change may differ afterwards, when it was readable.
using Kept = std::function<bool(const QByteArray &before, const QByteArray &after)>;

Kept untouched()
{
    return [](const QByteArray &before, const QByteArray &after) { return after == before; };
}

// Records written in place (or the file rebuilt from the old one): every other byte stays, and
// the file grows only by what the records hold.
Kept recordsWritten(int length, QList<int> records)
{
    return [=](const QByteArray &before, const QByteArray &after) {
        if (after == before)
            return false; // nothing was saved
        qsizetype end = before.size();
        for (int r : records)
            end = qMax<qsizetype>(end, qsizetype(r) * length);
        if (after.size() < before.size() || after.size() > end)
            return false;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (!records.contains(int(i / length) + 1) && after.at(i) != before.at(i))
                return false;
        return true;
    };
}

QStringList sequentialItems(const QByteArray &bytes)
{
    SequentialReader reader(bytes);
    QStringList items;
    while (!reader.atEnd())
        items << reader.readItem();
    return items;
}

// A file rewritten whole: what it held comes first, item for item, the user's additions after.
Kept itemsKept(std::function<QStringList(const QByteArray &)> items)
{
    return [=](const QByteArray &before, const QByteArray &after) {
        const QStringList was = items(before);
        return after != before && items(after).mid(0, was.size()) == was;
    };
}

// The file as it stands after the case, as a kind: what a FIFO, a folder or a symlink must stay.
QString kindOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("something else");
    return (st.st_mode & 0777) == 0 ? QStringLiteral("file nobody may read") : QStringLiteral("file");
}

QString expectedKind(Damage d)
{
    switch (d) {
    case Damage::Fifo: return QStringLiteral("FIFO");
    case Damage::Folder: return QStringLiteral("folder");
    case Damage::ZeroLink: return QStringLiteral("link to /dev/zero");
    case Damage::NoPermission: return QStringLiteral("file nobody may read");
    default: return QStringLiteral("file");
    }
}

// Every entry of `dir` named `name` in any case.
QStringList spellingsOf(const QString &dir, const QString &name)
{
    const QRegularExpression same(QRegularExpression::anchoredPattern(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).filter(same);
}

// The bytes of a file nobody may read, read after its mode is put back.
QByteArray bytesOf(const QString &path, Damage d)
{
    if (d != Damage::NoPermission)
        return ReadTestFile(path);
    ::chmod(QFile::encodeName(path).constData(), 0600);
    const QByteArray bytes = ReadTestFile(path);
    ::chmod(QFile::encodeName(path).constData(), 0);
    return bytes;
}

// ------------------------------------------------------------------------- files of each kind

// `count` records of `length` bytes, each the text `text` as a record file stores it, and then
// the first `cut` bytes of one more.
QByteArray textRecords(int length, int count, const QString &text, int cut)
{
    const QByteArray record = RecordCodec::encodeText(text).leftJustified(length, '\0');
    return record.repeated(count) + record.left(cut);
}

QByteArray birthyearRecords(int count, int cut)
{
    QByteArray bytes;
    for (int n = 1; n <= count + 1; ++n)
        bytes += ("S" + QByteArray::number(n)).leftJustified(500, ' ')
                 + ("L" + QByteArray::number(n)).leftJustified(500, ' ') + QByteArray(100, ' ');
    return bytes.left(count * 1100 + cut);
}

// A year whose 13 and 14 March hold entries, cut inside 14 March's record.
QByteArray yearRecords()
{
    PlannerDayRecord day;
    day.setEntry(1, QStringLiteral("Dentist"));
    day.markSaved();
    QByteArray bytes(PlannerDayRecord::RecordLength * 143, '\0');
    bytes.replace(PlannerDayRecord::RecordLength * 132, PlannerDayRecord::RecordLength, day.fields().bytes());
    bytes.replace(PlannerDayRecord::RecordLength * 142, PlannerDayRecord::RecordLength, day.fields().bytes());
    bytes.chop(450);
    return bytes;
}

// A shipped content file of the build, cut inside it.
QByteArray shippedCut(const QString &relative)
{
    const QByteArray bytes = ReadTestFile(QStringLiteral(KESTROVA_BUILD_CONTENT_DIR "/") + relative);
    return bytes.left(bytes.size() * 2 / 3);
}

// ------------------------------------------------------------------------------ the windows

using Scenario = std::function<QString(TestEnvironment &, RecordingDialogs &)>;

template <class T = QWidget>
T *control(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// What became of what the user typed: saved, or still shown and marked as changed.
QString typedState(const QString &shown, const QString &typed, bool stillChanged)
{
    if (!shown.contains(typed))
        return QStringLiteral("typing lost");
    return stillChanged ? QStringLiteral("kept unsaved") : QStringLiteral("saved");
}

void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The program started; then the main window's command, answering its questions with `answers`.
Scenario mainWindowCommand(const char *command, std::deque<int> answers = {})
{
    return [=](TestEnvironment &, RecordingDialogs &dialogs) {
        RunningProgram program;
        if (!program.main || !program.main->isVisible())
            return QStringLiteral("no main window");
        if (command) {
            dialogs.answers = answers;
            control<QAction>(program.main, command)->trigger();
        }
        return QStringLiteral("started");
    };
}

// The window of a toolbar button opened in the running program.
Scenario openWindow(int button)
{
    return [button](TestEnvironment &, RecordingDialogs &) {
        WindowFixture program;
        return program.open(button) ? QStringLiteral("opened") : QStringLiteral("did not open");
    };
}

// A line typed into the box of a toolbar button's window and saved with the button `save`;
// `stillChanged` tells whether the window still holds changes it has not saved.
template <class W, class Changed>
Scenario typeAndSave(int button, const char *boxName, const char *save, Changed stillChanged)
{
    return [=](TestEnvironment &, RecordingDialogs &) {
        WindowFixture program;
        auto *w = program.open<W>(button);
        if (!w)
            return QStringLiteral("did not open");
        auto *box = control<QLineEdit>(w, boxName);
        typeInto(box, QStringLiteral("Swim"));
        control<QPushButton>(w, save)->click();
        return typedState(box->text(), QStringLiteral("Swim"), stillChanged(*w));
    };
}

// A text colour chosen, and kept at Exit.
QString plannerColors(TestEnvironment &, RecordingDialogs &dialogs)
{
    WindowFixture program;
    ActivityWindow *w = program.open(12);
    if (!w)
        return QStringLiteral("did not open");
    dialogs.expectColor(0xFF0000);
    control<QAction>(w, "mOTC")->trigger();
    dialogs.answers = {AnswerYes};
    const QPointer<ActivityWindow> planner = w;
    control<QPushButton>(w, "Command2")->click();
    runPostedEvents();
    return planner && planner->isVisible() ? QStringLiteral("stayed open") : QStringLiteral("closed");
}

// A name added from the entry box (it joins the names file) and the list saved.
QString toDoList(TestEnvironment &, RecordingDialogs &)
{
    WindowFixture program;
    auto *w = program.open<ToDo1>(13);
    if (!w)
        return QStringLiteral("did not open");
    typeInto(control(w, "Text1_0"), QStringLiteral("Garden"));
    control<QPushButton>(w, "Command1_2")->click();
    auto *save = control<QPushButton>(w, "Command1_5");
    if (!save->isEnabled())
        return QStringLiteral("nothing to save");
    save->click();
    QStringList items;
    for (int row = 1; row < w->grid()->rows(); ++row)
        items << w->grid()->textAt(row, 1);
    return typedState(items.join(QLatin1Char('\n')), QStringLiteral("Garden"), ToDo1::vars().GridChanged == 1);
}

// A year read, its serious text edited and saved.
QString birthyearTexts(TestEnvironment &, RecordingDialogs &)
{
    WindowFixture program;
    auto *w = program.open<Bday>(9);
    if (!w)
        return QStringLiteral("did not open");
    auto *year = control<QComboBox>(w, "Combo1");
    year->lineEdit()->setText(QStringLiteral("1950"));
    QTest::keyClick(year, Qt::Key_Return);
    control<QPushButton>(w, "Command6")->click();
    control<QPushButton>(w, "Command2")->click();
    auto *edit = control<QTextEdit>(w, "Text1");
    typeInto(edit, QStringLiteral(" war"));
    control<QPushButton>(w, "Command4")->click();
    return typedState(edit->toPlainText(), QStringLiteral(" war"), w->textsChanged());
}

// The Matching Game looks for the names; then Family Names Entry, every empty box filled, saves.
QString familyNames(TestEnvironment &, RecordingDialogs &)
{
    WindowFixture program;
    if (!program.open(6))
        return QStringLiteral("did not open");
    Form12 entry;
    entry.show();
    for (int i = 0; i < Form12::NameCount; ++i)
        if (entry.nameBox(i)->text().isEmpty())
            typeInto(entry.nameBox(i), QStringLiteral("Name%1").arg(i + 1));
    control<QPushButton>(&entry, "Command1")->click();
    return entry.isVisible() ? QStringLiteral("stayed open") : QStringLiteral("closed");
}

// The opening and closing sounds switched off in Sound Information, which writes at once.
QString soundSettings(TestEnvironment &, RecordingDialogs &)
{
    RunningProgram program;
    Form2 sounds;
    sounds.show();
    control<QCheckBox>(&sounds, "SSCheck1")->click();
    return QStringLiteral("started");
}

// A word put to the user, who adds it to the user dictionary.
QString userDictionary(TestEnvironment &env, RecordingDialogs &)
{
    SpellChecker checker;
    env.spellUi->expect(QStringLiteral("Zorblat"), SpellAdd);
    checker.setText(QStringLiteral("Zorblat"));
    checker.check();
    return env.spellUi->asked.size() == 1 ? QStringLiteral("word unknown") : QStringLiteral("word known");
}

QString questions(TestEnvironment &, RecordingDialogs &)
{
    TopicQuestions history(TopicHistory);
    history.LoadTopicQuestions();
    for (int level = 1; level <= QuestionLevels; ++level)
        if (history.hasUsableQuestion(level, false))
            return QStringLiteral("playable");
    return QStringLiteral("no question");
}

QString hallOfFame(TestEnvironment &, RecordingDialogs &)
{
    return HallOfFame::Rows().isEmpty() ? QStringLiteral("no names") : QStringLiteral("names");
}

QString toolbarLayout(TestEnvironment &, RecordingDialogs &)
{
    MainToolbar bar(MainToolbarButtons());
    return bar.RestoreToolbar() ? QStringLiteral("restored") : QStringLiteral("default layout");
}

QString soundClip(TestEnvironment &env, RecordingDialogs &)
{
    return readWaveInfo(env.programFile(QStringLiteral("Default.wav"))).valid ? QStringLiteral("played")
                                                                               : QStringLiteral("not played");
}

QString picture(TestEnvironment &env, RecordingDialogs &)
{
    return readPicture(env.programFile(QStringLiteral("WP1.jpg"))).isNull() ? QStringLiteral("no picture")
                                                                            : QStringLiteral("picture");
}

// ---------------------------------------------------------------------------------- the table

using Expected = std::function<QString(Damage)>;

struct ReaderRow {
    const char *name;
    QString file;
    qint64 cap;
    QByteArray oddTail; // a file of its kind cut inside its last record or item
    Scenario run;
    Expected expected;
    Kept kept = untouched();
};

// A reader that reads without a word: the user sees `state` whatever the file holds.
Expected silently(const QString &state)
{
    return [state](Damage) { return seen({}, state); };
}

// A reader that takes in what a cut file holds and nothing of any other damage, without a word.
Expected whenCut(const QString &cut, const QString &otherwise)
{
    return [=](Damage d) { return seen({}, d == Damage::OddTail ? cut : otherwise); };
}

// A window that reads the file and then saves into it.
struct Saving {
    QString title; // the window's, over its messages
    QString file;
    qint64 cap;
    bool saysUnreadable; // says so as it reads a file it cannot read (else it reads silently)
    bool inPlace;        // writes records into the file itself (else it rebuilds it whole)
    QString state;       // what the case ends in when the save went through
    QString refusedState = {}; // ... when it was refused, if that differs
    QStringList asked = {};    // the questions before the save
};

// A file it can read is saved into as the window always saves. One it cannot read is never
// written over: its save is refused and says why.
Expected saving(const Saving &s)
{
    return [s](Damage d) {
        QStringList boxes;
        if (unreadable(d) && s.saysUnreadable)
            boxes << fileBox(s.title, s.file, "read", readReason(d, s.cap));
        boxes << s.asked;
        if (!unreadable(d))
            return seen(boxes, s.state);
        boxes << fileBox(s.title, s.file, "saved", s.inPlace ? inPlaceReason(d, s.cap) : readReason(d, s.cap));
        return seen(boxes, s.refusedState.isEmpty() ? s.state : s.refusedState);
    };
}

QList<ReaderRow> readers()
{
    const qint64 record = FileLimits::RecordFile;
    const qint64 user = FileLimits::UserText;
    const qint64 content = FileLimits::ContentText;
    const QString kestrova = QStringLiteral("Kestrova");
    const QString started = QStringLiteral("started");
    const QString saved = QStringLiteral("saved");
    const QString unsaved = QStringLiteral("kept unsaved");
    const QString loadingError = QStringLiteral("Loading Error");
    const QString opened = QStringLiteral("opened");
    const auto loadingErrors = [=](int count, bool whenEmpty, const QString &unusable) -> Expected {
        return [=](Damage d) {
            return unreadable(d) || (whenEmpty && d == Damage::Empty) ? seen(QStringList(count, loadingError), unusable)
                                                                      : seen({}, opened);
        };
    };
    return {
        // The settings: read at start-up (and by the windows) without a word.
        {"settings GColor1", QStringLiteral("GColor1.Fil"), record, textRecords(20, 56, QStringLiteral("Default"), 5),
         mainWindowCommand("mORB"), saving({kestrova, QStringLiteral("GColor1.Fil"), record, false, true, started}),
         recordsWritten(20, {55})},
        {"settings GColor2", QStringLiteral("GColor2.Fil"), record, textRecords(20, 60, QStringLiteral("Default"), 5),
         plannerColors,
         saving({QStringLiteral("Daily Planner"), QStringLiteral("GColor2.Fil"), record, false, false,
                 QStringLiteral("closed"), QStringLiteral("stayed open"), {QStringLiteral("Color Changes")}}),
         recordsWritten(20, {21, 33})},
        {"settings GColor3", QStringLiteral("GColor3.Fil"), record, textRecords(20, 40, QStringLiteral("No"), 3),
         mainWindowCommand("mOPS"), saving({kestrova, QStringLiteral("GColor3.Fil"), record, false, true, started}),
         recordsWritten(20, {35})},
        {"settings GQELM1", QStringLiteral("GQELM1.Fil"), record, textRecords(10, 5, QStringLiteral("Def"), 3),
         mainWindowCommand("mOBack", {AnswerNo}),
         saving({kestrova, QStringLiteral("GQELM1.Fil"), record, false, true, started, {},
                 {QStringLiteral("Background Color")}}),
         recordsWritten(10, {3})},
        {"settings SWR2", QStringLiteral("SWR2.fil"), record, textRecords(20, 17, QStringLiteral("Yes"), 3),
         soundSettings,
         saving({QStringLiteral("Sound Information"), QStringLiteral("SWR2.fil"), record, false, true, started}),
         recordsWritten(20, {6})},
        // Read silently by the Matching Game and Family Names Entry, whose Save writes all 18.
        {"family names", QStringLiteral("FNames.Fil"), record, textRecords(128, 17, QStringLiteral("ANNA"), 4),
         familyNames,
         saving({QStringLiteral("Family Names Entry"), QStringLiteral("FNames.Fil"), record, false, false,
                 QStringLiteral("closed"), QStringLiteral("stayed open")}),
         recordsWritten(128, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})},
        // The files the user fills: said as they are read, never saved over. A day's entry saved.
        {"planner year file", PlannerYearFileName(2026), record, yearRecords(),
         typeAndSave<Zcalandar1>(12, "Text2_0", "Command1",
                                 [](const Zcalandar1 &w) { return w.entriesChanged() == 1; }),
         saving({QStringLiteral("Daily Planner"), PlannerYearFileName(2026), record, true, true, saved, unsaved}),
         recordsWritten(PlannerDayRecord::RecordLength, {143})},
        {"birthyear texts", QStringLiteral("Bhday1.FIL"), record, birthyearRecords(50, 600), birthyearTexts,
         saving({QStringLiteral("Birthyear Information"), QStringLiteral("Bhday1.FIL"), record, true, true, saved,
                 unsaved}),
         recordsWritten(1100, {51})},
        {"To Do list", QStringLiteral("TODOActv.FIL"), user, "\"Dentist\"\r\n\"\"\r\n\"\"\r\n\"Call Mo", toDoList,
         saving({QStringLiteral("To Do List"), QStringLiteral("TODOActv.FIL"), user, true, false, saved, unsaved}),
         itemsKept(sequentialItems)},
        // A names file it cannot write keeps the name out of the file, not out of the saved list.
        {"To Do item names", QStringLiteral("TODONAME.FIL"), user, "\"Dentist\"\r\n\"Gard", toDoList,
         saving({QStringLiteral("To Do List"), QStringLiteral("TODONAME.FIL"), user, true, false, saved}),
         itemsKept(sequentialItems)},
        // A line of today's day entered on the calendar and saved.
        {"month file", QStringLiteral("202603.Fil"), user,
         "\"Dentist\"\r\n" + QByteArray("\"\"\r\n").repeated(24) + "\"Call Mo",
         typeAndSave<Calendar>(15, "Text1_0", "Command4", [](const Calendar &w) { return w.month().ChangedFlag == 1; }),
         saving({QStringLiteral("Calendar Maker"), QStringLiteral("202603.Fil"), user, true, false, saved, unsaved}),
         itemsKept(sequentialItems)},
        // Read silently by every spell checker; Add rewrites it whole.
        {"user dictionary", SpellChecker::UserDictionaryName, user, "Apple\r\nBanan", userDictionary,
         saving({QStringLiteral("Spelling Check"), SpellChecker::UserDictionaryName, user, false, false,
                 QStringLiteral("word unknown")}),
         itemsKept(SpellChecker::userDictionaryWords)},
        // Content the program only reads. A word file it cannot read is said at the load and at
        // the first draw, and the window closes, as for a missing file.
        {"word file", QStringLiteral("WscOtxt.Fil"), content, shippedCut(QStringLiteral("WscOtxt.Fil")), openWindow(8),
         loadingErrors(2, false, QStringLiteral("did not open"))},
        {"general thoughts", QStringLiteral("Thought1.Fil"), content, shippedCut(QStringLiteral("Thought1.Fil")),
         openWindow(10), loadingErrors(1, true, opened)},
        {"humorous thoughts", QStringLiteral("Thought2.Fil"), content, shippedCut(QStringLiteral("Thought2.Fil")),
         openWindow(11), loadingErrors(1, true, opened)},
        {"price table", QStringLiteral("Cost1.Fil"), content, shippedCut(QStringLiteral("Cost1.Fil")), openWindow(9),
         silently(opened)},
        // A question cut short is refused alone: the questions before it play.
        {"question file", QStringLiteral("HISTXT5.FIL"), content, shippedCut(QStringLiteral("HISTXT5.FIL")), questions,
         whenCut(QStringLiteral("playable"), QStringLiteral("no question"))},
        {"hall of fame", HallOfFame::FileName, record,
         textRecords(HallOfFame::RecordLength, 10, QStringLiteral("ANNA#1001:05"), 9), hallOfFame,
         whenCut(QStringLiteral("names"), QStringLiteral("no names"))},
        {"toolbar layout", QStringLiteral("Toolbar1.ini"), FileLimits::ToolbarLayout, "[General]\nLayout=\"1,2,3,4,",
         toolbarLayout, silently(QStringLiteral("default layout"))},
        // What a cut clip or picture holds is played or shown.
        {"sound clip", QStringLiteral("Default.wav"), FileLimits::Sound, shippedCut(QStringLiteral("Default.wav")),
         soundClip,
         whenCut(QStringLiteral("played"), QStringLiteral("not played"))},
        {"background picture", QStringLiteral("WP1.jpg"), FileLimits::Picture, shippedCut(QStringLiteral("WP1.jpg")),
         picture,
         whenCut(QStringLiteral("picture"), QStringLiteral("no picture"))},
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
            for (Damage d : kDamages)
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
        const QString path = env.programFile(row.file);
        QVERIFY(lay(d, path, row.cap, row.oddTail));
        // Only a regular file is read here: a FIFO would block and /dev/zero never end.
        const bool regular = kindOf(path).startsWith(QLatin1String("file"));
        const QByteArray before = regular ? bytesOf(path, d) : QByteArray();

        QString outcome;
        {
            std::optional<ModesBindRoot> modes;
            if (d == Damage::NoPermission) {
                modes.emplace();
                const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ::close(fd);
                    QSKIP("This user reads a file of mode 000 (root without a way to drop its rights)");
                }
            }
            const Watchdog watchdog(QByteArray(row.name) + ", " + damageName(d), 60);
            const QString state = row.run(env, *dialogs);
            outcome = seen(dialogs->boxes, state);
        }
        QCOMPARE(outcome, row.expected(d));
        QVERIFY2(dialogs->allUsed(), qPrintable(dialogs->unused()));

        // Unharmed: no second spelling beside it, the same kind of thing, and the same bytes
        // unless the window saved into a file it could read.
        QCOMPARE(spellingsOf(env.programDir(), row.file), QStringList{row.file});
        QCOMPARE(kindOf(path), expectedKind(d));
        if (d == Damage::ZeroLink) {
            struct stat st {};
            QVERIFY(::stat("/dev/zero", &st) == 0 && S_ISCHR(st.st_mode));
        }
        if (unreadable(d) && regular)
            QVERIFY(bytesOf(path, d) == before);
        else if (d == Damage::OddTail || d == Damage::Empty)
            QVERIFY2(row.kept(before, bytesOf(path, d)), bytesOf(path, d).left(300).toPercentEncoding().constData());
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
};

QTEST_MAIN(TestDamagedFiles)
#include "tst_damaged_files.moc"
