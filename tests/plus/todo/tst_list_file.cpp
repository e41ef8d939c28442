// "TODOActv.FIL": 500 rows of three quoted texts, read and written whole.
#include "fakes.h"
#include "test_files.h"
#include "platform/grid/flex_grid.h"
#include "plus/todo/todo_grid_rows.h"
#include "plus/todo/todo_list_file.h"
#include "shared/hinfo1.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// `count` items "1", "2", ... one a line.
QByteArray numberedItems(int count)
{
    QByteArray data;
    for (int i = 1; i <= count; ++i)
        data += '"' + QByteArray::number(i) + "\"\r\n";
    return data;
}

ToDoRow row(const QString &item, const QString &toDo = {}, const QString &actual = {})
{
    return {item, toDo, actual};
}

} // namespace

Q_DECLARE_METATYPE(ToDoRow)

class TestToDoListFile : public QObject {
    Q_OBJECT
private slots:
    void oneItemSavedIsFifteenHundredLines()
    {
        TestEnvironment env;
        ToDoRows rows = ToDoList::emptyRows();
        rows[0].item = QStringLiteral("Dentist");
        const WriteResult result = ToDoListFile::save(rows);
        QVERIFY(!result.failed());

        const QByteArray bytes = ReadTestFile(env.programFile(QStringLiteral("TODOActv.FIL")));
        QCOMPARE(bytes.size(), 6007);
        QCOMPARE(bytes.count("\r\n"), 1500);
        QVERIFY(bytes.startsWith("\"Dentist\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"));
        QCOMPARE(bytes, ToDoListFile::bytes(rows));
        QCOMPARE(ToDoListFile::load(), std::optional<ToDoRows>(rows));
    }

    void textsReadBackAsWritten_data()
    {
        QTest::addColumn<ToDoRow>("written");
        QTest::addColumn<ToDoRow>("read");
        QTest::newRow("a date keeps its comma") << row("Dentist", "Monday - Mar 3, 25") << row("Dentist", "Monday - Mar 3, 25");
        QTest::newRow("trailing blanks kept") << row("Call Mom  ", "", "Friday - Jan 2, 26")
                                             << row("Call Mom  ", "", "Friday - Jan 2, 26");
        QTest::newRow("double quotes as apostrophes") << row("Say \"hi\"", "\"") << row("Say 'hi'", "'");
        QTest::newRow("8-bit characters") << row(QStringLiteral("Caf\u00E9 \u20AC5")) << row(QStringLiteral("Caf\u00E9 \u20AC5"));
    }
    void textsReadBackAsWritten()
    {
        QFETCH(ToDoRow, written);
        QFETCH(ToDoRow, read);
        ToDoRows rows = ToDoList::emptyRows();
        rows[0] = written;
        rows[1] = row("Next", "Tuesday - Mar 4, 25", "x");
        SequentialReader reader(ToDoListFile::bytes(rows));
        const ToDoRows back = ToDoListFile::read(reader);
        QCOMPARE(back.size(), 500);
        QCOMPARE(back.at(0), read);
        QCOMPARE(back.at(1), rows.at(1)); // still aligned
    }

