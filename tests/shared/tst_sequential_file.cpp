// Sequential text files: items read and written.
#include "fakes.h"
#include "core/sequential_file.h"

#include <QFile>
#include <QTest>

class TestSequentialFile : public QObject {
    Q_OBJECT
private slots:
    // Each row gives raw file bytes and the items read from them, in order.
    void readItems_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("items");
        // Quotes are removed and a comma inside them stays in the item.
        QTest::newRow("quoted item with a comma") << QByteArray("\"Hello, world\",\"x\"\r\n")
                                                  << QStringList{"Hello, world", "x"};
        QTest::newRow("unquoted items") << QByteArray("12,4.5,abc def\r\n") << QStringList{"12", "4.5", "abc def"};
        // Blanks before an item are skipped, but blanks inside quotes are kept.
        QTest::newRow("leading blanks") << QByteArray("   \"a\",   b,  \"  c\"\r\n") << QStringList{"a", "b", "  c"};
        // CR LF, a lone LF and a lone CR each end an item.
        QTest::newRow("CR LF and LF") << QByteArray("\"a\"\r\n\"b\"\n\"c\"\rd") << QStringList{"a", "b", "c", "d"};
        // Unquoted #TRUE# and #FALSE# read as "True" and "False"; quoted, they are kept as
        // written.
        QTest::newRow("true and false") << QByteArray("#TRUE#,#FALSE#,\"#TRUE#\"\r\n")
                                        << QStringList{"True", "False", "#TRUE#"};
        // "" and an empty unquoted item both read as "", and the blank line at the end gives one
        // more empty item.
        QTest::newRow("empty items") << QByteArray("\"\",,\"z\"\r\n\r\n") << QStringList{"", "", "z", ""};
        QTest::newRow("line end inside quotes") << QByteArray("\"one\r\ntwo\",3") << QStringList{"one\r\ntwo", "3"};
        // Text between a closing quote and the next comma is dropped.
        QTest::newRow("text after the closing quote") << QByteArray("\"a\" junk,\"b\"") << QStringList{"a", "b"};
        // An unclosed quote runs to the end of the data, line ends and commas included.
        QTest::newRow("unterminated quote") << QByteArray("\"a\",\"runs, on\r\nto the end")
                                            << QStringList{"a", "runs, on\r\nto the end"};
        QTest::newRow("no line end at the end") << QByteArray("x") << QStringList{"x"};
        QTest::newRow("lone quote") << QByteArray("\"") << QStringList{""};
        // Bytes are Windows-1252: E9 is é, and 93 and 94 are the curly double quotes.
        QTest::newRow("8-bit characters") << QByteArray("\"caf\xE9\",\x93quoted\x94")
                                          << QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("\u201Cquoted\u201D")};
        QTest::newRow("empty data") << QByteArray() << QStringList{};
    }
    void readItems()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, items);
        SequentialReader reader(data);
        QStringList read;
        while (!reader.atEnd())
            read << reader.readItem();
        QCOMPARE(read, items);
        // Past the end every item is empty.
        QCOMPARE(reader.readItem(), QString());
        QCOMPARE(reader.readItem(), QString());
        QVERIFY(reader.atEnd());
    }

    // Strings are always quoted, numbers are written bare, booleans become #TRUE# and #FALSE#, an
    // empty value writes nothing, an empty string writes "", and lines end in CR LF.
    void writtenLinesReadBack()
    {
        SequentialWriter w;
        w.writeLine({QStringLiteral("Dentist, 3 PM"), QStringLiteral("caf\u00E9")});
        w.writeLine({TaggedValue(9), TaggedValue(10.5), TaggedValue(-2147483633), TaggedValue(true),
                     TaggedValue(false), TaggedValue(), TaggedValue(QString())});
        w.writeLine({QStringLiteral("")});
        QCOMPARE(w.bytes(), QByteArray("\"Dentist, 3 PM\",\"caf\xE9\"\r\n"
                                       "9,10.5,-2147483633,#TRUE#,#FALSE#,,\"\"\r\n"
                                       "\"\"\r\n"));
        SequentialReader r(w.bytes());
        QStringList read;
        while (!r.atEnd())
            read << r.readItem();
        // The kinds are lost on reading: every item comes back as text, and the empty value and
        // the empty string both give "".
        QCOMPARE(read, (QStringList{"Dentist, 3 PM", QStringLiteral("caf\u00E9"), "9", "10.5", "-2147483633",
                                    "True", "False", "", "", ""}));
    }

    void files()
    {
        TestEnvironment env;
        QString unreadable = QStringLiteral("left over");
        // A missing file gives no reader and clears the reason, so a caller can tell a missing
        // file from an unreadable one.
        QVERIFY(!SequentialReader::fromName(QStringLiteral("Missing.Fil"), FileLimits::UserText, &unreadable));
        QVERIFY(unreadable.isEmpty()); // not there is not unreadable
        SequentialWriter w;
        w.writeLine({QStringLiteral("one")});
        QString error;
        QVERIFY(w.saveAs(env.programFile(QStringLiteral("List.FIL")), &error));
        // The name matches "List.FIL" in any case.
        auto r = SequentialReader::fromName(QStringLiteral("list.fil"), FileLimits::UserText, &unreadable);
        QVERIFY(r);
        QCOMPARE(r->readItem(), QStringLiteral("one"));
        QVERIFY(r->atEnd());
        // One byte over its cap: not read, and the reason says so.
        QVERIFY(!SequentialReader::fromName(QStringLiteral("list.fil"), w.bytes().size() - 1, &unreadable));
        QCOMPARE(unreadable, QStringLiteral("The file is larger than %1 bytes.").arg(w.bytes().size() - 1));

        QVERIFY(!w.saveAs(env.programFile(QStringLiteral("no-such-folder/List.FIL")), &error));
        QVERIFY(!error.isEmpty());

        // No room for the new file: the old one stays and the failure is not taken for a save.
        SequentialWriter longer;
        longer.writeLine({QStringLiteral("one"), QStringLiteral("two")});
        // The new file needs 13 bytes and the limit is 8, while the old file of 7 bytes stays.
        NoRoomBeyond full(8);
        QVERIFY(!longer.saveAs(env.programFile(QStringLiteral("List.FIL")), &error));
        QCOMPARE(error, NoRoomBeyond::reason());
        QCOMPARE(SequentialReader::fromName(QStringLiteral("list.fil"), FileLimits::UserText)->readItem(), QStringLiteral("one"));
    }
};

QTEST_GUILESS_MAIN(TestSequentialFile)
#include "tst_sequential_file.moc"
