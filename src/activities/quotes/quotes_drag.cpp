// The mouse on the Famous Quotes boxes: clicks, and the drag of a box onto another.
//
// The drag is our own rather than a platform drag: the press marks the source and the pointer
// stays with it (Qt's implicit grab), a move over a panel is that panel's drag-over, and the
// release drops on whatever lies under the pointer.
#include "activities/quotes/quotes_window.h"

#include "platform/widgets/panel3d.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

int Form44::boxIndex(QLabel *label, bool *upper) const
{
    for (int i = 0; i < QuotesGame::BoxSlots - 1; ++i) {
        if (label == Label1[size_t(i)] || label == Label2[size_t(i)]) {
            *upper = label == Label1[size_t(i)];
            return i;
        }
    }
    return -1;
}

void Form44::beginPointerDrag()
{
    if (pointerDrag_)
        return;
    pointerDrag_ = true;
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    qApp->installEventFilter(this);
}

void Form44::endPointerDrag()
{
    if (!pointerDrag_)
        return;
    pointerDrag_ = false;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

QWidget *Form44::dropTargetAt(const QPoint &globalPos) const
{
    return childAt(mapFromGlobal(globalPos));
}

bool Form44::boxMouse(QLabel *label, QEvent *event)
{
    // The second press of a double click comes as a double click only; it presses all the same.
    const QEvent::Type type = event->type() == QEvent::MouseButtonDblClick ? QEvent::MouseButtonPress : event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    bool upper = false;
    const int i = boxIndex(label, &upper);
    // A box under the report is out of reach, also where it shows beside it.
    if (i < 0 || !label->isEnabled())
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);

    if (type == QEvent::MouseButtonPress) {
        // The right button's release pops the Options menu up; it starts nothing here.
        if (mouse->button() != Qt::LeftButton)
            return false;
        pressHandled_ = false;
        if (game_.DragMode != 1)
            return false;
        const QuotesEffect effect = upper ? game_.StartUpperDrag(i) : game_.StartLowerDrag(i);
        pressHandled_ = effect.beginDrag || effect.warning != QuotesEffect::NoWarning;
        showGame();
        if (effect.beginDrag)
            beginPointerDrag();
        applyEffect(effect);
        return true;
    }

    if (type == QEvent::MouseMove) {
        if (upper)
            game_.HoldMouseOverBox(mouse->buttons() != Qt::NoButton);
        return false;
    }

    if (mouse->button() != Qt::LeftButton)
        return false;
    if (std::exchange(pressHandled_, false) || !label->rect().contains(mouse->position().toPoint()))
        return true;
    if (upper)
        ClickUpperBox(i);
    else
        ClickLowerBox(i);
    return true;
}

