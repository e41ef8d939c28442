#include "plus/todo/todo_printouts.h"

#include "core/english_dates.h"
#include "core/vb.h"
#include "platform/printing/print_columns.h"

namespace {

constexpr int ItemPlaces = 25;

// The common beginning of both builds. The builds break their own pages, so the document's
// automatic break is off while they run (a cell's text must never move to a page of its own).
class Build {
public:
    Build(PrintDocument &doc, const ToDoPrintSettings &settings)
        : doc_(doc), settings_(settings), autoBreak_(doc.autoPageBreak())
    {
        doc.setFont(settings.font);
        doc.setTextColor(settings.color);
        doc.setLineColor(settings.color);
        doc.startDoc();
    }
    ~Build()
    {
        doc_.setAutoPageBreak(autoBreak_);
        doc_.endDoc();
    }
    void breakOwnPages() { doc_.setAutoPageBreak(false); }

    double width() const { return doc_.pageWidth(); }
    // S plus `offset` points, never below one point.
    void size(double offset) { doc_.setFontSize(qMax(1.0, settings_.font.size + offset)); }
    void line(double x1, double y1, double x2, double y2)
    {
        if (!settings_.omitGridLines)
            doc_.drawLine(x1, y1, x2, y2);
    }
    // Prints a line at x without wrapping; the position goes to the left margin, a line lower.
    void printAt(double x, const QString &text)
    {
        const double y = doc_.currentY();
        doc_.setCurrentX(x);
        doc_.printField(text);
        doc_.setCurrentX(doc_.marginLeft());
        doc_.setCurrentY(y + doc_.lineHeight());
    }

private:
    PrintDocument &doc_;
    const ToDoPrintSettings &settings_;
    bool autoBreak_;
};

// The list's columns lie between its rules: the frame at 100 and W - 100, the column lines at
// W / 2.7 and W / 1.47.
ColumnCell listColumn(int column, const QString &text, double w, std::optional<double> centre)
{
    const double rules[] = {100, w / 2.7, w / 1.47, w - 100};
    return cellBetweenRules(text, rules[column], rules[column + 1], centre);
}

void printListHeading(PrintDocument &doc, Build &build, const ToDoPrintSettings &settings, double bottom)
{
    const double w = build.width();
    const double frameTop = doc.marginTop() + 300;
    doc.setCurrentY(frameTop);
    build.line(100, frameTop, w - 100, frameTop);
    build.line(100, frameTop, 100, bottom);
    build.line(w - 100, frameTop, w - 100, bottom);
    build.size(+2);
    printTitle(doc, QStringLiteral("To Do List"));
    PrintAsOfLine(doc, settings);
    const double y = doc.currentY();
    build.line(100, y, w - 100, y);
    build.line(w / 2.7, y, w / 2.7, bottom);
    build.line(w / 1.47, y, w / 1.47, bottom);

    doc.setCurrentY(y + 30);
    build.size(0);
    printColumnRow(doc, {listColumn(0, QStringLiteral("To Do Item"), w, w / 5.2),
                         listColumn(1, QStringLiteral("To Do Date"), w, w / 1.9),
                         listColumn(2, QStringLiteral("Actual Date"), w, w / 1.2)});
    const double below = doc.currentY();
    build.line(100, below, w - 100, below);
    build.line(100, bottom, w - 100, bottom);
    doc.setCurrentY(below + 100);
}

// A row's cells: the item from the left margin + 360 to its column's rule, as a field of 25
// places while that fits there; each date centred by the cell's own text, one of blanks as none.
QList<ColumnCell> listRowCells(const PrintDocument &doc, const ToDoRow &row)
{
    const double w = doc.pageWidth();
    ColumnCell item = listColumn(0, row.item.leftJustified(ItemPlaces, QLatin1Char(' ')), w, std::nullopt);
    item.left = doc.marginLeft() + 360;
    if (doc.textWidth(item.text) > item.right - item.left)
        item.text = Vb::RTrim(row.item); // the padding would only wrap onto a line of its own
    const auto date = [](const QString &text) { return Vb::Trim(text).isEmpty() ? QString() : text; };
    return {item, listColumn(1, date(row.toDoDate), w, w / 1.9), listColumn(2, date(row.actualDate), w, w / 1.2)};
}

} // namespace

