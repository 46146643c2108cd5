/*
 * Checks the popup life cycle of CHbLayer against a small popup and a small screen that logs what
 * it is told. The screen opens a popup and waits in a state of its own; the popup takes input once
 * its opening has ended, then closes with a value that reaches the screen through
 * onClosePopupValue. Touches and keys are sent through the event dispatcher as a device would send
 * them, so the order in which layers hear them is tested too. Time advances only by the frames a
 * test runs, which lets it look at a popup in the middle of opening or closing.
 */
#include "screens/CHbLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "tests/engine/EngineFixture.h"

namespace {

constexpr int kPopupTag = 77;
constexpr int kNextPopupTag = 78;
// The screen reacts to input in kStateNormal alone, so either value parks it. Having two lets
// onClosePopupValue tell which popup is reporting.
constexpr int kScreenWaitsForPopup = 11;
constexpr int kScreenWaitsForNext = 12;

// A popup as the real ones are built: blind, body, two overlapping buttons, a 0.2 s opening;
// button i closes with 10 + i, the back key with 0.
class TestPopup : public CHbLayer {
public:
    explicit TestPopup(bool failInit = false) : failInit_(failInit) {}

    bool init() override
    {
        buttons.clear();
        addInputListeners();
        // Listeners are up before the failure on purpose: a failed popup must take them along.
        if (failInit_) return false;
        addBlind();
        body = addChild(eng::Sprite::create());
        body->setScale(0.5f);
        first = addChild(eng::Sprite::create());
        second = addChild(eng::Sprite::create());
        buttons.add(first, 100, 200, 100, 200);
        buttons.add(second, 150, 250, 150, 250);
        // Until this callback runs the popup stays in its opening state, where it claims no touch
        // and ignores the back key.
        app->make_open_ani_m_pop(body, [this] { state = kStateNormal; });
        return true;
    }
    bool onTouchBegan(eng::Touch* t, eng::Event*) override { return buttonsTouchBegan(buttons, t); }
    void onTouchEnded(eng::Touch*, eng::Event*) override
    {
        // The index is that of the button pressed at touch-began, wherever the finger lifts; -1
        // means none was pressed. Adding 10 keeps button values apart from the 0 of the back key.
        const int i = buttonsTouchEnded(buttons);
        if (i >= 0) closePopup(10 + i);
    }
    void onTouchCancelled(eng::Touch*, eng::Event*) override { buttonsTouchCancelled(buttons); }
    void onKeyReleased(eng::KeyCode k, eng::Event* e) override { closeOnBackKey(k, e); }
    // Reached when the close delay has run out. finishPopup reports closeValue to the parent and
    // removes the popup.
    void Move_Next() override { finishPopup(); }

    S_SELECT_MENU buttons;
    eng::Sprite* body = nullptr;
    eng::Sprite* first = nullptr;
    eng::Sprite* second = nullptr;

private:
    bool failInit_;
};

// A scene's main layer that reacts to taps and the back key in state 1 and records what its
// popups report. With `chainNext` it opens a second popup from inside onClosePopupValue.
class TestScreen : public CHbLayer {
public:
    bool init() override
    {
        addInputListeners();
        state = kStateNormal;
        return initResult;
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override
    {
        // Returning false leaves the touch unclaimed, and taps counts just those the screen
        // accepted.
        if (state != kStateNormal) return false;
        ++taps;
        return true;
    }
    void onKeyReleased(eng::KeyCode k, eng::Event* e) override
    {
        if (k != eng::KeyCode::Back || state != kStateNormal) return;
        // Stopped only when the screen really uses the key; in a waiting state it passes on
        // untouched.
        e->stopPropagation();
        ++backs;
    }
    void onClosePopupValue(int value) override
    {
        // The screen's own state tells which popup is closing, because both may be its children
        // while the second is being opened from here.
        auto* closing = getChildByTag<CHbLayer>(state == kScreenWaitsForNext ? kNextPopupTag : kPopupTag);
        // Recorded before the state changes below, so a test can see what the screen and the popup
        // looked like at the moment of the report.
        closes.push_back({value, state, closing != nullptr, closing ? closing->state : -1});
        if (chainNext && state == kScreenWaitsForPopup) {
            next = openPopup(std::make_unique<TestPopup>(), kNextPopupTag, kScreenWaitsForNext);
            // openPopup has already put the screen into the new waiting state. Falling through to
            // kStateNormal would make it react to input under an open popup.
            return;
        }
        state = kStateNormal;
    }

    struct Close {
        // The value the popup closed with.
        int value;
        int stateSeen;
        bool popupStillChild;
        // State of the closing popup, or -1 if it was no longer a child.
        int popupState;
    };
    bool initResult = true;
    bool chainNext = false;
    int taps = 0;
    int backs = 0;
    std::vector<Close> closes;
    TestPopup* next = nullptr;
};

class CHbLayerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        app = AppManager::GetInstance();
        // Effects are on because several tests count the button sound.
        app->eff_on = 1;
        // The observer holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture goes.
        eng::AudioEngine::setPlayObserver([this](const std::string& path, bool) { sounds.push_back(path); });
        auto s = std::make_unique<TestScreen>();
        // Taken before the move below, since the scene owns the layer from then on. The pointer is
        // good while that scene lives.
        screen = s.get();
        director()->replaceScene(CHbLayer::createSceneWith(std::move(s)));
        // One frame lets the director make the new scene the running one.
        frames(1);
        ASSERT_EQ(CHbLayer::getMainLayer(), screen);
    }
    void TearDown() override
    {
        eng::AudioEngine::setPlayObserver(nullptr);
        EngineFixture::TearDown();
    }

