#include "plus/calendar/month_page.h"

#include "platform/colors.h"
#include "core/english_dates.h"
#include "core/program_folder.h"
#include "core/vb.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"
#include "core/sequential_file.h"

#include <QFile>
#include <QFontMetricsF>

namespace {

constexpr int kAutoSizeItems = 500;
constexpr int kLargestAutoSize = 72;

const QString kTableFontName = QStringLiteral("Times New Roman");

// The day numbers: 24-point italic, the selected day's bold too.
PrintFont numberFont(bool selected)
{
    return PrintFont{kTableFontName, 24, selected, true, false, false};
}

double rowTop(const WeekGrid &grid, int row)
{
    return TableTop(grid.rows) + MonthPage::kHeadRowHeight + row * MonthPage::kBodyRowHeight;
}

// Where a day's first line goes down the page: at the row's fixed place, but never over the
// day's number, which stands in the cell's top a padding below the row's top.
double firstLineTop(const WeekGrid &grid, const PrintDocument &page, int row, int column)
{
    const bool selected = row == grid.selectedRow && column == grid.selectedColumn;
    const double numberHeight = QFontMetricsF(numberFont(selected).toQFont()).lineSpacing();
    return qMax(page.pageHeight() / RowDivisor(grid.rows, row),
                rowTop(grid, row) + PrintDocument::kCellPadding + numberHeight);
}

// The room of a day's lines: from their place across to the cell's right edge, less the padding
// the numbers keep too, and down to the border under the day's row.
QRectF dayLinesRoom(const WeekGrid &grid, const PrintDocument &page, int row, int column)
{
    const double tableLeft = page.marginLeft()
        + (page.pageWidth() - page.marginLeft() - page.marginRight() - WeekGrid::Columns * MonthPage::kColumnWidth) / 2;
    const double left = page.pageWidth() / ColumnDivisor(column);
    const double right = tableLeft + (column + 1) * MonthPage::kColumnWidth - PrintDocument::kCellPadding;
    const double top = firstLineTop(grid, page, row, column);
    const double bottom = rowTop(grid, row + 1) - PrintDocument::kLinePen / 2;
    return {QPointF(left, top), QPointF(right, bottom)};
}

void prepare(PrintDocument &page)
{
    const PageLayout wanted = MonthPage::layout();
    if (!(page.layout() == wanted))
        page.setLayout(wanted);
    // A line that would cross the bottom is cut there; the page never grows a second one.
    page.setAutoPageBreak(false);
}

PrintTable weekTable(const CalendarMonth &month, const WeekGrid &grid)
{
    using Range = PrintTable::Range;
    QList<QStringList> body;
    for (int r = 0; r < grid.rows; ++r) {
        QStringList row;
        for (int day : grid.cells[std::size_t(r)])
            row << (day > 0 ? QString::number(day) : QString());
        body << row;
    }
    const PrintFont cellFont = numberFont(false);
    const QStringList head = QStringLiteral("Sun|Mon|Tue|Wed|Thu|Fri|Sat").split(QLatin1Char('|'));
    PrintTable table(QList<double>(WeekGrid::Columns, MonthPage::kColumnWidth), head, body, cellFont);

    // In this order: a later setting wins for the cells it names.
    table.setRowHeights(Range::all(), MonthPage::kBodyRowHeight);
    table.setAlignment(Range::all(), month.NumberAlignment == 0 ? CellAlignment::TopLeft : CellAlignment::TopRight);
    table.setFont(Range::all(), cellFont);
    table.setTextColor(Range::all(), Colors::QBColor(0));
    table.setBackground(Range::column(0), MonthPage::kSundayColor);
    table.setRowHeights(Range::row(0), MonthPage::kHeadRowHeight);
    table.setBold(Range::row(0), true);
    table.setItalic(Range::row(0), false);
    table.setBackground(Range::row(0), MonthPage::kHeadColor);
    table.setAlignment(Range::row(0), CellAlignment::Centre);
    const auto selected = Range::cell(grid.selectedRow + 1, grid.selectedColumn);
    table.setBold(selected, true);
    table.setBackground(selected, MonthPage::kSelectedColor);
    return table;
}

} // namespace

PageLayout MonthPage::layout()
{
    PageLayout l;
    l.paper = QPageSize(QPageSize::Letter);
    l.orientation = PageOrientation::Portrait;
    l.marginLeft = l.marginTop = l.marginRight = l.marginBottom = kMargin;
    return l;
}

