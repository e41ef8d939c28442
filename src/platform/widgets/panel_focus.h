#pragma once

class QWidget;

// Hides a panel that lay over part of a window. The focus, when it stood inside the panel, goes
// to `focus` (when that is on show and enabled), so no hidden control keeps the keys.
void HidePanel(QWidget *panel, QWidget *focus);
