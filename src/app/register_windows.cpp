#include "app/register_windows.h"

#include "activities/crossword/crossword_window.h"
#include "activities/hangman/hangman_window.h"
#include "activities/matching/matching_window.h"
#include "activities/quotes/quotes_window.h"
#include "activities/scrambler/scrambler_window.h"
#include "activities/tictactoe/tictactoe_window.h"
#include "plus/birthyear/birthyear_window.h"
#include "plus/calendar/calendar_window.h"
#include "plus/calendar/date_function_window.h"
#include "plus/planner/planner_window.h"
#include "plus/thoughts/thoughts_window.h"
#include "plus/todo/todo_window.h"
#include "shared/stand_in_window.h"
#include "shared/window_catalogue.h"
#include "shell/about.h"
#include "shell/family_names.h"
#include "shell/sound_information.h"
#include "shell/startfrm.h"
#include "utilities/backup/backup_window.h"

void registerAllWindows()
{
    // The classes of the catalogue's windows; a row without one gets the stand-in.
    WindowCatalogue::bindFactory(QStringLiteral("Startfrm"), [] { return new Startfrm; });
    WindowCatalogue::bindFactory(QStringLiteral("About1"), [] { return new About1; });
    WindowCatalogue::bindFactory(QStringLiteral("Form2"), [] { return new Form2; });
    WindowCatalogue::bindFactory(QStringLiteral("Form12"), [] { return new Form12; });
    WindowCatalogue::bindFactory(QStringLiteral("Form25"), [] { return ActivityWindow::create<Form25>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Hangman"), [] { return ActivityWindow::create<Hangman>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Form11"), [] { return ActivityWindow::create<Form11>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Form3"), [] { return ActivityWindow::create<Form3>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Form9"), [] { return ActivityWindow::create<Form9>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Form44"), [] { return ActivityWindow::create<Form44>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Form6"), [] { return ActivityWindow::create<Form6>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Zcalandar1"), [] { return ActivityWindow::create<Zcalandar1>(); });
    WindowCatalogue::bindFactory(QStringLiteral("ToDo1"), [] { return ActivityWindow::create<ToDo1>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Backup1"), [] { return new Backup1; });
    WindowCatalogue::bindFactory(QStringLiteral("DateF"), [] { return ActivityWindow::create<DateF>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Bday"), [] { return ActivityWindow::create<Bday>(); });
    WindowCatalogue::bindFactory(QStringLiteral("Calendar"), [] { return ActivityWindow::create<Calendar>(); });
    // The two windows whose first opening was slowest against a later one, measured: the
    // Crossword's many cells and the quotes' letters.
    ActivityWindow::warmUpAhead(QStringLiteral("Form25"), [] { return new Form25; });
    ActivityWindow::warmUpAhead(QStringLiteral("Form44"), [] { return new Form44; });
    WindowCatalogue::registerAll([](const WindowRow &row) { return ActivityWindow::create<StandInWindow>(row); });
}
