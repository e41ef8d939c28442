// The printout of a thought: lines centred between the margins, the block centred between the
// top and bottom margins.
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "plus/thoughts/thought_print.h"
#include "print_checks.h"

#include <QTest>

namespace {

// Gathers the text items of every page in page order, dropping other item kinds, so tests can
// index lines as printed.
QList<PrintItem> texts(const PrintDocument &doc)
{
    QList<PrintItem> out;
    for (const PrintPage &page : doc.pages())
        for (const PrintItem &item : page.items)
            if (item.kind == PrintItem::Text)
                out << item;
    return out;
}

// The font every test starts from; tests that need another size copy it and change only the size.
PrintFont timesBold()
{
    PrintFont f;
    f.name = QStringLiteral("Times New Roman");
    f.size = 24;
    f.bold = true;
    return f;
}

} // namespace

class TestThoughtPrint : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the test functions, so every one of them renders with the substitutions
    // registered.
    void initTestCase() { Fonts::registerSubstitutions(); }

    void linesCentredOnThePage()
    {
        PrintDocument doc;
        // Lines are separated by '\r'.
        const QString thought = QStringLiteral("Be kind\rto yourself\rtoday.");
        // RenderThoughtPreview returns half the block's height, equal to half of textHeight for
        // the whole thought; the block's middle sits at 7920, so its first line's top is 7920 -
        // half.
        const double half = RenderThoughtPreview(doc, thought, timesBold(), 0x800000);
        const QList<PrintItem> runs = texts(doc);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(half, doc.textHeight(thought) / 2);
        QCOMPARE(runs.at(0).box.top(), 7920 - half);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(qAbs(runs.at(i).box.center().x() - 6120) < 1, qPrintable(runs.at(i).text));
            QCOMPARE(runs.at(i).font, timesBold());
            // The color integer is read with red in its lowest byte, so 0x800000 prints as blue
            // 0x80.
            QCOMPARE(runs.at(i).color, QColor(0, 0, 0x80));
        }
        // Lines are stacked one lineHeight apart.
        QCOMPARE(runs.at(1).box.top(), runs.at(0).box.top() + doc.lineHeight());
        // Rendering leaves the document closed.
        QVERIFY(!doc.isOpen());
    }

    void edges_data()
    {
        QTest::addColumn<QString>("thought");
        QTest::addColumn<QStringList>("lines");
        // Empty input prints nothing, a trailing break adds no empty line, and an empty line
        // between two others is dropped rather than printed blank.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("ends with a break") << "One\r" << QStringList{"One"};
        QTest::newRow("empty line inside") << "One\r\rTwo" << QStringList{"One", "Two"};
    }
    void edges()
    {
        QFETCH(QString, thought);
        QFETCH(QStringList, lines);
        PrintDocument doc;
        RenderThoughtPreview(doc, thought, timesBold(), 0);
        QStringList printed;
        for (const PrintItem &item : texts(doc))
            printed << item.text;
        QCOMPARE(printed, lines);
    }

    // A block that stands centred a quarter inch or more inside the paper's top and bottom is
    // centred on one page, even where it reaches into the margins; a taller one starts at the top
    // margin and runs on to the next page. Either way every word reaches the paper and no line
    // comes nearer than a quarter inch to its edges.
    void tallThoughtsStayOnThePaper_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<int>("pages");
        QTest::newRow("56 pt, between the margins") << 56.0 << false << true << 1;
        QTest::newRow("58 pt, into the margins") << 58.0 << false << true << 1;
        QTest::newRow("62 pt") << 62.0 << false << false << 2;
        QTest::newRow("72 pt") << 72.0 << false << false << 2;
        QTest::newRow("68 pt, landscape, into the margins") << 68.0 << true << true << 1;
        QTest::newRow("70 pt, landscape") << 70.0 << true << false << 2;
    }
    void tallThoughtsStayOnThePaper()
    {
        QFETCH(double, size);
        QFETCH(bool, landscape);
        QFETCH(bool, centred);
        QFETCH(int, pages);
        const QString thought = QStringLiteral(
            "The first warm day\rbrings every neighbor\rout to the sidewalk\rto talk about the winter\rlike a guest\r"
            "who just went home.");
        PrintDocument doc;
        if (landscape)
            doc.setOrientation(PageOrientation::Landscape);
        PrintFont font = timesBold();
        font.size = size;
        const double half = RenderThoughtPreview(doc, thought, font, 0);
        KeepForLooking(doc);
        const QList<PrintItem> runs = texts(doc);
        QCOMPARE(doc.pageCount(), pages);
        // middle is halfway between the top and bottom margins; a centred block starts half its
        // height above it, and otherwise the first line starts on the top margin.
        const double middle = (doc.pageHeight() + doc.marginTop() - doc.marginBottom()) / 2;
        QCOMPARE(runs.first().box.top(), centred ? middle - half : doc.marginTop());
        for (int p = 1; p <= doc.pageCount(); ++p) {
            // Every page is checked for text too near the paper's edge and for texts that overlap.
            QCOMPARE(TextsNearTheEdge(doc, doc.page(p)), QStringList());
            QCOMPARE(OverlappingTexts(doc.page(p)), QStringList());
        }
        QStringList printed;
        for (const PrintItem &item : runs)
            printed << item.text;
        // An empty result means every line of the thought was printed.
        QCOMPARE(FirstTextLost(printed, thought.split(QLatin1Char('\r'))), QString());
        // Automatic page breaks must be on once rendering is done, which is what lets a tall block
        // run on to a second page.
        QVERIFY(doc.autoPageBreak());
    }

    void wideLineStartsAtTheLeftMargin()
    {
        PrintDocument doc;
        PrintFont big = timesBold();
        big.size = 40;
        RenderThoughtPreview(doc, QStringLiteral("A line far too wide for the room between the margins"), big, 0);
        // A line wider than the room between the margins is not centred but starts at x 1440, the
        // left margin.
        QCOMPARE(texts(doc).first().box.left(), 1440.0);
    }
};

QTEST_MAIN(TestThoughtPrint)
#include "tst_thought_print.moc"
