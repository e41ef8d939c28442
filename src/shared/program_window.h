#pragma once

#include "shared/yield_events.h"

#include <QMainWindow>
#include <functional>
#include <optional>

class QDialog;
class QTimer;

// A top-level window of the program. Its Activate is the program's own event: it runs after the
// window is first shown and when one of the program's own windows or dialogs closes over it —
// never because the user came back from another application or closed a message box.
class ProgramWindow : public QMainWindow {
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
    // True from the start of the window's closing: handlers that yielded or waited stop then.
    bool isClosing() const { return closing_; }
    // Shows a modal dialog of this window, then activates this window again.
    int runModal(QDialog *dialog);
    // Shows the registry's dialog of that name modally over this window and returns once it has
    // closed; false when none is registered (nothing is shown then).
    bool openModal(const QString &name);

    // Each of these runs something during which the window may be closed (a yield, a wait, a
    // blocking sound, a message box). They report whether the window is still there and not
    // closing; on false the caller returns at once and touches nothing of the window.
    [[nodiscard]] bool yieldEvents();    // pending events without user input
    [[nodiscard]] bool letEventsRun();   // user input included, where a Part lets clicks in
    [[nodiscard]] bool waitSeconds(int seconds); // paints first, then waits one or two seconds
    [[nodiscard]] bool playAnswerSound(bool right); // paints first, then plays to the end
    // Paints what was just set and lets the screen catch up (a closed menu's expose) without
    // taking user input, as before a wait or a blocking sound.
    [[nodiscard]] bool paintNow();
    [[nodiscard]] bool survives(const std::function<void()> &blockingStep);
    // Shows a message box over this window: the answer, or none when the window closed meanwhile.
    [[nodiscard]] std::optional<int> ask(const QString &text, int style, const QString &title);

    // True while one of the calls above runs: a timer tick that must not interleave with the
    // step in hand is dropped or put off (whenUnblocked) by the window's tick handler.
    bool stepBlocking() const { return blocking_ > 0; }
    // Runs `step` once no step of the window blocks any more: from the event loop after the
    // blocking one has returned, or at once when none runs. Dropped if the window closes first.
    void whenUnblocked(std::function<void()> step);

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
    // Asked when the window is closed by anything but its own exit (the close box): false keeps
    // it open.
    virtual bool confirmClose() { return true; }
    // The window's own closing handling, once the close is certain.
    virtual void Unload() {}
    // The window's own exit has asked already: the close that follows asks nothing more.
    void closeConfirmed();

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bool shownOnce_ = false;
    bool activationPending_ = false;
    int activationsEnded_ = 0;
    bool closing_ = false;
    bool unloadRan_ = false;
    bool confirmed_ = false;
    bool confirming_ = false;
    int blocking_ = 0;
    QList<std::function<void()>> unblockedSteps_;
};
