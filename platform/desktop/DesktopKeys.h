#pragma once
#include "engine/Types.h"

union SDL_Event;

// Desktop habits that are not the game's own: the number keys 1..9 and 0 play the hand's
// places 1..10, and Enter presses the right-hand button of the popup on top. Either becomes a
// tap at the on-screen centre of the card or button, through the same input path as the
// mouse, and only when such a tap would be taken; otherwise the key does nothing. Closing the
// window finishes the application the way the Java part does.
//
// The host owns one: Install() on a window host hooks SDL's event queue; press() queues a key
// (the hook, or --key on a headless run); pump() once per frame before the tick delivers the
// touch down of a queued key, and its touch up the frame after.
class DesktopKeys {
public:
    static constexpr int kEnter = -1;
    static constexpr int kHandPlaces = 10;

    DesktopKeys() = default;
    ~DesktopKeys();
    DesktopKeys(const DesktopKeys&) = delete;
    DesktopKeys& operator=(const DesktopKeys&) = delete;

    void Install();
    void Remove();

    // A hand place 0..9 or kEnter.
    void press(int key);
    void pump();
    // Nothing queued: no frame is needed for a key.
    bool isIdle() const { return queued_ == 0 && !upPending_; }

    // Where a tap for the key would land now (design coordinates); false when the key has
    // nothing to do in the running scene.
    static bool TapFor(int key, eng::Vec2& at);
    // The key an SDL key code stands for: a hand place, kEnter, or -2 for none.
    static int KeyOf(int sdlKeycode);

private:
    static int Watch(void* self, SDL_Event* event);

    static constexpr int kNone = -2;
    static constexpr int kQueueSize = 8;
    // Key presses not yet delivered, oldest first.
    int queue_[kQueueSize] = {};
    int queued_ = 0;
    bool upPending_ = false;
    eng::Vec2 upAt_;
    bool installed_ = false;
};
