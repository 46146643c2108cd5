#pragma once
#include <cstdint>

// The one source of "now" for the whole game: the shuffle seed, the computer's draws, the
// daily bonus and the advert window all ask here. By default it is the system clock; a host
// can pin it to a start time and then move it forward itself (the headless host advances it
// by the virtual frame time), which makes a whole session replay exactly.
class Clock {
public:
    // Seconds since the epoch.
    static int64_t Now();
    // Sub-second precision of the same clock, for seeds that change within a second.
    static double NowPrecise();

    // Follow the system clock again.
    static void UseSystem();
    // Pin the clock to `unix` seconds; from here on it moves only through Advance().
    static void Start(int64_t unix);
    // Move a pinned clock forward; ignored while following the system clock.
    static void Advance(double seconds);
    static bool IsPinned();
};
