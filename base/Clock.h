#pragma once
#include <cstdint>

// The one source of "now" for the whole game: the shuffle seed, the computer's draws, the
// daily bonus and the advert window all ask here. By default it is the system clock; a host
// can pin it to a start time and then move it forward itself (the headless host advances it
// by the virtual frame time), which makes a whole session replay exactly.
class Clock {
public:
    // Seconds since the epoch.
    static int64_t Now() { return static_cast<int64_t>(NowPrecise()); }
    // Sub-second precision of the same clock, for seeds that change within a second.
    static double NowPrecise() { return pinned_ ? now_ : SystemNow(); }

    // Follow the system clock again.
    static void UseSystem();
    // Pin the clock to `unix` seconds; from here on it moves only through Advance().
    static void Start(int64_t unix);
    // Move a pinned clock forward; ignored while following the system clock.
    static void Advance(double seconds) {
        if (pinned_ && seconds > 0) now_ += seconds;
    }
    static bool IsPinned() { return pinned_; }

private:
    // Inline, because a pinned clock is read at every shuffle and every draw of the computer:
    // headless games ask it a few times per turn.
    static inline bool pinned_ = false;
    static inline double now_ = 0.0;  // seconds since the epoch while pinned

    static double SystemNow();
};
