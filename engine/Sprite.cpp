/*
 * Draws a rectangle of a texture as one quad. The setters and factories that take a texture lead
 * to setTextureRect, which clips the rectangle to the image and makes its size the node's content
 * size. At draw time that rectangle gives both the quad's size in local space and its texture
 * coordinates.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/RenderContext.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create() { return std::make_unique<Sprite>(); }

std::unique_ptr<Sprite> Sprite::create(const std::string& path) {
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(path));
}

std::unique_ptr<Sprite> Sprite::createWithTexture(Texture2D* texture) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(texture);
    return s;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    auto s = std::make_unique<Sprite>();
    s->setTexture(texture, rect);
    return s;
}

void Sprite::setTexture(Texture2D* texture) {
    setTexture(texture, texture ? Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height)
                                : Rect());
}

void Sprite::setTexture(Texture2D* texture, const Rect& rect) {
    // The sprite shares ownership, so the texture must already be held by a shared_ptr. It is set
    // before the rectangle because clipping reads its pixel size.
    texture_ = texture ? texture->shared_from_this() : nullptr;
    setTextureRect(rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    Rect r = rect;
    if (texture_) {
        const float w = float(texture_->getPixelsWide()), h = float(texture_->getPixelsHigh());
        // On an image 100 wide, a rectangle from 90 to 110 becomes 90 to 100, so the content width
        // shrinks from 20 to 10.
        const float x0 = std::clamp(r.getMinX(), 0.0f, w), x1 = std::clamp(r.getMaxX(), 0.0f, w);
        const float y0 = std::clamp(r.getMinY(), 0.0f, h), y1 = std::clamp(r.getMaxY(), 0.0f, h);
        const Rect clipped(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        if (!(clipped == r)) {
            NuriLog("texture rectangle (%g, %g, %g, %g) reaches outside %s (%d x %d); clipped", r.origin.x, r.origin.y,
                    r.size.width, r.size.height, texture_->getPath().empty() ? "the image" : texture_->getPath().c_str(),
                    texture_->getPixelsWide(), texture_->getPixelsHigh());
            r = clipped;
        }
    }
    rect_ = r;
    setContentSize(r.size);
}

void Sprite::draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    // Since the rectangle is clipped to the texture, a non-empty one also means the divisions
    // below are not by zero.
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0 || opacity == 0) return;
    const float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
    float u0 = rect_.getMinX() / tw, u1 = rect_.getMaxX() / tw;
    // Texture rows run top-down; the bottom edge of the sprite shows the rectangle's last row.
    float vBottom = rect_.getMaxY() / th, vTop = rect_.getMinY() / th;
    // Only texture coordinates swap; the corners stay put, so the quad covers the same area.
    if (flippedX_) std::swap(u0, u1);
    if (flippedY_) std::swap(vBottom, vTop);
    const float w = rect_.size.width, h = rect_.size.height;
    // Corners must follow the order quad expects, counter-clockwise from the bottom left.
    const QuadVertex q[4] = {{world.apply({0, 0}), {u0, vBottom}},
                             {world.apply({w, 0}), {u1, vBottom}},
                             {world.apply({w, h}), {u1, vTop}},
                             {world.apply({0, h}), {u0, vTop}}};
    ctx.quad(texture_.get(), q, Color4B{color.r, color.g, color.b, opacity});
}

}  // namespace eng
