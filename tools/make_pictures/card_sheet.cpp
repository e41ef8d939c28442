// The checks and the review sheet of the Matching Game's card pictures.
#include "card_pictures.h"

#include <QFont>
#include <QHash>

QString repeatedCardPicture()
{
    QHash<QByteArray, int> seen;
    for (int n = 1; n <= CardPictureCount; ++n) {
        const QImage image = cardPicture(n, 1).convertToFormat(QImage::Format_ARGB32);
        const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
        if (seen.contains(pixels))
            return QStringLiteral("card picture %1 repeats picture %2").arg(n).arg(seen.value(pixels));
        seen.insert(pixels, n);
    }
    return QString();
}

QImage cardSheet()
{
    // Ten columns of cells: the picture on a grey card as the game shows it, at 2x, and the
    // 32-pixel picture enlarged pixel for pixel.
    const int cellW = 250, cellH = 190, columns = 5;
    const int rows = (CardPictureCount + columns - 1) / columns;
    QImage sheet(columns * cellW + 20, rows * cellH + 110, QImage::Format_RGB32);
    sheet.fill(QColor(0xfa, 0xfa, 0xfa));
    QPainter p(&sheet);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    for (int n = 1; n <= CardPictureCount; ++n) {
        const int x = 10 + (n - 1) % columns * cellW;
        const int y = 10 + (n - 1) / columns * cellH;
        const QRect card(x, y + 18, 48, 46);
        p.fillRect(card, QColor(0xf0, 0xf0, 0xf0));
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(card.adjusted(0, 0, -1, -1));
        p.drawImage(QPoint(x + 8, y + 24), cardPicture(n, 1));
        p.fillRect(QRect(x, y + 74, 80, 80), QColor(0xf0, 0xf0, 0xf0));
        p.drawImage(QPoint(x + 8, y + 80), cardPicture(n, 2));
        p.drawImage(QPoint(x + 96, y + 18), cardPicture(n, 1).scaled(128, 136));
        p.setPen(Qt::black);
        p.drawText(QPoint(x, y + 12), QStringLiteral("%1 %2").arg(n).arg(cardPictureName(n)));
    }
    const int y = rows * cellH + 10;
    p.fillRect(QRect(10, y, 70, 66), QColor(0xf0, 0xf0, 0xf0));
    p.drawImage(QPoint(17, y + 7), matchPicture(1));
    p.drawImage(QPoint(100, y - 20), matchPicture(2).scaled(112, 104));
    p.end();
    return sheet;
}
