#include "platform/spelling/spell_checker.h"

#include "core/cp1252.h"
#include "core/program_folder.h"
#include "platform/program_module.h"
#include "core/regular_file.h"
#include "platform/services.h"
#include "platform/spelling/spelling_engine.h"
#include "core/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <future>
#include <vector>

namespace {

const QString SystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");
const QString DialogTitle = QStringLiteral("Spelling Check");

QString g_dictionaryFolder;

// How long after a checker is made its dictionary is read unasked: past its window's opening,
// which the reading's thread slowed by a quarter when it ran beside it, and long before a user
// can ask for a check (one asked earlier reads it at once).
constexpr std::chrono::milliseconds ReadUnaskedAfter(300);

} // namespace

// The en_US dictionary of one folder, read on a thread of its own once started.
class SpellDictionaryLoad {
public:
    explicit SpellDictionaryLoad(const QString &folder) : folder_(folder) {}

    SpellDictionaryLoad(const SpellDictionaryLoad &) = delete;
    SpellDictionaryLoad &operator=(const SpellDictionaryLoad &) = delete;

    const QString &folder() const { return folder_; }
    bool started() const { return read_.valid(); }
    bool done() const { return started() && read_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    void start()
    {
        if (started())
            return;
        const QDir dir(folder_);
        const QString aff = dir.filePath(QStringLiteral("en_US.aff"));
        const QString dic = dir.filePath(QStringLiteral("en_US.dic"));
        SpellingEngine *engine = nullptr;
        // The module is loaded here, so that its instance lives on the program's thread.
        if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile())
            engine = ProgramModule::load<SpellingEngine>(ProgramModule::Spelling);
        read_ = std::async(std::launch::async, [engine, aff, dic] {
            return engine ? std::shared_ptr<SpellingDictionary>(engine->open(aff, dic)) : nullptr;
        });
    }

    SpellingDictionary *get()
    {
        start();
        return read_.get().get();
    }

private:
    QString folder_;
    // Its last holder waits for a read still going on.
    std::shared_future<std::shared_ptr<SpellingDictionary>> read_;
};

namespace {

// Loading en_US takes a tenth of a second and more, and it holds 8 MB. The checkers alive share
// one copy, read on a thread of its own a moment after the first of them is made (a window
// opening), so that neither the opening nor, almost always, the first check waits for it. When
// the last of them goes a copy read lingers a while, for a window opened soon after, and is then
// freed on a thread of its own: freeing it takes 10 ms, and slowed a window opening beside it.
class DictionaryKeeper {
public:
    static DictionaryKeeper &instance()
    {
        static DictionaryKeeper keeper;
        return keeper;
    }

    std::shared_ptr<SpellDictionaryLoad> take(const QString &folder)
    {
        if (!finishRegistered_ && QCoreApplication::instance()) {
            finishRegistered_ = true;
            qAddPostRoutine([] { instance().finish(); });
        }
        if (std::shared_ptr<SpellDictionaryLoad> load = inUse_.lock(); load && load->folder() == folder)
            return load;
        if (lingering_ && lingering_->folder() == folder)
            return share(std::exchange(lingering_, {}));
        auto load = share(std::make_unique<SpellDictionaryLoad>(folder));
        if (QCoreApplication *app = QCoreApplication::instance())
            QTimer::singleShot(ReadUnaskedAfter, app, [weak = std::weak_ptr(load)] {
                if (std::shared_ptr<SpellDictionaryLoad> unasked = weak.lock())
                    unasked->start();
            });
        else
            load->start();
        return load;
    }

private:
    // As the application ends: the copy left waiting goes, and every thread of the keeper has
    // ended before the program's own end, which tools that inspect a program at its exit (the
    // leak checker of the tests) need.
    void finish()
    {
        release(std::exchange(lingering_, {}));
        releases_.clear();
        finishRegistered_ = false;
    }

    std::shared_ptr<SpellDictionaryLoad> share(std::unique_ptr<SpellDictionaryLoad> load)
    {
        std::shared_ptr<SpellDictionaryLoad> shared(load.release(), [this](SpellDictionaryLoad *given) {
            linger(std::unique_ptr<SpellDictionaryLoad>(given));
        });
        inUse_ = shared;
        return shared;
    }

