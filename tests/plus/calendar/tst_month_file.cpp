// The Calendar Maker's month files: written, read back, read when damaged, refused by the
// disk; the save question and the delete command.
#include "calendar_fixtures.h"
#include "fakes.h"
#include "platform/colors.h"
#include "core/whole_file.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"

#include <QDir>
#include <optional>
#include <QTest>

namespace {

// Builds the month most tests use: 14 March 2026, whose key "202603" is the name of the month file
// 202603.Fil in the program folder.
CalendarMonth marchMonth()
{
    CalendarMonth m;
    m.SelectedDate = QDate(2026, 3, 14);
    m.MonthKey = QStringLiteral("202603");
    return m;
}

QStringList emptyLines(int count)
{
    return QStringList(count, QString());
}

// The seven print items in the order the month file ends with them: name, size, four style flags,
// then colour.
struct PrintGroup {
    QString name;
    double size;
    bool bold, italic, underline, strikethrough;
    qint32 color;
};

PrintGroup printGroup()
{
    // Takes a snapshot of the current HINFO1 print items, each converted to the type the file
    // stores for it.
    return {HINFO1::PrintFontName.toText(), HINFO1::PrintFontSize.toDouble(), HINFO1::PrintFontBold.toBool(),
            HINFO1::PrintFontItalic.toBool(), HINFO1::PrintFontUnderline.toBool(),
            HINFO1::PrintFontStrikethru.toBool(), HINFO1::PrintColor.toInt()};
}

void setPrintGroup(const PrintGroup &g)
{
    HINFO1::PrintFontName = g.name;
    HINFO1::PrintFontSize = g.size;
    HINFO1::PrintFontBold = g.bold;
    HINFO1::PrintFontItalic = g.italic;
    HINFO1::PrintFontUnderline = g.underline;
    HINFO1::PrintFontStrikethru = g.strikethrough;
    HINFO1::PrintColor = g.color;
}

// The colour a reader falls back to. It is written to the file as -2147483640, and
// emptyMonthInTheDefaultFont reads that back as this value.
const qint32 kWindowText = qint32(Colors::kWindowText);

// A failed QCOMPARE returns only from this helper, so the calling test runs on but is still
// reported as failed.
void comparePrintGroup(const PrintGroup &expected)
{
    const PrintGroup g = printGroup();
    QCOMPARE(g.name, expected.name);
    QCOMPARE(g.size, expected.size);
    QCOMPARE(g.bold, expected.bold);
    QCOMPARE(g.italic, expected.italic);
    QCOMPARE(g.underline, expected.underline);
    QCOMPARE(g.strikethrough, expected.strikethrough);
    QCOMPARE(g.color, expected.color);
}

} // namespace

// Lets QList<QByteArray> serve as a QTest data column in fontItemsFallBack.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TestMonthFile : public QObject {
    Q_OBJECT
