#pragma once

class QApplication;

// The program as main() runs it: folders, windows, icon, the main window shown, and the event
// loop until the main window's Exit ends it. Tools that drive the real program (the leak walk)
// start it through here too.
int RunProgram(QApplication &app);
