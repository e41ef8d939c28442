#pragma once
// Alt and a letter across one window, where Qt alone would let two controls of the same
// underlined letter fight (the key went to whichever it met first, or only moved between them,
// a disabled menu included). One rule for every window:
// - a menu-bar title wins over a button, a frame or a label of its letter;
// - a letter shared by several of these moves the focus from one to the next, and Enter then
//   presses the focused button;
// - a disabled or hidden control is passed over, and a letter whose controls are all disabled
//   does nothing (the focused box never types it).
// And a control that is not on show (hidden with its panel while it had the focus) takes no key.
// A letter that only one enabled control of the window carries is left to Qt, as is a key the
// window's own handling has taken first (the Matching Game's cards).

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenuBar;
class QWidget;

class AccessKeys : public QObject {
public:
    // Applies the rule to `window`'s controls for as long as the window lives.
    static void install(QWidget *window);

    // The controls of `window` under its letter `key` (Qt::Key_A ...): the menu-bar titles first,
    // then the buttons, frames and labels in the window's focus order. Hidden ones are left out;
    // disabled ones are listed, as they still clash.
    struct Target {
        QWidget *control = nullptr; // a button, a frame or a label; null for a menu title
        QMenuBar *bar = nullptr;
        QAction *title = nullptr;
        bool enabled = false;
    };
    static QList<Target> targets(QWidget *window, int key);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit AccessKeys(QWidget *window);
    bool takeKeyPress(QObject *watched, QKeyEvent *key);
    void press(int key);

    QWidget *window_;
    int pending_ = 0; // the letter whose key press the rule takes
};
