#include "plus/planner/planner_printout.h"

#include "core/english_dates.h"
#include "platform/printing/print_columns.h"
#include "shared/hinfo1.h"

#include <algorithm>

namespace {

// The day's columns: a time centred on its place in a cell from as far left of that place as the
// entries' place lies right of it (no nearer than a quarter inch to the paper's edge) to a blank's
// width before its entry, so the two never read as one word; the entry from its place to
// `entryRight`. Where that leaves the time less room than an "M" of the print font, or too little
// for a page to hold one of the day's `times` whole beside a row that goes on over pages, the
// entries start further right, just enough. The two sides of the two-column day are two entries
// (`side`), so a row split over pages never prints a side that ended again beside the other.
struct DayColumn {
    double timeCentre = 0;
    double timeLeft = 0;
    double timeRight = 0;
    double entryLeft = 0;
    double entryRight = 0;
    int side = 0;

    DayColumn(const PrintDocument &doc, double centre, double entryPlace, double right, const QStringList &times,
              int entryNumber = 0)
        : timeCentre(centre), timeLeft(qMax(textArea(doc).left(), 2 * centre - entryPlace)), entryRight(right),
          side(entryNumber)
    {
        const double gap = blank(doc);
        const double letter = doc.textWidth(QStringLiteral("M"));
        entryLeft = qMax(entryPlace, timeLeft + letter + gap);
        const qsizetype pageLines = linesUnderAnyHeader(doc);
        const auto timesFit = [&](double left) {
            return std::all_of(times.begin(), times.end(), [&](const QString &time) {
                return doc.columnLines(time, left - gap - timeLeft).size() <= pageLines;
            });
        };
        // The entries keep an "M" of room; a time that no width there would fit stays as it is.
        double fits = entryRight - letter;
        if (fits > entryLeft && !timesFit(entryLeft) && timesFit(fits)) {
            double tooNarrow = entryLeft;
            while (fits - tooNarrow > 1) {
                const double middle = (tooNarrow + fits) / 2;
                (timesFit(middle) ? fits : tooNarrow) = middle;
            }
            entryLeft = fits;
        }
        timeRight = entryLeft - gap;
    }
    static double blank(const PrintDocument &doc) { return doc.textWidth(QStringLiteral(" ")); }
    ColumnCell time(const QString &text) const { return {text, timeLeft, timeRight, timeCentre, side}; }
    ColumnCell entry(const QString &text) const { return {text, entryLeft, entryRight, std::nullopt, side}; }
    // The headings: "Time" as a time, the entries' heading centred on `entryHeadingCentre`.
    QList<ColumnCell> headings(double entryHeadingCentre) const
    {
        return {time(QStringLiteral("Time")),
                {QStringLiteral("Appointment/Activity"), entryLeft, entryRight, entryHeadingCentre, side}};
    }
};

void beginDocument(PrintDocument &doc, const PlannerPrintGroup &group)
{
    doc.setFont(group.font);
    const quint32 color = HINFO1::PrintColorNumber(group.color);
    doc.setTextColor(color);
    doc.setLineColor(color);
    doc.startDoc();
}

// The day's title and underlined headings, on every page the day's rows reach.
PageHeader dayHeading(QDate date, const QList<ColumnCell> &headings)
{
    const QString title = QStringLiteral("Appointments/Activities For ") + EnglishDates::longDate(date);
    return [title, headings](PrintDocument &doc, double size) {
        const bool underline = doc.font().underline;
        doc.setFontSize(size + 2);
        doc.printLine(QString());
        printTitle(doc, title);
        doc.setFontSize(size - 2);
        doc.printLine(QString());
        doc.setFontUnderline(true);
        doc.setCurrentY(doc.currentY() + 10);
        doc.setFontSize(size);
        printColumnRow(doc, headings);
        doc.setCurrentY(doc.currentY() + 10);
        doc.setFontUnderline(underline);
    };
}

QStringList timesOf(const DayBoxes &boxes)
{
    return QStringList(boxes.times.begin(), boxes.times.end());
}

bool slotEmpty(const DayBoxes &boxes, int n)
{
    return boxes.times[n].isEmpty() && boxes.entries[n].isEmpty();
}

// The month's columns lie between its rules: the frame at 100 and W - 100, the column lines at
// W / 8.5 and W / 3.5; the day labels start at W / 30 and the entries at W / 3.3.
ColumnCell monthTime(const QString &text, double w)
{
    return cellBetweenRules(text, w / 8.5, w / 3.5, w / 5);
}

QList<ColumnCell> monthRowCells(const MonthListRow &row, double w)
{
    ColumnCell day = cellBetweenRules(row.day, 100, w / 8.5);
    ColumnCell entry = cellBetweenRules(row.entry, w / 3.5, w - 100);
    day.left = w / 30;
    entry.left = w / 3.3;
    return {day, monthTime(row.time, w), entry};
}

QList<ColumnCell> monthHeadings(double w)
{
    return {cellBetweenRules(QStringLiteral("Day"), 100, w / 8.5, w / 17), monthTime(QStringLiteral("Time"), w),
            cellBetweenRules(QStringLiteral("Appointment/Activity"), w / 3.5, w - 100, w / 1.6)};
}

// The title, As-of line and headings at the top of a month page, framed unless lines are off.
PageHeader monthHeader(const QString &title, const QString &asOf, bool gridLinesOff)
{
    return [=](PrintDocument &doc, double size) {
        const double w = doc.pageWidth();
        const double bottom = doc.pageHeight() - doc.marginBottom();
        const double top = doc.marginTop() + 300;
        doc.setCurrentY(top);
        if (!gridLinesOff) {
            doc.drawLine(100, top, w - 100, top);
            doc.drawLine(100, top, 100, bottom);
            doc.drawLine(w - 100, top, w - 100, bottom);
        }
        doc.setFontSize(size + 2);
        printTitle(doc, title);
        doc.setFontSize(size - 2);
        printTitle(doc, asOf);
        if (!gridLinesOff) {
            const double y = doc.currentY();
            doc.drawLine(100, y, w - 100, y);
            doc.drawLine(w / 8.5, y, w / 8.5, bottom);
            doc.drawLine(w / 3.5, y, w / 3.5, bottom);
        }
        doc.setCurrentY(doc.currentY() + 10);
        doc.setFontSize(size);
        printColumnRow(doc, monthHeadings(w));
        if (!gridLinesOff) {
            const double y = doc.currentY();
            doc.drawLine(100, y, w - 100, y);
            doc.drawLine(100, bottom, w - 100, bottom);
        }
        doc.setCurrentY(doc.currentY() + 10);
    };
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
    const DayColumn column(document, w / 10, w / 6, w - document.marginRight(), timesOf(boxes));
    {
        PagedRows rows(document, dayHeading(date, column.headings(w / 3)));
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            if (!slotEmpty(boxes, n))
                rows.print({column.time(boxes.times[n]), column.entry(boxes.entries[n])});
        }
    }
    document.endDoc();
}

