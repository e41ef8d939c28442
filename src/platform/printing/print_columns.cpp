#include "platform/printing/print_columns.h"

#include <cmath>

namespace {

constexpr double kTolerance = 0.01;

// A row laid out in the document's font: its cells, kept a quarter inch off the paper's edge,
// and the lines of each.
struct LaidRow {
    QList<ColumnCell> cells;
    QList<QStringList> lines;
    qsizetype count = 1; // the tallest cell's lines

    bool goesOn(qsizetype cell, qsizetype from) const { return lines[cell].size() > from; }

    // Whether a part from line `from` prints the cell again from its start: it ended on an
    // earlier page while a cell of its entry goes on.
    bool comesAgain(qsizetype cell, qsizetype from) const
    {
        if (from == 0 || goesOn(cell, from))
            return false;
        for (qsizetype c = 0; c < cells.size(); ++c)
            if (cells[c].entry == cells[cell].entry && goesOn(c, from))
                return true;
        return false;
    }

    // The lines of a part that goes on from line `from`, with `room` lines free: the cells
    // still going on take what they have left up to the room; the cells that come again stand
    // beside them when they fit the room whole.
    qsizetype partLines(qsizetype from, qsizetype room) const
    {
        qsizetype part = qMin(room, count - from);
        for (qsizetype c = 0; c < cells.size(); ++c)
            if (comesAgain(c, from) && lines[c].size() <= room)
                part = qMax(part, lines[c].size());
        return part;
    }
};

LaidRow layRow(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    const QRectF area = textArea(doc);
    LaidRow row;
    for (ColumnCell cell : cells) {
        cell.left = qMax(cell.left, area.left());
        cell.right = qMin(cell.right, area.right());
        row.lines << doc.columnLines(cell.text, cell.right - cell.left);
        row.count = qMax(row.count, row.lines.last().size());
        row.cells << cell;
    }
    return row;
}

double lineX(const PrintDocument &doc, const ColumnCell &cell, const QString &line)
{
    if (!cell.centre)
        return cell.left;
    const double width = doc.textWidth(line);
    return qMax(cell.left, qMin(*cell.centre - width / 2, cell.right - width));
}

// Prints `count` lines of the row from the print position, going on from line `from`: a cell
// with lines left prints its next ones, one that comes again its own from the start when they
// fit. With the automatic page break on, a line that would pass the bottom margin begins a new
// page.
void printRowLines(PrintDocument &doc, const LaidRow &row, qsizetype from, qsizetype count)
{
    const double lh = doc.lineHeight();
    const double bottom = doc.pageHeight() - doc.marginBottom();
    const double top = textArea(doc).top();
    double y = qMax(doc.currentY(), top);
    for (qsizetype i = 0; i < count; ++i) {
        if (doc.autoPageBreak() && y > doc.marginTop() + kTolerance && y + lh > bottom + kTolerance) {
            doc.newPage();
            y = qMax(doc.currentY(), top);
        }
        for (qsizetype c = 0; c < row.cells.size(); ++c) {
            const QStringList &lines = row.lines[c];
            QString line;
            if (row.goesOn(c, from))
                line = lines.value(from + i);
            else if (row.comesAgain(c, from) && lines.size() <= count)
                line = lines.value(i);
            if (line.isEmpty())
                continue;
            doc.setCurrentY(y);
            doc.setCurrentX(lineX(doc, row.cells[c], line));
            doc.printField(line);
        }
        y += lh;
    }
    doc.setCurrentY(y);
    doc.setCurrentX(doc.marginLeft());
}

} // namespace

QRectF textArea(const PrintDocument &doc)
{
    const double left = qMin(kPaperEdgeClearance, doc.marginLeft());
    const double top = qMin(kPaperEdgeClearance, doc.marginTop());
    const double right = qMin(kPaperEdgeClearance, doc.marginRight());
    const double bottom = qMin(kPaperEdgeClearance, doc.marginBottom());
    return QRectF(QPointF(left, top), QPointF(doc.pageWidth() - right, doc.pageHeight() - bottom));
}

ColumnCell cellBetweenRules(const QString &text, double leftRule, double rightRule, std::optional<double> centre)
{
    return {text, leftRule + PrintDocument::kCellPadding, rightRule - PrintDocument::kCellPadding, centre};
}

qsizetype columnRowLines(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    return layRow(doc, cells).count;
}

