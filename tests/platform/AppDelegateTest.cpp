/*
 * Runs the application delegate against a headless director and checks what launching, going to
 * the background and coming back do to the scene, the clock and the audio. Each test hands the
 * delegate a factory for its first scene, launches it, then drives time by ticking the director by
 * hand, so the sliding layer's x shows how much time the engine has let through. The director, the
 * view and the recording bridge come from the fixture and are reset around each test.
 */
#include "platform/AppDelegate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "base/Log.h"
#include "engine/ActionInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "platform/PlatformBridge.h"
#include "tests/support/RecordingBridge.h"
#include "tests/platform/AppFixture.h"
#include "tests/platform/HostRun.h"
#include "tests/support/HeadlessScene.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

// A scene whose main layer slides from x 0 to x 100 over one second; or no main layer at all.
std::unique_ptr<eng::Scene> SlidingScene(bool withMainLayer)
{
    auto scene = eng::Scene::create();
    auto layer = eng::Layer::create();
    // The delegate's layer is told apart by name alone, so a layer under another name gives a
    // scene that has content but no main layer.
    layer->setName(withMainLayer ? AppDelegate::kMainLayerName : "otherlayer");
    layer->runAction(eng::MoveTo::create(1.0, eng::Vec2(100, 0)));
    scene->addChild(std::move(layer));
    return scene;
}

class AppDelegateTest : public AppFixture {
protected:
    eng::Node* MainLayer() const
    {
        // Uses the running scene unchecked, so it may be called only after a launch whose factory
        // gave a scene.
        return director_->getRunningScene()->getChildByName(AppDelegate::kMainLayerName);
    }
    void Step(int frames)
    {
        for (int i = 0; i < frames; ++i) director_->tick(kFrame);
    }
};

TEST_F(AppDelegateTest, LaunchKeepsTheHostsViewAsksForAppInfoLoadsTheRecordAndRunsTheFirstScene)
{
    eng::View* view = director_->getView();
    ASSERT_NE(view, nullptr);
    int built = 0;
    AppDelegate app([&] {
        ++built;
        return SlidingScene(true);
    });
    // Both settings start out different from what the launch must leave, so the checks below
    // cannot pass on leftover values.
    director_->setAnimationInterval(0.5);
    director_->setDisplayStats(true);
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(director_->getView(), view) << "a view that exists must not be replaced";
    EXPECT_DOUBLE_EQ(director_->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director_->isDisplayStats());
    EXPECT_EQ(built, 1);
    ASSERT_NE(director_->getRunningScene(), nullptr);
    EXPECT_NE(MainLayer(), nullptr);
    EXPECT_EQ(bridge_.methods(), std::vector<std::string>{"CallAppInfo"});
    EXPECT_EQ(fs::file_size(saves_.path() / AppManager::kSaveFileName), AppManager::kRecordSize);

    // All six sizes start at 1, a colour sum of 4, so the 32, 24 and 8 below can only come from
    // initGLContextAttrs.
    eng::Application::setGLContextAttrs(eng::GLContextAttrs{1, 1, 1, 1, 1, 1});
    app.initGLContextAttrs();
    eng::GLContextAttrs attrs = eng::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);
}

TEST_F(AppDelegateTest, BackgroundHoldsTheMotionAndTheAudioAndForegroundGoesOnFromThere)
{
    AppDelegate app([] { return SlidingScene(true); });
    app.applicationDidFinishLaunching();
    // 30 frames of 1/60 s are half of the one-second slide, which puts x at 50.
    Step(30);
    ASSERT_NEAR(MainLayer()->getPositionX(), 50, 1e-3);
    int music = eng::AudioEngine::play2d("sounds/bgm.mp3", true);
    // Where the music does not start, the audio checks are skipped and the motion is still tested.
    bool haveMusic = eng::AudioEngine::getState(music) == eng::AudioState::Playing;

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director_->isAnimating());
    EXPECT_TRUE(director_->isPaused());
    EXPECT_TRUE(MainLayer()->isPaused());
    if (haveMusic) {
        EXPECT_EQ(eng::AudioEngine::getState(music), eng::AudioState::Paused);
    }
    // A full second of frames would carry the layer on to 100 if the pause did not hold.
    Step(60);
    EXPECT_NEAR(MainLayer()->getPositionX(), 50, 1e-3) << "the motion must stand still in the background";

    app.applicationWillEnterForeground();
    EXPECT_TRUE(director_->isAnimating());
    EXPECT_FALSE(director_->isPaused());
    EXPECT_FALSE(MainLayer()->isPaused());
    if (haveMusic) {
        EXPECT_EQ(eng::AudioEngine::getState(music), eng::AudioState::Playing);
    }
    // 15 frames are a quarter second, so x goes from 50 to 75; had the background frames counted,
    // it would stand at 100.
    Step(15);
    EXPECT_NEAR(MainLayer()->getPositionX(), 75, 1e-3);
    eng::AudioEngine::stop(music);
}

TEST_F(AppDelegateTest, SceneWithoutMainLayerStillPausesTheEngine)
{
    AppDelegate app([] { return SlidingScene(false); });
    app.applicationDidFinishLaunching();
    app.applicationDidEnterBackground();
    EXPECT_TRUE(director_->isPaused());
    app.applicationWillEnterForeground();
    EXPECT_FALSE(director_->isPaused());
}

TEST_F(AppDelegateTest, NoFirstSceneIsLoggedNotFatal)
{
    AppDelegate app([] { return std::unique_ptr<eng::Scene>(); });
    // The count is taken before the launch, since only its growth shows that the missing scene was
    // logged.
    int lines = NuriLogLineCount();
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(director_->getRunningScene(), nullptr);
    EXPECT_GT(NuriLogLineCount(), lines);
}

}  // namespace
