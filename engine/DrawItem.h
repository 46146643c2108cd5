#pragma once
#include <cstdint>

#include "engine/Types.h"

struct SDL_Texture;

// One quad of a frame as it reaches the drawing surface: what the scene graph asked for, in
// that surface's pixels. A frame is the list of its items in drawing order; two frames whose
// items cover a pixel identically, in the same order, show the same colour there.
namespace eng {

// Half-open rectangle of surface pixels, y down.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
    bool intersects(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const PixelRect& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelRect intersection(const PixelRect& o) const;
    PixelRect unite(const PixelRect& o) const;
    bool operator==(const PixelRect&) const = default;
};

inline PixelRect PixelRect::intersection(const PixelRect& o) const {
    PixelRect r{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
    if (r.empty()) r = PixelRect{};
    return r;
}

inline PixelRect PixelRect::unite(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return PixelRect{x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
}

struct DrawItem {
    SDL_Texture* texture = nullptr;  // null: a flat colour
    // The view's number for the texture copy: a later texture may be given a freed one's address.
    uint64_t textureId = 0;
    float xy[8] = {};  // corners in surface pixels: top-left, top-right, bottom-right, bottom-left
    float uv[8] = {};
    Color4B color;
    PixelRect clip;    // the scissor it is drawn through; the whole surface when unclipped
    PixelRect bounds;  // every pixel it can touch (inside clip)
    // A stretched picture on an upright rectangle. SDL's software renderer copies those with a
    // scaled blit that works out its source rectangle from the clipped destination, so a part
    // of it drawn through a smaller scissor can sample a texel off; the kept canvas scales such
    // a picture once and copies the result, which a scissor cuts exactly.
    bool stretched = false;

    // Draws the same pixels as `o` (wherever it lies in its frame).
    bool sameLook(const DrawItem& o) const;
};

}  // namespace eng
