#pragma once
#include <memory>
#include <utility>

#include "engine/Action.h"

namespace eng {

// The common part of the actions that run one other action (Repeat, RepeatForever, Speed, the
// eases): the inner action is owned here and knows it runs inside the wrapper.
class ActionWrapper : public Action {
protected:
    explicit ActionWrapper(std::unique_ptr<Action> inner) : inner_(std::move(inner)) {
        if (inner_) inner_->setOwner(this);
    }

    std::unique_ptr<Action> inner_;
};

}  // namespace eng
