/*
 * Plays a list of actions in order, with current_ marking the one whose turn it is; a single step
 * can finish several of them.
 */
#include "engine/Sequence.h"

namespace eng {

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::step(double dt) {
    if (done_) return;
    if (actions_.empty()) {
        finish(dt);
        return;
    }
    double remaining = dt;
    for (;;) {
        Action* a = actions_[current_].get();
        a->step(remaining);
        // Checked before current_ moves on, so a cancelled sequence starts no further action.
        if (isCancelled() || !a->isDone()) return;
        remaining = a->leftover();
        // After the last action current_ equals the list size, which stop and stillFor test before
        // indexing.
        if (++current_ == actions_.size()) {
            finish(remaining);
            return;
        }
        actions_[current_]->startWithTarget(target_);
    }
}

void Sequence::stop() {
    if (current_ < actions_.size()) actions_[current_]->stop();
}

double Sequence::stillFor() const {
    return done_ || current_ >= actions_.size() ? 0 : actions_[current_]->stillFor();
}

double Sequence::getDuration() const {
    double total = 0;
    for (const auto& a : actions_) {
        const double d = a->getDuration();
        // One endless part makes the whole endless.
        if (d < 0) return -1;
        total += d;
    }
    return total;
}

}  // namespace eng
