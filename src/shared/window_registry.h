#pragma once

#include <QString>

class QWidget;

// One instance of each window at a time, made by its catalogue row's factory. Showing a window
// that is not loaded builds it afresh; closing it destroys it, so the next showing loads it again.
namespace WindowRegistry {

// The loaded instance, or null; a window is no longer loaded from the start of its unloading.
QWidget *find(const QString &name);
// The loaded instance, built when it is not loaded; null for a name without a catalogue row or a
// row without a class.
QWidget *load(const QString &name);
// Loads and shows the window (raised and active).
QWidget *show(const QString &name);
// Every window built and not yet destroyed, unloading or not, for the program's end.
QList<QWidget *> loaded();
// The window's closing has begun (its Unload runs): find() no longer gives it, and the next
// load of its name builds it afresh.
void unloading(const QWidget *window);

} // namespace WindowRegistry
