/*
 * Builds an index that answers which dictionary words use exactly the letters of a given word.
 * load reads a Hunspell .dic file and the .aff file beside it, expands each all-lower-case stem
 * with the affix file's S, D and G suffix rules, and files every distinct form under its
 * sorted-letter key in byLetters_. anagramsOf then finds the other words by a single lookup of the
 * same key. load must run first; before it, or after it fails, every lookup finds nothing.
 */
#include "anagrams.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace {

struct Suffix {
    QString strip;
    QString add;
    QRegularExpression condition;
};

// Lower-cases and sorts the letters, so words with the same letters share one key: "Stone",
// "notes" and "onset" all become "enost".
QString letterKey(const QString &word)
{
    QString key = word.toLower();
    std::sort(key.begin(), key.end());
    return key;
}

// The suffix rules of the flags that make everyday forms: S plural, D past, G -ing.
QHash<QChar, QList<Suffix>> readSuffixes(const QByteArray &aff)
{
    // A rule line reads "SFX flag strip add condition". The header line of each flag ("SFX S Y 4")
    // has only four fields and is skipped by the size test.
    QHash<QChar, QList<Suffix>> rules;
    for (const QByteArray &raw : aff.split('\n')) {
        const QStringList f = QString::fromUtf8(raw).simplified().split(QLatin1Char(' '));
        if (f.size() < 5 || f[0] != QLatin1String("SFX") || f[1].size() != 1
            || !QStringLiteral("SDG").contains(f[1]))
            continue;
        Suffix s;
        // "0" in the strip or add field means nothing is stripped or added, and "/flags" after the
        // added text is dropped.
        s.strip = f[2] == QLatin1String("0") ? QString() : f[2];
        s.add = f[3] == QLatin1String("0") ? QString() : f[3].section(QLatin1Char('/'), 0, 0);
        // The condition is anchored to the end of the stem, so "[^aeiou]y" matches "try" but not
        // "toy". A rule whose condition is not a valid pattern is left out.
        s.condition = QRegularExpression(QStringLiteral("(?:%1)$").arg(f[4]));
        if (s.condition.isValid())
            rules[f[1].front()].append(s);
    }
    return rules;
}

} // namespace

bool AnagramIndex::load(const QString &dicPath, QString *error)
{
    QFile dic(dicPath);
    QString affPath = dicPath;
    // The .aff path is the .dic path with its extension swapped; a path not ending in ".dic" stays
    // unchanged.
    affPath.replace(QRegularExpression(QStringLiteral("\\.dic$")), QStringLiteral(".aff"));
    QFile aff(affPath);
    if (!dic.open(QIODevice::ReadOnly) || !aff.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the dictionary %1 and %2").arg(dicPath, affPath);
        return false;
    }
    const QHash<QChar, QList<Suffix>> suffixes = readSuffixes(aff.readAll());
    static const QRegularExpression lowerWord(QStringLiteral("^[a-z]+$"));
    QSet<QString> forms;
    const QList<QByteArray> lines = dic.readAll().split('\n');
    // Starts at 1 because the first line of a .dic file holds the word count, not a word.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines[i]).trimmed();
        const QString stem = line.section(QLatin1Char('/'), 0, 0);
        const QString flags = line.section(QLatin1Char('/'), 1);
        // Names and abbreviations are not words a player would think of.
        if (!lowerWord.match(stem).hasMatch())
            continue;
        forms.insert(stem);
        for (QChar flag : flags) {
            for (const Suffix &s : suffixes.value(flag)) {
                // A rule applies only when the stem ends in its strip text and meets its
                // condition: "try" with strip "y", add "ies" and condition "[^aeiou]y" gives
                // "tries".
                if (stem.endsWith(s.strip) && s.condition.match(stem).hasMatch())
                    forms.insert(stem.left(stem.size() - s.strip.size()) + s.add);
            }
        }
    }
    for (const QString &form : std::as_const(forms))
        byLetters_[letterKey(form)].insert(form);
    // Counts distinct forms; a dictionary that opened but held no lower-case words is treated as a
    // failure.
    forms_ = forms.size();
    if (forms_ == 0) {
        *error = QStringLiteral("the dictionary %1 holds no words").arg(dicPath);
        return false;
    }
    return true;
}

QStringList AnagramIndex::anagramsOf(const QString &word) const
{
    // The word is lower-cased to match the stored forms and to leave out the word itself: "STONE"
    // gives "notes", "onset" and "tones" when the dictionary holds them, never "stone".
    const QString lower = word.toLower();
    QStringList others;
    for (const QString &form : byLetters_.value(letterKey(lower)))
        if (form != lower)
            others << form;
    std::sort(others.begin(), others.end());
    return others;
}
