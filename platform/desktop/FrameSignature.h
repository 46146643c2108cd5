#pragma once
#include <cstdint>

namespace eng {
class Node;
}

// One number for everything a frame would draw: every shown node's kind, place on the screen
// (its whole world transform and orbit), size, opacity and tint, and a sprite's texture, cell
// and mirroring, a label's text and colour, a vector node's shape count, in drawing order.
// A window drawing with OpenGL draws a frame only when this changes (or the window asks for a
// picture); the kept canvas of a window on a CPU compares the drawn items themselves instead
// (eng::DirtyRegion). Headless runs never use it.
//
// Walking the graph costs a few microseconds; drawing the table costs milliseconds on a
// software renderer.
class FrameSignature {
public:
    // The running scene, the host's overlay and whether a fade is under way.
    static uint64_t OfDirector();
    // A node and all it shows.
    static uint64_t Of(const eng::Node& root);
};

// Whether the window host should draw this frame: when the picture changed, a fade runs, the
// window was exposed, resized or restored (its pixels may be gone), or a second has passed
// since the last picture, in case something drawn changed where no signature looks.
class WindowRedraw {
public:
    static constexpr double kLongestWithoutPicture = 1.0;

    WindowRedraw();
    ~WindowRedraw();
    WindowRedraw(const WindowRedraw&) = delete;
    WindowRedraw& operator=(const WindowRedraw&) = delete;

    bool due(double now);

private:
    bool exposed_ = true;
    bool drawnOnce_ = false;
    uint64_t last_ = 0;
    double lastDrawn_ = 0;
};