bool Form44::boxKey(QLabel *label, QKeyEvent *key)
{
    bool upper = false;
    const int i = boxIndex(label, &upper);
    if (i < 0 || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key->isAutoRepeat())
            return true;
        if (upper) {
            ClickUpperBox(i);
        } else {
            // A lower box whose text was taken goes away: the focus goes up to the box at its
            // place above, where the text is to be put.
            if (survives([this, i] { ClickLowerBox(i); }) && !Label2[size_t(i)]->isVisible() && Label1[size_t(i)]->isVisible()
                && Label1[size_t(i)]->focusPolicy() != Qt::NoFocus)
                Label1[size_t(i)]->setFocus(Qt::OtherFocusReason);
        }
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Across a row, or straight up and down a column and on into the other panel's boxes;
        // boxes taken out of the lower panel are passed over.
        const bool across = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        const int perRow = qMax(1, game_.grid.boxesPerRow);
        const int step = (across ? 1 : perRow) * (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up ? -1 : 1);
        auto reachable = [](QLabel *box) { return box->isVisible() && box->focusPolicy() != Qt::NoFocus; };
        const auto &boxes = upper ? Label1 : Label2;
        for (int j = i + step; j >= 0 && j < game_.BoxCount; j += step) {
            if (reachable(boxes[size_t(j)])) {
                boxes[size_t(j)]->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        if (across || upper == (step < 0))
            return true;
        // Down from the upper panel's last box of a column to the lower panel's first, up the other way.
        const auto &other = upper ? Label2 : Label1;
        const int column = i % perRow;
        const int rows = (game_.BoxCount + perRow - 1) / perRow;
        for (int r = 0; r < rows; ++r) {
            const int j = column + perRow * (upper ? r : rows - 1 - r);
            if (j < game_.BoxCount && reachable(other[size_t(j)])) {
                other[size_t(j)]->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

bool Form44::dragMouse(QObject *watched, QEvent *event)
{
    // While a drag runs every move and the release belong to it, wherever they are delivered.
    const QEvent::Type type = event->type();
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!pointerDrag_ || (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) || !widget
        || widget->window() != this)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseMove) {
        dragOver(dropTargetAt(global));
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return true;
    endPointerDrag();
    pressHandled_ = false;
    if (game_.dragActive)
        dropOn(dropTargetAt(global));
    return true;
}

void Form44::dragOver(QWidget *under)
{
    if (under == Panel3D2)
        game_.CancelUpperDrag();
    else if (under == Panel3D10 || under == Panel3D3)
        game_.CancelLowerDrag();
    else
        return;
    if (!game_.dragActive)
        endPointerDrag();
    showGame();
}

void Form44::dropOn(QWidget *under)
{
    auto *label = qobject_cast<QLabel *>(under);
    bool upper = false;
    const int i = label ? boxIndex(label, &upper) : -1;
    QuotesEffect effect;
    if (i >= 0 && upper)
        effect = game_.DropOnUpper(i);
    else if (i >= 0)
        game_.DropOnLowerBox();
    else if (under == Panel3D1)
        game_.DropOnUpperPanel();
    else if (under == Panel3D2)
        game_.DropOnLowerPanel();
    else
        game_.CancelBoxDrags(); // dropped where nothing takes it: the drag just ends
    showGame();
    applyEffect(effect);
}

// ---------------------------------------------------------------------------------------------
// Events of the boxes, the round button and the keys

bool Form44::filterEvent(QObject *watched, QEvent *event)
{
    if (dragMouse(watched, event))
        return true;
    if (auto *label = qobject_cast<QLabel *>(watched); label && boxMouse(label, event))
        return true;
    if (auto *label = qobject_cast<QLabel *>(watched);
        label && event->type() == QEvent::KeyPress && boxKey(label, static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == Command1) {
        if (event->type() == QEvent::FocusIn)
            RoundButtonGotFocus();
        else if (event->type() == QEvent::KeyPress && roundButtonKey(static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        for (int k = 0; k < QuotesGame::KeyCount; ++k)
            if (watched == Command13[size_t(k)])
                return entryKeyDown(k, static_cast<QKeyEvent *>(event));
    }
    return ActivityWindow::filterEvent(watched, event);
}

void Form44::keyPressEvent(QKeyEvent *event)
{
    // Enter that no control took: a focused button is pressed, else the default button, Command1.
    // The on-screen keys stay out of it: the computer's Enter types nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (focused && std::find(Command13.begin(), Command13.end(), focused) != Command13.end())
            return;
        QPushButton *target = focused ? focused : Command1;
        if (target->isVisible() && target->isEnabled()) {
            target->click();
            return;
        }
    }
    ActivityWindow::keyPressEvent(event);
}

void Form44::RoundButtonGotFocus()
{
    HideReport();
    if (game_.RoundButton == QuotesGame::NextCaption && game_.GameOption == WordEntry && game_.EntryErrorCount > 0)
        Panel3D6->show();
}

bool Form44::roundButtonKey(QKeyEvent *key)
{
    if (key->key() == Qt::Key_Escape)
        Panel3D27->hide();
    // The Word Entry warning stands only while the Check button reads "&Cont."; otherwise the
    // key acts as usual, so Enter starts a round.
    if (game_.GameOption == WordEntry && !Panel3D6->isVisible() && key->modifiers() != Qt::AltModifier
        && game_.CheckButton == QuotesGame::ContinueCaption) {
        WarnClickContinue();
        return true;
    }
    return false;
}
