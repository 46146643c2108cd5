#pragma once

namespace eng {
struct Work;
}

// How soon the window host starts its next frame. While anything moves it keeps the display's
// pace, 60 frames a second; while only the slow ambient motions of a waiting screen run (a
// pulse, a bob, a drifting ornament), 20, which those motions look the same at and a software
// rasteriser draws for a fifth of the cost; while nothing moves, not until the next wait ends
// or timer falls due, and in between the host sleeps in SDL's event wait, so that input wakes
// it at once. Time itself is never skipped: each frame advances the game by the real time
// since the last, however long that was. Headless runs never use this.
class FramePacing {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kAmbientFrame = 1.0 / 20;
    // Even a still screen ticks this often, in case something changes where nothing announces it.
    static constexpr double kLongestSleep = 1.0;

    // Seconds from the start of this frame to the start of the next. `busy`: something outside
    // the scene graph wants every frame (a queued answer of the platform, a key, a scripted
    // player); `scripted`: seconds to the next scripted input or picture, negative for none.
    static double NextFrameIn(const eng::Work& work, bool busy, double scripted);
};
