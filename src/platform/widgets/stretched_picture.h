#pragma once

#include <QLabel>

// A label whose picture, with scaled contents, is drawn stretched to the label at paint time.
// QLabel makes a stretched copy instead: a copy of the picture and one at the label's size, for
// a window-sized picture several megabytes of new memory at every opening, and the slowest part
// of the opening it shows in.
class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Shows the picture stretched over the whole label. One without transparency hides what lies
    // under it, which is then not painted at all: a window-sized background picture otherwise
    // lay over a window-sized fill of the background colour.
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;
};
