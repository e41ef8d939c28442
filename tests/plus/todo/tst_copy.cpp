// The clipboard text of the To Do list and the export file's name.
#include "platform/fonts.h"
#include "plus/todo/todo_copy.h"

#include <QTest>

namespace {

const QString DateLabel = QStringLiteral("Date: Saturday, March 14, 2026");
const QString Heading = QString(11, u' ') + QStringLiteral("To Do Item") + QString(27, u' ')
    + QStringLiteral("To Do Date") + QString(28, u' ') + QStringLiteral("Actual Date");

// Every character 100 twips wide.
double monospace(const QString &text) { return 100.0 * text.size(); }

ToDoRows listWith(const QList<std::pair<int, ToDoRow>> &rows)
{
    ToDoRows all = ToDoList::emptyRows();
    for (const auto &[number, row] : rows)
        all[number - 1] = row;
    return all;
}

// The lines after the heading, each without its final CR.
QStringList itemLines(const QString &text)
{
    QStringList lines = text.split(u'\r');
    lines.removeLast(); // after the last CR
    return lines.mid(4);
}

} // namespace

class TestToDoCopy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    void itemRowsInOrderAfterTheHeading()
    {
        const ToDoRows rows = listWith({{1, {"  Dentist ", "Monday - Mar 3, 25", ""}},
                                        {2, {"", "Wednesday - Mar 5, 25", "Thursday - Mar 6, 25"}},
                                        {3, {"Call Mom", "", " Friday - Jan 2, 26 "}},
                                        {5, {"   ", "Sunday - Mar 2, 25", ""}},
                                        {7, {"Pay bills", "Thursday - Jan 1, 26", "Friday - Jan 2, 26"}}});
        const ToDoCopyText copy = ListCopyText(rows, DateLabel, monospace);
        QVERIFY(copy.text.startsWith(QStringLiteral("To Do List\r\n") + DateLabel + QStringLiteral("\r\n\r\n") + Heading
                                     + QStringLiteral("\r")));
        QCOMPARE(copy.text.count(QStringLiteral("\r\n")), 3);
        // Stops: 21 "n" + 10; the widest to-do date (row 2's, though it has no item) + 40 more.
        QCOMPARE(copy.firstStop, 2110);
        QCOMPARE(copy.secondStop, 2110 + 2100 + 40);
        QCOMPARE(itemLines(copy.text),
                 (QStringList{"Dentist" + QString(15, u' ') + "\tMonday - Mar 3, 25" + QString(3, u' ') + "\t\t",
                              "Call Mom" + QString(14, u' ') + "\t" + QString(21, u' ') + "\tFriday - Jan 2, 26\t",
                              "Pay bills" + QString(13, u' ') + "\tThursday - Jan 1, 26" + QString(1, u' ')
                                  + "\tFriday - Jan 2, 26\t"}));
    }

    // A tab typed or pasted into a cell would open a column of its own in the pasted text.
    void tabsInsideTextsGoAsBlanks()
    {
        const ToDoCopyText copy = ListCopyText(listWith({{1, {"Buy\tmilk", "Monday\t- Mar 3, 25", "\tdone"}}}),
                                               DateLabel, monospace);
        QCOMPARE(itemLines(copy.text),
                 QStringList{"Buy milk" + QString(14, u' ') + "\tMonday - Mar 3, 25\t done\t"});
    }

    void paddingStopsAfterTwoHundredFiftyBlanks()
    {
        // Blanks that measure nothing never reach the stop.
        auto blanksFree = [](const QString &text) { return 100.0 * QString(text).remove(u' ').size(); };
        const ToDoCopyText copy = ListCopyText(listWith({{1, {"A", "B", "C"}}}), DateLabel, blanksFree);
        QCOMPARE(itemLines(copy.text), QStringList{"A" + QString(250, u' ') + "\tB" + QString(250, u' ') + "\tC\t"});
    }

    void stopsInThePrinterFont()
    {
        const ToDoTextWidth width = PrinterTextWidth(QStringLiteral("Times New Roman"));
        QCOMPARE(width(QString(21, u'n')), 2100.0);
        const ToDoRows rows = listWith({{1, {"Dentist", "Monday - Mar 3, 25", ""}}, {3, {"Call Mom", "", ""}}});
        ToDoCopyText copy = ListCopyText(rows, DateLabel, width);
        QCOMPARE(copy.firstStop, 2110);
        const QStringList lines = itemLines(copy.text);
        QCOMPARE(lines.size(), 2);
        for (const QString &line : lines) {
            // The fewest blanks that reach the stop.
            const QString before = line.section(u'\t', 0, 0);
            QVERIFY(width(before) >= copy.firstStop);
            QVERIFY(width(before.chopped(1)) < copy.firstStop);
        }
        const QString dateGap = lines.first().section(u'\t', 0, 0) + lines.first().section(u'\t', 1, 1);
        QVERIFY(width(dateGap) >= copy.secondStop);
        QVERIFY(width(dateGap.chopped(1)) < copy.secondStop);

        const QString wide = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWW");
        copy = ListCopyText(listWith({{2, {wide, "", ""}}}), DateLabel, width);
        QCOMPARE(copy.firstStop, qRound(width(wide) + 10));
        QVERIFY(copy.firstStop > 2110);
    }

    void exportNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the default") << "ToDoList.xls" << true;
        QTest::newRow("any case") << "a.Xls" << true;
        QTest::newRow("upper case") << "LIST.XLS" << true;
        QTest::newRow("a blank before") << " a.xls" << true;
        QTest::newRow("another extension") << "list.txt" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("a blank after") << "a.xls " << false;
        QTest::newRow("up a folder") << "../x.xls" << false;
        QTest::newRow("into a folder") << "sub/x.xls" << false;
        QTest::newRow("a backslash") << "sub\\x.xls" << false;
        QTest::newRow("a control character") << "a\tb.xls" << false;
        QTest::newRow("delete") << "a\x7f" "b.xls" << false;
        QTest::newRow("a C1 control character") << QStringLiteral("a\u0085b.xls") << false;
        QTest::newRow("a no-break space") << QStringLiteral("a\u00a0b.xls") << true;
    }
    void exportNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(IsExportFileName(name), accepted);
    }
};

QTEST_MAIN(TestToDoCopy)
#include "tst_copy.moc"
