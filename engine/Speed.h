#pragma once
#include <memory>

#include "engine/ActionWrapper.h"

// Runs an action faster (speed > 1) or slower (speed < 1): each step hands the inner
// action dt * speed, so a [delay d, call] inside calls after d / speed seconds.
namespace eng {

class Speed : public ActionWrapper {
public:
    Speed(std::unique_ptr<Action> inner, float speed);
    static std::unique_ptr<Speed> create(std::unique_ptr<Action> inner, float speed) {
        return std::make_unique<Speed>(std::move(inner), speed);
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override;
    double stillFor() const override { return inner_ && speed_ > 0 ? inner_->stillFor() / speed_ : 0; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    float speed_;
};

}  // namespace eng