    void rowsReadFromTheData_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<ToDoRow>("row1");
        QTest::addColumn<ToDoRow>("row500");
        QTest::addColumn<int>("rowsInUse");
        QTest::newRow("600 rows: the first 500")
            << numberedItems(1800) << row("1", "2", "3") << row("1498", "1499", "1500") << 500;
        QTest::newRow("1499 items: the last cell empty")
            << numberedItems(1499) << row("1", "2", "3") << row("1498", "1499", "") << 500;
        QTest::newRow("two rows") << numberedItems(6) << row("1", "2", "3") << row("") << 2;
        QTest::newRow("a short row completed empty") << numberedItems(4) << row("1", "2", "3") << row("") << 2;
        QTest::newRow("items on one line") << QByteArray("\"a\",\"b\",\"c\",\"d\"\r\n") << row("a", "b", "c") << row("") << 2;
        QTest::newRow("an empty file") << QByteArray() << row("") << row("") << 0;
    }
    void rowsReadFromTheData()
    {
        QFETCH(QByteArray, data);
        QFETCH(ToDoRow, row1);
        QFETCH(ToDoRow, row500);
        QFETCH(int, rowsInUse);
        SequentialReader reader(data);
        const ToDoRows rows = ToDoListFile::read(reader);
        QCOMPARE(rows.size(), 500);
        QCOMPARE(rows.first(), row1);
        QCOMPARE(rows.last(), row500);
        for (int r = rowsInUse; r < 500; ++r)
            QVERIFY2(rows.at(r) == row(""), qPrintable(QString::number(r + 1)));
    }

    void aShortFileOverAFullGridEmptiesTheRest()
    {
        TestEnvironment env;
        FlexGrid grid;
        grid.setCols(4);
        grid.setRows(501);
        for (int r = 1; r <= 500; ++r)
            for (int c = 1; c <= 3; ++c)
                grid.setTextAt(r, c, QStringLiteral("old"));
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODOActv.FIL")), numberedItems(6)));
        const std::optional<ToDoRows> rows = ToDoListFile::load();
        QVERIFY(rows);
        ToDoGridRows::write(grid, *rows);
        QCOMPARE(grid.rows(), 501);
        QCOMPARE(grid.textAt(2, 3), QStringLiteral("6"));
        for (int r = 3; r <= 500; ++r)
            for (int c = 1; c <= 3; ++c)
                QVERIFY(grid.textAt(r, c).isEmpty());
        QCOMPARE(ToDoGridRows::read(grid), *rows);
    }

    void fileFoundInAnyCaseAndKeepsItsSpelling()
    {
        TestEnvironment env;
        QVERIFY(!ToDoListFile::load());

        const QString restored = env.programFile(QStringLiteral("ToDoActv.Fil"));
        QVERIFY(WriteTestFile(restored, numberedItems(3)));
        std::optional<ToDoRows> rows = ToDoListFile::load();
        QVERIFY(rows);
        QCOMPARE(rows->first(), row("1", "2", "3"));
        (*rows)[0].item = QStringLiteral("Changed");
        QVERIFY(!ToDoListFile::save(*rows).failed());
        QCOMPARE(QDir(env.programDir()).entryList(QDir::Files), QStringList{"ToDoActv.Fil"});
        QVERIFY(ReadTestFile(restored).startsWith("\"Changed\"\r\n"));
    }

    void aFailedSaveKeepsTheOldFileAndIsReported()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("TODOActv.FIL"));
        QVERIFY(WriteTestFile(path, numberedItems(3)));
        const QByteArray before = ReadTestFile(path);
        ToDoRows rows = ToDoList::emptyRows();
        rows[0].item = QStringLiteral("Dentist");
        WriteResult result;
        {
            NoRoomBeyond full(before.size());
            result = ToDoListFile::save(rows);
        }
        QVERIFY(result.failed());
        QCOMPARE(result.reason, NoRoomBeyond::reason());
        QCOMPARE(ReadTestFile(path), before);

        env.dialogs->expectMessage(FileNotSavedText(QStringLiteral("TODOActv.FIL"), NoRoomBeyond::reason()),
                                   QStringLiteral("To Do List"), IconStop);
        QVERIFY(HINFO1::ReportFailedSave(result, QStringLiteral("To Do List")));

        // A folder in the file's place.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("TODOActv.FIL")));
        result = ToDoListFile::save(rows);
        QVERIFY(result.failed());
        QCOMPARE(result.fileName, QStringLiteral("TODOActv.FIL"));
        QVERIFY(!result.reason.isEmpty());
    }
};

QTEST_MAIN(TestToDoListFile)
#include "tst_list_file.moc"
