// The sound clips the build synthesises into the content folder: all there, short, clean and
// each one recognisably its own.
#include "core/wave_info.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

QStringList shippedNames()
{
    // Five named .wav clips followed by four numbered families with their own extensions: 5 + 27 +
    // 21 + 8 + 11 gives 72 names.
    QStringList names{"Default.wav", "Beep.wav", "Chime.wav", "Applause.wav", "Bells.wav"};
    for (int n = 1; n <= 27; ++n)
        names << QStringLiteral("%1.wa4").arg(n);
    for (int n = 1; n <= 21; ++n)
        names << QStringLiteral("%1.wa2").arg(n);
    for (int n = 1; n <= 8; ++n)
        names << QStringLiteral("Start%1.wa1").arg(n);
    for (int n = 1; n <= 11; ++n)
        names << QStringLiteral("GEnd%1.wa1").arg(n);
    return names;
}

QString contentDir()
{
    // Read at run time; initTestCase stops the run early when this names no folder.
    return qEnvironmentVariable("KESTROVA_CONTENT_DIR");
}

// Header fields come from the fmt chunk and samples from the data chunk; fields stay zero when no
// usable fmt chunk is found, which fails shortCleanWave's format checks.
struct Pcm {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<qint16> samples;
};

Pcm readPcm(const QByteArray &bytes)
{
    Pcm pcm;
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    // Skips the 12-byte RIFF header, then walks the chunks, each a four-byte id and a
    // little-endian four-byte size before its body.
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        // A fmt chunk shorter than 16 bytes, or one running past the end, is skipped and its
        // fields stay zero.
        if (id == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
            pcm.format = u16(at + 8);
            pcm.channels = u16(at + 10);
            pcm.rate = int(u32(at + 12));
            pcm.bits = u16(at + 22);
        } else if (id == "data") {
            // Clamped to the bytes actually present, then halved into 16-bit samples, read as one
            // channel.
            const qsizetype count = qMin(size, bytes.size() - at - 8) / 2;
            for (qsizetype i = 0; i < count; ++i)
                pcm.samples.push_back(qint16(u16(at + 8 + 2 * i)));
            break;
        }
        // An odd-sized chunk body is followed by one pad byte, hence the (size & 1).
        at += 8 + size + (size & 1);
    }
    return pcm;
}

// Loudness per semitone band (E2 up to E7) over 93 ms frames: two clips with the same notes
// at the same moments in the same timbre look alike here, anything else does not.
std::vector<double> fingerprint(const Pcm &pcm, int frames)
{
    // 2048 samples at 22050 Hz is about 93 ms; notes 40 to 100, 61 bands, span E2 to E7.
    constexpr int kFrame = 2048;
    constexpr int kLowest = 40;
    constexpr int kBands = 61;
    std::vector<double> print(std::size_t(frames) * kBands, 0.0);
    // Frames past a clip's end stay zero, so every print has frames × 61 values and pairs line up.
    for (int f = 0; f < frames && std::size_t(f + 1) * kFrame <= pcm.samples.size(); ++f) {
        for (int b = 0; b < kBands; ++b) {
            // Note 69 is A at 440 Hz; band 0, note 40, is about 82.4 Hz.
            const double freq = 440.0 * std::exp2((kLowest + b - 69) / 12.0);
            const double coeff = 2 * std::cos(2 * std::numbers::pi * freq / pcm.rate);
            double s1 = 0;
            double s2 = 0;
            // A Goertzel recurrence measures the frame's strength at the band's frequency alone,
            // without a full transform.
            for (int i = 0; i < kFrame; ++i) {
                const double s = pcm.samples[std::size_t(f) * kFrame + i] + coeff * s1 - s2;
                s2 = s1;
                s1 = s;
            }
            // The max with 0.0 keeps rounding from producing a negative under the square root.
            print[std::size_t(f) * kBands + b] = std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coeff * s1 * s2));
        }
    }
    return print;
}

double similarity(const std::vector<double> &a, const std::vector<double> &b)
{
    double ab = 0;
    double aa = 0;
    double bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Cosine of the angle between two prints: 1 for the same shape, whatever the loudness.
    return ab / std::sqrt(aa * bb);
}

} // namespace

class TestSounds : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QDir(contentDir()).exists(), "KESTROVA_CONTENT_DIR names no folder");
    }

    void shortCleanWave_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : shippedNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void shortCleanWave()
    {
        QFETCH(QString, name);
        QFile file(QDir(contentDir()).filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name + " is missing"));
        const QByteArray bytes = file.readAll();

        const WaveInfo info = parseWaveInfo(bytes, bytes.size());
        QVERIFY(info.valid);
        // Clips must last from 150 ms up to, but not including, 1.5 s.
        QVERIFY(info.durationMs >= 150);
        QVERIFY(info.durationMs < 1500);

        const Pcm pcm = readPcm(bytes);
        // Format tag 1 is plain PCM; the 22050 Hz rate is the one the fingerprint's 93 ms frames
        // assume.
        QCOMPARE(pcm.format, 1);
        QCOMPARE(pcm.channels, 1);
        QCOMPARE(pcm.bits, 16);
        QCOMPARE(pcm.rate, 22050);
        int peak = 0;
        for (qint16 s : pcm.samples)
            peak = qMax(peak, qAbs(int(s)));
        // Audible, yet well clear of clipping.
        QVERIFY2(peak > 6000 && peak < 29000, qPrintable(QString::number(peak)));
        // Starting or stopping away from zero would click.
        QVERIFY(qAbs(pcm.samples.front()) < 300);
        // Checks only the first and last samples, the points where a click would come from.
        QVERIFY(qAbs(pcm.samples.back()) < 300);
    }

    void waveNamesFitTheSettingsRecord()
    {
        // A chosen wave file is saved in an 18-character record; a longer name could not be kept.
        const QStringList waves = QDir(contentDir()).entryList({"*.wav"}, QDir::Files);
        // At least the five named .wav clips must be present.
        QVERIFY(waves.size() >= 5);
        for (const QString &name : waves)
            QVERIFY2(name.size() <= 18, qPrintable(name));
    }

    void everyClipSoundsDifferent()
    {
        QList<Pcm> clips;
        int frames = 0;
        const QStringList names = shippedNames();
        for (const QString &name : names) {
            QFile file(QDir(contentDir()).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            clips << readPcm(file.readAll());
            // Every print spans the longest clip's whole frames, so shorter clips are padded with
            // zeros.
            frames = qMax(frames, int(clips.last().samples.size() / 2048));
        }
        std::vector<std::vector<double>> prints;
        for (const Pcm &pcm : clips)
            prints.push_back(fingerprint(pcm, frames));
        double closest = 0;
        QString pair;
        for (qsizetype i = 0; i < names.size(); ++i) {
            // Each unordered pair is compared once, j below i.
            for (qsizetype j = 0; j < i; ++j) {
                const double s = similarity(prints[i], prints[j]);
                if (s > closest) {
                    closest = s;
                    pair = names[i] + " and " + names[j];
                }
            }
        }
        // Only the closest pair is reported, with its score, so one failure names the two clips to
        // tell apart.
        QVERIFY2(closest < 0.8, qPrintable(QStringLiteral("%1: %2").arg(pair).arg(closest)));
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
