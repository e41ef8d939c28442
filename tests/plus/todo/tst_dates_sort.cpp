// The To Do dates in their cell form and the passes around the grid's sort.
#include "platform/grid/flex_grid.h"
#include "plus/todo/todo_dates.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_sort.h"

#include <QTest>

namespace {

const QDate Today(2026, 3, 14);

ToDoRow row(const QString &item, const QString &toDo = {}, const QString &actual = {})
{
    return {item, toDo, actual};
}

// The list's grid as the window sets it up, holding `rows` over empty ones.
struct ListGrid {
    FlexGrid grid;
    explicit ListGrid(const ToDoRows &rows)
    {
        grid.setCols(4);
        grid.setFixedCols(1);
        grid.setDateColumn(2, true);
        grid.setDateColumn(3, true);
        ToDoRows all = ToDoList::emptyRows();
        for (int i = 0; i < rows.size(); ++i)
            all[i] = rows.at(i);
        ToDoGridRows::write(grid, all);
    }
    // A heading click as the window handles it; true when the list counts as changed.
    bool sort(int column, FlexGrid::SortOrder order)
    {
        ToDoRows rows = ToDoGridRows::read(grid);
        ToDoSort::beforeSort(rows, column, Today);
        ToDoGridRows::write(grid, rows);
        grid.sortRows(column, order);
        rows = ToDoGridRows::read(grid);
        const bool changed = ToDoSort::afterSort(rows, column, order, Today);
        ToDoGridRows::write(grid, rows);
        return changed;
    }
    ToDoRows rows() const { return ToDoGridRows::read(grid); }
};

} // namespace

Q_DECLARE_METATYPE(ToDoRow)
Q_DECLARE_METATYPE(ToDoRows)
Q_DECLARE_METATYPE(std::optional<QDate>)

class TestToDoDatesSort : public QObject {
    Q_OBJECT
private slots:
    void cellAndShortForms()
    {
        QCOMPARE(ToDoDates::cellText(QDate(2025, 3, 3)), QStringLiteral("Monday - Mar 3, 25"));
        QCOMPARE(ToDoDates::cellText(QDate(2026, 3, 14)), QStringLiteral("Saturday - Mar 14, 26"));
        QCOMPARE(ToDoDates::cellText(QDate(2001, 12, 31)), QStringLiteral("Monday - Dec 31, 01"));
        QCOMPARE(ToDoDates::shortDate(QDate(2025, 3, 3)), QStringLiteral("3/3/2025"));
    }

