#pragma once
// The keyboard focus drawn plainly. The style marks a focused button with a thin line of its focus
// colour round its edge, which shows on a light panel (the keys of the Famous Quotes keyboard) but
// not against a dark or coloured one, and marks a control of our own with a faint tint only. This
// line of the same colour lies inside the control's face, so it shows whatever stands around it.

#include <QPushButton>

class QPainter;

// Whether `control` shows the keyboard focus: it has the focus, and its window has been worked
// from the keyboard (Tab, an access key), as the style decides for its own controls.
bool ShowsKeyboardFocus(const QWidget *control);

// Draws the focus line just inside `face` when `control` shows the keyboard focus.
void DrawFocusFrame(QPainter &painter, const QWidget *control, const QRect &face);

// A command button that also draws the focus line inside its face.
class FocusFrameButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
