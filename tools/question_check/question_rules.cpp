#include "question_rules.h"

#include "core/content_lines.h"
#include "core/cp1252.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool blankAtAnEnd(const QString &text)
{
    return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()));
}

// Bytes Windows-1252 leaves undefined, and control characters, have no place in a question file.
bool badByte(unsigned char b)
{
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

struct FileLine {
    int number;
    QByteArray bytes;  // without its line end
    QString endProblem;
};

QList<FileLine> splitLines(const QByteArray &file)
{
    QList<FileLine> lines;
    qsizetype pos = 0;
    int number = 0;
    while (pos < file.size()) {
        ++number;
        const qsizetype lf = file.indexOf('\n', pos);
        FileLine line{number, file.mid(pos, lf < 0 ? -1 : lf - pos), {}};
        pos = lf < 0 ? file.size() : lf + 1;
        if (line.bytes.endsWith('\r'))
            line.bytes.chop(1);
        else
            line.endProblem = lf < 0 ? QStringLiteral("the last line has no CR LF at its end")
                                     : QStringLiteral("ends with LF alone, lines end with CR LF");
        if (line.bytes.contains('\r'))
            line.endProblem = QStringLiteral("holds a CR inside the line");
        lines << line;
    }
    return lines;
}

// The question text and the answer field of `"question","answers"`, when the line is just that.
std::optional<std::pair<QString, QString>> quotedPair(const QByteArray &bytes)
{
    if (bytes.count('"') != 4 || !bytes.startsWith('"') || !bytes.endsWith('"'))
        return std::nullopt;
    const qsizetype middle = bytes.indexOf("\",\"");
    if (middle < 0 || bytes.indexOf('"', 1) != middle)
        return std::nullopt;
    return std::pair{Cp1252::decode(bytes.mid(1, middle - 1)),
                     Cp1252::decode(bytes.mid(middle + 3, bytes.size() - middle - 4))};
}

QString duplicateKey(const QString &text)
{
    return text.simplified().toLower();
}

// British spellings the questions avoid, with the American form: a word starting with a stem
// (colourful, travelled), or one of the exact words (and its plural).
struct Spelling {
    const char *british;
    const char *american;
    bool stem;
};
constexpr Spelling BritishSpellings[] = {
    {"colour", "color", true},      {"favour", "favor", true},         {"honour", "honor", true},
    {"labour", "labor", true},      {"neighbour", "neighbor", true},   {"harbour", "harbor", true},
    {"humour", "humor", true},      {"rumour", "rumor", true},         {"armour", "armor", true},
    {"flavour", "flavor", true},    {"vapour", "vapor", true},         {"odour", "odor", true},
    {"behaviour", "behavior", true}, {"saviour", "savior", true},      {"travell", "travel", true},
    {"jeweller", "jeweler", true},  {"centre", "center", true},        {"theatre", "theater", true},
    {"metre", "meter", true},       {"litre", "liter", true},          {"fibre", "fiber", true},
    {"plough", "plow", true},       {"programme", "program", true},    {"cheque", "check", true},
    {"manoeuvr", "maneuver", true}, {"encyclopaedi", "encyclopedi", true},
    {"defence", "defense", false},  {"offence", "offense", false},     {"licence", "license", false},
    {"whilst", "while", false},     {"amongst", "among", false},       {"aluminium", "aluminum", false},
    {"cancelled", "canceled", false}, {"cancelling", "canceling", false},
    {"labelled", "labeled", false}, {"modelled", "modeled", false},
    {"organise", "organize", false}, {"organised", "organized", false},
    {"organisation", "organization", false}, {"realise", "realize", false},
    {"realised", "realized", false}, {"recognise", "recognize", false},
    {"recognised", "recognized", false}, {"apologise", "apologize", false},
    {"civilisation", "civilization", false},
};

// The words of a text: runs of letters and digits, an apostrophe inside a word kept (Lot's).
QStringList textWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:['\\x{2019}][\\p{L}]+)*"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// A word lower-cased, without a possessive ending.
QString bareWord(const QString &word)
{
    QString w = word.toLower();
    for (const QString &ending : {QStringLiteral("'s"), QStringLiteral("\u2019s"), QStringLiteral("'"),
                                  QStringLiteral("\u2019")})
        if (w.endsWith(ending) && w.size() > ending.size()) {
            w.chop(ending.size());
            break;
        }
    return w;
}

QStringList bareWords(const QString &text)
{
    QStringList words = textWords(text);
    for (QString &w : words)
        w = bareWord(w);
    return words;
}

// Whether `longer` is `word` with a plural ending: shepherd and shepherds, box and boxes, lily
// and lilies; the Andes stay apart from "and".
bool pluralOf(const QString &longer, const QString &word)
{
    if (longer.size() == word.size() + 1)
        return longer.endsWith(QLatin1Char('s')) && longer.startsWith(word);
    if (longer.size() != word.size() + 2)
        return false;
    if (word.endsWith(QLatin1Char('y')))
        return longer.endsWith(QLatin1String("ies")) && longer.startsWith(QStringView(word).chopped(1));
    static const QLatin1String takesEs[] = {QLatin1String("s"), QLatin1String("x"), QLatin1String("z"),
                                            QLatin1String("ch"), QLatin1String("sh"), QLatin1String("o")};
    return longer.endsWith(QLatin1String("es")) && longer.startsWith(word)
           && std::any_of(std::begin(takesEs), std::end(takesEs), [&](QLatin1String e) { return word.endsWith(e); });
}

// The words a question must not hold for an answer to stay secret: the answer without a leading
// article, when at least three letters or digits remain ("The Jordan" gives Jordan, "Ur" nothing).
QStringList answerKey(const QString &answer)
{
    static const QRegularExpression article(QStringLiteral("^(the|a|an)\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QStringList words = bareWords(QString(answer).remove(article));
    qsizetype letters = 0;
    for (const QString &w : words)
        letters += w.size();
    return letters >= 3 ? words : QStringList();
}

qsizetype letterCount(const QStringList &words)
{
    qsizetype letters = 0;
    for (const QString &w : words)
        letters += std::count_if(w.cbegin(), w.cend(), [](QChar c) { return c.isLetter(); });
    return letters;
}

// The surname of an answer that is a person's name ("Vivien Leigh" gives Leigh, "Vasco da Gama"
// Gama): capitalized words, lower-case particles between them. A ruler's numbered name (Henry
// VIII), an epithet (Peter the Great), a pair (Lewis and Clark) and an initial give none, and
// neither does a surname of fewer than four letters.
QString surnameOf(const QString &answer)
{
    static const QStringList particles{QStringLiteral("da"),  QStringLiteral("de"), QStringLiteral("del"),
                                       QStringLiteral("der"), QStringLiteral("di"), QStringLiteral("du"),
                                       QStringLiteral("la"),  QStringLiteral("le"), QStringLiteral("van"),
                                       QStringLiteral("von")};
    static const QRegularExpression suffix(QStringLiteral("^(Jr\\.|Sr\\.)$"));
    static const QRegularExpression numeral(QStringLiteral("^[IVXL]+$"));
    static const QRegularExpression article(QStringLiteral("^(the|a|an)$"), QRegularExpression::CaseInsensitiveOption);
    QStringList words = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || article.match(words.front()).hasMatch())
        return {};
    for (const QString &w : words)
        if (!w.front().isUpper() && !particles.contains(w))
            return {};
    while (words.size() > 1 && suffix.match(words.back()).hasMatch())
        words.removeLast();
    const QString &last = words.back();
    if (words.size() < 2 || numeral.match(last).hasMatch() || last.endsWith(QLatin1Char('.'))
        || letterCount({last}) < 4)
        return {};
    return last;
}

// Whether a word is plain English in the dictionary's words, as it stands or as a plural.
bool commonWord(const QString &word, const QSet<QString> &commonWords)
{
    const QString w = word.toLower();
    return commonWords.contains(w) || (w.endsWith(QLatin1Char('s')) && commonWords.contains(w.chopped(1)));
}

// Whether a text (its bare words) holds the key: its words in order, the last in any of its forms.
bool holdsKey(const QStringList &text, const QStringList &key)
{
    if (key.isEmpty())
        return false;
    for (qsizetype i = 0; i + key.size() <= text.size(); ++i) {
        bool same = true;
        for (qsizetype k = 0; same && k + 1 < key.size(); ++k)
            same = text.at(i + k) == key.at(k);
        const QString &x = text.at(i + key.size() - 1);
        if (same && (x == key.last() || pluralOf(x, key.last()) || pluralOf(key.last(), x)))
            return true;
    }
    return false;
}

// The question as the cross checks of its level see it.
struct LevelQuestion {
    int line;
    int kind;
    QString text;
    QStringList answers;  // the correct answer first
};

class FileChecker {
public:
    explicit FileChecker(const QuestionTopic &topic) : topic_(topic) {}

    void line(const FileLine &line)
    {
        lastLine_ = line.number;
        if (!line.endProblem.isEmpty())
            report(line.number, line.endProblem);
        if (line.bytes.isEmpty()) {
            report(line.number, QStringLiteral("is blank"));
            return;
        }
        for (char c : line.bytes) {
            if (badByte(static_cast<unsigned char>(c))) {
                report(line.number, QStringLiteral("holds the byte %1, not a Windows-1252 character")
                                        .arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0')));
                return;
            }
        }
        const auto pair = quotedPair(line.bytes);
        if (!pair) {
            report(line.number, QStringLiteral("is not two quoted items \"question\",\"answers\" "
                                               "(a double quote inside an item breaks the line)"));
            return;
        }
        if (pair->first == QLatin1String("END"))
            endOfSection(line.number, pair->second);
        else
            question(line.number, pair->first, pair->second);
    }

    QList<QuestionProblem> finish()
    {
        if (level_ < QuestionLevelCount)
            report(lastLine_, QStringLiteral("the file ends inside level %1; levels 1 to 3 each end "
                                             "with an \"END\",\"END\" line").arg(level_));
        else
            closeLevel(lastLine_);
        return problems_;
    }

private:
    int capacity() const { return topic_.questions[size_t(level_ - 1)]; }

    void report(int line, const QString &message) { problems_ << QuestionProblem{line, message}; }

    void closeLevel(int line)
    {
        giveaways();
        levelQuestions_.clear();
        if (count_ < capacity())
            report(line, QStringLiteral("level %1 ends after %2 questions, it must hold %3")
                             .arg(level_).arg(count_).arg(capacity()));
        if (count_ > 0 && onlyKindOne_)
            report(line, QStringLiteral("level %1 has only kind-1 questions, which the None "
                                        "difficulty never asks").arg(level_));
    }

    void endOfSection(int line, const QString &second)
    {
        if (level_ == QuestionLevelCount) {
            report(line, QStringLiteral("a fifth section begins here; level 4 runs to the end of the file"));
            return;
        }
        if (second != QLatin1String("END"))
            report(line, QStringLiteral("an end line is \"END\",\"END\""));
        closeLevel(line);
        ++level_;
        count_ = 0;
        onlyKindOne_ = true;
    }

    void question(int line, const QString &text, const QString &field)
    {
        if (++count_ == capacity() + 1)
            report(line, QStringLiteral("level %1 holds more than %2 questions")
                             .arg(level_).arg(capacity()));
        int kind = 0;
        QString body = text;
        if (!text.isEmpty() && text.front().isDigit()) {
            kind = text.front().digitValue();
            body = text.mid(1);
            if (kind < 1 || kind > 4)
                report(line, QStringLiteral("the question starts with the digit %1; only a kind digit "
                                            "1 to 4 may lead").arg(kind));
            else if (!body.isEmpty() && body.front().isDigit())
                report(line, QStringLiteral("the question starts with a number after its kind digit"));
        }
        if (kind != 1)
            onlyKindOne_ = false;
        if (body.isEmpty())
            report(line, QStringLiteral("the question is empty"));
        else if (blankAtAnEnd(body))
            report(line, QStringLiteral("the question starts or ends with a blank"));
        if (text.size() > QuestionMaxLength)
            report(line, QStringLiteral("the question has %1 characters, at most %2")
                             .arg(text.size()).arg(QuestionMaxLength));
        const QString key = duplicateKey(body);
        if (const auto seen = questionLines_.constFind(key); seen != questionLines_.cend())
            report(line, QStringLiteral("repeats the question of line %1").arg(*seen));
        else
            questionLines_.insert(key, line);
        spelling(line, QStringLiteral("the question"), body);
        if (const QStringList answers = answerField(line, kind, field); !answers.isEmpty()) {
            levelQuestions_ << LevelQuestion{line, kind, body, answers};
            sameWrongAnswers(line, answers);
            loneJoinedAnswer(line, answers);
        }
    }

    // Three plain choices and one made of two parts ("A butterfly or moth", "Years of plenty,
    // then famine") point at the one the writer took pains over. A wrong choice that stands out
    // that way only leads away from the answer.
    void loneJoinedAnswer(int line, const QStringList &answers)
    {
        static const QRegularExpression joined(QStringLiteral(" or | then |,"), QRegularExpression::CaseInsensitiveOption);
        const auto joinedCount = std::count_if(answers.cbegin(), answers.cend(),
                                               [](const QString &a) { return joined.match(a).hasMatch(); });
        if (joinedCount == 1 && joined.match(answers.at(0)).hasMatch())
            report(line, QStringLiteral("the correct answer \"%1\" is the only choice joined by \"or\", \"then\" "
                                        "or a comma, which gives it away").arg(answers.at(0)));
    }

    // A player who has met one question spots the answer of another that offers the same three
    // wrong answers: the one new choice. Levels mix in a game, so the whole file is one pool.
    void sameWrongAnswers(int line, const QStringList &answers)
    {
        QStringList wrong = answers.mid(1);
        for (QString &w : wrong)
            w = w.toLower();
        wrong.sort();
        const QString key = wrong.join(QLatin1Char('*'));
        const auto seen = wrongAnswerSets_.constFind(key);
        if (seen == wrongAnswerSets_.cend())
            wrongAnswerSets_.insert(key, {line, answers.at(0)});
        else if (seen->second.compare(answers.at(0), Qt::CaseInsensitive) != 0)
            report(line, QStringLiteral("offers the same three wrong answers as line %1, so its one new "
                                        "choice gives \"%2\" away").arg(seen->first).arg(answers.at(0)));
    }

    void spelling(int line, const QString &where, const QString &text)
    {
        for (const QString &word : textWords(text)) {
            const QString lower = word.toLower();
            for (const Spelling &s : BritishSpellings) {
                const QLatin1String british(s.british);
                const bool found = s.stem ? lower.startsWith(british)
                                          : lower == british || lower == british + QLatin1Char('s');
                if (found) {
                    QString american = QLatin1String(s.american) + lower.mid(british.size());
                    if (word.front().isUpper())
                        american[0] = american.front().toUpper();
                    report(line, QStringLiteral("%1 spells \"%2\" the British way; write \"%3\"")
                                     .arg(where, word, american));
                    break;
                }
            }
        }
    }

    // Within a level no question may give another away: its text must not hold another's correct
    // answer, nor may its wrong answers hold the answer of a which-of-these question (kind 2),
    // since a player who sees the choices of one question learns what the other is one of.
    void giveaways()
    {
        QList<QStringList> words;
        for (const LevelQuestion &q : levelQuestions_)
            words << bareWords(q.text);
        for (const LevelQuestion &other : levelQuestions_) {
            const QStringList key = answerKey(other.answers.at(0));
            for (qsizetype i = 0; i < levelQuestions_.size(); ++i) {
                const LevelQuestion &q = levelQuestions_.at(i);
                if (q.line == other.line)
                    continue;
                if (holdsKey(words.at(i), key))
                    report(q.line, QStringLiteral("the question names \"%1\", the answer of line %2 (%3)")
                                       .arg(other.answers.at(0)).arg(other.line).arg(other.text));
                if (other.kind != 2)
                    continue;
                for (int a = 1; a < q.answers.size(); ++a)
                    if (q.answers.at(a).compare(other.answers.at(0), Qt::CaseInsensitive) == 0)
                        report(q.line, QStringLiteral("answer %1 \"%2\" is the answer of line %3 (%4)")
                                           .arg(a + 1).arg(q.answers.at(a)).arg(other.line).arg(other.text));
            }
        }
    }

    // The four answers, once the field is well formed; empty otherwise.
    QStringList answerField(int line, int kind, const QString &field)
    {
        if (!field.endsWith(QLatin1Char('*'))) {
            report(line, QStringLiteral("the last item of the answer field is not ended by \"*\""));
            return {};
        }
        const QStringList items = field.chopped(1).split(QLatin1Char('*'));
        if (items.size() != 5) {
            report(line, QStringLiteral("the answer field holds %1 items ended by \"*\", it needs 5")
                             .arg(items.size()));
            return {};
        }
        if (items.at(0) != QString::number(kind))
            report(line, QStringLiteral("the answer field starts with \"%1\", the kind digit is %2")
                             .arg(items.at(0)).arg(kind));
        for (int i = 1; i <= 4; ++i) {
            const QString &a = items.at(i);
            if (a.isEmpty())
                report(line, QStringLiteral("answer %1 is empty").arg(i));
            else if (blankAtAnEnd(a))
                report(line, QStringLiteral("answer %1 starts or ends with a blank").arg(i));
            if (a.size() > AnswerMaxLength)
                report(line, QStringLiteral("answer %1 has %2 characters, at most %3")
                                 .arg(i).arg(a.size()).arg(AnswerMaxLength));
            for (int j = 1; j <= 4; ++j) {
                const QString &b = items.at(j);
                if (j == i || b.isEmpty())
                    continue;
                if (j < i && a.compare(b, Qt::CaseInsensitive) == 0)
                    report(line, QStringLiteral("answers %1 and %2 are the same").arg(j).arg(i));
                else if (a.size() > b.size() && a.endsWith(b, Qt::CaseInsensitive))
                    report(line, QStringLiteral("answer %1 ends with answer %2").arg(i).arg(j));
            }
            spelling(line, QStringLiteral("answer %1").arg(i), a);
        }
        return items.mid(1);
    }

    const QuestionTopic &topic_;
    QList<QuestionProblem> problems_;
    QHash<QString, int> questionLines_;
    QHash<QString, std::pair<int, QString>> wrongAnswerSets_;  // sorted wrong answers: line, answer
    QList<LevelQuestion> levelQuestions_;
    int level_ = 1;
    int count_ = 0;
    bool onlyKindOne_ = true;
    int lastLine_ = 0;
};

QByteArray fileLine(const QString &question, const QString &answers)
{
    return "\"" + Cp1252::encode(question) + "\",\"" + Cp1252::encode(answers) + "\"\r\n";
}

} // namespace

const QList<QuestionTopic> &questionTopics()
{
    static const QList<QuestionTopic> topics{
        {"bible", "NTSCTXT5.Fil", "Bible", {64, 59, 59, 60}},
        {"tvshowbiz", "OTTXT5.Fil", "TV-Show Biz", {37, 37, 37, 38}},
        {"history", "HISTXT5.FIL", "History", {44, 65, 45, 49}},
        {"anything", "DCTXT5.Fil", "Anything Goes", {51, 51, 54, 52}},
    };
    return topics;
}

std::optional<QuestionTopic> questionTopicNamed(const QString &name)
{
    for (const QuestionTopic &topic : questionTopics()) {
        if (name.compare(QLatin1String(topic.source), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String(topic.fileName), Qt::CaseInsensitive) == 0)
            return topic;
    }
    return std::nullopt;
}

ParsedQuestions parseQuestionSource(const QByteArray &utf8)
{
    static const QRegularExpression header(QStringLiteral("^\\[level (\\d)\\]$"));
    static const QRegularExpression kindMark(QStringLiteral("^\\[(\\d)\\] (.*)$"));
    ParsedQuestions parsed;
    auto report = [&](int line, const QString &message) { parsed.problems << QuestionProblem{line, message}; };
    int level = 0;
    std::optional<Question> pending;
    for (const auto &[number, line] : contentLines(utf8)) {
        const QString trimmed = line.trimmed();
        if (Cp1252::decode(Cp1252::encode(line)) != line)
            report(number, QStringLiteral("holds a character Windows-1252 lacks"));
        const bool answerLine = isBlank(line.front());
        if (pending && !answerLine) {
            report(pending->sourceLine, QStringLiteral("the question has no \"= ...\" line of answers"));
            pending.reset();
        }
        if (answerLine) {
            if (!pending) {
                report(number, QStringLiteral("a line of answers without its question"));
                continue;
            }
            if (!trimmed.startsWith(QLatin1String("= "))) {
                report(number, QStringLiteral("a line of answers starts with \"= \""));
            } else {
                QStringList answers = trimmed.mid(2).split(QLatin1Char('|'));
                for (QString &a : answers)
                    a = a.trimmed();
                if (answers.size() != 4)
                    report(number, QStringLiteral("%1 answers, a question has 4").arg(answers.size()));
                pending->answers = answers;
                parsed.questions << *pending;
            }
            pending.reset();
            continue;
        }
        if (const auto m = header.match(line); m.hasMatch()) {
            const int next = m.captured(1).toInt();
            if (next != level + 1)
                report(number, QStringLiteral("level %1 where level %2 was expected").arg(next).arg(level + 1));
            level = next;
            continue;
        }
        if (level < 1 || level > QuestionLevelCount) {
            report(number, QStringLiteral("a question outside the levels 1 to 4"));
            continue;
        }
        Question q{level, 0, line, {}, number};
        if (const auto m = kindMark.match(line); m.hasMatch()) {
            q.kind = m.captured(1).toInt();
            q.text = m.captured(2);
            if (q.kind < 1 || q.kind > 4)
                report(number, QStringLiteral("kind %1; the kinds are 1 to 4").arg(q.kind));
        }
        pending = q;
    }
    if (pending)
        report(pending->sourceLine, QStringLiteral("the question has no \"= ...\" line of answers"));
    if (level != QuestionLevelCount)
        report(int(sourceLines(utf8).size()), QStringLiteral("the source ends at level %1, it needs levels 1 to 4").arg(level));
    return parsed;
}

QByteArray encodeQuestionFile(const QList<Question> &questions, QList<int> *sourceLines)
{
    QByteArray out;
    for (int level = 1; level <= QuestionLevelCount; ++level) {
        for (const Question &q : questions) {
            if (q.level != level)
                continue;
            const QString kind = QString::number(q.kind);
            out += fileLine(q.kind ? kind + q.text : q.text, kind + QLatin1Char('*')
                                                                 + q.answers.join(QLatin1Char('*'))
                                                                 + QLatin1Char('*'));
            if (sourceLines)
                sourceLines->append(q.sourceLine);
        }
        if (level < QuestionLevelCount) {
            out += fileLine(QStringLiteral("END"), QStringLiteral("END"));
            if (sourceLines)
                sourceLines->append(0);
        }
    }
    return out;
}

QList<QuestionProblem> questionFileProblems(const QuestionTopic &topic, const QByteArray &file)
{
    FileChecker checker(topic);
    for (const FileLine &line : splitLines(file))
        checker.line(line);
    return checker.finish();
}

QList<Question> readQuestionFile(const QByteArray &file)
{
    QList<Question> questions;
    int level = 1;
    for (const FileLine &line : splitLines(file)) {
        const auto pair = quotedPair(line.bytes);
        if (!pair)
            continue;
        if (pair->first == QLatin1String("END")) {
            ++level;
            continue;
        }
        QString field = pair->second;
        if (field.endsWith(QLatin1Char('*')))
            field.chop(1);
        Question q{level, 0, pair->first, field.split(QLatin1Char('*')).mid(1), line.number};
        if (!q.text.isEmpty() && q.text.front().isDigit()) {
            q.kind = q.text.front().digitValue();
            q.text = q.text.mid(1);
        }
        questions << q;
    }
    return questions;
}

QSet<QString> commonWordsOf(const QByteArray &dic)
{
    QSet<QString> words;
    const QList<QByteArray> lines = dic.split('\n');
    // The first line is the number of entries.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        qsizetype end = 0;
        while (end < line.size() && line.at(end) >= 'a' && line.at(end) <= 'z')
            ++end;
        if (end > 0 && (end == line.size() || line.at(end) == '/' || line.at(end) == '\r'))
            words.insert(QString::fromLatin1(line.left(end)));
    }
    return words;
}

QList<CrossGiveaway> crossGiveaways(const QList<QList<Question>> &topics, const QStringList &topicNames,
                                    const QSet<QString> &commonWords)
{
    struct Told {
        int topic;
        const Question *question;
        QStringList key; // the answer's words, empty when it is too short to tell on
        QString surname; // empty when the answer is no name or its surname a common word
    };
    QList<Told> told;
    for (int t = 0; t < topics.size(); ++t) {
        for (const Question &q : topics.at(t)) {
            if (q.answers.isEmpty())
                continue;
            QStringList key = answerKey(q.answers.front());
            if (letterCount(key) < 4)
                key.clear();
            QString surname = surnameOf(q.answers.front());
            if (commonWord(surname, commonWords))
                surname.clear();
            told.append({t, &q, key, surname});
        }
    }

    QList<CrossGiveaway> found;
    for (int t = 0; t < topics.size(); ++t) {
        for (const Question &q : topics.at(t)) {
            const QStringList textWordsOfQ = textWords(q.text);
            QStringList bare = textWordsOfQ;
            for (QString &w : bare)
                w = bareWord(w);
            for (const Told &other : told) {
                if (other.question == &q)
                    continue;
                const bool sameLevel = other.topic == t && other.question->level == q.level;
                const bool named = holdsKey(bare, other.key);
                QString what;
                if (named && !sameLevel) {
                    what = QStringLiteral("\"%1\"").arg(other.question->answers.front());
                } else if (!named && !other.surname.isEmpty()) {
                    const QString surname = other.surname.toLower();
                    for (qsizetype i = 0; i < bare.size() && what.isEmpty(); ++i)
                        if (bare.at(i) == surname && textWordsOfQ.at(i).front().isUpper())
                            what = QStringLiteral("\"%1\", the surname in \"%2\"")
                                       .arg(other.surname, other.question->answers.front());
                }
                if (!what.isEmpty())
                    found.append({t, q.sourceLine,
                                  QStringLiteral("the question names %1, the answer of %2 line %3 (%4)")
                                      .arg(what, topicNames.value(other.topic))
                                      .arg(other.question->sourceLine)
                                      .arg(other.question->text)});
            }
        }
    }
    return found;
}
