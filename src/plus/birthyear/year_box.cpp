#include "plus/birthyear/year_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

YearBox::YearBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The wheel alone takes no focus: passing over the box asks nothing.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this] {
        if (!leaving_)
            emit picked();
    });
}

void YearBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        emit enterPressed();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void YearBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        emit focusTaken();
}

void YearBox::focusOutEvent(QFocusEvent *event)
{
    // Leaving a typed text that names an entry makes the combo box choose that entry.
    leaving_ = true;
    QComboBox::focusOutEvent(event);
    leaving_ = false;
}
