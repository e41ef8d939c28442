#pragma once

#include "shared/window_steps.h"
#include "shared/yield_events.h"

#include <QMainWindow>
#include <functional>

class QDialog;
class QTimer;

// A top-level window of the program. Its Activate is the program's own event: it runs after the
// window is first shown and when one of the program's own windows or dialogs closes over it —
// never because the user came back from another application or closed a message box.
class ProgramWindow : public QMainWindow, public WindowSteps {
    Q_OBJECT
public:
    explicit ProgramWindow(QWidget *parent = nullptr);

    // Runs Activate once the current handler has returned to the event loop; a hidden window is
    // activated only when asked to be (the main window serving a switch between two windows).
    void requestActivation(bool evenHidden = false);
    // Runs Activate now (tests, and code that must see the activation's effects at once).
    void activateNow();
    // Activate runs that have come to their end (a driver of the program waits for the first
    // before its next step, as a user's click never runs inside one).
    int activationsEnded() const { return activationsEnded_; }
    // Shows a modal dialog of this window, then activates this window again.
    int runModal(QDialog *dialog);
    // The window a dialog shown by runModal was opened over, while it runs: the program's dialogs
    // have no parent, so nothing else tells which window stands under them.
    static QWidget *openedOver(const QWidget *dialog);
    // Shows the registry's dialog of that name modally over this window and returns once it has
    // closed; false when none is registered (nothing is shown then).
    bool openModal(const QString &name);

    // The window's one-second clock for its life (the main window's notice clock, the planner's
    // clock): clockTick() every second from now on. The timer carries the window's name for it.
    QTimer *startClock(const QString &timerName);

    // Presses and releases a key on the control that has the focus once the running handler
    // has returned to the event loop; while the window yields, the key waits. `aroundPress`,
    // when given, runs with true just before the press and with false after it.
    void queueKey(int qtKey, std::function<void(bool)> aroundPress = {});

    // Closes the window (destroying it) without asking it first, as when its load failed.
    void closeWindow();

    // Ends the program at once: every window goes without running its own closing handling.
    static void EndProgram();
    // What EndProgram does once the windows are gone (quits the application; tests replace it).
    static void setProgramEndHandler(std::function<void()> handler);
    static bool programEnding();

signals:
    void activated();
    void clockTick();

protected:
    // The window's own activation handling.
    virtual void Activate() {}
    // F1 anywhere in the window (HelpKey): the window's Help command; by default the topic of its
    // catalogue row, where it has one.
    virtual void HelpKeyPressed();
    // Asked when the window is closed by anything but its own exit (the close box): false keeps
    // it open.
    virtual bool confirmClose() { return true; }
    // The window's own closing handling, once the close is certain.
    virtual void Unload() {}
    // The window's own exit has asked already: the close that follows asks nothing more.
    void closeConfirmed();
    // A handler for a control's signal that is let be once the window closes (its controls
    // still signal as they go, and a queued signal can arrive after the close began).
    std::function<void()> whileOpen(std::function<void()> step)
    {
        return [this, step = std::move(step)] {
            if (!isClosing())
                step();
        };
    }
    // From the start of the close on, the window's steps report it gone; the frames ask it, a
    // window learns it from its steps (survives() and their kin).
    bool isClosing() const final { return stage_ == CloseStage::Closing; }

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Where the window stands on its way out.
    enum class CloseStage {
        Open,
        Confirmed, // the window's own exit has asked: the close that follows asks nothing more
        Asking,    // confirmClose runs: a second close waits for its answer
        Closing,   // the close is certain and Unload has run (or was skipped at the program's end)
    };

    // The close is certain: the window's Unload, once.
    void unload();

    bool shownOnce_ = false;
    bool activationPending_ = false;
    int activationsEnded_ = 0;
    CloseStage stage_ = CloseStage::Open;
};
