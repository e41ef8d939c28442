// The pictures drawn at build time: every file the program names is there, loads, has the size
// its window expects, and is fit for its place (toolbar icons tell apart, wallpapers are light).
#include <QDir>
#include <QImageReader>
#include <QSet>
#include <QTest>

namespace {

// The folder is fixed at compile time by KESTROVA_BUILD_CONTENT_DIR.
QString contentFile(const QString &name)
{
    return QDir(QStringLiteral(KESTROVA_BUILD_CONTENT_DIR)).filePath(name);
}

// Gives a null image when the file is missing or cannot be decoded.
QImage load(const QString &name)
{
    QImageReader reader(contentFile(name));
    return reader.read();
}

// Samples every fourth pixel in each direction and divides by the number of samples, counted by
// rounding up. For example, an 800 by 600 image gives 200 * 150 = 30000 samples. Each lightness
// lies between 0 and 1.
double meanLightness(const QImage &image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            sum += QColor(image.pixel(x, y)).lightnessF();
    return sum / (((image.height() + 3) / 4) * ((image.width() + 3) / 4));
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void filesLoadWithTheirSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Each of the 20 toolbar buttons has a 32-pixel icon and a 64-pixel @2x icon.
        for (int key = 1; key <= 20; ++key) {
            QTest::newRow(qPrintable(QStringLiteral("toolbar %1").arg(key)))
                << QStringLiteral("icons/toolbar-%1.png").arg(key) << QSize(32, 32);
            QTest::newRow(qPrintable(QStringLiteral("toolbar %1 @2x").arg(key)))
                << QStringLiteral("icons/toolbar-%1@2x.png").arg(key) << QSize(64, 64);
        }
        for (int n = 1; n <= 16; ++n)
            QTest::newRow(qPrintable(QStringLiteral("WP%1").arg(n))) << QStringLiteral("WP%1.jpg").arg(n) << QSize(800, 600);
        for (int side : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QStringLiteral("app %1").arg(side)))
                << QStringLiteral("icons/kestrova-%1.png").arg(side) << QSize(side, side);
        QTest::newRow("splash") << "pictures/splash.png" << QSize(506, 236);
        QTest::newRow("badge") << "pictures/about-badge.png" << QSize(150, 57);
        QTest::newRow("badge @2x") << "pictures/about-badge@2x.png" << QSize(300, 114);
        QTest::newRow("about background") << "pictures/about-background.png" << QSize(694, 354);
        QTest::newRow("Ap1") << "Ap1.bmp" << QSize(626, 480);
        QTest::newRow("hmm") << "hmm.bmp" << QSize(626, 480);
        QTest::newRow("thoughts bulb") << "pictures/thoughts-bulb.png" << QSize(76, 98);
        QTest::newRow("match") << "pictures/match.png" << QSize(56, 52);
        QTest::newRow("match @2x") << "pictures/match@2x.png" << QSize(112, 104);
        QTest::newRow("scrambler correct") << "pictures/scrambler-correct.png" << QSize(180, 150);
    }
    void filesLoadWithTheirSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage image = load(name);
        QVERIFY2(!image.isNull(), qPrintable(contentFile(name)));
        QCOMPARE(image.size(), size);
    }

    void humorousIconIsAMultiSizeIcon()
    {
        // The reader must recognise the content as ICO, not just trust the file's name.
        QImageReader reader(contentFile(QStringLiteral("2.ico")));
        QCOMPARE(reader.format(), QByteArray("ico"));
        QList<int> sides;
        // Every frame must be square, with a transparent corner and an opaque centre.
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage frame = reader.read();
            QVERIFY2(!frame.isNull(), qPrintable(QString::number(i)));
            QCOMPARE(frame.width(), frame.height());
            // Transparent outside the face, opaque at its centre.
            QCOMPARE(qAlpha(frame.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(frame.pixel(frame.width() / 2, frame.height() / 2)), 255);
            sides << frame.width();
        }
        // Exactly these five sizes, in this order, with none left over.
        QCOMPARE(sides, QList<int>({16, 24, 32, 48, 256}));
    }

    void toolbarIconsAreDistinctTiles()
    {
        QSet<QByteArray> seen;
        for (int key = 1; key <= 20; ++key) {
            // Converting to ARGB32 makes the raw bytes comparable whatever format each file was
            // stored in.
            const QImage icon = load(QStringLiteral("icons/toolbar-%1.png").arg(key)).convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!icon.isNull());
            // Rounded tile: clear corners, solid middle.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            // (31, 31) is the opposite corner of the 32 by 32 tile.
            QCOMPARE(qAlpha(icon.pixel(31, 31)), 0);
            QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
            // The raw pixel bytes serve as the key, so only pixel-identical icons count as
            // repeats.
            const QByteArray pixels(reinterpret_cast<const char *>(icon.constBits()), icon.sizeInBytes());
            QVERIFY2(!seen.contains(pixels), qPrintable(QStringLiteral("button %1 repeats another").arg(key)));
            seen.insert(pixels);
        }
    }

    void cardPicturesAreFiftyDistinctPictures()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 50; ++n) {
            const QString name = QStringLiteral("pictures/cards/card-%1").arg(n);
            const QImage card = load(name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(card.size(), QSize(32, 34));
            QCOMPARE(load(name + QStringLiteral("@2x.png")).size(), QSize(64, 68));
            // A picture on a clear ground that fills a good part of the card.
            QCOMPARE(qAlpha(card.pixel(0, 0)), 0);
            int opaque = 0;
            for (int y = 0; y < card.height(); ++y)
                for (int x = 0; x < card.width(); ++x)
                    opaque += qAlpha(card.pixel(x, y)) > 128 ? 1 : 0;
            // More than 108 of the 1088 pixels (a tenth, rounded down) must have alpha above 128.
            QVERIFY2(opaque > 32 * 34 / 10, qPrintable(name));
            const QByteArray pixels(reinterpret_cast<const char *>(card.constBits()), card.sizeInBytes());
            QVERIFY2(!seen.contains(pixels), qPrintable(name + QStringLiteral(" repeats another")));
            seen.insert(pixels);
        }
        // A missing card 51 shows there are exactly fifty cards.
        QVERIFY(load(QStringLiteral("pictures/cards/card-51.png")).isNull());
    }

    void wallpapersAreLightAndDifferent()
    {
        QSet<QByteArray> seen;
        for (int n = 1; n <= 16; ++n) {
            const QImage wp = load(QStringLiteral("WP%1.jpg").arg(n));
            QVERIFY(!wp.isNull());
            // Text in the windows' default colours must stay readable on top.
            QVERIFY2(meanLightness(wp) > 0.82, qPrintable(QStringLiteral("WP%1 is too dark").arg(n)));
            // Compares 40 by 30 thumbnails, so two wallpapers that look the same at that size
            // count as repeats even if their full-size bytes differ.
            const QImage thumb = wp.scaled(40, 30).convertToFormat(QImage::Format_RGB32);
            const QByteArray pixels(reinterpret_cast<const char *>(thumb.constBits()), thumb.sizeInBytes());
            QVERIFY2(!seen.contains(pixels), qPrintable(QStringLiteral("WP%1 repeats another").arg(n)));
            seen.insert(pixels);
        }
    }
};

// Unlike the Birthyear test, this one starts a full GUI application.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
