#pragma once
#include <memory>

#include "engine/ActionWrapper.h"

// Repeat runs an action a number of times, RepeatForever until it is stopped. Each round
// restarts the inner action from its beginning.
namespace eng {

class Repeat : public ActionWrapper {
public:
    Repeat(std::unique_ptr<Action> inner, int times);
    static std::unique_ptr<Repeat> create(std::unique_ptr<Action> inner, int times) {
        return std::make_unique<Repeat>(std::move(inner), times);
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override;
    double stillFor() const override { return done_ || !inner_ ? 0 : inner_->stillFor(); }

private:
    int times_;
    int doneRounds_ = 0;
};

class RepeatForever : public ActionWrapper {
public:
    explicit RepeatForever(std::unique_ptr<Action> inner);
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<Action> inner) {
        return std::make_unique<RepeatForever>(std::move(inner));
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override { return -1; }
    double stillFor() const override { return inner_ ? inner_->stillFor() : 0; }
};

}  // namespace eng
