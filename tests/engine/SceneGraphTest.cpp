/*
 * Checks the node tree and the life of scenes: child order, lookup, geometry, opacity, the release
 * of removed nodes, and scene changes with and without a fade. Tests of structure and geometry
 * read the tree directly after building it. Tests of lifetime step the clock with frames(),
 * because removed nodes are released at the end of a tick and a new scene waits for the next one.
 * Helper nodes report through plain pointers to a counter or a log, which therefore have to
 * outlive them.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

class SceneGraph : public EngineFixture {
protected:
    // Outlives the scenes: the director's reset in TearDown still reaches it.
    std::vector<std::string> log;
};

// Counts its destruction, to see when a removed node is really released.
struct Tracked : Node {
    // `gone` is written to in the destructor, so it must still exist when the node is finally
    // released.
    explicit Tracked(int* gone) : gone_(gone) {}
    ~Tracked() override { ++*gone_; }
    int* gone_;
};

// Lists the tags in the order of getChildren, which is the drawing order, back to front.
std::vector<int> tags(const Node* parent) {
    std::vector<int> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getTag());
    return out;
}

TEST_F(SceneGraph, ChildrenDrawInZOrderAndInArrivalOrderWithinOneZ) {
    const int z[] = {1, 0, 1, -1, 0};
    // The tag is the arrival number. Sorted by z this gives 3 at -1, then 1 and 4 at 0, then 0 and
    // 2 at 1, with ties left in order of arrival.
    for (int i = 0; i < 5; ++i) scene->addChild(Node::create(), z[i], i);
    EXPECT_EQ(tags(scene), (std::vector<int>{3, 1, 4, 0, 2}));
    scene->reorderChild(scene->getChildByTag(1), 0);  // back to the front of its z
    EXPECT_EQ(tags(scene), (std::vector<int>{3, 4, 1, 0, 2}));
    // Moves the child from the very back to the very front; the new order is there at once,
    // without a tick.
    scene->getChildByTag(3)->setLocalZOrder(5);
    EXPECT_EQ(tags(scene), (std::vector<int>{4, 1, 0, 2, 3}));
}

TEST_F(SceneGraph, ChildrenAreFoundByTagAndName) {
    Node* a = scene->addChild(Node::create(), 0, 7);
    Node* b = scene->addChild(Layer::create(), 0, std::string("mainlayer"));
    EXPECT_EQ(scene->getChildByTag(7), a);
    EXPECT_EQ(scene->getChildByName("mainlayer"), b);
    EXPECT_NE(scene->getChildByName<Layer>("mainlayer"), nullptr);
    // A child with tag 7 exists but is no Layer, and the typed lookup answers null for a wrong
    // type just as for a missing child.
    EXPECT_EQ(scene->getChildByTag<Layer>(7), nullptr);
    EXPECT_EQ(scene->getChildByTag(8), nullptr);
    EXPECT_EQ(scene->getChildByName("other"), nullptr);
}

struct BoxCase {
    Vec2 anchor;
    float scale, rotation;
    Rect box;
};
// Rows: a 100 x 50 node at (200, 300): anchor, scale, rotation and the box in the parent.
const BoxCase kBoxes[] = {
    {{0.5f, 0.5f}, 1, 0, {150, 275, 100, 50}},
    {{0, 0}, 1, 0, {200, 300, 100, 50}},
    {{0.5f, 0.5f}, 2, 0, {100, 250, 200, 100}},
    {{0.5f, 0.5f}, 1, 90, {175, 250, 50, 100}},
    {{1, 0}, 1, 180, {200, 250, 100, 50}},
};

// Scale and rotation work around the anchor point, which sits at the position. In the last row the
// anchor (1, 0) puts the unturned box at x 100 to 200 and y 300 to 350; half a turn about (200,
// 300) takes it to x 200 to 300 and y 250 to 300.
TEST_F(SceneGraph, BoundingBoxFollowsAnchorScaleAndRotation) {
    for (const BoxCase& row : kBoxes) {
        auto n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setPosition(200, 300);
        n->setAnchorPoint(row.anchor);
        n->setScale(row.scale);
        n->setRotation(row.rotation);
        const Rect b = n->getBoundingBox();
        EXPECT_NEAR(b.origin.x, row.box.origin.x, 1e-3);
        EXPECT_NEAR(b.origin.y, row.box.origin.y, 1e-3);
        EXPECT_NEAR(b.size.width, row.box.size.width, 1e-3);
        EXPECT_NEAR(b.size.height, row.box.size.height, 1e-3);
    }
}

TEST_F(SceneGraph, ParentRotationAndScaleComposeIntoWorldPositions) {
    Node* parent = add(Node::create());
    parent->setPosition(100, 100);
    parent->setRotation(90);  // clockwise: the child's +x points down
    parent->setScale(2);
    Node* child = parent->addChild(Node::create());
    child->setPosition(10, 0);
    // The child's (10, 0) is scaled to (20, 0), turned clockwise to (0, -20) and moved by (100,
    // 100), which gives (100, 80). The conversion back must undo the same steps.
    const Vec2 w = child->convertToWorldSpace(Vec2());
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 80, 1e-3);
    const Vec2 back = parent->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
}

TEST_F(SceneGraph, OpacityCascadesOnlyWhereAsked) {
    Node* p = add(Node::create());
    Node* c = p->addChild(Node::create());
    Node* g = c->addChild(Node::create());
    p->setOpacity(128);
    c->setOpacity(128);
    // The parent does not cascade yet, so the child shows its own value unchanged.
    EXPECT_EQ(c->getDisplayedOpacity(), 128);
    p->setCascadeOpacityEnabled(true);
    // The two values multiply: 128 * 128 / 255 = 64.25, cut to 64.
    EXPECT_EQ(c->getDisplayedOpacity(), 64);
    EXPECT_EQ(g->getDisplayedOpacity(), 255);  // c itself does not cascade
    c->setCascadeOpacityEnabled(true);
    // What is passed down is the displayed 64 of `c` and not its own 128; `g` is fully opaque
    // itself, so it ends at 64.
    EXPECT_EQ(g->getDisplayedOpacity(), 64);
}

TEST_F(SceneGraph, RemovedNodesLeaveAtOnceAndAreReleasedAtTheEndOfTheTick) {
    int gone = 0;
    Node* holder = add(Node::create());
    auto* t = holder->addChild(std::make_unique<Tracked>(&gone));
    t->addChild(std::make_unique<Tracked>(&gone));
    // This and the next variable start at values the checks below reject, so the test also fails
    // if the callback never runs.
    bool stillRunning = true;
    int actionsAfter = -1;
    // Long enough to be still running at the removal, so there is an action for the removal to
    // drop.
    t->runAction(DelayTime::create(10));
    holder->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([&] {
        t->removeFromParent();
        // Still a valid object inside this tick; out of the scene and without actions.
        stillRunning = t->isRunning();
        actionsAfter = int(t->getNumberOfRunningActions());
    })));
    // 0.1 s is six ticks: nothing happens in these five, and in the sixth the callback removes the
    // node and the end of that tick releases it. The count goes to 2 because its child goes with
    // it.
    frames(5);
    EXPECT_EQ(gone, 0);
    frames(1);
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(actionsAfter, 0);
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(SceneGraph, DetachedChildCanJoinAnotherParent) {
    Node* a = add(Node::create());
    Node* b = add(Node::create());
    Node* c = a->addChild(Node::create(), 3, 42);
    // detachChild hands over the child itself instead of releasing it, so the pointer, the tag and
    // the running state all carry over to the new parent.
    b->addChild(a->detachChild(c));
    EXPECT_EQ(a->getChildrenCount(), 0u);
    EXPECT_EQ(b->getChildByTag(42), c);
    EXPECT_TRUE(c->isRunning());
}

// Records its life in the running scene.
struct LifeLayer : Layer {
    explicit LifeLayer(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
    // Logs after the base class has entered, while onExit logs before the base class leaves, so
    // both lines are written while the layer is in the scene.
    void onEnter() override {
        Layer::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log_->push_back(name_ + " ready");
    }
    void onExit() override {
        log_->push_back(name_ + " exit");
        Layer::onExit();
    }
    std::vector<std::string>* log_;
    std::string name_;
};

// The child's name is fixed, whatever the log name is, so that a test can look it up in the
// running scene.
std::unique_ptr<Scene> sceneWith(std::vector<std::string>* log, const std::string& name) {
    auto s = Scene::create();
    s->addChild(std::make_unique<LifeLayer>(log, name), 0, std::string("mainlayer"));
    return s;
}

TEST_F(SceneGraph, FadeTransitionTiming) {
    director()->replaceScene(sceneWith(&log, "a"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a ready"}));
    Scene* a = director()->getRunningScene();
    log.clear();
    director()->replaceScene(sceneWith(&log, "b"), 0.5f);
    EXPECT_EQ(director()->getRunningScene(), a);  // the change waits for the next tick
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b enter"}));
    EXPECT_TRUE(director()->isInTransition());
    EXPECT_FALSE(events()->isEnabled());
    // Counts the ticks still needed after the first one, which has already started the fade.
    const int more = framesUntil([&] { return !director()->isInTransition(); });
    // 0.5 s from the tick that started it: 30 ticks in all.
    EXPECT_EQ(more, 29);
    // With a fade both scenes are alive for a while: the new one enters before the old one leaves,
    // and it is ready only when the fade is over.
    EXPECT_EQ(log, (std::vector<std::string>{"b enter", "a exit", "b ready"}));
    EXPECT_TRUE(events()->isEnabled());
}

TEST_F(SceneGraph, ReplacingWithoutFadeSwapsAtTheNextTick) {
    director()->replaceScene(sceneWith(&log, "a"));
    frames(1);
    log.clear();
    director()->replaceScene(sceneWith(&log, "b"));
    frames(1);
    // Without a fade the old scene leaves before the new one enters, the opposite of the order in
    // a fade, and all three steps fall in one tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "b enter", "b ready"}));
    EXPECT_NE(director()->getRunningScene()->getChildByName("mainlayer"), nullptr);
}

// A repeated call in the same direction is ignored; only a real change of state runs a hook.
TEST_F(SceneGraph, BackgroundHooksRunOncePerChange) {
    int bg = 0, fg = 0;
    director()->setBackgroundHooks([&] { ++bg; }, [&] { ++fg; });
    director()->enterBackground();
    director()->enterBackground();
    director()->enterForeground();
    director()->enterForeground();
    EXPECT_EQ(bg, 1);
    EXPECT_EQ(fg, 1);
}

}  // namespace
