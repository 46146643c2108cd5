#pragma once
// The menu scene running headless: the virtual clock (the game's clock follows the frames from a
// pinned local noon), a fixed time zone, a throw-away save directory, the real resources, a
// stand-in for the Java part that records every call (the cross-promotion cursor included) and
// answers the cursor it is given, a log of the sounds started, and touches and keys injected
// through the engine's event dispatcher in design coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "game/CSceneGame.h"
#include "screens/CLayerDaily.h"
#include "screens/CLayerOption.h"
#include "screens/CLayerPopMenu.h"
#include "screens/CSceneMenu.h"
#include "screens/SceneRoutes.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/ManifestCells.h"
#include "tests/support/RecordingBridge.h"
#include "tools/assetgen/manifest/menu.h"

namespace menutest {

// Records the int calls too, and answers GetCrossCursor with `cursor`.
class MenuBridge : public testsupport::RecordingBridge {
public:
    int cursor = -1;
    int CallInt(const char*, const char* method, const char*, std::span<const JavaArg> args) override
    {
        Call call{method, {}};
        for (const auto& a : args) call.numbers.push_back(a.number);
        calls.push_back(call);
        return std::string(method) == "GetCrossCursor" ? cursor : 0;
    }
};

class MenuFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = testsupport::kFrame;

    // Local noon of a day counted from the first day of the tests.
    static int64_t day(int n, int hour = 12) { return apptest::localUnix(2027, 3, 1 + n, hour, 0, 0); }

    void SetUp() override
    {
        app = testsupport::StartHeadlessApp(saveDir.path());
        Clock::Start(day(0));
        PlatformBridge::Install(&bridge);
        SceneRoutes::setTable(&CSceneGame::createScene);
        eng::AudioEngine::setPlayObserver([this](const std::string& path, bool) {
            heard.push_back(std::filesystem::path(path).filename().string());
        });
        director()->reset();
    }
    void TearDown() override
    {
        director()->reset();
        director()->setView(nullptr);
        eng::AudioEngine::setPlayObserver({});
        eng::AudioEngine::stopAll();
        PlatformBridge::Install(nullptr);
        Clock::UseSystem();
        AppManager::setSaveDirectory("");
    }

    // A player who has been here before today: no attendance, no review, notice seen.
    void quietPlayer(uint64_t money)
    {
        app->setNewPlayerRecord();
        app->money = money;
        app->review_done = 1;
        app->daily_count = 7;
        app->notice_shown = true;
        ASSERT_TRUE(app->Save());
    }

    // A new menu scene, as every visit builds one; the chain starts in its init.
    CSceneMenu* visit()
    {
        director()->reset();
        heard.clear();
        director()->runWithScene(CSceneMenu::createScene());
        director()->tick(0);
        return menu();
    }
    // A visit of a quiet player, run until the menu takes input.
    CSceneMenu* visitReady()
    {
        CSceneMenu* m = visit();
        EXPECT_NE(m, nullptr);
        if (m == nullptr) return nullptr;
        for (int i = 0; i < 120 && m->state != CHbLayer::kStateNormal; ++i) frames(1);
        EXPECT_EQ(m->state, CHbLayer::kStateNormal);
        return m;
    }

