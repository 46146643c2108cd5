/*
 * Applies visibility, removal and call-back effects at once, skipping empty functions.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace eng {

void Show::execute() {
    if (target_) target_->setVisible(true);
}

void Hide::execute() {
    if (target_) target_->setVisible(false);
}

void RemoveSelf::execute() {
    if (target_) target_->removeFromParent(true);
}

void CallFunc::execute() {
    if (fn_) fn_();
}

void CallFuncN::execute() {
    // The target is passed on as it is, null included.
    if (fn_) fn_(target_);
}

}  // namespace eng
