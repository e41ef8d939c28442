#include "plus/planner/planner_printout.h"

#include "platform/english_dates.h"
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
            printRow(document, {{boxes.times[n], w / 10, true}, {boxes.entries[n], w / 6}});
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
    constexpr int kRight = DayBoxes::Rows / 2;
    for (int n = 0; n < kRight; ++n) {
        if (slotEmpty(boxes, n) && slotEmpty(boxes, n + kRight))
            continue;
        printRow(document, {{boxes.times[n], w / 20, true},
                            {boxes.entries[n], w / 9},
                            {boxes.times[n + kRight], w / 1.85, true},
                            {boxes.entries[n + kRight], w / 1.65}});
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
        if (pageStart) {
            printMonthHeader(document, group, title, asOf, gridLinesOff);
        } else {
            const double bottom = document.pageHeight() - document.marginBottom();
            if (document.currentY() >= bottom - 2 * document.textWidth(QStringLiteral("P"))) {
                document.newPage();
                pageStart = true;
                continue;
            }
        }
        // Right under a header the row is printed even when it does not fit, so the loop ends.
        const MonthListRow &row = rows.at(r++);
        printRow(document, {{row.day.leftJustified(25, QLatin1Char(' ')), w / 30},
                            {row.time, w / 5, true},
                            {row.entry, w / 3.3}});
        pageStart = false;
    }
    document.endDoc();
    document.setAutoPageBreak(autoPageBreak);
}