    // One case of a table: the application as new, a quiet player holding `money`, and the
    // menu run until it takes input.
    CSceneMenu* visitReadyAfresh(uint64_t money)
    {
        apptest::resetApp();
        quietPlayer(money);
        return visitReady();
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* events() { return director()->getEventDispatcher(); }
    static CSceneMenu* menu() { return dynamic_cast<CSceneMenu*>(CHbLayer::getMainLayer()); }

    static void frames(int n) { testsupport::Frames(n); }
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    void down(float x, float y) { events()->touchBegan(++touchId_, eng::Vec2(x, y)); }
    void move(float x, float y) { events()->touchMoved(touchId_, eng::Vec2(x, y)); }
    void up(float x, float y) { events()->touchEnded(touchId_, eng::Vec2(x, y)); }
    void tap(float x, float y)
    {
        down(x, y);
        frames(1);
        up(x, y);
        frames(1);
    }
    void back()
    {
        testsupport::PressBack();
        frames(1);
    }

    eng::ScrollView* list() const { return menu()->getChildByTag<eng::ScrollView>(CSceneMenu::kTagScroll); }
    eng::Sprite* card(int channel) const
    {
        return menu()->listContainer->getChildByTag<eng::Sprite>(CSceneMenu::kTagChannel + channel);
    }
    // Scrolls the channel's card to the middle of the list (as far as the list goes) and gives
    // its centre on the screen.
    eng::Vec2 showCard(int channel)
    {
        eng::Sprite* c = card(channel);
        list()->setContentOffset(eng::Vec2(0, 400 - c->getPositionY()));
        return cardOnScreen(channel);
    }
    eng::Vec2 cardOnScreen(int channel) const
    {
        const eng::Vec2 p = card(channel)->getPosition();
        return eng::Vec2(p.x, p.y + list()->getContentOffset().y + list()->getPositionY());
    }

    // The texts of every toast on the running scene, in drawing order.
    static std::vector<std::string> toasts()
    {
        std::vector<eng::Node*> all;
        director()->getRunningScene()->collectInDrawOrder(all);
        std::vector<std::string> out;
        for (eng::Node* n : all) {
            auto* s = dynamic_cast<eng::Sprite*>(n);
            if (s == nullptr || !uses(s, "toast.png")) continue;
            for (eng::Node* child : s->getChildren())
                if (auto* label = dynamic_cast<eng::Label*>(child)) out.push_back(label->getString());
        }
        return out;
    }
    static bool uses(const eng::Sprite* s, const char* file)
    {
        return s->getTexture() != nullptr && s->getTexture() == CDraw::GetInstance()->GetTexture("pzImage/menu/", file);
    }
    // Every sprite below root of that sheet, in drawing order.
    static std::vector<eng::Sprite*> sprites(eng::Node* root, const char* file)
    {
        std::vector<eng::Node*> all;
        root->collectInDrawOrder(all);
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : all)
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s != nullptr && uses(s, file)) out.push_back(s);
        return out;
    }
    int heardCount(const std::string& file) const
    {
        return static_cast<int>(std::count(heard.begin(), heard.end(), file));
    }

    // Every sprite below root showing a picture that is not a whole cell of its sheet in the
    // asset manifest, as "file (x, y, w, h)".
    static std::vector<std::string> cellsOffTheManifest(eng::Node* root)
    {
        using namespace assetgen;
        static const ::Sheet* const kSheets[] = {
            &kMainBgSheet,   &kMeteorSheet,  &kShineSheet,    &kBgTopSheet,    &kBgBottomSheet,
            &kMenuObjectSheet, &kChannelSheet, &kCha1Sheet,   &kGameObjectSheet, &kMarkPopSheet,
            &kMPopBackSheet, &kMPopBack1Sheet, &kMPopBack2Sheet, &kPopTitleSheet, &kBtn1Sheet, &kBtn0Sheet,
            &kTodaySheet,    &kBPopBackSheet, &kToastSheet,   &kChartSheet,
        };
        return testsupport::CellsOffTheSheets(root, kSheets);
    }

    // Writes the running scene to <build>/shots/<name>.png for people to look at.
    void shot(const std::string& name) { EXPECT_NE(testsupport::SaveShot(NURI_SHOTS_DIR, name), ""); }

    apptest::ZoneScope zone{"KST-9"};
    apptest::TempDir saveDir;
    MenuBridge bridge;
    AppManager* app = nullptr;
    std::vector<std::string> heard;  // file names of the sounds started, in order

private:
    int touchId_ = 0;
};

}  // namespace menutest
