// Number rules, the 8-bit codec, colour numbers and file look-up: the helpers every window uses.
#include "fakes.h"
#include "platform/colors.h"
#include "core/cp1252.h"
#include "platform/icon_caching_style.h"
#include "platform/picture_file.h"
#include "core/program_folder.h"
#include "platform/widgets/stretched_picture.h"
#include "core/vb.h"
#include "core/wave_info.h"
#include "platform/window_pages.h"
#include "test_files.h"

#include <QApplication>
#include <QBackingStore>
#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <limits>

class TestBasics : public QObject {
    Q_OBJECT
private slots:
    void rounding_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<long long>("rounded");
        QTest::addColumn<double>("whole");
        QTest::newRow("0.5") << 0.5 << 0LL << 0.0;
        QTest::newRow("1.5") << 1.5 << 2LL << 1.0;
        QTest::newRow("2.5") << 2.5 << 2LL << 2.0;
        QTest::newRow("-1.5") << -1.5 << -2LL << -2.0;
        QTest::newRow("2.6") << 2.6 << 3LL << 2.0;
    }
    void rounding()
    {
        QFETCH(double, x);
        QFETCH(long long, rounded);
        QFETCH(double, whole);
        QCOMPARE(Vb::Round(x), rounded);
        QCOMPARE(Vb::Int(x), whole);
    }

    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("leading blank") << " 12abc" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("decimal") << "3.75 kg" << 3.75;
        QTest::newRow("negative") << "-42" << -42.0;
        QTest::newRow("inner blanks") << "1 2 3" << 123.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Vb::Val(text), value);
    }

    // Damaged files and typed values hold numbers of any size; converting them must saturate,
    // never wrap or go undefined.
    void numbersOutOfRange()
    {
        const double inf = std::numeric_limits<double>::infinity();
        QCOMPARE(Vb::ToInt(1e20), std::numeric_limits<int>::max());
        QCOMPARE(Vb::ToInt(-1e20), std::numeric_limits<int>::min());
        QCOMPARE(Vb::ToInt(-inf), std::numeric_limits<int>::min());
        QCOMPARE(Vb::ToInt(std::nan("")), 0);
        QCOMPARE(Vb::ToInt(-2.9), -2);
        QCOMPARE(Vb::Round(1e300), std::numeric_limits<long long>::max());
        QCOMPARE(Vb::Round(-inf), std::numeric_limits<long long>::min());
        QCOMPARE(Vb::Round(Vb::Val(QStringLiteral("1e300"))), std::numeric_limits<long long>::max());
        QCOMPARE(Colors::fromText(QStringLiteral("1e20")), 0x7FFFFFFFu);
    }

    void strAndDraw()
    {
        QCOMPARE(Vb::Str(5), QStringLiteral(" 5"));
        QCOMPARE(Vb::Str(-5), QStringLiteral("-5"));
        QCOMPARE(Vb::Draw(20, 0.0), 1);
        QCOMPARE(Vb::Draw(20, 0.9999999), 20);
    }

    void trimsTakeOnlyBlanks()
    {
        const QString text = QStringLiteral("  \ta b\t  ");
        QCOMPARE(Vb::LTrim(text), QStringLiteral("\ta b\t  "));
        QCOMPARE(Vb::RTrim(text), QStringLiteral("  \ta b\t"));
        QCOMPARE(Vb::Trim(text), QStringLiteral("\ta b\t"));
        QCOMPARE(Vb::Trim(QStringLiteral("   ")), QString());
    }

    void cp1252RoundTrip()
    {
        const QByteArray bytes("\x80\xE9", 2);
        const QString text = Cp1252::decode(bytes);
        QCOMPARE(text, QString(QChar(0x20AC)) + QChar(0xE9));
        QCOMPARE(Cp1252::encode(text), bytes);
        QCOMPARE(Cp1252::encode(QString(QChar(0x4E2D))), QByteArray("?"));
        // As a file holds a text: one '?' a character the set lacks, a surrogate pair included.
        QCOMPARE(Cp1252::asHeld(QStringLiteral("Łódź €😀日")), QStringLiteral("?ód? €??"));
        // Every byte survives a round trip.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString decoded = Cp1252::decode(all);
        QCOMPARE(Cp1252::encode(decoded), all);
        // Latin-1 but for 0x80..0x9F, whose five undefined bytes keep their own code point.
        for (int b : {0x00, 0x41, 0x7F, 0xA0, 0xE9, 0xFF, 0x81, 0x8D, 0x90})
            QCOMPARE(decoded.at(b), QChar(b));
        QCOMPARE(decoded.at(0x80), QChar(0x20AC));
        QCOMPARE(decoded.at(0x9F), QChar(0x0178));
    }

    void colors()
    {
        QCOMPARE(Colors::QBColor(1), 0x800000u);
        QCOMPARE(Colors::QBColor(12), 0xFFu);
        QCOMPARE(Colors::QBColor(15), 0xFFFFFFu);
        QCOMPARE(Colors::toText(Colors::kButtonFace), QStringLiteral("-2147483633"));
        bool ok = false;
        QCOMPARE(Colors::fromText(QStringLiteral("-2147483633"), &ok), Colors::kButtonFace);
        QVERIFY(ok);
        QCOMPARE(Colors::toQColor(0xFF0000), QColor(0, 0, 255));
        QCOMPARE(Colors::fromQColor(QColor(255, 0, 0)), 0xFFu);
    }

    void filesFoundWithoutRegardToCase()
    {
        TestEnvironment env;
        QFile f(env.programFile(QStringLiteral("gcolor1.fil")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(ProgramFolder::findForRead(QStringLiteral("GColor1.Fil")), f.fileName());
        QCOMPARE(ProgramFolder::pathForWrite(QStringLiteral("GColor1.Fil")), f.fileName());
        QVERIFY(ProgramFolder::findForRead(QStringLiteral("../gcolor1.fil")).isEmpty());
        QVERIFY(ProgramFolder::pathForWrite(QStringLiteral("/etc/passwd")).isEmpty());
    }

    void shippedFileCopiedOnFirstWrite()
    {
        TestEnvironment env;
        QFile shipped(env.contentDir() + QStringLiteral("/Words.Fil"));
        QVERIFY(shipped.open(QIODevice::WriteOnly));
        shipped.write("shipped");
        shipped.close();
        QCOMPARE(ProgramFolder::findForRead(QStringLiteral("words.fil")), shipped.fileName());
        const QString own = ProgramFolder::pathForWrite(QStringLiteral("Words.Fil"));
        QCOMPARE(own, env.programFile(QStringLiteral("Words.Fil")));
        QFile copy(own);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("shipped"));
        QCOMPARE(ProgramFolder::findForRead(QStringLiteral("Words.Fil")), own);

        // A copy that fails gives no path to write to, and says why.
        QFile big(env.contentDir() + QStringLiteral("/Big.Fil"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(4000, 'x'));
        big.close();
        NoRoomBeyond full(1000);
        QString reason;
        QVERIFY(ProgramFolder::pathForWrite(QStringLiteral("Big.Fil"), &reason).isEmpty());
        QCOMPARE(reason, NoRoomBeyond::reason());
        QVERIFY(!QFile::exists(env.programFile(QStringLiteral("Big.Fil"))));
    }

    void waveLength()
    {
        QByteArray wav("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20);
        // PCM, mono, 8000 Hz, byte rate 8000, block 1, 8 bits
        wav.append(QByteArray::fromHex("01000100401f0000401f000001000800"));
        wav.append("data");
        wav.append(QByteArray::fromHex("a00f0000")); // 4000 bytes
        wav.append(QByteArray(4000, '\x80'));
        const WaveInfo info = parseWaveInfo(wav, wav.size());
        QVERIFY(info.valid);
        QCOMPARE(info.durationMs, 500);
        // The format tag picks the player: PCM goes to the kept sound effect, others do not.
        QCOMPARE(info.format, 1);
        QByteArray adpcm = wav;
        adpcm[20] = 2;
        QCOMPARE(parseWaveInfo(adpcm, adpcm.size()).format, 2);
        QVERIFY(!parseWaveInfo("not a wave", 10).valid);
        QVERIFY(!parseWaveInfo(wav.left(30), 30).valid);
    }

    // Plain 24-bit bitmaps are read by the program's own loop; every other file goes to the
    // general reader. Either way the picture is the one the general reader gives.
    void bitmapsReadAsTheGeneralReaderReadsThem_data()
    {
        QTest::addColumn<QString>("shape");
        for (const char *shape : {"bottom up, padded rows", "top down", "taller than one read", "cut short", "palette",
                                  "over the size limit"})
            QTest::newRow(shape) << QString::fromLatin1(shape);
    }
    void bitmapsReadAsTheGeneralReaderReadsThem()
    {
        QFETCH(QString, shape);
        // A tall picture is read in several blocks of rows.
        const int height = shape == QLatin1String("taller than one read") ? 9000 : 3;
        QImage original(5, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 5; ++x)
                original.setPixel(x, y, qRgb(40 * x + 7, (80 * y + 3) % 256, 200 - 30 * x - y % 7));
        if (shape == QLatin1String("palette"))
            original = original.convertToFormat(QImage::Format_Indexed8);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(original.save(&buffer, "BMP"));
        }
        const int offset = qFromLittleEndian<quint32>(bytes.constData() + 10);
        if (shape == QLatin1String("top down")) {
            const int stride = 16; // 5 pixels of 3 bytes, padded to 4
            QByteArray flipped = bytes.left(offset);
            for (int row = 2; row >= 0; --row)
                flipped += bytes.mid(offset + row * stride, stride);
            qToLittleEndian<qint32>(-3, flipped.data() + 22);
            bytes = flipped;
        } else if (shape == QLatin1String("cut short")) {
            bytes.chop(5);
        } else if (shape == QLatin1String("over the size limit")) {
            qToLittleEndian<qint32>(40000, bytes.data() + 18);
        }
        TestEnvironment env;
        const QString path = env.programFile(QStringLiteral("picture.bmp"));
        QVERIFY(WriteTestFile(path, bytes));
        const QImage read = readPicture(path);
        if (shape == QLatin1String("bottom up, padded rows") || shape == QLatin1String("top down") ||
            shape == QLatin1String("taller than one read")) {
            QCOMPARE(read, original);
            return;
        }
        // The general reader leaves the rows a file lacks unset: only the size and the rows the
        // file holds are defined. Stored bottom up, a file cut short lacks the top row.
        const QImage general = QImage::fromData(bytes);
        QCOMPARE(read.size(), general.size());
        const int present = shape == QLatin1String("cut short") ? height - 1
                          : shape == QLatin1String("over the size limit") ? 0 : height;
        for (int y = height - present; y < height; ++y)
            for (int x = 0; x < read.width(); ++x)
                QCOMPARE(read.pixel(x, y), general.pixel(x, y));
    }

    void stretchedPictureFillsTheLabel()
    {
        // Four colours a quarter each: stretched, each still takes its quarter of the label.
        const QRgb colours[4] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
        QImage quarters(2, 2, QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i)
            quarters.setPixel(i % 2, i / 2, colours[i]);
        StretchedPicture label;
        label.setScaledContents(true);
        label.setPixmap(QPixmap::fromImage(quarters));
        label.resize(40, 30);
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(40, 30));
        QCOMPARE(shown.pixel(2, 2), colours[0]);
        QCOMPARE(shown.pixel(37, 2), colours[1]);
        QCOMPARE(shown.pixel(2, 27), colours[2]);
        QCOMPARE(shown.pixel(37, 27), colours[3]);
    }

    // Over a background, a stretched picture hides it where the picture is solid and lets it show
    // where the picture is transparent.
    void stretchedPictureOverABackground_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QRgb>("shown");
        QTest::newRow("solid") << 255 << qRgb(200, 0, 0);
        QTest::newRow("transparent") << 0 << qRgb(0, 0, 255);
    }
    void stretchedPictureOverABackground()
    {
        QFETCH(int, alpha);
        QFETCH(QRgb, shown);
        QWidget background;
        background.setAutoFillBackground(true);
        QPalette palette = background.palette();
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        background.setPalette(palette);
        background.resize(40, 30);
        auto *label = new StretchedPicture(&background);
        label->setScaledContents(true);
        label->setGeometry(background.rect());
        QImage picture(2, 2, alpha == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        picture.fill(QColor(200, 0, 0, alpha));
        label->setPicture(QPixmap::fromImage(picture));
        // As the window's picture holds it: a grab draws every background, hidden or not.
        background.show();
        QVERIFY(QTest::qWaitForWindowExposed(&background));
        const auto stored = [&] {
            return dynamic_cast<const QImage *>(background.backingStore()->paintDevice())->pixel(20, 15) | 0xFF000000u;
        };
        QTRY_COMPARE(stored(), shown);
    }

    void standardIconsAreMadeOnceAndMatchTheBaseStyle()
    {
        IconCachingStyle style;
        const QIcon first = style.standardIcon(QStyle::SP_ArrowLeft);
        QVERIFY(!first.isNull());
        QCOMPARE(style.standardIcon(QStyle::SP_ArrowLeft).cacheKey(), first.cacheKey());
        // Each icon is its own, and is the one the base style gives.
        const QIcon right = style.standardIcon(QStyle::SP_ArrowRight);
        QVERIFY(right.cacheKey() != first.cacheKey());
        QCOMPARE(right.pixmap(16).toImage(), style.baseStyle()->standardIcon(QStyle::SP_ArrowRight).pixmap(16).toImage());
        // "Back" points the other way once the program reads right to left, as the base style's does.
        const QImage leftToRight = style.standardIcon(QStyle::SP_ArrowBack).pixmap(16).toImage();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = style.standardIcon(QStyle::SP_ArrowBack).pixmap(16).toImage();
        const QImage baseRightToLeft = style.baseStyle()->standardIcon(QStyle::SP_ArrowBack).pixmap(16).toImage();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QVERIFY(rightToLeft != leftToRight);
        QCOMPARE(rightToLeft, baseRightToLeft);
    }

    // A window shown but not yet painted gets its picture at its size, every page of it mapped,
    // and keeps it; the paint that follows draws as ever.
    void windowPictureIsReadyBeforeItsFirstPaint()
    {
        const auto mappedShare = [](const QImage &image) {
            const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
            const auto start = reinterpret_cast<uintptr_t>(image.constBits()) & ~(page - 1);
            const auto end = reinterpret_cast<uintptr_t>(image.constBits()) + uintptr_t(image.sizeInBytes());
            std::vector<unsigned char> pages((end - start + page - 1) / page);
            if (mincore(reinterpret_cast<void *>(start), end - start, pages.data()) != 0)
                return -1.0;
            return double(std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; }))
                / double(pages.size());
        };
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::darkCyan));
        window.resize(1200, 900);
        window.show();
        WindowPages::prepare(&window);
        QCOMPARE(window.backingStore()->size(), window.size());
        const auto *image = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        QVERIFY(image);
        QCOMPARE(mappedShare(*image), 1.0);
        const uchar *bits = image->constBits();
        WindowPages::prepare(&window);
        QCOMPARE(dynamic_cast<const QImage *>(window.backingStore()->paintDevice())->constBits(), bits);
        QTest::qWait(0);
        const auto stored = [&](int x, int y) {
            return dynamic_cast<const QImage *>(window.backingStore()->paintDevice())->pixelColor(x, y);
        };
        QTRY_COMPARE(stored(600, 450), QColor(Qt::darkCyan));
        // A window that grows is painted whole once its picture is made again at the new size.
        window.resize(1250, 950);
        WindowPages::prepare(&window);
        QTRY_COMPARE(stored(1240, 940), QColor(Qt::darkCyan));
        QCOMPARE(stored(10, 10), QColor(Qt::darkCyan));
    }

    // A window held for a size it is not given still paints: a second later, or at once when it
    // shows again after hiding.
    void windowHeldForASizeStillPaints()
    {
        struct HeldWindow : QObject {
            QWidget window;
            int paints = 0;
            HeldWindow()
            {
                window.installEventFilter(this);
                window.resize(300, 200);
                WindowPages::paintOnlyAt(&window, QSize(400, 300));
                window.show();
            }
            bool eventFilter(QObject *, QEvent *e) override
            {
                paints += e->type() == QEvent::Paint;
                return false;
            }
        };
        HeldWindow waiting;
        QVERIFY(QTest::qWaitForWindowExposed(&waiting.window));
        QCOMPARE(waiting.paints, 0);
        QTRY_VERIFY(waiting.paints > 0);

        HeldWindow hidden;
        QVERIFY(QTest::qWaitForWindowExposed(&hidden.window));
        hidden.window.hide();
        hidden.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden.window));
        QCoreApplication::processEvents();
        QVERIFY(hidden.paints > 0);
    }
};

QTEST_MAIN(TestBasics)
#include "tst_basics.moc"
