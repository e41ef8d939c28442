#pragma once

#include "platform/widgets/main_toolbar.h"

#include <QList>
#include <QString>

// The 20 buttons of the main toolbar, the same in the main window and in every other window.
QList<ToolbarButtonDesign> MainToolbarButtons();
// The tool tip of a button index 1..20.
QString MainToolbarToolTip(int index);
