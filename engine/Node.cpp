/*
 * Keeps a tree of nodes with its geometry, look, actions and timers, and tells it of entering and
 * leaving the running scene. Children join through adopt and leave through takeChild; lookups and
 * drawing sort them first, but only if their order may have changed. stepActions and stepTimers
 * share the stepping_ flag: while it is set, stopping or unscheduling only marks an entry, and the
 * end of the step erases it. Drawing runs down from visit, which combines a node's transform,
 * opacity and colour with those its parent hands on.
 */
#include "engine/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace eng {

// A timer is due when sinceCall reaches nextDue, which holds the first wait and then the interval.
// Timers are held by pointer, so one stays in place in memory when its own call-back schedules
// others and the list grows.
struct Node::Timer {
    std::string key;
    TimerFn fn;
    double interval;
    double nextDue;
    double sinceCall = 0;
    int repeat;
    int calls = 0;
    bool cancelled = false;
};

namespace {
// Serials start at 1, so 0 can stand for "no node" in whoever keeps one.
std::atomic<uint64_t> lastSerial{0};
}  // namespace

Node::Node() : serial_(lastSerial.fetch_add(1, std::memory_order_relaxed) + 1) {}

Node::~Node() {
    // The dispatcher must not keep listeners that point at a node that is gone.
    if (EventDispatcher* d = Director::getInstance()->getEventDispatcher()) d->removeEventListenersForNode(this);
}

std::unique_ptr<Node> Node::create() { return std::make_unique<Node>(); }

void Node::setPosition(float x, float y) { pos_ = Vec2(x, y); }
void Node::setAnchorPoint(Vec2 a) { anchor_ = a; }
void Node::setContentSize(Size s) { size_ = s; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setScaleX(float sx) { scaleX_ = sx; }
void Node::setScaleY(float sy) { scaleY_ = sy; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setOrbitAngle(float degrees) { orbit_ = degrees; }
void Node::setOpacity(uint8_t o) { opacity_ = o; }

Affine Node::getNodeToParentTransform() const {
    const double rad = double(rotation_) * std::numbers::pi / 180.0;
    const float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    float sx = scaleX_;
    // The absolute value means the picture is squashed but never mirrored: 60 and 120 degrees both
    // give half the width, and 90 gives none.
    if (orbit_ != 0) sx *= float(std::fabs(std::cos(double(orbit_) * std::numbers::pi / 180.0)));
    const float sy = scaleY_;
    // Clockwise rotation in a y-up space.
    Affine t{cs * sx, -sn * sx, sn * sy, cs * sy, 0, 0};
    const Vec2 a(anchor_.x * size_.width, anchor_.y * size_.height);
    const Vec2 at = ignoreAnchor_ ? pos_ + a : pos_;
    // The translation is chosen so that the anchor point lands on `at` after scaling and rotation.
    // A 100 x 50 node anchored at its centre, at (200, 100) with scale 2, has a = (50, 25) and
    // gets tx = 200 - 100 = 100, ty = 100 - 50 = 50.
    t.tx = at.x - (t.a * a.x + t.c * a.y);
    t.ty = at.y - (t.b * a.x + t.d * a.y);
    return t;
}

Affine Node::getNodeToWorldTransform() const {
    Affine t = getNodeToParentTransform();
    // Each ancestor is multiplied in from the left, so a point goes through the node's own
    // transform first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return getNodeToWorldTransform().inverse().apply(world); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return getNodeToWorldTransform().apply(local); }

Rect Node::getBoundingBox() const {
    return transformRect(Rect(0, 0, size_.width, size_.height), getNodeToParentTransform());
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned o = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if others above it do; visit
    // follows the same rule. An opacity of 128 under a cascading parent of 128 gives 128 * 128 /
    // 255 = 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return uint8_t(o);
}

Color3B Node::getDisplayedColor() const {
    unsigned r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255;
        g = g * p->color_.g / 255;
        b = b * p->color_.b / 255;
    }
    return Color3B{uint8_t(r), uint8_t(g), uint8_t(b)};
}

// --- children ---

void Node::adopt(std::unique_ptr<Node> child, int z, int tag, const std::string* name) {
    Node* c = child.get();
    c->parent_ = this;
    c->z_ = z;
    c->tag_ = tag;
    if (name) c->name_ = *name;
    c->arrival_ = ++nextArrival_;
    // z and arrival are held both here and in the node. Sorting reads this copy, so a change to
    // one must also be made to the other.
    children_.push_back(Child{std::move(child), z, c->arrival_});
    childrenDirty_ = true;
    onChildrenChanged();
    if (running_) {
        // running_ is set before a node's children enter, so a child added from an onEnter hook is
        // entered here. During a transition the second notice is not sent from here.
        c->onEnter();
        if (!Director::getInstance()->isInTransition()) c->onEnterTransitionDidFinish();
    }
}

// Sorting is put off until an order is needed, so adding many children costs one sort. It is const
// because the list and its flag are mutable.
void Node::sortChildren() const {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Child& x, const Child& y) {
        return x.z != y.z ? x.z < y.z : x.arrival < y.arrival;
    });
    childrenDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
    sortChildren();
    for (const Child& c : children_)
        if (c.node->tag_ == tag) return c.node.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildren();
    for (const Child& c : children_)
        if (c.node->name_ == name) return c.node.get();
    return nullptr;
}

