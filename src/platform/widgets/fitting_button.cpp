#include "platform/widgets/fitting_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

} // namespace

QRect FittingButton::captionRoom() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // Inside the edges, and a little clear of them, so that no letter touches the bevel.
    constexpr int kClear = 3;
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(kClear, 0, -kClear, 0);
}

QFont FittingButton::captionFont() const
{
    QFont f = font();
    const QRect room = captionRoom();
    const QString caption = text();
    // Half a point at a time, down to a size still worth reading.
    const auto tooWide = [&] {
        return QFontMetrics(f).boundingRect(room, kCaptionFlags, caption).width() > room.width();
    };
    if (f.pointSizeF() > 0) {
        while (f.pointSizeF() > 4 && tooWide())
            f.setPointSizeF(f.pointSizeF() - 0.5);
    } else {
        while (f.pixelSize() > 5 && tooWide())
            f.setPixelSize(f.pixelSize() - 1);
    }
    return f;
}

void FittingButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the caption in the painter's font.
    p.setFont(captionFont());
    p.drawControl(QStyle::CE_PushButton, option);
}
