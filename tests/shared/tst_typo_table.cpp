// The built-in typo table, the checker that loads it, and the Change All replay over later texts.
#include "fakes.h"
#include "shared/change_all_replay.h"
#include "shared/typo_table.h"

#include <QSet>
#include <QTest>

namespace {

// Builds the pair list from Latin-1 literals, word first and replacement second, keeping the order
// given, so a test can write a Change All list inline.
QList<ChangeAllPair> pairs(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QList<ChangeAllPair> out;
    for (const auto &[word, replacement] : list)
        out.append({QString::fromLatin1(word), QString::fromLatin1(replacement)});
    return out;
}

} // namespace

class TestTypoTable : public QObject {
    Q_OBJECT
private slots:
    void table()
    {
        // The table holds 243 entries, and every entry is checked below.
        QCOMPARE(int(TypoTable.size()), 243);
        QSet<QString> different;
        int twoWordCorrections = 0;
        for (const TypoEntry &e : TypoTable) {
            // Joining typo and correction with a colon makes a key per pair, so a typo listed with
            // two different corrections counts twice. 242 keys from 243 entries means exactly one
            // pair is repeated.
            different.insert(QString::fromLatin1(e.typo) + QLatin1Char(':') + e.correction);
            QVERIFY(qstrlen(e.typo) <= 13 && qstrlen(e.correction) <= 15);
            // Counts corrections that hold a blank, such as "a lot", which are two-word
            // corrections.
            twoWordCorrections += QByteArray(e.correction).contains(' ');
        }
        QCOMPARE(different.size(), 242);
        QCOMPARE(twoWordCorrections, 21);
        // Slot positions are 1-based, so slot(1) reads TypoTable[0] and slot(243) reads the last
        // entry.
        auto slot = [](int n) { return TypoTable[size_t(n - 1)]; };
        QCOMPARE(slot(157).typo, slot(159).typo);
        QCOMPARE(slot(159).correction, "recommend");
        // Phrase typos sit in consecutive slots, 201 and 202.
        QCOMPARE(slot(201).typo, "their are");
        QCOMPARE(slot(202).typo, "their is");
        QCOMPARE(slot(1).typo, "abbout");
        QCOMPARE(slot(101).correction, "I");
        QCOMPARE(slot(243).typo, "yuor");
    }

    void loadedTableCorrectsWithoutDialog_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("changes");
        QTest::newRow("teh") << "teh list" << "the list" << 1;
        QTest::newRow("Teh") << "Teh" << "The" << 1;
        QTest::newRow("their are") << "their are" << "there are" << 1;
        // "their" on its own is left alone, because only the phrase entries "their are" and "their
        // is" match it.
        QTest::newRow("their alone") << "their" << "their" << 0;
        QTest::newRow("alot") << "alot" << "a lot" << 1;
        // Three of the four words change; "of" is not in the table, and the capital of "Alot"
        // carries over to "A lot".
        QTest::newRow("three") << "Alot of freind, adn" << "A lot of friend, and" << 3;
    }
    void loadedTableCorrectsWithoutDialog()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(int, changes);
        TestEnvironment env;
        SpellChecker c;
        LoadTypoTable(c);
        // Loading copies every table entry into the checker. The first word reads back in capitals
        // ("abbout" becomes "ABBOUT"), so the checker keeps its words upper-cased.
        QCOMPARE(c.pairCount(), 243);
        QCOMPARE(c.pairWord(0), QStringLiteral("ABBOUT"));
        c.setText(text);
        c.check();
        QCOMPARE(c.text(), result);
        QCOMPARE(c.changeCount(), changes);
    }

    // Table corrections still apply when the checker has no dictionary: "tomorow" is in the table
    // and changes, while "wrld" is not and stays.
    void typosCorrectedWithoutDictionary()
    {
        TestEnvironment env;
        const std::unique_ptr<SpellChecker> without = checkerWithoutDictionary();
        SpellChecker &c = *without;
        QVERIFY(!c.hasDictionary());
        LoadTypoTable(c);
        c.setText(QStringLiteral("Teh wrld is tomorow"));
        c.check();
        QCOMPARE(c.text(), QStringLiteral("The wrld is tomorrow"));
    }

    void replay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("lower") << "teh list" << "the list";
        QTest::newRow("capital") << "Teh list" << "The list";
        // An all-capitals match takes the replacement with only its first letter capitalised, and
        // the rest of the text keeps its case.
        QTest::newRow("capitals") << "TEH LIST" << "The LIST";
        QTest::newRow("comma") << "teh, list" << "teh, list";
        QTest::newRow("inside") << "tehran" << "tehran";
        QTest::newRow("i stays") << "i will" << "i will";
        // Leading and trailing blanks are dropped from the result, unless the text is nothing but
        // blanks.
        QTest::newRow("padded") << "  padded  " << "padded";
        QTest::newRow("blanks only") << "   " << "   ";
        QTest::newRow("every match") << "teh teh Teh" << "the the The";
        QTest::newRow("phrase") << "Their are teh" << "There are the";
        // The pair whose word equals its replacement ("TheEnd1") changes nothing, and later pairs
        // such as "x" to "y" still apply.
        QTest::newRow("marker skipped, walk goes on") << "THEEND1 x" << "THEEND1 y";
    }
    void replay()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        const QList<ChangeAllPair> list = pairs({{"teh", "the"}, {"i", "I"},
                                                 {"TheEnd1", "TheEnd1"}, {"their are", "there are"},
                                                 {"x", "y"}});
        QCOMPARE(ReplayChangeAll(text, list), result);
    }

    void replayOfAReplacementHoldingItsWord()
    {
        // Returns at once instead of finding its own replacement again and again.
        QCOMPARE(ReplayChangeAll(QStringLiteral("go now"), pairs({{"go", "go go"}})),
                 QStringLiteral("go go now"));
        // A pair whose word equals its replacement leaves both occurrences as they are.
        QCOMPARE(ReplayChangeAll(QStringLiteral("a a"), pairs({{"a", "a"}})), QStringLiteral("a a"));
    }

    void replayAfterAnotherChangeAll()
    {
        TestEnvironment env;
        SpellChecker c;
        LoadTypoTable(c);
        QCOMPARE(ReplayChangeAll(QStringLiteral("Teh colr"), c.pairs()), QStringLiteral("The colr"));
        // The fake spelling dialog answers "colr" with Change All to "color", which adds that pair
        // to the checker's pairs() after the table's pairs.
        env.spellUi->expect(QStringLiteral("colr"), SpellChangeAll, QStringLiteral("color"));
        c.setText(QStringLiteral("colr"));
        c.check();
        // The replay now applies both the table typo and the new pair, and "Colr" keeps its
        // capital as "Color".
        QCOMPARE(ReplayChangeAll(QStringLiteral("Colr teh"), c.pairs()), QStringLiteral("Color the"));
    }
};

QTEST_MAIN(TestTypoTable)
#include "tst_typo_table.moc"
