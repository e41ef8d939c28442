#include "activities/hangman/hangman_motion.h"

#include "platform/services.h"
#include "shared/control_factory.h"

#include <cmath>

namespace {

// The pause after each design pixel the figure moves: the pace of the drop and of the walk.
constexpr int kDropPauseMs = 4;
constexpr int kWalkPauseMs = 10;

constexpr double kDropStep = 2;

int designPixel(double twips)
{
    return int(std::floor(twips / ControlFactory::twipsOf(1)));
}

} // namespace

HangmanMotion::HangmanMotion(QObject *parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HangmanMotion::tick);
}

void HangmanMotion::startDrop(double left)
{
    begin(Kind::Drop, left, DropStart, DropStart);
}

void HangmanMotion::startWalk(double left, double top)
{
    begin(Kind::Walk, left, top, left);
}

void HangmanMotion::begin(Kind kind, double left, double top, double start)
{
    kind_ = kind;
    left_ = left;
    top_ = top;
    start_ = start;
    step_ = 0;
    timer_.start(0);
}

void HangmanMotion::stop()
{
    timer_.stop();
    kind_ = Kind::None;
}

void HangmanMotion::tick()
{
    if (kind_ == Kind::None)
        return;
    if (hold_ && hold_()) {
        timer_.start(kWalkPauseMs);
        return;
    }
    const Kind kind = kind_;
    const bool ended = kind == Kind::Drop ? stepDrop() : stepWalk();
    emit moved(left_, top_);
    if (kind_ == Kind::Drop)
        emit ropeMoved(top_);
    if (kind_ != kind)
        return; // stopped by whoever moved the figure
    if (ended) {
        finish();
        return;
    }
    timer_.start(Services::clock().stepPauseMs(kind == Kind::Drop ? kDropPauseMs : kWalkPauseMs));
}

bool HangmanMotion::stepDrop()
{
    // The first place is the start itself; the pause comes once a step reaches a new pixel.
    const int pixel = designPixel(top_);
    for (;;) {
        const double next = start_ + kDropStep * step_;
        if (next > DropLimit)
            return true;
        ++step_;
        top_ = next;
        if (designPixel(top_) != pixel)
            return start_ + kDropStep * step_ > DropLimit;
    }
}

bool HangmanMotion::stepWalk()
{
    const int perPixel = int(ControlFactory::twipsOf(1));
    for (;;) {
        if (step_ >= WalkLength)
            return true;
        ++step_;
        left_ = start_ + step_;
        if (step_ % perPixel == 0)
            return step_ >= WalkLength;
    }
}

void HangmanMotion::finish()
{
    const Kind kind = kind_;
    kind_ = Kind::None;
    if (kind == Kind::Drop)
        emit dropped();
    else
        emit walkedAway();
}
