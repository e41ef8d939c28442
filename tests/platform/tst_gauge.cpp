// The dial gauge: its needle follows the value across the half dial and is drawn at its full
// length whatever the value, so a small share still reads at a glance.
#include "platform/colors.h"
#include "platform/widgets/gauge.h"

#include <QImage>
#include <QTest>

class TestGauge : public QObject {
    Q_OBJECT
private slots:
    void needleFollowsTheValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("degrees"); // anticlockwise from three o'clock
        QTest::newRow("0") << 0 << 0 << 180.0;
        QTest::newRow("3") << 3 << 3 << 174.6;
        QTest::newRow("15") << 15 << 15 << 153.0;
        QTest::newRow("50") << 50 << 50 << 90.0;
        QTest::newRow("100") << 100 << 100 << 0.0;
        QTest::newRow("above") << 130 << 100 << 0.0;
        QTest::newRow("below") << -5 << 0 << 180.0;
    }
    void needleFollowsTheValue()
    {
        QFETCH(int, value);
        QFETCH(int, shown);
        QFETCH(double, degrees);
        for (const QSize size : {QSize(65, 52), QSize(104, 84)}) {
            Gauge g;
            g.resize(size);
            g.setFillColor(0x800000);
            g.setValue(value);
            QCOMPARE(g.value(), shown);
            const QLineF needle = g.needle();
            QVERIFY(qAbs(needle.angle() - degrees) < 0.01 || qAbs(needle.angle() - degrees - 360) < 0.01);
            // Long enough to read at any value, and inside the box.
            QVERIFY(needle.length() >= size.width() / 3.0);
            QVERIFY(QRectF(g.rect()).contains(needle.p2()));
            const QImage image = g.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QColor dark = Colors::toQColor(0x800000).darker(160);
            // Somewhere within a pixel of each point along it, the needle's own colour.
            auto distance = [&](QPoint p) {
                const QColor c = image.pixelColor(p);
                return qAbs(c.red() - dark.red()) + qAbs(c.green() - dark.green()) + qAbs(c.blue() - dark.blue());
            };
            for (double along : {0.5, 0.75, 0.9}) {
                const QPoint at = needle.pointAt(along).toPoint();
                int nearest = 3 * 255;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        nearest = qMin(nearest, distance(at + QPoint(dx, dy)));
                QVERIFY2(nearest < 40, qPrintable(QString::number(along)));
            }
        }
    }
};

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
