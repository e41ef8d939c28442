// The planner's month printout, read from the document's display list: its header and frame on
// every page, its columns and the rows carried over pages.
#include "platform/fonts.h"
#include "printout_fixtures.h"

class TestPlannerMonthPrintout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    // Month: entries too wide for the room right of their place wrap within the Appointment
    // column, from W / 3.3, a word wider than the column breaking inside it; nothing prints over
    // a rule, a time or another entry, and no letter is lost.
    void monthEntriesKeepToTheirColumn_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("14 points") << 14.0 << false;
        QTest::newRow("28 points") << 28.0 << false;
        QTest::newRow("10 points, landscape") << 10.0 << true;
    }
    void monthEntriesKeepToTheirColumn()
    {
        QFETCH(double, size);
        QFETCH(bool, landscape);
        const QList<MonthListRow> rows{
            {DayLabel(2), QStringLiteral("9:00 AM"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs")},
            {DayLabel(22), QStringLiteral("7:00 PM"), QStringLiteral("Wrap presents W W W W W W W W W W W W W W W W W W")},
            {QString(), QStringLiteral("11:00 PM"), QStringLiteral("Bed")}};
        PrintDocument doc;
        if (landscape)
            doc.setOrientation(PageOrientation::Landscape);
        BuildMonthPrintout(doc, times(size), QDate(2026, 12, 2), QDate(2026, 12, 1), rows, false);
        const double w = doc.pageWidth();
        QStringList printed;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            QList<double> rules; // across the page: the frame's top, under the As-of line and the
            for (const QLineF &l : itemsOf(doc, p).lines) // headings, the bottom
                if (l.y1() == l.y2())
                    rules << l.y1();
            std::sort(rules.begin(), rules.end());
            QCOMPARE(rules.size(), 4);
            const QList<QRectF> cells = QList<QRectF>{QRectF(QPointF(100, rules[0]), QPointF(w - 100, rules[2]))}
                + CellsBetweenRules({100, w / 8.5, w / 3.5, w - 100}, {rules[2], rules[3]});
            QCOMPARE(TextsOutsideTheirCells(doc.page(p), cells).join(QLatin1Char('\n')), QString());
            QCOMPARE(OverlappingTexts(doc.page(p)), QStringList());
            for (const PrintItem &t : itemsOf(doc, p).texts) {
                if (t.box.top() < rules[2])
                    continue; // the header
                printed << t.text;
                if (t.box.left() > w / 3.5)
                    QCOMPARE(t.box.left(), w / 3.3);
            }
        }
        QStringList given;
        for (const MonthListRow &row : rows)
            given << row.day << row.time << row.entry;
        QCOMPARE(inkOf(printed), inkOf(given));
    }

    // Month: a day label breaks only where it is wider than its column, its leading blank taking
    // no line of its own; a time only at its blank, at every print font. Where the time column
    // cannot hold the widest word of the month's times, and "12:00" at the least, its rule moves
    // right just enough and the entries with it, the times and "Time" centred in the wider
    // column and "Appointment/Activity" in what is left; the Day column keeps its place. A time
    // word wider than any column the page could give breaks inside its column. Nothing leaves
    // its cell.
    void monthLabelsAndTimesPrintWhole_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("widest"); // the word the time column must hold whole
        QTest::addColumn<bool>("whole");
        for (const double size : {4.0, 10.0, 14.0, 20.0, 28.0, 44.0, 72.0})
            QTest::newRow(QByteArray::number(size) + " pt") << size << DayLabel(2) << "12:00 AM" << "12:00" << true;
        QTest::newRow("28 pt, a label wider than its column") << 28.0 << DayLabel(22) << "12:00 AM" << "12:00" << true;
        QTest::newRow("72 pt, a time wider than 12:00") << 72.0 << DayLabel(2) << "WWWW PM" << "WWWW" << true;
        QTest::newRow("72 pt, only shorter times") << 72.0 << DayLabel(2) << "9:00 AM" << "12:00" << true;
        QTest::newRow("72 pt, a time wider than any column") << 72.0 << DayLabel(2) << "WWWWWWWW" << "12:00" << false;
    }
    void monthLabelsAndTimesPrintWhole()
    {
        QFETCH(double, size);
        QFETCH(QString, label);
        QFETCH(QString, time);
        QFETCH(QString, widest);
        QFETCH(bool, whole);
        PrintDocument doc;
        BuildMonthPrintout(doc, times(size), QDate(2026, 12, 2), QDate(2026, 12, 1),
                           {{label, time, QStringLiteral("lunch")}}, false);
        KeepForLooking(doc);
        QCOMPARE(doc.pageCount(), 1);
        const double w = doc.pageWidth();
        const double pad = PrintDocument::kCellPadding;
        const QList<double> rules = RulesAcross(doc.page(1));
        const QList<double> across = RulesDown(doc.page(1));
        QCOMPARE(rules.size(), 4);
        QCOMPARE(across.size(), 4);
        QCOMPARE(across[1], w / 8.5);
        const double rule = across[2];
        const double need = widthAt(size, widest);
        if (need <= w / 3.5 - w / 8.5 - 2 * pad)
            QCOMPARE(rule, w / 3.5);
        else // just enough
            QVERIFY2(qAbs(rule - (w / 8.5 + 2 * pad + need)) < 0.5, qPrintable(QString::number(rule)));
        const double centre = rule == w / 3.5 ? w / 5 : (w / 8.5 + rule) / 2;
        const QList<QRectF> cells = ColumnsBetween(across, rules[1], rules[2])
            + CellsBetweenRules(across, {rules[2], rules[3]});
        QCOMPARE(PageLayoutFaults(doc, 1, rules[1], cells).join(QLatin1Char('\n')), QString());

        QStringList headings;
        for (const PrintItem &t : TextsBetween(doc.page(1), rules[1], rules[2]).items) {
            headings << t.text;
            if (t.text == QLatin1String("Time"))
                verifyCentred(t, centre);
            else if (t.box.left() > rule)
                verifyCentred(t, rule == w / 3.5 ? w / 1.6 : (rule + w - 100) / 2);
        }
        QVERIFY2(headings.contains(QStringLiteral("Time")), qPrintable(headings.join('|')));
        QStringList day, timeTexts, entries;
        for (const PrintItem &t : TextsBetween(doc.page(1), rules[2], H).items) {
            if (t.box.left() < w / 8.5) {
                day << t.text;
            } else if (t.box.left() < rule) {
                timeTexts << t.text;
                verifyCentred(t, centre);
            } else {
                entries << t.text;
                QCOMPARE(t.box.left(), rule + w / 3.3 - w / 3.5);
            }
        }
        const QString labelText = label.trimmed();
        QCOMPARE(day.join(QString()).remove(QLatin1Char(' ')), labelText);
        if (widthAt(size, labelText) <= w / 8.5 - pad - 360)
            QCOMPARE(day.size(), 1);
        else
            QVERIFY(day.size() > 1);
        if (whole)
            QCOMPARE(timeTexts.join(QLatin1Char(' ')), time);
        else
            QCOMPARE(timeTexts.join(QString()), time);
        QCOMPARE(entries, QStringList{"lunch"});
    }

    // Month: every day label, 1st to 31st, and every weekday name prints whole wherever it is no
    // wider than its Day column, from a quarter inch off the paper's edge to the column's right
    // rule (less a cell's padding), on Letter and A4 at each size the font dialog takes; a wider
    // one breaks inside the column, no letter lost. No row passes the bottom rule.
    void monthDayLabelsBreakOnlyWhereWiderThanTheirColumn_data()
    {
        QTest::addColumn<bool>("a4");
        QTest::addColumn<double>("size");
        for (const bool a4 : {false, true})
            for (int size = 4; size <= 72; ++size)
                QTest::addRow("%s, %d pt", a4 ? "A4" : "Letter", size) << a4 << double(size);
    }
    void monthDayLabelsBreakOnlyWhereWiderThanTheirColumn()
    {
        QFETCH(bool, a4);
        QFETCH(double, size);
        QStringList labels;
        for (int day = 1; day <= 31; ++day)
            labels << DayLabel(day);
        labels << QStringList{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
        QList<MonthListRow> rows;
        for (const QString &label : std::as_const(labels))
            rows.append({label, QStringLiteral("9:00 AM"), QStringLiteral("x")});
        PrintDocument doc;
        if (a4)
            doc.setPaper(QPageSize(QPageSize::A4));
        BuildMonthPrintout(doc, times(size), QDate(2026, 12, 2), QDate(2026, 12, 1), rows, false);
        KeepForLooking(doc);
        const double w = doc.pageWidth();
        const double left = 360;
        const double right = w / 8.5 - PrintDocument::kCellPadding;
        const double bottom = doc.pageHeight() - doc.marginBottom();
        QList<PrintItem> day;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<double> rules = RulesAcross(doc.page(p));
            QCOMPARE(rules.size(), 4);
            QCOMPARE(rules[3], bottom);
            for (const PrintItem &t : TextsBetween(doc.page(p), rules[2], H).items) {
                QVERIFY2(t.box.bottom() <= bottom + 0.01, qPrintable(TextPlace(t)));
                if (t.box.left() < w / 8.5)
                    day << t;
            }
        }
        for (const QString &label : std::as_const(labels)) {
            const QString whole = label.trimmed();
            QString joined;
            qsizetype pieces = 0;
            while (joined.size() < whole.size() && !day.isEmpty()) {
                const PrintItem piece = day.takeFirst();
                joined += QString(piece.text).remove(QLatin1Char(' '));
                ++pieces;
                // Only a lone letter wider than the whole column can pass its right rule.
                QVERIFY2(piece.box.left() >= left - 0.01
                             && (piece.box.right() <= right + 0.01 || piece.text.trimmed().size() == 1),
                         qPrintable(TextPlace(piece)));
            }
            QCOMPARE(joined, whole);
            const double width = widthAt(size, whole);
            QVERIFY2((pieces == 1) == (width <= right - left),
                     qPrintable(QStringLiteral("%1, %2 wide, in %3 pieces in a column %4 wide")
                                    .arg(whole).arg(width).arg(pieces).arg(right - left)));
        }
    }

    // December 2012 printed on January 28, 2013: 60 rows over several pages, each page with the
    // header, the frame and the column lines; rows start above the bottom reserve.
    void monthOverPages()
    {
        PrintDocument doc;
        const QList<MonthListRow> rows = monthRows(60);
        BuildMonthPrintout(doc, times(14), QDate(2012, 12, 5), QDate(2013, 1, 28), rows, false);
        QVERIFY(doc.pageCount() >= 2);
        QVERIFY(doc.autoPageBreak());
        const double top = 1440 + 300;
        const double bottom = H - 1440;
        const double lowestStart = bottom - 2 * widthAt(14, QStringLiteral("P"));
        qsizetype next = 0;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const Page page = itemsOf(doc, p);
            const PrintItem &title = page.texts[0];
            QCOMPARE(title.text, QStringLiteral("Monthly Calendar For December, 2012"));
            QCOMPARE(title.font.size, 16.0);
            QCOMPARE(title.box.top(), top);
            verifyCentred(title, W / 2);
            const PrintItem &asOf = page.texts[1];
            QCOMPARE(asOf.text, QStringLiteral("As of  January 28, 2013"));
            QCOMPARE(asOf.font.size, 12.0);
            verifyCentred(asOf, W / 2);
            const double ruleY = asOf.box.top() + lineHeightAt(12);
            const QList<std::pair<QString, double>> headings{{"Day", W / 17}, {"Time", W / 5}, {"Appointment/Activity", W / 1.6}};
            for (int i = 0; i < 3; ++i) {
                const PrintItem &h = page.texts[2 + i];
                QCOMPARE(h.text, headings[i].first);
                QCOMPARE(h.font, (PrintFont{QStringLiteral("Times New Roman"), 14}));
                QCOMPARE(h.box.top(), ruleY + 10);
                verifyCentred(h, headings[i].second);
            }
            const double headRule = ruleY + 10 + lineHeightAt(14);
            QCOMPARE(page.lines, (QList<QLineF>{{100, top, W - 100, top},
                                                {100, top, 100, bottom},
                                                {W - 100, top, W - 100, bottom},
                                                {100, ruleY, W - 100, ruleY},
                                                {W / 8.5, ruleY, W / 8.5, bottom},
                                                {W / 3.5, ruleY, W / 3.5, bottom},
                                                {100, headRule, W - 100, headRule},
                                                {100, bottom, W - 100, bottom}}));
            const QList<PrintItem> cells = page.texts.mid(5);
            double rowTop = headRule + 10;
            for (qsizetype i = 0; i < cells.size(); ++next, rowTop += lineHeightAt(14)) {
                const MonthListRow &row = rows.at(next);
                if (!row.day.isEmpty()) { // a day's further rows have an empty Day cell
                    QCOMPARE(cells[i].text, row.day);
                    QCOMPARE(cells[i++].box.topLeft(), QPointF(W / 30, rowTop));
                }
                QCOMPARE(cells[i].text, row.time);
                verifyCentred(cells[i++], W / 5);
                QCOMPARE(cells[i].text, row.entry);
                QCOMPARE(cells[i++].box.topLeft(), QPointF(W / 3.3, rowTop));
                QVERIFY(rowTop < lowestStart);
                QVERIFY(rowTop + lineHeightAt(14) <= bottom);
            }
            // The next row would have started too low, or ended below the bottom rule.
            if (p < doc.pageCount())
                QVERIFY(rowTop >= lowestStart || rowTop + lineHeightAt(14) > bottom);
        }
        QCOMPARE(next, rows.size());

        // Without grid lines nothing is drawn and every text stands where it stood.
        PrintDocument plain;
        BuildMonthPrintout(plain, times(14), QDate(2012, 12, 5), QDate(2013, 1, 28), rows, true);
        QCOMPARE(plain.pageCount(), doc.pageCount());
        for (int p = 1; p <= doc.pageCount(); ++p) {
            QVERIFY(itemsOf(plain, p).lines.isEmpty());
            const QList<PrintItem> a = itemsOf(doc, p).texts, b = itemsOf(plain, p).texts;
            QCOMPARE(a.size(), b.size());
            for (qsizetype i = 0; i < a.size(); ++i)
                QVERIFY(a[i].text == b[i].text && a[i].box == b[i].box);
        }
    }

    // A month without entries prints the grid's one empty row under one header.
    void emptyMonth()
    {
        PrintDocument doc;
        BuildMonthPrintout(doc, times(14), QDate(2026, 2, 1), QDate(2026, 3, 14), {}, false);
        QCOMPARE(doc.pageCount(), 1);
        const Page page = itemsOf(doc, 1);
        QCOMPARE(page.lines.size(), 8);
        QCOMPARE(page.texts.size(), 5); // the empty row shows nothing
        QCOMPARE(page.texts[0].text, QStringLiteral("Monthly Calendar For February, 2026"));
        QCOMPARE(page.texts[1].text, QStringLiteral("As of  March 14, 2026"));
    }

    // A page with no room for the header and a row still prints every row, one a page.
    void pageTooShortEnds()
    {
        PrintDocument doc;
        doc.setMarginTop(7500);
        doc.setMarginBottom(7500);
        BuildMonthPrintout(doc, times(14), QDate(2026, 1, 1), QDate(2026, 1, 2), monthRows(5), false);
        QCOMPARE(doc.pageCount(), 5);
        for (int p = 1; p <= 5; ++p) {
            const QList<PrintItem> texts = itemsOf(doc, p).texts;
            QCOMPARE(texts.size(), p % 2 ? 8 : 7); // every second row has no day label
            QCOMPARE(texts.last().text, QStringLiteral("Entry %1").arg(p));
        }
    }
};

QTEST_MAIN(TestPlannerMonthPrintout)
#include "tst_month_printout.moc"
