#include "engine/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Texture2D.h"
#include "engine/View.h"

namespace eng {

namespace {

// A stretched copy is told apart from a plain one by more than rounding.
constexpr float kSameSize = 1e-3f;

}  // namespace

RenderContext::RenderContext(View& view)
    : view_(view), sx_(float(view.getDrawWidth()) / Director::kDesignWidth),
      sy_(float(view.getDrawHeight()) / Director::kDesignHeight), height_(float(view.getDrawHeight())),
      surface_{0, 0, view.getDrawWidth(), view.getDrawHeight()}, clip_(surface_) {}

SDL_Renderer* RenderContext::renderer() const { return view_.getRenderer(); }

void RenderContext::quad(Texture2D* texture, const QuadVertex (&corners)[4], Color4B color) {
    if (!view_.getRenderer() || clip_.empty()) return;
    DrawItem item;
    if (texture) {
        item.texture = view_.textureFor(texture, &item.textureId);
        if (!item.texture) return;
    }
    // Top-left first (on an upright quad): SDL's software renderer copies such a quad as a
    // rectangle, where from any other corner it rasterises two triangles at several times
    // the cost.
    float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
    for (int k = 0; k < 4; ++k) {
        const QuadVertex& v = corners[3 - k];
        const float x = v.pos.x * sx_, y = height_ - v.pos.y * sy_;
        item.xy[2 * k] = x;
        item.xy[2 * k + 1] = y;
        item.uv[2 * k] = v.uv.x;
        item.uv[2 * k + 1] = v.uv.y;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    item.color = color;
    item.clip = clip_;
    // A pixel of margin: copies round their corners to whole pixels.
    const PixelRect reach{int(std::floor(std::max(minX, -1e6f))) - 1, int(std::floor(std::max(minY, -1e6f))) - 1,
                          int(std::ceil(std::min(maxX, 1e6f))) + 1, int(std::ceil(std::min(maxY, 1e6f))) + 1};
    item.bounds = reach.intersection(clip_);
    if (item.bounds.empty()) return;
    if (texture) {
        const float* p = item.xy;
        // Corners that run left to right and top to bottom: a mirrored or half-turned picture is
        // drawn as it is, never through the upright copy that would turn it back.
        const bool upright =
            p[1] == p[3] && p[2] == p[4] && p[5] == p[7] && p[6] == p[0] && p[0] < p[2] && p[1] < p[5];
        const float texelsWide = std::fabs(item.uv[2] - item.uv[0]) * float(texture->getPixelsWide());
        const float texelsHigh = std::fabs(item.uv[5] - item.uv[1]) * float(texture->getPixelsHigh());
        item.stretched = upright && (std::fabs((maxX - minX) - texelsWide) > kSameSize ||
                                     std::fabs((maxY - minY) - texelsHigh) > kSameSize);
    }
    if (calls_ == 0 || lastTexture_ != item.texture || !(lastClip_ == clip_)) ++calls_;
    lastTexture_ = item.texture;
    lastClip_ = clip_;
    view_.addItem(item);
}

PixelRect RenderContext::currentClip() const {
    if (clips_.empty()) return surface_;
    const Rect& r = clips_.back();
    const int x0 = int(std::lround(r.getMinX() * sx_)), x1 = int(std::lround(r.getMaxX() * sx_));
    const int yTop = int(std::lround(height_ - r.getMaxY() * sy_)), yBottom = int(std::lround(height_ - r.getMinY() * sy_));
    return PixelRect{x0, yTop, x1, yBottom}.intersection(surface_);
}

void RenderContext::pushClip(const Rect* designRect) {
    if (designRect) {
        Rect r = *designRect;
        if (!clips_.empty()) {
            const Rect& o = clips_.back();
            const float x0 = std::max(r.getMinX(), o.getMinX()), x1 = std::min(r.getMaxX(), o.getMaxX());
            const float y0 = std::max(r.getMinY(), o.getMinY()), y1 = std::min(r.getMaxY(), o.getMaxY());
            r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        clips_.push_back(r);
    } else {
        clips_.push_back(Rect(0, 0, Director::kDesignWidth, Director::kDesignHeight));
    }
    clip_ = currentClip();
}

void RenderContext::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    clip_ = currentClip();
}

}  // namespace eng
