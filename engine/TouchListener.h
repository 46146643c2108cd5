#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/EventListener.h"
#include "engine/Touch.h"

// One-by-one touches. onTouchBegan returning true claims the touch: that listener then gets
// its moves and its end (or cancel). With swallowing on, a claimed touch reaches no
// listener behind this one.
namespace eng {

class TouchListener : public EventListener {
public:
    TouchListener() : EventListener(Kind::Touch) {}
    static std::unique_ptr<TouchListener> create() { return std::make_unique<TouchListener>(); }

    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Dispatcher side: the touches this listener has claimed.
    std::vector<int> claimed;

private:
    bool swallow_ = false;
};

}  // namespace eng
