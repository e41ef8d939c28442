#include "app/register_windows.h"

#include "activities/crossword/crossword_window.h"
#include "activities/hangman/hangman_window.h"
#include "shared/stand_in_window.h"
#include "shared/window_registry.h"
#include "shell/about.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"

void registerAllWindows()
{
    WindowRegistry::registerWindow(QStringLiteral("Startfrm"), [] { return new Startfrm; });
    WindowRegistry::registerWindow(QStringLiteral("About1"), [] { return new About1; });
    WindowRegistry::registerWindow(QStringLiteral("Form2"), [] { return new Form2; });
    WindowRegistry::registerWindow(QStringLiteral("Form12"), [] { return new Form12; });
    WindowRegistry::registerWindow(QStringLiteral("Form25"), [] { return new Form25; });
    WindowRegistry::registerWindow(QStringLiteral("Hangman"), [] { return new Hangman; });
    // Windows whose own content is still to come.
    for (const StandInWindow::Kind &kind : StandInWindow::kinds()) {
        if (!WindowRegistry::isRegistered(kind.name))
            WindowRegistry::registerWindow(kind.name, [kind] { return new StandInWindow(kind); });
    }
}
