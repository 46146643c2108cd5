/*
 * Runs an inner action on a bent clock. Each step maps real progress through the curve and passes
 * on only the difference from the inner time already spent, while the total duration stays the
 * same.
 */
#include "engine/ActionEase.h"

#include <algorithm>
#include <cmath>

namespace eng {

// A rate of zero or less becomes 1, a straight line. The duration is read from inner_ because the
// argument has been moved from by then.
ActionEase::ActionEase(std::unique_ptr<Action> inner, float rate)
    : ActionWrapper(std::move(inner)), rate_(rate > 0 ? rate : 1),
      duration_(inner_ ? std::max(0.0, inner_->getDuration()) : 0) {}

void ActionEase::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = innerTime_ = 0;
    if (inner_) inner_->startWithTarget(target);
}

void ActionEase::step(double dt) {
    if (done_) return;
    if (!inner_) {
        finish(dt);
        return;
    }
    elapsed_ += dt;
    // The last step hands over all remaining inner time, so curve rounding cannot leave the inner
    // action short.
    const bool last = elapsed_ + kTimeEpsilon >= duration_;
    // The inner action is handed the bent time that passed since the previous step; the
    // curves are rising, so this is never negative.
    const double bent = last ? duration_ : duration_ * double(ease(float(elapsed_ / duration_)));
    const double delta = std::max(0.0, bent - innerTime_);
    innerTime_ += delta;
    inner_->step(delta);
    // The inner step may have cancelled this action.
    if (isCancelled()) return;
    if (last) finish(std::max(0.0, elapsed_ - duration_));
}

void ActionEase::stop() {
    if (inner_ && !inner_->isDone()) inner_->stop();
}

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

float EaseInOut::ease(float t) const {
    // With rate 2, progress 0.25 gives 0.125 and 0.75 gives 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - t, rate_);
}

}  // namespace eng
