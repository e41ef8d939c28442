// The thought table: reading the two files, the draw without repeats and the search.
#include "plus/thoughts/thought_table.h"
#include "core/sequential_file.h"

#include <QSet>
#include <QTest>

namespace {

// Builds the quoted-field text that the readers parse: each item is wrapped in double quotes, and
// every perLine-th field ends its line with CRLF while the others end with a comma. For example,
// A, B, C, D with perLine 2 gives "A","B" CRLF "C","D" CRLF. If the count is not a multiple of
// perLine, the last field ends with a comma and no line end.
QByteArray fileOf(const QStringList &items, int perLine = 1)
{
    QByteArray bytes;
    for (int i = 0; i < items.size(); ++i) {
        bytes += '"' + items.at(i).toLatin1() + '"';
        bytes += (i + 1) % perLine == 0 ? "\r\n" : ",";
    }
    return bytes;
}

// Numbers from 1 through count, with %1 in the pattern replaced by the number, so a count of 3
// gives "Thought 1" to "Thought 3". A count of 0 gives an empty list.
QStringList numbered(int count, const QString &pattern = QStringLiteral("Thought %1"))
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << pattern.arg(i);
    return items;
}

// Reads items one per line through the general reader, from memory rather than a file. The return
// value of readGeneral is dropped, so callers check the table itself.
ThoughtTable generalTable(const QStringList &items)
{
    ThoughtTable table;
    SequentialReader reader(fileOf(items));
    table.readGeneral(reader);
    return table;
}

// Draws as the window does; a cycle that is complete opens a new one first.
int drawOnce(ThoughtTable &table, bool *newCycle = nullptr, double value = -1)
{
    // Read before the draw, so that newCycle reports whether this press is the one that opened a
    // new cycle.
    const bool complete = table.cycleComplete();
    if (complete)
        table.startNewCycle();
    if (newCycle)
        *newCycle = complete;
    // A fixed-seed linear congruential generator, so every run draws the same sequence. The state
    // is static, so the sequence carries on from one draw, and one test, to the next. Bits 8 to 23
    // divided by 65536 stay in [0, 1). A non-negative value replaces the generator for the whole
    // draw.
    static unsigned state = 7;
    table.draw([&] {
        if (value >= 0)
            return value;
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xFFFF) / 65536.0;
    });
    return table.CurrentThought;
}

} // namespace

