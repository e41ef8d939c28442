#include "shared/main_window.h"

#include "platform/services.h"
#include "platform/twips.h"
#include "platform/window_placement.h"
#include "shared/window_registry.h"

#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace {

// The main window's places as it was hidden (HideMainWindow).
const char *const kShownGeometry = "kestrovaShownGeometry";
const char *const kShownFrame = "kestrovaShownFrame";

QRect shownPlace(const char *property, QRect (*live)(const QWidget &))
{
    QWidget *main = MainWindow::mainWindow();
    if (!main)
        return {};
    const QRect kept = main->property(property).toRect();
    return main->isVisible() || !kept.isValid() ? live(*main) : kept;
}

} // namespace

namespace MainWindow {

QWidget *mainWindow()
{
    return WindowRegistry::find(QStringLiteral("Startfrm"));
}

QRect mainWindowGeometry()
{
    return shownPlace(kShownGeometry, [](const QWidget &w) { return w.geometry(); });
}

QRect mainWindowFrame()
{
    // Just switched to the smaller display, the window manager may not have put it there yet.
    return shownPlace(kShownFrame, [](const QWidget &w) { return WindowPlacement::frameInPlace(&w); });
}

QRect mainWindowFrameSeen()
{
    // A main window not shown yet has no place of its own: a box then centres elsewhere.
    QWidget *main = mainWindow();
    return main && main->testAttribute(Qt::WA_WState_ExplicitShowHide) ? mainWindowFrame() : QRect();
}

QRect keptGeometry()
{
    QWidget *main = mainWindow();
    return main ? main->property(kShownGeometry).toRect() : QRect();
}

void HideMainWindow()
{
    if (QWidget *main = mainWindow(); main && main->isVisible()) {
        // The place the user saw is kept for the hidden window: a window manager hands a hidden
        // window another one (openbox gives a maximised window its restored place, and puts a
        // restored one where its frame stood, a title bar higher).
        main->setProperty(kShownGeometry, main->geometry());
        main->setProperty(kShownFrame, WindowPlacement::frameInPlace(main));
        // The hidden window keeps its picture, a screen's worth of memory, for its return, as a bare
        // Qt window does. Given up, it needed a new one there, and each page of a new picture is slow
        // to write first on a virtual machine (some 10 microseconds, 15 to 40 ms a picture): the
        // return took twice a bare window's time.
        main->hide();
    }
}

void moveMainWindowTo(const QPoint &corner)
{
    QWidget *main = mainWindow();
    // A maximised main window stays as it is: a move would quietly drop its maximised state, and
    // its title-bar restore would then leave it in the corner with the display mode unchanged.
    if (!main || main->isMaximized())
        return;
    WindowPlacement::moveFrameTo(main, corner);
    // Hidden, it stands there as the user last saw it.
    if (const QRect kept = main->property(kShownFrame).toRect(); !main->isVisible() && kept.isValid()) {
        const QPoint shift = corner - kept.topLeft();
        main->setProperty(kShownFrame, kept.translated(shift));
        main->setProperty(kShownGeometry, main->property(kShownGeometry).toRect().translated(shift));
    }
}

void CentreOnMainWindow(QWidget *dialog, double offset)
{
    // Frame on frame, as the user sees both. The size the main window stored can be its size from
    // before the window manager framed it (a start in the smaller display), which put the dialogs
    // half a title bar higher than the same dialogs after a switch of display.
    const QRect main = mainWindowFrame();
    if (dialog && !main.isEmpty())
        WindowPlacement::centreWhole(dialog, main, Twips::toPx(offset));
}

void OpenWebSite()
{
    Services::web().open(QUrl(QStringLiteral("https://www.kestrova.example/")));
}

} // namespace MainWindow
