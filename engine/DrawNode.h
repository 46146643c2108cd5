#pragma once
#include <memory>
#include <vector>

#include "engine/Node.h"

// Vector drawing: filled rectangles (a border of a given width is drawn inside the edge).
// Shapes are in the node's own coordinates.
namespace eng {

class DrawNode : public Node {
public:
    static std::unique_ptr<DrawNode> create() { return std::make_unique<DrawNode>(); }
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4F fill);
    void drawRect(Vec2 origin, Vec2 destination, Color4F fill, float borderWidth, Color4F border);
    void clear() { rects_.clear(); }
    size_t shapeCount() const { return rects_.size(); }

    void draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    struct Filled {
        Rect rect;
        Color4F color;
    };
    std::vector<Filled> rects_;
};

}  // namespace eng
