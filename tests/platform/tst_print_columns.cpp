// Rows of a printout that breaks its own pages (PagedRows): where each row's lines land, page by
// page, under the page's header.
#include "platform/fonts.h"
#include "platform/printing/print_columns.h"

#include <QTest>
#include <cmath>

namespace {

constexpr double kColumnWidth = 3000;

double lineHeightOf(const QString &face, double size)
{
    PrintDocument doc;
    doc.setFont(PrintFont{face, size});
    return doc.lineHeight();
}

// A row written "cell|cell|...": a cell's lines separated by "/", a cell starting "#1 " belongs
// to entry 1 (the others to entry 0). Cell c stands in column c, each a few inches wide.
QList<ColumnCell> rowOf(const QString &written)
{
    QList<ColumnCell> cells;
    const QStringList texts = written.split(QLatin1Char('|'));
    for (qsizetype c = 0; c < texts.size(); ++c) {
        QString text = texts[c];
        int entry = 0;
        if (text.startsWith(QLatin1String("#1 "))) {
            entry = 1;
            text = text.mid(3);
        }
        const double left = 1440 + double(c) * kColumnWidth;
        cells << ColumnCell{text.replace(QLatin1Char('/'), QLatin1Char('\n')), left, left + kColumnWidth - 100,
                            std::nullopt, entry};
    }
    return cells;
}

// Each printed text as "p<page> <text> <size>" for the header's ("H") and "p<page> <line> <text>"
// for the rows', the line counted from the page's first row line.
QStringList placesOf(const PrintDocument &doc, double rowLineHeight)
{
    QStringList out;
    for (int p = 1; p <= doc.pageCount(); ++p) {
        double firstRow = -1;
        for (const PrintItem &item : doc.page(p).items) {
            if (item.kind != PrintItem::Text)
                continue;
            if (item.text == QLatin1String("H")) {
                out << QStringLiteral("p%1 H %2").arg(p).arg(item.font.size);
                continue;
            }
            if (firstRow < 0)
                firstRow = item.box.top();
            const int line = qRound((item.box.top() - firstRow) / rowLineHeight);
            out << QStringLiteral("p%1 %2 %3").arg(p).arg(line).arg(item.text);
        }
    }
    return out;
}

} // namespace

