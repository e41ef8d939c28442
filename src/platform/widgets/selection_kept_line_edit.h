#pragma once

#include <QLineEdit>

// A text box that shows its selection also while it has no focus, so that a word selected in it
// stays in sight beside a dialog or after the user moved on. A plain QLineEdit drops the
// selection when it loses the focus, and, a moment after its window becomes the active one
// again, the selection of every box without the focus.
class SelectionKeptLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
