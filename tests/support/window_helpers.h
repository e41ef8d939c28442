#pragma once
// Small helpers for tests that drive real windows.

#include <QWidget>
#include <functional>

// Lets pending events run a few rounds: posted activations, deferred deletes, repaints.
void settle();

// Runs `act` on the modal dialog once it is showing (its load may yield before it is shown).
void whenModal(std::function<void(QWidget *)> act);
