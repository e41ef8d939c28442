/*
 * Decides whether one capitalised word is a regular or irregular inflection of another. isFormOf
 * answers equal words at once and sends forms no longer than the word only to the irregular plural
 * table. Otherwise it builds the word's regular forms with regularForms and looks for the form
 * among them before trying the table. regularForms applies the spelling rules: consonant Y to IES
 * and IED, ES after sibilants and O, a final E dropped before ING, and the doubled last letter
 * that doublesLastLetter decides.
 */
#include "core/word_forms.h"

#include <QHash>
#include <QStringList>

namespace {

bool isVowel(QChar c)
{
    // Y is no vowel here, so CRY counts as ending in consonant Y while DAY ends in vowel Y.
    return QStringLiteral("AEIOU").contains(c);
}

// The U of QU sounds as a consonant: QUIZ doubles its Z as HAT doubles its T.
bool vowelAt(const QString &w, qsizetype i)
{
    return isVowel(w[i]) && !(w[i] == QLatin1Char('U') && i > 0 && w[i - 1] == QLatin1Char('Q'));
}

// A word of one syllable ending in consonant, vowel, consonant doubles the last letter before
// an ending (DRUMMING, QUIZZES); VISIT, RAIN and BOX do not.
bool doublesLastLetter(const QString &w)
{
    const qsizetype n = w.size();
    // Needs at least three letters ending consonant, vowel, consonant, and W, X and Y are never
    // doubled: HAT passes, BOX fails on its X, RAIN fails because A comes before I.
    if (n < 3 || isVowel(w[n - 1]) || QStringLiteral("WXY").contains(w[n - 1]) || !vowelAt(w, n - 2)
        || vowelAt(w, n - 3))
        return false;
    for (qsizetype i = 0; i < n - 3; ++i)
        if (vowelAt(w, i))
            return false;
    return true;
}

QStringList regularForms(const QString &w)
{
    const QChar last = w.back();
    const bool consonantY = last == QLatin1Char('Y') && w.size() > 1 && !isVowel(w[w.size() - 2]);
    // Every word gets the S form first, even where ES or IES is the usual plural.
    QStringList forms{w + QLatin1Char('S')};
    if (consonantY) {
        const QString stem = w.chopped(1);
        // CRY gives CRYS, CRIES, CRIED and CRYING; the ING form keeps the Y.
        return forms << stem + QLatin1String("IES") << stem + QLatin1String("IED") << w + QLatin1String("ING");
    }
    // A word ending in a sibilant or O also gets ES: BOX gives BOXES, HERO gives HEROES.
    for (const char *ending : {"S", "X", "Z", "CH", "SH", "O"})
        if (w.endsWith(QLatin1String(ending)))
            forms << w + QLatin1String("ES");
    if (last == QLatin1Char('E'))
        return forms << w + QLatin1Char('D') << w.chopped(1) + QLatin1String("ING");
    const bool doubles = doublesLastLetter(w);
    const QString stem = doubles ? w + last : w;
    // A doubled Z or S also takes ES: QUIZ gives QUIZZES.
    if (doubles && (last == QLatin1Char('Z') || last == QLatin1Char('S')))
        forms << stem + QLatin1String("ES");
    // HAT gives HATTED and HATTING; RAIN gives RAINED and RAINING.
    return forms << stem + QLatin1String("ED") << stem + QLatin1String("ING");
}

} // namespace

bool isFormOf(const QString &form, const QString &word)
{
    if (form == word)
        return true;
    // A form no longer than the word can only be an irregular plural such as MICE for MOUSE, and
    // an empty word has no regular forms to build.
    if (word.isEmpty() || form.size() <= word.size())
        return irregularPlural(form, word);
    return regularForms(word).contains(form) || irregularPlural(form, word);
}

bool irregularPlural(const QString &a, const QString &b)
{
    // Maps each plural to its singular, built once on first use.
    static const QHash<QString, QString> singular{
        {QStringLiteral("LEAVES"), QStringLiteral("LEAF")},     {QStringLiteral("LOAVES"), QStringLiteral("LOAF")},
        {QStringLiteral("KNIVES"), QStringLiteral("KNIFE")},    {QStringLiteral("WIVES"), QStringLiteral("WIFE")},
        {QStringLiteral("LIVES"), QStringLiteral("LIFE")},      {QStringLiteral("WOLVES"), QStringLiteral("WOLF")},
        {QStringLiteral("CALVES"), QStringLiteral("CALF")},     {QStringLiteral("HALVES"), QStringLiteral("HALF")},
        {QStringLiteral("SHELVES"), QStringLiteral("SHELF")},   {QStringLiteral("THIEVES"), QStringLiteral("THIEF")},
        {QStringLiteral("ELVES"), QStringLiteral("ELF")},       {QStringLiteral("HOOVES"), QStringLiteral("HOOF")},
        {QStringLiteral("SCARVES"), QStringLiteral("SCARF")},   {QStringLiteral("MICE"), QStringLiteral("MOUSE")},
        {QStringLiteral("GEESE"), QStringLiteral("GOOSE")},     {QStringLiteral("TEETH"), QStringLiteral("TOOTH")},
        {QStringLiteral("FEET"), QStringLiteral("FOOT")},       {QStringLiteral("MEN"), QStringLiteral("MAN")},
        {QStringLiteral("WOMEN"), QStringLiteral("WOMAN")},     {QStringLiteral("CHILDREN"), QStringLiteral("CHILD")},
        {QStringLiteral("OXEN"), QStringLiteral("OX")},         {QStringLiteral("PEOPLE"), QStringLiteral("PERSON")},
        {QStringLiteral("DICE"), QStringLiteral("DIE")},        {QStringLiteral("CACTI"), QStringLiteral("CACTUS")},
    };
    // The lookup goes both ways, so the order of the two arguments does not matter.
    return singular.value(a) == b || singular.value(b) == a;
}
