/*
 * Declares a group action that starts, steps and stops its parts as one, reporting the longest
 * part's duration, or -1 if a part is endless.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/ActionGroup.h"

// Runs its actions together; it ends when the longest has ended.
namespace eng {

class Spawn : public ActionGroup {
public:
    using ActionGroup::ActionGroup;
    template <class... A> static std::unique_ptr<Spawn> create(std::unique_ptr<A>... actions) {
        return std::make_unique<Spawn>(list(std::move(actions)...));
    }
    static std::unique_ptr<Spawn> create(std::vector<std::unique_ptr<Action>> actions) {
        return std::make_unique<Spawn>(std::move(actions));
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    void stop() override;
    double getDuration() const override;
    double stillFor() const override;

private:
    // Summed over the steps since the start, to work out the time left over at the end.
    double elapsed_ = 0;
};

}  // namespace eng
