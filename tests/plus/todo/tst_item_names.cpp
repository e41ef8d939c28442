// The remembered item names and "TODONAME.FIL".
#include "fakes.h"
#include "test_files.h"
#include "plus/todo/todo_item_names.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray quotedLines(const QStringList &names)
{
    QByteArray data;
    for (const QString &name : names)
        data += '"' + name.toLatin1() + "\"\r\n";
    return data;
}

QStringList numbered(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("Name %1").arg(i);
    return names;
}

// Names held as if the file had them.
ToDoItemNames holding(const TestEnvironment &env, const QStringList &names)
{
    if (!WriteTestFile(env.programFile(ToDoItemNames::FileName), quotedLines(names)))
        QTest::qFail("the names file was not written", __FILE__, __LINE__);
    ToDoItemNames held;
    held.load();
    return held;
}

} // namespace

class TestToDoItemNames : public QObject {
    Q_OBJECT
private slots:
    void theFirstNameCreatesTheFile()
    {
        TestEnvironment env;
        ToDoItemNames names;
        names.load();
        QVERIFY(names.names().isEmpty());
        QCOMPARE(names.listCount(), 0);

        const std::optional<WriteResult> result = names.remember(QStringLiteral("Dentist"));
        QVERIFY(result && !result->failed());
        QCOMPARE(ReadTestFile(env.programFile(QStringLiteral("TODONAME.FIL"))), QByteArray("\"Dentist\"\r\n"));
        QCOMPARE(names.listEntries(), QStringList{"Dentist"});
        // Known now: nothing more is written.
        QVERIFY(!names.remember(QStringLiteral("Dentist")));
        QVERIFY(!names.remember(QString()));
    }