class TestThoughtTable : public QObject {
    Q_OBJECT
private slots:
    // The columns are the raw bytes, whether to read pairs (humorous) or single items, the
    // expected ThoughtCount, the texts of item 1, and what the read call returns.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("humorous");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstPunchLine");
        QTest::addColumn<bool>("holdsItems");
        // A star inside an item becomes a carriage return, including a trailing one as in "end*".
        QTest::newRow("stars become CR") << QByteArray("\"Two*words\"\r\n\"end*\"\r\n") << false << 2
                                         << "Two\rwords" << "" << true;
        QTest::newRow("comma inside quotes") << QByteArray("\"One, two\"\r\n") << false << 1 << "One, two" << ""
                                             << true;
        // The whole file is consumed (see the atEnd check) even though only 215 items are kept.
        QTest::newRow("216 read, 215 kept") << fileOf(numbered(216)) << false << 215 << "Thought 1" << "" << true;
        QTest::newRow("empty file") << QByteArray() << false << 0 << "" << "" << false;
        QTest::newRow("pairs") << QByteArray("\"Why?*Say\",\"Because.\"\r\n") << true << 1 << "Why?\rSay"
                               << "Because." << true;
        // 202 items at two per line make 101 set-up and punch-line pairs, of which 100 are kept.
        QTest::newRow("101 pairs, 100 kept") << fileOf(numbered(202), 2) << true << 100 << "Thought 1"
                                             << "Thought 2" << true;
        // The second pair has only its set-up, so it is still counted and its punch line stays
        // empty, as checked below.
        QTest::newRow("last pair cut short") << QByteArray("\"A\",\"B\"\r\n\"C\"\r\n") << true << 2 << "A" << "B"
                                             << true;
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, humorous);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, firstPunchLine);
        QFETCH(bool, holdsItems);
        ThoughtTable table;
        SequentialReader reader(bytes);
        // The read returns true only when at least one item was kept, so the empty file gives
        // false.
        QCOMPARE(humorous ? table.readHumorous(reader) : table.readGeneral(reader), holdsItems);
        QVERIFY(reader.atEnd());
        QCOMPARE(table.ThoughtCount, count);
        // Items are numbered from 1. value() yields an empty string when there is no item 1, which
        // the empty-file row relies on.
        QCOMPARE(table.ThoughtTexts.value(1), first);
        QCOMPARE(table.PunchLines.value(1), firstPunchLine);
        if (humorous && count == 2)
            QCOMPARE(table.PunchLines.value(2), QString());
    }

    void everyItemOnceACycle_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("three") << 3;
        QTest::newRow("one") << 1;
        QTest::newRow("capacity") << 215;
    }
    void everyItemOnceACycle()
    {
        QFETCH(int, count);
        // Two full cycles: in each, count presses must give count distinct numbers in 1..count, so
        // every item appears exactly once per cycle.
        ThoughtTable table = generalTable(numbered(count));
        for (int cycle = 0; cycle < 2; ++cycle) {
            QSet<int> seen;
            for (int press = 0; press < count; ++press) {
                bool newCycle = false;
                const int n = drawOnce(table, &newCycle);
                // Only the first press of a later cycle opens it.
                QCOMPARE(newCycle, cycle > 0 && press == 0);
                QVERIFY(n >= 1 && n <= count);
                QVERIFY2(!seen.contains(n), "no repeat within a cycle");
                seen.insert(n);
                // ShownCount restarts when a cycle is opened, so the first press of the second
                // cycle gives 1 again.
                QCOMPARE(table.ShownCount, press + 1);
            }
            QVERIFY(table.cycleComplete());
        }
    }

    void drawEndsWhateverTheGenerator()
    {
        // A generator stuck on one value still gives the items not shown yet.
        ThoughtTable table = generalTable(numbered(3));
        QSet<int> seen;
        for (int press = 0; press < 3; ++press)
            seen.insert(drawOnce(table, nullptr, 0.0));
        QCOMPARE(seen.size(), 3);
        // A value that single precision rounds up to 1 never names an item past the end.
        ThoughtTable high = generalTable(numbered(3));
        // With three items, the expected result is item 1.
        QCOMPARE(drawOnce(high, nullptr, 0.99999999), 1);
    }

    // With no items, a cycle is complete before every press. Each press therefore opens a new
    // cycle, leaves CurrentThought at 1 with empty text, and never counts anything as shown.
    void noItemsEveryPressEndsTheCycle()
    {
        ThoughtTable table;
        for (int press = 0; press < 3; ++press) {
            bool newCycle = false;
            QCOMPARE(drawOnce(table, &newCycle), 1);
            QVERIFY(newCycle);
            QCOMPARE(table.currentText(), QString());
            QCOMPARE(table.ShownCount, 0);
        }
    }

    void search()
    {
        // Items 3 and 7 hold "Kind" and "KIND", so matching on "kind" ignores case.
        QStringList items = numbered(8, QStringLiteral("Plain thought %1"));
        items[2] = QStringLiteral("A Kind word\rgoes far");
        items[6] = QStringLiteral("BE KIND");
        ThoughtTable table = generalTable(items);
        ThoughtSearch search;
        // Not active: nothing happens.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("kind")), 0);
        search.SearchActive = 1;
        search.NextSearchStart = 1;
        // A hit returns the item's number and also makes it the current thought.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("kind")), 3);
        QCOMPARE(table.CurrentThought, 3);
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("kind")), 7);
        // Once there has been a hit, running past the last item returns -1 with the "Additional"
        // text. The next call starts again from item 1 and finds 3.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("kind")), -1);
        QCOMPARE(search.NoMatchText, QStringLiteral("No Additional Matches were Found!"));
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("kind")), 3);
        // Hits count once in the cycle.
        QCOMPARE(table.ShownCount, 2);
        // A changed text starts again from the first thought.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("plain thought 8")), 8);
        // The next search starts at the item after the hit, here 8 + 1.
        QCOMPARE(search.NextSearchStart, 9);
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("plain thought 8")), -1);
        QCOMPARE(search.NoMatchText, QStringLiteral("No Additional Matches were Found!"));
        // A text that never matched gets the plain no-match message instead.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("zebra")), -1);
        QCOMPARE(search.NoMatchText, QStringLiteral("No Matches were Found!"));
        // A blank where the thought breaks its line is not found.
        QCOMPARE(SearchThoughts(table, search, QStringLiteral("word goes")), -1);
        // Three distinct items have been hit: 3, 7 and 8.
        QCOMPARE(table.ShownCount, 3);
    }

    void searchHitEndsTheCycle()
    {
        ThoughtTable table = generalTable({QStringLiteral("alpha"), QStringLiteral("beta")});
        // One of the two items is drawn. The search then finds the other one, 3 - drawn (1 gives
        // 2, 2 gives 1), and the cycle ends because both have now been shown.
        const int drawn = drawOnce(table);
        ThoughtSearch search;
        search.SearchActive = 1;
        QCOMPARE(SearchThoughts(table, search, drawn == 1 ? QStringLiteral("beta") : QStringLiteral("alpha")),
                 3 - drawn);
        QVERIFY(table.cycleComplete());
        ThoughtTable empty;
        // An empty table gives -1 and the plain no-match text, even though search is active.
        QCOMPARE(SearchThoughts(empty, search, QStringLiteral("x")), -1);
        QCOMPARE(search.NoMatchText, QStringLiteral("No Matches were Found!"));
    }
};

QTEST_MAIN(TestThoughtTable)
#include "tst_thought_table.moc"
