#pragma once
#include <memory>

#include "engine/Node.h"

// A window onto a taller container that the user drags up and down. The content offset is
// the container's position inside the view: 0 shows the container's bottom edge at the
// view's bottom; the top of the content is shown at (view height - content height). With
// bouncing off, the offset is always kept between those two. Drawing is clipped to the view.
//
// Its touch listener does not swallow: listeners on the container's children (or on the
// layer under the view) still get every touch.
namespace eng {

class TouchListener;

class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    ScrollView(Size viewSize, std::unique_ptr<Node> container);
    ~ScrollView() override;
    // A plain node is made when no container is given.
    static std::unique_ptr<ScrollView> create(Size viewSize, std::unique_ptr<Node> container = nullptr);

    Node* getContainer() const { return container_; }
    void setViewSize(Size s);
    Size getViewSize() const { return viewSize_; }
    // The size of what scrolls (the container's content size).
    void setContentSize(Size s) override;
    Size getContentSize() const;
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool b) { bounceable_ = b; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    // Set at once (no animation is offered); clamped when bouncing is off.
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2(0, 0); }

    void onEnter() override;
    void onExit() override;
    void visit(RenderContext& ctx, const Affine& parentWorld, uint8_t parentOpacity,
               Color3B parentColor) override;

private:
    bool touchBegan(Vec2 p);
    void touchMoved(Vec2 delta);
    Vec2 clamp(Vec2 offset) const;

    Size viewSize_;
    Node* container_ = nullptr;
    Direction direction_ = Direction::Vertical;
    bool bounceable_ = true;
    bool touchEnabled_ = true;
    TouchListener* listener_ = nullptr;
    int dragging_ = 0;
};

}  // namespace eng
