#include "plus/planner/planner_printout.h"

#include "core/english_dates.h"
#include "platform/printing/print_columns.h"
#include "shared/hinfo1.h"

#include <algorithm>
#include <bitset>
#include <functional>

namespace {

constexpr double kTolerance = 0.01;

// What a time column stands beside: the times and entries of a side of the day, or of the month,
// and the width of the heading "Time" as the page's header prints it (0 where that is not known
// yet).
struct TimesAndEntries {
    QStringList times;
    QStringList entries;
    double timeHeadingWidth = 0;
};

QString timeHeading()
{
    return QStringLiteral("Time");
}

QString entryHeading()
{
    return QStringLiteral("Appointment/Activity");
}

// The least room an entry column needs: its widest character, so that a word wider than the
// column breaks inside it without a letter running past its edge.
double entriesLeastRoom(const PrintDocument &doc, const QStringList &entries)
{
    std::bitset<0x10000> measured; // a month's entries hold thousands of characters, few of them distinct
    double widest = 0;
    for (const QString &text : entries + QStringList{entryHeading()}) {
        for (const QChar c : text) {
            if (!measured[c.unicode()]) {
                measured.set(c.unicode());
                widest = qMax(widest, doc.textWidth(QString(c)));
            }
        }
    }
    return widest;
}

// The widest word of the times, and of their heading, no wider than `room`, and never less than
// an "M", nor than "12:00", so that every day and month prints alike at a font whatever times it
// holds: what a time column must hold for its times to break only at their blanks. A word wider
// than the room breaks all the same.
double widestTimeWord(const PrintDocument &doc, const TimesAndEntries &side, double room)
{
    double widest = doc.textWidth(QStringLiteral("M"));
    const auto take = [&](double width) {
        if (width <= room)
            widest = qMax(widest, width);
    };
    take(side.timeHeadingWidth);
    take(doc.textWidth(QStringLiteral("12:00")));
    for (const QString &time : side.times)
        for (const QString &word : time.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            take(doc.textWidth(word));
    return widest;
}

double blank(const PrintDocument &doc)
{
    return doc.textWidth(QStringLiteral(" "));
}

// Where entries start beside a time column from `timeLeft` that ends `gap` before them: at their
// `place`, or right of it just enough for the column to hold whole every word of the times and of
// "Time" that it can while the entries keep room for their widest character up to `entryRight`,
// and where a page could not hold a time whole beside a row that goes on over pages, room for
// that too.
double entriesBesideTimes(const PrintDocument &doc, const TimesAndEntries &texts, double timeLeft, double gap,
                          double place, double entryRight)
{
    const double lastEntryLeft = entryRight - entriesLeastRoom(doc, texts.entries);
    const double word = widestTimeWord(doc, texts, lastEntryLeft - gap - timeLeft);
    // A hair over the word, so that the column measured back from its edges still holds it.
    double entryLeft = qMax(place, timeLeft + word + gap + kTolerance);
    const qsizetype pageLines = linesUnderAnyHeader(doc);
    const auto timesFit = [&](double entries) {
        return std::all_of(texts.times.begin(), texts.times.end(), [&](const QString &time) {
            return doc.columnLines(time, entries - gap - timeLeft).size() <= pageLines;
        });
    };
    // A time that no width there would fit stays as it is.
    double fits = lastEntryLeft;
    if (fits > entryLeft && !timesFit(entryLeft) && timesFit(fits)) {
        double tooNarrow = entryLeft;
        while (fits - tooNarrow > 1) {
            const double middle = (tooNarrow + fits) / 2;
            (timesFit(middle) ? fits : tooNarrow) = middle;
        }
        entryLeft = fits;
    }
    return entryLeft;
}

// Where a side's texts stand: its times centred on `centre`, its entries at `entries` and their
// heading centred on `heading`.
struct DayPlaces {
    double centre = 0;
    double entries = 0;
    double heading = 0;

    // A time column as far left of the centre as the entries lie right of it, no nearer than a
    // quarter inch to the paper's edge.
    double timeLeft(const PrintDocument &doc) const { return qMax(textArea(doc).left(), 2 * centre - entries); }
};

// A side of the day: its times centred on their place in a column from `timeLeft` to a blank's
// width before its entries, so the two never read as one word; its entries from their place, or
// right of it as entriesBesideTimes says, to `entryRight`. The two sides of the two-column day
// are two entries (`side`), so a row split over pages never prints a side that ended again
// beside the other.
struct DayColumn {
    double timeCentre = 0;
    double timeLeft = 0;
    double timeRight = 0;
    double entryLeft = 0;
    double entryRight = 0;
    double entryHeadingCentre = 0;
    int side = 0;

    DayColumn(const PrintDocument &doc, const DayPlaces &places, double left, double right,
              const TimesAndEntries &texts, int entryNumber = 0)
        : timeCentre(places.centre), timeLeft(left), entryRight(right), entryHeadingCentre(places.heading),
          side(entryNumber)
    {
        const double gap = blank(doc);
        entryLeft = entriesBesideTimes(doc, texts, timeLeft, gap, places.entries, entryRight);
        timeRight = entryLeft - gap;
    }

    // Where the right-hand side's time column starts: at its place, or further left, down to
    // `lowest`, where its entries could not otherwise keep their room beside its widest word.
    static double leftOfRightSide(const PrintDocument &doc, const DayPlaces &places, double lowest, double right,
                                  const TimesAndEntries &texts)
    {
        const double atPlace = places.timeLeft(doc);
        const double lastTimeRight = right - entriesLeastRoom(doc, texts.entries) - blank(doc);
        const double word = widestTimeWord(doc, texts, lastTimeRight - qMin(lowest, atPlace));
        return qMin(atPlace, qMax(lowest, lastTimeRight - word - kTolerance));
    }

    ColumnCell time(const QString &text) const { return {text, timeLeft, timeRight, timeCentre, side}; }
    ColumnCell entry(const QString &text) const { return {text, entryLeft, entryRight, std::nullopt, side}; }
    QList<ColumnCell> headings() const
    {
        return {time(timeHeading()), {entryHeading(), entryLeft, entryRight, entryHeadingCentre, side}};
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

// The times and entries of `count` slots from slot `first`.
TimesAndEntries sideOf(const DayBoxes &boxes, int first, int count)
{
    return {QStringList(boxes.times.begin() + first, boxes.times.begin() + first + count),
            QStringList(boxes.entries.begin() + first, boxes.entries.begin() + first + count)};
}

bool slotEmpty(const DayBoxes &boxes, int n)
{
    return boxes.times[n].isEmpty() && boxes.entries[n].isEmpty();
}

// The width of a text in the document's font at another size.
double widthAtSize(const PrintDocument &doc, const QString &text, double size)
{
    PrintDocument measure;
    PrintFont font = doc.font();
    font.size = size;
    measure.setFont(font);
    return measure.textWidth(text);
}

// The width of the heading "Time" as the page's header prints it, where the header that
// `headerFor` makes for a width of "Time" (its time column holding it whole) helps decide that
// size: the size is found with columns that leave "Time" out and so give the entries' heading
// the most room; the columns then made for it leave the header no larger.
double timeHeadingWidth(const PrintDocument &doc, const std::function<PageHeader(double timeHeadingWidth)> &headerFor)
{
    const double size = pageHeaderSize(doc, headerFor(0), doc.marginTop(), doc.pageHeight() - doc.marginBottom());
    return widthAtSize(doc, timeHeading(), size);
}

// The day's rows under its title and headings, in the columns that `columnsFor` makes for a
// width of the heading "Time": each column takes its share of the slots in order, side by side,
// and a row whose slots are all empty is left out.
void printDay(PrintDocument &doc, QDate date, const DayBoxes &boxes,
              const std::function<QList<DayColumn>(double timeHeadingWidth)> &columnsFor)
{
    const auto headerOf = [&](const QList<DayColumn> &columns) {
        QList<ColumnCell> headings;
        for (const DayColumn &column : columns)
            headings << column.headings();
        return dayHeading(date, headings);
    };
    const QList<DayColumn> columns =
        columnsFor(timeHeadingWidth(doc, [&](double width) { return headerOf(columnsFor(width)); }));
    const int perColumn = DayBoxes::Rows / int(columns.size());
    PagedRows rows(doc, headerOf(columns));
    for (int n = 0; n < perColumn; ++n) {
        QList<ColumnCell> cells;
        bool empty = true;
        for (int c = 0; c < columns.size(); ++c) {
            const int slot = c * perColumn + n;
            empty = empty && slotEmpty(boxes, slot);
            cells << columns[c].time(boxes.times[slot]) << columns[c].entry(boxes.entries[slot]);
        }
        if (!empty)
            rows.print(cells);
    }
}

// The month's columns lie between its rules: the frame at 100 and W - 100, the column lines at
// W / 8.5 and `timeRule`; the day labels start at W / 30, the entries as far right of `timeRule`
// as W / 3.3 lies right of W / 3.5.
struct MonthColumns {
    double w = 0;
    double timeRule = 0;
    double timeCentre = 0;
    double entryLeft = 0;
    double entryHeadingCentre = 0;

    // The Day column keeps its place. The time rule stands at W / 3.5, or right of it just
    // enough for the time column to hold whole the month's times (entriesBesideTimes). Where it
    // moves, the times, and the entries' heading over what is left, are centred between their
    // rules: kept on W / 1.6, the heading would soon be pushed against the rule, its lines flush
    // left.
    MonthColumns(const PrintDocument &doc, const TimesAndEntries &texts) : w(doc.pageWidth())
    {
        constexpr double pad = PrintDocument::kCellPadding;
        const double inset = w / 3.3 - w / 3.5;
        const double entryRight = qMin(w - 100 - pad, textArea(doc).right());
        entryLeft = entriesBesideTimes(doc, texts, w / 8.5 + pad, pad + inset, w / 3.3, entryRight);
        const bool wider = entryLeft > w / 3.3;
        timeRule = wider ? entryLeft - inset : w / 3.5;
        timeCentre = wider ? (w / 8.5 + timeRule) / 2 : w / 5;
        entryHeadingCentre = wider ? (timeRule + w - 100) / 2 : w / 1.6;
    }

    ColumnCell time(const QString &text) const { return cellBetweenRules(text, w / 8.5, timeRule, timeCentre); }

    // The day label at W / 30, or left of it just enough to print whole where it fits its
    // column only from further left: a label breaks only where it is wider than the whole
    // column, from its left rule (or a quarter inch from the paper's edge) to its right one.
    ColumnCell day(const PrintDocument &doc, const QString &label) const
    {
        ColumnCell cell = cellBetweenRules(label, 100, w / 8.5);
        const double columnLeft = qMax(cell.left, textArea(doc).left());
        // Blanks before the label give way where it does not fit with them.
        qsizetype first = 0;
        while (first < label.size() && label.at(first) == QLatin1Char(' '))
            ++first;
        const double width = doc.textWidth(label.mid(first));
        cell.left = qMax(columnLeft, qMin(w / 30, cell.right - width - kTolerance));
        return cell;
    }

    QList<ColumnCell> row(const PrintDocument &doc, const MonthListRow &row) const
    {
        ColumnCell entry = cellBetweenRules(row.entry, timeRule, w - 100);
        entry.left = entryLeft;
        return {day(doc, row.day), time(row.time), entry};
    }

    QList<ColumnCell> headings() const
    {
        return {cellBetweenRules(QStringLiteral("Day"), 100, w / 8.5, w / 17), time(timeHeading()),
                cellBetweenRules(entryHeading(), timeRule, w - 100, entryHeadingCentre)};
    }
};

// The title, As-of line and headings at the top of a month page, framed unless lines are off.
PageHeader monthHeader(const QString &title, const QString &asOf, const MonthColumns &columns, bool gridLinesOff)
{
    return [=](PrintDocument &doc, double size) {
        const double w = columns.w;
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
            doc.drawLine(columns.timeRule, y, columns.timeRule, bottom);
        }
        doc.setCurrentY(doc.currentY() + 10);
        doc.setFontSize(size);
        printColumnRow(doc, columns.headings());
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
    const DayPlaces places{w / 10, w / 6, w / 3};
    printDay(document, date, boxes, [&](double timeHeadingWidth) {
        TimesAndEntries texts = sideOf(boxes, 0, DayBoxes::Rows);
        texts.timeHeadingWidth = timeHeadingWidth;
        return QList<DayColumn>{
            DayColumn(document, places, places.timeLeft(document), w - document.marginRight(), texts)};
    });
    document.endDoc();
}

void BuildDayPrintoutTwoColumns(PrintDocument &document, const PlannerPrintGroup &group, QDate date,
                                const DayBoxes &boxes)
{
    beginDocument(document, group);
    const double w = document.pageWidth();
    const DayPlaces leftPlaces{w / 20, w / 9, w / 3.55};
    const DayPlaces rightPlaces{w / 1.85, w / 1.65, w / 1.3};
    const double gap = blank(document);
    const double end = w - document.marginRight();
    // Each side keeps to its own width: the left entries end a blank before the right-hand
    // time's cell begins, the right ones at the right margin. That cell reaches left into what
    // the left side can spare where its own side has too little room for its times.
    printDay(document, date, boxes, [&](double timeHeadingWidth) {
        constexpr int kRight = DayBoxes::Rows / 2;
        TimesAndEntries leftTexts = sideOf(boxes, 0, kRight);
        TimesAndEntries rightTexts = sideOf(boxes, kRight, kRight);
        leftTexts.timeHeadingWidth = rightTexts.timeHeadingWidth = timeHeadingWidth;
        const DayColumn leftAlone(document, leftPlaces, leftPlaces.timeLeft(document),
                                  rightPlaces.timeLeft(document) - gap, leftTexts);
        const double spare = leftAlone.entryLeft + entriesLeastRoom(document, leftTexts.entries) + gap;
        const DayColumn right(document, rightPlaces,
                              DayColumn::leftOfRightSide(document, rightPlaces, spare, end, rightTexts), end,
                              rightTexts, 1);
        const DayColumn left(document, leftPlaces, leftPlaces.timeLeft(document), right.timeLeft - gap, leftTexts);
        return QList<DayColumn>{left, right};
    });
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
    TimesAndEntries texts;
    for (const MonthListRow &row : rows) {
        texts.times << row.time;
        texts.entries << row.entry;
    }
    texts.times.removeDuplicates(); // a month repeats its times: each is measured once
    const auto columnsFor = [&](double timeHeadingWidth) {
        TimesAndEntries measured = texts;
        measured.timeHeadingWidth = timeHeadingWidth;
        return MonthColumns(document, measured);
    };
    const auto headerOf = [&](const MonthColumns &columns) {
        return monthHeader(title, AsOfLine(today), columns, gridLinesOff);
    };
    const MonthColumns columns =
        columnsFor(timeHeadingWidth(document, [&](double width) { return headerOf(columnsFor(width)); }));
    {
        PagedRows paged(document, headerOf(columns), {.letterReserve = true});
        for (const MonthListRow &row : rows)
            paged.print(columns.row(document, row));
    }
    document.endDoc();
}
