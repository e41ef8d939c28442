// The To Do printouts on a print document: the list over its pages and the worksheet.
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "plus/todo/todo_printouts.h"
#include "print_checks.h"

#include <QTest>
#include <cmath>

namespace {

const QString Item25 = QStringLiteral("Twenty-five characters ok");

ToDoPrintSettings settings(double size = 14)
{
    ToDoPrintSettings s;
    s.font.name = QStringLiteral("Times New Roman");
    s.font.size = size;
    s.today = QDate(2026, 3, 14);
    return s;
}

QList<PrintItem> items(const PrintDocument &doc, int page, PrintItem::Kind kind)
{
    QList<PrintItem> out;
    for (const PrintItem &item : doc.page(page).items)
        if (item.kind == kind)
            out << item;
    return out;
}

QList<PrintItem> texts(const PrintDocument &doc, int page) { return items(doc, page, PrintItem::Text); }
QList<PrintItem> lines(const PrintDocument &doc, int page) { return items(doc, page, PrintItem::Line); }

const PrintItem *textItem(const QList<PrintItem> &runs, const QString &text)
{
    for (const PrintItem &run : runs)
        if (run.text == text)
            return &run;
    return nullptr;
}

bool hasLine(const PrintDocument &doc, int page, QLineF wanted)
{
    for (const PrintItem &line : lines(doc, page))
        if (qAbs(line.line.x1() - wanted.x1()) < 0.5 && qAbs(line.line.y1() - wanted.y1()) < 0.5
            && qAbs(line.line.x2() - wanted.x2()) < 0.5 && qAbs(line.line.y2() - wanted.y2()) < 0.5)
            return true;
    return false;
}

// A row's top: a whole twip, at most a twip below where the row above ended.
void verifyWholeTwipBelow(double top, double above)
{
    QVERIFY2(top == std::floor(top) && top >= above - 0.01 && top < above + 1,
             qPrintable(QStringLiteral("a row at %1 under one ending at %2").arg(top).arg(above)));
}

QString padded(const QString &item) { return item.leftJustified(25, u' '); }

ToDoRows rowsWithItems(int count)
{
    ToDoRows rows = ToDoList::emptyRows();
    for (int i = 0; i < count; ++i)
        rows[i] = {QStringLiteral("Item %1").arg(i + 1), QStringLiteral("Monday - Mar 3, 25"), {}};
    return rows;
}

QStringList textsOf(const PrintDocument &doc)
{
    QStringList out;
    for (int p = 1; p <= doc.pageCount(); ++p)
        for (const PrintItem &run : texts(doc, p))
            out << QStringLiteral("%1 %2 %3 %4").arg(p).arg(run.box.left()).arg(run.box.top()).arg(run.text);
    return out;
}

} // namespace

class TestToDoPrintouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    void rowsWithItemsFollowEachOther()
    {
        ToDoRows rows = ToDoList::emptyRows();
        rows[1] = {QString(), QStringLiteral("Sunday - Mar 2, 25"), {}};
        rows[2] = {QStringLiteral("Dentist"), QStringLiteral("Monday - Mar 3, 25"), QStringLiteral("   ")};
        rows[6] = {Item25, {}, QStringLiteral("Tuesday - Mar 4, 25")};
        PrintDocument doc;
        BuildListPrintout(doc, rows, settings());
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(!doc.isOpen());
        const QList<PrintItem> runs = texts(doc, 1);
        QStringList printed;
        for (const PrintItem &run : runs)
            printed << run.text;
        // Twenty-five characters print whole, wrapped within their column at this size.
        QCOMPARE(printed, (QStringList{"To Do List", "As of  Saturday, March 14, 2026", "To Do Item", "To Do Date",
                                       "Actual Date", padded("Dentist"), "Monday - Mar 3, 25",
                                       "Twenty-five characters", "Tuesday - Mar 4, 25", "ok"}));
        const PrintItem *dentist = textItem(runs, padded("Dentist"));
        const PrintItem *second = textItem(runs, "Twenty-five characters");
        QCOMPARE(dentist->box.left(), 1440 + 360.0);
        QCOMPARE(second->box.left(), 1440 + 360.0);
        // Each row starts on a whole twip, not above where the row before ended.
        verifyWholeTwipBelow(second->box.top(), dentist->box.bottom());
        const double w = doc.pageWidth();
        QVERIFY(qAbs(textItem(runs, "Monday - Mar 3, 25")->box.center().x() - w / 1.9) < 0.5);
        QCOMPARE(textItem(runs, "Monday - Mar 3, 25")->box.top(), dentist->box.top());
        QVERIFY(qAbs(textItem(runs, "Tuesday - Mar 4, 25")->box.center().x() - w / 1.2) < 0.5);
    }

    void fontSizes()
    {
        PrintDocument doc;
        BuildListPrintout(doc, rowsWithItems(1), settings(14));
        QMap<QString, double> sizes;
        for (const PrintItem &run : texts(doc, 1))
            sizes[run.text] = run.font.size;
        QCOMPARE(sizes.value("To Do List"), 16.0);
        QCOMPARE(sizes.value("As of  Saturday, March 14, 2026"), 12.0);
        QCOMPARE(sizes.value("To Do Item"), 14.0);
        QCOMPARE(sizes.value("Actual Date"), 14.0);
        QCOMPARE(sizes.value(padded("Item 1")), 14.0);
        QCOMPARE(sizes.value("Monday - Mar 3, 25"), 14.0);

        // At the worksheet's default size the narrow Priority column, a quarter inch off the
        // paper's edge, keeps its heading whole with the headings a point smaller.
        BuildWorksheetPrintout(doc, settings(18));
        sizes.clear();
        for (const PrintItem &run : texts(doc, 1))
            sizes[run.text] = run.font.size;
        QCOMPARE(sizes.value("To Do Item Worksheet"), 18.0);
        for (const char *heading : {"Priority", "To Do Item", "To Do Date", "Actual Date"})
            QCOMPARE(sizes.value(heading), 13.0);
    }

    void withoutTheAsOfDateRowsStayPut()
    {
        PrintDocument with, without;
        ToDoPrintSettings omit = settings();
        omit.omitAsOfDate = true;
        BuildListPrintout(with, rowsWithItems(3), settings());
        BuildListPrintout(without, rowsWithItems(3), omit);
        QStringList expected = textsOf(with);
        expected.removeAt(1);
        QCOMPARE(textsOf(without), expected);
    }

    void longListsRepeatTheHeadingOnEveryPage()
    {
        PrintDocument doc;
        BuildListPrintout(doc, rowsWithItems(80), settings());
        QVERIFY(doc.pageCount() >= 2);
        const double w = doc.pageWidth(), b = doc.pageHeight() - doc.marginBottom(), e = doc.marginTop() + 300;
        PrintDocument measure;
        measure.setFont(settings().font);
        const double lowest = b - 2 * measure.textWidth(QStringLiteral("P"));
        int next = 1;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<PrintItem> runs = texts(doc, p);
            for (const char *heading : {"To Do List", "As of  Saturday, March 14, 2026", "To Do Item", "To Do Date",
                                        "Actual Date"})
                QVERIFY2(textItem(runs, QLatin1String(heading)), qPrintable(QStringLiteral("page %1").arg(p)));
            QVERIFY(hasLine(doc, p, {100, e, w - 100, e}));
            QVERIFY(hasLine(doc, p, {100, e, 100, b}));
            QVERIFY(hasLine(doc, p, {w - 100, e, w - 100, b}));
            QVERIFY(hasLine(doc, p, {100, b, w - 100, b}));
            QVERIFY(hasLine(doc, p, {w / 2.7, textItem(runs, "To Do Item")->box.top() - 30, w / 2.7, b}));
            // Rows in order, none starting within twice a "P" of the bottom.
            for (const PrintItem &run : runs) {
                if (!run.text.startsWith(QLatin1String("Item ")))
                    continue;
                QCOMPARE(run.text, padded(QStringLiteral("Item %1").arg(next++)));
                QVERIFY(run.box.top() < lowest);
            }
        }
        QCOMPARE(next, 81);
    }

    void gridLinesOffDrawNothingElseMoves()
    {
        for (const bool worksheet : {false, true}) {
            PrintDocument with, without;
            ToDoPrintSettings omit = settings();
            omit.omitGridLines = true;
            if (worksheet) {
                BuildWorksheetPrintout(with, settings());
                BuildWorksheetPrintout(without, omit);
            } else {
                BuildListPrintout(with, rowsWithItems(80), settings());
                BuildListPrintout(without, rowsWithItems(80), omit);
            }
            QVERIFY(!lines(with, 1).isEmpty());
            for (int p = 1; p <= without.pageCount(); ++p)
                QVERIFY(lines(without, p).isEmpty());
            QCOMPARE(textsOf(without), textsOf(with));
        }
    }

    // A page with hardly room for the heading and a row: the heading prints small enough to
    // leave the rows room, and every item reaches the paper, each page under the heading.
    void aPageTooShortStillTakesEveryItem()
    {
        PrintDocument doc;
        doc.setMarginBottom(doc.pageHeight() - doc.marginTop() - 1500);
        BuildListPrintout(doc, rowsWithItems(3), settings());
        QVERIFY(doc.pageCount() >= 2);
        int next = 1;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            const QList<PrintItem> runs = texts(doc, p);
            QCOMPARE(runs.first().text, QStringLiteral("To Do List"));
            for (const PrintItem &run : runs)
                if (run.text.startsWith(QLatin1String("Item ")))
                    QCOMPARE(run.text, padded(QStringLiteral("Item %1").arg(next++)));
        }
        QCOMPARE(next, 4);
    }

    void withoutMarginsTheFrameReachesThePageEdge()
    {
        PrintDocument doc;
        doc.setMargins(0);
        BuildListPrintout(doc, rowsWithItems(1), settings());
        QCOMPARE(textItem(texts(doc, 1), padded("Item 1"))->box.left(), 360.0);
        QVERIFY(hasLine(doc, 1, {100, 300, 100, doc.pageHeight()}));
    }

    void theWorksheetIsOnePageOfEmptyRows_data()
    {
        QTest::addColumn<double>("margins");
        QTest::newRow("default margins") << 1440.0;
        QTest::newRow("no margins") << 0.0;
    }
    void theWorksheetIsOnePageOfEmptyRows()
    {
        QFETCH(double, margins);
        PrintDocument doc;
        doc.setMargins(margins);
        const int lineHeight = BuildWorksheetPrintout(doc, settings(18));
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.pageShown(), 1);
        doc.setFontSize(18);
        QCOMPARE(lineHeight, qRound(doc.textHeight(QStringLiteral("P")) + 10));
        const QList<PrintItem> runs = texts(doc, 1);
        QVERIFY(runs.size() >= 5); // the title and the headings, one of them on two lines
        QCOMPARE(runs.first().text, QStringLiteral("To Do Item Worksheet"));
        QCOMPARE(runs.first().box.top(), 360.0);
        const double w = doc.pageWidth(), h = doc.pageHeight();
        QVERIFY(hasLine(doc, 1, {2, 360, w - 8, 360}));
        // Row bottoms run down the page: to the bottom margin, or to the worksheet's own limit.
        double lowestRow = 0;
        int rows = 0;
        for (const PrintItem &line : lines(doc, 1)) {
            if (line.line.x1() == 2 && line.line.x2() == w - 6) {
                lowestRow = qMax(lowestRow, line.line.y1());
                ++rows;
            }
        }
        QVERIFY(rows > 20);
        doc.setFontSize(14);
        const double limit = margins > 0 ? h - margins : h - lineHeight - 300 + doc.lineHeight();
        QVERIFY2(lowestRow <= limit && lowestRow > limit - doc.lineHeight() - 100,
                 qPrintable(QStringLiteral("%1 %2").arg(lowestRow).arg(limit)));
    }

    // At every print font from the smallest to the largest, in both printouts: each page opens
    // with the title and headings, the title between the page's margins, each of its lines
    // centred on the page; headings and rows keep to their columns, between the rules; nothing
    // leaves the paper, starts within a quarter inch of its edge or prints over another text.
    // Every page of the list holds items, and every item reaches the paper whole, in order.
    void everyTextKeepsToItsColumnAndThePage_data()
    {
        QTest::addColumn<bool>("worksheet");
        QTest::addColumn<double>("size");
        for (const double size : {4.0, 10.0, 14.0, 28.0, 72.0}) {
            const QByteArray points = " " + QByteArray::number(size) + " pt";
            QTest::newRow("list" + points) << false << size;
            QTest::newRow("worksheet" + points) << true << size;
        }
    }
    void everyTextKeepsToItsColumnAndThePage()
    {
        QFETCH(bool, worksheet);
        QFETCH(double, size);
        ToDoRows rows = ToDoList::emptyRows();
        QStringList items;
        for (int i = 0; i < 60; ++i) {
            items << QStringLiteral("Buy milk, eggs, bread #%1").arg(i + 1);
            rows[i] = {items.last(), QStringLiteral("Wednesday - Sep 16, 26"), QStringLiteral("Thursday - Sep 17, 26")};
        }
        PrintDocument doc;
        QList<double> across{100, doc.pageWidth() / 2.7, doc.pageWidth() / 1.47, doc.pageWidth() - 100};
        QString title = QStringLiteral("To Do List As of  Saturday, March 14, 2026");
        if (worksheet) {
            BuildWorksheetPrintout(doc, settings(size));
            const double w = doc.pageWidth();
            across = {2, w / 10, w / 1.65, w / 1.25, w - 10};
            title = QStringLiteral("To Do Item Worksheet");
        } else {
            BuildListPrintout(doc, rows, settings(size));
        }
        QStringList printedItems;
        for (int p = 1; p <= doc.pageCount(); ++p) {
            // The frame's top, the rule under the title, the rule under the headings and (the
            // list) the bottom, or (the worksheet) the first row's bottom.
            const QList<double> rules = RulesAcross(doc.page(p));
            QVERIFY(rules.size() >= 4);
            QList<QRectF> cells = ColumnsBetween(across, rules[1], rules[2]);
            if (!worksheet)
                cells += CellsBetweenRules(across, {rules[2], rules[3]});
            QCOMPARE(PageLayoutFaults(doc, p, rules[1], cells).join(QLatin1Char('\n')), QString());
            QStringList printed;
            for (const PrintItem &item : TextsBetween(doc.page(p), 0, rules[1]).items)
                printed << item.text;
            QCOMPARE(printed.join(QLatin1Char(' ')), title);
            if (worksheet)
                continue;
            const PrintPage below = TextsBetween(doc.page(p), rules[2], doc.pageHeight());
            QVERIFY2(!below.items.isEmpty(), qPrintable(QStringLiteral("page %1 holds only its heading").arg(p)));
            for (const PrintItem &item : below.items)
                if (item.box.left() < across[1])
                    printedItems << item.text;
        }
        QCOMPARE(FirstTextLost(printedItems, worksheet ? QStringList() : items), QString());
    }

    // An item too wide for its column wraps there, from its place; its dates stand beside its
    // first line and the next item starts below its last.
    void aWideItemWrapsWithItsDatesOnItsFirstLine()
    {
        ToDoRows rows = ToDoList::emptyRows();
        rows[0] = {QStringLiteral("Buy milk, eggs, bread #1"), QStringLiteral("Monday - Mar 2, 26"), {}};
        rows[1] = {QStringLiteral("Dentist"), {}, QStringLiteral("Tuesday - Mar 3, 26")};
        PrintDocument doc;
        BuildListPrintout(doc, rows, settings(14));
        const QList<PrintItem> runs = texts(doc, 1).mid(5);
        QStringList printed;
        for (const PrintItem &run : runs)
            printed << run.text;
        QCOMPARE(printed, (QStringList{"Buy milk, eggs, bread", "Monday - Mar 2, 26", "#1", padded("Dentist"),
                                       "Tuesday - Mar 3, 26"}));
        const double top = runs[0].box.top();
        QCOMPARE(runs[1].box.top(), top);
        QCOMPARE(runs[2].box.topLeft(), QPointF(1440 + 360, top + doc.lineHeight()));
        // The next row starts on a whole twip, below the last line of the one before.
        QCOMPARE(runs[3].box.left(), 1440 + 360.0);
        verifyWholeTwipBelow(runs[3].box.top(), runs[2].box.bottom());
        QCOMPARE(runs[4].box.top(), runs[3].box.top());
    }

    void textsAndLinesTakeThePrintColour()
    {
        PrintDocument doc;
        ToDoPrintSettings red = settings();
        red.color = 255;
        BuildListPrintout(doc, rowsWithItems(1), red);
        for (const PrintItem &item : doc.page(1).items)
            QCOMPARE(item.color, QColor(Qt::red));
    }
};

QTEST_MAIN(TestToDoPrintouts)
#include "tst_printouts.moc"
