// The Birthyear texts file and price table the build writes: where each year and price stands,
// that they read back through the program's record and item readers, and that the check refuses a
// broken source naming its year or column.
#include "birthyear_rules.h"
#include "core/cp1252.h"
#include "core/record_file.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace Birthyear;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file shows up as a size or
// content mismatch in the caller rather than as an error of its own.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The folder is fixed when this test is compiled, through the KESTROVA_BUILD_CONTENT_DIR macro.
QString contentDir()
{
    return QStringLiteral(KESTROVA_BUILD_CONTENT_DIR);
}

// Depends on KESTROVA_SOURCE_DIR at run time; if it is unset, the path starts at
// "/data/birthyear/".
QString sourcePath(const char *name)
{
    return qEnvironmentVariable("KESTROVA_SOURCE_DIR") + QStringLiteral("/data/birthyear/") + QLatin1String(name);
}

// Strips only trailing blanks, which pad the fixed-width record fields; leading blanks and other
// whitespace stay.
QString trimmedRight(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A passing source of 126 years whose texts are all different and about 220 characters long,
// with the small words every real text uses.
QByteArray goodYears()
{
    // Each year becomes "1900\nS: ...\nL: ...\n". The "# fixture" line gives the first year a
    // newline before it, which yearBlock needs in order to find it.
    QByteArray out = "# fixture\n";
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (const char *side : {"S", "L"}) {
            // For example, "S text of 1900:" has 15 characters; fourteen 15-character appends
            // bring it to 225, the first size of at least 220.
            QByteArray text = QByteArray(side) + " text of " + QByteArray::number(year) + ":";
            while (text.size() < 220)
                text += " the words in a";
            // Only the serious side writes the year line. left(219), then trimmed in case the cut
            // lands on a blank, then the full stop, keeps each text at no more than 220
            // characters.
            out += (side[0] == 'S' ? QByteArray::number(year) + "\n" : QByteArray()) + side + ": "
                 + text.left(219).trimmed() + ".\n";
        }
    }
    return out;
}

// A passing table where every price grows by a tenth each five years.
QByteArray goodPrices()
{
    // The header comes first, then one "# source:" line for each column, which the price check
    // requires.
    QByteArray out = QByteArray(PriceHeader) + "\n";
    for (const PriceColumn &c : priceColumns())
        out += QByteArray("# source: ") + c.name + ": period price surveys\n";
    // Starting prices, indexed by column in the order of priceColumns(): gas 0.10, milk 0.30, then
    // 0.05, auto 500 and home 3000.
    const double first[] = {0.10, 0.30, 0.05, 500, 3000};
    // Row i is year PriceFirstYear + PriceStep * i, and each row multiplies the first prices by
    // 1.1 once more. For example, row 1 has gas 0.10 * 1.1 = 0.11.
    for (int i = 0; i < PriceYearCount; ++i) {
        out += QByteArray::number(PriceFirstYear + PriceStep * i);
        for (int c = 0; c < PriceColumnCount; ++c) {
            const double v = first[c] * std::pow(1.1, i);
            // Cent columns are written with two decimals and the others as whole numbers. For
            // example, auto in row 1 is qRound(550.0), written as 550.
            out += ' ' + (priceColumns()[c].cents ? QByteArray::number(v, 'f', 2) : QByteArray::number(qRound(v)));
        }
        out += '\n';
    }
    return out;
}

// The source with the line holding `find` replaced (an empty `with` drops it).
QByteArray replaced(const QByteArray &source, const QByteArray &find, const QByteArray &with)
{
    // Every line that contains `find` is replaced, not just the first. All empty lines are then
    // removed, including the trailing one that the split leaves after the final newline, so one
    // newline is added back after the join.
    QList<QByteArray> lines = source.split('\n');
    for (QByteArray &line : lines)
        if (line.contains(find))
            line = with;
    lines.removeAll(QByteArray());
    return lines.join('\n') + '\n';
}