std::vector<Node*> Node::getChildren() const {
    sortChildren();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const Child& c : children_) out.push_back(c.node.get());
    return out;
}

void Node::setLocalZOrder(int z) {
    // The parent sorts by its own copy of z, so the change must go through it; without a parent
    // the value waits for addChild.
    if (parent_) {
        parent_->reorderChild(this, z);
        return;
    }
    z_ = z;
}

void Node::reorderChild(Node* child, int z) {
    for (Child& c : children_) {
        if (c.node.get() != child) continue;
        c.z = z;
        child->z_ = z;
        // A fresh arrival number puts the child in front of its equals, even when z stays the
        // same.
        c.arrival = child->arrival_ = ++nextArrival_;
        childrenDirty_ = true;
        return;
    }
}

// Only unlinks the child and hands over ownership; the exit hooks are left to detachChild. Gives
// null if the node is not a direct child.
std::unique_ptr<Node> Node::takeChild(Node* child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->node.get() != child) continue;
        std::unique_ptr<Node> owned = std::move(it->node);
        children_.erase(it);
        owned->parent_ = nullptr;
        onChildrenChanged();
        return owned;
    }
    return nullptr;
}

std::unique_ptr<Node> Node::detachChild(Node* child) {
    std::unique_ptr<Node> owned = takeChild(child);
    // The exit hooks run after the link is cut, so getParent() is already null inside them. A node
    // that was not running gets none.
    if (owned && owned->running_) {
        owned->onExitTransitionDidStart();
        owned->onExit();
    }
    return owned;
}

void Node::removeChild(Node* child, bool cleanup) {
    std::unique_ptr<Node> owned = detachChild(child);
    if (!owned) return;
    if (cleanup) owned->cleanup();
    // Handing the node over, rather than destroying it here, keeps `this` valid for a call-back
    // that removes its own node.
    Director::getInstance()->releaseLater(std::move(owned));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

// Looks at the list afresh for every removal, because exit hooks may change it.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) removeChild(children_.back().node.get(), cleanup);
}

// --- actions ---

void Node::startAction(std::unique_ptr<Action> action) {
    action->startWithTarget(this);
    actions_.push_back(std::move(action));
}

void Node::stopAllActions() {
    for (auto& a : actions_) {
        if (a->isCancelled()) continue;
        // Marked before stop() runs, so a nested call from there skips this action instead of
        // stopping it twice.
        a->cancel();
        a->stop();
    }
    // An action may be stopping its own node from inside its step; it is freed afterwards.
    if (!stepping_) actions_.clear();
}

void Node::stopAction(Action* action) {
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        if (it->get() != action) continue;
        if (!action->isCancelled()) {
            action->cancel();
            action->stop();
        }
        // During a step the entry must stay, since stepActions walks the list by index and may be
        // inside this very action.
        if (!stepping_) actions_.erase(it);
        return;
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    // Stopped or finished actions can linger until the step ends, so they are passed over.
    for (const auto& a : actions_)
        if (a->getTag() == tag && !a->isCancelled() && !a->isDone()) return a.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& a : actions_)
        if (!a->isCancelled() && !a->isDone()) ++n;
    return n;
}

void Node::stepActions(double dt) {
    if (paused_ || actions_.empty()) return;
    stepping_ = true;
    // Actions started during this step wait for the next tick.
    const size_t n = actions_.size();
    // Goes by index because a step may start actions and make the vector reallocate, which would
    // break iterators. The action itself does not move.
    for (size_t i = 0; i < n; ++i) {
        Action* a = actions_[i].get();
        if (a->isCancelled() || a->isDone()) continue;
        a->step(dt);
    }
    stepping_ = false;
    std::erase_if(actions_, [](const std::unique_ptr<Action>& a) { return a->isCancelled() || a->isDone(); });
}

// --- timers ---

void Node::schedule(TimerFn fn, const std::string& key, float interval, int repeat, float delay) {
    // The older timer with this key is cancelled first; done after the insertion, this would
    // cancel the new one as well.
    unschedule(key);
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max(0.0f, interval);
    t->nextDue = delay > 0 ? delay : t->interval;
    t->repeat = repeat;
    timers_.push_back(std::move(t));
}

// A repeat of 0 means a single call. With no delay either, the timer is due at the next timer
// step.
void Node::scheduleOnce(TimerFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }

