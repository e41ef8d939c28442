/*
 * Draws a 3-D button by hand and turns the key presses it receives into typed character codes.
 * Each setter stores its value and repaints. paintEvent layers a style bevel, which is sunken
 * while pressed or marked wrong; then the dark frame of the active style, the wrong-mark cross,
 * the centred caption and, with focus, a focus rectangle. keyPressEvent clicks on Enter and emits
 * keyTyped for Backspace and single printable characters; keys with Ctrl, Alt or Meta and all
 * other keys pass to the parent.
 */
#include "activities/scrambler/attempt_box.h"

#include "platform/colors.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// Only this style value draws the active frame; every other value draws none.
constexpr int kActiveStyle = 3;
const QColor kWrongInk(0xb0, 0x10, 0x10);
const QColor kActiveFrame(0x00, 0x00, 0x80);

} // namespace

AttemptBox::AttemptBox(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void AttemptBox::setCaption(const QString &text)
{
    caption_ = text;
    update();
}

void AttemptBox::setForeColor(quint32 color)
{
    foreColor_ = color;
    update();
}

void AttemptBox::setActiveStyle(int style)
{
    activeStyle_ = style;
    update();
}

void AttemptBox::setWrongMark(bool on)
{
    wrongMark_ = on;
    update();
}

void AttemptBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    // A wrong mark keeps the box looking pressed even after the mouse lets go.
    if (isDown() || wrongMark_)
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    // The 3-pixel inset keeps the frame, cross and caption inside the bevel's edge.
    const QRect inner = rect().adjusted(3, 3, -3, -3);
    if (activeStyle_ == kActiveStyle) {
        // The box awaiting typing carries a bold dark frame.
        p.setPen(QPen(kActiveFrame, 3));
        p.drawRect(inner.adjusted(1, 1, -2, -2));
    }
    if (wrongMark_) {
        // A small cross in the right-hand corner: this attempt was wrong.
        const int side = qMax(6, qMin(height() / 4, 14));
        const QRect cross(inner.right() - side - 2, inner.top() + 3, side, side);
        p.setPen(QPen(kWrongInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.topRight(), cross.bottomLeft());
    }
    p.setFont(font());
    // The stored colour number applies only while enabled; a disabled box uses the palette's
    // disabled button text.
    p.setPen(isEnabled() ? Colors::toQColor(foreColor_) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // The caption as typed: no character of it is an access key.
    p.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = inner.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void AttemptBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Auto-repeat is skipped, so holding Enter submits once.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    // Ignoring the event lets shortcuts with these modifiers reach the window.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    if (key == Qt::Key_Backspace) {
        emit keyTyped(8);
        return;
    }
    const QString text = event->text();
    // Input that composes several characters at once is dropped, and Space counts as printable, so
    // it emits code 32.
    if (text.size() == 1 && text.front().isPrint()) {
        emit keyTyped(text.front().unicode());
        return;
    }
    event->ignore();
}

void AttemptBox::keyReleaseEvent(QKeyEvent *event)
{
    // The blank is typed, so it must not click the button as it would a plain one.
    if (event->key() == Qt::Key_Space) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}
