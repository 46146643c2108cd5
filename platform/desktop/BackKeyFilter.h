#pragma once

union SDL_Event;
class DesktopBridge;

// While a rewarded video stands in, the back key (Escape, Backspace, the Android back key)
// belongs to it, as on the phone: its presses are taken out of SDL's event queue before the
// engine sees them, and the release cancels the video. Every other event passes.
class BackKeyFilter {
public:
    // Window hosts only; the bridge must outlive the filter (Remove before it goes).
    static void Install(DesktopBridge* bridge);
    static void Remove();

    // SDL's event-filter signature: 0 drops the event.
    static int Filter(void* bridge, SDL_Event* event);
};
