#pragma once
#include <memory>
#include <vector>

#include "engine/Action.h"

// Runs its actions together; it ends when the longest has ended.
namespace eng {

class Spawn : public Action {
public:
    explicit Spawn(std::vector<std::unique_ptr<Action>> actions);
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<Action>> v;
        (v.push_back(std::move(actions)), ...);
        return std::make_unique<Spawn>(std::move(v));
    }
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<Action>> actions) {
        return std::make_unique<Spawn>(std::move(actions));
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override;

private:
    std::vector<std::unique_ptr<Action>> actions_;
    double elapsed_ = 0;
};

}  // namespace eng
