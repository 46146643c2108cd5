// What a window host may sleep through: the director's account of when the scene next changes,
// and the rectangles a kept canvas redraws between two frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/DirtyRegion.h"

using namespace eng;

namespace {

// Checks the two answers that let a host skip work: when the scene will next change, and which
// pixels differ between two frames. The first half starts actions or timers on a node, ticks the
// director at 1/60 second and reads getWork, which separates ordinary motion, ambient motion and
// the seconds left until a waiting event. The second half needs no director: it builds lists of
// draw items by hand and compares the rectangles DirtyRegion reports with exact expected ones.
class IdleWork : public EngineFixture {};

// start receives a node already in the running scene; the other fields are the answer expected
// after 15 ticks, with next in seconds from that moment.
struct WorkCase {
    const char* what;
    std::function<void(Node*)> start;
    bool moving, ambient;
    double next;  // negative: nothing waits
};

TEST_F(IdleWork, TheSceneSaysWhenItNextChanges) {
    // Rows: what runs on one node, and what the director must answer a quarter second later.
    const WorkCase cases[] = {
        {"nothing", [](Node*) {}, false, false, -1},
        {"a move", [](Node* n) { n->runAction(MoveBy::create(2, Vec2(10, 0))); }, true, false, -1},
        {"a wait before a call",
         [](Node* n) { n->runAction(Sequence::create(DelayTime::create(2), CallFunc::create([] {}))); }, false, false,
         1.75},
        {"the wait of a doubled speed",
         [](Node* n) {
             // At double speed the two-second delay takes one real second, so 0.75 remains after a
             // quarter second. The answer must be in real time, not in the action's own time.
             n->runAction(Speed::create(Sequence::create(DelayTime::create(2), CallFunc::create([] {})), 2));
         },
         false, false, 0.75},
        {"a wait beside a move", [](Node* n) { n->runAction(Spawn::create(DelayTime::create(2), MoveBy::create(2, Vec2(1, 1)))); },
         true, false, -1},
        {"a looping wait", [](Node* n) { n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(1), CallFunc::create([] {})))); },
         false, false, 0.75},
        {"an ambient pulse",
         [](Node* n) {
             n->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.5, 100), FadeTo::create(0.5, 255))))
                 ->setAmbient(true);
         },
         false, true, -1},
        {"an ambient motion resting", [](Node* n) {
             // The move ends after 0.1 seconds and the delay after 3.1, so at 0.25 the action is
             // resting with 2.85 left. Being marked ambient must not make it count as ambient
             // motion while it rests.
             n->runAction(Sequence::create(MoveBy::create(0.1, Vec2(5, 0)), DelayTime::create(3)))->setAmbient(true);
         },
         false, false, 2.85},
        {"a timer", [](Node* n) { n->scheduleOnce([](float) {}, 1, "t"); }, false, false, 0.75},
        {"an update every tick", [](Node* n) { n->scheduleUpdate(); }, true, false, -1},
        {"a move on a paused node",
         [](Node* n) {
             // The action stays attached but cannot advance, so it counts neither as motion nor as
             // a wait.
             n->runAction(MoveBy::create(2, Vec2(10, 0)));
             n->pause();
         },
         false, false, -1},
    };
    for (const WorkCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a fresh scene, so nothing started by an earlier row can affect the answer.
        // The fixture's scene pointer is not updated here; use n instead.
        director()->reset();
        auto s = Scene::create();
        Node* n = s->addChild(Node::create());
        director()->runWithScene(std::move(s));
        c.start(n);
        // 15 ticks of 1/60 second make the 0.25 that is subtracted from each expected wait: a
        // two-second delay leaves 1.75.
        frames(15);
        const Work w = director()->getWork();
        EXPECT_EQ(w.moving, c.moving);
        EXPECT_EQ(w.ambient, c.ambient);
        // Only the sign matters when nothing waits, so any negative value passes.
        if (c.next < 0) EXPECT_LT(w.next, 0);
        else EXPECT_NEAR(w.next, c.next, 1e-6);
    }
}

