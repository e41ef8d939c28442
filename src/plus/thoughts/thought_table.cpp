#include "plus/thoughts/thought_table.h"

#include "core/vb.h"
#include "core/sequential_file.h"

void ThoughtTable::ResetThoughtsState()
{
    CurrentThought = 0;
    ThoughtCount = 0;
    ShownCount = 0;
    ThoughtTexts = QStringList(MaxThoughts + 1);
    PunchLines = QStringList(MaxPairs + 1);
    ThoughtUsed = QList<int>(MaxThoughts + 1, 0);
}

QString ThoughtTable::lineBreaksFromStars(QString item)
{
    return item.replace(QLatin1Char('*'), QLatin1Char('\r'));
}

bool ThoughtTable::readGeneral(SequentialReader &reader)
{
    while (!reader.atEnd()) {
        const QString item = lineBreaksFromStars(reader.readItem());
        if (ThoughtCount < MaxThoughts)
            ThoughtTexts[++ThoughtCount] = item;
    }
    return ThoughtCount > 0;
}

bool ThoughtTable::readHumorous(SequentialReader &reader)
{
    while (!reader.atEnd()) {
        const QString setUp = lineBreaksFromStars(reader.readItem());
        const QString punchLine = lineBreaksFromStars(reader.readItem());
        if (ThoughtCount < MaxPairs) {
            ++ThoughtCount;
            ThoughtTexts[ThoughtCount] = setUp;
            PunchLines[ThoughtCount] = punchLine;
        }
    }
    return ThoughtCount > 0;
}

void ThoughtTable::startNewCycle()
{
    ThoughtUsed.fill(0);
    ShownCount = 0;
}

void ThoughtTable::draw(const std::function<double()> &uniform)
{
    if (ThoughtCount <= 0) {
        CurrentThought = 1;
        return;
    }
    int n = Vb::Draw(ThoughtCount, double(float(uniform())));
    // A generator that keeps landing on shown items still ends: the first unshown one is taken.
    for (int tries = 0; ThoughtUsed.value(n) == 1 || n < 1 || n > ThoughtCount; ++tries) {
        if (tries >= 100000) {
            n = int(ThoughtUsed.indexOf(0, 1));
            break;
        }
        n = Vb::Draw(ThoughtCount, double(float(uniform())));
    }
    markShown(n);
    CurrentThought = n;
}

void ThoughtTable::markShown(int n)
{
    if (n < 1 || n > ThoughtCount || ThoughtUsed[n] == 1)
        return;
    ThoughtUsed[n] = 1;
    ++ShownCount;
}

int SearchThoughts(ThoughtTable &table, ThoughtSearch &search, const QString &text)
{
    if (text != search.LastSearchText)
        search.NextSearchStart = 1;
    search.LastSearchText = text;
    search.NoMatchText = search.NextSearchStart > 1 ? QStringLiteral("No Additional Matches were Found!")
                                                    : QStringLiteral("No Matches were Found!");
    if (search.SearchActive <= 0)
        return 0;
    const QString wanted = text.toUpper();
    for (int i = qMax(search.NextSearchStart, 1); i <= table.ThoughtCount; ++i) {
        search.SearchHit = int(table.ThoughtTexts.at(i).toUpper().indexOf(wanted)) + 1;
        if (search.SearchHit > 0) {
            table.CurrentThought = i;
            search.NextSearchStart = i + 1;
            search.SearchHit = 0;
            table.markShown(i);
            return i;
        }
    }
    search.NextSearchStart = 1;
    search.SearchHit = 0;
    return -1;
}
