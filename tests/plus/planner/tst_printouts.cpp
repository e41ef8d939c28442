// The planner's day printouts, and what all three printouts keep to at every print font, read
// from the document's display list: what is printed, where, in which font, and which lines are
// drawn. The month's own tests are in tst_month_printout.cpp.
#include "platform/fonts.h"
#include "printout_fixtures.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>

namespace {

enum Layout { OneColumn, TwoColumns, MonthLayout };

DayBoxes slotsFilled(const QList<std::tuple<int, QString, QString>> &filled)
{
    DayBoxes boxes;
    for (const auto &[n, time, entry] : filled) {
        boxes.times[n] = time;
        boxes.entries[n] = entry;
    }
    return boxes;
}

// The entries of `count` slots from slot `first`.
QStringList entriesOf(const DayBoxes &boxes, int first, int count)
{
    return QStringList(boxes.entries.begin() + first, boxes.entries.begin() + first + count);
}

// A word as long as a planner entry may be (45 characters).
const QString kLongestWord = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");

// Where the first printed line of `text` starts across the page.
double firstLeftOf(const PrintDocument &doc, const QString &text)
{
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const PrintItem &item : doc.page(p).items)
            if (item.kind == PrintItem::Text && !item.text.isEmpty() && text.startsWith(item.text))
                return item.box.left();
    return -1;
}

} // namespace