    // A copy never started holds nothing worth keeping.
    void linger(std::unique_ptr<SpellDictionaryLoad> load)
    {
        QCoreApplication *app = QCoreApplication::instance();
        if (!load->started() || !app) {
            release(std::move(load));
            return;
        }
        release(std::exchange(lingering_, std::move(load)));
        if (!timer_) {
            timer_ = new QTimer(app);
            timer_->setSingleShot(true);
            QObject::connect(timer_, &QTimer::timeout, [this] { release(std::exchange(lingering_, {})); });
        }
        timer_->start(std::chrono::seconds(2));
    }

    // Freed on a thread of its own; one still being read is waited for there. The threads are
    // waited for at the end of the run.
    void release(std::unique_ptr<SpellDictionaryLoad> load)
    {
        if (!load || !load->started())
            return;
        std::erase_if(releases_, [](const std::future<void> &f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        releases_.push_back(std::async(std::launch::async, [load = std::move(load)]() mutable { load.reset(); }));
    }

    std::weak_ptr<SpellDictionaryLoad> inUse_;
    std::unique_ptr<SpellDictionaryLoad> lingering_;
    QPointer<QTimer> timer_;
    std::vector<std::future<void>> releases_;
    bool finishRegistered_ = false;
};

std::shared_ptr<SpellDictionaryLoad> loadMainDictionary()
{
    return DictionaryKeeper::instance().take(SpellChecker::dictionaryFolder());
}

// The user dictionary of the run, shared by every checker; keys in lower case.
struct UserDictionary {
    QStringList words;
    QSet<QString> known;
    // Why the list on disk could not be read; while set, it is never replaced by the words
    // known here, which would lose every word it holds.
    QString unreadable;

    void read()
    {
        words.clear();
        known.clear();
        unreadable.clear();
        const QString path = ProgramFolder::findInFolder(ProgramFolder::programDir(), SpellChecker::UserDictionaryName);
        if (path.isEmpty())
            return;
        const auto read = RegularFile::read(path, FileLimits::UserText, &unreadable);
        if (!read)
            return;
        words = SpellChecker::userDictionaryWords(*read);
        for (const QString &w : std::as_const(words))
            known.insert(w.toLower());
    }

    // Empty on success, else the system's reason.
    QString write() const
    {
        if (!unreadable.isEmpty())
            return unreadable;
        QByteArray bytes;
        for (const QString &w : words)
            bytes += Cp1252::encode(w) + "\r\n";
        QString reason;
        SaveWholeFile(ProgramFolder::pathForWrite(SpellChecker::UserDictionaryName), bytes, &reason);
        return reason;
    }
};

UserDictionary &userDictionary()
{
    static UserDictionary d;
    return d;
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || isApostrophe(c);
}

QString normalised(QString word)
{
    word.replace(QChar(0x2019), QLatin1Char('\''));
    return word;
}

} // namespace

QStringList SpellChecker::userDictionaryWords(const QByteArray &bytes)
{
    QStringList words;
    QSet<QString> known;
    // A list edited elsewhere may end its lines in a lone CR.
    const QStringList lines = Cp1252::decode(bytes).split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (QString line : lines) {
        line = line.trimmed();
        if (!line.isEmpty() && !known.contains(line.toLower())) {
            words << line;
            known.insert(line.toLower());
        }
    }
    return words;
}

SpellChecker::SpellChecker(QObject *parent)
    : QObject(parent), dictionary_(loadMainDictionary())
{
    userDictionary().read();
}

void SpellChecker::setDictionaryFolder(const QString &folder)
{
    g_dictionaryFolder = folder;
}

QString SpellChecker::dictionaryFolder()
{
    return g_dictionaryFolder.isEmpty() ? SystemDictionaryFolder : g_dictionaryFolder;
}

bool SpellChecker::hasDictionary() const
{
    return dictionary() != nullptr;
}

SpellingDictionary *SpellChecker::dictionary() const
{
    return dictionary_->get();
}

bool SpellChecker::dictionaryRead() const
{
    return dictionary_->done();
}

void SpellChecker::addPair(const QString &word, const QString &replacement)
{
    pairs_.append({word, replacement});
    const QString key = word.simplified().toUpper();
    if (!key.isEmpty() && !pairIndex_.contains(key))
        pairIndex_.insert(key, int(pairs_.size()) - 1);
}

QString SpellChecker::pairWord(int k) const
{
    return k >= 0 && k < pairs_.size() ? pairs_.at(k).word.toUpper() : QString();
}

QString SpellChecker::pairReplacement(int k) const
{
    return k >= 0 && k < pairs_.size() ? pairs_.at(k).replacement : QString();
}

std::optional<SpellChecker::Word> SpellChecker::nextWord(int from) const
{
    const int n = int(text_.size());
    int i = from;
    while (i < n) {
        while (i < n && !isWordChar(text_.at(i)))
            ++i;
        int start = i;
        bool digit = false;
        for (; i < n && isWordChar(text_.at(i)); ++i) {
            if (text_.at(i).isNumber())
                digit = true;
        }
        int end = i;
        while (start < end && isApostrophe(text_.at(start)))
            ++start;
        while (end > start && isApostrophe(text_.at(end - 1)))
            --end;
        if (!digit && start < end)
            return Word{start, end};
    }
    return std::nullopt;
}

std::optional<int> SpellChecker::applyPair(const Word &word)
{
    const QString first = text_.mid(word.start, word.end - word.start).toUpper();
    Word span = word;
    int index = -1;
    // A two-word phrase ("their are") goes before its first word.
    if (const std::optional<Word> second = nextWord(word.end)) {
        const QString gap = text_.mid(word.end, second->start - word.end);
        if (!gap.isEmpty() && gap.trimmed().isEmpty()) {
            const QString phrase =
                first + QLatin1Char(' ') + text_.mid(second->start, second->end - second->start).toUpper();
            index = pairIndex_.value(phrase, -1);
            if (index >= 0)
                span.end = second->end;
        }
    }
    if (index < 0)
        index = pairIndex_.value(first, -1);
    if (index < 0)
        return std::nullopt;
    QString with = pairs_.at(index).replacement;
    if (!with.isEmpty() && text_.at(span.start).isUpper())
        with[0] = with.at(0).toUpper();
    return replace(span.start, span.end, with);
}

bool SpellChecker::isKnown(const QString &word) const
{
    const QString lower = normalised(word).toLower();
    if (ignoreAll_.contains(lower) || userDictionary().known.contains(lower))
        return true;
    return dictionary()->spell(normalised(word));
}

int SpellChecker::replace(int start, int end, const QString &with)
{
    if (text_.mid(start, end - start) != with) {
        text_.replace(start, end - start, with);
        ++changeCount_;
    }
    return start + int(with.size());
}

void SpellChecker::addToUserDictionary(const QString &word)
{
    UserDictionary &user = userDictionary();
    const QString w = normalised(word);
    if (user.known.contains(w.toLower()))
        return;
    user.words << w;
    user.known.insert(w.toLower());
    const QString failure = user.write();
    if (!failure.isEmpty())
        Services::dialogs().messageBox(FileNotSavedText(UserDictionaryName, failure), IconStop, DialogTitle);
}

void SpellChecker::check()
{
    changeCount_ = 0;
    wordStart_ = 0;
    wordLength_ = 0;
    bool cancelled = false;
    int position = 0;
    while (const std::optional<Word> word = nextWord(position)) {
        if (const std::optional<int> after = applyPair(*word)) {
            position = *after;
            continue;
        }
        const QString text = text_.mid(word->start, word->end - word->start);
        position = word->end;
        if (!dictionary() || isKnown(text))
            continue;

        wordStart_ = word->start;
        wordLength_ = word->end - word->start;
        keepClear_ = QRect();
        emit wordFound(wordStart_, wordLength_);
        auto *window = qobject_cast<QWidget *>(parent());
        const SpellAnswer answer = Services::spellUi().ask(
            {text, dictionary()->suggest(normalised(text), 10), keepClear_, window ? window->window() : nullptr},
            [this] { emit helpRequested(); });
        switch (answer.action) {
        case SpellChange:
            position = replace(word->start, word->end, answer.replacement);
            break;
        case SpellChangeAll:
            addPair(text, answer.replacement);
            position = replace(word->start, word->end, answer.replacement);
            break;
        case SpellIgnoreAll:
            ignoreAll_.insert(normalised(text).toLower());
            break;
        case SpellAdd:
            addToUserDictionary(text);
            break;
        case SpellIgnore:
            break;
        default:
            cancelled = true;
            break;
        }
        if (cancelled)
            break;
        emit dialogAction(answer.action);
    }
    emit textChanged();
    emit dialogClosed(cancelled);
}
