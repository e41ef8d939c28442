#pragma once
// The board's square panel: a 3-D panel that the keyboard can reach with Tab and choose with
// Space or Enter, so a game can be played without the mouse.

#include "platform/widgets/panel3d.h"

class TicTacToeSquare : public Panel3D {
    Q_OBJECT
public:
    explicit TicTacToeSquare(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
