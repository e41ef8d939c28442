#include "shared/window_registry.h"

#include "shared/window_catalogue.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

struct Instance {
    QPointer<QWidget> window;
    bool unloading = false;
};

QHash<QString, Instance> &instances()
{
    static QHash<QString, Instance> loaded;
    return loaded;
}

// Hands the pages a closed window freed back to the system a moment after it is gone: the
// allocator otherwise keeps them, and every window switch left the process a little larger. Not at
// once: handing pages back stops every processor the program runs on, some milliseconds that fell
// in the opening of the next window or the main window's return. One hand-back serves the windows
// closed meanwhile, so quick switching still hands back twice a second.
void releaseFreedMemory()
{
#ifdef __GLIBC__
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    }
    if (!timer->isActive())
        timer->start();
#endif
}

} // namespace

namespace WindowRegistry {

QWidget *find(const QString &name)
{
    const Instance instance = instances().value(name);
    return instance.unloading ? nullptr : instance.window.data();
}

QWidget *load(const QString &name)
{
    if (QWidget *w = find(name))
        return w;
    const WindowRow *row = WindowCatalogue::find(name);
    if (!row || !row->factory)
        return nullptr;
    QWidget *w = row->factory();
    if (w && w->objectName().isEmpty())
        w->setObjectName(name);
    if (w)
        QObject::connect(w, &QObject::destroyed, &releaseFreedMemory);
    instances()[name] = {w};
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
    for (const Instance &instance : std::as_const(instances()))
        if (instance.window)
            out << instance.window;
    return out;
}

void unloading(const QWidget *window)
{
    for (Instance &instance : instances())
        if (instance.window == window)
            instance.unloading = true;
}

} // namespace WindowRegistry
