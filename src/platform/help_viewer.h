#pragma once

#include <QUrl>

#include <array>

class QWidget;

// The program's help: our own HTML pages, one per topic number, in one help window
// ("Kestrova Help"). Pages live in the content folder's "help" sub-folder as <topic>.html,
// with the contents page index.html.
namespace HelpViewer {

struct Topic {
    int number;
    const char *window;
};

// Every topic a window of the program asks for.
inline constexpr std::array<Topic, 17> Topics{{
    {1000, "Main window"},
    {1005, "Family Names Entry"},
    {1010, "Sound Information"},
    {1014, "Print preview"},
    {2001, "Birthyear Information"},
    {2002, "Crossword Puzzles"},
    {2003, "Daily Planner"},
    {2004, "Date Function"},
    {2005, "Hangman"},
    {2006, "Matching Game"},
    {2007, "Thoughts"},
    {2008, "Knowledge Tic-Tac-Toe"},
    {2009, "To Do List"},
    {2010, "Word Scrambler"},
    {2020, "Famous Quotes"},
    {3080, "Calendar Maker"},
    {5050, "Spelling check"},
}};

inline constexpr const char *ContentsPage = "index.html";

// Shows the topic's page, or the contents page for a number without a page, in the help
// window; opens the window the first time and reuses it afterwards. `caller` may be null.
void showTopic(int topic, QWidget *caller);

// The help window while it is open, else null.
QWidget *window();
// The page on show (a local file URL); empty while no window is open.
QUrl currentSource();

} // namespace HelpViewer
