#pragma once
// A running scene with a stand-in parent layer ("mainlayer") that records what its popups tell
// it, the virtual clock (Clock follows the frames), the real resources, a throw-away save
// directory, a recording stand-in for the Java part, and touches and keys injected through the
// engine's event dispatcher in design coordinates, as a mouse would.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "rules/CGameManager.h"
#include "screens/CHbLayer.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

namespace popuptest {

// The parent of the popups under test: any CHbLayer that opens a popup and answers it.
class ParentStub : public CHbLayer {
public:
    std::vector<int> closed;   // onClosePopupValue values, in order
    std::vector<int> sent;     // onSendIntValue values, in order
    int touchesHeard = 0;      // touches that reached this layer's own listener
    int backKeysHeard = 0;     // back keys that reached it
    std::function<void(int)> onClosed;  // run inside onClosePopupValue, after recording

    bool init() override
    {
        if (!eng::Layer::init()) return false;
        // Beneath its popups in the scene graph, so it hears only what they let through.
        addInputListeners(false);
        state = kStateNormal;
        return true;
    }
    void onClosePopupValue(int value) override
    {
        closed.push_back(value);
        state = kStateNormal;
        if (onClosed) onClosed(value);
    }
    void onSendIntValue(int value) override { sent.push_back(value); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override
    {
        ++touchesHeard;
        return true;
    }
    void onKeyReleased(eng::KeyCode key, eng::Event*) override
    {
        if (key == eng::KeyCode::Back) ++backKeysHeard;
    }
};

// Where a finger lands on the buttons of a popup's row of two, or on its one button, in
// screen coordinates (the middle of its touch area).
inline const eng::Vec2 kFirstOfTwo(184, 424);
inline const eng::Vec2 kSecondOfTwo(356, 424);
inline const eng::Vec2 kOnlyButton(270, 424);

class PopupFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = testsupport::kFrame;
    static constexpr int64_t kStartTime = 1800000000;

    void SetUp() override
    {
        app = testsupport::StartHeadlessApp(saveDir.path());
        app->setNewPlayerRecord();
        app->review_done = 1;
        Clock::Start(kStartTime);
        PlatformBridge::Install(&bridge);

        gm = CGameManager::GetInstance();
        AppGameWorld::installOnTable(false);

        director()->reset();
        auto scene = eng::Scene::create();
        auto stub = makeParent();
        stub->init();
        parent = scene->addChild(std::move(stub), 0, std::string(CHbLayer::kMainLayerName));
        director()->runWithScene(std::move(scene));
        director()->tick(0);
    }
    void TearDown() override
    {
        director()->reset();
        director()->setView(nullptr);
        PlatformBridge::Install(nullptr);
        Clock::UseSystem();
        AppManager::setSaveDirectory("");
        AppGameWorld::installOnTable(true);
    }

    // The table's tests give a parent that also answers the decision popups.
    virtual std::unique_ptr<ParentStub> makeParent() { return std::make_unique<ParentStub>(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* events() { return director()->getEventDispatcher(); }
    eng::Scene* scene() const { return director()->getRunningScene(); }

    // Frames of the virtual clock; the game's clock moves with them.
    static void frames(int n) { testsupport::Frames(n); }
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A touch that goes down at (x, y) and up at (ux, uy).
    void touch(float x, float y, float ux, float uy)
    {
        events()->touchBegan(++touchId_, eng::Vec2(x, y));
        frames(1);
        events()->touchEnded(touchId_, eng::Vec2(ux, uy));
        frames(1);
    }
    void tap(float x, float y) { touch(x, y, x, y); }
    void back()
    {
        testsupport::PressBack();
        frames(1);
    }

    // The texts of the toasts on the running scene.
    std::vector<std::string> toasts() const
    {
        std::vector<std::string> out;
        for (eng::Node* child : scene()->getChildren()) {
            if (child == parent) continue;
            for (eng::Node* grand : child->getChildren())
                if (auto* label = dynamic_cast<eng::Label*>(grand)) out.push_back(label->getString());
        }
        return out;
    }

    // The texts of the node's own labels, in drawing order.
    static std::vector<std::string> labels(eng::Node* node)
    {
        std::vector<std::string> out;
        for (eng::Node* child : node->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label->getString());
        return out;
    }

    // The money in the save file, read back into a blank record.
    uint64_t savedMoney()
    {
        const uint64_t kept = app->money;
        app->money = 0;
        EXPECT_TRUE(app->Load());
        const uint64_t saved = app->money;
        app->money = kept;
        return saved;
    }

    // Writes the running scene to <build>/shots/<name>.png for people to look at.
    void shot(const std::string& name)
    {
        // A table-green ground under everything, so that a popup is seen as it stands over a
        // screen, its blind dimming what lies beneath; a test's own stand-in screen (at z -1)
        // stays above it.
        constexpr int kGroundTag = 9999;
        constexpr int kGroundZ = -100;
        if (parent->getChildByTag(kGroundTag) == nullptr) {
            auto ground = std::make_unique<eng::DrawNode>();
            ground->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(540, 960), eng::Color4F(0.13f, 0.36f, 0.2f, 1));
            parent->addChild(std::move(ground), kGroundZ, kGroundTag);
        }
        EXPECT_NE(testsupport::SaveShot(NURI_SHOTS_DIR, name), "");
    }

    apptest::TempDir saveDir;
    testsupport::RecordingBridge bridge;
    AppManager* app = nullptr;
    CGameManager* gm = nullptr;
    ParentStub* parent = nullptr;

private:
    int touchId_ = 0;
};

}  // namespace popuptest
