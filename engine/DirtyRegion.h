#pragma once
#include <vector>

#include "engine/DrawItem.h"

// Where two frames of one surface differ, as a few merged rectangles to redraw. An item that
// appears, goes, or draws differently marks its bounds in the frame it belongs to; items the
// two frames share, in the same order, mark nothing, so a pixel outside every mark is covered
// by the same items in the same order in both and shows the same colour. When the marks cover
// much of the surface, one whole redraw is cheaper than many clipped passes over the list.
namespace eng {

class DirtyRegion {
public:
    // Above this share of the surface a frame is redrawn whole.
    static constexpr double kWholeShare = 0.5;

    // The difference between `before` and `after` on a surface of width x height.
    void compare(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after, int width, int height);
    // Everything, whatever the items say (first frame, exposure, a new size).
    void setWhole(int width, int height);

    bool whole() const { return whole_; }
    bool empty() const { return !whole_ && rects_.empty(); }
    // The rectangles to redraw, disjoint; the whole surface when whole().
    const std::vector<PixelRect>& rects() const { return rects_; }

private:
    void mark(const PixelRect& r);
    void merge();

    PixelRect surface_;
    std::vector<PixelRect> rects_;
    bool whole_ = false;
};

}  // namespace eng
