#include "shared/change_all_replay.h"

namespace {

const QChar Blank(QLatin1Char(' '));

QString trimBlanks(const QString &s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s.at(start) == Blank)
        ++start;
    while (end > start && s.at(end - 1) == Blank)
        --end;
    return s.mid(start, end - start);
}

} // namespace

ChangeAllReplay::ChangeAllReplay(const QList<ChangeAllPair> &pairs)
{
    pairs_.reserve(pairs.size());
    for (const ChangeAllPair &pair : pairs) {
        const QString word = pair.word.toUpper();
        if (trimBlanks(word) == QLatin1String("THEEND1"))
            continue;
        const QString needle = Blank + word + Blank;
        pairs_.append({needle, needle.toCaseFolded(), Blank + pair.replacement + Blank});
    }
}

QString ChangeAllReplay::apply(const QString &text) const
{
    if (trimBlanks(text).isEmpty())
        return text;
    QString work = Blank + text + Blank;
    // Most pairs are not in a short item: a plain look in the folded text passes them by.
    QString folded = work.toCaseFolded();
    for (const Pair &pair : pairs_) {
        if (!folded.contains(pair.folded))
            continue;
        qsizetype from = 0;
        bool replaced = false;
        for (;;) {
            const qsizetype p = work.indexOf(pair.needle, from, Qt::CaseInsensitive);
            if (p < 0)
                break;
            const QChar first = work.at(p + 1);
            const QString cased = first == first.toUpper()
                ? pair.replacement.left(2).toUpper() + pair.replacement.mid(2).toLower()
                : pair.replacement.toLower();
            work.replace(p, pair.needle.size(), cased);
            replaced = true;
            // On from the replacement's closing blank, which may open the next match.
            from = p + cased.size() - 1;
        }
        if (replaced)
            folded = work.toCaseFolded();
    }
    return trimBlanks(work);
}

QString ReplayChangeAll(const QString &text, const QList<ChangeAllPair> &pairs)
{
    return ChangeAllReplay(pairs).apply(text);
}
