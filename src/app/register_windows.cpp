#include "app/register_windows.h"

#include "activities/crossword/crossword_window.h"
#include "activities/hangman/hangman_window.h"
#include "activities/matching/matching_window.h"
#include "activities/quotes/quotes_window.h"
#include "activities/scrambler/scrambler_window.h"
#include "activities/tictactoe/tictactoe_window.h"
#include "platform/window_placement.h"
#include "plus/birthyear/birthyear_window.h"
#include "plus/calendar/calendar_window.h"
#include "plus/calendar/date_function_window.h"
#include "plus/planner/planner_window.h"
#include "plus/thoughts/thoughts_window.h"
#include "plus/todo/todo_window.h"
#include "shared/main_window.h"
#include "shared/window_catalogue.h"
#include "shell/about.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"
#include "utilities/backup/backup_window.h"

#include <type_traits>

namespace {

template <class Window>
QString nameOf()
{
    return QString::fromLatin1(Window::staticMetaObject.className());
}

// Binds a window's class to the catalogue row of its name: a frame window runs its Load as it
// is made, a dialog loads as it is shown.
template <class Window>
void bind()
{
    WindowRow::Factory make;
    if constexpr (std::is_base_of_v<ActivityWindow, Window>)
        make = [] { return ActivityWindow::create<Window>(); };
    else
        make = [] { return new Window; };
    if (!WindowCatalogue::bindFactory(nameOf<Window>(), std::move(make)))
        qFatal("No catalogue row for the window class %s", Window::staticMetaObject.className());
}

} // namespace

void registerAllWindows()
{
    bind<Startfrm>();
    bind<About1>();
    bind<Form2>();
    bind<Form12>();
    bind<Form25>();
    bind<Hangman>();
    bind<Form11>();
    bind<Form3>();
    bind<Form9>();
    bind<Form44>();
    bind<Form6>();
    bind<Zcalandar1>();
    bind<ToDo1>();
    bind<Backup1>();
    bind<DateF>();
    bind<Bday>();
    bind<Calendar>();
    // The two windows whose first opening was slowest against a later one, measured: the
    // Crossword's many cells and the quotes' letters.
    ActivityWindow::warmUpAhead(nameOf<Form25>(), [] { return new Form25; });
    ActivityWindow::warmUpAhead(nameOf<Form44>(), [] { return new Form44; });
    // The program's boxes centre on the main window, as CentreOnMainWindow centres its dialogs.
    WindowPlacement::setCentreFrame(&MainWindow::mainWindowFrameSeen);
}
