#include "core/hangman_word_rules.h"

#include "core/content_lines.h"

#include <QHash>

namespace {

const std::array<HangmanLevelRule, HangmanLevelCount> rules{{
    {1, 174, 4, 4, "4", 6,
     {"ACID", "AUTO", "BACK", "BALL", "BASE", "BEEF", "BELL", "BENT", "BABY", "BIKE"},
     {{{4, 174}, {0, 0}, {0, 0}}}},
    {2, 164, 5, 5, "5", 6,
     {"AFTER", "ARRAY", "BASIC", "BELLS", "BENCH", "BELLY", "BIRTH", "BLACK", "BLAST", "BLIND"},
     {{{5, 164}, {0, 0}, {0, 0}}}},
    {3, 146, 6, 7, "6 or 7", 4,
     {"ABSURD", "ACCESS", "ACQUIRE", "ACTION", "ADDRESS", "AFFIRM", "AIRFARE", "ALGEBRA",
      "ALPINE", "ANCHOR"},
     {{{6, 87}, {7, 59}, {0, 0}}}},
    {4, 148, 8, 9, "8 or 9", 2,
     {"ACOUSTIC", "ADDITIVE", "AMERICAN", "APPROACH", "ASSEMBLE", "ASSEMBLY", "AVOIDANCE",
      "BACHELOR", "BALLPARK", "BANKBOOK"},
     {{{8, 89}, {9, 59}, {0, 0}}}},
    {5, 148, 10, HangmanSlotCount, "10 or more", 0,
     {"ACCEPTABLE", "ACCOMMODATE", "ACTIVATION", "ADDRESSABLE", "AFFIRMATIVE", "AUTOMOBILE",
      "BASHFULNESS", "BLACKBOARD", "BOTTOMLESS", "BREADBOARD"},
     {{{10, 69}, {11, 55}, {12, 24}}}},
}};

bool onlyCapitals(const QString &word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    return true;
}

} // namespace

const HangmanLevelRule &hangmanLevelRule(int level)
{
    Q_ASSERT(level >= 1 && level <= HangmanLevelCount);
    if (level < 1 || level > HangmanLevelCount)
        level = 1;
    return rules[level - 1];
}

QStringList parseHangmanList(const QByteArray &utf8)
{
    QStringList words;
    for (const ContentLine &line : contentLines(utf8))
        words << line.text.trimmed();
    return words;
}

QStringList hangmanListProblems(int level, const QStringList &words)
{
    QStringList problems;
    if (level < 1 || level > HangmanLevelCount)
        return {QStringLiteral("there is no level %1").arg(level)};
    const HangmanLevelRule &rule = hangmanLevelRule(level);

    if (words.size() != rule.listSize)
        problems << QStringLiteral("%1 words instead of %2").arg(words.size()).arg(rule.listSize);

    for (int i = 0; i < 10; ++i) {
        const QString expected = QLatin1String(rule.firstWords[size_t(i)]);
        const QString found = i < words.size() ? words.at(i) : QString();
        if (found != expected)
            problems << QStringLiteral("position %1 is \"%2\" instead of \"%3\"")
                            .arg(i + 1).arg(found, expected);
    }

    QHash<QString, int> firstPosition;
    QHash<int, int> perLength;
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        const int position = i + 1;
        if (!onlyCapitals(word))
            problems << QStringLiteral("position %1: \"%2\" is not made of the letters A to Z only")
                            .arg(position).arg(word);
        if (word.size() < rule.minLetters || word.size() > rule.maxLetters)
            problems << QStringLiteral("position %1: \"%2\" has %3 letters, the level allows %4 to %5")
                            .arg(position).arg(word).arg(word.size())
                            .arg(rule.minLetters).arg(rule.maxLetters);
        if (const auto seen = firstPosition.constFind(word); seen != firstPosition.cend())
            problems << QStringLiteral("position %1: \"%2\" repeats position %3")
                            .arg(position).arg(word).arg(seen.value());
        else
            firstPosition.insert(word, position);
        ++perLength[int(word.size())];
    }

    // A word that holds another of its level, or shares its first six letters with one, gives
    // that word away (PHOTOGRAPHER beside PHOTOGRAPH, INVENTOR beside INVENTION, FRIENDSHIP beside
    // FRIENDLINESS): six letters are the shortest stem that tells a family; five would part
    // compounds such as GRANDFATHER and GRANDMOTHER. The ten fixed words are spared among
    // themselves (ASSEMBLE, ASSEMBLY).
    constexpr int familyStart = 6;
    for (int i = 0; i < words.size(); ++i)
        for (int j = 0; j < words.size(); ++j) {
            const QString &word = words.at(i);
            const QString &other = words.at(j);
            if ((i < 10 && j < 10) || word == other)
                continue;
            if (other.size() >= 5 && word.contains(other))
                problems << QStringLiteral("position %1: \"%2\" contains \"%3\" (position %4)")
                                .arg(i + 1).arg(word, other).arg(j + 1);
            else if (i < j && !other.contains(word) && word.size() >= familyStart && other.size() >= familyStart
                     && QStringView(word).left(familyStart) == QStringView(other).left(familyStart))
                problems << QStringLiteral("position %1: \"%2\" begins like \"%3\" (position %4)")
                                .arg(i + 1).arg(word, other).arg(j + 1);
        }

    for (const HangmanLengthCount &count : rule.lengthCounts) {
        if (count.letters == 0)
            continue;
        const int found = perLength.value(count.letters);
        if (found != count.words)
            problems << QStringLiteral("%1 words of %2 letters instead of %3")
                            .arg(found).arg(count.letters).arg(count.words);
    }
    return problems;
}
