#include "platform/picture_file.h"

#include "platform/regular_file.h"

#include <QtEndian>

#include <cstdlib>

namespace {

// An uncompressed 24-bit Windows bitmap, the form of the program's largest pictures, read
// straight into its pixels: the general reader takes five times as long, which a window that
// shows one at every opening felt. Anything else in the file gives nothing, and the general
// reader decides.
QImage readPlainBitmap(const QByteArray &bytes)
{
    constexpr qsizetype kHeaders = 14 + 40;
    if (bytes.size() < kHeaders || !bytes.startsWith("BM"))
        return {};
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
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
    if (offset < 14 + infoSize || qint64(offset) + stride * rows > bytes.size())
        return {};
    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Rows are stored bottom up unless the height is negative.
    for (qint64 y = 0; y < rows; ++y) {
        const uchar *src = data + offset + stride * (height > 0 ? rows - 1 - y : y);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(int(y)));
        // Blue, green, red are the low three bytes of a little-endian 32-bit pixel: one load a
        // pixel, its fourth byte overwritten. The row's last pixel goes by bytes, as its fourth
        // byte may lie past the end of the file.
        qint32 x = 0;
        for (; x + 1 < width; ++x, src += 3)
            dst[x] = qFromLittleEndian<quint32>(src) | 0xFF000000u;
        dst[x] = qRgb(src[2], src[1], src[0]);
    }
    return image;
}

} // namespace

QImage readPicture(const QString &path)
{
    const auto bytes = RegularFile::read(path, FileLimits::Picture);
    if (!bytes)
        return QImage();
    const QImage plain = readPlainBitmap(*bytes);
    return plain.isNull() ? QImage::fromData(*bytes) : plain;
}

QPixmap readPixmap(const QString &path)
{
    return QPixmap::fromImage(readPicture(path));
}
