#include "window_helpers.h"

#include "app/register_windows.h"
#include "shared/window_registry.h"
#include "shell/startfrm.h"

#include <QApplication>
#include <QTimer>

void settle()
{
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents();
}

void whenModal(std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

RunningProgram::RunningProgram()
{
    WindowRegistry::clear();
    registerAllWindows();
    main = qobject_cast<Startfrm *>(WindowRegistry::show(QStringLiteral("Startfrm")));
    settle();
}

RunningProgram::~RunningProgram()
{
    for (QWidget *w : WindowRegistry::loaded())
        delete w;
    WindowRegistry::clear();
}
