/*
 * Checks the director's overlay, a single node held beside the scene that hears input before the
 * scene, lives through scene changes and is drawn above the scene but below the fade. Tests hand a
 * node to setOverlay, keep the pointer it returns, and attach logging listeners to it and to scene
 * nodes. The shared log then shows who heard what. Only the drawing test creates a view and reads
 * pixels.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

class Overlay : public EngineFixture {
protected:
    // Only one test sets a view, but dropping it here also covers that test when an assertion ends
    // it early.
    void TearDown() override {
        EngineFixture::TearDown();
        director()->setView(nullptr);
    }
    // Swallowing is on for all of these listeners, so `claim` alone decides: a claimed touch stops
    // here, a declined one goes on to whoever is behind.
    TouchListener* listen(Node* node, const std::string& name, bool claim) {
        auto l = TouchListener::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        return events()->addEventListenerWithSceneGraphPriority(std::move(l), node);
    }
    // Logs the release of any key, whatever its code, and ends the delivery when `stop` is set.
    KeyboardListener* listenKeys(Node* node, const std::string& name, bool stop) {
        auto l = KeyboardListener::create();
        l->onKeyReleased = [this, name, stop](KeyCode, Event* e) {
            log.push_back(name + ":key");
            if (stop) e->stopPropagation();
        };
        return events()->addEventListenerWithSceneGraphPriority(std::move(l), node);
    }
    void tap() {
        events()->touchBegan(0, Vec2(100, 100));
        events()->touchEnded(0, Vec2(100, 100));
    }
    // The colour at a design point of a freshly drawn headless frame.
    static Color4B pixel(float x, float y) {
        // Reads without drawing, so the caller calls drawScene first. A failed read gives a
        // default colour instead of a crash.
        SDL_Surface* s = director()->getView()->readFrame();
        if (!s) return Color4B{};
        // Design y counts from the bottom and rows from the top: y 480 of 960 is row 479.
        const auto* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - int(y)) * s->pitch + int(x) * 4;
        // The bytes are copied out before the surface is freed, since `p` points into its memory.
        Color4B c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(s);
        return c;
    }
    std::vector<std::string> log;
};

TEST_F(Overlay, HearsInputBeforeEveryNodeOfTheScene) {
    // Rows: whether the overlay claims the touch and stops the key, and what reaches whom.
    const struct {
        bool overlayTakes;
        std::vector<std::string> want;
    } cases[] = {
        {true, {"overlay:began", "overlay:ended", "overlay:key"}},
        {false, {"overlay:began", "scene:began", "scene:ended", "overlay:key", "scene:key"}},
    };
    for (const auto& c : cases) {
        // Clears the overlay of the previous row too, along with its listeners.
        director()->reset();
        auto s = Scene::create();
        Node* front = s->addChild(Layer::create(), 1 << 30);
        director()->runWithScene(std::move(s));
        Node* overlay = director()->setOverlay(Node::create());
        // The scene's node is registered first and sits at the highest z: the slot still wins.
        listen(front, "scene", true);
        listenKeys(front, "scene", true);
        listen(overlay, "overlay", c.overlayTakes);
        listenKeys(overlay, "overlay", c.overlayTakes);
        log.clear();
        tap();
        events()->keyReleased(KeyCode::Back);
        EXPECT_EQ(log, c.want) << "overlay takes: " << c.overlayTakes;
    }
}

TEST_F(Overlay, OutlivesSceneChangesAndKeepsTicking) {
    Node* overlay = director()->setOverlay(Node::create());
    listen(overlay, "overlay", true);
    int fired = 0;
    // The action starts before the scene change and is due at 0.5 s, after the 0.2 s fade is over.
    // It can only fire if the overlay goes on ticking through the change, and the count shows that
    // it fires once.
    overlay->runAction(Sequence::create(DelayTime::create(0.5), CallFunc::create([&fired] { ++fired; })));
    director()->replaceScene(Scene::create(), 0.2f);
    frames(40);
    // Input is dropped during a transition, so without this the tap below could fail for a reason
    // that has nothing to do with the overlay.
    ASSERT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getOverlay(), overlay);
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_EQ(fired, 1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"overlay:began", "overlay:ended"}));
}

TEST_F(Overlay, ReplacedOrResetOverlaysLeaveAndHearNothing) {
    Node* first = director()->setOverlay(Node::create());
    listen(first, "first", true);
    Node* second = director()->setOverlay(Node::create());
    // Declines on purpose: were the first overlay still listening, its own began would then appear
    // in the log.
    listen(second, "second", false);
    // The replaced node may still be asked here, because its memory is released only in the tick
    // further down.
    EXPECT_FALSE(first->isRunning());
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"second:began"}));
    frames(1);  // the first one's memory goes here; nothing may still point at it

    director()->setOverlay(nullptr);
    EXPECT_EQ(director()->getOverlay(), nullptr);
    // Put in so that the reset below has an overlay to clear.
    director()->setOverlay(Node::create());
    director()->reset();
    EXPECT_EQ(director()->getOverlay(), nullptr);
    EXPECT_EQ(events()->listenerCount(), 0u);
}

TEST_F(Overlay, DrawnOverTheSceneAndUnderTheFade) {
    director()->setView(View::createHeadless(540, 960));
    ASSERT_NE(director()->getView(), nullptr);
    auto red = DrawNode::create();
    red->drawSolidRect(Vec2(0, 0), Vec2(540, 960), Color4F{1, 0, 0, 1});
    // The scene's content gets a very high z, to show that the overlay is drawn above it whatever
    // z the scene uses.
    add(std::move(red), 1 << 30);
    auto overlay = DrawNode::create();
    overlay->drawSolidRect(Vec2(200, 400), Vec2(340, 560), Color4F{0, 1, 0, 1});
    director()->setOverlay(std::move(overlay));

    director()->drawScene();
    const Color4B inside = pixel(270, 480), outside = pixel(50, 50);
    EXPECT_EQ(inside.g, 255);
    EXPECT_EQ(inside.r, 0);
    EXPECT_EQ(outside.r, 255);

    // Halfway into a fade everything, the overlay included, is under the black.
    director()->replaceScene(Scene::create(), 1.0f);
    // Full black comes at tick 30 of 60. At about tick 27 roughly a tenth of the green is left,
    // some 26 of 255, which is under the limit of 60. Red stays 0 because the overlay still covers
    // the scene at this point.
    frames(27);
    ASSERT_TRUE(director()->isInTransition());
    director()->drawScene();
    const Color4B faded = pixel(270, 480);
    EXPECT_LT(faded.g, 60);
    EXPECT_EQ(faded.r, 0);
}

}  // namespace
