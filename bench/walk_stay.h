#pragma once
// How long the walk stays in a window before its next click, in the program's bench and in the
// bare yardstick alike: a user's while, longer than anything the program puts off until a window
// has been left alone.
#include <chrono>

inline constexpr std::chrono::milliseconds kWalkStay(2000);
// How long a program is left to itself before its resident memory counts as settled: longer than
// the program waits before it hands back what a closed window freed.
inline constexpr std::chrono::milliseconds kSettle(3000);
