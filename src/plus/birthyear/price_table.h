#pragma once
// The five-year price chart's table "Cost1.Fil": 115 prices, one item each, column by column
// (the 23 years of gas, then of milk, bread, a new auto and a new home), and how the chart's
// grid shows them.

#include <QString>
#include <QStringList>

class SequentialReader;

namespace PriceTable {

inline constexpr int YearRows = 23;   // 1900 to 2010, every five years
inline constexpr int ItemColumns = 5;
inline constexpr int ItemCount = YearRows * ItemColumns;
inline const QString FileName = QStringLiteral("Cost1.Fil");

// The heading of each grid column, the years' column first.
const QStringList &Headings();
// The year grid row r (1 to 23) shows.
int YearOfRow(int row);
// The grid cell of item k, counting from 1: the rows of a column first.
int RowOfItem(int k);
int ColumnOfItem(int k);
// A price as the chart shows it ("$#,##0.00"), whatever the system's language.
QString PriceText(double price);
// The prices shown, in item order: at most 115, ending at the end of the data or at the first
// item that is no number (read with a point whatever the system's language).
QStringList ReadPrices(SequentialReader &reader);
// The same from the file; none when it cannot be read.
QStringList LoadPrices();
// The width of grid column c in twips for a grid `gridWidth` twips wide: 0.14 of it for the
// years, 0.165 for each price column, to the nearest twip.
int ColumnWidth(int col, double gridWidth);

} // namespace PriceTable
