#pragma once
// HelpTopicTable: every topic number a window of the program asks the help viewer for. The
// windows' own topics come from the window catalogue; the rest belong to panels and dialogs
// that several windows share.

#include <QList>
#include <QString>

struct HelpTopic {
    int number;
    QString window; // what the page is about
};

// Every topic, in number order.
QList<HelpTopic> HelpTopicTable();

inline constexpr int PrintPreviewHelpTopic = 1014;
inline constexpr int SpellingHelpTopic = 5050;
