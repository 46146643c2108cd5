// The start, title and advert scenes in process, on a headless view with the virtual clock and
// a bridge that records what the game asks of the Java part.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppManager.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "game/CSceneGame.h"
#include "platform/AppDelegate.h"
#include "platform/CSceneAD.h"
#include "platform/CSceneStart.h"
#include "platform/CSceneTitle.h"
#include "platform/PlatformBridge.h"
#include "screens/CSceneMenu.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/HostRun.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

class PlatformScenesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app_ = AppManager::GetInstance();
        app_->setNewPlayerRecord();
        app_->setGamePlay(0);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        app_->front_ad_count = 0;
        app_->ad_return_to_menu = 0;
    }

    // Ticks until the running scene's main layer is no longer `layer`; the seconds that took,
    // or -1 after `limit` seconds.
    double SecondsUntilLeft(const CHbLayer* layer, double limit)
    {
        for (int i = 1; i <= static_cast<int>(limit / kFrame); ++i) {
            director_->tick(kFrame);
            if (CHbLayer::getMainLayer() != layer) return i * kFrame;
        }
        return -1;
    }
    void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) director_->tick(kFrame);
    }

    AppManager* app_ = nullptr;
};

// How the advert ends (an answer, a second answer, none at all) and where the scene goes.
TEST_F(PlatformScenesTest, TheAdvertSceneCountsTheAdvertOnceAndLeavesOnAnAnswerOrAfterTheTimeout)
{
    struct Case {
        const char* what;
        int returnToMenu;
        int answers;         // codes sent once the advert shows
        int32_t countBefore;
        int32_t countAfter;
        double leavesBy;     // seconds after the advert was shown
        bool toMenu;
    };
    // Rows: one way an advert can end.
    const Case cases[] = {
        {"closed, to the menu", 1, 1, 0, 1, 0.2, true},
        {"closed, to a new game", 0, 1, 41, 42, 0.2, false},
        {"answered twice", 1, 2, 7, 8, 0.2, true},
        {"the counter wraps", 0, 1, 100000000, 1, 0.2, false},
        {"never answered", 1, 0, 3, 4, CSceneAD::kAnswerTimeout + 0.2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director_->reset();
        bridge_.calls.clear();
        app_->front_ad_count = c.countBefore;
        app_->ad_return_to_menu = c.returnToMenu;
        director_->runWithScene(CSceneAD::createScene());
        auto* ad = dynamic_cast<CSceneAD*>(CHbLayer::getMainLayer());
        ASSERT_NE(ad, nullptr);

        // Before the advert shows, an answer belongs to nothing and is dropped.
        ad->onSendIntValue(0);
        Step(0.05);
        EXPECT_EQ(ad->state, CHbLayer::kStateOpening);
        EXPECT_EQ(bridge_.count("ShowADFront"), 0);
        Step(0.06);
        ASSERT_EQ(ad->state, CSceneAD::kStateShowing);
        EXPECT_EQ(bridge_.count("ShowADFront"), 1);
        EXPECT_EQ(app_->front_ad_count, c.countBefore);

        for (int i = 0; i < c.answers; ++i) ad->onSendIntValue(i == 0 ? 0 : 10);
        if (c.answers > 0) {
            EXPECT_EQ(ad->state, CSceneAD::kStateAdClosed);
        } else {
            Step(CSceneAD::kAnswerTimeout - 0.1);
            EXPECT_EQ(ad->state, CSceneAD::kStateShowing) << "gave up waiting too early";
        }
        const double left = SecondsUntilLeft(ad, c.leavesBy + 1);
        ASSERT_GT(left, 0) << "the advert scene never left";
        EXPECT_EQ(app_->front_ad_count, c.countAfter);
        EXPECT_EQ(bridge_.count("ShowADFront"), 1);
        CHbLayer* next = CHbLayer::getMainLayer();
        if (c.toMenu)
            EXPECT_NE(dynamic_cast<CSceneMenu*>(next), nullptr);
        else
            EXPECT_NE(dynamic_cast<CSceneGame*>(next), nullptr);
        EXPECT_FALSE(director_->isInTransition()) << "the advert scene leaves without a fade";
    }
}

TEST_F(PlatformScenesTest, TheAdvertWaitsForNoAnswerWhileTheApplicationIsInTheBackground)
{
    AppDelegate app([] { return CSceneAD::createScene(); });
    app.applicationDidFinishLaunching();
    auto* ad = dynamic_cast<CSceneAD*>(CHbLayer::getMainLayer());
    ASSERT_NE(ad, nullptr);
    Step(0.2);
    ASSERT_EQ(ad->state, CSceneAD::kStateShowing);
    // On the phone the advert itself sends the application to the background; time spent there
    // is not time the advert went unanswered.
    app.applicationDidEnterBackground();
    Step(CSceneAD::kAnswerTimeout + 5);
    app.applicationWillEnterForeground();
    EXPECT_EQ(CHbLayer::getMainLayer(), ad);
    EXPECT_EQ(ad->state, CSceneAD::kStateShowing);
    ad->onSendIntValue(0);
    EXPECT_GT(SecondsUntilLeft(ad, 1), 0);
}

TEST_F(PlatformScenesTest, LaunchRunsTheStartSceneAndBackgroundAndForegroundSaveNothing)
{
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto* start = dynamic_cast<CSceneStart*>(CHbLayer::getMainLayer());
    ASSERT_NE(start, nullptr) << "the application starts at the start scene";
    const fs::path save = saves_.path() / AppManager::kSaveFileName;
    ASSERT_TRUE(fs::exists(save)) << "launch loads (and for a new player writes) the record";
    fs::remove(save);

    Step(1.0);
    app.applicationDidEnterBackground();
    Step(5.0);
    EXPECT_EQ(CHbLayer::getMainLayer(), start) << "the start scene's timers ran in the background";
    app.applicationWillEnterForeground();
    // The start scene has 1.95 s left of its 2.95 s.
    const double left = SecondsUntilLeft(start, 3);
    EXPECT_NEAR(left, 1.95, 2 * kFrame);
    EXPECT_NE(dynamic_cast<CSceneTitle*>(CHbLayer::getMainLayer()), nullptr);
    EXPECT_FALSE(fs::exists(save)) << "going to the background or coming back wrote the record";
}

TEST_F(PlatformScenesTest, TheTitleShowsTheVersionTextItHasWhenItIsBuilt)
{
    app_->app_info_text[3] = "v9.8.7";
    director_->runWithScene(CSceneTitle::createScene());
    CHbLayer* title = CHbLayer::getMainLayer();
    ASSERT_NE(title, nullptr);
    // Texts that arrive later are kept for the next title, not shown on this one.
    app_->app_info_text[3] = "v10";
    bool found = false;
    for (eng::Node* child : title->getChildren()) {
        auto* label = dynamic_cast<eng::Label*>(child);
        if (label == nullptr) continue;
        found = true;
        EXPECT_EQ(label->getString(), "v9.8.7");
        EXPECT_FLOAT_EQ(label->getPositionX(), 270);
        EXPECT_FLOAT_EQ(label->getPositionY(), 20);
    }
    EXPECT_TRUE(found) << "no version text on the title";
}

}  // namespace
