#pragma once

// Puts every window of the program into the window registry.
void registerAllWindows();
