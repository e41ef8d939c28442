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

QString ReplayChangeAll(const QString &text, const QList<ChangeAllPair> &pairs)
{
    if (trimBlanks(text).isEmpty())
        return text;
    QString work = Blank + text + Blank;
    for (const ChangeAllPair &pair : pairs) {
        const QString word = pair.word.toUpper();
        if (trimBlanks(word) == QLatin1String("THEEND1"))
            continue;
        const QString needle = Blank + word + Blank;
        const QString replacement = Blank + pair.replacement + Blank;
        qsizetype from = 0;
        for (;;) {
            const qsizetype p = work.indexOf(needle, from, Qt::CaseInsensitive);
            if (p < 0)
                break;
            const QChar first = work.at(p + 1);
            const QString cased = first == first.toUpper()
                ? replacement.left(2).toUpper() + replacement.mid(2).toLower()
                : replacement.toLower();
            work.replace(p, needle.size(), cased);
            // On from the replacement's closing blank, which may open the next match.
            from = p + cased.size() - 1;
        }
    }
    return trimBlanks(work);
}
