#include "app/register_windows.h"

#include "activities/crossword/crossword_window.h"
#include "shared/stand_in_window.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

void registerAllWindows()
{
    WindowRegistry::registerWindow(QStringLiteral("Startfrm"), [] { return new Startfrm; });
    WindowRegistry::registerWindow(QStringLiteral("Form25"), [] { return new Form25; });
    // Windows whose own content is still to come.
    for (const StandInWindow::Kind &kind : StandInWindow::kinds()) {
        if (!WindowRegistry::isRegistered(kind.name))
            WindowRegistry::registerWindow(kind.name, [kind] { return new StandInWindow(kind); });
    }
}
