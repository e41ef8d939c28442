#pragma once

#include "platform/services.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

// The modal dialog that asks about one word SpellChecker did not find: the word, the text to
// change it to, the dictionary's suggestions, and the buttons Ignore, Ignore All, Change,
// Change All, Add, Cancel and Help. Esc and the close box answer Cancel.
// Where the dialog's top-left goes, all rectangles on the screen: centred over `window` when that
// leaves `keepClear` uncovered, else just below it, else just above, else beside it; always
// within `screen` (its available area).
QPoint SpellDialogPosition(QSize dialog, const QRect &keepClear, const QRect &window, const QRect &screen);

class SpellDialog : public QDialog {
    Q_OBJECT
public:
    SpellDialog(const SpellQuestion &question, QWidget *parent = nullptr);

    // Runs the dialog to its answer. Help runs `onHelp` and keeps the dialog open.
    SpellAnswer ask(const std::function<void()> &onHelp);

private:
    void answer(int action);

    QLineEdit *word_;
    QLineEdit *changeTo_;
    QListWidget *suggestions_;
    QPushButton *change_;
    QPushButton *changeAll_;
    QPushButton *help_;
    SpellAnswer answer_;
};