class TestPrintColumns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::registerSubstitutions(); }

    // A page `pageLines` lines of the rows' font high between its margins, a header of
    // `headerLines` lines of "H", and the rows.
    void pagedRows_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("pageLines");
        QTest::addColumn<int>("headerLines");
        QTest::addColumn<bool>("letterReserve");
        QTest::addColumn<bool>("wholeTwipTops");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("printed");
        const QString times = QStringLiteral("Times New Roman");

        QTest::newRow("rows that fit follow each other")
            << times << 12.0 << 6.0 << 1 << false << false << QStringList{"A1|a1", "B1/B2"}
            << QStringList{"p1 H 12", "p1 0 A1", "p1 0 a1", "p1 1 B1", "p1 2 B2"};
        QTest::newRow("a row that does not fit moves whole")
            << times << 12.0 << 6.0 << 1 << false << false << QStringList{"A1/A2/A3/A4", "B1/B2"}
            << QStringList{"p1 H 12", "p1 0 A1", "p1 1 A2", "p1 2 A3", "p1 3 A4", "p2 H 12", "p2 0 B1", "p2 1 B2"};
        // Taller than a page: split on a fresh page, the time of its entry printed again beside
        // each part, the cell of another entry not.
        QTest::newRow("a row taller than a page goes on, its ended cell again")
            << times << 12.0 << 6.0 << 1 << false << false
            << QStringList{"A1/A2/A3/A4", "T1|E1/E2/E3/E4/E5/E6/E7|#1 O1"}
            << QStringList{"p1 H 12", "p1 0 A1", "p1 1 A2", "p1 2 A3", "p1 3 A4", "p2 H 12", "p2 0 T1", "p2 0 E1",
                           "p2 0 O1", "p2 1 E2", "p2 2 E3", "p2 3 E4", "p2 4 E5", "p3 H 12", "p3 0 T1", "p3 0 E6",
                           "p3 1 E7"};
        // A header that would take more than a third of the page prints smaller, on every page.
        QTest::newRow("the header shrinks to leave the rows room")
            << times << 12.0 << 7.0 << 3 << false << false << QStringList{"A1/A2/A3/A4/A5"}
            << QStringList{"p1 H 9", "p1 H 9", "p1 H 9", "p1 0 A1", "p1 1 A2", "p1 2 A3", "p1 3 A4",
                           "p2 H 9", "p2 H 9", "p2 H 9", "p2 0 A5"};
        // A line a fifth of a twip over a whole number: the nearest whole twip would be above
        // the line before.
        QTest::newRow("whole twips, one row under the other")
            << QStringLiteral("Courier New") << 11.0 << 6.0 << 1 << false << true << QStringList{"A1", "B1", "C1", "D1"}
            << QStringList{"p1 H 11", "p1 0 A1", "p1 1 B1", "p1 2 C1", "p1 3 D1"};

        // In a face whose "P" is wide for its line, the reserve of two "P" widths refuses a row
        // that would still end above the bottom margin: it leaves a little more than a line.
        const QString arial = QStringLiteral("Arial");
        PrintDocument measure;
        measure.setFont(PrintFont{arial, 12});
        const double lh = measure.lineHeight();
        const double reserve = 2 * measure.textWidth(QStringLiteral("P"));
        const double pageLines = 1 + 3 + (lh + reserve) / 2 / lh;
        QTest::newRow("the letter reserve moves a row that would fit")
            << arial << 12.0 << pageLines << 1 << true << false << QStringList{"A1/A2/A3", "B1"}
            << QStringList{"p1 H 12", "p1 0 A1", "p1 1 A2", "p1 2 A3", "p2 H 12", "p2 0 B1"};
        QTest::newRow("without the reserve it stays")
            << arial << 12.0 << pageLines << 1 << false << false << QStringList{"A1/A2/A3", "B1"}
            << QStringList{"p1 H 12", "p1 0 A1", "p1 1 A2", "p1 2 A3", "p1 3 B1"};
    }
    void pagedRows()
    {
        QFETCH(QString, face);
        QFETCH(double, size);
        QFETCH(double, pageLines);
        QFETCH(int, headerLines);
        QFETCH(bool, letterReserve);
        QFETCH(bool, wholeTwipTops);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, printed);
        const double lh = lineHeightOf(face, size);
        if (letterReserve) {
            PrintDocument measure;
            measure.setFont(PrintFont{face, size});
            QVERIFY2(2 * measure.textWidth(QStringLiteral("P")) > lh, "the reserve would never decide");
        }
        if (wholeTwipTops)
            QVERIFY(lh - std::floor(lh) > 0.01 && lh - std::floor(lh) < 0.5);

        PrintDocument doc;
        doc.setMarginBottom(doc.pageHeight() - doc.marginTop() - pageLines * lh);
        doc.setFont(PrintFont{face, size});
        doc.startDoc();
        {
            PagedRows paged(doc,
                            [headerLines](PrintDocument &d, double s) {
                                d.setFontSize(s);
                                for (int i = 0; i < headerLines; ++i)
                                    d.printLine(QStringLiteral("H"));
                            },
                            {.letterReserve = letterReserve, .wholeTwipTops = wholeTwipTops});
            QVERIFY(!doc.autoPageBreak());
            for (const QString &row : rows)
                paged.print(rowOf(row));
        }
        QVERIFY(doc.autoPageBreak());
        doc.endDoc();
        QCOMPARE(placesOf(doc, lh), printed);

        // Nothing passes the bottom margin; rows never start above where the one before ended,
        // and with whole twips each starts on one.
        const double bottom = doc.pageHeight() - doc.marginBottom();
        for (int p = 1; p <= doc.pageCount(); ++p) {
            double lineTop = -1, above = 0;
            for (const PrintItem &item : doc.page(p).items) {
                QVERIFY2(item.box.bottom() <= bottom + 0.01, qPrintable(item.text));
                if (qAbs(item.box.top() - lineTop) > 0.01) { // a line below the last
                    QVERIFY2(item.box.top() >= above - 0.01, qPrintable(item.text));
                    if (wholeTwipTops && item.text != QLatin1String("H"))
                        QCOMPARE(item.box.top(), std::floor(item.box.top()));
                    lineTop = item.box.top();
                }
                above = qMax(above, item.box.bottom());
            }
        }
    }
};

QTEST_MAIN(TestPrintColumns)
#include "tst_print_columns.moc"
