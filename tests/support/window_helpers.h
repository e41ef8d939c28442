#pragma once
// Small helpers for tests that drive real windows.

#include <QPointer>
#include <QWidget>
#include <functional>

// Lets pending events run a few rounds: posted activations, deferred deletes, repaints.
void settle();

// Runs `act` on the modal dialog once it is showing (its load may yield before it is shown).
void whenModal(std::function<void(QWidget *)> act);

// Background values as test rows: column "value" and the picture "file" it must open, empty for
// none. Only "WP1" to "WP16", in any case, name a picture.
void addPictureValueRows();
// Writes every picture a near-miss value could open (WP0.jpg to WP17.jpg, WP03.jpg) into `dir`,
// each as wide as pictureWidth() says, so a test can tell which one was shown.
void writePictures(const QString &dir);
int pictureWidth(const QString &file);

class Startfrm;

// The whole program started as main.cpp starts it: every window registered, the shipped word and
// question files (the build's "*.Fil") in the content folder, and the main window shown. Every
// window still loaded is destroyed at the end.
struct RunningProgram {
    RunningProgram();
    ~RunningProgram();
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;

    QPointer<Startfrm> main;
};

class ActivityWindow;
class Panel3D;
class QPushButton;
struct WindowRow;

// The program started, with helpers to open its windows as a user does and wait for them.
struct WindowFixture : RunningProgram {
    // Opens the window of a toolbar button (2..15) through the main window and waits until it is
    // shown and active; null when it did not come.
    ActivityWindow *open(int button);
    // The activity or Zivu window on show, if any.
    ActivityWindow *visibleWindow() const;
    // From now on every activity and Zivu row opens a ProbeWindow (tests of the shared frame).
    void useProbes();
};
