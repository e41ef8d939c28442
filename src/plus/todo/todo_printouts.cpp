#include "plus/todo/todo_printouts.h"

#include "core/english_dates.h"
#include "core/vb.h"
#include "platform/printing/print_columns.h"

namespace {

constexpr int ItemPlaces = 25;

// The common beginning of both builds, and their end.
class Build {
public:
    Build(PrintDocument &doc, const ToDoPrintSettings &settings) : doc_(doc)
    {
        doc.setFont(settings.font);
        doc.setTextColor(settings.color);
        doc.setLineColor(settings.color);
        doc.startDoc();
    }
    ~Build() { doc_.endDoc(); }
    Build(const Build &) = delete;
    Build &operator=(const Build &) = delete;

private:
    PrintDocument &doc_;
};

// S plus `offset` points, never below one point.
void setSize(PrintDocument &doc, double size, double offset)
{
    doc.setFontSize(qMax(1.0, size + offset));
}

void drawRule(PrintDocument &doc, const ToDoPrintSettings &settings, double x1, double y1, double x2, double y2)
{
    if (!settings.omitGridLines)
        doc.drawLine(x1, y1, x2, y2);
}

// The list's columns lie between its rules: the frame at 100 and W - 100, the column lines at
// W / 2.7 and W / 1.47.
ColumnCell listColumn(int column, const QString &text, double w, std::optional<double> centre)
{
    const double rules[] = {100, w / 2.7, w / 1.47, w - 100};
    return cellBetweenRules(text, rules[column], rules[column + 1], centre);
}

void printAsOf(PrintDocument &doc, const ToDoPrintSettings &settings, double size)
{
    setSize(doc, size, -2);
    const ColumnCell asOf = titleCell(doc, QStringLiteral("As of  ") + EnglishDates::longDate(settings.today));
    if (settings.omitAsOfDate)
        doc.setCurrentY(doc.currentY() + double(columnRowLines(doc, {asOf})) * doc.lineHeight());
    else
        printColumnRow(doc, {asOf});
}

// The title, the As-of line and the headings at the top of every page of the list, framed.
PageHeader listHeading(const ToDoPrintSettings &settings)
{
    return [&settings](PrintDocument &doc, double size) {
        const double w = doc.pageWidth();
        const double bottom = doc.pageHeight() - doc.marginBottom();
        const double frameTop = doc.marginTop() + 300;
        doc.setCurrentY(frameTop);
        drawRule(doc, settings, 100, frameTop, w - 100, frameTop);
        drawRule(doc, settings, 100, frameTop, 100, bottom);
        drawRule(doc, settings, w - 100, frameTop, w - 100, bottom);
        setSize(doc, size, +2);
        printTitle(doc, QStringLiteral("To Do List"));
        printAsOf(doc, settings, size);
        const double y = doc.currentY();
        drawRule(doc, settings, 100, y, w - 100, y);
        drawRule(doc, settings, w / 2.7, y, w / 2.7, bottom);
        drawRule(doc, settings, w / 1.47, y, w / 1.47, bottom);

        doc.setCurrentY(y + 30);
        setSize(doc, size, 0);
        printColumnRow(doc, {listColumn(0, QStringLiteral("To Do Item"), w, w / 5.2),
                             listColumn(1, QStringLiteral("To Do Date"), w, w / 1.9),
                             listColumn(2, QStringLiteral("Actual Date"), w, w / 1.2)});
        const double below = doc.currentY();
        drawRule(doc, settings, 100, below, w - 100, below);
        drawRule(doc, settings, 100, bottom, w - 100, bottom);
        doc.setCurrentY(below + 100);
    };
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

// The worksheet's title and headings, from y 360 whatever the margins; `headingTop` is where the
// headings start.
PageHeader worksheetHeading(const ToDoPrintSettings &settings, double &headingTop)
{
    return [&settings, &headingTop](PrintDocument &doc, double size) {
        const double w = doc.pageWidth();
        double y = 360;
        doc.setCurrentY(y);
        setSize(doc, size, 0);
        drawRule(doc, settings, 2, y, w - 8, y);
        printTitle(doc, QStringLiteral("To Do Item Worksheet"));
        y = doc.currentY();
        drawRule(doc, settings, 2, y, w - 8, y);

        headingTop = y + 20;
        doc.setCurrentY(headingTop);
        const QList<ColumnCell> headings{
            cellBetweenRules(QStringLiteral("Priority"), 2, w / 10, w / 20),
            cellBetweenRules(QStringLiteral("To Do Item"), w / 10, w / 1.65, w / 2.9),
            cellBetweenRules(QStringLiteral("To Do Date"), w / 1.65, w / 1.25, w / 1.43),
            cellBetweenRules(QStringLiteral("Actual Date"), w / 1.25, w - 10, w / 1.12)};
        // Kept a quarter inch off the paper's edge, the narrow Priority column is just short of
        // room for its word at the default size: up to two points less keeps the headings on one
        // line; beyond that they wrap in their columns.
        double offset = -4;
        for (double smaller = -4; smaller >= -6; smaller -= 1) {
            setSize(doc, size, smaller);
            if (columnRowLines(doc, headings) == 1) {
                offset = smaller;
                break;
            }
        }
        setSize(doc, size, offset);
        printColumnRow(doc, headings);
    };
}

} // namespace

void BuildListPrintout(PrintDocument &doc, const ToDoRows &rows, const ToDoPrintSettings &settings)
{
    Build build(doc, settings);
    PagedRows paged(doc, listHeading(settings), {.letterReserve = true, .wholeTwipTops = true});
    for (const ToDoRow &row : rows) {
        if (!row.item.isEmpty())
            paged.print(listRowCells(doc, row));
    }
}

int BuildWorksheetPrintout(PrintDocument &doc, const ToDoPrintSettings &settings)
{
    Build build(doc, settings);
    const double w = doc.pageWidth();
    const double h = doc.pageHeight();
    const int lineHeight = int(Vb::Round(doc.textHeight(QStringLiteral("P")) + 10));
    const double lowest = h - lineHeight - 300;

    // The title and headings leave the rows room at any print font.
    const double top = 360;
    double headingY = top;
    const PageHeader heading = worksheetHeading(settings, headingY);
    heading(doc, pageHeaderSize(doc, heading, top, lowest));
    double y = doc.currentY() + 20;
    drawRule(doc, settings, 2, y, w - 10, y);
    y += 100;
    setSize(doc, settings.font.size, -4);
    doc.setCurrentY(y);

    // Each row draws its own stretch of the edges and column lines, from where the last one ended.
    double edgeFrom = top;
    double firstColumnFrom = headingY - 10;
    double columnsFrom = headingY - 20;
    while (y < lowest) {
        // An empty line the page cannot take would only start a blank second page.
        if (doc.autoPageBreak() && y > doc.marginTop() && y + doc.lineHeight() > h - doc.marginBottom())
            break;
        y += doc.lineHeight();
        drawRule(doc, settings, 2, edgeFrom, 2, y);
        drawRule(doc, settings, w - 10, edgeFrom, w - 10, y);
        drawRule(doc, settings, w / 10, firstColumnFrom, w / 10, y);
        drawRule(doc, settings, w / 1.65, columnsFrom, w / 1.65, y);
        drawRule(doc, settings, w / 1.25, columnsFrom, w / 1.25, y);
        drawRule(doc, settings, 2, y, w - 6, y);
        edgeFrom = firstColumnFrom = columnsFrom = y;
        y += 100;
        doc.setCurrentY(y);
    }
    doc.setPageShown(1);
    return lineHeight;
}