private slots:
    void emptyMonthInTheDefaultFont()
    {
        TestEnvironment env;
        CalendarMonth m = marchMonth();
        // Sets the default font so the file ends with the default font items checked below.
        CalendarPrintGroup::SetDefaults();
        // Marks the month changed, so the check after the write shows that a successful write
        // clears the flag.
        m.ChangedFlag = 1;
        QVERIFY(WriteMonthFile(m));
        QCOMPARE(m.ChangedFlag, 0);
        // The write must leave the pointer in its default shape when it is done.
        QCOMPARE(env.cursor->current(), PointerShape::Default);

        const QByteArray bytes = readFile(env.programFile(QStringLiteral("202603.Fil")));
        // Worked size: 310 empty lines of 4 bytes each make 1240, and the font tail adds 19 + 3 +
        // 4*9 + 13 = 71, for 1311 in all. The 317 line ends are 310 lines plus 7 font items.
        QCOMPARE(bytes.size(), 1311);
        QCOMPARE(bytes.count("\r\n"), 317);
        QVERIFY(bytes.startsWith(QByteArray("\"\"\r\n").repeated(310)));
        QVERIFY(bytes.endsWith("\"Times New Roman\"\r\n9\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n-2147483640\r\n"));

        // Clears the print items so the font compared below can only have come from the file.
        HINFO1::Reset();
        CalendarMonth back;
        // A different day of the same month still reads the same file and sets the key from it.
        back.SelectedDate = QDate(2026, 3, 31);
        // Gives the read something to overwrite, proving that empty lines from the file replace
        // what was in memory.
        back.DayLines[5][3] = QStringLiteral("replaced by the file's empty line");
        QVERIFY(ReadMonthFile(back));
        QCOMPARE(back.MonthKey, QStringLiteral("202603"));
        QCOMPARE(back.DayLines, m.DayLines);
        comparePrintGroup({QStringLiteral("Times New Roman"), 9, false, false, false, false, kWindowText});
    }

    void linesAndFontReadBack()
    {
        TestEnvironment env;
        CalendarMonth m;
        m.SelectedDate = QDate(2024, 2, 10);
        m.MonthKey = QStringLiteral("202402");
        // February 2024 has 29 days. The leading and trailing spaces check that lines are stored
        // and read without trimming.
        for (int d = 1; d <= 29; ++d)
            for (int k = 1; k <= 10; ++k)
                m.DayLines[d][k] = QStringLiteral(" Day %1, line %2 ").arg(d).arg(k);
        m.DayLines[3][4] = QStringLiteral("Say \"cheese\", please");
        setPrintGroup({QStringLiteral("Arial"), 10.5, true, false, true, false, 0x0000FF});
        QVERIFY(WriteMonthFile(m));
        const QByteArray bytes = readFile(env.programFile(QStringLiteral("202402.Fil")));
        // Double quotes inside a line are written as single quotes, so the line cannot end its
        // quoted item early.
        QVERIFY(bytes.contains("\"Say 'cheese', please\"\r\n"));
        // The size is written as 10.5, the flags as #TRUE# or #FALSE#, and colour 0x0000FF as 255.
        QVERIFY(bytes.contains("\"Arial\"\r\n10.5\r\n#TRUE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n255\r\n"));

        HINFO1::Reset();
        CalendarMonth back;
        back.SelectedDate = QDate(2024, 2, 29);
        QVERIFY(ReadMonthFile(back));
        // What comes back is the single-quoted form, since that is what the file holds.
        m.DayLines[3][4] = QStringLiteral("Say 'cheese', please");
        QCOMPARE(back.DayLines, m.DayLines); // untrimmed, days 30 and 31 empty
        comparePrintGroup({QStringLiteral("Arial"), 10.5, true, false, true, false, 0x0000FF});
    }

    void fontItemsFallBack_data()
    {
        QTest::addColumn<QList<QByteArray>>("items");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<qint32>("color");
        using L = QList<QByteArray>;
        const QString tnr = QStringLiteral("Times New Roman");
        // Each font item falls back on its own: size 0 becomes 9 while bold and colour are still
        // read.
        QTest::newRow("size 0") << L{"\"Arial\"", "0", "#TRUE#", "", "", "", "255"} << "Arial" << 9.0 << true << 255;
        QTest::newRow("size -3") << L{"\"Arial\"", "-3"} << "Arial" << 9.0 << false << kWindowText;
        QTest::newRow("size abc") << L{"\"Arial\"", "abc"} << "Arial" << 9.0 << false << kWindowText;
        // A size too large for a double falls back, just as 500 does, while 72 is kept.
        QTest::newRow("size beyond any font") << L{"\"Arial\"", "1e999"} << "Arial" << 9.0 << false << kWindowText;
        QTest::newRow("size 500") << L{"\"Arial\"", "500"} << "Arial" << 9.0 << false << kWindowText;
        QTest::newRow("size 72") << L{"\"Arial\"", "72"} << "Arial" << 72.0 << false << kWindowText;
        // A name of only spaces becomes Times New Roman, and the size that follows is still used.
        QTest::newRow("blank name") << L{"\"   \"", "12"} << tnr << 12.0 << false << kWindowText;
        QTest::newRow("blank flags and colour") << L{"\"Arial\"", "12", "  ", "", "", "", "  "} << "Arial" << 12.0
                                                << false << kWindowText;
        QTest::newRow("colour no number") << L{"\"Arial\"", "12", "#FALSE#", "", "", "", "blue"} << "Arial" << 12.0
                                          << false << kWindowText;
        // With no font items at all, every item takes its default.
        QTest::newRow("no font items") << L{} << tnr << 9.0 << false << kWindowText;
    }
    void fontItemsFallBack()
    {
        QFETCH(QList<QByteArray>, items);
        QFETCH(QString, name);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(qint32, color);
        TestEnvironment env;
        // Writes the file directly: 310 empty day lines followed by this row's font items.
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), monthFileOf(emptyLines(310), items)));
        CalendarMonth m = marchMonth();
        QVERIFY(ReadMonthFile(m));
        comparePrintGroup({name, size, bold, false, false, false, color});
    }

    void fileCutShortOrMissing()
    {
        TestEnvironment env;
        CalendarMonth m = marchMonth();
        for (int d = 1; d <= 31; ++d)
            m.DayLines[d][1] = QStringLiteral("old");
        // Sets a non-default font so the checks below show that reading reset it.
        setPrintGroup({QStringLiteral("Arial"), 20, true, true, true, true, 255});

        // No file: the default font, the lines as they were.
        QVERIFY(!ReadMonthFile(m));
        QCOMPARE(m.DayLines[31][1], QStringLiteral("old"));
        comparePrintGroup({QStringLiteral("Times New Roman"), 9, false, false, false, false, kWindowText});

        // Cut after 200 items: days 1 to 20 from the file, the rest empty, the default font.
        QStringList items;
        // 200 items fill days 1 to 20. chopped(2) drops the last line end, and the lowercase
        // ".fil" name is still found for key 202603.
        for (int i = 0; i < 200; ++i)
            items << QStringLiteral("item %1").arg(i + 1);
        // Reads the truncated file back: the read succeeds, the lines past the cut become empty,
        // and the font falls back to the default.
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.fil")), monthFileOf(items).chopped(2)));
        setPrintGroup({QStringLiteral("Arial"), 20, true, true, true, true, 255});
        QVERIFY(ReadMonthFile(m));
        QCOMPARE(m.DayLines[1][1], QStringLiteral("item 1"));
        QCOMPARE(m.DayLines[20][10], QStringLiteral("item 200"));
        QCOMPARE(m.DayLines[21][1], QString());
        QCOMPARE(m.DayLines[31][1], QString());
        comparePrintGroup({QStringLiteral("Times New Roman"), 9, false, false, false, false, kWindowText});
    }

    void writeThatCannotHappen()
    {
        TestEnvironment env;
        CalendarMonth m = marchMonth();
        CalendarPrintGroup::SetDefaults();
        m.DayLines[1][1] = QStringLiteral("kept in memory");
        m.ChangedFlag = 1;

        // A folder in the way.
        QVERIFY(QDir(env.programDir()).mkdir(QStringLiteral("202603.Fil")));
        QString reason;
        QVERIFY(!SaveWholeFile(env.programFile(QStringLiteral("202603.Fil")), "x", &reason));
        WriteResult result = WriteMonthFile(m);
        QVERIFY(result.failed());
        QCOMPARE(result.fileName, QStringLiteral("202603.Fil"));
        QCOMPARE(result.reason, reason);
        // A failed write keeps the month marked changed and its lines in memory.
        QCOMPARE(m.ChangedFlag, 1);
        QCOMPARE(m.DayLines[1][1], QStringLiteral("kept in memory"));
        // The pointer shape is restored even when the write fails.
        QCOMPARE(env.cursor->current(), PointerShape::Default);
        QVERIFY(QFileInfo(env.programFile(QStringLiteral("202603.Fil"))).isDir());

        // No room on the disk: the old file stays as it was.
        QVERIFY(QDir(env.programDir()).rmdir(QStringLiteral("202603.Fil")));
        const QByteArray old = monthFileOf(emptyLines(310), defaultFontItems());
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), old));
        // 200 characters make the new file larger than the old one, so a cap of old.size() bytes
        // refuses it.
        m.DayLines[2][1] = QString(200, QLatin1Char('x'));
        {
            // The disk limit lasts only for this block, so the read below is not limited.
            NoRoomBeyond full(old.size());
            result = WriteMonthFile(m);
        }
        QVERIFY(result.failed());
        QCOMPARE(result.reason, NoRoomBeyond::reason());
        QCOMPARE(m.ChangedFlag, 1);
        // The refused write leaves the old file's bytes exactly as they were.
        QCOMPARE(readFile(env.programFile(QStringLiteral("202603.Fil"))), old);
    }

    // Every box filled to its length, in a long font name: the file stays within the cap it is
    // read with.
    void aMonthOfFullBoxesReadsBack()
    {
        TestEnvironment env;
        CalendarMonth m = marchMonth();
        CalendarPrintGroup::SetDefaults();
        // A 255-character font name, with every line at MaxLineLength, gives the largest file the
        // writer can make.
        HINFO1::PrintFontName = QString(255, QLatin1Char('F'));
        for (int d = 1; d <= CalendarMonth::Days; ++d)
            for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
                m.DayLines[d][k] = QString(CalendarMonth::MaxLineLength, QChar(0x20AC));
        QVERIFY(WriteMonthFile(m));
        CalendarMonth back = marchMonth();
        QVERIFY(ReadMonthFile(back));
        QCOMPARE(back.DayLines[31][10], m.DayLines[31][10]);
        QCOMPARE(HINFO1::PrintFontName.toText(), QString(255, QLatin1Char('F')));
    }

    // What the answer to the window's save question does.
    void saveAnswer_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("changed");
        QTest::addColumn<bool>("written");
        // Yes writes the file and clears the flag. No clears the flag without writing. Cancel
        // keeps the flag and writes nothing.
        QTest::newRow("Yes") << int(AnswerYes) << false << int(AnswerYes) << 0 << true;
        QTest::newRow("No") << int(AnswerNo) << false << int(AnswerNo) << 0 << false;
        QTest::newRow("Cancel") << int(AnswerCancel) << false << int(AnswerCancel) << 1 << false;
        // When a Yes cannot be written, the answer comes back as Cancel and the month stays
        // changed.
        QTest::newRow("Yes, not written") << int(AnswerYes) << true << int(AnswerCancel) << 1 << false;
    }
    void saveAnswer()
    {
        QFETCH(int, answer);
        QFETCH(bool, diskFull);
        QFETCH(int, result);
        QFETCH(int, changed);
        QFETCH(bool, written);
        TestEnvironment env;
        CalendarMonth m = marchMonth();
        CalendarPrintGroup::SetDefaults();
        m.ChangedFlag = 1;
        WriteResult write;
        {
            // Only the disk-full row gets a limit. A cap of 0 bytes refuses any write, and the
            // limit ends before the file checks.
            std::optional<NoRoomBeyond> full;
            if (diskFull)
                full.emplace(0);
            QCOMPARE(AnswerSaveMonth(m, answer, &write), result);
        }
        QCOMPARE(write.failed(), diskFull);
        // The answer returned is also left in HINFO1::ScratchNumber as a number.
        QCOMPARE(HINFO1::ScratchNumber, double(result));
        QCOMPARE(m.ChangedFlag, changed);
        QCOMPARE(QFile::exists(env.programFile(QStringLiteral("202603.Fil"))), written);
    }

    void deleteMonthData()
    {
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("202603.FIL")); // any spelling
        QStringList items = emptyLines(310);
        items[133] = QStringLiteral("Dentist"); // day 14, line 4
        const QByteArray bytes = monthFileOf(items, {"\"Arial\"", "14", "#TRUE#", "#FALSE#", "#FALSE#", "#FALSE#", "255"});
        QVERIFY(writeFile(path, bytes));
        CalendarMonth m;
        m.SelectedDate = QDate(2026, 3, 14);
        PrintDocument page;
        FakeEntryBoxes boxes;
        DrawMonthPage(m, page, &boxes);
        QCOMPARE(boxes.texts[3], QStringLiteral("Dentist"));
        m.ChangedFlag = 1;

        // Deleting removes the file and clears the lines, the boxes and the font.
        QVERIFY(DeleteMonthData(m, page, &boxes, nullptr));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(m.DayLines[14][4], QString());
        QCOMPARE(boxes.texts[3], QString());
        // The month stays loaded and changed, so the emptied month can still be edited and saved.
        QVERIFY(m.LoadedFlag);
        QCOMPARE(m.ChangedFlag, 1);
        comparePrintGroup({QStringLiteral("Times New Roman"), 9, false, false, false, false, kWindowText});
        // The page is redrawn without the deleted text.
        QVERIFY(textsOf(page.page(1), QStringLiteral("Dentist")).isEmpty());

        // Entering and saving now writes the empty month in the default font.
        QVERIFY(WriteMonthFile(m));
        QCOMPARE(readFile(env.programFile(QStringLiteral("202603.Fil"))),
                 monthFileOf(emptyLines(310), defaultFontItems()));
    }

    void boxEditsGoInOnlyWhileLoaded()
    {
        CalendarMonth m = marchMonth();
        m.SelectedDay = 14;
        QVERIFY(!m.storeBoxEdit(0, QStringLiteral("typed before the month was read")));
        m.LoadedFlag = true;
        QVERIFY(m.storeBoxEdit(9, QStringLiteral("line ten")));
        QCOMPARE(m.DayLines[14][10], QStringLiteral("line ten"));
        m.ImportingFlag = true;
        QVERIFY(!m.storeBoxEdit(0, QStringLiteral("during a month import")));
        QCOMPARE(m.DayLines[14][1], QString());
    }
};

QTEST_MAIN(TestMonthFile)
#include "tst_month_file.moc"
