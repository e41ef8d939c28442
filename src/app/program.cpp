#include "app/program.h"

#include "app/register_windows.h"
#include "platform/fonts.h"
#include "platform/program_folder.h"
#include "shared/window_registry.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

int RunProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    // Activity windows are top-level; only the main window's Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::registerSubstitutions();
    ProgramFolder::initialise();
    registerAllWindows();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(ProgramFolder::contentPath(QStringLiteral("icons/kestrova-%1.png").arg(size)));
    QApplication::setWindowIcon(icon);

    QWidget *main = WindowRegistry::show(QStringLiteral("Startfrm"));
    QObject::connect(main, &QObject::destroyed, &app, [] { QApplication::quit(); });
    return app.exec();
}
