#pragma once

class QApplication;
class QWidget;

// The program as main() runs it: folders, windows, icon, the main window shown, and the event
// loop until the main window's Exit ends it. A copy already running on the data folder is
// brought to the front instead, and this one ends at once (status 0; 1 when that copy does not
// answer). Tools that drive the real program (the leak walk) start it through here too.
int RunProgram(QApplication &app);

// The splash on screen first, then every window registered and the main window built and shown
// while the splash waits. The bench starts the program through here with its own folders.
QWidget *StartProgram();
