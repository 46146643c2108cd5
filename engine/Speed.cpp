/*
 * Scales the time passed to an inner action and converts leftovers and durations back to outer
 * time.
 */
#include "engine/Speed.h"

namespace eng {

Speed::Speed(std::unique_ptr<Action> inner, float speed)
    : ActionWrapper(std::move(inner)), speed_(speed) {}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void Speed::step(double dt) {
    if (done_) return;
    if (!inner_) {
        finish(dt);
        return;
    }
    inner_->step(dt * speed_);
    if (isCancelled()) return;
    // At speed 2, 0.4 s left over inside is 0.2 s outside.
    if (inner_->isDone()) finish(speed_ > 0 ? inner_->leftover() / speed_ : 0);
}

void Speed::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
}

double Speed::getDuration() const {
    if (!inner_) return 0;
    const double d = inner_->getDuration();
    // At zero speed the inner action gets no time, so it counts as endless, which also avoids
    // dividing by zero.
    if (d < 0 || speed_ <= 0) return -1;
    return d / speed_;
}

}  // namespace eng
