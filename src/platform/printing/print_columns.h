#pragma once
// Texts that keep to their columns and titles that keep between the margins, at any print font:
// a printout's rows, headings and titles wrap where their room ends instead of running into a
// neighbour, over a rule or off the paper.

#include "platform/printing/print_document.h"

#include <optional>

// A text kept to its column, from `left` to `right`: it wraps there, a word wider than the
// column breaking inside it. Each line starts at `left` or, with a `centre`, is centred on it as
// far as the column lets it.
struct ColumnCell {
    QString text;
    double left = 0;
    double right = 0;
    std::optional<double> centre;
};

// A cell between two rules, its text kept clear of both.
ColumnCell cellBetweenRules(const QString &text, double leftRule, double rightRule,
                            std::optional<double> centre = std::nullopt);

// The lines of the row's tallest cell; at least one.
qsizetype columnRowLines(const PrintDocument &doc, const QList<ColumnCell> &cells);

// Prints the cells side by side from the print position's y, line by line. With the automatic
// page break on, a row that does not fit where it is moves to a new page whole, and one taller
// than a page breaks between its lines. Afterwards x is at the left margin and y under the
// tallest cell.
void printColumnRow(PrintDocument &doc, const QList<ColumnCell> &cells);

// Whether the row may stand at the print position on a page that breaks itself: it starts above
// the bottom reserve (twice the width of "P" above the bottom margin) and all its lines end above
// the bottom margin.
bool columnRowFits(const PrintDocument &doc, const QList<ColumnCell> &cells);

// A title centred on the middle of the page, kept between its left and right margins: a wider
// one wraps there, each line centred.
ColumnCell titleCell(const PrintDocument &doc, const QString &text);
void printTitle(PrintDocument &doc, const QString &text);
