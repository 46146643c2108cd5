#pragma once
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/EventListener.h"

// Keys. The desktop host maps Escape, Backspace and the Android back key to Back.
namespace eng {

enum class KeyCode { None, Back, Enter, Space, Left, Right, Up, Down, Other };

class KeyboardListener : public EventListener {
public:
    KeyboardListener() : EventListener(Kind::Keyboard) {}
    static std::unique_ptr<KeyboardListener> create() { return std::make_unique<KeyboardListener>(); }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace eng
