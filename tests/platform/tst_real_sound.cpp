// The real sound service plays through its module, loaded from where the build puts it; on a
// machine without an audio device a clip still ends.
#include "platform/real_services.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A mono 8-bit wave of `ms` milliseconds at 8000 Hz, with the format tag given.
QByteArray wave(int ms, int format = 1)
{
    const int bytes = 8 * ms;
    QByteArray w("RIFF\0\0\0\0WAVEfmt \x10\0\0\0", 20);
    w.append(QByteArray::fromHex("01000100401f0000401f000001000800"));
    w[20] = char(format);
    w.append("data");
    for (int shift : {0, 8, 16, 24})
        w.append(char((bytes >> shift) & 0xff));
    w.append(QByteArray(bytes, '\x80'));
    return w;
}

} // namespace

class TestRealSound : public QObject {
    Q_OBJECT

private slots:
    void playsThroughTheModule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("played");
        QTest::newRow("PCM clip") << wave(50) << true;
        QTest::newRow("a second clip on the kept player") << wave(30) << true;
        QTest::newRow("not a wave") << QByteArray("not a wave at all") << false;
        QTest::newRow("cut short") << wave(50).left(30) << false;
    }

    void playsThroughTheModule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, played);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        static QtSound sound;
        sound.prepare();
        QCOMPARE(sound.playFile(path), played);
    }

    void missingFileIsNotPlayed()
    {
        QtSound sound;
        QVERIFY(!sound.playFile(QStringLiteral("/nonexistent/clip.wav")));
    }
};

QTEST_MAIN(TestRealSound)
#include "tst_real_sound.moc"
