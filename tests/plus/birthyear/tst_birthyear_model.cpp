// The Birthyear window's data without its widgets: the year a text names, the year records of
// "Bhday1.FIL" byte for byte, and the price table "Cost1.Fil".
#include "fakes.h"
#include "test_files.h"
#include "core/cp1252.h"
#include "plus/birthyear/birthyear_record.h"
#include "plus/birthyear/price_table.h"
#include "core/sequential_file.h"

#include <QFile>
#include <QTest>

using namespace BirthyearRecord;

namespace {

constexpr int kRecord = 1100;

// A record as the shipped file has it: both texts blank-padded to 500, then 100 blanks.
QByteArray record(const QByteArray &serious, const QByteArray &lighter)
{
    QByteArray r = serious.leftJustified(500, ' ') + lighter.leftJustified(500, ' ');
    return r + QByteArray(100, ' ');
}

// A file of `count` records, record n holding "S<n>" and "L<n>".
QByteArray fileOf(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += record("S" + QByteArray::number(n), "L" + QByteArray::number(n));
    return bytes;
}

} // namespace

class TestBirthyearModel : public QObject {
    Q_OBJECT
private slots:
    void yearsTheBoxNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year"); // 0: none
        QTest::newRow("first") << "1900" << 1900;
        QTest::newRow("last") << "2025" << 2025;
        QTest::newRow("before") << "1899" << 0;
        QTest::newRow("after") << "2026" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters after") << "1950abc" << 1950;
        QTest::newRow("blanks around") << "  1950  " << 1950;
        QTest::newRow("letters first") << "abc1950" << 0;
        QTest::newRow("half to even down") << "1950.5" << 1950;
        QTest::newRow("half to even up") << "1951.5" << 1952;
        QTest::newRow("just under the first") << "1899.9" << 0;
        QTest::newRow("just over the last") << "2025.1" << 0;
        QTest::newRow("negative") << "-1950" << 0;
    }
    void yearsTheBoxNames()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        const std::optional<int> parsed = ParseYear(text);
        QCOMPARE(parsed.value_or(0), year);
    }

    void fieldsAndTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored"); // the text's length in the file
        QTest::newRow("padded") << QString("Gold rush").leftJustified(500) << "Gold rush" << 9;
        QTest::newRow("line break") << QString("One\r\nTwo").leftJustified(500) << "One\rTwo" << 8;
        // Every mix: a CR LF, a lone CR and a lone LF are one break each.
        QTest::newRow("CR LF, LF, CR, CR LF") << QString("a\r\n\nb\r\r\nc").leftJustified(500) << "a\r\rb\r\rc" << 11;
        // A lone LF takes a byte more once saved: what no longer fits is left out.
        QTest::newRow("lone LFs past the field") << QString(497, 'x') + "\n\ny" << QString(497, 'x') + "\r" << 499;
        // A zero is no text: it reads as a blank, and zeros at the end of a field as none.
        QTest::newRow("a zero inside") << QString("Half") + QChar(0) + "rest" << "Half rest" << 9;
        QTest::newRow("zeros at the end") << QString("Half") + QString(496, QChar(0)) << "Half" << 4;
        QTest::newRow("never written") << QString(500, QChar(0)) << "" << 0;
        QTest::newRow("all 500") << QString(500, 'x') << QString(500, 'x') << 500;
        QTest::newRow("inner blanks kept") << QString(" a  b ").leftJustified(500) << " a  b" << 5;
    }
    void fieldsAndTexts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, stored);
        QCOMPARE(TextFromField(field), text);
        QCOMPARE(StoredLength(text), stored);
        QCOMPARE(TextFromField(FieldFromText(text)), text);
    }

    void readsEachYearAtItsRecord()
    {
        TestEnvironment env;
        QVERIFY(WriteTestFile(env.programFile(TextFileName), fileOf(126)));
        QCOMPARE(ReadYearTexts(1900), (YearTexts{"S1", "L1"}));
        QCOMPARE(ReadYearTexts(1950), (YearTexts{"S51", "L51"}));
        QCOMPARE(ReadYearTexts(2025), (YearTexts{"S126", "L126"}));
        QCOMPARE(ReadYearTexts(1899), YearTexts{});
        QVERIFY(!WriteYearTexts(2026, {"x", "y"}));
        QCOMPARE(ReadTestFile(env.programFile(TextFileName)), fileOf(126));
    }

    // Years past the end of a short file read blank, and reading writes nothing.
    void shortAndMissingFiles()
    {
        TestEnvironment env;
        const QString path = env.programFile(TextFileName);
        QVERIFY(WriteTestFile(path, fileOf(10) + "S11 half a rec"));
        QCOMPARE(ReadYearTexts(1909), (YearTexts{"S10", "L10"}));
        QCOMPARE(ReadYearTexts(1910), (YearTexts{"S11 half a rec", ""}));
        QCOMPARE(ReadYearTexts(1950), YearTexts{});
        QCOMPARE(QFile(path).size(), 10 * kRecord + 14);
        QVERIFY(QFile::remove(path));
        QCOMPARE(ReadYearTexts(1950), YearTexts{});
        QCOMPARE(QFile(path).size(), 0);
    }

    // One record written whole, CR as CR LF; the other records and the shipped file stay.
    void writesOneRecordOfTheProgramFoldersCopy()
    {
        TestEnvironment env;
        const QString shipped = env.contentDir() + QLatin1Char('/') + TextFileName;
        QVERIFY(WriteTestFile(shipped, fileOf(126)));
        const QString serious = QStringLiteral("Korea\rand the caf\u00e9");
        QVERIFY(WriteYearTexts(1950, {serious, QStringLiteral("Peanuts")}));
        const QByteArray after = ReadTestFile(env.programFile(TextFileName));
        QCOMPARE(after.size(), 126 * kRecord);
        QCOMPARE(after.left(50 * kRecord), fileOf(126).left(50 * kRecord));
        QCOMPARE(after.mid(50 * kRecord, kRecord), record("Korea\r\nand the caf\xe9", "Peanuts"));
        QCOMPARE(after.mid(51 * kRecord), fileOf(126).mid(51 * kRecord));
        QCOMPARE(ReadTestFile(shipped), fileOf(126));
        QCOMPARE(ReadYearTexts(1950), (YearTexts{serious, QStringLiteral("Peanuts")}));
        // A year past the end of a short file grows it to that record, the gap of zeros reading
        // blank.
        QVERIFY(QFile::resize(env.programFile(TextFileName), 2 * kRecord));
        QVERIFY(WriteYearTexts(1905, {"a", "b"}));
        QCOMPARE(QFile(env.programFile(TextFileName)).size(), 6 * kRecord);
        QCOMPARE(ReadYearTexts(1903), YearTexts{});
        QCOMPARE(ReadYearTexts(1905), (YearTexts{"a", "b"}));
    }

    void pricesFillColumnByColumn_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("prices");
        QByteArray all;
        QStringList shown;
        for (int k = 1; k <= 120; ++k) {
            all += QByteArray::number(k * 0.25, 'f', 2) + "\r\n";
            if (k <= PriceTable::ItemCount)
                shown << QStringLiteral("$%1").arg(k * 0.25, 0, 'f', 2);
        }
        QTest::newRow("115 read of 120") << all << shown;
        QTest::newRow("grouping and cents") << QByteArray("0.07\r\n1234567.8\r\n2500\r\n")
                                            << QStringList{"$0.07", "$1,234,567.80", "$2,500.00"};
        QTest::newRow("quoted, commas, blanks") << QByteArray("\"1.5\", 2 ,3") << QStringList{"$1.50", "$2.00", "$3.00"};
        QTest::newRow("text ends it") << QByteArray("1\r\n\"Gas\"\r\n3\r\n") << QStringList{"$1.00"};
        QTest::newRow("a comma decimal ends it") << QByteArray("1\r\n\"2,5\"\r\n") << QStringList{"$1.00"};
        QTest::newRow("an empty item ends it") << QByteArray("1,,3") << QStringList{"$1.00"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void pricesFillColumnByColumn()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, prices);
        // Read with a point even where the language writes a comma.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        SequentialReader reader(data);
        const QStringList read = PriceTable::ReadPrices(reader);
        QLocale::setDefault(before);
        QCOMPARE(read, prices);
    }

    void cellsAndWidths()
    {
        using namespace PriceTable;
        QCOMPARE(Headings(), (QStringList{"Year", "Gallon of Gas", "Gallon of Milk", "Loaf of Bread",
                                          "A New Auto", "A New Home"}));
        // Item 23 is the gas of 2010, item 24 the milk of 1900, item 115 the home of 2010.
        const QList<std::array<int, 3>> items{{1, 1, 1}, {23, 23, 1}, {24, 1, 2}, {50, 4, 3}, {115, 23, 5}};
        for (const auto &[k, row, col] : items) {
            QCOMPARE(RowOfItem(k), row);
            QCOMPARE(ColumnOfItem(k), col);
        }
        QCOMPARE(YearOfRow(1), 1900);
        QCOMPARE(YearOfRow(12), 1955);
        QCOMPARE(YearOfRow(23), 2010);
        QCOMPARE(ColumnWidth(0, 8250), 1155);
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(ColumnWidth(c, 8250), 1361);
        QCOMPARE(ColumnWidth(1, 13200), 2178);
    }

    void missingPriceFileReadsNothing()
    {
        TestEnvironment env;
        QCOMPARE(PriceTable::LoadPrices(), QStringList());
        QVERIFY(WriteTestFile(env.programFile(QStringLiteral("COST1.FIL")), "2.5\r\n"));
        QCOMPARE(PriceTable::LoadPrices(), QStringList{"$2.50"});
    }
};

QTEST_GUILESS_MAIN(TestBirthyearModel)
#include "tst_birthyear_model.moc"
