#include "platform/widgets/stretched_picture.h"

#include <QPainter>

void StretchedPicture::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
    setAttribute(Qt::WA_OpaquePaintEvent,
                 hasScaledContents() && frameWidth() == 0 && !picture.isNull() && !picture.hasAlphaChannel());
}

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
