#include "app/program.h"

#include "app/register_windows.h"
#include "app/running_copy.h"
#include "platform/fonts.h"
#include "platform/icon_caching_style.h"
#include "core/program_folder.h"
#include "shared/window_registry.h"
#include "shell/splash.h"

#include <QApplication>
#include <QIcon>
#include <QPixmapCache>
#include <QWidget>

QWidget *StartProgram()
{
    // Set before the first widget, so the platform's style is made once.
    QApplication::setStyle(new IconCachingStyle);
    // The user's first sight of the program comes before anything the splash does not need.
    Splash1::showFirst();
    // The style caches its drawn bevels and gradients by size and colour, and every switch between
    // windows of other sizes and panel colours adds entries until Qt's 10 MB default is full. A
    // tenth of it keeps memory flat across switches; switch times measured the same.
    QPixmapCache::setCacheLimit(1024);
    registerAllWindows();
    // Every new window carries its icon to the window system in each size it has, converted and
    // sent anew: the two largest made each window's opening 3 to 8 ms slower. The desktop's menus
    // and switchers take the large sizes from the installed menu entry's icon.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(ProgramFolder::contentPath(QStringLiteral("icons/kestrova-%1.png").arg(size)));
    QApplication::setWindowIcon(icon);
    return WindowRegistry::show(QStringLiteral("Startfrm"));
}

int RunProgram(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setApplicationVersion(QStringLiteral("6.0"));
    // Activity windows are top-level; only the main window's Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::registerSubstitutions();
    ProgramFolder::initialise();
    RunningCopy copy(ProgramFolder::programDir());
    switch (const RunningCopy::Start started = copy.start()) {
    case RunningCopy::Start::First:
        break;
    case RunningCopy::Start::HandedOver:
        return 0;
    case RunningCopy::Start::Unreachable:
    case RunningCopy::Start::Elsewhere:
        ReportCopyNotReached(copy, started);
        return 1;
    }
    QObject::connect(&copy, &RunningCopy::showRequested, &app, &BringProgramToFront);
    QWidget *main = StartProgram();
    // Not before: a later start asked during the splash's waits would find no answer in time.
    copy.listenForLaterStarts();
    QObject::connect(main, &QObject::destroyed, &app, [] { QApplication::quit(); });
    return app.exec();
}
