// scrambler_check --dictionary en_US.dic [--output WscOtxt.Fil] words.txt
// Checks the Word Scrambler's words and hints against the game's rules and reports every
// problem; writes the word file only when all pass, so the build stops on a bad list.
//
// The source: "[Level n]" headings for n = 1 to 6 in order, under each one word a line as
// "WORD | hint". Blank lines and lines starting with # are ignored.

#include "anagrams.h"
#include "tool_io.h"

#include "core/content_lines.h"
#include "core/scrambler_words.h"
#include "core/word_forms.h"
#include "core/cp1252.h"
#include "core/sequential_file.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace {

// Slot 0 of every per-level array below is unused, so a level number indexes it directly.
constexpr int kLevels = ScramblerWords::LevelCount;
// Words per level: one slot short of the capacity in levels 1 to 5 (their END pair takes the
// last slot), so that no block spills into the next level.
constexpr std::array<int, kLevels + 1> kWordsPerLevel{0, 39, 39, 41, 39, 39, 40};
// Word lengths grow with the level.
constexpr std::array<int, kLevels + 1> kShortest{0, 3, 4, 5, 6, 7, 9};
// Level 6 takes anything from 9 to 30 letters, where the other levels allow a range of two
// lengths.
constexpr std::array<int, kLevels + 1> kLongest{0, 4, 5, 6, 7, 8, 30};
// Hints longer than this many characters are reported by checkPair.
constexpr int kLongestHint = 70;
// A hint word sharing this many first letters with the word gives it away ("teaches", TEACHER).
constexpr int kTellingPrefix = 5;
// A hint word of at least this many letters found inside the word gives it away too: "BOOK" for
// BOOKCASE. Shorter hint words such as "ONE" are not tested this way.
constexpr int kTellingPart = 4;

// One source line: the word, its hint and the source line number used in problem reports.
struct Pair {
    QString word;
    QString hint;
    int line = 0;
};

// Every check appends here; main prints them all and writes the file only when the list stays
// empty.
QStringList g_problems;

void problem(int line, const QString &text)
{
    g_problems << (line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(text) : text);
}

std::array<QList<Pair>, kLevels + 1> parse(const QByteArray &utf8)
{
    std::array<QList<Pair>, kLevels + 1> levels;
    // Headings must read exactly "[Level n]", capital L, once the line is trimmed.
    static const QRegularExpression heading(QStringLiteral("^\\[Level (\\d+)\\]$"));
    int level = 0;
    for (const ContentLine &source : contentLines(utf8)) {
        const int number = source.number;
        const QString line = source.text.trimmed();
        const QRegularExpressionMatch m = heading.match(line);
        if (m.hasMatch()) {
            const int next = m.captured(1).toInt();
            // A heading out of order is reported, but its number is still taken, so the lines
            // under it are parsed into that level.
            if (next != level + 1)
                problem(number, QStringLiteral("level %1 comes after level %2").arg(next).arg(level));
            level = next;
            continue;
        }
        // Catches lines before the first heading, where level is still 0, and lines under a
        // heading whose number ScramblerWords::isLevel rejects.
        if (!ScramblerWords::isLevel(level)) {
            problem(number, QStringLiteral("a word outside a level heading"));
            continue;
        }
        // The split is at the first bar, so any later bar stays in the hint.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        if (bar < 0) {
            problem(number, QStringLiteral("no bar between the word and its hint"));
            continue;
        }
        levels[size_t(level)].append({line.left(bar).trimmed(), line.mid(bar + 1).trimmed(), number});
    }
    return levels;
}

// Upper-cases the text and splits it at every run of non-letters: "a hen's egg" gives HEN, S and
// EGG.
QStringList letterWords(const QString &text)
{
    static const QRegularExpression nonLetters(QStringLiteral("[^A-Z]+"));
    return text.toUpper().split(nonLetters, Qt::SkipEmptyParts);
}

