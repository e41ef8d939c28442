#pragma once
// The loaded thoughts and the draw without repeats (a cycle ends when every item has shown),
// and the search over them. No widgets: the window shows what these decide.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class SequentialReader;

class ThoughtTable {
public:
    static constexpr int MaxThoughts = 215;
    static constexpr int MaxPairs = 100;

    ThoughtTable() { ResetThoughtsState(); }

    // Slots from 1; slot 0 is never used.
    QStringList ThoughtTexts;
    QStringList PunchLines;
    QList<int> ThoughtUsed;
    int ThoughtCount = 0;
    int ShownCount = 0;
    int CurrentThought = 0;

    void ResetThoughtsState();
    // One thought an item, "*" a line break; items past the capacity are read and dropped.
    // False when the file held no item.
    bool readGeneral(SequentialReader &reader);
    // Items in pairs: a set-up and its punch line (empty when the file ends first).
    bool readHumorous(SequentialReader &reader);

    // Whether the next draw first opens a new cycle (every item has shown in this one; always
    // with no items at all).
    bool cycleComplete() const { return ShownCount >= ThoughtCount; }
    void startNewCycle();
    // Draws an item not yet shown in this cycle and makes it current; with no items, slot 1
    // (empty) is current and nothing is counted. `uniform` gives numbers in [0, 1).
    void draw(const std::function<double()> &uniform);
    // Counts an item as shown in this cycle (a draw or a search hit), once.
    void markShown(int n);

    QString currentText() const { return ThoughtTexts.value(CurrentThought); }
    QString currentPunchLine() const { return PunchLines.value(CurrentThought); }

    static QString lineBreaksFromStars(QString item);
};

// The search state of the window.
struct ThoughtSearch {
    int SearchActive = 0;
    int NextSearchStart = 0;
    int SearchHit = 0;
    QString LastSearchText;
    QString NoMatchText;

    void reset() { *this = ThoughtSearch(); }
};

// One search step over the table: the item found (made current and counted as shown), 0 when
// the search is not active, -1 for no match (NoMatchText says which message).
int SearchThoughts(ThoughtTable &table, ThoughtSearch &search, const QString &text);