TEST_F(IdleWork, AFadeAPendingSceneOrAPauseOverrideTheNodes) {
    add(Node::create())->runAction(MoveBy::create(5, Vec2(1, 0)));
    director()->pause();
    EXPECT_FALSE(director()->getWork().moving) << "while paused only input changes anything";
    director()->resume();
    // With the move gone the old scene is idle, so any motion reported after replaceScene comes
    // from the scene change itself.
    scene->getChildren().front()->stopAllActions();
    EXPECT_FALSE(director()->getWork().moving);
    director()->replaceScene(Scene::create(), 1);
    EXPECT_TRUE(director()->getWork().moving) << "the scene change is due in the next tick";
    frames(10);
    EXPECT_TRUE(director()->getWork().moving) << "the fade runs";
    // Together with the 10 ticks above this makes 70, about 1.17 seconds, which is past the
    // one-second fade; the new scene is empty and so idle.
    frames(60);
    EXPECT_FALSE(director()->getWork().moving);
}

// An item of a frame: a flat rectangle of pixels, one colour.
DrawItem Box(int x, int y, int w, int h, uint8_t shade = 200) {
    DrawItem d;
    const float x0 = float(x), y0 = float(y), x1 = float(x + w), y1 = float(y + h);
    // Corners run around the rectangle from the top left: top right, bottom right, bottom left.
    const float xy[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    std::copy(std::begin(xy), std::end(xy), d.xy);
    d.color = Color4B{shade, shade, shade, 255};
    d.clip = PixelRect{0, 0, 540, 960};
    // Bounds reach one pixel past the shape on every side, so Box(10, 10, 50, 50) has bounds {9,
    // 9, 61, 61}. The expected rectangles below include this margin.
    d.bounds = PixelRect{x - 1, y - 1, x + w + 1, y + h + 1};
    return d;
}

struct RegionCase {
    const char* what;
    std::vector<DrawItem> before, after;
    std::vector<PixelRect> redrawn;  // empty and `whole` false: nothing
    bool whole;
};

TEST(DirtyRegionTest, MarksOnlyWhatChanged) {
    // aMoved is a shifted 10 pixels right: bounds {9, 9, 61, 61} and {19, 9, 71, 61} join into {9,
    // 9, 71, 61}.
    const DrawItem back = Box(0, 0, 540, 960, 20), a = Box(10, 10, 50, 50), b = Box(300, 300, 40, 40, 90);
    const DrawItem c = Box(100, 600, 30, 30, 140), aMoved = Box(20, 10, 50, 50);
    // Rows: two frames and the rectangles between them.
    const RegionCase cases[] = {
        {"the same frame", {back, a, b}, {back, a, b}, {}, false},
        {"one item moved: its old and new bounds, as one", {back, a, b}, {back, aMoved, b}, {{9, 9, 71, 61}}, false},
        {"one item added in the middle: only its own bounds", {back, a, b}, {back, a, c, b}, {{99, 599, 131, 631}}, false},
        {"one item gone", {back, a, c, b}, {back, a, b}, {{99, 599, 131, 631}}, false},
        // One of them keeps its place in the order; the other's bounds hold every pixel the swap changes.
        {"two overlapping items swap their order",
         {back, a, Box(30, 30, 50, 50, 60)},
         {back, Box(30, 30, 50, 50, 60), a},
         {{9, 9, 61, 61}},
         false},
        {"two apart: two rectangles", {back, a, b}, {back, aMoved, Box(300, 310, 40, 40, 90)}, {{9, 9, 71, 61}, {299, 299, 341, 351}}, false},
        {"a change over most of the screen", {back, a}, {Box(0, 0, 540, 960, 21), a}, {{0, 0, 540, 960}}, true},
    };
    for (const RegionCase& rc : cases) {
        SCOPED_TRACE(rc.what);
        DirtyRegion region;
        region.compare(rc.before, rc.after, 540, 960);
        EXPECT_EQ(region.whole(), rc.whole);
        std::vector<PixelRect> got = region.rects();
        // The order in which rectangles are reported is not part of the check, so they are sorted
        // by left edge, then top. Rows with several rectangles must list them in that order.
        auto byCorner = [](const PixelRect& p, const PixelRect& q) { return p.x0 != q.x0 ? p.x0 < q.x0 : p.y0 < q.y0; };
        std::sort(got.begin(), got.end(), byCorner);
        EXPECT_EQ(got, rc.redrawn);
    }
}

}  // namespace
