#pragma once

#include <QString>

class QWidget;

// One instance of each window at a time, made by its catalogue row's factory. Showing a window
// that is not loaded builds it afresh; closing it destroys it, so the next showing loads it again.
namespace WindowRegistry {

// The loaded instance, or null.
QWidget *find(const QString &name);
// The loaded instance, built when it is not loaded; null for a name without a catalogue row or a
// row without a class.
QWidget *load(const QString &name);
// Loads and shows the window (raised and active).
QWidget *show(const QString &name);
// Every loaded window, for the program's end.
QList<QWidget *> loaded();

} // namespace WindowRegistry
