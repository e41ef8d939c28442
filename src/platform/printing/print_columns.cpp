#include "platform/printing/print_columns.h"

namespace {

QList<QStringList> cellLines(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    QList<QStringList> lines;
    for (const ColumnCell &cell : cells)
        lines << doc.columnLines(cell.text, cell.right - cell.left);
    return lines;
}

qsizetype tallest(const QList<QStringList> &lines)
{
    qsizetype count = 1;
    for (const QStringList &cell : lines)
        count = qMax(count, cell.size());
    return count;
}

double lineX(const PrintDocument &doc, const ColumnCell &cell, const QString &line)
{
    if (!cell.centre)
        return cell.left;
    const double width = doc.textWidth(line);
    return qMax(cell.left, qMin(*cell.centre - width / 2, cell.right - width));
}

} // namespace

ColumnCell cellBetweenRules(const QString &text, double leftRule, double rightRule, std::optional<double> centre)
{
    return {text, leftRule + PrintDocument::kCellPadding, rightRule - PrintDocument::kCellPadding, centre};
}

qsizetype columnRowLines(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    return tallest(cellLines(doc, cells));
}

void printColumnRow(PrintDocument &doc, const QList<ColumnCell> &cells)
{
    const QList<QStringList> lines = cellLines(doc, cells);
    const qsizetype count = tallest(lines);
    const double lh = doc.lineHeight();
    if (doc.autoPageBreak() && doc.currentY() > doc.marginTop()
        && doc.currentY() + double(count) * lh > doc.pageHeight() - doc.marginBottom())
        doc.newPage();
    for (qsizetype i = 0; i < count; ++i) {
        // A row taller than a page breaks between its lines; each line's cells stay together.
        double y = doc.currentY();
        const int page = doc.currentPage();
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const QString line = lines[c].value(i);
            if (line.isEmpty())
                continue;
            doc.setCurrentY(y);
            doc.setCurrentX(lineX(doc, cells[c], line));
            doc.printField(line);
            if (doc.currentPage() != page)
                y = doc.currentY();
        }
        doc.setCurrentY(y + lh);
    }
    doc.setCurrentX(doc.marginLeft());
}

bool columnRowFits(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    constexpr double tolerance = 0.01;
    const double bottom = doc.pageHeight() - doc.marginBottom();
    const double y = doc.currentY();
    const double height = double(columnRowLines(doc, cells)) * doc.lineHeight();
    return y < bottom - 2 * doc.textWidth(QStringLiteral("P")) && y + height <= bottom + tolerance;
}

ColumnCell titleCell(const PrintDocument &doc, const QString &text)
{
    return {text, doc.marginLeft(), doc.pageWidth() - doc.marginRight(), doc.pageWidth() / 2};
}

void printTitle(PrintDocument &doc, const QString &text)
{
    printColumnRow(doc, {titleCell(doc, text)});
}
