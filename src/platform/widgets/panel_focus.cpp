/*
 * Records whether the focus was inside the panel before hiding it, since hiding moves the focus
 * away; only then does the focus go to `focus`.
 */
#include "platform/widgets/panel_focus.h"

#include <QApplication>
#include <QWidget>

void HidePanel(QWidget *panel, QWidget *focus)
{
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    if (hadFocus && focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
}