// The lines of one year: the year, its serious and its lighter text.
QByteArray yearBlock(const QByteArray &source, int year)
{
    // The search pattern includes the newline before the year, so a year number inside a text does
    // not match; the +1 skips that newline. The block ends just after the newline of the first "L:
    // " line that follows.
    const qsizetype start = source.indexOf("\n" + QByteArray::number(year) + "\nS: ") + 1;
    const qsizetype end = source.indexOf('\n', source.indexOf("\nL: ", start) + 1) + 1;
    return source.mid(start, end - start);
}

QByteArray textOf(const QByteArray &source, int year, char side)
{
    const QByteArray block = yearBlock(source, year);
    // The +3 skips the side letter, the colon and the blank.
    const qsizetype at = block.indexOf(QByteArray(1, side) + ": ") + 3;
    return block.mid(at, block.indexOf('\n', at) - at);
}

// The source with a sentence added to each text of `year`.
QByteArray withSentences(const QByteArray &source, int year, const QByteArray &serious, const QByteArray &lighter)
{
    // Each year's texts differ from every other line, so the line-wide match in replaced touches
    // only this year's two lines.
    const QByteArray s = textOf(source, year, 'S');
    const QByteArray l = textOf(source, year, 'L');
    return replaced(replaced(source, "S: " + s, "S: " + s + serious), "L: " + l, "L: " + l + lighter);
}

// "years" selects the year check and any other value selects the price check. The null pointer
// asks for no parsed rows. Problems are joined by newlines so a case can search for a substring.
QString problemsOf(const QString &which, const QByteArray &source)
{
    const QStringList problems = which == QLatin1String("years") ? yearTextProblems(source, nullptr)
                                                                  : priceTableProblems(source, nullptr);
    return problems.join(QLatin1Char('\n'));
}

// An exit code of -1 stands for a run that timed out or did not exit normally.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Disables AddressSanitizer's leak report, which would otherwise add to stderr and change the exit
// code of a sanitized build. A run that takes more than 60 seconds returns the default Run.
Run runCheck(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BIRTHYEAR_CHECK_PATH), args);
    if (!process.waitForFinished(60000))
        return {};
    // A crash gives -1, the same as a timeout, but keeps whatever output was produced.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestBirthyear : public QObject {
    Q_OBJECT
