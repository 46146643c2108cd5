#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

// Ownership model
// ---------------
// A parent owns its children (std::unique_ptr). Everything else - the game's members, the
// event dispatcher, actions, tests - holds plain Node* observers. Nodes are made with
// std::make_unique (or a class's create()) and handed to a parent at once:
//     auto* s = parent->addChild(eng::Sprite::createWithTexture(tex, rect), 5, kTag);
// addChild returns the observer pointer of the type it was given.
//
// Removing a node (removeFromParent, removeChild, RemoveSelf, replacing a scene) detaches it
// at once - it leaves the scene graph, gets onExit, and with clean-up its actions and timers
// are cancelled - but its memory is released by the Director at the end of the current
// tick. So a call-back that removes its own node, or a touch handler that closes its own
// popup, keeps a valid `this` until it returns. Nodes that never joined a tree are simply
// destroyed with their unique_ptr.
//
// Actions and timers of a node run only while the node is part of the running scene and is
// not paused; a node that is paused or detached also gets no touch or key events.

namespace eng {

class Action;
class RenderContext;

// When a tree of nodes next needs time (Director::getWork).
struct Work {
    // Something changes in the very next tick (a motion, an update, a due timer).
    bool moving = false;
    // Ambient motions run (Action::isAmbient); they change something every tick too.
    bool ambient = false;
    // Seconds until the first wait ends or timer falls due; negative: none.
    double next = -1;
    void at(double seconds) { next = next < 0 ? seconds : std::min(next, seconds); }
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::unique_ptr<Node> create();
    // Called by the creators of derived classes and by game classes after construction.
    virtual bool init() { return true; }

    // --- identity ---
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // A number no other node of this process has had. Code that must tell whether the node it
    // sees now is the one it saw before compares this, never the address: a node made after
    // another was destroyed may be given that one's address, depending on what else the heap
    // holds, and a run that asks by address then acts differently with a different heap.
    uint64_t getSerial() const { return serial_; }

    // --- geometry ---
    void setPosition(float x, float y);
    void setPosition(Vec2 p) { setPosition(p.x, p.y); }
    Vec2 getPosition() const { return pos_; }
    float getPositionX() const { return pos_.x; }
    float getPositionY() const { return pos_.y; }
    void setPositionX(float x) { setPosition(x, pos_.y); }
    void setPositionY(float y) { setPosition(pos_.x, y); }
    // Anchor in fractions of the content size: (0.5, 0.5) is the centre.
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    // When on, the position is that of the content's bottom-left corner while scaling and
    // rotation still turn about the anchor (layers and scenes work this way).
    void setIgnoreAnchorPointForPosition(bool on) { ignoreAnchor_ = on; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return size_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    // The x scale when x and y differ.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    // The camera-orbit turn about the vertical axis, in degrees; drawn as a horizontal
    // squash by |cos(angle)|.
    void setOrbitAngle(float degrees);
    float getOrbitAngle() const { return orbit_; }

    // The box of the content rectangle in the parent's coordinates.
    Rect getBoundingBox() const;
    Affine getNodeToParentTransform() const;
    Affine getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;

    // --- look ---
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return opacity_; }
    // The opacity actually drawn: own opacity times that of every cascading ancestor.
    uint8_t getDisplayedOpacity() const;
    // When on, this node's opacity multiplies into its children's.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Tint: multiplies the colour of textures and text.
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    Color3B getDisplayedColor() const;

    // --- children ---
    // The child keeps its own z-order unless one is given. Among equal z-orders, the child
    // added (or reordered) later is drawn later, i.e. in front.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        if (raw) adopt(std::move(child), raw->getLocalZOrder(), raw->getTag(), nullptr);
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z) {
        T* raw = child.get();
        if (raw) adopt(std::move(child), z, raw->getTag(), nullptr);
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z, int tag) {
        T* raw = child.get();
        if (raw) adopt(std::move(child), z, tag, nullptr);
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z, const std::string& name) {
        T* raw = child.get();
        if (raw) adopt(std::move(child), z, raw->getTag(), &name);
        return raw;
    }
    Node* getParent() const { return parent_; }
    // First child with that tag / name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <class T> T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // In drawing order (z-order, then arrival).
    std::vector<Node*> getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return z_; }
    void reorderChild(Node* child, int z);

    // Detach and release at the end of the tick. With clean-up the node's and its
    // descendants' actions and timers are cancelled.
    void removeFromParent(bool cleanup = true);
    void removeFromParentAndCleanup(bool cleanup) { removeFromParent(cleanup); }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeAllChildrenWithCleanup(bool cleanup) { removeAllChildren(cleanup); }
    // Take a child out of the tree and back into the caller's ownership (to re-parent it).
    std::unique_ptr<Node> detachChild(Node* child);

    // --- actions ---
    // The node owns the action while it runs; the returned observer stays valid until the
    // action ends or is stopped.
    template <class T> T* runAction(std::unique_ptr<T> action) {
        T* raw = action.get();
        if (raw) startAction(std::move(action));
        return raw;
    }
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers ---
    using TimerFn = std::function<void(float)>;
    // Calls fn with the time since its previous call: first after `delay` (or after one
    // interval when delay is 0), then every `interval` seconds (0: every tick); `repeat` + 1
    // calls in all when repeat >= 0, for ever when repeat < 0. A timer with an existing key
    // is replaced.
    void schedule(TimerFn fn, const std::string& key, float interval = 0, int repeat = -1,
                  float delay = 0);
    void scheduleOnce(TimerFn fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls the virtual update(dt) every tick.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Stops this node's actions, timers and events until resume(); children are unaffected.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // --- life in the running scene ---
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Cancels the actions and timers of this node and its descendants.
    virtual void cleanup();

    // --- drawing (engine side) ---
    // Draws this node's own content; `world` maps content coordinates to design space.
    virtual void draw(RenderContext& /*ctx*/, const Affine& /*world*/, uint8_t /*opacity*/,
                      Color3B /*color*/) {}
    // Walks the subtree in drawing order.
    virtual void visit(RenderContext& ctx, const Affine& parentWorld, uint8_t parentOpacity,
                       Color3B parentColor);

    // Engine internals used by the director and the dispatcher.
    void stepActions(double dt);
    void stepTimers(double dt);
    bool hasWork() const { return !actions_.empty() || !timers_.empty() || updateScheduled_; }
    // What this node's own actions and timers next do, folded into `w`.
    void addWork(Work& w) const;
    // Appends this node and its descendants in drawing order.
    void collectInDrawOrder(std::vector<Node*>& out);

protected:
    // Lets derived nodes (the scroll view) change how a child is positioned.
    virtual void onChildrenChanged() {}

private:
    struct Timer;
    struct Child {
        std::unique_ptr<Node> node;
        int z;
        uint64_t arrival;
    };

    void adopt(std::unique_ptr<Node> child, int z, int tag, const std::string* name);
    void startAction(std::unique_ptr<Action> action);
    void sortChildren() const;
    std::unique_ptr<Node> takeChild(Node* child);

    uint64_t serial_;
    int tag_ = -1;
    std::string name_;
    Vec2 pos_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0, orbit_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool stepping_ = false;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    Color3B color_;
    int z_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Child> children_;
    mutable bool childrenDirty_ = false;
    uint64_t nextArrival_ = 0;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool updateScheduled_ = false;
    bool paused_ = false;
    bool running_ = false;
};

}  // namespace eng
