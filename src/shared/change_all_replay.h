#pragma once

#include "platform/spelling/spell_checker.h"

#include <QList>
#include <QString>

// After a Change All, the Daily Planner and the To Do List run the whole change-all list over
// each later box or row with this. Every pair, in list order, replaces its word wherever it
// stands as a whole word between blanks (the text's two ends count as blanks), in any case. The
// replacement takes a capital first letter and lower case after it when the replaced word began
// with a capital, else all lower case. The search goes on after each replacement, so one that
// holds its own word cannot loop. A "TheEnd1" pair is skipped. The result is trimmed of blanks;
// a text of blanks only comes back as it was. Callers cut the result to their own length.
QString ReplayChangeAll(const QString &text, const QList<ChangeAllPair> &pairs);

// The same replay with the pairs prepared once, for many texts in a row.
class ChangeAllReplay {
public:
    explicit ChangeAllReplay(const QList<ChangeAllPair> &pairs);
    QString apply(const QString &text) const;

private:
    struct Pair {
        QString needle;      // blank, word in capitals, blank
        QString folded;      // the needle case-folded, for a quick look before the search
        QString replacement; // blank, replacement, blank
    };
    QList<Pair> pairs_;
};
