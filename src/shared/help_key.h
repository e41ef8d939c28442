#pragma once
// F1, the help key: every window of the program that carries a help topic from the start answers
// F1 as its Help command does, whichever of its controls has the focus, a text box included. The key belongs to the window in front: while a
// message box or another dialog stands over a window, F1 there shows nothing of the window behind.
// The program's windows (ProgramWindow) and its modal dialogs (DialogFrame) install it alike.

#include <functional>

class QShortcut;
class QWidget;

namespace HelpKey {

// Gives `window` its F1, which runs `help` (the window's Help command).
QShortcut *install(QWidget *window, std::function<void()> help);

// The Help command of a window whose topic is its catalogue row's (by its object name): the topic
// in the help window, first shown over `window`. A window without a topic shows nothing.
void showWindowTopic(QWidget *window);

} // namespace HelpKey
