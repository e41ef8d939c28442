#pragma once
// How long the walk stays in a window before it goes back to the main window, in the program's
// bench and in the bare yardstick alike: a user's while, longer than anything the program puts
// off until a window has been left alone.
#include <chrono>

inline constexpr std::chrono::milliseconds kWalkStay(2000);
