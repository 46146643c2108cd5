/*
 * Steps a list of actions side by side with the same dt, and finishes once each of them is done.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace eng {

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::step(double dt) {
    if (done_) return;
    elapsed_ += dt;
    // An empty list leaves this true, so the group ends on its first step with all of dt left
    // over.
    bool all = true;
    for (auto& a : actions_) {
        if (!a->isDone()) a->step(dt);
        if (isCancelled()) return;
        all = all && a->isDone();
    }
    // With parts of 1 and 2 seconds and 2.3 elapsed, 0.3 is passed on as left over.
    if (all) finish(std::max(0.0, elapsed_ - std::max(0.0, getDuration())));
}

void Spawn::stop() {
    for (auto& a : actions_)
        if (!a->isDone()) a->stop();
}

double Spawn::getDuration() const {
    double longest = 0;
    for (const auto& a : actions_) {
        const double d = a->getDuration();
        if (d < 0) return -1;
        longest = std::max(longest, d);
    }
    return longest;
}

double Spawn::stillFor() const {
    // Still only while every part still running is.
    double still = -1;
    // The -1 stands for no running part seen yet.
    for (const auto& a : actions_) {
        if (a->isDone()) continue;
        const double s = a->stillFor();
        still = still < 0 ? s : std::min(still, s);
    }
    return done_ || still < 0 ? 0 : still;
}

}  // namespace eng
