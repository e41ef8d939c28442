#pragma once
// The main window as the other windows and the dialogs see it: where it stands as the user last
// saw it, hiding it while another window is in use and moving it back under that window, the
// dialogs centred on it, and the maker's web site, which its Help menu and every window's
// toolbar open.

#include <QPoint>
#include <QRect>

class QWidget;

namespace MainWindow {

// The main window, or null when it is gone.
QWidget *mainWindow();
// Its place, inner and with its frame, as the user last saw it (empty when it is gone). Hidden,
// a window manager may hand it another place (openbox does), which is not where the next window
// is to stand.
QRect mainWindowGeometry();
QRect mainWindowFrame();
// The frame as the user last saw it; empty before the main window was first shown.
QRect mainWindowFrameSeen();
// The inner place it was last hidden from, moved along with it since; invalid before it was
// ever hidden.
QRect keptGeometry();

// Hides the main window, keeping the place the user saw.
void HideMainWindow();
// Moves the main window's frame to `corner`, unless it is maximised; hidden, the place it is
// shown at again moves with it.
void moveMainWindowTo(const QPoint &corner);
// Centres a dialog on the main window, `offset` twips lower; the dialog has its size already.
void CentreOnMainWindow(QWidget *dialog, double offset);
void OpenWebSite();

} // namespace MainWindow
