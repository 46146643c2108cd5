/*
 * Records filled rectangles in node coordinates and, on each draw, sends them as untextured quads
 * in the order they were added. A border is simply four more rectangles, stored after its fill so
 * it lies on top.
 */
#include "engine/DrawNode.h"

#include <algorithm>

#include "engine/RenderContext.h"

namespace eng {

// The corners may come in any order; sorting them keeps width and height from being negative.
void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4F fill) {
    const float x0 = std::min(origin.x, destination.x), x1 = std::max(origin.x, destination.x);
    const float y0 = std::min(origin.y, destination.y), y1 = std::max(origin.y, destination.y);
    rects_.push_back({Rect(x0, y0, x1 - x0, y1 - y0), fill});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4F fill, float borderWidth, Color4F border) {
    drawSolidRect(origin, destination, fill);
    if (borderWidth <= 0) return;
    // A copy, not a reference: the calls below push to the same vector and may reallocate it.
    const Rect r = rects_.back().rect;
    // Limited to half the shorter side so opposite strips cannot overlap. A 10 by 4 rectangle with
    // border 3 gets 2.
    const float b = std::min({borderWidth, r.size.width / 2, r.size.height / 2});
    drawSolidRect({r.getMinX(), r.getMinY()}, {r.getMaxX(), r.getMinY() + b}, border);
    drawSolidRect({r.getMinX(), r.getMaxY() - b}, {r.getMaxX(), r.getMaxY()}, border);
    // The side strips stop short of the two full-width ones, so a translucent border does not
    // blend twice at the corners.
    drawSolidRect({r.getMinX(), r.getMinY() + b}, {r.getMinX() + b, r.getMaxY() - b}, border);
    drawSolidRect({r.getMaxX() - b, r.getMinY() + b}, {r.getMaxX(), r.getMaxY() - b}, border);
}

void DrawNode::draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    // Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
    auto to8 = [](float f) { return uint8_t(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    for (const Filled& f : rects_) {
        const Rect& r = f.rect;
        const QuadVertex q[4] = {{world.apply({r.getMinX(), r.getMinY()}), {}},
                                 {world.apply({r.getMaxX(), r.getMinY()}), {}},
                                 {world.apply({r.getMaxX(), r.getMaxY()}), {}},
                                 {world.apply({r.getMinX(), r.getMaxY()}), {}}};
        const Color4B c{uint8_t(to8(f.color.r) * color.r / 255), uint8_t(to8(f.color.g) * color.g / 255),
                        uint8_t(to8(f.color.b) * color.b / 255), uint8_t(to8(f.color.a) * opacity / 255)};
        if (c.a) ctx.quad(nullptr, q, c);
    }
}

}  // namespace eng
