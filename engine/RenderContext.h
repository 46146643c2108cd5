#pragma once
#include <cstddef>
#include <vector>

#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Texture;

// Collects the quads of one frame and sends runs that share a texture to the renderer in
// one SDL_RenderGeometry call. Positions come in design space and leave in output pixels.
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
    ~RenderContext();
    // Corners in order bottom-left, bottom-right, top-right, top-left. A null texture draws
    // a flat colour.
    void quad(Texture2D* texture, const QuadVertex (&corners)[4], Color4B color);
    // A rectangle of design space outside of which nothing is drawn (null: no clipping).
    void pushClip(const Rect* designRect);
    void popClip();
    void flush();
    SDL_Renderer* renderer() const { return renderer_; }
    // Output pixels per design unit: above 1 in a window larger than the design screen.
    float pixelScale() const { return sy_; }
    size_t drawCalls() const { return calls_; }

private:
    void applyClip();
    View& view_;
    SDL_Renderer* renderer_;
    float sx_, sy_, height_;
    SDL_Texture* current_ = nullptr;
    std::vector<float> xy_, uv_;
    std::vector<uint8_t> rgba_;
    std::vector<int> indices_;
    std::vector<Rect> clips_;
    size_t calls_ = 0;
};

}  // namespace eng
