/*
 * Keeps a line edit's selection across window activation and focus loss, including which end the
 * caret stood at.
 */
#include "platform/widgets/selection_kept_line_edit.h"

#include <QEvent>

bool SelectionKeptLineEdit::event(QEvent *e)
{
    // QLineEdit answers the activation only by queueing the drop of the selection.
    if (e->type() == QEvent::WindowActivate)
        return QWidget::event(e);
    return QLineEdit::event(e);
}

void SelectionKeptLineEdit::focusOutEvent(QFocusEvent *e)
{
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(e);
    // Nothing is restored when there was no selection or QLineEdit kept it.
    if (start < 0 || length <= 0 || hasSelectedText())
        return;
    // A negative length leaves the caret at the start, as it was before.
    if (caretAtStart)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
