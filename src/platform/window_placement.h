#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

// Where the program's windows stand when one is put on another: every box, dialog and help window
// placed over a window goes through here, so each lies whole on the screen. Places are frames, as
// the user sees a window: its title bar and border included. The borders of a window not yet
// framed are a guess until the window manager frames it.
namespace WindowPlacement {

// The nearest place for `frame` where it lies whole within `area`; one larger than the area keeps
// to its top-left corner.
QRect wholeWithin(const QRect &frame, const QRect &area);
// `frameSize` centred on `over`, `down` pixels lower.
QRect centredOn(const QSize &frameSize, const QRect &over, int down = 0);
// `frame` whole within `area`, and where it would cover `keep`, moved into the largest part of
// `area` left of, right of, above or below `keep` and made smaller to fit, as near its place as
// it goes; it covers `keep` all the same where no such part holds `least`.
QRect wholeClearOf(const QRect &frame, const QRect &keep, const QRect &area, const QSize &least);
// The free area of the screen `frame` falls on, or of the screen nearest to it.
QRect screenArea(const QRect &frame);

// The frame `window` has, or will have once the window manager has framed it: a window not yet
// framed takes the borders of a framed window of its kind (fixed-size or not). A frameless window
// is its own frame.
QRect expectedFrame(const QWidget *window);

// The calls that place a window wait for the window manager to agree and ask again until it does,
// or until it has stayed silent a while; one wait per window, the latest call's. A window not
// shown yet is placed as it will be framed, and waits from when it is shown.
//
// Gives `window` the frame `frame`: its inner area is the frame less its borders. With `fixedSize`
// that inner size is its only size, until released.
void setFrame(QWidget *window, const QRect &frame, bool fixedSize = false);
// Moves `window` so its frame's corner stands at `corner`, at its size.
void moveFrameTo(QWidget *window, const QPoint &corner);
// Moves `window` so its frame's corner stands at `frame`'s, or at the nearest place where the
// window is whole on the screen that frame falls on.
void placeWhole(QWidget *window, const QRect &frame);
// Centres `window`'s frame on `over`, `down` pixels lower, whole on the screen.
void centreWhole(QWidget *window, const QRect &over, int down = 0);
// Whether the window manager has still to agree to where `window` was placed.
bool placing(const QWidget *window);
// The frame `window` stands at, or the one it is being given while it is placed.
QRect frameInPlace(const QWidget *window);
// Lets go of the frame `window` was given, and of its placing: it takes any size again (before it
// is maximised).
void releaseFrame(QWidget *window);

// Brings the minimised `window` back as the window manager's own restore does: as it stood before,
// maximised or not.
void restoreFromMinimised(QWidget *window);

// What boxes centre on: the program's main window as the user sees it (an empty rectangle while
// there is none).
void setCentreFrame(std::function<QRect()> frame);
// Centres a box on the main window, else on the window it was opened over, else on its screen.
void centreOnProgram(QWidget *box);

} // namespace WindowPlacement
