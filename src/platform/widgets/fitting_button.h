#pragma once

#include <QPushButton>

// A command button whose caption, when too wide for the button, is drawn in a smaller size of
// its font, so it shows whole; the button's own font and size stay as they are.
class FittingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // The font the caption is drawn in at the button's present size.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The room the caption has inside the button's edges.
    QRect captionRoom() const;
};
