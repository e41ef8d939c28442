#include "app/register_windows.h"

#include "shell/startfrm.h"
#include "shared/window_registry.h"

void registerAllWindows()
{
    WindowRegistry::registerWindow(QStringLiteral("Startfrm"), [] { return new Startfrm; });
}
