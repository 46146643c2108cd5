#pragma once
#include <cstddef>
#include <vector>

#include "engine/DrawItem.h"
#include "engine/Types.h"

struct SDL_Renderer;

// Turns the quads of one frame into the view's items: positions come in design space and
// leave in the pixels of the view's drawing surface, each with the scissor of the clip
// rectangles around it. The view draws the items when the frame ends.
namespace eng {

class Texture2D;
class View;

struct QuadVertex {
    Vec2 pos;   // design space
    Vec2 uv;    // 0..1 of the texture
};

class RenderContext {
public:
    explicit RenderContext(View& view);
    ~RenderContext() = default;
    // Corners in order bottom-left, bottom-right, top-right, top-left. A null texture draws
    // a flat colour.
    void quad(Texture2D* texture, const QuadVertex (&corners)[4], Color4B color);
    // A rectangle of design space outside of which nothing is drawn (null: no clipping).
    void pushClip(const Rect* designRect);
    void popClip();
    // Kept for callers that end a frame by hand; the items are already with the view.
    void flush() {}
    SDL_Renderer* renderer() const;
    // Output pixels per design unit: above 1 in a window larger than the design screen.
    float pixelScale() const { return sy_; }
    // Renderer calls the frame takes: one per run of items with one texture and one scissor.
    size_t drawCalls() const { return calls_; }

private:
    PixelRect currentClip() const;
    View& view_;
    float sx_, sy_, height_;
    PixelRect surface_;
    std::vector<Rect> clips_;
    PixelRect clip_;
    const void* lastTexture_ = nullptr;
    PixelRect lastClip_;
    size_t calls_ = 0;
};

}  // namespace eng
