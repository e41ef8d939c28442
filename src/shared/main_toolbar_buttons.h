#pragma once

#include "platform/widgets/main_toolbar.h"

#include <QList>
#include <QString>

// The buttons of the main toolbar, the same in the main window and in every other window: Main
// Menu (1), the buttons of the catalogue's windows in the order of their indexes, then Family
// Names Entry, Sound Information, Web Site, Help and Exit (16 to 20).
QList<ToolbarButtonDesign> MainToolbarButtons();
