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
    // No shared pixmap cache. The style keys the bevels it draws by the palette's identity, new for
    // every control of every window opened, so an entry serves only repaints of one control; and
    // Qt 6.4 keeps the key of every entry it drops or clears until that key is asked for again,
    // which a closed window's never is: about 3 KB more at every window switch, without end. A
    // cache that takes nothing keeps no keys.
    QPixmapCache::setCacheLimit(0);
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
