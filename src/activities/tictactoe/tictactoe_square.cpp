/*
 * Makes a board square reachable with Tab and choosable with Space, Return or Enter, which emit
 * the same clicked signal a mouse click does. It draws a focus frame inside its face and repaints
 * on every focus change so the frame appears and disappears.
 */
#include "activities/tictactoe/tictactoe_square.h"

#include "platform/widgets/focus_frame.h"

#include <QKeyEvent>
#include <QPainter>

TicTacToeSquare::TicTacToeSquare(QWidget *parent) : Panel3D(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void TicTacToeSquare::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // With Control or Alt held, these keys fall through to the base panel and choose nothing.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit clicked();
        return;
    }
    Panel3D::keyPressEvent(event);
}

void TicTacToeSquare::paintEvent(QPaintEvent *event)
{
    Panel3D::paintEvent(event);
    QPainter p(this);
    DrawFocusFrame(p, this, innerRect().adjusted(2, 2, -2, -2));
}

void TicTacToeSquare::focusInEvent(QFocusEvent *event)
{
    Panel3D::focusInEvent(event);
    update();
}

void TicTacToeSquare::focusOutEvent(QFocusEvent *event)
{
    Panel3D::focusOutEvent(event);
    update();
}
