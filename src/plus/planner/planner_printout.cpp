#include "plus/planner/planner_printout.h"

#include "core/english_dates.h"
#include "shared/hinfo1.h"

namespace {

struct Cell {
    QString text;
    double x = 0;
    bool centred = false;
};

// The cells of one line, each printed from the line's y. When the first cell has to begin a new
// page, the others follow it there.
void printRow(PrintDocument &doc, const QList<Cell> &cells)
{
    double y = doc.currentY();
    int page = doc.currentPage();
    for (const Cell &cell : cells) {
        doc.setCurrentY(y);
        doc.setCurrentX(cell.centred ? cell.x - doc.textWidth(cell.text) / 2 : cell.x);
        doc.printLine(cell.text);
        if (doc.currentPage() != page) {
            page = doc.currentPage();
            y = doc.marginTop();
        }
    }
}

// A cell that keeps to its column, from `left` to `right`: its text wraps there, each line
// starting at `left` or centred between the two.
struct ColumnCell {
    QString text;
    double left = 0;
    double right = 0;
    bool centred = false;
};

// The lines each cell takes in its column.
QList<QStringList> cellLines(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    QList<QStringList> lines;
    for (const ColumnCell &cell : cells)
        lines << doc.columnLines(cell.text, cell.right - cell.left);
    return lines;
}

qsizetype lineCount(const QList<QStringList> &lines)
{
    qsizetype count = 1;
    for (const QStringList &cell : lines)
        count = qMax(count, cell.size());
    return count;
}

// The cells side by side, line by line, so no cell runs into its neighbour. The row moves to a
// new page whole when it does not fit where it is and the page breaks by itself; the next row
// starts under its tallest cell.
void printColumnRow(PrintDocument &doc, const QList<ColumnCell> &cells)
{
    const QList<QStringList> lines = cellLines(doc, cells);
    const qsizetype count = lineCount(lines);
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
            const ColumnCell &cell = cells[c];
            doc.setCurrentY(y);
            doc.setCurrentX(cell.centred ? (cell.left + cell.right - doc.textWidth(line)) / 2 : cell.left);
            doc.printField(line);
            if (doc.currentPage() != page)
                y = doc.currentY();
        }
        doc.setCurrentY(y + lh);
    }
    doc.setCurrentX(doc.marginLeft());
}

// A time centred on `centre` in a cell that ends where its entry starts.
ColumnCell timeCell(const QString &text, double centre, double entryLeft)
{
    return {text, 2 * centre - entryLeft, entryLeft, true};
}

// A text centred on `centre` as wide as the room between `left` and `right` lets it be.
ColumnCell centredCell(const QString &text, double centre, double left, double right)
{
    const double half = qMin(centre - left, right - centre);
    return {text, centre - half, centre + half, true};
}

void printCentred(PrintDocument &doc, const QString &text, double centre)
{
    printRow(doc, {{text, centre, true}});
}

void beginDocument(PrintDocument &doc, const PlannerPrintGroup &group)
{
    doc.setFont(group.font);
    const quint32 color = HINFO1::PrintColorNumber(group.color);
    doc.setTextColor(color);
    doc.setLineColor(color);
    doc.startDoc();
}

void printDayHeading(PrintDocument &doc, const PlannerPrintGroup &group, QDate date, const QList<Cell> &headings)
{
    const double size = group.font.size;
    doc.setFontSize(size + 2);
    doc.printLine(QString());
    printCentred(doc, QStringLiteral("Appointments/Activities For ") + EnglishDates::longDate(date),
                 doc.pageWidth() / 2);
    doc.setFontSize(size - 2);
    doc.printLine(QString());
    doc.setFontUnderline(true);
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontSize(size);
    printRow(doc, headings);
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontUnderline(group.font.underline);
}

bool slotEmpty(const DayBoxes &boxes, int n)
{
    return boxes.times[n].isEmpty() && boxes.entries[n].isEmpty();
}

// The title, As-of line and headings at the top of a month page, framed unless lines are off.
void printMonthHeader(PrintDocument &doc, const PlannerPrintGroup &group, const QString &title,
                      const QString &asOf, bool gridLinesOff)
{
    const double w = doc.pageWidth();
    const double bottom = doc.pageHeight() - doc.marginBottom();
    const double size = group.font.size;
    const double top = doc.marginTop() + 300;
    doc.setCurrentY(top);
    if (!gridLinesOff) {
        doc.drawLine(100, top, w - 100, top);
        doc.drawLine(100, top, 100, bottom);
        doc.drawLine(w - 100, top, w - 100, bottom);
    }
    doc.setFontSize(size + 2);
    printCentred(doc, title, w / 2);
    doc.setFontSize(size - 2);
    printCentred(doc, asOf, w / 2);
    if (!gridLinesOff) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        doc.drawLine(w / 8.5, y, w / 8.5, bottom);
        doc.drawLine(w / 3.5, y, w / 3.5, bottom);
    }
    doc.setCurrentY(doc.currentY() + 10);
    doc.setFontSize(size);
    printRow(doc, {{QStringLiteral("Day"), w / 17, true},
                   {QStringLiteral("Time"), w / 5, true},
                   {QStringLiteral("Appointment/Activity"), w / 1.6, true}});
    if (!gridLinesOff) {
        const double y = doc.currentY();
        doc.drawLine(100, y, w - 100, y);
        doc.drawLine(100, bottom, w - 100, bottom);
    }
    doc.setCurrentY(doc.currentY() + 10);
}