WeekGrid DrawMonthPage(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes)
{
    const WeekGrid grid = BuildWeekGrid(month.SelectedDate);
    month.SelectedDay = grid.selectedDay;
    prepare(page);
    page.startDoc();

    page.setFont(PrintFont{kTableFontName, 26, true, true, false, false});
    page.setTextColor(Colors::QBColor(0));
    const QString title = EnglishDates::format(month.SelectedDate, QStringLiteral("mmmm yyyy"));
    page.setCurrentX(page.pageWidth() / 2 - page.textWidth(title) / 2);
    page.printLine(title);

    page.setCurrentY(TableTop(grid.rows));
    page.printTable(weekTable(month, grid));

    if (!month.LoadedFlag) {
        if (ReadMonthFile(month))
            PlaceDayLines(month, grid, page, boxes, true);
    } else {
        PlaceDayLines(month, grid, page, boxes, false);
    }
    month.LoadedFlag = true;
    page.endDoc();
    return grid;
}

void PlaceDayLines(const CalendarMonth &month, const WeekGrid &grid, PrintDocument &page,
                   DayEntryBoxes *boxes, bool fillBoxes)
{
    const quint32 color = CalendarPrintGroup::color();
    page.setFont(CalendarPrintGroup::font());
    page.setTextColor(color);
    if (boxes)
        boxes->setTextColor(color);

    constexpr double tolerance = 0.01;
    const double lineHeight = page.lineHeight();
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < WeekGrid::Columns; ++c) {
            const int day = grid.cells[std::size_t(r)][std::size_t(c)];
            if (day == 0)
                continue;
            // Only the lines that fit the day's cell, each cut at its edge: what is left out
            // would print over the next days, or off the paper.
            const QRectF room = dayLinesRoom(grid, page, r, c);
            double y = room.top();
            for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k) {
                if (y + lineHeight > room.bottom() + tolerance)
                    break;
                const QString text = Vb::Trim(month.DayLines[std::size_t(day)][std::size_t(k)]);
                if (!text.isEmpty()) {
                    page.setCurrentX(room.left());
                    page.setCurrentY(y);
                    page.printField(page.fittingStart(text, room.width()));
                }
                y += lineHeight;
            }
        }
    }
    page.setCurrentX(page.marginLeft());

    if (fillBoxes && boxes && month.SelectedDay >= 1 && month.SelectedDay <= CalendarMonth::Days)
        for (int k = 1; k <= CalendarMonth::LinesPerDay; ++k)
            boxes->setText(k - 1, month.DayLines[std::size_t(month.SelectedDay)][std::size_t(k)]);
}

bool AutoSizeFont(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes)
{
    std::optional<SequentialReader> reader = OpenMonthFile(month);
    if (!reader)
        return false;
    QString longest;
    for (int i = 0; i < kAutoSizeItems && !reader->atEnd(); ++i) {
        const QString item = reader->readItem();
        month.DayLines[std::size_t(i / 10 + 1)][std::size_t(i % 10 + 1)] = item;
        // Later items win ties.
        if (Vb::Trim(item).size() >= longest.size())
            longest = item;
    }

    prepare(page);
    PrintFont font = page.font();
    font.size = qBound(1.0, font.size, double(kLargestAutoSize));
    const int size = qBound(1, fitFontSizeToWidth(font, longest, page.pageWidth() / 7), kLargestAutoSize);
    page.setFontSize(size);
    HINFO1::PrintFontSize = qint32(size);
    if (boxes) {
        boxes->setFont(CalendarPrintGroup::font());
        boxes->setTextColor(CalendarPrintGroup::color());
    }
    DrawMonthPage(month, page, boxes);
    return true;
}

bool DeleteMonthData(CalendarMonth &month, PrintDocument &page, DayEntryBoxes *boxes, QString *failure)
{
    const QString path =
        ProgramFolder::findInFolder(ProgramFolder::programDir(), month.MonthKey + QStringLiteral(".fil"));
    if (QFile file(path); !path.isEmpty() && !file.remove()) {
        if (failure)
            *failure = file.errorString();
        return false;
    }
    month.clearLines();
    month.LoadedFlag = false;
    DrawMonthPage(month, page, boxes);
    if (boxes)
        for (int i = 0; i < CalendarMonth::LinesPerDay; ++i)
            boxes->setText(i, QString());
    month.LoadedFlag = true;
    return true;
}