class TestPlannerPrintout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    // Only a time in the 4th slot: the title at S + 2 centred on the page, the underlined
    // headings, and the time right below them.
    void dayWithOneTime()
    {
        PrintDocument doc;
        BuildDayPrintoutOneColumn(doc, times(10), QDate(2026, 3, 14),
                                  slotsFilled({{3, QStringLiteral("9:30 AM"), QString()}}));
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(!doc.isOpen());
        const Page page = itemsOf(doc, 1);
        QVERIFY(page.lines.isEmpty());
        QCOMPARE(page.texts.size(), 4);
        const PrintItem &title = page.texts[0];
        QCOMPARE(title.text, QStringLiteral("Appointments/Activities For Saturday, March 14, 2026"));
        QCOMPARE(title.font, (PrintFont{QStringLiteral("Times New Roman"), 12}));
        verifyCentred(title, W / 2);
        QCOMPARE(title.box.top(), 1440 + lineHeightAt(12)); // under an empty line
        const double headingTop = title.box.top() + lineHeightAt(12) + lineHeightAt(8) + 10;
        const QList<std::pair<QString, double>> headings{{"Time", W / 10}, {"Appointment/Activity", W / 3}};
        for (int i = 0; i < 2; ++i) {
            const PrintItem &h = page.texts[1 + i];
            QCOMPARE(h.text, headings[i].first);
            QCOMPARE(h.font, (PrintFont{QStringLiteral("Times New Roman"), 10, false, false, true}));
            QCOMPARE(h.box.top(), headingTop);
            verifyCentred(h, headings[i].second);
        }
        const PrintItem &time = page.texts[3];
        QCOMPARE(time.text, QStringLiteral("9:30 AM"));
        QCOMPARE(time.font, (PrintFont{QStringLiteral("Times New Roman"), 10}));
        QCOMPARE(time.box.top(), headingTop + lineHeightAt(10) + 10);
        verifyCentred(time, W / 10);
        QCOMPARE(time.color, QColor(Qt::black));
    }

    // Slots without text are left out, so the printed ones follow each other.
    void oneColumnRows_data()
    {
        QTest::addColumn<DayBoxes>("boxes");
        QTest::addColumn<QStringList>("printed"); // "text@x" for each text below the headings
        const QString w6 = QString::number(W / 6);
        QTest::newRow("slots 3 and 10")
            << slotsFilled({{3, "8:00 AM", "Gym"}, {10, "6:00 PM", "Dinner"}})
            << QStringList{"8:00 AM@c" + QString::number(W / 10), "Gym@" + w6,
                           "6:00 PM@c" + QString::number(W / 10), "Dinner@" + w6};
        QTest::newRow("an entry alone") << slotsFilled({{0, "", "Call Ann"}}) << QStringList{"Call Ann@" + w6};
        QTest::newRow("blanks only") << slotsFilled({{13, "", " "}}) << QStringList{" @" + w6};
    }
    void oneColumnRows()
    {
        QFETCH(DayBoxes, boxes);
        QFETCH(QStringList, printed);
        PrintDocument doc;
        BuildDayPrintoutOneColumn(doc, times(10), QDate(2026, 3, 14), boxes);
        const QList<PrintItem> texts = itemsOf(doc, 1).texts.mid(3);
        QStringList seen;
        double top = itemsOf(doc, 1).texts[1].box.top() + lineHeightAt(10) + 10;
        for (const PrintItem &t : texts) {
            const bool centred = t.text.contains(QLatin1String(":00"));
            seen << t.text + "@" + (centred ? "c" + QString::number(qRound(t.box.center().x() * 1000) / 1000.0)
                                            : QString::number(t.box.left()));
            if (t.box.top() != top)
                top += lineHeightAt(10);
            QCOMPARE(t.box.top(), top);
        }
        QCOMPARE(seen, printed);
    }

    // Only slot 9: one row, empty on the left; a right-hand entry alone is printed too.
    void twoColumns()
    {
        PrintDocument doc;
        BuildDayPrintoutTwoColumns(doc, times(10), QDate(2026, 3, 14),
                                   slotsFilled({{9, "9:00 PM", "Choir"}, {12, "", "Read"}}));
        const Page page = itemsOf(doc, 1);
        QCOMPARE(page.texts.size(), 1 + 4 + 3);
        const QList<std::pair<QString, double>> headings{
            {"Time", W / 20}, {"Appointment/Activity", W / 3.55}, {"Time", W / 1.85}, {"Appointment/Activity", W / 1.3}};
        const double headingTop = page.texts[1].box.top();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(page.texts[1 + i].text, headings[i].first);
            QVERIFY(page.texts[1 + i].font.underline);
            QCOMPARE(page.texts[1 + i].box.top(), headingTop);
            verifyCentred(page.texts[1 + i], headings[i].second);
        }
        const double rowTop = headingTop + lineHeightAt(10) + 10;
        QCOMPARE(page.texts[5].text, QStringLiteral("9:00 PM"));
        verifyCentred(page.texts[5], W / 1.85);
        QCOMPARE(page.texts[5].box.top(), rowTop);
        QCOMPARE(page.texts[6].text, QStringLiteral("Choir"));
        QCOMPARE(page.texts[6].box.left(), W / 1.65);
        QCOMPARE(page.texts[6].box.top(), rowTop);
        QCOMPARE(page.texts[7].text, QStringLiteral("Read"));
        QCOMPARE(page.texts[7].box.topLeft(), QPointF(W / 1.65, rowTop + lineHeightAt(10)));
        QVERIFY(!page.texts[7].font.underline);
    }

    // Long texts in every slot: each entry wraps within its own column, from its entry place (or
    // right of it, where its time needs the room) to the column's edge (the left one ends where
    // the right-hand time's cell begins), and no text prints over another; nothing is lost.
    void twoColumnsKeepToTheirColumns_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("entry");
        const QString words = QStringLiteral("This is a very long entry that goes past the");
        QTest::newRow("10 points") << 10.0 << false << words;
        QTest::newRow("20 points") << 20.0 << false << words;
        QTest::newRow("8 points, landscape") << 8.0 << true << words;
        QTest::newRow("one long word") << 10.0 << false << QString(45, QLatin1Char('W'));
    }
    void twoColumnsKeepToTheirColumns()
    {
        QFETCH(double, size);
        QFETCH(bool, landscape);
        QFETCH(QString, entry);
        DayBoxes boxes;
        qsizetype letters = 0;
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            boxes.times[n] = QStringLiteral("10:00 PM");
            boxes.entries[n] = entry;
            letters += QString(boxes.times[n] + entry).remove(QLatin1Char(' ')).size();
        }
        PrintDocument doc;
        if (landscape)
            doc.setOrientation(PageOrientation::Landscape);
        BuildDayPrintoutTwoColumns(doc, times(size), QDate(2026, 3, 14), boxes);
        const double w = doc.pageWidth();
        const double columnEnd = 2 * w / 1.85 - w / 1.65;
        // The left entries start right of their place where their time needs the room.
        const double leftEntries = firstLeftOf(doc, entry);
        QVERIFY(leftEntries >= w / 9);
        qsizetype printed = 0;
        double rowsTop = H;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            QCOMPARE(OverlappingTexts(doc.page(p)), QStringList());
            for (const PrintItem &t : itemsOf(doc, p).texts) {
                printed += QString(t.text).remove(QLatin1Char(' ')).size();
                if (t.font.underline)
                    rowsTop = t.box.bottom();
                if (p == 1 && t.box.top() < rowsTop)
                    continue; // the title and the headings
                // Entries from their places to their column's edge, times centred in theirs.
                const double x = t.box.left();
                if (qAbs(x - leftEntries) < 0.01)
                    QVERIFY2(t.box.right() <= columnEnd + 0.01, qPrintable(t.text));
                else if (qAbs(x - w / 1.65) < 0.01)
                    QVERIFY2(t.box.right() <= w - doc.marginRight() + 0.01, qPrintable(t.text));
                else // centred on their places, or moved right to a quarter inch from the edge
                    QVERIFY2(qAbs(t.box.center().x() - w / 20) < 0.5 || qAbs(t.box.center().x() - w / 1.85) < 0.5
                                 || qAbs(x - 360) < 0.01,
                             qPrintable(QStringLiteral("%1 at %2").arg(t.text).arg(x)));
            }
        }
        const qsizetype title = QStringLiteral("Appointments/ActivitiesForSaturday,March14,2026").size();
        const qsizetype headings = 2 * QStringLiteral("TimeAppointment/Activity").size();
        QCOMPARE(printed, title + headings + letters);
    }

    // One column: an entry too wide for the room right of its place wraps there, its first line
    // beside its time; it never moves left of W / 6 nor runs past the right margin.
    void oneColumnEntriesKeepToTheirColumn_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("entry");
        // The planner's boxes are bold, and so is its day printout.
        QTest::newRow("45 W at 10 points bold") << 10.0 << true << QString(45, QLatin1Char('W'));
        QTest::newRow("45 W at 14 points") << 14.0 << false << QString(45, QLatin1Char('W'));
        QTest::newRow("words at 20 points") << 20.0 << false << QStringLiteral("Wrap presents W W W W W W W W W W W W W W W W W W");
    }
    void oneColumnEntriesKeepToTheirColumn()
    {
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QString, entry);
        const DayBoxes boxes = slotsFilled({{0, "10:00 PM", entry}, {1, "10:30 PM", "Call Ann"}});
        PlannerPrintGroup group = times(size);
        group.font.bold = bold;
        PrintDocument doc;
        BuildDayPrintoutOneColumn(doc, group, QDate(2026, 12, 2), boxes);
        QCOMPARE(doc.pageCount(), 1);
        const QList<PrintItem> texts = itemsOf(doc, 1).texts;
        const qsizetype heading = std::find_if(texts.begin(), texts.end(), [](const PrintItem &t) {
            return t.text == QLatin1String("Appointment/Activity");
        }) - texts.begin(); // the title above may take two lines
        const double bodyTop = texts[heading].box.bottom() + 10;
        const QList<QRectF> cells{{0, 0, W, bodyTop},
                                  QRectF(QPointF(0, bodyTop), QPointF(W / 6, H)),
                                  QRectF(QPointF(W / 6, bodyTop), QPointF(W - 1440, H))};
        QCOMPARE(TextsOutsideTheirCells(doc.page(1), cells).join(QLatin1Char('\n')), QString());
        QCOMPARE(OverlappingTexts(doc.page(1)), QStringList());
        const QList<PrintItem> rows = texts.mid(heading + 1);
        QVERIFY(QStringLiteral("10:00 PM").startsWith(rows[0].text)); // it may wrap in its column
        QCOMPARE(rows[1].box.topLeft(), QPointF(W / 6, rows[0].box.top()));
        QStringList printed;
        for (const PrintItem &t : rows)
            printed << t.text;
        QCOMPARE(inkOf(printed), inkOf({"10:00 PM", entry, "10:30 PM", "Call Ann"}));
    }

    // At every print font from the smallest to the largest, in every printout: each page opens
    // with the title and headings, the title between the page's margins, each of its lines
    // centred on the page; headings and rows keep to their columns, above the bottom margin;
    // nothing leaves the paper, starts within a quarter inch of its edge or prints over another
    // text. Every page holds rows, and every entry reaches the paper whole, in order.
    void everyTextKeepsToItsColumnAndThePage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        for (const double size : {4.0, 10.0, 14.0, 20.0, 28.0, 72.0}) {
            const QByteArray points = " " + QByteArray::number(size) + " pt";
            QTest::newRow("day, one column" + points) << int(OneColumn) << size << false;
            QTest::newRow("day, two columns" + points) << int(TwoColumns) << size << false;
            QTest::newRow("month" + points) << int(MonthLayout) << size << false;
        }
        // Too narrow for a time whole on both sides and a "W" beside each: the right-hand
        // times break where they must, and still keep to their column.
        QTest::newRow("day, two columns 72 pt bold") << int(TwoColumns) << 72.0 << true;
    }
    void everyTextKeepsToItsColumnAndThePage()
    {
        QFETCH(int, layout);
        QFETCH(double, size);
        QFETCH(bool, bold);
        PlannerPrintGroup group = times(size);
        group.font.bold = bold;
        const QDate date(2026, 9, 16);
        DayBoxes boxes;
        const QStringList entries{"Pick up dry cleaning and groceries on the way", "Dentist",
                                  "Call Ann about the school trip next Wednesday"};
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            boxes.times[n] = QStringLiteral("%1:30 PM").arg(n % 12 + 1);
            boxes.entries[n] = entries[n % entries.size()];
        }
        // Fifteen days of ten entries each; one a day a word as long as an entry may be, which
        // breaks where its column ends.
        QList<MonthListRow> monthList;
        for (int day = 1; day <= 15; ++day)
            for (int k = 0; k < 10; ++k) {
                const QString call = QStringLiteral("Call Ann about the school trip #%1").arg(monthList.size() + 1);
                monthList.append(
                    {k ? QString() : DayLabel(day), QStringLiteral("10:30 AM"), k == 4 ? kLongestWord : call});
            }

        // The entry columns, from where their entries start, with the entries each must hold.
        struct EntryColumn {
            double left, right;
            QStringList entries, printed;
        };
        QList<EntryColumn> columns;
        PrintDocument doc;
        QStringList title{QStringLiteral("Appointments/Activities For Wednesday, September 16, 2026")};
        QList<double> across;
        if (layout == OneColumn) {
            BuildDayPrintoutOneColumn(doc, group, date, boxes);
            // The entries start at their place, or right of it where their times need the room.
            const double entriesLeft = firstLeftOf(doc, entries[0]);
            QVERIFY(entriesLeft >= W / 6);
            across = {0, entriesLeft, W - 1440};
            columns = {{entriesLeft, W, entriesOf(boxes, 0, 14), {}}};
        } else if (layout == TwoColumns) {
            BuildDayPrintoutTwoColumns(doc, group, date, boxes);
            // Each side's entries start at their place, or right of it where their time needs
            // the room; the left ones end before the right-hand time's cell, which starts as far
            // left of its centre as its entries' place lies right of it, or further left where
            // its side has too little room for its times.
            const double leftEntries = firstLeftOf(doc, entries[0]);
            const double rightEntries = firstLeftOf(doc, entries[1]);
            QVERIFY(leftEntries >= W / 9 && rightEntries >= W / 1.65);
            double rightTimes = 2 * W / 1.85 - W / 1.65;
            static const QRegularExpression timePiece(QStringLiteral("[0-9:]|^PM$"));
            for (int p = 1; p <= doc.pageCount(); ++p) {
                double rowsTop = 0; // below the title, which holds digits too
                for (const PrintItem &item : itemsOf(doc, p).texts)
                    if (item.font.underline)
                        rowsTop = qMax(rowsTop, item.box.bottom());
                for (const PrintItem &item : TextsBetween(doc.page(p), rowsTop, H).items)
                    if (item.text.contains(timePiece) && item.box.left() > leftEntries)
                        rightTimes = qMin(rightTimes, item.box.left());
            }
            across = {0, leftEntries, rightTimes, rightEntries, W - 1440};
            columns = {{leftEntries, across[2], entriesOf(boxes, 0, 7), {}},
                       {rightEntries, W, entriesOf(boxes, 7, 7), {}}};
        } else {
            BuildMonthPrintout(doc, group, date, QDate(2026, 9, 1), monthList, false);
            title = QStringList{QStringLiteral("Monthly Calendar For September, 2026"),
                                QStringLiteral("As of  September 01, 2026")};
            // The Day column keeps its place; the time rule stands at W / 3.5, or right of it
            // where the times need the room, the entries as far right of it as W / 3.3 lies.
            across = RulesDown(doc.page(1));
            QCOMPARE(across.size(), 4);
            QVERIFY(across[1] == W / 8.5 && across[2] >= W / 3.5);
            QStringList monthEntries;
            for (const MonthListRow &row : monthList)
                monthEntries << row.entry;
            columns = {{across[2] + W / 3.3 - W / 3.5, W, monthEntries, {}}};
        }
        KeepForLooking(doc);
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const PrintPage &page = doc.page(p);
            double headingsTop = 0;
            double rowsTop = 0;
            QList<QRectF> cells;
            if (layout == MonthLayout) {
                // The frame's top, the rules under the As-of line and under the headings, the bottom.
                const QList<double> rules = RulesAcross(page);
                QCOMPARE(rules.size(), 4);
                QCOMPARE(RulesDown(page), across);
                headingsTop = rules[1];
                rowsTop = rules[2];
                cells = ColumnsBetween(across, rules[1], rules[2]) + CellsBetweenRules(across, {rules[2], rules[3]});
            } else {
                for (const PrintItem &item : page.items) {
                    if (item.kind == PrintItem::Text && item.font.underline) {
                        headingsTop = headingsTop > 0 ? headingsTop : item.box.top();
                        rowsTop = qMax(rowsTop, item.box.bottom());
                    }
                }
                cells = ColumnsBetween(across, headingsTop, H - 1440, 0); // no rules to keep clear of
            }
            QVERIFY2(headingsTop > 0, qPrintable(QStringLiteral("page %1 has no headings").arg(p)));
            QCOMPARE(PageLayoutFaults(doc, p, headingsTop, cells).join(QLatin1Char('\n')), QString());
            QStringList printed;
            for (const PrintItem &item : TextsBetween(page, 0, headingsTop).items)
                printed << item.text;
            QCOMPARE(printed.join(QLatin1Char(' ')), title.join(QLatin1Char(' ')));

            const PrintPage rows = TextsBetween(page, rowsTop, H);
            QVERIFY2(!rows.items.isEmpty(), qPrintable(QStringLiteral("page %1 holds only its title and headings").arg(p)));
            for (const PrintItem &item : rows.items)
                for (EntryColumn &column : columns)
                    if (item.box.left() > column.left - 0.5 && item.box.left() < column.right)
                        column.printed << item.text;
        }
        for (const EntryColumn &column : columns)
            QCOMPARE(FirstTextLost(column.printed, column.entries), QString());
    }

    // A heading wider than its column wraps within it, after its slash.
    void wideHeadingsWrapAtTheirSlash()
    {
        PrintDocument doc;
        BuildDayPrintoutTwoColumns(doc, times(28), QDate(2026, 9, 16), slotsFilled({{0, "1", "x"}}));
        QStringList headings;
        for (const PrintItem &item : itemsOf(doc, 1).texts)
            if (item.font.underline && item.text.startsWith(QLatin1Char('A')))
                headings << item.text;
        QCOMPARE(headings, (QStringList{"Appointment/", "Appointment/", "Activity", "Activity"}));
    }

    // A print font too large for one page: a row moves whole to the next page, which opens with
    // the title and the headings. (The times are short enough for their column at this size.)
    void dayRowsCarriedUnderTheirHeadings()
    {
        DayBoxes boxes;
        for (int n = 0; n < 14; ++n) {
            boxes.times[n] = QString::number(n);
            boxes.entries[n] = QStringLiteral("Entry %1").arg(n);
        }
        PrintDocument doc;
        BuildDayPrintoutOneColumn(doc, times(60), QDate(2026, 3, 14), boxes);
        QVERIFY(doc.pageCount() > 1);
        int rows = 0;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            QList<PrintItem> texts = itemsOf(doc, p).texts;
            QVERIFY(texts.first().text.startsWith(QLatin1String("Appointments/")));
            const auto heading = std::find_if(texts.rbegin(), texts.rend(), [](const PrintItem &t) {
                return t.font.underline;
            });
            QVERIFY(heading != texts.rend());
            texts = texts.mid(texts.rend() - heading);
            QVERIFY(!texts.isEmpty());
            QCOMPARE(texts.size() % 2, 0);
            for (qsizetype i = 0; i < texts.size(); i += 2, ++rows) {
                QCOMPARE(texts[i].text, boxes.times[rows]);
                QCOMPARE(texts[i + 1].text, boxes.entries[rows]);
                QCOMPARE(texts[i + 1].box.top(), texts[i].box.top());
                QVERIFY(texts[i].box.bottom() <= H - 1440 + 0.01);
            }
        }
        QCOMPARE(rows, 14);
    }

    // At 72 points an entry taller than the room under a page's headings goes on under the next
    // page's title and headings, its time whole beside each part, also a time that wraps in its
    // column; the other side of a two-column row, a slot of its own, is not printed again. No
    // letter is lost, nothing passes the bottom margin.
    void aRowTallerThanAPageGoesOnUnderTheNextHeadings_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("entry");
        const QString longEntry = QStringLiteral("WWWWW WWWWW WWWWW WWWWW WWWWW WWWWW WWWWW WW");
        QTest::newRow("one column") << int(OneColumn) << QStringLiteral("9") << longEntry;
        QTest::newRow("two columns") << int(TwoColumns) << QStringLiteral("9") << QStringLiteral("WWWWW WWWWW WWWWW");
        QTest::newRow("one column, a time that wraps") << int(OneColumn) << QStringLiteral("12:00 PM") << longEntry;
        QTest::newRow("two columns, a time that wraps") << int(TwoColumns) << QStringLiteral("12:00 PM") << longEntry;
    }
    void aRowTallerThanAPageGoesOnUnderTheNextHeadings()
    {
        QFETCH(int, layout);
        QFETCH(QString, time);
        QFETCH(QString, entry);
        PrintDocument doc;
        const QDate date(2026, 3, 14);
        if (layout == OneColumn)
            BuildDayPrintoutOneColumn(doc, times(72), date, slotsFilled({{0, time, entry}, {1, "8", "I"}}));
        else
            BuildDayPrintoutTwoColumns(doc, times(72), date, slotsFilled({{0, time, entry}, {7, "8", "I"}}));
        QVERIFY(doc.pageCount() >= 2);
        QStringList printed;
        int parts = 0;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<PrintItem> texts = itemsOf(doc, p).texts;
            QVERIFY(texts.first().text.startsWith(QLatin1String("Appointments/")));
            const auto heading = std::find_if(texts.rbegin(), texts.rend(), [](const PrintItem &t) {
                return t.font.underline;
            });
            QVERIFY(heading != texts.rend());
            const QList<PrintItem> rows = texts.mid(texts.rend() - heading);
            // The part of the entry on this page, and the time texts beside it, down to the
            // next slot in the same column.
            double entryLeft = W;
            for (const PrintItem &t : rows) {
                QVERIFY(t.box.bottom() <= H - 1440 + 0.01);
                printed << t.text;
                if (t.text.startsWith(QLatin1Char('W')))
                    entryLeft = qMin(entryLeft, t.box.left());
            }
            if (entryLeft == W)
                continue;
            ++parts;
            double nextSlot = H;
            for (const PrintItem &t : rows)
                if (t.text == QLatin1String("I") && qAbs(t.box.left() - entryLeft) < 0.01)
                    nextSlot = t.box.top();
            QStringList beside;
            for (const PrintItem &t : rows)
                if (t.box.right() <= entryLeft && t.box.top() < nextSlot - 0.01)
                    beside << t.text;
            QCOMPARE(beside.join(QString()).remove(QLatin1Char(' ')), QString(time).remove(QLatin1Char(' ')));
        }
        QVERIFY(parts >= 2);
        QCOMPARE(printed.count(QStringLiteral("8")), 1);
        QCOMPARE(printed.count(QStringLiteral("I")), 1);
        const QStringList ws = printed.filter(QRegularExpression(QStringLiteral("^[W ]+$")));
        QCOMPARE(ws.join(QString()).remove(QLatin1Char(' ')), QString(entry).remove(QLatin1Char(' ')));
    }

    // The day's times and entries, and their headings, keep a blank's width apart, so that they
    // never read as one word; at 72 points the headings print smaller, and how much smaller
    // depends on the length of the date in the title.
    void timesAndEntriesKeepABlankApart_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("size");
        QTest::addColumn<QDate>("date");
        for (const QDate date : {QDate(2026, 5, 1), QDate(2026, 3, 14), QDate(2026, 9, 16)}) {
            const QByteArray day = date.toString(Qt::ISODate).toLatin1();
            QTest::newRow("one column, 72 pt, " + day) << int(OneColumn) << 72.0 << date;
            QTest::newRow("two columns, 72 pt, " + day) << int(TwoColumns) << 72.0 << date;
        }
        QTest::newRow("one column, 40 pt") << int(OneColumn) << 40.0 << QDate(2026, 5, 1);
        QTest::newRow("two columns, 28 pt") << int(TwoColumns) << 28.0 << QDate(2026, 5, 1);
    }
    void timesAndEntriesKeepABlankApart()
    {
        QFETCH(int, layout);
        QFETCH(double, size);
        QFETCH(QDate, date);
        DayBoxes boxes;
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            boxes.times[n] = n % 2 ? QStringLiteral("12:00 PM") : QStringLiteral("WWWWWWWW");
            boxes.entries[n] = QStringLiteral("Meet the whole team at the office");
        }
        PrintDocument doc;
        if (layout == OneColumn)
            BuildDayPrintoutOneColumn(doc, times(size), date, boxes);
        else
            BuildDayPrintoutTwoColumns(doc, times(size), date, boxes);
        QStringList touching;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<PrintItem> texts = itemsOf(doc, p).texts;
            for (const PrintItem &a : texts) {
                const double blank = widthAt(a.font.size, QStringLiteral(" "));
                for (const PrintItem &b : texts)
                    if (qAbs(a.box.top() - b.box.top()) < 0.01 && b.box.left() >= a.box.right() - 0.01
                        && b.box.left() < a.box.right() + blank - 0.01)
                        touching << QStringLiteral("page %1: %2 | %3").arg(p).arg(TextPlace(a), TextPlace(b));
            }
        }
        QCOMPARE(touching.join(QLatin1Char('\n')), QString());
    }

    // A time breaks only at its blank ("12:00" over "AM"), the heading "Time" not at all, at
    // every print font: where the time column cannot hold "12:00", the entries start further
    // right, just enough, and still stand beside their times. With a "W" in every entry, the
    // right-hand entries at 72 points keep room for it only where their time column reaches left
    // into what the left side spares. No entry holds an A, M or P, so that every printed piece
    // with one of them, a digit or a colon belongs to a time.
    void dayTimesPrintWhole_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QStringList>("entries");
        const QStringList entries{"dentist", "call ann about the school trip", "gym"};
        for (const double size : {4.0, 10.0, 14.0, 20.0, 28.0, 72.0}) {
            const QByteArray points = ", " + QByteArray::number(size) + " pt";
            QTest::newRow("one column" + points) << int(OneColumn) << size << false << entries;
            QTest::newRow("two columns" + points) << int(TwoColumns) << size << false << entries;
        }
        QTest::newRow("one column, 72 pt bold") << int(OneColumn) << 72.0 << true << entries;
        QTest::newRow("two columns, 72 pt bold") << int(TwoColumns) << 72.0 << true << entries;
        QTest::newRow("two columns, 72 pt, a W in every entry")
            << int(TwoColumns) << 72.0 << false << QStringList{"Wed dentist", "call Will", "Wed gym"};
    }
    void dayTimesPrintWhole()
    {
        QFETCH(int, layout);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QStringList, entries);
        DayBoxes boxes;
        for (int n = 0; n < DayBoxes::Rows; ++n) {
            boxes.times[n] = n % 2 ? QStringLiteral("12:00 AM") : QStringLiteral("10:30 PM");
            boxes.entries[n] = entries[n % entries.size()];
        }
        PlannerPrintGroup group = times(size);
        group.font.bold = bold;
        PrintDocument doc;
        if (layout == OneColumn)
            BuildDayPrintoutOneColumn(doc, group, QDate(2026, 9, 16), boxes);
        else
            BuildDayPrintoutTwoColumns(doc, group, QDate(2026, 9, 16), boxes);
        KeepForLooking(doc);
        static const QRegularExpression timePiece(QStringLiteral("[0-9:AMP]"));
        static const QRegularExpression wholeWords(QStringLiteral("^(1[02]:[03]0( [AP]M)?|[AP]M)$"));
        static const QRegularExpression firstWord(QStringLiteral("^1[02]:[03]0"));
        QStringList faults;
        int timesSeen = 0;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<PrintItem> texts = itemsOf(doc, p).texts;
            double rowsTop = 0;
            int timeHeadings = 0;
            for (const PrintItem &t : texts) {
                if (t.font.underline) {
                    rowsTop = qMax(rowsTop, t.box.bottom());
                    timeHeadings += t.text == QLatin1String("Time");
                }
            }
            if (timeHeadings != (layout == OneColumn ? 1 : 2))
                faults << QStringLiteral("page %1: \"Time\" split").arg(p);
            for (const PrintItem &t : texts) {
                if (t.box.top() < rowsTop || !t.text.contains(timePiece))
                    continue;
                if (!t.text.contains(wholeWords))
                    faults << QStringLiteral("page %1: broken time %2").arg(p).arg(TextPlace(t));
                if (!t.text.contains(firstWord))
                    continue;
                ++timesSeen; // again beside each part of an entry that goes on over pages
                // Its entry is the next text to its right on its line.
                const PrintItem *next = nullptr;
                for (const PrintItem &u : texts)
                    if (qAbs(u.box.top() - t.box.top()) < 0.01 && u.box.left() >= t.box.right()
                        && (!next || u.box.left() < next->box.left()))
                        next = &u;
                if (!next || next->text.contains(timePiece))
                    faults << QStringLiteral("page %1: no entry beside %2").arg(p).arg(TextPlace(t));
            }
        }
        QCOMPARE(faults.join(QLatin1Char('\n')), QString());
        QVERIFY(timesSeen >= DayBoxes::Rows);
    }

    // The time column holds "12:00" whatever times the day has: a day of short times puts its
    // entries where a day of "12:00"s does. (At 72 points two columns leave "gym" too little room
    // to print whole beside either.)
    void shortTimesGetTheRoomOf1200_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("size");
        for (const double size : {28.0, 44.0, 72.0}) {
            const QByteArray points = ", " + QByteArray::number(size) + " pt";
            QTest::newRow("one column" + points) << int(OneColumn) << size;
            if (size < 72)
                QTest::newRow("two columns" + points) << int(TwoColumns) << size;
        }
    }
    void shortTimesGetTheRoomOf1200()
    {
        QFETCH(int, layout);
        QFETCH(double, size);
        const auto entryLefts = [&](const QString &time) {
            DayBoxes boxes;
            for (int n = 0; n < DayBoxes::Rows; ++n) {
                boxes.times[n] = time;
                boxes.entries[n] = QStringLiteral("gym");
            }
            PrintDocument doc;
            if (layout == OneColumn)
                BuildDayPrintoutOneColumn(doc, times(size), QDate(2026, 9, 16), boxes);
            else
                BuildDayPrintoutTwoColumns(doc, times(size), QDate(2026, 9, 16), boxes);
            QList<double> lefts;
            for (const PrintItem &t : itemsOf(doc, 1).texts)
                if (t.text == QLatin1String("gym") && !lefts.contains(t.box.left()))
                    lefts << t.box.left();
            std::sort(lefts.begin(), lefts.end());
            return lefts;
        };
        const QList<double> shortTimes = entryLefts(QStringLiteral("8:00 AM"));
        QVERIFY(!shortTimes.isEmpty());
        QCOMPARE(shortTimes, entryLefts(QStringLiteral("12:00 AM")));
    }

    // PrintColor colours texts and lines when it holds a number; anything else prints black.
    void printColor_data()
    {
        QTest::addColumn<TaggedValue>("printColor");
        QTest::addColumn<QColor>("color");
        QTest::newRow("number") << TaggedValue(qint32(0x0000FF)) << QColor(Qt::red);
        QTest::newRow("fractional number") << TaggedValue(16711679.6) << QColor(Qt::blue);
        QTest::newRow("text mark") << TaggedValue("2") << QColor(Qt::black);
        QTest::newRow("option name") << TaggedValue("Level 3") << QColor(Qt::black);
        QTest::newRow("empty") << TaggedValue() << QColor(Qt::black);
        QTest::newRow("boolean") << TaggedValue(true) << QColor(Qt::black);
    }
    void printColor()
    {
        QFETCH(TaggedValue, printColor);
        QFETCH(QColor, color);
        PrintDocument doc;
        BuildMonthPrintout(doc, times(10, printColor), QDate(2026, 1, 1), QDate(2026, 1, 2), monthRows(2), false);
        for (const PrintItem &item : doc.page(1).items)
            QCOMPARE(item.color, color);
        BuildDayPrintoutTwoColumns(doc, times(10, printColor), QDate(2026, 1, 1), slotsFilled({{0, "1", "x"}}));
        for (const PrintItem &item : doc.page(1).items)
            QCOMPARE(item.color, color);
    }

    // An underlined print font underlines the day's rows and the month's headings alike; the
    // day's headings are underlined whatever the font says.
    void underlinedPrintFont()
    {
        PlannerPrintGroup group = times(10);
        group.font.underline = true;
        PrintDocument doc;
        BuildDayPrintoutOneColumn(doc, group, QDate(2026, 1, 1), slotsFilled({{0, "1 PM", "x"}}));
        for (const PrintItem &item : itemsOf(doc, 1).texts)
            QVERIFY(item.font.underline);
        BuildMonthPrintout(doc, group, QDate(2026, 1, 1), QDate(2026, 1, 2), monthRows(1), true);
        for (const PrintItem &item : itemsOf(doc, 1).texts)
            QVERIFY(item.font.underline);
    }
};

QTEST_MAIN(TestPlannerPrintout)
#include "tst_printouts.moc"
