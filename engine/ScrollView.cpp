/*
 * Scrolls a container child inside a fixed view in answer to touches, and clips drawing to that
 * view. The node's own content size is the view size, while setContentSize() and getContentSize()
 * act on the container, whose position is the only record of the scroll offset. onEnter()
 * registers the touch listener and onExit() removes it; in between, drags shift the container, and
 * the end of the last touch puts it back within bounds.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/RenderContext.h"
#include "engine/TouchListener.h"

namespace eng {

ScrollView::ScrollView(Size viewSize, std::unique_ptr<Node> container) {
    if (!container) container = Node::create();
    // The offset arithmetic takes the container's position as that of its bottom-left corner, so
    // the anchor is set here whatever the caller chose.
    container->setAnchorPoint(Vec2());
    container->setPosition(0, 0);
    container_ = addChild(std::move(container));
    setViewSize(viewSize);
}

ScrollView::~ScrollView() {
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
}

std::unique_ptr<ScrollView> ScrollView::create(Size viewSize, std::unique_ptr<Node> container) {
    return std::make_unique<ScrollView>(viewSize, std::move(container));
}

void ScrollView::setViewSize(Size s) {
    viewSize_ = s;
    // The call names Node because this class's override would resize the container instead.
    Node::setContentSize(s);
}

void ScrollView::setContentSize(Size s) {
    container_->setContentSize(s);
    // A smaller container can leave the old offset out of range; setting it again runs it through
    // clamp().
    if (!bounceable_) setContentOffset(getContentOffset());
}

Size ScrollView::getContentSize() const { return container_->getContentSize(); }

Vec2 ScrollView::minContainerOffset() const {
    const Size c = container_->getContentSize();
    // A 400 high view on 1000 of content gives -600. Content of 300 gives 0, not 100, so short
    // content stays at the bottom and clamp() never gets a lower bound above its upper one.
    return Vec2(std::min(0.0f, viewSize_.width - c.width), std::min(0.0f, viewSize_.height - c.height));
}

Vec2 ScrollView::clamp(Vec2 o) const {
    const Vec2 lo = minContainerOffset();
    return Vec2(std::clamp(o.x, lo.x, 0.0f), std::clamp(o.y, lo.y, 0.0f));
}

void ScrollView::setContentOffset(Vec2 offset) { container_->setPosition(bounceable_ ? offset : clamp(offset)); }

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

bool ScrollView::touchBegan(Vec2 p) {
    if (!touchEnabled_ || !isVisible()) return false;
    const Vec2 local = convertToNodeSpace(p);
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    // Counts the touches held, so with two fingers down the container settles only after both have
    // ended.
    ++dragging_;
    return true;
}

void ScrollView::touchMoved(Vec2 delta) {
    Vec2 d = delta;
    if (direction_ == Direction::Vertical) d.x = 0;
    if (direction_ == Direction::Horizontal) d.y = 0;
    const Vec2 o = getContentOffset() + d;
    container_->setPosition(bounceable_ ? o : clamp(o));
}

void ScrollView::onEnter() {
    Node::onEnter();
    if (listener_) return;
    auto l = TouchListener::create();
    l->onTouchBegan = [this](Touch* t, Event*) { return touchBegan(t->getLocation()); };
    l->onTouchMoved = [this](Touch* t, Event*) {
        // The finger's travel in this node's own units.
        touchMoved(convertToNodeSpace(t->getLocation()) - convertToNodeSpace(t->getPreviousLocation()));
    };
    auto settle = [this](Touch*, Event*) {
        dragging_ = std::max(0, dragging_ - 1);
        // With bouncing on, a drag may have gone past the ends; the container jumps back in one
        // move.
        if (dragging_ == 0) container_->setPosition(clamp(getContentOffset()));
    };
    l->onTouchEnded = settle;
    l->onTouchCancelled = settle;
    listener_ = Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(std::move(l), this);
}

void ScrollView::onExit() {
    if (listener_) Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
    // A count left from a drag cut short would keep later touches from bringing it to zero, and
    // the container would no longer settle.
    dragging_ = 0;
    Node::onExit();
}

void ScrollView::visit(RenderContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    // Returning before the push keeps pushClip() and popClip() paired.
    if (!isVisible()) return;
    const Rect clip = transformRect(Rect(0, 0, viewSize_.width, viewSize_.height), parentWorld * getNodeToParentTransform());
    ctx.pushClip(&clip);
    Node::visit(ctx, parentWorld, parentOpacity, parentColor);
    ctx.popClip();
}

}  // namespace eng
