#include "fakes.h"

#include "platform/widgets/main_toolbar.h"
#include "core/program_folder.h"
#include "shared/hinfo1.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

QString visible(QString s)
{
    s.replace(QChar('\r'), QStringLiteral("<CR>"));
    return s;
}

void fail(const QString &why)
{
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

} // namespace

void FakeDialogs::expectMessage(const QString &text, const QString &title, int style, int answer,
                                std::function<void()> whileShown)
{
    messages_.push_back({text, title, style, answer, std::move(whileShown)});
}

int FakeDialogs::messageBox(const QString &text, int style, const QString &title)
{
    shown.append({text, title, style});
    for (;;) {
        if (messages_.empty()) {
            fail(QStringLiteral("Unexpected message box: \"%1\" title \"%2\" style %3")
                     .arg(visible(text), title)
                     .arg(style));
            return DismissAnswer(style).value_or(AnswerNo);
        }
        ExpectedMessage e = messages_.front();
        messages_.pop_front();
        if (e.text != text || e.title != title || e.style != style) {
            fail(QStringLiteral("Message box differs.\n  got:      \"%1\" title \"%2\" style %3\n"
                                "  expected: \"%4\" title \"%5\" style %6")
                     .arg(visible(text), title)
                     .arg(style)
                     .arg(visible(e.text), e.title)
                     .arg(e.style));
        }
        if (e.whileShown)
            e.whileShown();
        if (e.answer == DismissBox) {
            if (const std::optional<int> answer = DismissAnswer(style))
                return *answer;
            stayedOpen.append({text, title, style});
            continue;
        }
        if (!MessageAnswers(style).contains(e.answer))
            fail(QStringLiteral("The box \"%1\" (style %2) has no button for answer %3")
                     .arg(visible(text))
                     .arg(style)
                     .arg(e.answer));
        return e.answer;
    }
}

std::optional<QString> FakeDialogs::inputBox(const QString &prompt, const QString &, const QString &,
                                             std::optional<QPoint> placeTwips)
{
    inputPrompts << prompt;
    inputPlaces << placeTwips;
    if (whileChoosing)
        whileChoosing();
    if (inputs_.empty()) {
        fail(QStringLiteral("Unexpected input box: \"%1\"").arg(visible(prompt)));
        return std::nullopt;
    }
    auto a = inputs_.front();
    inputs_.pop_front();
    return a;
}

std::optional<quint32> FakeDialogs::chooseColor(quint32 initialBgr)
{
    colorInitials << initialBgr;
    if (whileChoosing)
        whileChoosing();
    if (colors_.empty()) {
        fail(QStringLiteral("Unexpected colour dialog"));
        return std::nullopt;
    }
    auto a = colors_.front();
    colors_.pop_front();
    return a;
}

std::optional<FontChoice> FakeDialogs::chooseFont(const FontChoice &initial, const FontDialogOptions &options)
{
    fontInitials << initial;
    fontOptions << options;
    if (whileChoosing)
        whileChoosing();
    if (fonts_.empty()) {
        fail(QStringLiteral("Unexpected font dialog"));
        return std::nullopt;
    }
    auto a = fonts_.front();
    fonts_.pop_front();
    return a;
}

std::optional<QString> FakeDialogs::chooseFolder(const QString &title, const QString &start)
{
    folderTitles << title;
    folderStarts << start;
    if (whileChoosing)
        whileChoosing();
    if (folders_.empty()) {
        fail(QStringLiteral("Unexpected folder dialog"));
        return std::nullopt;
    }
    // Copied as a QString, not as an optional: GCC's optimiser takes an optional's copy here for
    // a read of uninitialised memory.
    const bool chosen = folders_.front().has_value();
    const QString folder = chosen ? *folders_.front() : QString();
    folders_.pop_front();
    return chosen ? std::optional<QString>(folder) : std::nullopt;
}

bool FakeDialogs::allUsed() const
{
    return messages_.empty() && inputs_.empty() && colors_.empty() && fonts_.empty()
        && folders_.empty();
}

QString FakeDialogs::unused() const
{
    QStringList out;
    for (const auto &m : messages_)
        out << QStringLiteral("message \"%1\"").arg(visible(m.text));
    if (!inputs_.empty()) out << QStringLiteral("%1 input box(es)").arg(inputs_.size());
    if (!colors_.empty()) out << QStringLiteral("%1 colour dialog(s)").arg(colors_.size());
    if (!fonts_.empty()) out << QStringLiteral("%1 font dialog(s)").arg(fonts_.size());
    if (!folders_.empty()) out << QStringLiteral("%1 folder dialog(s)").arg(folders_.size());
    return out.join(QStringLiteral(", "));
}

bool FakeSound::playFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        events << QStringLiteral("missing:") + info.fileName();
        return false;
    }
    events << QStringLiteral("play:") + info.fileName();
    if (whilePlaying)
        whilePlaying();
    return true;
}

double FakeRandom::uniform()
{
    if (!script.empty()) {
        const double v = script.front();
        script.pop_front();
        return v;
    }
    state_ = state_ * 1103515245u + 12345u;
    return double((state_ >> 8) & 0xFFFFFF) / double(0x1000000);
}

