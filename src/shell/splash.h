#pragma once

#include <QDateTime>
#include <QDialog>
#include <functional>

// The splash window shown once per run while the program starts.
class Splash1 : public QDialog {
    Q_OBJECT
public:
    explicit Splash1(QWidget *parent = nullptr);

    // Puts the splash on screen, painted, before the rest of the program is built: its waits
    // then count from here and the main window is built during them.
    static void showFirst();
    // The start-up's splash step: a splash shown first ends its waits and closes; without one,
    // the splash is shown now and the step waits until it has closed.
    static void runOnce();
    // Runs a message of the start-up's that comes before the splash's step: the splash shown
    // first steps aside while it shows, so it cannot hide the message, and its waits count again
    // from its return.
    static void stepAside(const std::function<void()> &step);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void GotFocus();
    void showPainted();
    void finishWaits();
    bool done_ = false;
    QDateTime waitsFrom_;
};
