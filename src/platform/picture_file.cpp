#include "platform/picture_file.h"

#include "platform/pages_ahead.h"
#include "core/regular_file.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <vector>

// The form of the program's largest pictures: the general reader takes five times as long, which
// a window that shows one at every opening felt. The rows are read a block at a time into the
// picture, never the whole file into memory first: each new page of memory costs a window's
// opening time here.
QImage readPlainBitmap(QFile &file)
{
    constexpr qsizetype kHeaders = 14 + 40;
    const QByteArray headers = file.peek(kHeaders);
    if (headers.size() < kHeaders || !headers.startsWith("BM"))
        return {};
    const auto *data = reinterpret_cast<const uchar *>(headers.constData());
    const quint32 offset = qFromLittleEndian<quint32>(data + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(data + 14);
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22);
    const quint16 planes = qFromLittleEndian<quint16>(data + 26);
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    constexpr qint32 kMostSide = 32768;
    if (infoSize < 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || width > kMostSide ||
        height == 0 || height < -kMostSide || height > kMostSide)
        return {};
    const qint64 rows = std::abs(qint64(height));
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (offset < 14 + infoSize || qint64(offset) + stride * rows > file.size() || !file.seek(offset))
        return {};
    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    mapPagesAhead(image);
    const qint64 rowsPerBlock = std::max<qint64>(1, 64 * 1024 / stride);
    std::vector<uchar> block(size_t(std::min(rowsPerBlock, rows) * stride));
    for (qint64 first = 0; first < rows; first += rowsPerBlock) {
        const qint64 count = std::min(rowsPerBlock, rows - first);
        // The file may have shrunk since its size was taken.
        if (file.read(reinterpret_cast<char *>(block.data()), count * stride) != count * stride)
            return {};
        for (qint64 r = 0; r < count; ++r) {
            // Rows are stored bottom up unless the height is negative.
            const qint64 y = height > 0 ? rows - 1 - (first + r) : first + r;
            const uchar *src = block.data() + r * stride;
            auto *dst = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
            // Blue, green, red are the low three bytes of a little-endian 32-bit pixel: one load a
            // pixel, its fourth byte overwritten. The row's last pixel goes by bytes, as its
            // fourth byte may lie past the end of the block.
            qint32 x = 0;
            for (; x + 1 < width; ++x, src += 3)
                dst[x] = qFromLittleEndian<quint32>(src) | 0xFF000000u;
            dst[x] = qRgb(src[2], src[1], src[0]);
        }
    }
    return image;
}

QImage readPicture(const QString &path)
{
    QFile file;
    if (!RegularFile::open(file, path, QIODevice::ReadOnly, FileLimits::Picture))
        return QImage();
    if (QImage plain = readPlainBitmap(file); !plain.isNull())
        return plain;
    if (!file.seek(0))
        return QImage();
    const auto bytes = RegularFile::readRest(file, FileLimits::Picture);
    return bytes ? QImage::fromData(*bytes) : QImage();
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}
