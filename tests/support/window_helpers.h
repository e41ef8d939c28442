#pragma once
// Small helpers for tests that drive real windows.

#include "event_helpers.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

// The control of that name inside `w`; null, with a warning, when there is none.
template <class T = QWidget>
T *childNamed(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

// Background values as test rows: column "value" and the picture "file" it must open, empty for
// none. Only "WP1" to "WP16", in any case, name a picture.
void addPictureValueRows();
// Test rows "button": 0 for the main window, then the toolbar button of every window.
void addWindowButtonRows();

// Writes every picture a near-miss value could open (WP0.jpg to WP17.jpg, WP03.jpg) into `dir`,
// each as wide as pictureWidth() says, so a test can tell which one was shown.
void writePictures(const QString &dir);
int pictureWidth(const QString &file);

// The ways a user gives a game's Start: a mouse click, Alt and the button's access key typed
// where the focus stands, the menu item, and Enter or Space on the button.
enum class StartRoute { Click, AccessKey, MenuItem, Enter, Space };
// Test rows "route" and "focusBefore" (a control's name): every route from `openingFocus`, and
// the access key and the menu item, which leave the focus where it stands, also from `otherFocus`.
void addStartRouteRows(const char *openingFocus, const char *otherFocus);
// Activates the control's window and gives the control the focus.
void focusInActiveWindow(QWidget *control);
class QAction;
class QPushButton;
// Gives Start by `route` and waits until the button has gone off, as a game's Start leaves it.
void startBy(StartRoute route, QPushButton *start, QAction *item);
// Enter, Space and the keypad's Enter, typed where the focus stands (on `window` when nowhere).
void pressStrayKeys(QWidget *window);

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
class TestEnvironment;
struct WindowRow;

// The program started, with helpers to open its windows as a user does and wait for them.
// Every window test opens its window here, through the window's catalogue row.
struct WindowFixture : RunningProgram {
    // Opens the window of a toolbar button (2..15) through the main window and waits until it is
    // shown, active and painted (its content panel has drawn itself, in more than one colour);
    // null, with the reason as a warning, when it did not come or did not paint.
    ActivityWindow *open(int button);
    template <class W>
    W *open(int button)
    {
        return qobject_cast<W *>(open(button));
    }
    // The activity or Zivu window on show, if any.
    ActivityWindow *visibleWindow() const;
    // From now on every activity and Zivu row opens a ProbeWindow (tests of the shared frame).
    void useProbes();
    // Answer sounds the fake sound tells apart: "right.wav" and "wrong.wav" of the program
    // folder are the right- and wrong-answer sounds, so FakeSound::events says "play:right.wav"
    // or "play:wrong.wav".
    static void scriptAnswerSounds(const TestEnvironment &env);
};

// A test's window of one class, opened through the fixture, with the look-ups window tests use;
// find() looks for a Control unless told another type.
template <class W, class Control = QWidget>
struct OpenedWindow : WindowFixture {
    QPointer<W> w;

    bool openAt(int button)
    {
        w = open<W>(button);
        return w;
    }
    template <class T = Control>
    T *find(const QString &name) const
    {
        T *found = w->template findChild<T *>(name);
        if (!found)
            qWarning("no control %s", qPrintable(name));
        return found;
    }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    QPushButton *button(const QString &name) const { return find<QPushButton>(name); }
};

// Backup1 as the planner and the To Do List hand over to it: once made (after the program has
// started), the catalogue's Backup1 row, and so the registry, opens this modal dialog. Each
// opening records the codes it came with, runs the test's step (rewriting a file, say), closes,
// and sets both codes back to 0 as the backup window does when it unloads.
class FakeBackup {
public:
    struct HandOver {
        int mode;
        int setCode;
        double scratchNumber;
    };
    FakeBackup();
    ~FakeBackup();
    FakeBackup(const FakeBackup &) = delete;
    FakeBackup &operator=(const FakeBackup &) = delete;
    QList<HandOver> handOvers() const { return state_->handOvers; }
    void setStep(std::function<void()> step) { state_->step = std::move(step); }

private:
    struct State {
        QList<HandOver> handOvers;
        std::function<void()> step;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::function<QWidget *()> previous_;
};
