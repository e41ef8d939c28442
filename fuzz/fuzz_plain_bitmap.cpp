// The plain-bitmap reader on arbitrary bytes: a picture comes only from an uncompressed 24-bit
// bitmap whose rows the file holds, as large as its header says, and every pixel is the one its
// row and column hold in the file (rows bottom up unless the height is negative).
#include "fuzz_support.h"
#include "platform/picture_file.h"

#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::writeProgramFile(QStringLiteral("Fuzz.bmp"), bytes);
    QFile file(fuzz::programFolder().filePath(QStringLiteral("Fuzz.bmp")));
    fuzz::require(file.open(QIODevice::ReadOnly));
    const QImage image = readPlainBitmap(file);
    if (image.isNull())
        return 0;

    fuzz::require(size >= 54 && bytes.startsWith("BM"));
    const auto *u = reinterpret_cast<const uchar *>(data);
    const quint32 offset = qFromLittleEndian<quint32>(u + 10);
    const qint32 width = qFromLittleEndian<qint32>(u + 18);
    const qint32 height = qFromLittleEndian<qint32>(u + 22);
    fuzz::require(qFromLittleEndian<quint16>(u + 28) == 24 && qFromLittleEndian<quint32>(u + 30) == 0);
    const qint64 rows = std::abs(qint64(height));
    fuzz::require(image.width() == width && image.height() == rows);
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    fuzz::require(qint64(offset) + stride * rows <= qint64(size));
    for (qint64 stored = 0; stored < rows; ++stored) {
        const int y = int(height > 0 ? rows - 1 - stored : stored);
        const uchar *pixel = u + offset + stored * stride;
        for (int x = 0; x < width; ++x, pixel += 3)
            fuzz::require(image.pixel(x, y) == qRgb(pixel[2], pixel[1], pixel[0]));
    }
    return 0;
}
