#pragma once
#include <memory>

#include "engine/ActionWrapper.h"

// Easing: the inner action's clock is bent by a curve of the given rate. Ease in starts slow
// (t^rate), ease out ends slow (t^(1/rate)), ease in-out is slow at both ends (the in curve
// over the first half mirrored over the second). The inner action may be any finite action,
// composites included; its own instant steps happen at their bent times.
namespace eng {

class ActionEase : public ActionWrapper {
public:
    ActionEase(std::unique_ptr<Action> inner, float rate);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override { return duration_; }
    // The curve: progress 0..1 in, bent progress 0..1 out.
    virtual float ease(float t) const = 0;

protected:
    float rate_;

private:
    double duration_;
    double elapsed_ = 0, innerTime_ = 0;
};

class EaseIn : public ActionEase {
public:
    using ActionEase::ActionEase;
    static std::unique_ptr<EaseIn> create(std::unique_ptr<Action> inner, float rate) {
        return std::make_unique<EaseIn>(std::move(inner), rate);
    }
    float ease(float t) const override;
};

class EaseOut : public ActionEase {
public:
    using ActionEase::ActionEase;
    static std::unique_ptr<EaseOut> create(std::unique_ptr<Action> inner, float rate) {
        return std::make_unique<EaseOut>(std::move(inner), rate);
    }
    float ease(float t) const override;
};

class EaseInOut : public ActionEase {
public:
    using ActionEase::ActionEase;
    static std::unique_ptr<EaseInOut> create(std::unique_ptr<Action> inner, float rate) {
        return std::make_unique<EaseInOut>(std::move(inner), rate);
    }
    float ease(float t) const override;
};

}  // namespace eng
