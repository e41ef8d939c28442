// The Calendar Maker's month page: the weeks, the table and its colours, where the day lines
// stand, what the entry boxes get, and Auto Size.
#include "calendar_fixtures.h"
#include "fakes.h"
#include "print_checks.h"
#include "platform/colors.h"
#include "plus/calendar/calendar_print_group.h"
#include "plus/calendar/month_file.h"
#include "shared/hinfo1.h"
#include "core/sequential_file.h"

#include <QTest>

namespace {

// The table of seven 1613-twip columns stands centred on the 12240-twip page.
constexpr double kLeft = (12240 - 7 * 1613) / 2.0;

// The page's cell fills of one colour number.
QList<QRectF> fills(const PrintPage &page, quint32 color)
{
    QList<QRectF> boxes;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Fill && item.color == Colors::toQColor(color))
            boxes << item.box;
    return boxes;
}

double tableTop(const PrintPage &page)
{
    const QList<QRectF> head = fills(page, MonthPage::kHeadColor);
    return head.isEmpty() ? -1 : head.first().top();
}

// A loaded month of the given date, with `line` (or nothing) on line 1 of every day.
CalendarMonth loadedMonth(QDate date)
{
    CalendarMonth m;
    m.SelectedDate = date;
    m.MonthKey = MonthKeyOf(date);
    m.LoadedFlag = true;
    return m;
}

// Item `index` (from 0) of a sequential file.
QString itemAt(const QByteArray &file, int index)
{
    SequentialReader reader(file);
    for (int i = 0; i < index; ++i)
        reader.readItem();
    return reader.readItem();
}

// The day lines printed in the cell of `day`, top to bottom: every text there but the day's
// number.
QList<PrintItem> linesOfDay(const PrintPage &page, QDate date, int day)
{
    const WeekGrid grid = BuildWeekGrid(date);
    const QList<QRectF> cells = MonthPageCells(date);
    QList<QRectF> own;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < WeekGrid::Columns; ++c)
            if (grid.cells[std::size_t(r)][std::size_t(c)] == day)
                own << cells.at(1 + (r + 1) * WeekGrid::Columns + c); // after the title and head row
    QList<PrintItem> found;
    for (const PrintItem &item : page.items)
        if (item.kind == PrintItem::Text && item.text != QString::number(day)
            && std::any_of(own.begin(), own.end(), [&](const QRectF &cell) { return cell.contains(item.box.topLeft()); }))
            found << item;
    return found;
}

} // namespace

