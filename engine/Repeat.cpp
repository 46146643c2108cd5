/*
 * Loops an inner action, carrying the time one round leaves over into the next within the same
 * step. Both classes test isCancelled() straight after stepping the inner action, so a stop made
 * during that step prevents a further round.
 */
#include "engine/Repeat.h"

namespace eng {

Repeat::Repeat(std::unique_ptr<Action> inner, int times)
    : ActionWrapper(std::move(inner)), times_(times) {}

void Repeat::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    doneRounds_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void Repeat::step(double dt) {
    if (done_) return;
    if (!inner_ || times_ <= 0) {
        finish(dt);
        return;
    }
    double remaining = dt;
    for (;;) {
        inner_->step(remaining);
        if (isCancelled() || !inner_->isDone()) return;
        remaining = inner_->leftover();
        // With a 0.3 s action, three times, a step of 0.7 ends two rounds (0.4, then 0.1 left) and
        // puts 0.1 into the third.
        if (++doneRounds_ >= times_) {
            finish(remaining);
            return;
        }
        inner_->startWithTarget(target_);
    }
}

void Repeat::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
}

double Repeat::getDuration() const {
    if (!inner_ || times_ <= 0) return 0;
    const double d = inner_->getDuration();
    // A negative duration means endless and is passed on as -1, not multiplied.
    return d < 0 ? -1 : d * times_;
}

RepeatForever::RepeatForever(std::unique_ptr<Action> inner) : ActionWrapper(std::move(inner)) {}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::step(double dt) {
    if (!inner_) return;
    double remaining = dt;
    for (;;) {
        inner_->step(remaining);
        if (isCancelled() || !inner_->isDone()) return;
        remaining = inner_->leftover();
        // Restarting before the return below lets the next tick begin a fresh round.
        inner_->startWithTarget(target_);
        // A round that takes no time would spin for ever within one tick: one per tick.
        if (inner_->getDuration() <= 0 || remaining <= 0) return;
    }
}

void RepeatForever::stop() {
    if (inner_) inner_->stop();
}

}  // namespace eng