void PrintAsOfLine(PrintDocument &doc, const ToDoPrintSettings &settings)
{
    doc.setFontSize(qMax(1.0, settings.font.size - 2));
    const ColumnCell asOf = titleCell(doc, QStringLiteral("As of  ") + EnglishDates::longDate(settings.today));
    if (settings.omitAsOfDate)
        doc.setCurrentY(doc.currentY() + double(columnRowLines(doc, {asOf})) * doc.lineHeight());
    else
        printColumnRow(doc, {asOf});
}

void BuildListPrintout(PrintDocument &doc, const ToDoRows &rows, const ToDoPrintSettings &settings)
{
    Build build(doc, settings);
    build.breakOwnPages();
    for (const ToDoRow &row : rows) {
        if (row.item.isEmpty())
            continue;
        const double bottom = doc.pageHeight() - doc.marginBottom();
        const bool pageTop = doc.currentY() <= doc.marginTop() + 400;
        if (pageTop)
            printListHeading(doc, build, settings, bottom);
        // Rows start on whole twips.
        doc.setCurrentY(double(Vb::Round(doc.currentY())));
        const QList<ColumnCell> cells = listRowCells(doc, row);
        // Right under a heading the row is printed even when it does not fit, so the list ends.
        if (!pageTop && !columnRowFits(doc, cells)) {
            doc.newPage();
            printListHeading(doc, build, settings, bottom);
            doc.setCurrentY(double(Vb::Round(doc.currentY())));
        }
        printColumnRow(doc, cells);
    }
}

int BuildWorksheetPrintout(PrintDocument &doc, const ToDoPrintSettings &settings)
{
    Build build(doc, settings);
    const double w = build.width();
    const double h = doc.pageHeight();
    double y = 360;
    doc.setCurrentY(y);
    const int lineHeight = int(Vb::Round(doc.textHeight(QStringLiteral("P")) + 10));
    const double lowest = h - lineHeight - 300;

    const double top = y;
    build.line(2, y, w - 8, y);
    printTitle(doc, QStringLiteral("To Do Item Worksheet"));
    y = doc.currentY();
    build.line(2, y, w - 8, y);

    y += 20;
    build.size(-4);
    const double headingY = y;
    doc.setCurrentY(headingY);
    printColumnRow(doc, {cellBetweenRules(QStringLiteral("Priority"), 2, w / 10, w / 20),
                         cellBetweenRules(QStringLiteral("To Do Item"), w / 10, w / 1.65, w / 2.9),
                         cellBetweenRules(QStringLiteral("To Do Date"), w / 1.65, w / 1.25, w / 1.43),
                         cellBetweenRules(QStringLiteral("Actual Date"), w / 1.25, w - 10, w / 1.12)});
    y = doc.currentY() + 20;
    build.line(2, y, w - 10, y);
    y += 100;
    doc.setCurrentY(y);

    // Each row draws its own stretch of the edges and column lines, from where the last one ended.
    double edgeFrom = top;
    double firstColumnFrom = headingY - 10;
    double columnsFrom = headingY - 20;
    while (y < lowest) {
        // An empty line the page cannot take would only start a blank second page.
        if (doc.autoPageBreak() && y > doc.marginTop() && y + doc.lineHeight() > h - doc.marginBottom())
            break;
        build.printAt(doc.marginLeft(), QString());
        y = doc.currentY();
        build.line(2, edgeFrom, 2, y);
        build.line(w - 10, edgeFrom, w - 10, y);
        build.line(w / 10, firstColumnFrom, w / 10, y);
        build.line(w / 1.65, columnsFrom, w / 1.65, y);
        build.line(w / 1.25, columnsFrom, w / 1.25, y);
        build.line(2, y, w - 6, y);
        edgeFrom = firstColumnFrom = columnsFrom = y;
        y += 100;
        doc.setCurrentY(y);
    }
    doc.setPageShown(1);
    return lineHeight;
}