void Node::unschedule(const std::string& key) {
    for (auto& t : timers_)
        if (t->key == key) t->cancelled = true;
    if (!stepping_) std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
}

void Node::unscheduleAllCallbacks() {
    for (auto& t : timers_) t->cancelled = true;
    if (!stepping_) timers_.clear();
    updateScheduled_ = false;
}

bool Node::isScheduled(const std::string& key) const {
    for (const auto& t : timers_)
        if (t->key == key && !t->cancelled) return true;
    return false;
}

void Node::scheduleUpdate() { updateScheduled_ = true; }
void Node::unscheduleUpdate() { updateScheduled_ = false; }

void Node::stepTimers(double dt) {
    if (paused_) return;
    // Runs before stepping_ is set and before the timers are counted, so timers that update()
    // removes are freed at once and those it adds are already stepped in this tick.
    if (updateScheduled_) update(float(dt));
    if (timers_.empty()) return;
    stepping_ = true;
    const size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer* t = timers_[i].get();
        if (t->cancelled) continue;
        t->sinceCall += dt;
        // The tolerance keeps rounding in the summed tick times from pushing a call back by a
        // whole tick.
        if (t->sinceCall + kTimeEpsilon < t->nextDue) continue;
        const double since = t->sinceCall;
        t->sinceCall = std::max(0.0, t->sinceCall - t->nextDue);
        t->nextDue = t->interval;
        ++t->calls;
        // Marked before the last call, so isScheduled is already false inside it and the call-back
        // can schedule the same key again. With repeat 2, the third call is the last.
        if (t->repeat >= 0 && t->calls > t->repeat) t->cancelled = true;
        t->fn(float(since));
    }
    stepping_ = false;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
}

void Node::addWork(Work& w) const {
    // A paused or detached node is not stepped forward, so it asks for no time.
    if (paused_ || !running_) return;
    if (updateScheduled_) w.moving = true;
    for (const auto& a : actions_) {
        if (a->isCancelled() || a->isDone()) continue;
        // A positive value is a wait that can be slept through. Only without one does the action
        // count as ambient or moving.
        const double still = a->stillFor();
        if (still > 0) w.at(still);
        else if (a->isAmbient()) w.ambient = true;
        else w.moving = true;
    }
    for (const auto& t : timers_) {
        if (t->cancelled) continue;
        // What is left of the wait: due at 2 s with 0.5 s gone reports 1.5. A timer that is
        // already due counts as movement in the next tick.
        const double due = t->nextDue - t->sinceCall;
        if (due <= kTimeEpsilon) w.moving = true;
        else w.at(due);
    }
}

void Node::pause() { paused_ = true; }
void Node::resume() { paused_ = false; }

// --- life in the scene ---

void Node::onEnter() {
    running_ = true;
    // getChildren returns a copy, so a hook may add children without upsetting the loop; adopt
    // enters those, as running_ is already true.
    for (Node* c : getChildren()) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (Node* c : getChildren()) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (Node* c : getChildren()) c->onExitTransitionDidStart();
}

void Node::onExit() {
    // Children leave first, while this node still counts as running.
    for (Node* c : getChildren()) c->onExit();
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : getChildren()) c->cleanup();
}

// --- drawing ---

void Node::collectInDrawOrder(std::vector<Node*>& out) {
    // The split below relies on sorted children: negative z goes behind the node itself. Children
    // with z -1, 0 and 2 give the order -1, node, 0, 2, so the last entry is the front-most.
    sortChildren();
    size_t i = 0;
    for (; i < children_.size() && children_[i].z < 0; ++i) children_[i].node->collectInDrawOrder(out);
    out.push_back(this);
    for (; i < children_.size(); ++i) children_[i].node->collectInDrawOrder(out);
}

void Node::visit(RenderContext& ctx, const Affine& parentWorld, uint8_t parentOpacity, Color3B parentColor) {
    // Hiding a node hides its whole subtree, since the children are reached only from here.
    if (!visible_) return;
    sortChildren();
    const Affine world = parentWorld * getNodeToParentTransform();
    const uint8_t opacity = uint8_t(unsigned(opacity_) * parentOpacity / 255);
    const Color3B color{uint8_t(unsigned(color_.r) * parentColor.r / 255),
                        uint8_t(unsigned(color_.g) * parentColor.g / 255),
                        uint8_t(unsigned(color_.b) * parentColor.b / 255)};
    // Without cascading, children start again from full opacity, so this node's own value and
    // anything inherited from above stop here.
    const uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B{};
    size_t i = 0;
    for (; i < children_.size() && children_[i].z < 0; ++i)
        children_[i].node->visit(ctx, world, childOpacity, childColor);
    draw(ctx, world, opacity, color);
    for (; i < children_.size(); ++i) children_[i].node->visit(ctx, world, childOpacity, childColor);
}

}  // namespace eng
