#pragma once
// Fakes of the platform services, and a test environment that installs them together with
// temporary program and content folders.

#include "platform/widgets/drive_list.h"
#include "platform/printing/print_document.h"
#include "platform/services.h"
#include "platform/spelling/spell_checker.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

// A scripted answer: Esc or the title bar's close box. The box answers it as the real one does
// (DismissAnswer); a box that only its buttons answer stays open for the next scripted answer,
// which must be for the same box.
constexpr int DismissBox = -1;

struct ExpectedMessage {
    QString text;
    QString title;
    int style = 0;
    int answer = AnswerOk;
    std::function<void()> whileShown; // runs while the box is "on screen"
};

struct ShownMessage {
    QString text;
    QString title;
    int style = 0;
};

// Scripted dialogs: each expected box is checked for text, title and style and answered with one
// of the answers its buttons offer; a box nobody expected fails the test.
class FakeDialogs : public Dialogs {
public:
    void expectMessage(const QString &text, const QString &title, int style, int answer = AnswerOk,
                       std::function<void()> whileShown = {});
    void expectInput(std::optional<QString> answer) { inputs_.push_back(std::move(answer)); }
    void expectColor(std::optional<quint32> answer) { colors_.push_back(answer); }
    void expectFont(std::optional<FontChoice> answer) { fonts_.push_back(std::move(answer)); }
    void expectFolder(std::optional<QString> answer) { folders_.push_back(std::move(answer)); }

    int messageBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                    const QString &defaultText,
                                    std::optional<QPoint> placeTwips = std::nullopt) override;
    std::optional<quint32> chooseColor(quint32 initialBgr) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial, const FontDialogOptions &options) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &start) override;

    // Every box shown so far, in order.
    QList<ShownMessage> shown;
    // The boxes that Esc or the close box left open, once per try.
    QList<ShownMessage> stayedOpen;
    QStringList inputPrompts;
    QStringList folderTitles;
    QStringList folderStarts;
    QList<std::optional<QPoint>> inputPlaces;
    QList<quint32> colorInitials;
    // What each font dialog was opened with.
    QList<FontChoice> fontInitials;
    QList<FontDialogOptions> fontOptions;
    // Runs while an input box or a colour, font or folder dialog shows (to close a window
    // meanwhile, say).
    std::function<void()> whileChoosing;
    // True when every scripted answer was used.
    bool allUsed() const;
    QString unused() const;

private:
    std::deque<ExpectedMessage> messages_;
    std::deque<std::optional<QString>> inputs_;
    std::deque<std::optional<quint32>> colors_;
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<std::optional<QString>> folders_;
};

class FakeSound : public Sound {
public:
    bool playFile(const QString &path) override;
    void beep() override { events << QStringLiteral("beep"); }
    void prepare() override { ++prepared; }
    // "beep", or "play:<file name>" / "missing:<file name>".
    QStringList events;
    int prepared = 0;
    // Runs during each play (to close a window while a sound blocks, say).
    std::function<void()> whilePlaying;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 30, 0)))
        : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void sleepMs(int ms) override
    {
        if (whileSleeping)
            whileSleeping();
        now_ = now_.addMSecs(qMax(ms, 1));
        slept += qMax(ms, 1);
    }
    int stepPauseMs(int) override { return 0; }
    void set(const QDateTime &t) { now_ = t; }
    qint64 slept = 0;
    // Runs at the start of each sleep (to look at the screen during a wait, say).
    std::function<void()> whileSleeping;

private:
    QDateTime now_;
};

class FakeRandom : public Random {
public:
    // Values handed out in order; once used up, a fixed sequence continues.
    std::deque<double> script;
    double uniform() override;

private:
    unsigned state_ = 12345;
};

class FakeCursor : public Cursor {
public:
    void set(PointerShape shape) override { shape_ = shape; history << shape; }
    PointerShape current() const override { return shape_; }
    QList<PointerShape> history;

private:
    PointerShape shape_ = PointerShape::Default;
};

class FakeHelp : public Help {
public:
    void showTopic(int topic, QWidget *caller) override { ask(topic, caller, false); }
    void showTopicBeside(int topic, QWidget *control) override { ask(topic, control, true); }
    QList<int> topics;
    // For each topic, the window it was asked for (the caller's or the control's; null for none)
    // and whether the keys were to stay there (showTopicBeside).
    QList<QPointer<QWidget>> windows;
    QList<bool> beside;

private:
    void ask(int topic, QWidget *from, bool keysStay)
    {
        topics << topic;
        windows << (from ? from->window() : nullptr);
        beside << keysStay;
    }
};

class FakeWeb : public Web {
public:
    void open(const QUrl &address) override { opened << address; }
    QList<QUrl> opened;
};

class FakeScreen : public Screen {
public:
    QSize size() const override { return screenSize; }
    QSize screenSize{1280, 1024};
};

