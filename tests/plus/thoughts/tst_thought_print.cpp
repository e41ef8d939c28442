// The printout of a thought: lines centred between the margins, the block centred between the
// top and bottom margins.
#include "platform/fonts.h"
#include "platform/printing/print_document.h"
#include "plus/thoughts/thought_print.h"

#include <QTest>

namespace {

QList<PrintItem> texts(const PrintDocument &doc)
{
    QList<PrintItem> out;
    for (const PrintPage &page : doc.pages())
        for (const PrintItem &item : page.items)
            if (item.kind == PrintItem::Text)
                out << item;
    return out;
}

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
    void initTestCase() { Fonts::registerSubstitutions(); }

    void linesCentredOnThePage()
    {
        PrintDocument doc;
        const QString thought = QStringLiteral("Be kind\rto yourself\rtoday.");
        const double half = RenderThoughtPreview(doc, thought, timesBold(), 0x800000);
        const QList<PrintItem> runs = texts(doc);
        QCOMPARE(runs.size(), 3);
        QCOMPARE(half, doc.textHeight(thought) / 2);
        QCOMPARE(runs.at(0).box.top(), 7920 - half);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(qAbs(runs.at(i).box.center().x() - 6120) < 1, qPrintable(runs.at(i).text));
            QCOMPARE(runs.at(i).font, timesBold());
            QCOMPARE(runs.at(i).color, QColor(0, 0, 0x80));
        }
        QCOMPARE(runs.at(1).box.top(), runs.at(0).box.top() + doc.lineHeight());
        QVERIFY(!doc.isOpen());
    }

    void edges_data()
    {
        QTest::addColumn<QString>("thought");
        QTest::addColumn<QStringList>("lines");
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

    void wideLineStartsAtTheLeftMargin()
    {
        PrintDocument doc;
        PrintFont big = timesBold();
        big.size = 40;
        RenderThoughtPreview(doc, QStringLiteral("A line far too wide for the room between the margins"), big, 0);
        QCOMPARE(texts(doc).first().box.left(), 1440.0);
    }
};

QTEST_MAIN(TestThoughtPrint)
#include "tst_thought_print.moc"
