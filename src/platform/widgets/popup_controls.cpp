/*
 * Maps controls to their menus and filters their mouse events. Right-button presses and double
 * clicks are eaten, and a right release opens the menu.
 */
#include "platform/widgets/popup_controls.h"

#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

void PopupControls::add(QWidget *control, QMenu *menu)
{
    // Registers each widget once and drops it from the map when it is destroyed, so no stale
    // pointer is left as a key.
    auto list = [this, menu](QWidget *w) {
        if (menus_.contains(w))
            return;
        menus_.insert(w, menu);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w] { menus_.remove(w); });
    };
    list(control);
    // Found by Qt's fixed object name for a scroll area's viewport, and mapped to the same menu.
    if (auto *viewport = control->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"),
                                                       Qt::FindDirectChildrenOnly))
        list(viewport);
}

bool PopupControls::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    auto *control = static_cast<QWidget *>(watched);
    // Left and middle buttons, and widgets no longer mapped, pass through untouched.
    if (me->button() != Qt::RightButton || !menus_.contains(control))
        return false;
    if (type == QEvent::MouseButtonRelease) {
        // Qt's own parts of a control (a scroll bar's container, say) count as the control.
        QWidget *inner = control->childAt(me->position().toPoint());
        // A null `childAt` means the release landed on the control itself. A release over an
        // unlisted inner control opens nothing, but it is still swallowed below.
        if (!inner || menus_.contains(inner) || inner->objectName().startsWith(QLatin1String("qt_"))) {
            if (QMenu *menu = menus_.value(control))
                menu->popup(me->globalPosition().toPoint());
        }
    }
    // Eaten in every right-button case, so the control never sees the right button.
    return true;
}