// The hint word that gives the word away, or empty.
QString tellingHintWord(const QString &word, const QString &hint)
{
    for (const QString &part : letterWords(hint)) {
        int common = 0;
        // Counts the shared first letters. For TEACHER and the hint word "TEACHES" that is 6
        // ("TEACHE"), at least kTellingPrefix, so "TEACHES" is returned.
        while (common < part.size() && common < word.size() && part[common] == word[common])
            ++common;
        if (part.contains(word) || (part.size() >= kTellingPart && word.contains(part))
            || common >= kTellingPrefix)
            return part;
    }
    return {};
}

// Adds a problem for each rule the pair breaks; it does not stop at the first, so one line can
// carry several problems.
void checkPair(int level, const Pair &p, const AnagramIndex &dictionary)
{
    static const QRegularExpression capitals(QStringLiteral("^[A-Z]+$"));
    const QString &w = p.word;
    if (!capitals.match(w).hasMatch())
        problem(p.line, QStringLiteral("%1: a word is written in the capital letters A to Z only").arg(w));
    if (w.size() < kShortest[size_t(level)] || w.size() > kLongest[size_t(level)])
        problem(p.line, QStringLiteral("%1: level %2 takes words of %3 to %4 letters")
                            .arg(w).arg(level).arg(kShortest[size_t(level)]).arg(kLongest[size_t(level)]));
    if (!ScramblerWords::canScramble(w))
        problem(p.line, QStringLiteral("%1: needs at least two different letters").arg(w));
    if (w == QLatin1String("END"))
        problem(p.line, QStringLiteral("END closes a level and cannot be a word"));
    // Any other dictionary word with the same letters is reported, since a player could unscramble
    // it into that word instead.
    const QStringList others = dictionary.anagramsOf(w);
    if (!others.isEmpty())
        problem(p.line, QStringLiteral("%1: its letters also spell %2").arg(w, others.join(QStringLiteral(", "))));

    const QString &h = p.hint;
    if (h.isEmpty())
        problem(p.line, QStringLiteral("%1: the hint is empty").arg(w));
    if (h.size() > kLongestHint)
        problem(p.line, QStringLiteral("%1: the hint has %2 characters, at most %3")
                            .arg(w).arg(h.size()).arg(kLongestHint));
    for (QChar c : h) {
        // Refuses a double quote, a control character below 32, or any character that
        // Cp1252::encode turns into "?". The break reports only the first such character of a
        // hint.
        if (c == QLatin1Char('"') || c.unicode() < 32 || Cp1252::encode(QString(c)) == "?") {
            problem(p.line, QStringLiteral("%1: the hint holds the character %2, which the word file cannot keep")
                                .arg(w, QString(c)));
            break;
        }
    }
    const QString telling = tellingHintWord(w, h);
    if (!telling.isEmpty())
        problem(p.line, QStringLiteral("%1: the hint gives the word away (%2)").arg(w, telling));
}

// A hint that names another word of its level, in any of its forms (a hen, from cows), hands
// the player that word before its own round comes up.
void checkHintsKeepOtherWords(int level, const QList<Pair> &pairs)
{
    for (const Pair &p : pairs) {
        const QStringList hintWords = letterWords(p.hint);
        for (const Pair &other : pairs) {
            // Skips the pair itself and any pair with the same word; repeated words are reported
            // by main.
            if (other.word == p.word)
                continue;
            for (const QString &part : hintWords) {
                // The break stops after the first hint word that names the other word, so each
                // other word is reported once per hint.
                if (isFormOf(part, other.word)) {
                    problem(p.line, QStringLiteral("%1: the hint names %2, another word of level %3 (%4)")
                                        .arg(p.word, other.word).arg(level).arg(part));
                    break;
                }
            }
        }
    }
}

// One line per pair, with an END line after levels 1 to 5 only; the last level ends with the file.
SequentialWriter wordFile(const std::array<QList<Pair>, kLevels + 1> &levels)
{
    SequentialWriter out;
    for (int level = 1; level <= kLevels; ++level) {
        for (const Pair &p : levels[size_t(level)])
            out.writeLine({p.word, p.hint});
        if (level < kLevels)
            out.writeLine({QStringLiteral("END"), QString()});
    }
    return out;
}

