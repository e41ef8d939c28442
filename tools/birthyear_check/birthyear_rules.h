#pragma once
// The Birthyear window's shipped content: the year texts (data/birthyear/years.txt) and the price
// table (data/birthyear/prices.txt), the rules each must keep, and the two files they become.
// Qt Core only, so the build-time checker and the tests share this one copy of the rules.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace Birthyear {

constexpr int FirstYear = 1900;
constexpr int LastYear = 2025;
constexpr int YearCount = LastYear - FirstYear + 1;
constexpr int TextWidth = 500;
constexpr int FillerWidth = 100;
constexpr int RecordLength = 2 * TextWidth + FillerWidth;
constexpr int ShortestText = 200;
constexpr int MostWorldSeriesYears = 5; // lighter texts that may name the World Series
constexpr const char *TextFileName = "Bhday1.FIL";

struct YearTexts {
    int year = 0;
    QString serious;
    QString lighter;
};

// Source: a line with the year alone, then "S: " and the serious text, then "L: " and the lighter
// text, each one line. Blank lines and lines starting with '#' are skipped. Every rule broken is
// reported, each naming its line and year, and so are the World Series named in more lighter texts
// than MostWorldSeriesYears and a lighter text that retells its serious text's event (one sentence
// of each sharing three words that at most five texts of the file use, or one and a month);
// `years` gets the years in source order.
QStringList yearTextProblems(const QByteArray &utf8, QList<YearTexts> *years);

// 126 records of the serious and the lighter text, each blank-padded to 500 cp1252 characters,
// then 100 blanks. For years that passed their check.
QByteArray birthyearFile(const QList<YearTexts> &years);

constexpr int PriceFirstYear = 1900;
constexpr int PriceStep = 5;
constexpr int PriceYearCount = 23;  // 1900 to 2010
constexpr int PriceColumnCount = 5;
constexpr int PriceItemCount = PriceYearCount * PriceColumnCount;
constexpr const char *PriceFileName = "Cost1.Fil";
constexpr const char *PriceHeader = "Approximate historical US averages, nominal US dollars";

struct PriceColumn {
    const char *name;    // as the source names it in its "# source:" lines
    bool cents;          // two decimals, else whole dollars
    double lowest;
    double highest;
};
// Gas, milk, bread, auto, home: the chart's column order.
const QList<PriceColumn> &priceColumns();

struct PriceRow {
    int year = 0;
    QList<double> prices;  // one per column
};

// Source: the header line, one "# source: <column>: <kind of source>" line per column, then one
// row "year gas milk bread auto home" per year from 1900 to 2010 by five. Other lines starting
// with '#' and blank lines are skipped.
QStringList priceTableProblems(const QByteArray &utf8, QList<PriceRow> *rows);

// The 115 prices column by column (all years of gas, then of milk, ...), one unquoted number a
// line, CR LF. For rows that passed their check.
QByteArray priceTableFile(const QList<PriceRow> &rows);

} // namespace Birthyear