    TestPopup* openReady()
    {
        TestPopup* p = screen->openPopup(std::make_unique<TestPopup>(), kPopupTag, kScreenWaitsForPopup);
        EXPECT_NE(p, nullptr);
        // Runs frames until the opening animation has ended, so callers get a popup that already
        // takes input.
        EXPECT_GT(framesUntil([p] { return p->state == CHbLayer::kStateNormal; }), 0);
        return p;
    }
    static void tap(eng::Vec2 p)
    {
        events()->touchBegan(1, p);
        events()->touchEnded(1, p);
    }
    // Matches by file name within the path, so other sounds and the folder in front do not matter.
    int buttonSounds() const
    {
        int n = 0;
        for (const std::string& s : sounds) n += s.find("eff_button.mp3") != std::string::npos;
        return n;
    }

    AppManager* app = nullptr;
    TestScreen* screen = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(CHbLayerTest, ScenesCarryTheirMainLayerUnlessItsInitFails)
{
    EXPECT_EQ(screen->getName(), "mainlayer");
    EXPECT_EQ(screen->getParent(), director()->getRunningScene());

    auto failing = std::make_unique<TestScreen>();
    failing->initResult = false;
    // A failed init still yields a scene, just one without children, so callers need no null check
    // for this case.
    std::unique_ptr<eng::Scene> empty = CHbLayer::createSceneWith(std::move(failing));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildByName("mainlayer"), nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(CHbLayerTest, OpenPopupIsAChildAtZ1000AndSwallowsTapsMeantForTheScreen)
{
    // While opening the popup claims nothing, yet the screen beneath already waits for it.
    TestPopup* p = screen->openPopup(std::make_unique<TestPopup>(), kPopupTag, kScreenWaitsForPopup);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(screen->getChildByTag(kPopupTag), p);
    EXPECT_EQ(p->getLocalZOrder(), 1000);
    EXPECT_EQ(screen->state, kScreenWaitsForPopup);
    // Neither layer takes this tap: the popup is still opening and the screen is in its waiting
    // state.
    tap({50, 50});
    EXPECT_EQ(screen->taps, 0);

    ASSERT_GT(framesUntil([p] { return p->state == CHbLayer::kStateNormal; }), 0);
    // Even with the screen ready again, a tap on the bare blind stops at the popup.
    screen->state = CHbLayer::kStateNormal;
    tap({50, 50});
    tap({520, 940});
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(p->state, CHbLayer::kStateNormal) << "a tap on no button changes nothing";
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(CHbLayerTest, BackKeyIsIgnoredWhileOpeningAndWhileClosing)
{
    TestPopup* p = screen->openPopup(std::make_unique<TestPopup>(), kPopupTag, kScreenWaitsForPopup);
    ASSERT_NE(p, nullptr);
    events()->keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(p->state, CHbLayer::kStateOpening);
    EXPECT_EQ(screen->backs, 0);

    ASSERT_GT(framesUntil([p] { return p->state == CHbLayer::kStateNormal; }), 0);
    // This point lies on the first button only, so the popup is closing with value 10 while its
    // delay runs.
    tap({120, 120});
    ASSERT_EQ(p->state, CHbLayer::kStateClosing);
    events()->keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(p->closeValue, 10) << "the back key must not overwrite the chosen value";
    EXPECT_EQ(screen->backs, 0);

    frames(20);  // past the 0.3 s close delay
    ASSERT_EQ(screen->closes.size(), 1u);
    EXPECT_EQ(screen->closes[0].value, 10);
    EXPECT_EQ(screen->state, CHbLayer::kStateNormal);
    EXPECT_EQ(screen->getChildByTag(kPopupTag), nullptr);
}

TEST_F(CHbLayerTest, BackKeyInStateOneClosesWithZeroAtOnceAndStopsThere)
{
    openReady();
    const int before = buttonSounds();
    events()->keyReleased(eng::KeyCode::Back);
    // No frame has run since the key, so the back key closes without the delay a button has.
    ASSERT_EQ(screen->closes.size(), 1u);
    EXPECT_EQ(screen->closes[0].value, 0);
    EXPECT_EQ(buttonSounds(), before + 1);
    EXPECT_EQ(screen->backs, 0) << "the screen beneath must not hear the popup's back key";
    EXPECT_EQ(screen->getChildByTag(kPopupTag), nullptr);

    events()->keyReleased(eng::KeyCode::Back);
    EXPECT_EQ(screen->backs, 1) << "with the popup gone the screen takes the key";
}

TEST_F(CHbLayerTest, ATouchBegunOnAButtonTriggersItWhereverItEnds)
{
    TestPopup* p = openReady();
    events()->touchBegan(1, {120, 120});
    EXPECT_FLOAT_EQ(p->first->getScale(), 0.9f);
    EXPECT_EQ(buttonSounds(), 1) << "the button sound plays at touch-began";
    events()->touchMoved(1, {300, 600});
    // Far outside both buttons, yet the press counts because it began on one.
    events()->touchEnded(1, {530, 950});
    EXPECT_FLOAT_EQ(p->first->getScale(), 1.0f);
    EXPECT_EQ(p->state, CHbLayer::kStateClosing);
    EXPECT_EQ(p->closeValue, 10);

    frames(17);  // 0.28 s: Move_Next is still pending
    EXPECT_TRUE(screen->closes.empty());
    // Now 19 frames, about 0.32 s, have passed, which is beyond the 0.3 s delay.
    frames(2);
    ASSERT_EQ(screen->closes.size(), 1u);
    EXPECT_EQ(screen->closes[0].value, 10);
}

TEST_F(CHbLayerTest, ATouchCancelledOnAButtonDoesNotTriggerIt)
{
    TestPopup* p = openReady();
    events()->touchBegan(1, {120, 120});
    // Cancelling restores the button's size and clears the pressed index without choosing
    // anything.
    events()->cancelAllTouches();
    EXPECT_FLOAT_EQ(p->first->getScale(), 1.0f);
    EXPECT_EQ(p->buttons.pressed, -1);
    // A later tap beside every button must not fire the one pressed before.
    tap({400, 400});
    EXPECT_EQ(p->state, CHbLayer::kStateNormal);
}

TEST_F(CHbLayerTest, ASecondFingerOnAnotherButtonLetsTheFirstGo)
{
    TestPopup* p = openReady();
    events()->touchBegan(1, {120, 120});
    // The point (240, 240) is on the second button alone. Its press replaces the first, and so
    // only one index is remembered for all fingers.
    events()->touchBegan(2, {240, 240});
    EXPECT_FLOAT_EQ(p->first->getScale(), 1.0f) << "only the latest press may stay shrunk";
    EXPECT_FLOAT_EQ(p->second->getScale(), 0.9f);
    events()->touchEnded(2, {240, 240});
    EXPECT_EQ(p->closeValue, 11);
    events()->touchEnded(1, {120, 120});
    EXPECT_EQ(p->closeValue, 11) << "a popup already closing takes no second choice";
}

struct HitCase {
    float x, y;
    int value;  // close value expected, -1: no button
};

TEST_F(CHbLayerTest, TheFirstRegisteredOfOverlappingButtonsWins)
{
    // Button 0 covers 100..200 both ways, button 1 150..250; bounds are inclusive and the
    // location is truncated, never rounded.
    const HitCase cases[] = {
        {175, 175, 10},     {225, 225, 11},  {120, 120, 10},   {200, 200, 10},
        {200.9f, 200.9f, 10}, {201, 201, 11}, {250.9f, 150, 11}, {99.9f, 150, -1},
        {251, 251, -1},
    };
    // At (175, 175) both buttons match and the first gives 10. 200.9 is cut to 200, still inside
    // the first, while 201 belongs to the second. 99.9 is cut to 99 and misses; rounding would
    // have made it a hit.
    for (const HitCase& c : cases) {
        TestPopup* p = openReady();
        tap({c.x, c.y});
        if (c.value < 0) {
            EXPECT_EQ(p->state, CHbLayer::kStateNormal) << c.x << "," << c.y;
            // A miss leaves the popup open, so it is closed by hand; otherwise the next case would
            // open a second one under the same tag.
            p->closePopup(-1, 0);
        } else {
            EXPECT_EQ(p->closeValue, c.value) << c.x << "," << c.y;
        }
        frames(20);
        EXPECT_EQ(screen->getChildByTag(kPopupTag), nullptr);
    }
}

TEST_F(CHbLayerTest, TheParentHearsTheCloseWhileThePopupIsItsChildAndMayOpenTheNext)
{
    // The second popup is opened from inside the first one's report, while the first is still a
    // child. That is why the two use different tags.
    screen->chainNext = true;
    openReady();
    tap({120, 120});
    frames(20);
    ASSERT_EQ(screen->closes.size(), 1u);
    EXPECT_TRUE(screen->closes[0].popupStillChild);
    EXPECT_EQ(screen->closes[0].stateSeen, kScreenWaitsForPopup);
    EXPECT_EQ(screen->closes[0].popupState, CHbLayer::kStateClosed);

    frames(1);
    ASSERT_NE(screen->next, nullptr);
    EXPECT_EQ(screen->state, kScreenWaitsForNext) << "the parent ends in the new popup's state";
    EXPECT_EQ(screen->getChildByTag(kPopupTag), nullptr);
    EXPECT_EQ(screen->getChildByTag(kNextPopupTag), screen->next);

    // The new popup works as the first did.
    ASSERT_GT(framesUntil([this] { return screen->next->state == CHbLayer::kStateNormal; }), 0);
    // On the second button only, hence 11. chainNext is still set, but the screen is now in
    // kScreenWaitsForNext, so no third popup opens.
    tap({225, 225});
    frames(20);
    ASSERT_EQ(screen->closes.size(), 2u);
    EXPECT_EQ(screen->closes[1].value, 11);
    EXPECT_EQ(screen->closes[1].stateSeen, kScreenWaitsForNext);
    EXPECT_EQ(screen->state, CHbLayer::kStateNormal);
}

TEST_F(CHbLayerTest, ListenersGoWithTheLayer)
{
    const size_t base = events()->listenerCount();
    TestPopup* p = openReady();
    // One listener for touches and one for keys.
    EXPECT_EQ(events()->listenerCount(), base + 2);
    EXPECT_NE(p->touchListener, nullptr);
    EXPECT_NE(p->keyListener, nullptr);
    events()->keyReleased(eng::KeyCode::Back);
    // They are gone as soon as the popup closes, without waiting for a frame.
    EXPECT_EQ(events()->listenerCount(), base);

    // The main layer's own go when its scene is replaced.
    director()->replaceScene(eng::Scene::create());
    frames(1);
    // Nothing is left, so the listeners counted in base belonged to the replaced scene.
    EXPECT_EQ(events()->listenerCount(), 0u);
}

TEST_F(CHbLayerTest, APopupWhoseInitFailsLeavesNoTrace)
{
    const size_t base = events()->listenerCount();
    // This popup adds its listeners and then fails, the case in which they could be left behind.
    TestPopup* p = screen->openPopup(std::make_unique<TestPopup>(true), kPopupTag, kScreenWaitsForPopup);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(screen->state, CHbLayer::kStateNormal);
    EXPECT_EQ(screen->getChildByTag(kPopupTag), nullptr);
    EXPECT_EQ(events()->listenerCount(), base) << "the failed popup's listeners must go with it";
    tap({50, 50});
    // The screen never entered its waiting state, so it takes the tap at once. A state set despite
    // the failure would block it with no popup there to release it.
    EXPECT_EQ(screen->taps, 1);
}

}  // namespace
