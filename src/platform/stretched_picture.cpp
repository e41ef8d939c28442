#include "platform/stretched_picture.h"

#include <QPainter>

void StretchedPicture::paintEvent(QPaintEvent *event)
{
    // A disabled label greys its picture through the style; text is the label's own.
    if (!hasScaledContents() || pixmap().isNull() || !isEnabled()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(contentsRect(), pixmap());
}
