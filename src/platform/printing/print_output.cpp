// Replay of a print document's pages onto a painter, an image or a PDF file.
#include "platform/printing/print_document.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

// Replays the items of page number, in order, onto whatever the painter targets. The caller sets
// the painter's transform so that one unit is one twip, and the pen width test below reads that
// transform.
void PrintDocument::paintPage(QPainter &painter, int number) const
{
    // A line thinner than a device pixel is drawn one pixel wide, so it shows on screen.
    const double deviceScale = std::hypot(painter.worldTransform().m11(), painter.worldTransform().m12());
    // save and restore keep the pen and font set by the items from leaking into the caller's later
    // drawing, such as the preview's guide lines.
    painter.save();
    for (const PrintItem &item : page(number).items) {
        switch (item.kind) {
        case PrintItem::Fill:
            painter.fillRect(item.box, item.color);
            break;
        case PrintItem::Line: {
            QPen pen(item.color);
            if (item.penWidth * deviceScale < 1.0) {
                pen.setWidth(1);
                pen.setCosmetic(true);
            } else {
                pen.setWidthF(item.penWidth);
            }
            // A square cap carries each end half the pen width past the line's end points.
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(item.line);
            break;
        }
        case PrintItem::Text:
            painter.setFont(item.font.toQFont());
            painter.setPen(item.color);
            // The box top plus the ascent gives the baseline, which is where drawText places the
            // text.
            painter.drawText(QPointF(item.box.left(), item.box.top() + item.ascent), item.text);
            break;
        }
    }
    painter.restore();
}

QImage PrintDocument::pageImage(int number, double dpi) const
{
    // With kTwipsPerInch at 1440, 150 dpi gives a scale of about 0.104, so a page 12240 twips wide
    // becomes 1275 pixels.
    const double scale = dpi / kTwipsPerInch;
    QImage image(qRound(pageWidth() * scale), qRound(pageHeight() * scale), QImage::Format_RGB32);
    // The dots per metre carry the dpi into the image: 150 / 0.0254 rounds to 5906.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintPage(painter, number);
    return image;
}

bool PrintDocument::writePdf(const QString &path, QString *error) const
{
    {
        // QPdfWriter gives no reason of its own when the file cannot be made.
        QFile probe(path);
        // Opening for writing empties an existing file. The probe closes at the brace, before the
        // writer opens the same path.
        if (!probe.open(QIODevice::WriteOnly)) {
            if (error)
                *error = probe.errorString();
            return false;
        }
    }
    QPdfWriter writer(path);
    // One device unit per twip, so paintPage's coordinates go onto the PDF without a scale, and
    // its pen width test sees a scale of 1.
    writer.setResolution(int(kTwipsPerInch));
    writer.setPageLayout(layout_.toQPageLayout(false));
    writer.setCreator(QStringLiteral("Kestrova"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("The PDF file could not be started.");
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // An empty document still writes one page, so the PDF always has at least one page.
    for (int p = 1; p <= qMax(1, pageCount()); ++p) {
        if (p > 1)
            writer.newPage();
        paintPage(painter, p);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("The PDF file could not be finished.");
        return false;
    }
    return true;
}