private slots:
    // Each year's record holds its two texts, as the window reads them, in year order.
    void textFileHoldsEveryYearInItsRecord()
    {
        // Parses the real source first; its texts are the expected contents of every record.
        QList<YearTexts> years;
        QCOMPARE(yearTextProblems(readFile(sourcePath("years.txt")), &years), QStringList());
        QCOMPARE(years.size(), YearCount);

        const QByteArray file = readFile(QDir(contentDir()).filePath(QLatin1String(TextFileName)));
        // 126 years (1900 to 2025) times 1100 bytes per record.
        QCOMPARE(file.size(), 138600);
        QCOMPARE(years.first().year, 1900);
        QVERIFY(file.startsWith(Cp1252::encode(years.first().serious)));
        QCOMPARE(years.last().year, 2025);
        // The last record starts at 125 * 1100 = 137500, and its first 500 bytes are the serious
        // text padded with blanks.
        QCOMPARE(file.mid(137500, 500), Cp1252::encode(years.last().serious).leftJustified(500, ' '));

        // Records are numbered from 1, so record n holds year 1899 + n.
        const RecordFile records = RecordFile::inFolder(contentDir(), QLatin1String(TextFileName), RecordLength);
        for (int n = 1; n <= YearCount; ++n) {
            const YearTexts &y = years[n - 1];
            QCOMPARE(y.year, 1899 + n);
            // Two text fields and a filler; the filler must be nothing but blanks.
            const auto record = records.ReadFixedRecord(n, {TextWidth, TextWidth, FillerWidth});
            QVERIFY(record);
            QCOMPARE(trimmedRight(record->field(0)), y.serious);
            QCOMPARE(trimmedRight(record->field(1)), y.lighter);
            QCOMPARE(record->field(2), QString(FillerWidth, QLatin1Char(' ')));
        }
    }

    // 115 items column by column: item 23 is 2010's gas, 24 is 1900's milk, 115 is 2010's home.
    void priceTableRunsColumnByColumn()
    {
        QList<PriceRow> rows;
        QCOMPARE(priceTableProblems(readFile(sourcePath("prices.txt")), &rows), QStringList());
        QCOMPARE(rows.size(), PriceYearCount);
        QCOMPARE(rows.first().year, 1900);
        QCOMPARE(rows.last().year, 2010);

        const QByteArray bytes = readFile(QDir(contentDir()).filePath(QLatin1String(PriceFileName)));
        // Each item ends in CRLF, so the count of CRLFs equals the number of items.
        QCOMPARE(bytes.count("\r\n"), PriceItemCount);
        QVERIFY(!bytes.contains('"'));
        SequentialReader reader(bytes);
        QList<double> items;
        // Stops early if the reader runs out, so a short file fails on the size comparison below
        // instead of reading past its end.
        for (int k = 0; k < PriceItemCount && !reader.atEnd(); ++k) {
            bool ok = false;
            items << reader.readItem().toDouble(&ok);
            QVERIFY(ok);
        }
        // Being at the end after 115 items shows that the file holds no extra item.
        QVERIFY(reader.atEnd());
        QCOMPARE(items.size(), PriceItemCount);
        QCOMPARE(items[22], rows[22].prices[0]);
        QCOMPARE(items[23], rows[0].prices[1]);
        QCOMPARE(items[114], rows[22].prices[4]);
        // Items run column by column, so item k is row k % 23 of column k / 23. For example, k =
        // 114 gives row 22 (2010) and column 4 (home).
        for (int k = 0; k < PriceItemCount; ++k)
            QCOMPARE(items[k], rows[k % PriceYearCount].prices[k / PriceYearCount]);
    }

    // The fixtures the broken cases start from pass as they stand.
    void fixturesPass()
    {
        QCOMPARE(problemsOf(QStringLiteral("years"), goodYears()), QString());
        QCOMPARE(problemsOf(QStringLiteral("prices"), goodPrices()), QString());
    }

    // `problem` only needs to be contained in the checker's report, not to equal it.
    void brokenSourcesAreRefused_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("problem");

        const QByteArray years = goodYears();
        const QByteArray prices = goodPrices();
        const QByteArray serious1930 = textOf(years, 1930, 'S');
        // Replaces the whole line of one side's text of `year`.
        const auto withText = [&](int year, char side, const QByteArray &text) {
            return replaced(years, QByteArray(1, side) + ": " + textOf(years, year, side),
                            QByteArray(1, side) + ": " + text);
        };
        // Matches the row by its leading year and a blank; gives an empty array if there is no
        // such row.
        const auto row = [&](int year) {
            for (const QByteArray &line : prices.split('\n'))
                if (line.startsWith(QByteArray::number(year) + ' '))
                    return line;
            return QByteArray();
        };
        // The table with one figure of one row written otherwise; column 1 is gas.
        const auto withFigure = [&](int year, int column, const QByteArray &figure) {
            // Field 0 is the year, so field index 1 is the first price column, gas.
            QList<QByteArray> fields = row(year).split(' ');
            fields[column] = figure;
            return replaced(prices, row(year), fields.join(' '));
        };
        const QByteArray gas1905 = row(1905).split(' ')[1];
        // Three times the 1905 gas price, written with two decimals, so that the step from 1905 to
        // 1910 is too large.
        const QByteArray tripled = QByteArray::number(gas1905.toDouble() * 3, 'f', 2);

        QTest::newRow("a missing year") << "years" << QByteArray(years).replace(yearBlock(years, 1950), "")
                                        << "year 1950 is missing";
        // Swaps two neighbouring blocks. The report names the year that comes after the one that
        // should follow it.
        QTest::newRow("a year out of order")
            << "years"
            << QByteArray(years).replace(yearBlock(years, 1907) + yearBlock(years, 1908),
                                         yearBlock(years, 1908) + yearBlock(years, 1907))
            << "year 1907 is out of order: it comes after 1908";
        // The limits shown by these two cases are at most 500 characters and at least 200.
        QTest::newRow("501 characters") << "years" << withText(1930, 'S', QByteArray(501, 'x'))
                                        << "1930: the serious text has 501 characters, more than 500";
        QTest::newRow("150 characters") << "years" << withText(1930, 'L', serious1930.left(150))
                                        << "1930: the lighter text has 150 characters, fewer than 200";
        QTest::newRow("outside cp1252") << "years" << withText(1930, 'S', serious1930 + " \xce\xb1")
                                        << QString::fromUtf8("1930: the serious text has the character \xce\xb1 (U+03B1), "
                                                             "which cp1252 cannot hold");
        // The newline stands in for character 100 and turns the rest into a line of its own, which
        // the report points to.
        QTest::newRow("a line break") << "years"
                                      << withText(1930, 'S', serious1930.left(100) + "\n" + serious1930.mid(101))
                                      << "1930: a line break in the serious text, which goes on here";
        // A CR stays inside its line, because lines are split only on LF.
        QTest::newRow("a CR inside a text") << "years" << withText(1930, 'S', serious1930.left(100) + "\r" + serious1930.mid(101))
                                            << "1930: the serious text has a line break";
        // A repeat is caught across years, not only within one year.
        QTest::newRow("two equal texts") << "years" << withText(1931, 'L', serious1930)
                                         << "1931: the lighter text is the same as the serious text of 1930";
        QByteArray seasons = years;
        // Names the World Series in MostWorldSeriesYears + 1 consecutive years from 1950, one over
        // the limit; the report lists the six years.
        for (int year = 1950; year < 1950 + MostWorldSeriesYears + 1; ++year)
            seasons = replaced(seasons, "L: " + textOf(years, year, 'L'),
                               "L: " + textOf(years, year, 'L') + " The home team won the World Series.");
        QTest::newRow("the World Series too often") << "years" << seasons
                                                    << "the lighter texts of 6 years name the World Series "
                                                       "(1950, 1951, 1952, 1953, 1954, 1955); at most 5 may";
        const auto bothTell = [&](const QByteArray &serious, const QByteArray &lighter) {
            return withSentences(years, 1930, serious, lighter);
        };
        // Both sentences share "comet" and a month, and the report counts that as one event told
        // twice.
        QTest::newRow("one event, its month named twice")
            << "years" << bothTell(" In May the Zarnok comet came back.", " Crowds watched the comet in May.")
            << "1930: the lighter text tells the serious text's event again (both name comet); give it one of its own";
        // Three shared names are enough even without a month.
        QTest::newRow("one event, three of its names twice")
            << "years" << bothTell(" Ada Quill flew the Skylark over the sea.", " Ada Quill landed the Skylark in a field.")
            << "1930: the lighter text tells the serious text's event again (both name ada, quill, skylark)";
        QTest::newRow("a double blank") << "years" << withText(1930, 'S', serious1930.left(100) + "  " + serious1930.mid(100))
                                        << "1930: the serious text has two blanks in a row";

        // The 1905 row with only four figures after its year.
        QTest::newRow("four figures") << "prices" << replaced(prices, row(1905), "1905 0.11 0.33 0.06 550")
                                      << "1905: the row has 4 prices, it needs 5";
        QTest::newRow("a negative price") << "prices" << withFigure(1905, 1, "-" + gas1905)
                                          << QStringLiteral("1905: the gas price -%1 is negative").arg(QLatin1String(gas1905));
        // The report gives the ratio to the previous row with two decimals, 3.00.
        QTest::newRow("a step of 3 times") << "prices" << withFigure(1910, 1, tripled)
                                           << QStringLiteral("1910: the gas price %1 is 3.00 times 1905's %2")
                                                  .arg(QLatin1String(tripled), QLatin1String(gas1905));
        QTest::newRow("a gas price of 9") << "prices" << withFigure(1900, 1, "9.00")
                                          << "1900: the gas price 9.00 is outside 0.05 to 5";
        QTest::newRow("one decimal") << "prices" << withFigure(1900, 2, "0.3")
                                     << "1900: the milk price 0.3 is not written with two decimals";
        QTest::newRow("cents on a car") << "prices" << withFigure(1900, 4, "500.00")
                                        << "1900: the auto price 500.00 is not written in whole dollars";
        QTest::newRow("a missing source line") << "prices" << replaced(prices, "# source: milk", "")
                                               << "the column milk has no \"# source:\" line";
        QTest::newRow("no header") << "prices" << replaced(prices, PriceHeader, "Prices")
                                   << "line 1: the first line must read";
        // Dropping the 2010 row leaves 22 of the 23 rows.
        QTest::newRow("a missing row") << "prices" << replaced(prices, row(2010), "")
                                       << "the table has 22 rows, it needs 23";
    }
    void brokenSourcesAreRefused()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, source);
        QFETCH(QString, problem);
        const QString problems = problemsOf(which, source);
        // On failure the whole report is printed.
        QVERIFY2(problems.contains(problem), qPrintable(problems));
    }

    // Words both texts of a year share without telling one event: two names, or a rare word and a
    // month that stand in different sentences of one text.
    void sharedWordsOfTwoEventsPass()
    {
        const QByteArray years = goodYears();
        const auto bothTell = [&](const QByteArray &serious, const QByteArray &lighter) {
            return withSentences(years, 1930, serious, lighter);
        };
        // Two shared names with different months pass; compare this with the three names in the
        // refused case.
        QCOMPARE(problemsOf(QStringLiteral("years"), bothTell(" Ada Quill flew in May.", " Ada Quill sang in June.")),
                 QString());
        // "comet" and "May" stand in different sentences of the serious text, so they are not one
        // event.
        QCOMPARE(problemsOf(QStringLiteral("years"), bothTell(" The Zarnok comet came back. The fair opened in May.",
                                                              " A comet song was sung in May.")),
                 QString());
    }

    // The build's own tool: two runs write what the build staged, byte for byte; a bad source
    // stops it before it writes anything.
    void toolWritesTheSameFilesAndNothingOnFailure()
    {
        const QStringList sources{sourcePath("years.txt"), sourcePath("prices.txt")};
        QTemporaryDir first, second;
        QVERIFY(first.isValid() && second.isValid());
        // Separate folders, so the second run cannot reuse or overwrite the first run's files.
        for (const QTemporaryDir *dir : {&first, &second}) {
            const Run run = runCheck(QStringList{QStringLiteral("--output-dir"), dir->path()} + sources);
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.err, QString());
        }
        for (const char *name : {TextFileName, PriceFileName}) {
            // Both runs must match, byte for byte, the files the build staged, so the output
            // depends only on the sources.
            const QByteArray shipped = readFile(QDir(contentDir()).filePath(QLatin1String(name)));
            QVERIFY(!shipped.isEmpty());
            QCOMPARE(readFile(first.filePath(QLatin1String(name))), shipped);
            QCOMPARE(readFile(second.filePath(QLatin1String(name))), shipped);
        }
        // Nothing but the two files is left behind.
        QCOMPARE(QDir(first.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 2);

        // Without --output-dir the tool only prints three sampled years: one line of four digits
        // for each year and an indented serious text under it.
        const Run sample = runCheck(QStringList{QStringLiteral("--sample"), QStringLiteral("3")} + sources);
        QCOMPARE(sample.exitCode, 0);
        QCOMPARE(sample.out.count(QRegularExpression(QStringLiteral("(?m)^\\d{4}$"))), 3);
        QCOMPARE(sample.out.count(QStringLiteral("\n  S: ")), 3);

        QTemporaryDir bad;
        const QString broken = bad.filePath(QStringLiteral("years.txt"));
        // The broken years file is written into the same folder that is used as the output folder.
        QVERIFY(writeFile(broken, QByteArray(goodYears()).replace(yearBlock(goodYears(), 1950), "")));
        const Run refused = runCheck({QStringLiteral("--output-dir"), bad.path(), broken, sourcePath("prices.txt")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("year 1950 is missing")), qPrintable(refused.err));
        // A refused source leaves neither output file behind, not even the price file, whose own
        // source is fine.
        QVERIFY(!QFile::exists(bad.filePath(QLatin1String(TextFileName))));
        QVERIFY(!QFile::exists(bad.filePath(QLatin1String(PriceFileName))));
    }
};

// The checks need no GUI, so only a core application is created.
QTEST_GUILESS_MAIN(TestBirthyear)
#include "tst_birthyear.moc"
