/*
 * Feeds touches and key releases straight into the event dispatcher and checks which listeners
 * hear them, and in what order. The handlers append a name, usually with the phase, to one log
 * owned by the fixture, and each test compares the whole log, so a missing, extra or misplaced
 * call fails it. Nodes are built first, then listeners are attached to them, then input is sent.
 * Frames are ticked only where a scene change or the release of a removed node has to take effect.
 * The scroll view test also reads the content offset that the same touches leave behind.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

class EventDispatch : public EngineFixture {
protected:
    // A listener on `node` that logs `name` for each phase and claims when `claim` is set.
    TouchListener* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        // The handlers copy `name` and `claim`, since they run after this call has returned. They
        // only borrow `this`, so the fixture has to outlive every listener made here.
        auto l = TouchListener::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ":cancelled"); };
        return events()->addEventListenerWithSceneGraphPriority(std::move(l), node);
    }
    // Begin and end share touch id 0 and there is no move between them, so a claiming listener
    // logs exactly began and ended.
    void tap(Vec2 p = Vec2(100, 100)) {
        events()->touchBegan(0, p);
        events()->touchEnded(0, p);
    }
    std::vector<std::string> log;
};

struct SwallowCase {
    bool backClaims, backSwallows, frontClaims, frontSwallows;
    std::vector<std::string> want;
};

// Swallowing counts only together with a claim. In the third row the front listener has swallowing
// on but declines, so the back one still hears the touch, and the front one gets no ended.
TEST_F(EventDispatch, FrontMostHearsFirstAndSwallowingStopsTheRest) {
    // Rows: the back and front listeners' answers, and what a tap delivers.
    const SwallowCase cases[] = {
        {true, true, true, true, {"front:began", "front:ended"}},
        {true, true, true, false, {"front:began", "back:began", "front:ended", "back:ended"}},
        {true, true, false, true, {"front:began", "back:began", "back:ended"}},
        {false, false, false, false, {"front:began", "back:began"}},
    };
    for (const SwallowCase& c : cases) {
        // Listeners and nodes of the row before must be gone, or they would log into this row as
        // well.
        director()->reset();
        auto s = Scene::create();
        // Taken before the move below, after which `s` no longer owns the scene.
        Scene* sc = s.get();
        director()->runWithScene(std::move(s));
        Node* back = sc->addChild(Layer::create(), 0);
        Node* front = sc->addChild(Layer::create(), 1000);
        // Registered in the opposite order to show that the scene graph decides.
        listen(front, "front", c.frontClaims, c.frontSwallows);
        listen(back, "back", c.backClaims, c.backSwallows);
        log.clear();
        tap();
        EXPECT_EQ(log, c.want);
    }
}

// Drawing goes aBehind (z -1), a itself, aChild (z 1), then b, and touches are offered in exactly
// the reverse order. All four decline, so each logs one began and nobody logs an ended.
TEST_F(EventDispatch, PriorityFollowsDrawOrderIncludingNegativeZAndNesting) {
    Node* a = add(Layer::create(), 0);
    Node* aChild = a->addChild(Node::create(), 1);
    Node* aBehind = a->addChild(Node::create(), -1);
    Node* b = add(Layer::create(), 0);  // same z as a, added later: in front of a
    listen(a, "a", false, false);
    listen(aChild, "aChild", false, false);
    listen(aBehind, "aBehind", false, false);
    listen(b, "b", false, false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "aChild:began", "a:began", "aBehind:began"}));
}

TEST_F(EventDispatch, PausedRemovedAndDetachedNodesHearNothing) {
    Node* paused = add(Layer::create());
    Node* removed = add(Layer::create());
    Node* live = add(Layer::create());
    listen(paused, "paused", true, false);
    listen(removed, "removed", true, false);
    listen(live, "live", true, false);
    paused->pause();
    removed->removeFromParent();
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"live:began", "live:ended"}));
    frames(1);  // the removed node is released; its listener goes with it
    // The two left are those of `paused` and `live`: pausing a node silences its listener but
    // keeps it registered.
    EXPECT_EQ(events()->listenerCount(), 2u);
}

// The first tap is swallowed by the popup, so base hears none of it. By the second tap the popup
// is gone and base gets both phases.
TEST_F(EventDispatch, AHandlerMayCloseItsOwnPopupMidTouch) {
    Node* base = add(Layer::create());
    Node* popup = add(Layer::create(), 1000);
    listen(base, "base", true, false);
    auto l = TouchListener::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    // Removes the node that this very listener hangs on while the dispatcher is still calling it,
    // so neither may be destroyed before the handler returns.
    l->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("popup:ended");
        popup->removeFromParent();
    };
    events()->addEventListenerWithSceneGraphPriority(std::move(l), popup);
    tap();
    frames(1);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"popup:ended", "base:began", "base:ended"}));
}

TEST_F(EventDispatch, MovesReachOnlyClaimersAndAnUnendedTouchIsCancelledBySceneChange) {
    Node* a = add(Layer::create());
    Node* b = add(Layer::create());
    listen(a, "a", true, false);
    listen(b, "b", false, false);
    events()->touchBegan(3, Vec2(10, 10));
    events()->touchMoved(3, Vec2(10, 20));
    // The swap itself happens in the tick that follows. Touch 3 is still open then, so its claimer
    // `a` is told cancelled, and the ended sent afterwards finds nobody to go to.
    director()->replaceScene(Scene::create());
    frames(1);
    events()->touchEnded(3, Vec2(10, 30));
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "a:began", "a:moved", "a:cancelled"}));
}

TEST_F(EventDispatch, BackKeyGoesFrontToBackUntilStopped) {
    Node* screen = add(Layer::create(), 0);
    Node* popup = add(Layer::create(), 1000);
    // Read through a pointer at each key release, so the same listener can stop the first Back and
    // let the second one through. Enter is filtered out by the handler and adds nothing.
    bool popupStops = true;
    auto listenKey = [&](Node* n, const std::string& name, bool* stop) {
        auto k = KeyboardListener::create();
        k->onKeyReleased = [this, name, stop](KeyCode code, Event* e) {
            if (code != KeyCode::Back) return;
            log.push_back(name);
            if (stop && *stop) e->stopPropagation();
        };
        events()->addEventListenerWithSceneGraphPriority(std::move(k), n);
    };
    listenKey(screen, "screen", nullptr);
    listenKey(popup, "popup", &popupStops);
    events()->keyReleased(KeyCode::Back);
    popupStops = false;
    events()->keyReleased(KeyCode::Back);
    events()->keyReleased(KeyCode::Enter);
    EXPECT_EQ(log, (std::vector<std::string>{"popup", "popup", "screen"}));
}

struct OffsetCase {
    Vec2 set, got;
};

TEST_F(EventDispatch, ScrollViewOffsetsClampAndDragWhileTouchesReachTheContainer) {
    Node* menu = add(Layer::create());
    auto sv = ScrollView::create(Size(540, 700), Layer::create());
    sv->setDirection(ScrollView::Direction::Vertical);
    sv->setBounceable(false);
    sv->setContentSize(Size(540, 2446));
    sv->setPosition(0, 60);
    ScrollView* view = menu->addChild(std::move(sv), 0, 7);
    // Rows: an offset asked for and the one kept (the list is 2446 tall in a 700 view).
    const OffsetCase offsets[] = {
        {{0, -1746}, {0, -1746}}, {{0, 100}, {0, 0}}, {{0, -5000}, {0, -1746}}, {{0, -346}, {0, -346}}, {{30, -10}, {0, -10}},
    };
    // With bouncing off, y is held between 700 - 2446 = -1746 and 0, so -5000 becomes -1746 and
    // 100 becomes 0. Only vertical scrolling is on, so the x of (30, -10) is dropped.
    for (const OffsetCase& o : offsets) {
        view->setContentOffset(o.set);
        EXPECT_EQ(view->getContentOffset(), o.got);
    }
    Node* card = view->getContainer()->addChild(Node::create());
    listen(card, "card", true, false);
    listen(menu, "menu", true, false);
    view->setContentOffset(Vec2(0, -1000));
    events()->touchBegan(0, Vec2(270, 300));
    // The finger rises by 420 - 300 = 120 and the list follows it, from -1000 to -880. The card
    // inside the container and the menu behind the view still hear every phase of the drag.
    events()->touchMoved(0, Vec2(270, 420));
    events()->touchEnded(0, Vec2(270, 420));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -880));
    EXPECT_EQ(log, (std::vector<std::string>{"card:began", "menu:began", "card:moved", "menu:moved", "card:ended",
                                             "menu:ended"}));
    // Outside the view the list does not move.
    events()->touchBegan(0, Vec2(270, 30));
    // The view starts at y 60, so a touch that began at y 30 may not drag the list even though it
    // moves into the view.
    events()->touchMoved(0, Vec2(270, 200));
    events()->touchEnded(0, Vec2(270, 200));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -880));
    // Dragging past the end stops at the end.
    events()->touchBegan(0, Vec2(270, 100));
    // This move adds 650 and brings -880 to -230, still in range. The next one would add 750 and
    // reach 520, so it is held at 0.
    events()->touchMoved(0, Vec2(270, 750));
    events()->touchMoved(0, Vec2(270, 1500));
    events()->touchEnded(0, Vec2(270, 1500));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(EventDispatch, InputDuringAFadeIsDropped) {
    Node* a = add(Layer::create());
    listen(a, "a", true, false);
    auto next = Scene::create();
    Node* b = next->addChild(Layer::create());
    listen(b, "b", true, false);
    director()->replaceScene(std::move(next), 0.5f);
    frames(1);
    tap();
    events()->keyReleased(KeyCode::Back);
    // A fade of 0.5 s takes 30 ticks including the one above, so it is over by the end of these
    // and the second tap is heard by `b`.
    frames(30);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "b:ended"}));
}

}  // namespace
