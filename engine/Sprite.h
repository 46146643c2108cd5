#pragma once
#include <memory>
#include <string>

#include "engine/Node.h"

// A node showing one rectangle of a texture (a cell of a sheet). The content size is the
// rectangle's size. A sprite without a texture is an empty holder: it draws nothing but
// carries children, actions and frame animations.
namespace eng {

class Texture2D;

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    static std::unique_ptr<Sprite> create();
    // The whole image at `path` (through the texture cache); an empty sprite if it is missing.
    static std::unique_ptr<Sprite> create(const std::string& path);
    // A null texture gives an empty sprite.
    static std::unique_ptr<Sprite> createWithTexture(Texture2D* texture);
    static std::unique_ptr<Sprite> createWithTexture(Texture2D* texture, const Rect& rect);

    // Shows the whole texture when no rectangle is given.
    void setTexture(Texture2D* texture);
    void setTexture(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return texture_.get(); }
    // In texture pixels, origin at the image's top left. A rectangle reaching outside the
    // image is clipped to it (and logged).
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }

    // Mirrors the picture left-right (children are not mirrored).
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    bool flippedX_ = false, flippedY_ = false;
};

}  // namespace eng