void BuildDayPrintoutTwoColumns(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                                const DayBoxes &boxes)
{
    beginDocument(document, group);
    const double w = document.pageWidth();
    // Each side keeps to its own width: the left entries end a blank before the right-hand
    // time's cell begins, the right ones at the right margin.
    constexpr int kRight = DayBoxes::Rows / 2;
    const QStringList times = timesOf(boxes);
    const DayColumn right(document, w / 1.85, w / 1.65, w - document.marginRight(), times.mid(kRight), 1);
    const DayColumn left(document, w / 20, w / 9, right.timeLeft - DayColumn::blank(document), times.first(kRight));
    {
        PagedRows rows(document, dayHeading(date, left.headings(w / 3.55) + right.headings(w / 1.3)));
        for (int n = 0; n < kRight; ++n) {
            if (slotEmpty(boxes, n) && slotEmpty(boxes, n + kRight))
                continue;
            rows.print({left.time(boxes.times[n]), left.entry(boxes.entries[n]), right.time(boxes.times[n + kRight]),
                        right.entry(boxes.entries[n + kRight])});
        }
    }
    document.endDoc();
}

void BuildMonthPrintout(PrintDocument &document, const PlannerPrintGroup &group, QDate selectedDate,
                        QDate today, const QList<MonthListRow> &gridRows, bool gridLinesOff)
{
    const QString title = QStringLiteral("Monthly Calendar For ") + EnglishDates::monthName(selectedDate.month())
                          + QStringLiteral(", ") + QString::number(selectedDate.year());
    const QList<MonthListRow> rows = gridRows.isEmpty() ? QList<MonthListRow>{MonthListRow{}} : gridRows;

    document.clear();
    beginDocument(document, group);
    const double w = document.pageWidth();
    {
        PagedRows paged(document, monthHeader(title, AsOfLine(today), gridLinesOff), {.letterReserve = true});
        for (const MonthListRow &row : rows)
            paged.print(monthRowCells(row, w));
    }
    document.endDoc();
}
