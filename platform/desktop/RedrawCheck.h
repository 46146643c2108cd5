#pragma once
#include <cstdio>

// --check-redraw: after every frame of a headless run whose view is a kept canvas, draws the
// frame the way a window on a CPU does (only the changed rectangles, scaled onto the output)
// and compares the result with the same frame drawn whole and scaled whole. Any pixel that
// differs is a rectangle the canvas failed to redraw, or redrew differently.
class RedrawCheck {
public:
    explicit RedrawCheck(std::FILE* out) : out_(out) {}

    // Draws and compares the frame that ended at `now`.
    void frame(double now);
    void printSummary() const;
    bool failed() const { return differed_ > 0; }

private:
    // The first few differing frames are described; the rest only counted.
    static constexpr int kDescribed = 5;
    std::FILE* out_;
    long frames_ = 0;
    long partial_ = 0;
    long differed_ = 0;
};