class TestMonthPage : public QObject {
    Q_OBJECT
private slots:
    void weeks_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("firstColumn");
        QTest::newRow("February 2026, Sunday start, 28 days") << QDate(2026, 2, 10) << 4 << 2000.0 << 0;
        QTest::newRow("March 2026") << QDate(2026, 3, 14) << 5 << 2000.0 << 0;
        QTest::newRow("May 2026, Friday start, 31 days") << QDate(2026, 5, 1) << 6 << 1100.0 << 5;
        QTest::newRow("August 2026, Saturday start") << QDate(2026, 8, 31) << 6 << 1100.0 << 6;
        QTest::newRow("September 2029, 30 days from Saturday") << QDate(2029, 9, 30) << 6 << 1100.0 << 6;
        QTest::newRow("February 2024, leap year") << QDate(2024, 2, 29) << 5 << 2000.0 << 4;
    }
    void weeks()
    {
        QFETCH(QDate, date);
        QFETCH(int, rows);
        QFETCH(double, top);
        QFETCH(int, firstColumn);
        TestEnvironment env;
        const WeekGrid grid = BuildWeekGrid(date);
        QCOMPARE(grid.rows, rows);
        QCOMPARE(grid.cells[0][std::size_t(firstColumn)], 1);
        QCOMPARE(grid.selectedDay, date.day());
        QCOMPARE(grid.cells[std::size_t(grid.selectedRow)][std::size_t(grid.selectedColumn)], date.day());
        QCOMPARE(grid.selectedColumn, date.dayOfWeek() % 7);
        int days = 0;
        for (const auto &row : grid.cells)
            for (int d : row)
                days += d > 0 ? 1 : 0;
        QCOMPARE(days, date.daysInMonth());

        CalendarMonth m = loadedMonth(date);
        PrintDocument page;
        DrawMonthPage(m, page, nullptr);
        QCOMPARE(m.SelectedDay, date.day());
        QCOMPARE(page.pageCount(), 1);
        QCOMPARE(tableTop(page.page(1)), top);
        // Head and body rows: a 6-row month ends at 15212, inside the bottom margin.
        QCOMPARE(fills(page.page(1), MonthPage::kHeadColor).size(), 7);
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Sun")).size(), 1);
        QCOMPARE(textsOf(page.page(1), QString::number(date.daysInMonth())).size(), 1);
    }

    void linePositions_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("2 March 2026") << QDate(2026, 3, 2) << 2186.0 << 3187.0;
        QTest::newRow("28 February 2026") << QDate(2026, 2, 28) << 10243.0 << 9881.0;
        QTest::newRow("1 August 2026") << QDate(2026, 8, 1) << 10243.0 << 2273.0;
        QTest::newRow("31 August 2026, sixth row") << QDate(2026, 8, 31) << 2186.0 << 13447.0;
        QTest::newRow("1 March 2026, Sunday") << QDate(2026, 3, 1) << 583.0 << 3187.0;
    }
    void linePositions()
    {
        QFETCH(QDate, date);
        QFETCH(double, x);
        QFETCH(double, y);
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults();
        CalendarMonth m = loadedMonth(date.addDays(date.day() > 15 ? -10 : 10)); // another day selected
        m.DayLines[std::size_t(date.day())][1] = QStringLiteral("  Dentist  ");
        m.DayLines[std::size_t(date.day())][3] = QStringLiteral("after an empty line");
        PrintDocument page;
        const WeekGrid grid = DrawMonthPage(m, page, nullptr);
        const QPointF expected = grid.firstLinePosition(date.day(), 12240, 15840);
        QVERIFY(qAbs(expected.x() - x) <= 1 && qAbs(expected.y() - y) <= 1);

        // Across at the column's place; down below the day's number, which reaches past the row's
        // place.
        const QList<PrintItem> first = textsOf(page.page(1), QStringLiteral("Dentist"));
        QCOMPARE(first.size(), 1);
        const PrintItem number = textsOf(page.page(1), QString::number(date.day())).value(0);
        QVERIFY(number.box.bottom() > y);
        QVERIFY2(qAbs(first[0].box.left() - x) <= 1 && first[0].box.top() == number.box.bottom(),
                 qPrintable(QStringLiteral("at %1, %2").arg(first[0].box.left()).arg(first[0].box.top())));
        QCOMPARE(first[0].font, (PrintFont{QStringLiteral("Times New Roman"), 9}));
        // Lines print trimmed and stay as typed in memory; an empty line keeps its place.
        QCOMPARE(m.DayLines[std::size_t(date.day())][1], QStringLiteral("  Dentist  "));
        const QList<PrintItem> third = textsOf(page.page(1), QStringLiteral("after an empty line"));
        QCOMPARE(third.size(), 1);
        QCOMPARE(third[0].box.left(), first[0].box.left());
        QCOMPARE(third[0].box.top(), first[0].box.top() + 2 * first[0].box.height());
    }

    // Seven lines in every day, as many as a cell holds below its number at the default size:
    // no line prints over a day's number or over another line.
    void dayLinesStandClearOfTheNumbers_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("4 rows") << QDate(2026, 2, 14);
        QTest::newRow("5 rows") << QDate(2026, 3, 14);
        QTest::newRow("6 rows") << QDate(2026, 5, 14);
    }
    void dayLinesStandClearOfTheNumbers()
    {
        QFETCH(QDate, date);
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults();
        CalendarMonth m = loadedMonth(date);
        for (int d = 1; d <= date.daysInMonth(); ++d)
            for (int k = 1; k <= 7; ++k)
                m.DayLines[std::size_t(d)][std::size_t(k)] = QStringLiteral("Soccer 9am");
        PrintDocument page;
        DrawMonthPage(m, page, nullptr);
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Soccer 9am")).size(), 7 * date.daysInMonth());
        QCOMPARE(OverlappingTexts(page.page(1)), QStringList());
    }

    // Days fuller than their cells: a day shows the lines that fit below its number and above the
    // border under its row (the table's bottom border for the last row), each cut at its cell's
    // right edge; nothing prints over another day, off the paper or within a quarter inch of its
    // edge, at any print font.
    void dayLinesStayInTheirCells_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QList<int>>("days"); // the days filled, all when empty
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<double>("size");     // the print font's, the default 9 when 0
        QTest::addColumn<int>("shown");       // lines each filled day shows
        QStringList ten;
        for (int k = 1; k <= 10; ++k)
            ten << QStringLiteral("Line %1 of day fourteen with long text").arg(k);
        const QString line240 = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz ").repeated(7).left(240);
        QTest::newRow("ten lines on December 14") << QDate(2026, 12, 14) << QList<int>{14} << ten << 0.0 << 7;
        QTest::newRow("a 240-character line") << QDate(2026, 12, 14) << QList<int>{14} << QStringList{line240} << 0.0 << 1;
        QTest::newRow("3,500 characters in every line") << QDate(2026, 12, 14) << QList<int>{}
                                                        << QStringList(10, QString(3500, QLatin1Char('m'))) << 0.0 << 7;
        QTest::newRow("six rows, ten lines a day") << QDate(2026, 5, 14) << QList<int>{} << ten << 0.0 << 7;
        QTest::newRow("the last row, ten lines") << QDate(2026, 12, 14) << QList<int>{27, 28} << ten << 0.0 << 7;
        QTest::newRow("the 31st of six rows, ten lines") << QDate(2026, 5, 14) << QList<int>{31} << ten << 0.0 << 7;
        QTest::newRow("six rows at 10 points") << QDate(2026, 5, 14) << QList<int>{} << ten << 10.0 << 7;
        QTest::newRow("six rows at 28 points") << QDate(2026, 5, 14) << QList<int>{} << ten << 28.0 << 2;
        QTest::newRow("six rows at 72 points") << QDate(2026, 5, 14) << QList<int>{} << ten << 72.0 << 0;
    }
    void dayLinesStayInTheirCells()
    {
        QFETCH(QDate, date);
        QFETCH(QList<int>, days);
        QFETCH(QStringList, lines);
        QFETCH(double, size);
        QFETCH(int, shown);
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults();
        if (size > 0)
            HINFO1::PrintFontSize = size;
        CalendarMonth m = loadedMonth(date);
        if (days.isEmpty())
            for (int d = 1; d <= date.daysInMonth(); ++d)
                days << d;
        for (int d : days)
            for (int k = 1; k <= lines.size(); ++k)
                m.DayLines[std::size_t(d)][std::size_t(k)] = lines.at(k - 1);
        PrintDocument page;
        DrawMonthPage(m, page, nullptr);
        QCOMPARE(page.pageCount(), 1);
        QCOMPARE(TextsOutsideTheirCells(page.page(1), MonthPageCells(date)).join(QLatin1Char('\n')), QString());
        QCOMPARE(OverlappingTexts(page.page(1)), QStringList());
        QCOMPARE(TextsNearTheEdge(page, page.page(1)), QStringList());

        // The lines shown are the day's first ones, in order, each as much of its start as fits.
        const QList<PrintItem> shownLines = linesOfDay(page.page(1), date, days.first());
        QCOMPARE(shownLines.size(), shown);
        for (int k = 0; k < shown; ++k)
            QVERIFY2(!shownLines[k].text.isEmpty() && lines.at(k).startsWith(shownLines[k].text),
                     qPrintable(shownLines[k].text));
    }

    void tableLook()
    {
        TestEnvironment env;
        CalendarMonth m = loadedMonth(QDate(2026, 3, 1)); // a Sunday
        PrintDocument page;
        DrawMonthPage(m, page, nullptr);
        const PrintPage &p = page.page(1);
        QCOMPARE(page.layout(), MonthPage::layout());
        QCOMPARE(page.pageWidth(), 12240.0);
        QCOMPARE(page.pageHeight(), 15840.0);

        const QList<QRectF> selected = fills(p, MonthPage::kSelectedColor);
        QCOMPARE(selected, (QList<QRectF>{QRectF(kLeft, 2720, 1613, 2232)}));
        QCOMPARE(fills(p, MonthPage::kSundayColor).size(), 4); // the other Sundays
        for (const QRectF &r : fills(p, MonthPage::kSundayColor))
            QCOMPARE(r.left(), kLeft);
        const QList<QRectF> head = fills(p, MonthPage::kHeadColor);
        QCOMPARE(head.first(), QRectF(kLeft, 2000, 1613, 720));

        const PrintItem sun = textsOf(p, QStringLiteral("Sun")).first();
        QCOMPARE(sun.font, (PrintFont{QStringLiteral("Times New Roman"), 24, true, false}));
        QVERIFY(qAbs(sun.box.center().x() - (kLeft + 1613 / 2.0)) < 1);
        QVERIFY(qAbs(sun.box.center().y() - 2360) < 1);
        const PrintItem one = textsOf(p, QStringLiteral("1")).first();
        QCOMPARE(one.font, (PrintFont{QStringLiteral("Times New Roman"), 24, true, true}));
        const PrintItem two = textsOf(p, QStringLiteral("2")).first();
        QCOMPARE(two.font, (PrintFont{QStringLiteral("Times New Roman"), 24, false, true}));
        QCOMPARE(two.box.topLeft(), QPointF(kLeft + 1613 + 60, 2720 + 60));
        QCOMPARE(two.color, QColor(Qt::black));

        const PrintItem title = textsOf(p, QStringLiteral("March 2026")).first();
        QCOMPARE(title.font, (PrintFont{QStringLiteral("Times New Roman"), 26, true, true}));
        QCOMPARE(title.box.top(), 360.0);
        QVERIFY(qAbs(title.box.center().x() - 6120) < 1);

        // Align Right moves the day numbers, not the head texts.
        m.NumberAlignment = 1;
        DrawMonthPage(m, page, nullptr);
        const PrintItem twoRight = textsOf(page.page(1), QStringLiteral("2")).first();
        QCOMPARE(twoRight.box.right(), kLeft + 2 * 1613 - 60.0);
        QCOMPARE(twoRight.box.top(), 2720 + 60.0);
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Sun")).first().box, sun.box);
    }

    void namesAndLabel()
    {
        QCOMPARE(DateLabelText(QDate(2026, 3, 14)), QStringLiteral("Saturday - March 14, 2026"));
        QCOMPARE(MonthKeyOf(QDate(2026, 3, 14)), QStringLiteral("202603"));
        QCOMPARE(MonthKeyOf(QDate(1753, 11, 1)), QStringLiteral("175311"));
        QCOMPARE(MonthFileName(QStringLiteral("202603")), QStringLiteral("202603.Fil"));
    }

    // A six-row month with ten lines on every day: the 31st, in the last row, shows the lines
    // its cell holds, as every day does, the last of them above the table's bottom border.
    void fullSixRowMonthStaysOnOnePage()
    {
        TestEnvironment env;
        CalendarPrintGroup::SetDefaults();
        CalendarMonth m = loadedMonth(QDate(2026, 5, 31));
        for (int d = 1; d <= 31; ++d)
            for (int k = 1; k <= 10; ++k)
                m.DayLines[std::size_t(d)][std::size_t(k)] = QStringLiteral("Day %1 line %2 runs on and on past its cell").arg(d).arg(k);
        PrintDocument page;
        DrawMonthPage(m, page, nullptr);
        QCOMPARE(page.pageCount(), 1);
        const QList<PrintItem> lines = linesOfDay(page.page(1), QDate(2026, 5, 31), 31);
        QCOMPARE(lines.size(), linesOfDay(page.page(1), QDate(2026, 5, 31), 24).size());
        QVERIFY(QStringLiteral("Day 31 line 7 runs on and on past its cell").startsWith(lines.last().text));
        const double tableBottom = 1100 + 720 + 6 * 2232.0;
        QVERIFY(lines.last().box.bottom() <= tableBottom - PrintDocument::kLinePen / 2);
        QVERIFY(lines.last().box.bottom() > tableBottom - 2 * lines.last().box.height());
        QCOMPARE(TextsBetween(page.page(1), tableBottom, page.pageHeight()).items.size(), 0);
    }

    void entryBoxes()
    {
        TestEnvironment env;
        QStringList items(310);
        items[13 * 10 + 0] = QStringLiteral("  Dentist  "); // day 14
        items[13 * 10 + 9] = QStringLiteral("tenth");
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")),
                          monthFileOf(items, {"\"Arial\"", "12", "#FALSE#", "#FALSE#", "#FALSE#", "#FALSE#", "255"})));
        CalendarMonth m;
        m.SelectedDate = QDate(2026, 3, 14);
        FakeEntryBoxes boxes;
        PrintDocument page;

        // Not loaded: the file is read and the boxes get the day's lines as they stand.
        DrawMonthPage(m, page, &boxes);
        QVERIFY(m.LoadedFlag);
        QCOMPARE(m.MonthKey, QStringLiteral("202603"));
        QCOMPARE(boxes.texts[0], QStringLiteral("  Dentist  "));
        QCOMPARE(boxes.texts[9], QStringLiteral("tenth"));
        QCOMPARE(boxes.textsSet, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(boxes.color, 255u);
        QCOMPARE(boxes.font.name, QStringLiteral("MS Sans Serif")); // only Font and Auto Size change it
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Dentist")).first().font.name, QStringLiteral("Arial"));

        // Loaded: the lines in memory are drawn, the boxes keep their texts.
        boxes.textsSet.clear();
        m.DayLines[14][1] = QStringLiteral("Typed in");
        DrawMonthPage(m, page, &boxes);
        QVERIFY(boxes.textsSet.isEmpty());
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Typed in")).size(), 1);

        // A month without a file: nothing placed, the boxes untouched, the default font.
        m.SelectedDate = QDate(2026, 4, 14);
        m.LoadedFlag = false;
        boxes.color = 0;
        DrawMonthPage(m, page, &boxes);
        QVERIFY(boxes.textsSet.isEmpty());
        QCOMPARE(boxes.color, 0u);
        QCOMPARE(m.MonthKey, QStringLiteral("202604"));
        QCOMPARE(HINFO1::PrintFontName.toText(), QStringLiteral("Times New Roman"));
        QCOMPARE(textsOf(page.page(1), QStringLiteral("Typed in")).size(), 0);
    }

    void autoSize_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("size");
        QStringList shortLines(310, QStringLiteral("Tea"));
        QTest::newRow("short lines, default font") << monthFileOf(shortLines, defaultFontItems()) << 11;
        QTest::newRow("600 short items") << monthFileOf(QStringList(600, QStringLiteral("i"))) << 72;
        QTest::newRow("only empty items") << monthFileOf(QStringList(317)) << 9;
        QStringList longLine(310);
        longLine[42] = QString(60, QLatin1Char('m'));
        QTest::newRow("one long line") << monthFileOf(longLine, defaultFontItems()) << 1;
    }
    void autoSize()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, size);
        TestEnvironment env;
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), file));
        CalendarMonth m;
        m.SelectedDate = QDate(2026, 3, 14);
        FakeEntryBoxes boxes;
        PrintDocument page;
        DrawMonthPage(m, page, &boxes);
        CalendarPrintGroup::SetDefaults(); // the page font now is Times New Roman 9
        m.DayLines[14][1] = QStringLiteral("typed, not entered");
        m.ChangedFlag = 0;

        QVERIFY(AutoSizeFont(m, page, &boxes));
        QCOMPARE(HINFO1::PrintFontSize.toInt(), size);
        QCOMPARE(boxes.font.size, double(size));
        QCOMPARE(boxes.font.name, HINFO1::PrintFontName.toText());
        QCOMPARE(m.DayLines[14][1], itemAt(file, 130));
        QCOMPARE(m.ChangedFlag, 0);
        QCOMPARE(readFile(env.programFile(QStringLiteral("202603.Fil"))), file);
    }

    void autoSizeReadsAtMost500Items()
    {
        TestEnvironment env;
        QStringList items;
        for (int i = 1; i <= 600; ++i)
            items << QStringLiteral("%1").arg(i);
        QVERIFY(writeFile(env.programFile(QStringLiteral("202603.Fil")), monthFileOf(items)));
        CalendarMonth m;
        m.SelectedDate = QDate(2026, 3, 14);
        PrintDocument page;
        QVERIFY(AutoSizeFont(m, page, nullptr));
        QCOMPARE(m.DayLines[32][7], QStringLiteral("317"));
        QCOMPARE(m.DayLines[50][10], QStringLiteral("500"));
    }

    void autoSizeWithoutAFileChangesNothing()
    {
        TestEnvironment env;
        CalendarMonth m = loadedMonth(QDate(2026, 3, 14));
        m.DayLines[1][1] = QStringLiteral("kept");
        HINFO1::PrintFontSize = qint32(15);
        PrintDocument page;
        FakeEntryBoxes boxes;
        QVERIFY(!AutoSizeFont(m, page, &boxes));
        QCOMPARE(m.DayLines[1][1], QStringLiteral("kept"));
        QCOMPARE(HINFO1::PrintFontSize.toInt(), 15);
        QCOMPARE(page.pageCount(), 0);
        QVERIFY(boxes.textsSet.isEmpty());
    }
};

QTEST_MAIN(TestMonthPage)
#include "tst_month_page.moc"
