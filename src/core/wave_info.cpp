/*
 * Reads the length and format tag of a RIFF/WAVE clip from the start of its bytes. parseWaveInfo
 * walks the chunks after the 12-byte RIFF/WAVE header: it takes the format tag and the byte rate
 * from a fmt chunk, and the length from the first data chunk. readWaveInfo gives it the first 64
 * KiB of the file together with the file's full size. A header without a byte rate, or without a
 * data chunk, gives a result that is not valid.
 */
#include "core/wave_info.h"

#include "core/regular_file.h"

#include <QFile>
#include <QtEndian>

namespace {

// Reads a little-endian 32-bit number at `at`; each call below is made only once the loop's bounds
// show that four bytes are there.
quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

// The cap on durationMs: a data chunk claiming gigabytes still reports one minute.
constexpr int kLongestClipMs = 60 * 1000;

} // namespace

WaveInfo parseWaveInfo(const QByteArray &bytes, qint64 fileSize)
{
    // Chunk names are compared in place: a copy per chunk made every header of many small
    // chunks cost an allocation each, and the fuzzer's memory grew with them.
    const QByteArrayView view(bytes);
    WaveInfo info;
    if (view.size() < 12 || !view.startsWith("RIFF") || view.sliced(8, 4) != "WAVE")
        return info;
    quint32 byteRate = 0;
    int format = 0;
    qint64 dataSize = -1;
    qsizetype at = 12;
    while (at + 8 <= view.size()) {
        const QByteArrayView id = view.sliced(at, 4);
        const quint32 size = le32(bytes, at + 4);
        if (id == "fmt " && at + 8 + 12 <= view.size()) {
            format = int(le32(bytes, at + 8) & 0xFFFF);
            byteRate = le32(bytes, at + 8 + 8);
        } else if (id == "data") {
            // The claimed size is held to what the file holds after the chunk header, since only
            // the first 64 KiB are read. A 10 000-byte file with data at 36 and a claimed size of
            // 1 000 000 gives 10 000 - 44 = 9956.
            dataSize = qMin<qint64>(size, fileSize - (at + 8));
            break;
        }
        // Chunks are padded to an even length; a next chunk past the bytes read ends the walk.
        const qint64 next = qint64(at) + 8 + size + (size & 1);
        if (next <= at || next > view.size())
            break;
        at = qsizetype(next);
    }
    if (byteRate == 0 || dataSize < 0)
        return info;
    info.valid = true;
    info.format = format;
    // Milliseconds = data bytes × 1000 / bytes per second: 88 200 bytes at 176 400 bytes a second
    // gives 500.
    info.durationMs = int(qMin<qint64>(dataSize * 1000 / byteRate, kLongestClipMs));
    return info;
}

WaveInfo readWaveInfo(const QString &path)
{
    QFile f;
    if (!RegularFile::open(f, path, QIODevice::ReadOnly, FileLimits::Sound))
        return {};
    return parseWaveInfo(f.read(64 * 1024), f.size());
}
