#pragma once
// Tests of what a window manager decides (a window's frame and place) run offscreen, and again on
// an X server under openbox (tests/support/under_openbox): these helpers let one test serve both.

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Whether the windows are on an X server (under its window manager), not offscreen.
bool onXServer();
// Whether the screen is `size`; offscreen always, where the tests' fake screen stands for it.
bool screenIs(const QSize &size);
// The smaller display's frame on a screen of `screen`: 800 by 600, centred, at (0,0) on an 800 by
// 600 screen.
QRect smallerDisplayFrame(const QSize &screen);
// `window`'s frame as the X server holds it: its place with the borders the window manager gives
// it. Offscreen, Qt's.
QRect frameOnScreen(const QWidget *window);
// Whether the window manager has agreed to where the program placed `window`, and Qt has heard
// all it said; for QTRY_VERIFY2, with placeReport as its message.
bool placedOnScreen(const QWidget *window);
// Where `window` stands on the X server and where Qt has it.
QByteArray placeReport(const QWidget *window);
// Whether the window manager holds `window` maximised; offscreen, whether Qt does.
bool maximisedOnScreen(const QWidget *window);
// Restores the maximised `window` as its title bar's button does: on an X server the window
// manager is asked, as the button asks it, and the program hears it from the window manager.
void restoreFromTitleBar(QWidget *window);
// Minimises `window` as its title bar's button does: on an X server the window manager is asked.
void minimiseByWindowManager(QWidget *window);
// Moves `window`'s frame to `corner` as a drag of its title bar does: on an X server the window
// manager moves it.
void moveByWindowManager(QWidget *window, const QPoint &corner);

// Stops the window manager while it lives, as a hung one: nothing is answered meanwhile. Offscreen
// there is none to stop.
class WindowManagerPaused {
public:
    WindowManagerPaused();
    ~WindowManagerPaused();
    WindowManagerPaused(const WindowManagerPaused &) = delete;
    WindowManagerPaused &operator=(const WindowManagerPaused &) = delete;

private:
    long pid_ = 0;
};
