#include "shared/access_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace {

bool carries(const QString &text, int key)
{
    return QKeySequence::mnemonic(text) == QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
}

// The caption whose underlined letter a control answers to; empty for other controls.
QString captionOf(QWidget *w)
{
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *frame = qobject_cast<QGroupBox *>(w))
        return frame->isCheckable() ? QString() : frame->title();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->buddy() ? label->text() : QString();
    return {};
}

bool isAltLetter(const QKeyEvent *key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier && key->key() >= Qt::Key_0
           && key->key() <= Qt::Key_Z;
}

// Where a frame's or a label's letter leads: the frame's chosen option, else its first control
// that takes the focus; a label's buddy.
QWidget *focusTargetOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->buddy();
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        if (option->isChecked() && option->isEnabled() && option->isVisible())
            return option;
    for (QWidget *child : w->findChildren<QWidget *>())
        if (child->isEnabled() && child->isVisible() && (child->focusPolicy() & Qt::TabFocus))
            return child;
    return nullptr;
}

// Takes the key press the rule claimed, before the focused control could type its letter.
class KeyPressTaker : public QObject {
public:
    KeyPressTaker(QObject *parent, std::function<bool(QObject *, QKeyEvent *)> take)
        : QObject(parent), take_(std::move(take))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::KeyPress && take_(watched, static_cast<QKeyEvent *>(event));
    }

private:
    std::function<bool(QObject *, QKeyEvent *)> take_;
};

} // namespace

void AccessKeys::install(QWidget *window)
{
    new AccessKeys(window);
}

AccessKeys::AccessKeys(QWidget *window) : QObject(window), window_(window)
{
    // The override reaches the window after its controls' and its own filters had their turn.
    window->installEventFilter(this);
    new KeyPressTaker(this, [this](QObject *watched, QKeyEvent *key) { return takeKeyPress(watched, key); });
}

QList<AccessKeys::Target> AccessKeys::targets(QWidget *window, int key)
{
    QList<Target> found;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (bar->window() != window || !bar->isVisible())
            continue;
        for (QAction *title : bar->actions())
            if (title->isVisible() && carries(title->text(), key))
                found.append({nullptr, bar, title, title->isEnabled() && bar->isEnabled()});
    }
    // The focus order first, then the controls that never take the focus (labels, frames).
    QList<QWidget *> order;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        order.append(w);
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!order.contains(w))
            order.append(w);
    for (QWidget *w : order) {
        if (w->window() != window || !w->isVisible() || !carries(captionOf(w), key))
            continue;
        found.append({w, nullptr, nullptr, w->isEnabled()});
    }
    return found;
}

bool AccessKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == window_) {
        pending_ = 0;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isAltLetter(key))
            return false;
        const QList<Target> found = targets(window_, key->key());
        const bool anyEnabled = std::any_of(found.begin(), found.end(), [](const Target &t) { return t.enabled; });
        // A letter of one control is Qt's, unless that control is disabled: then the key is
        // swallowed, or the focused box would type the letter.
        if (found.isEmpty() || (found.size() == 1 && anyEnabled))
            return false;
        pending_ = key->key();
        event->accept();
        return true;
    }
    return false;
}

bool AccessKeys::takeKeyPress(QObject *watched, QKeyEvent *key)
{
    auto *receiver = qobject_cast<QWidget *>(watched);
    // A control hidden with its panel while it had the focus types and counts nothing. It gives
    // the focus up, so the next key (Tab, say) reaches the window.
    if (receiver && !receiver->isWindow() && receiver->window() == window_ && window_->isVisible()
        && !receiver->isVisible()) {
        receiver->clearFocus();
        return true;
    }
    if (!pending_ || !receiver || receiver->window() != window_ || !isAltLetter(key) || key->key() != pending_)
        return false;
    pending_ = 0;
    press(key->key());
    return true;
}

void AccessKeys::press(int key)
{
    QList<Target> enabled;
    for (const Target &t : targets(window_, key))
        if (t.enabled)
            enabled.append(t);
    if (enabled.isEmpty())
        return;
    if (QAction *title = enabled.first().title) {
        // A command of the bar itself, without items, runs as its own letter runs it elsewhere.
        if (!title->menu()) {
            title->trigger();
            return;
        }
        // Opened as from the keyboard: its first command stands ready for Enter and the arrows.
        enabled.first().bar->setActiveAction(title);
        if (QMenu *menu = title->menu()) {
            for (QAction *item : menu->actions()) {
                if (item->isEnabled() && item->isVisible() && !item->isSeparator()) {
                    menu->setActiveAction(item);
                    // Made active, a submenu standing first pops up at once; it opens only
                    // when asked (Right or Enter), as from the keyboard.
                    if (QMenu *sub = item->menu())
                        sub->hide();
                    break;
                }
            }
        }
        return;
    }
    if (enabled.size() == 1) {
        QWidget *w = enabled.first().control;
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        } else if (QWidget *focus = focusTargetOf(w)) {
            focus->setFocus(Qt::ShortcutFocusReason);
        }
        return;
    }
    // Several share the letter: the focus goes on to the next of them.
    QWidget *focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < enabled.size(); ++i)
        if (enabled.at(i).control == focus || (focus && enabled.at(i).control->isAncestorOf(focus)))
            at = i;
    for (qsizetype step = 1; step <= enabled.size(); ++step) {
        QWidget *w = enabled.at((at + step) % enabled.size()).control;
        QWidget *target = qobject_cast<QAbstractButton *>(w) ? w : focusTargetOf(w);
        if (target && target->focusPolicy() != Qt::NoFocus) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}
