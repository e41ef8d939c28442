#include "platform/widgets/fitting_button.h"
#include "platform/fonts.h"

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
    return Fonts::fittedToWidth(font(), text(), captionRoom(), kCaptionFlags);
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