    void twoDigitYears_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("completed");
        QTest::newRow("00 in 2026") << Today << 0 << 2000;
        QTest::newRow("75 in 2026") << Today << 75 << 2075;
        QTest::newRow("76 in 2026") << Today << 76 << 1976;
        QTest::newRow("99 in 2026") << Today << 99 << 1999;
        QTest::newRow("29 in 2080") << QDate(2080, 1, 1) << 29 << 2129;
        QTest::newRow("30 in 2080") << QDate(2080, 1, 1) << 30 << 2030;
        QTest::newRow("four digits stand") << Today << 1950 << 1950;
    }
    void twoDigitYears()
    {
        QFETCH(QDate, today);
        QFETCH(int, year);
        QFETCH(int, completed);
        QCOMPARE(ToDoDates::completeYear(year, today), completed);
    }

    void datesRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QDate>>("date");
        const std::optional<QDate> march3 = QDate(2025, 3, 3);
        QTest::newRow("after the hyphen") << " Mar 3, 25" << march3;
        QTest::newRow("cell text whole") << "Monday - Mar 3, 25" << march3;
        QTest::newRow("long month and year") << "March 3, 2025" << march3;
        QTest::newRow("Long Date") << "Monday, March 3, 2025" << march3;
        QTest::newRow("day first") << "3 mar 2025" << march3;
        QTest::newRow("Short Date") << "3/3/2025" << march3;
        QTest::newRow("short year") << "3/3/25" << march3;
        QTest::newRow("year first") << "2025-03-03" << march3;
        QTest::newRow("76 is 1976") << "Dec 31, 76" << std::optional<QDate>(QDate(1976, 12, 31));
        QTest::newRow("75 is 2075") << "Jan 1, 75" << std::optional<QDate>(QDate(2075, 1, 1));
        QTest::newRow("no year: this year") << "Mar 3" << std::optional<QDate>(QDate(2026, 3, 3));
        const std::optional<QDate> none;
        QTest::newRow("empty") << "" << none;
        QTest::newRow("blanks") << "   " << none;
        QTest::newRow("a word") << "soon" << none;
        QTest::newRow("no such day") << "Feb 30, 25" << none;
        QTest::newRow("no such month") << "13/1/25" << none;
        QTest::newRow("a time") << "3:00" << none;
        QTest::newRow("a weekday alone") << "Monday" << none;
        QTest::newRow("a word too many") << "Mar 3, 25 later" << none;
        QTest::newRow("a huge number") << "3/3/123456789012" << none;
    }
    void datesRead()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QDate>, date);
        QCOMPARE(ToDoDates::readDate(text, Today), date);
    }

    void cellDateTakesTheTextAfterTheHyphen()
    {
        QCOMPARE(ToDoDates::cellDate(QStringLiteral("Monday - Mar 3, 25"), Today), std::optional<QDate>(QDate(2025, 3, 3)));
        QCOMPARE(ToDoDates::cellDate(QStringLiteral("3/3/25"), Today), std::optional<QDate>(QDate(2025, 3, 3)));
        QCOMPARE(ToDoDates::cellDate(QStringLiteral("next-week"), Today), std::nullopt);
    }

    void sortByADateColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<ToDoRows>("sorted");
        const ToDoRow a = row("A", "Thursday - Jan 1, 26", "Friday - Jan 2, 26");
        const ToDoRow b = row("B", "Wednesday - Dec 31, 25");
        const ToDoRow c = row("C", "", "Tuesday - Mar 4, 25");
        const ToDoRow d = row("", "Monday - Mar 3, 25");
        const ToDoRow e = row("", "", "Saturday - Jan 3, 26");
        // Rows with an item but no date stay where the sort put them: an empty date is smallest.
        QTest::newRow("to-do date ascending") << 2 << 1 << ToDoRows{c, d, b, a};
        QTest::newRow("to-do date descending") << 2 << 2 << ToDoRows{a, b, d, c};
        // Sorted by the actual date, a row with only a to-do date counts as blank.
        QTest::newRow("actual date ascending") << 3 << 1 << ToDoRows{b, c, a, e};
    }
    void sortByADateColumn()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(ToDoRows, sorted);
        ListGrid list({row("A", "Thursday - Jan 1, 26", "Friday - Jan 2, 26"), row(""), row("", "", "Saturday - Jan 3, 26"), row("B", "Wednesday - Dec 31, 25"),
                       row("C", "", "Tuesday - Mar 4, 25"), row("", "Monday - Mar 3, 25")});
        QVERIFY(list.sort(column, FlexGrid::SortOrder(order)));
        const ToDoRows rows = list.rows();
        QCOMPARE(list.grid.rows(), 501);
        QCOMPARE(rows.mid(0, sorted.size()), sorted);
        // Blank rows at the bottom, the dates they held dropped.
        for (int r = int(sorted.size()); r < 500; ++r)
            QVERIFY2(rows.at(r) == row(""), qPrintable(QString::number(r + 1)));
    }

    void textsThatAreNoDatesSurviveTheSort()
    {
        ListGrid list({row("A", "next-week"), row("B", "3/3/25"), row("C", "Friday - Jan 2, 26")});
        list.sort(2, FlexGrid::SortAscending);
        // A date typed without a weekday comes back in the cell form; a text stays whole.
        const ToDoRows rows = list.rows();
        QCOMPARE(rows.first(), row("C", "Friday - Jan 2, 26"));
        QVERIFY(rows.mid(1, 2).contains(row("A", "next-week")));
        QVERIFY(rows.mid(1, 2).contains(row("B", "Monday - Mar 3, 25")));
    }

    void sortByItem()
    {
        const ToDoRows held{row("b", "Monday - Mar 3, 25"), row("", "Tuesday - Mar 4, 25"), row("a"),
                            row("  ", "", "Friday - Jan 2, 26")};
        ListGrid ascending(held);
        QVERIFY(ascending.sort(1, FlexGrid::SortAscending));
        ToDoRows expected = ToDoList::emptyRows();
        expected[0] = row("a");
        expected[1] = row("b", "Monday - Mar 3, 25");
        QCOMPARE(ascending.rows(), expected);

        ListGrid descending(held);
        QVERIFY(!descending.sort(1, FlexGrid::SortDescending));
        const ToDoRows rows = descending.rows();
        QCOMPARE(rows.mid(0, 2), (ToDoRows{row("b", "Monday - Mar 3, 25"), row("a")}));
        // The grid's own sort alone: blank items after, their dates kept.
        QCOMPARE(rows.count(row("", "Tuesday - Mar 4, 25")), 1);
        QCOMPARE(rows.count(row("  ", "", "Friday - Jan 2, 26")), 1);
    }

    void anEmptyListIsNotChangedByASort()
    {
        for (int column : {2, 3}) {
            ListGrid list({});
            QVERIFY(!list.sort(column, FlexGrid::SortAscending));
            QCOMPARE(list.rows(), ToDoList::emptyRows());
        }
    }
};

QTEST_MAIN(TestToDoDatesSort)
#include "tst_dates_sort.moc"