// One document as the fake printer received it.
struct PrintJob {
    QList<PrintPage> pages;
    PageLayout layout;
    PrintRoute route = PrintRoute::Dialog;
};

// Scripted page setups (nothing = Cancel; one nobody scripted fails the test), print outcomes
// (Printed when none is scripted) and font answers; every document printed is kept.
class FakePrinting : public Printing {
public:
    void expectPageSetup(std::optional<PageLayout> answer) { pageSetups_.push_back(std::move(answer)); }
    void expectOutcome(PrintOutcome outcome) { outcomes_.push_back(std::move(outcome)); }
    // A name the printer refuses (compared without regard to case).
    void refuseFont(const QString &name) { refused_ << name.toLower(); }
    // Without a printer every font question and every print answers "no printer".
    bool noPrinter = false;

    std::optional<PageLayout> pageSetup(const PageLayout &current) override;
    PrintOutcome print(const PrintDocument &document, PrintRoute route) override;
    FontNameAnswer setFontName(const QString &name) override;
    std::optional<QString> fontName() override;

    // Every call in order: "pageSetup", "print", "setFontName:<name>", "fontName".
    QStringList calls;
    QList<PrintJob> printed;
    QList<PageLayout> pageSetupInitials;
    bool allUsed() const { return pageSetups_.empty() && outcomes_.empty(); }

private:
    std::deque<std::optional<PageLayout>> pageSetups_;
    std::deque<PrintOutcome> outcomes_;
    QStringList refused_;
    QString fontName_ = QStringLiteral("Times New Roman");
};

// Scripted spelling dialog: each question is checked for its word and answered (after pressing
// Help when told to); a question nobody expected fails the test.
class FakeSpellUi : public SpellUi {
public:
    void expect(const QString &word, int action, const QString &replacement = {},
                bool pressHelp = false);
    SpellAnswer ask(const SpellQuestion &question, const std::function<void()> &onHelp) override;

    // Every question asked so far, in order.
    QList<SpellQuestion> asked;
    // Runs at every question before its answer, as the dialog would be on show.
    std::function<void(const SpellQuestion &)> whileAsking;
    bool allUsed() const { return expected_.empty(); }
    QString unused() const;

private:
    struct Expected {
        QString word;
        SpellAnswer answer;
        bool pressHelp;
    };
    std::deque<Expected> expected_;
};

// Volumes for the drive list, installed with DriveList::setProvider; TestEnvironment puts the
// system's volumes back when it ends.
class FakeVolumes : public VolumeProvider {
public:
    QList<Volume> volumes() const override { return list; }
    // The deepest root of `list` or `unoffered` that holds the folder; `home` holds every other
    // folder, the home folder among them.
    QString rootOf(const QString &folder) const override;
    QList<Volume> list;
    // Volumes the system holds but does not offer.
    QStringList unoffered;
    QString home;

    // Installs the home volume (a missing one when `home` is empty) and, second in the list, a
    // volume that is not there.
    static std::shared_ptr<FakeVolumes> installWithMissingVolume(const QString &home)
    {
        auto volumes = std::make_shared<FakeVolumes>();
        volumes->home = home.isEmpty() ? QStringLiteral("/no-such-volume-b") : home;
        volumes->list = {{volumes->home, {}}, {QStringLiteral("/no-such-volume-a"), QStringLiteral("STICK")}};
        DriveList::setProvider(volumes);
        return volumes;
    }
};

// While it lives no file of the process can grow past `bytes`, as on a file system with no room
// left: bytes inside that length can still be overwritten, anything beyond fails (for root too).
class NoRoomBeyond {
public:
    explicit NoRoomBeyond(qint64 bytes);
    ~NoRoomBeyond();
    NoRoomBeyond(const NoRoomBeyond &) = delete;
    NoRoomBeyond &operator=(const NoRoomBeyond &) = delete;
    // The system's reason for a write that found no room.
    static QString reason();

private:
    quint64 soft_;
};

// A spell checker made as where no en_US dictionary is installed.
std::unique_ptr<SpellChecker> checkerWithoutDictionary();

// Installs fresh fakes, empty temporary program and content folders, and a clean shared module.
// On destruction it checks that every scripted dialog was used.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeRandom> random = std::make_shared<FakeRandom>();
    std::shared_ptr<FakeCursor> cursor = std::make_shared<FakeCursor>();
    std::shared_ptr<FakeHelp> help = std::make_shared<FakeHelp>();
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
    std::shared_ptr<FakePrinting> printing = std::make_shared<FakePrinting>();
    std::shared_ptr<FakeSpellUi> spellUi = std::make_shared<FakeSpellUi>();

    QString programDir() const { return program_.path(); }
    QString contentDir() const { return content_.path(); }
    // Path of a file in the program folder.
    QString programFile(const QString &name) const;

private:
    QTemporaryDir program_;
    QTemporaryDir content_;
};
