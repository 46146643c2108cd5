#pragma once
#include <functional>
#include <memory>

#include "engine/Action.h"

// Actions that happen at once: visibility, removal and call-backs.
namespace eng {

class Show : public ActionInstant {
public:
    static std::unique_ptr<Show> create() { return std::make_unique<Show>(); }
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static std::unique_ptr<Hide> create() { return std::make_unique<Hide>(); }
    void execute() override;
};

// Removes the target from its parent with clean-up; the node is released at the end of
// the tick, so whatever is still stepping this frame finds it intact.
class RemoveSelf : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create() { return std::make_unique<RemoveSelf>(); }
    void execute() override;
};

class CallFunc : public ActionInstant {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    static std::unique_ptr<CallFunc> create(std::function<void()> fn) {
        return std::make_unique<CallFunc>(std::move(fn));
    }
    void execute() override;

private:
    std::function<void()> fn_;
};

// A call-back that receives the node running it.
class CallFuncN : public ActionInstant {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    static std::unique_ptr<CallFuncN> create(std::function<void(Node*)> fn) {
        return std::make_unique<CallFuncN>(std::move(fn));
    }
    void execute() override;

private:
    std::function<void(Node*)> fn_;
};

}  // namespace eng