// The month's columns lie between its rules: the frame at 100 and W - 100, the column lines at
// W / 8.5 and W / 3.5. Texts keep clear of them.
QList<ColumnCell> monthRowCells(const MonthListRow &row, double w)
{
    constexpr double clear = PrintDocument::kCellPadding;
    return {{row.day, w / 30, w / 8.5 - clear},
            centredCell(row.time, w / 5, w / 8.5 + clear, w / 3.5 - clear),
            {row.entry, w / 3.3, w - 100 - clear}};
}

// A row starts above the bottom reserve (two widths of "P") and all its lines end above the
// bottom rule.
bool monthRowFits(const PrintDocument &doc, const QList<ColumnCell> &cells)
{
    constexpr double tolerance = 0.01;
    const double bottom = doc.pageHeight() - doc.marginBottom();
    const double y = doc.currentY();
    const double height = double(lineCount(cellLines(doc, cells))) * doc.lineHeight();
    return y < bottom - 2 * doc.textWidth(QStringLiteral("P")) && y + height <= bottom + tolerance;
}

} // namespace

QString AsOfLine(QDate today)
{
    return QStringLiteral("As of  ") + EnglishDates::format(today, QStringLiteral("mmmm dd, yyyy"));
}

void BuildDayPrintoutOneColumn(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                               const DayBoxes &boxes)
{
    beginDocument(document, group);
    const double w = document.pageWidth();
    printDayHeading(document, group, date,
                    {{QStringLiteral("Time"), w / 10, true}, {QStringLiteral("Appointment/Activity"), w / 3, true}});
    for (int n = 0; n < DayBoxes::Rows; ++n) {
        if (!slotEmpty(boxes, n))
            printColumnRow(document, {timeCell(boxes.times[n], w / 10, w / 6),
                                      {boxes.entries[n], w / 6, w - document.marginRight()}});
    }
    document.endDoc();
}

void BuildDayPrintoutTwoColumns(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                                const DayBoxes &boxes)
{
    beginDocument(document, group);
    const double w = document.pageWidth();
    printDayHeading(document, group, date,
                    {{QStringLiteral("Time"), w / 20, true},
                     {QStringLiteral("Appointment/Activity"), w / 3.55, true},
                     {QStringLiteral("Time"), w / 1.85, true},
                     {QStringLiteral("Appointment/Activity"), w / 1.3, true}});
    // Each side keeps to its own width: the left entries end where the right-hand time cell
    // begins, the right ones at the right margin.
    const double leftEntry = w / 9;
    const double rightTime = w / 1.85;
    const double rightEntry = w / 1.65;
    const double rightColumn = 2 * rightTime - rightEntry;
    const double rightEdge = w - document.marginRight();
    constexpr int kRight = DayBoxes::Rows / 2;
    for (int n = 0; n < kRight; ++n) {
        if (slotEmpty(boxes, n) && slotEmpty(boxes, n + kRight))
            continue;
        printColumnRow(document, {timeCell(boxes.times[n], w / 20, leftEntry),
                                  {boxes.entries[n], leftEntry, rightColumn},
                                  timeCell(boxes.times[n + kRight], rightTime, rightEntry),
                                  {boxes.entries[n + kRight], rightEntry, rightEdge}});
    }
    document.endDoc();
}

void BuildMonthPrintout(PrintDocument &document, const PlannerPrintGroup &group, QDate selectedDate,
                        QDate today, const QList<MonthListRow> &gridRows, bool gridLinesOff)
{
    const QString title = QStringLiteral("Monthly Calendar For ") + EnglishDates::monthName(selectedDate.month())
        + QStringLiteral(", ") + QString::number(selectedDate.year());
    const QString asOf = AsOfLine(today);
    const QList<MonthListRow> rows = gridRows.isEmpty() ? QList<MonthListRow>{MonthListRow{}} : gridRows;

    // The rows break onto pages here, each page under its own header.
    const bool autoPageBreak = document.autoPageBreak();
    document.clear();
    beginDocument(document, group);
    document.setAutoPageBreak(false);
    const double w = document.pageWidth();
    bool pageStart = true;
    for (qsizetype r = 0; r < rows.size();) {
        if (pageStart)
            printMonthHeader(document, group, title, asOf, gridLinesOff);
        const QList<ColumnCell> cells = monthRowCells(rows.at(r), w);
        // Right under a header the row is printed even when it does not fit, so the loop ends.
        if (!pageStart && !monthRowFits(document, cells)) {
            document.newPage();
            pageStart = true;
            continue;
        }
        printColumnRow(document, cells);
        pageStart = false;
        ++r;
    }
    document.endDoc();
    document.setAutoPageBreak(autoPageBreak);
}
