#pragma once
// Waiting in tests without fixed pauses.

#include <functional>

// Runs the events already queued, and those they queue in turn, until a round delivers none;
// it waits for nothing the window system has still to send. For a step whose effects are queued,
// and before checking that something did not happen. A state the window system brings (focus,
// activation, showing, a window closing) is awaited with QTRY_* on that state instead.
void runPostedEvents();

class QTimer;
// Keeps a timer's own ticks from arriving, so a test that ticks by hand is not overtaken by the
// real clock on a slow machine; the window still starts and stops the timer as before.
void holdTicks(QTimer *timer);

class QWidget;
// Runs `act` on the modal dialog once it is showing (its load may yield before it is shown).
void whenModal(std::function<void(QWidget *)> act);
