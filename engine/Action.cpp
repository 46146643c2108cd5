/*
 * Keeps the clock shared by timed and instant actions: starting resets it, stepping advances it,
 * and finishing records the unused time.
 */
#include "engine/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
    leftover_ = 0;
}

bool Action::isCancelled() const {
    // Climbs the owners, so cancelling a composite also cancels its parts.
    for (const Action* a = this; a; a = a->owner_)
        if (a->cancelled_) return true;
    return false;
}

ActionInterval::ActionInterval(double duration) : duration_(duration < 0 ? 0 : duration) {}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    if (done_) return;
    elapsed_ += dt;
    // A zero duration ends here, before the division below. With duration 1, stepping 0.25 from
    // 0.9 leaves 0.15 over.
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1.0f);
        finish(elapsed_ > duration_ ? elapsed_ - duration_ : 0);
        return;
    }
    update(float(elapsed_ / duration_));
}

void ActionInstant::step(double dt) {
    if (done_) return;
    // Marked done first: the call-back may restart or stop things on the same node.
    finish(dt);
    execute();
}

}  // namespace eng
