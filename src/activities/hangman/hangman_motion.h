#pragma once
// The figure's motion at the end of a word: the drop through the trap after a loss, with the
// rope lengthening behind it, and the walk out of the gallows area after a win. A timer drives
// it a design pixel at a time, with a short pause after each, so the rest of the program goes on
// meanwhile; the window moves the figure where it is told and goes on once the motion has ended.

#include <QObject>
#include <QTimer>
#include <functional>

class HangmanMotion : public QObject {
    Q_OBJECT
public:
    // The figure's top where the drop begins and the last place it reaches (twips).
    static constexpr double DropStart = 465;
    static constexpr double DropLimit = 9500;
    // How far the walk goes to the right (twips).
    static constexpr double WalkLength = 3800;

    explicit HangmanMotion(QObject *parent = nullptr);

    // Two twips a step from DropStart down, at `left`; the rope's end follows the figure's top.
    void startDrop(double left);
    // One twip a step to the right of `left`, at `top`.
    void startWalk(double left, double top);
    // Stops where it is; neither signal of the end comes.
    void stop();
    bool isRunning() const { return kind_ != Kind::None; }
    // While this says so (a dialog, a sound or a wait of the window is in hand), the motion
    // waits where it is, as it did inside the handler that ran it.
    void setHold(std::function<bool()> hold) { hold_ = std::move(hold); }

signals:
    // The figure's new place (twips), and in the drop the rope's end that follows its top.
    void moved(double left, double top);
    void ropeMoved(double end);
    void dropped();
    void walkedAway();

private:
    enum class Kind { None, Drop, Walk };
    void begin(Kind kind, double left, double top, double start);
    void tick();
    // Steps until the figure enters the next design pixel, or to the end; true at the end.
    bool stepDrop();
    bool stepWalk();
    void finish();

    QTimer timer_;
    Kind kind_ = Kind::None;
    double left_ = 0;
    double top_ = 0;
    int step_ = 0;
    double start_ = 0;
    std::function<bool()> hold_;
};
