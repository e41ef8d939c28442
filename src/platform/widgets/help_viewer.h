#pragma once

#include <QUrl>

class QWidget;

// The program's help: our own HTML pages, one per topic number, in one help window
// ("Kestrova Help"). Pages live in the content folder's "help" sub-folder as <topic>.html,
// with the contents page index.html.
namespace HelpViewer {

inline constexpr const char *ContentsPage = "index.html";

// Shows the topic's page, or the contents page for a number without a page, in the help window;
// opens the window the first time and reuses it afterwards. `caller` may be null.
void showTopic(int topic, QWidget *caller);
// The same, but the keys stay with `control`: its window stays the active one, and the help
// window stands beside that window where the screen has room, else beside the control.
void showTopicBeside(int topic, QWidget *control);

// The help window while it is open, else null.
QWidget *window();
// The page on show (a local file URL); empty while no window is open.
QUrl currentSource();

} // namespace HelpViewer
