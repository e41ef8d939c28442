#include "platform/wave_info.h"

#include "platform/regular_file.h"

#include <QFile>
#include <QtEndian>

namespace {

quint32 le32(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

quint16 le16(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + at);
}

constexpr int kLongestClipMs = 60 * 1000;

} // namespace

WaveInfo parseWaveInfo(const QByteArray &bytes, qint64 fileSize)
{
    WaveInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    quint32 byteRate = 0;
    qint64 dataSize = -1;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = le32(bytes, at + 4);
        if (id == "fmt " && at + 8 + 12 <= bytes.size()) {
            byteRate = le32(bytes, at + 8 + 8);
            Q_UNUSED(le16(bytes, at + 8));
        } else if (id == "data") {
            dataSize = qMin<qint64>(size, fileSize - (at + 8));
            break;
        }
        const qint64 next = qint64(at) + 8 + size + (size & 1);
        if (next <= at || next > bytes.size())
            break;
        at = qsizetype(next);
    }
    if (byteRate == 0 || dataSize < 0)
        return info;
    info.valid = true;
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