    void whatCountsAsKnown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("known");
        QTest::newRow("same") << "Dentist" << true;
        QTest::newRow("other case, trailing blank") << "dentist " << true;
        QTest::newRow("leading blank counts") << " Dentist" << false;
        QTest::newRow("longer") << "Dentists" << false;
        QTest::newRow("blanks alone") << "   " << true;
        QTest::newRow("a held name's trailing blanks") << "CALL MOM" << true;
    }
    void whatCountsAsKnown()
    {
        QFETCH(QString, text);
        QFETCH(bool, known);
        TestEnvironment env;
        ToDoItemNames names;
        names.add(QStringLiteral("Dentist"));
        names.add(QStringLiteral("Call Mom  "));
        QCOMPARE(names.isKnown(text), known);
    }

    void namesAreReadTrimmed()
    {
        TestEnvironment env;
        ToDoItemNames names;
        names.load();
        names.remember(QStringLiteral("Dentist"));
        names.remember(QStringLiteral(" Dentist"));
        QCOMPARE(ReadTestFile(env.programFile(ToDoItemNames::FileName)), QByteArray("\"Dentist\"\r\n\" Dentist\"\r\n"));
        ToDoItemNames reopened;
        reopened.load();
        QCOMPARE(reopened.listEntries(), (QStringList{"Dentist", "Dentist"}));
    }

    void deletingTheOnlyNameLeavesOneEmptyName()
    {
        TestEnvironment env;
        const QString path = env.programFile(ToDoItemNames::FileName);
        ToDoItemNames names = holding(env, {"Dentist"});
        QVERIFY(names.remove(QStringLiteral(" dentist ")));
        QCOMPARE(names.listEntries(), QStringList{""});
        QCOMPARE(ReadTestFile(path), QByteArray("\"\"\r\n"));

        // Also after reopening, the next name takes the empty one's place.
        for (bool reopen : {false, true}) {
            ToDoItemNames next = reopen ? holding(env, {""}) : names;
            QVERIFY(next.remember(QStringLiteral("Apple")));
            QCOMPARE(next.listEntries(), QStringList{"Apple"});
            QCOMPARE(ReadTestFile(path), QByteArray("\"Apple\"\r\n"));
        }
    }

    void deletingKeepsTheOrderOfAdding()
    {
        TestEnvironment env;
        const QString path = env.programFile(ToDoItemNames::FileName);
        ToDoItemNames names = holding(env, {"Zebra", "Dentist", "Apple"});
        QVERIFY(names.remove(QStringLiteral("DENTIST")));
        QCOMPARE(names.names(), (QStringList{"Zebra", "Apple"}));
        QCOMPARE(ReadTestFile(path), quotedLines({"Zebra", "Apple"}));

        // No match: the file is rewritten as it was.
        QVERIFY(names.remove(QString()));
        QCOMPARE(names.names(), (QStringList{"Zebra", "Apple"}));
        QCOMPARE(ReadTestFile(path), quotedLines({"Zebra", "Apple"}));
    }

    void deletingWithNoNamesDoesNothing()
    {
        TestEnvironment env;
        ToDoItemNames names;
        names.load();
        QVERIFY(!names.remove(QStringLiteral("Dentist")));
        QVERIFY(QDir(env.programDir()).isEmpty());
    }

    void atMostFiveThousandNames()
    {
        TestEnvironment env;
        const QString path = env.programFile(ToDoItemNames::FileName);
        ToDoItemNames names = holding(env, numbered(5002));
        QCOMPARE(names.names().size(), 5000);
        QCOMPARE(names.listCount(), 5002);
        QCOMPARE(names.listEntries().last(), QStringLiteral("Name 5002"));
        QVERIFY(!names.isKnown(QStringLiteral("Name 5001")));

        QVERIFY(names.remember(QStringLiteral("New")));
        QCOMPARE(names.names(), numbered(5000));
        QCOMPARE(names.listEntries(), numbered(5000));
        QCOMPARE(ReadTestFile(path), quotedLines(numbered(5000)));
    }

    void doubleQuotesAreWrittenAsApostrophes()
    {
        TestEnvironment env;
        ToDoItemNames names;
        names.add(QStringLiteral("Say \"hi\""));
        names.add(QStringLiteral("Next"));
        QCOMPARE(names.fileBytes(), QByteArray("\"Say 'hi'\"\r\n\"Next\"\r\n"));
        ToDoItemNames reopened;
        reopened.load();
        QCOMPARE(reopened.names(), (QStringList{"Say 'hi'", "Next"}));
    }

    void theFileKeepsItsSpelling()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("TODONAME.Fil")), quotedLines({"Apple"})));
        ToDoItemNames names;
        names.load();
        QCOMPARE(names.names(), QStringList{"Apple"});
        names.remember(QStringLiteral("Desk"));
        QCOMPARE(QDir(env.programDir()).entryList(QDir::Files), QStringList{"TODONAME.Fil"});
    }

    void aFailedRewriteKeepsTheOldFile()
    {
        TestEnvironment env;
        const QString path = env.programFile(ToDoItemNames::FileName);
        ToDoItemNames names = holding(env, {"Apple"});
        const QByteArray before = ReadTestFile(path);
        std::optional<WriteResult> result;
        {
            NoRoomBeyond full(before.size());
            result = names.remember(QStringLiteral("Dentist"));
        }
        QVERIFY(result && result->failed());
        QCOMPARE(result->fileName, QStringLiteral("TODONAME.FIL"));
        QCOMPARE(result->reason, NoRoomBeyond::reason());
        QCOMPARE(ReadTestFile(path), before);
        // The list still shows the name.
        QCOMPARE(names.listEntries(), (QStringList{"Apple", "Dentist"}));

        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(env.programDir()).mkdir(ToDoItemNames::FileName));
        result = names.remove(QStringLiteral("Apple"));
        QVERIFY(result && result->failed());
    }

    // A user's file is read up to 4 MiB; one that cannot be read is never written over.
    void anUnreadableFileIsNeverWrittenOver()
    {
        TestEnvironment env;
        const QString path = env.programFile(ToDoItemNames::FileName);
        const QString longName(900, QLatin1Char('x'));
        ToDoItemNames names = holding(env, QStringList(1300, longName)); // 1.2 MB
        QCOMPARE(names.names().size(), 1300);
        QVERIFY(names.unreadable().isEmpty());

        names = holding(env, QStringList(4700, longName)); // 4.2 MB
        const QByteArray before = ReadTestFile(path);
        QVERIFY(names.names().isEmpty());
        const QString reason = QStringLiteral("The file is larger than 4194304 bytes.");
        QCOMPARE(names.unreadable(), reason);
        for (const std::optional<WriteResult> &result : {names.remember(QStringLiteral("Dentist")),
                                                         names.remove(QStringLiteral("Dentist"))}) {
            QVERIFY(result && result->failed());
            QCOMPARE(result->reason, reason);
        }
        QCOMPARE(ReadTestFile(path), before);
    }
};

QTEST_MAIN(TestToDoItemNames)
#include "tst_item_names.moc"