void printColumnRow(PrintDocument &doc, const QList<ColumnCell> &cells)
{
    const LaidRow row = layRow(doc, cells);
    if (doc.autoPageBreak() && doc.currentY() > doc.marginTop()
        && doc.currentY() + double(row.count) * doc.lineHeight() > doc.pageHeight() - doc.marginBottom())
        doc.newPage();
    printRowLines(doc, row, 0, row.count);
}

ColumnCell titleCell(const PrintDocument &doc, const QString &text)
{
    return {text, doc.marginLeft(), doc.pageWidth() - doc.marginRight(), doc.pageWidth() / 2};
}

void printTitle(PrintDocument &doc, const QString &text)
{
    printColumnRow(doc, {titleCell(doc, text)});
}

double pageHeaderSize(const PrintDocument &doc, const PageHeader &header, double top, double bottom)
{
    const double limit = top + (bottom - top) * kPageHeaderShare;
    PrintDocument trial;
    trial.setLayout(doc.layout());
    trial.setAutoPageBreak(false);
    const auto reaches = [&](double size) {
        trial.setFont(doc.font());
        trial.startDoc();
        trial.setCurrentY(top);
        header(trial, size);
        return trial.currentY();
    };
    double size = doc.font().size;
    while (size > 1 && reaches(size) > limit + kTolerance)
        size = qMax(1.0, size - 1);
    return size;
}

qsizetype linesUnderAnyHeader(const PrintDocument &doc)
{
    const double page = doc.pageHeight() - doc.marginBottom() - doc.marginTop();
    // A twip less for a row top moved down to a whole twip.
    const double room = page * (1 - kPageHeaderShare) - 1;
    return qMax<qsizetype>(1, qsizetype(std::floor((room + kTolerance) / doc.lineHeight())));
}

// ---- PagedRows ---------------------------------------------------------------------------------

PagedRows::PagedRows(PrintDocument &doc, PageHeader header, Options options)
    : doc_(doc), header_(std::move(header)), options_(options), rowFont_(doc.font()), autoBreak_(doc.autoPageBreak())
{
    doc.setAutoPageBreak(false);
}

PagedRows::~PagedRows()
{
    doc_.setAutoPageBreak(autoBreak_);
}

double PagedRows::bottom() const
{
    return doc_.pageHeight() - doc_.marginBottom();
}

void PagedRows::openPage()
{
    if (pageOpen_)
        doc_.newPage();
    if (!headerSize_) {
        headerSize_ = pageHeaderSize(doc_, header_, doc_.marginTop(), bottom());
    }
    header_(doc_, *headerSize_);
    doc_.setFont(rowFont_);
    pageOpen_ = true;
    rowsOnPage_ = false;
    alignTop();
}

void PagedRows::alignTop()
{
    // Up, not to the nearest: a row moved up would print over the one above.
    if (options_.wholeTwipTops)
        doc_.setCurrentY(std::ceil(doc_.currentY() - kTolerance));
}

bool PagedRows::fitsHere(qsizetype lines) const
{
    const double y = doc_.currentY();
    const double reserve = options_.letterReserve ? 2 * doc_.textWidth(QStringLiteral("P")) : 0;
    return y < bottom() - reserve && y + double(lines) * doc_.lineHeight() <= bottom() + kTolerance;
}

qsizetype PagedRows::linesWithRoom() const
{
    // The tolerance is in twips: a hundredth of a line at a large font lets the last line pass
    // the bottom rule.
    const double room = bottom() - doc_.currentY() + kTolerance;
    return qMax<qsizetype>(1, qsizetype(std::floor(room / doc_.lineHeight())));
}

void PagedRows::print(const QList<ColumnCell> &cells)
{
    if (!pageOpen_)
        openPage();
    const LaidRow row = layRow(doc_, cells);
    if (rowsOnPage_ && !fitsHere(row.count))
        openPage();
    // Under a fresh header the row starts all the same; what the page cannot hold goes on under
    // the next one.
    for (qsizetype from = 0;;) {
        const qsizetype room = linesWithRoom();
        const qsizetype part = row.partLines(from, room);
        printRowLines(doc_, row, from, part);
        from += qMin(room, row.count - from);
        if (from >= row.count)
            break;
        openPage();
    }
    rowsOnPage_ = true;
    alignTop();
}
