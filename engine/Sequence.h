#pragma once
#include <memory>
#include <vector>

#include "engine/ActionGroup.h"

// Runs its actions one after another. The time left over by one goes to the next in the
// same step, and instant actions run as soon as their turn comes.
namespace eng {

class Sequence : public ActionGroup {
public:
    using ActionGroup::ActionGroup;
    template <class... A> static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        return std::make_unique<Sequence>(list(std::move(actions)...));
    }
    static std::unique_ptr<Sequence> create(std::vector<std::unique_ptr<Action>> actions) {
        return std::make_unique<Sequence>(std::move(actions));
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override;
    double stillFor() const override;

private:
    size_t current_ = 0;
};

}  // namespace eng