// Reads the file back as the window does and compares every slot with the source.
void checkReadBack(const QByteArray &bytes, const std::array<QList<Pair>, kLevels + 1> &levels)
{
    // Reads the bytes with the same ScramblerWords reader the game uses, so any loss in writing or
    // reading shows here.
    SequentialReader reader(bytes);
    ScramblerWords words;
    words.readLevels(reader);
    for (int level = 1; level <= kLevels; ++level) {
        const QList<Pair> &source = levels[size_t(level)];
        // On a wrong count the slots would no longer line up with the source, so that level's
        // words are not compared.
        if (words.LevelWordCount[size_t(level)] != source.size()) {
            problem(0, QStringLiteral("level %1 reads back with %2 words, not %3")
                           .arg(level).arg(words.LevelWordCount[size_t(level)]).arg(source.size()));
            continue;
        }
        for (int slot = 1; slot <= source.size(); ++slot) {
            const Pair &p = source[slot - 1];
            if (words.wordAt(level, slot) != p.word || words.hintAt(level, slot) != p.hint)
                problem(p.line, QStringLiteral("%1 reads back as %2").arg(p.word, words.wordAt(level, slot)));
        }
    }
}

} // namespace

// Exits with 2 on a usage error, 1 when reading fails or any problem is found, and 0 otherwise.
int main(int argc, char **argv)
{
    QString output, dictionaryPath, source;
    // Any argument that is not an option or its value is taken as the source; when several are
    // given, the last one wins.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--output") && i + 1 < argc)
            output = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--dictionary") && i + 1 < argc)
            dictionaryPath = QString::fromLocal8Bit(argv[++i]);
        else
            source = arg;
    }
    if (source.isEmpty() || dictionaryPath.isEmpty()) {
        report(QStringLiteral("usage: scrambler_check --dictionary en_US.dic [--output WscOtxt.Fil] words.txt"));
        return 2;
    }
    QByteArray words;
    if (!readSource(source, &words))
        return 1;
    AnagramIndex dictionary;
    QString error;
    if (!dictionary.load(dictionaryPath, &error)) {
        report(QStringLiteral("scrambler_check: ") + error);
        return 1;
    }

    const std::array<QList<Pair>, kLevels + 1> levels = parse(words);
    // Maps each word to the line it first appears on, across all levels, so a word repeated in
    // another level is reported too.
    QHash<QString, int> firstLine;
    for (int level = 1; level <= kLevels; ++level) {
        const QList<Pair> &pairs = levels[size_t(level)];
        // The count is checked against kWordsPerLevel, but the level's pairs are still checked
        // word by word.
        if (pairs.size() != kWordsPerLevel[size_t(level)])
            problem(0, QStringLiteral("level %1 has %2 words, it needs %3")
                           .arg(level).arg(pairs.size()).arg(kWordsPerLevel[size_t(level)]));
        checkHintsKeepOtherWords(level, pairs);
        for (const Pair &p : pairs) {
            checkPair(level, p, dictionary);
            if (firstLine.contains(p.word))
                problem(p.line, QStringLiteral("%1 is already on line %2").arg(p.word).arg(firstLine[p.word]));
            else
                firstLine.insert(p.word, p.line);
        }
    }
    const SequentialWriter written = wordFile(levels);
    // The read-back runs only on a list that passed every other check, so a mismatch it finds
    // comes from writing or reading the file.
    if (g_problems.isEmpty())
        checkReadBack(written.bytes(), levels);

    for (const QString &p : std::as_const(g_problems))
        report(source + QStringLiteral(": ") + p);
    if (!g_problems.isEmpty())
        return 1;
    // Without --output the tool only checks; with it, the file is written only after every check
    // passed, and a failed write still gives 1.
    return output.isEmpty() || writeOutput(output, written.bytes()) ? 0 : 1;
}