std::optional<PageLayout> FakePrinting::pageSetup(const PageLayout &current)
{
    calls << QStringLiteral("pageSetup");
    pageSetupInitials << current;
    if (pageSetups_.empty()) {
        fail(QStringLiteral("Unexpected page setup dialog"));
        return std::nullopt;
    }
    std::optional<PageLayout> answer = pageSetups_.front();
    pageSetups_.pop_front();
    return answer;
}

PrintOutcome FakePrinting::print(const PrintDocument &document, PrintRoute route)
{
    calls << QStringLiteral("print");
    PrintOutcome outcome;
    if (!outcomes_.empty()) {
        outcome = outcomes_.front();
        outcomes_.pop_front();
    } else if (noPrinter) {
        outcome.status = PrintOutcome::NoPrinter;
    }
    if (outcome.status == PrintOutcome::Printed)
        printed.append({document.pages(), document.layout(), route});
    return outcome;
}

FontNameAnswer FakePrinting::setFontName(const QString &name)
{
    calls << QStringLiteral("setFontName:") + name;
    if (noPrinter)
        return FontNameAnswer::NoPrinter;
    if (refused_.contains(name.toLower()))
        return FontNameAnswer::Refused;
    fontName_ = name;
    return FontNameAnswer::Accepted;
}

std::optional<QString> FakePrinting::fontName()
{
    calls << QStringLiteral("fontName");
    if (noPrinter)
        return std::nullopt;
    return fontName_;
}

void FakeSpellUi::expect(const QString &word, int action, const QString &replacement, bool pressHelp)
{
    expected_.push_back({word, {action, replacement}, pressHelp});
}

SpellAnswer FakeSpellUi::ask(const SpellQuestion &question, const std::function<void()> &onHelp)
{
    asked << question;
    if (expected_.empty()) {
        fail(QStringLiteral("Unexpected spelling question: \"%1\"").arg(question.word));
        return {};
    }
    const Expected e = expected_.front();
    expected_.pop_front();
    if (e.word != question.word)
        fail(QStringLiteral("Spelling question differs: got \"%1\", expected \"%2\"")
                 .arg(question.word, e.word));
    if (whileAsking)
        whileAsking(question);
    if (e.pressHelp && onHelp)
        onHelp();
    return e.answer;
}

QString FakeSpellUi::unused() const
{
    QStringList out;
    for (const Expected &e : expected_)
        out << QStringLiteral("spelling question \"%1\"").arg(e.word);
    return out.join(QStringLiteral(", "));
}

TestEnvironment::TestEnvironment()
{
    HINFO1::Reset();
    ProgramFolder::setFolders(program_.path(), content_.path());
    Services::setDialogs(dialogs);
    Services::setSound(sound);
    Services::setClock(clock);
    Services::setRandom(random);
    Services::setCursor(cursor);
    Services::setHelp(help);
    Services::setWeb(web);
    Services::setScreen(screen);
    Services::setPrinting(printing);
    Services::setSpellUi(spellUi);
    // Toolbar layouts go to the temporary folder, never to the user's settings.
    MainToolbar::setSettingsFile(QDir(program_.path()).filePath(QStringLiteral("Toolbar1.ini")));
}

TestEnvironment::~TestEnvironment()
{
    if (!dialogs->allUsed())
        fail(QStringLiteral("Scripted dialogs never shown: ") + dialogs->unused());
    if (!printing->allUsed())
        fail(QStringLiteral("Scripted page setups or print outcomes never used"));
    if (!spellUi->allUsed())
        fail(QStringLiteral("Scripted spelling questions never asked: ") + spellUi->unused());
    Services::reset();
    DriveList::setProvider(nullptr);
    MainToolbar::setSettingsFile(QString());
    HINFO1::Reset();
    QDir::setCurrent(QDir::tempPath());
}

QString TestEnvironment::programFile(const QString &name) const
{
    return QDir(program_.path()).filePath(name);
}

NoRoomBeyond::NoRoomBeyond(qint64 bytes)
{
    // The system's signal for a file grown past the limit would end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    soft_ = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        fail(QStringLiteral("Cannot limit file sizes"));
}

NoRoomBeyond::~NoRoomBeyond()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(soft_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

QString NoRoomBeyond::reason()
{
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

QString FakeVolumes::rootOf(const QString &folder) const
{
    QStringList roots = unoffered;
    for (const Volume &v : list)
        roots << v.root;
    QString deepest;
    for (const QString &root : std::as_const(roots))
        if ((folder == root || folder.startsWith(root + u'/')) && root.size() > deepest.size())
            deepest = root;
    return deepest.isEmpty() ? home : deepest;
}

std::unique_ptr<SpellChecker> checkerWithoutDictionary()
{
    const QTemporaryDir elsewhere;
    SpellChecker::setDictionaryFolder(elsewhere.path());
    auto checker = std::make_unique<SpellChecker>();
    SpellChecker::setDictionaryFolder(QString());
    return checker;
}
