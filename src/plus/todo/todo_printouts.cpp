#include "plus/todo/todo_printouts.h"

#include "core/english_dates.h"
#include "core/vb.h"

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
    void printCentred(double centre, const QString &text) { printAt(centre - doc_.textWidth(text) / 2, text); }

private:
    PrintDocument &doc_;
    const ToDoPrintSettings &settings_;
    bool autoBreak_;
};

void printListHeading(PrintDocument &doc, Build &build, const ToDoPrintSettings &settings, double bottom)
{
    const double w = build.width();
    const double frameTop = doc.marginTop() + 300;
    doc.setCurrentY(frameTop);
    build.line(100, frameTop, w - 100, frameTop);
    build.line(100, frameTop, 100, bottom);
    build.line(w - 100, frameTop, w - 100, bottom);
    build.size(+2);
    build.printCentred(w / 2, QStringLiteral("To Do List"));
    PrintAsOfLine(doc, settings);
    double y = doc.currentY();
    build.line(100, y, w - 100, y);
    build.line(w / 2.7, y, w / 2.7, bottom);
    build.line(w / 1.47, y, w / 1.47, bottom);

    y += 30;
    build.size(0);
    const std::pair<double, const char *> headings[] = {
        {w / 5.2, "To Do Item"}, {w / 1.9, "To Do Date"}, {w / 1.2, "Actual Date"}};
    for (const auto &[centre, text] : headings) {
        doc.setCurrentY(y);
        build.printCentred(centre, QLatin1String(text));
    }
    y = doc.currentY();
    build.line(100, y, w - 100, y);
    build.line(100, bottom, w - 100, bottom);
    doc.setCurrentY(y + 100);
}

// A date is centred by the cell's own text; one of blanks prints as an empty line there.
void printDate(PrintDocument &doc, Build &build, double centre, const QString &date)
{
    build.printAt(centre - doc.textWidth(date) / 2, Vb::Trim(date).isEmpty() ? QString() : date);
}

} // namespace

void PrintAsOfLine(PrintDocument &doc, const ToDoPrintSettings &settings)
{
    doc.setFontSize(qMax(1.0, settings.font.size - 2));
    const QString text =
        settings.omitAsOfDate ? QString() : QStringLiteral("As of  ") + EnglishDates::longDate(settings.today);
    const double y = doc.currentY();
    doc.setCurrentX(doc.pageWidth() / 2 - doc.textWidth(text) / 2);
    doc.printField(text);
    doc.setCurrentX(doc.marginLeft());
    doc.setCurrentY(y + doc.lineHeight());
}

void BuildListPrintout(PrintDocument &doc, const ToDoRows &rows, const ToDoPrintSettings &settings)
{
    Build build(doc, settings);
    build.breakOwnPages();
    const double w = build.width();
    for (const ToDoRow &row : rows) {
        const double bottom = doc.pageHeight() - doc.marginBottom();
        const double lowest = bottom - 2 * doc.textWidth(QStringLiteral("P"));
        if (row.item.isEmpty())
            continue;
        bool headed = false;
        if (doc.currentY() <= doc.marginTop() + 400) {
            printListHeading(doc, build, settings, bottom);
            headed = true;
        }
        if (!headed && doc.currentY() >= lowest) {
            doc.newPage();
            printListHeading(doc, build, settings, bottom);
        }

        const double y = double(Vb::Round(doc.currentY()));
        doc.setCurrentY(y);
        doc.setCurrentX(doc.marginLeft() + 360);
        doc.printField(row.item.leftJustified(ItemPlaces, QLatin1Char(' ')));
        doc.setCurrentY(y);
        printDate(doc, build, w / 1.9, row.toDoDate);
        doc.setCurrentY(y);
        printDate(doc, build, w / 1.2, row.actualDate);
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
    build.printCentred(w / 2, QStringLiteral("To Do Item Worksheet"));
    y = doc.currentY();
    build.line(2, y, w - 8, y);

    y += 20;
    build.size(-4);
    const double headingY = y;
    const std::pair<double, const char *> headings[] = {
        {w / 20, "Priority"}, {w / 2.9, "To Do Item"}, {w / 1.43, "To Do Date"}, {w / 1.12, "Actual Date"}};
    for (const auto &[centre, text] : headings) {
        doc.setCurrentY(headingY);
        build.printCentred(centre, QLatin1String(text));
    }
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
