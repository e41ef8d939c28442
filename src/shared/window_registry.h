#pragma once

#include <QString>
#include <functional>

class QWidget;

// One instance of each window at a time. Showing a window that is not loaded builds it afresh;
// closing it destroys it, so the next showing loads it again.
namespace WindowRegistry {

using Factory = std::function<QWidget *()>;

void registerWindow(const QString &name, Factory factory);
bool isRegistered(const QString &name);
// The loaded instance, or null.
QWidget *find(const QString &name);
// The loaded instance, built when it is not loaded; null for an unknown name.
QWidget *load(const QString &name);
// Loads and shows the window (raised and active).
QWidget *show(const QString &name);
// Every loaded window, for the program's end.
QList<QWidget *> loaded();
// Forgets the factories (tests).
void clear();

} // namespace WindowRegistry
