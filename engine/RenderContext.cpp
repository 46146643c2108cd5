/*
 * Gathers quads into vertex and index arrays and hands them to SDL as triangles. quad() adds to
 * the batch until the texture changes, and flush() draws what has gathered and empties the arrays.
 * Clips form a stack in design space whose top is turned into output pixels; a push or pop flushes
 * first, so waiting quads are drawn under the clip they were queued with. The destructor sends the
 * last batch, so destroy or flush the context before the frame is presented.
 */
#include "engine/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/View.h"

namespace eng {

RenderContext::RenderContext(View& view)
    : view_(view), renderer_(view.getRenderer()), sx_(float(view.getFrameWidth()) / Director::kDesignWidth),
      sy_(float(view.getFrameHeight()) / Director::kDesignHeight), height_(float(view.getFrameHeight())) {
    xy_.reserve(512);
    uv_.reserve(512);
    rgba_.reserve(1024);
    indices_.reserve(384);
}

RenderContext::~RenderContext() {
    flush();
    if (!clips_.empty() && renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

void RenderContext::quad(Texture2D* texture, const QuadVertex (&corners)[4], Color4B color) {
    if (!renderer_) return;
    SDL_Texture* tex = texture ? view_.textureFor(texture) : nullptr;
    // A texture that yields no SDL texture drops the quad; going on would draw it as a flat
    // colour.
    if (texture && !tex) return;
    // flush() draws with current_, so it has to run before current_ changes.
    if (tex != current_) flush();
    current_ = tex;
    const int base = int(xy_.size() / 2);
    for (const QuadVertex& v : corners) {
        xy_.push_back(v.pos.x * sx_);
        // Design y grows upward, output y downward: with height_ 1000 and sy_ 2, y 100 lands at
        // 800.
        xy_.push_back(height_ - v.pos.y * sy_);
        uv_.push_back(v.uv.x);
        uv_.push_back(v.uv.y);
        rgba_.insert(rgba_.end(), {color.r, color.g, color.b, color.a});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad of a batch has
    // base 4 and adds 4, 5, 6, 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RenderContext::flush() {
    if (indices_.empty() || !renderer_) {
        xy_.clear();
        uv_.clear();
        rgba_.clear();
        indices_.clear();
        return;
    }
    SDL_RenderGeometryRaw(renderer_, current_, xy_.data(), 2 * sizeof(float),
                          reinterpret_cast<const SDL_Color*>(rgba_.data()), 4, current_ ? uv_.data() : nullptr,
                          2 * sizeof(float), int(xy_.size() / 2), indices_.data(), int(indices_.size()), sizeof(int));
    ++calls_;
    xy_.clear();
    uv_.clear();
    rgba_.clear();
    indices_.clear();
}

void RenderContext::pushClip(const Rect* designRect) {
    flush();
    if (designRect) {
        Rect r = *designRect;
        if (!clips_.empty()) {
            const Rect& o = clips_.back();
            const float x0 = std::max(r.getMinX(), o.getMinX()), x1 = std::min(r.getMaxX(), o.getMaxX());
            const float y0 = std::max(r.getMinY(), o.getMinY()), y1 = std::min(r.getMaxY(), o.getMaxY());
            // Rectangles that don't meet give a zero size, not a negative one: x 0..100 against
            // 150..200 gives x0 150, x1 100, width 0.
            r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        }
        clips_.push_back(r);
    } else {
        // The full design screen goes in without being cut by the outer clip, so null lifts that
        // clip until the matching pop.
        clips_.push_back(Rect(0, 0, Director::kDesignWidth, Director::kDesignHeight));
    }
    applyClip();
}

void RenderContext::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void RenderContext::applyClip() {
    if (!renderer_) return;
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = clips_.back();
    // Edges are rounded, not sizes, so clips that share an edge meet on the same pixel: 10.4 to
    // 20.6 becomes 10 to 21.
    const int x0 = int(std::lround(r.getMinX() * sx_)), x1 = int(std::lround(r.getMaxX() * sx_));
    const int yTop = int(std::lround(height_ - r.getMaxY() * sy_)), yBottom = int(std::lround(height_ - r.getMinY() * sy_));
    // An empty clip rectangle would mean "no clipping" to SDL; one pixel off-screen hides all.
    SDL_Rect px{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
    if (px.w == 0 || px.h == 0) px = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &px);
}

}  // namespace eng
