#include "shared/window_registry.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Entry {
    WindowRegistry::Factory factory;
    QPointer<QWidget> instance;
};

QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> e;
    return e;
}

// Hands the pages a closed window freed back to the system a moment after it is gone: the
// allocator otherwise keeps them, and every window switch left the process a little larger. Not at
// once: handing pages back stops every processor the program runs on, some milliseconds that fell
// in the opening of the next window or the main window's return. One hand-back serves the windows
// closed meanwhile, so quick switching still hands back twice a second. The style's cache of
// drawn bevels goes too: it is full of the closed window's sizes and colours (a megabyte held
// for good), and the window shown redraws the few it needs at its next paint.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, [] {
            QPixmapCache::clear();
            malloc_trim(0);
        });
    }
    if (!timer->isActive())
        timer->start();
#endif
}

} // namespace

namespace WindowRegistry {

void registerWindow(const QString &name, Factory factory)
{
    entries()[name].factory = std::move(factory);
}

bool isRegistered(const QString &name)
{
    return entries().contains(name);
}

QWidget *find(const QString &name)
{
    auto it = entries().find(name);
    if (it == entries().end() || !it->instance)
        return nullptr;
    // A window that is closing is no longer loaded.
    if (it->instance->property("kestrovaUnloading").toBool())
        return nullptr;
    return it->instance;
}

QWidget *load(const QString &name)
{
    if (QWidget *w = find(name))
        return w;
    auto it = entries().find(name);
    if (it == entries().end() || !it->factory)
        return nullptr;
    QWidget *w = it->factory();
    if (w && w->objectName().isEmpty())
        w->setObjectName(name);
    if (w)
        QObject::connect(w, &QObject::destroyed, &releaseFreedMemory);
    it->instance = w;
    return w;
}

QWidget *show(const QString &name)
{
    QWidget *w = load(name);
    if (!w)
        return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

QList<QWidget *> loaded()
{
    QList<QWidget *> out;
    for (const Entry &e : std::as_const(entries()))
        if (e.instance)
            out << e.instance;
    return out;
}

void clear()
{
    entries().clear();
}

} // namespace WindowRegistry
