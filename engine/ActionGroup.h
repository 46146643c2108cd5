#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/Action.h"

namespace eng {

// The common part of the actions that run a list of others (Sequence, Spawn): the list is
// owned here, empty entries are dropped, and every member knows it runs inside the group.
class ActionGroup : public Action {
public:
    explicit ActionGroup(std::vector<std::unique_ptr<Action>> actions)
        : actions_(std::move(actions)) {
        std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return !a; });
        for (auto& a : actions_) a->setOwner(this);
    }

protected:
    template <class... A>
    static std::vector<std::unique_ptr<Action>> list(std::unique_ptr<A>... actions) {
        std::vector<std::unique_ptr<Action>> v;
        (v.push_back(std::move(actions)), ...);
        return v;
    }

    std::vector<std::unique_ptr<Action>> actions_;
};

}  // namespace eng
