// birthyear_check [--output-dir DIR] [--sample N] years.txt prices.txt
// Checks the Birthyear texts and the price table and reports every problem. With --output-dir it
// writes "Bhday1.FIL" and "Cost1.Fil" there, but only once both sources pass and the files, read
// back the way the program reads them, give back every text and price. With --sample it prints
// N years drawn at random, for a reviewer to read.

#include "birthyear_rules.h"
#include "tool_io.h"

#include "core/record_file.h"
#include "core/sequential_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace Birthyear;

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Every difference between the texts file in `dir` and the source, read as the window reads it.
QStringList textFileDifferences(const QString &dir, const QList<YearTexts> &years)
{
    QStringList differences;
    const QString name = QLatin1String(TextFileName);
    const qint64 size = QFileInfo(QDir(dir).filePath(name)).size();
    if (size != qint64(YearCount) * RecordLength)
        differences << QStringLiteral("%1 has %2 bytes, not %3").arg(name).arg(size).arg(YearCount * RecordLength);
    const RecordFile file = RecordFile::inFolder(dir, name, RecordLength);
    for (const YearTexts &y : years) {
        const int n = y.year - FirstYear + 1;
        const auto record = file.ReadFixedRecord(n, {TextWidth, TextWidth, FillerWidth});
        if (!record) {
            differences << QStringLiteral("%1: record %2 cannot be read").arg(name).arg(n);
            continue;
        }
        if (withoutTrailingBlanks(record->field(0)) != y.serious)
            differences << QStringLiteral("%1: record %2 does not give back the serious text of %3").arg(name).arg(n).arg(y.year);
        if (withoutTrailingBlanks(record->field(1)) != y.lighter)
            differences << QStringLiteral("%1: record %2 does not give back the lighter text of %3").arg(name).arg(n).arg(y.year);
        if (record->field(2) != QString(FillerWidth, QLatin1Char(' ')))
            differences << QStringLiteral("%1: record %2 has a filler that is not all blanks").arg(name).arg(n);
    }
    return differences;
}

QStringList priceFileDifferences(const QString &dir, const QList<PriceRow> &rows)
{
    QStringList differences;
    const QString name = QLatin1String(PriceFileName);
    auto reader = SequentialReader::fromPath(QDir(dir).filePath(name), FileLimits::ContentText);
    if (!reader)
        return {QStringLiteral("%1 cannot be read back").arg(name)};
    const QList<PriceColumn> &columns = priceColumns();
    for (int k = 0; k < PriceItemCount; ++k) {
        const int column = k / PriceYearCount;
        const PriceRow &row = rows[k % PriceYearCount];
        bool ok = false;
        const QString item = reader->readItem();
        if (item.toDouble(&ok) != row.prices[column] || !ok)
            differences << QStringLiteral("%1: item %2 reads back as \"%3\", not the %4 price of %5")
                               .arg(name).arg(k + 1).arg(item, QLatin1String(columns[column].name)).arg(row.year);
    }
    if (!reader->atEnd())
        differences << QStringLiteral("%1 holds more than %2 items").arg(name).arg(PriceItemCount);
    return differences;
}

// Writes both files into a scratch folder beside `outputDir`, reads them back, and only then puts
// them in place, so a file that does not read back never reaches the content folder.
bool writeVerified(const QString &outputDir, const QList<YearTexts> &years, const QList<PriceRow> &rows)
{
    const QByteArray texts = birthyearFile(years);
    const QByteArray prices = priceTableFile(rows);
    QDir().mkpath(outputDir);
    QTemporaryDir scratch(QDir(outputDir).filePath(QStringLiteral(".birthyear-XXXXXX")));
    if (!scratch.isValid()) {
        report(QStringLiteral("%1: no scratch folder: %2").arg(outputDir, scratch.errorString()));
        return false;
    }
    const QString textName = QLatin1String(TextFileName);
    const QString priceName = QLatin1String(PriceFileName);
    if (!writeOutput(scratch.filePath(textName), texts) || !writeOutput(scratch.filePath(priceName), prices))
        return false;
    const QStringList differences = textFileDifferences(scratch.path(), years)
                                  + priceFileDifferences(scratch.path(), rows);
    for (const QString &d : differences)
        report(d);
    if (!differences.isEmpty())
        return false;
    const QDir out(outputDir);
    return writeOutput(out.filePath(textName), texts) && writeOutput(out.filePath(priceName), prices);
}

void printSample(const QList<YearTexts> &years, int count)
{
    QList<int> picks;
    for (int i = 0; i < years.size(); ++i)
        picks << i;
    std::shuffle(picks.begin(), picks.end(), *QRandomGenerator::global());
    picks.resize(qBound(0, count, int(picks.size())));
    std::sort(picks.begin(), picks.end());
    for (int i : std::as_const(picks)) {
        const YearTexts &y = years[i];
        std::printf("%d\n  S: %s\n  L: %s\n\n", y.year, qPrintable(y.serious), qPrintable(y.lighter));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QString outputDir;
    int sample = 0;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--output-dir") && i + 1 < argc)
            outputDir = QString::fromLocal8Bit(argv[++i]);
        else if (arg == QLatin1String("--sample") && i + 1 < argc)
            sample = QString::fromLocal8Bit(argv[++i]).toInt();
        else
            files << arg;
    }
    if (files.size() != 2 || sample < 0) {
        report(QStringLiteral("usage: birthyear_check [--output-dir DIR] [--sample N] years.txt prices.txt"));
        return 2;
    }

    QByteArray yearSource, priceSource;
    if (!readSource(files[0], &yearSource) || !readSource(files[1], &priceSource))
        return 1;
    QList<YearTexts> years;
    QList<PriceRow> rows;
    const QStringList yearProblems = yearTextProblems(yearSource, &years);
    const QStringList priceProblems = priceTableProblems(priceSource, &rows);
    for (const QString &p : yearProblems)
        report(files[0] + QStringLiteral(": ") + p);
    for (const QString &p : priceProblems)
        report(files[1] + QStringLiteral(": ") + p);
    if (!yearProblems.isEmpty() || !priceProblems.isEmpty())
        return 1;

    if (sample > 0)
        printSample(years, sample);
    if (!outputDir.isEmpty() && !writeVerified(outputDir, years, rows))
        return 1;
    return 0;
}
