#pragma once

// Lets pending window events run (repaints, timers, queued posts) without taking user input.
void YieldEvents();
