// The host's stand-in screens over a running scene: what they show, that they take every touch
// and key while they show, and how they end.
#include "platform/desktop/HostOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/TextCache.h"
#include "platform/HPlatformAddon.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformBridge.h"
#include "platform/desktop/DesktopBridge.h"
#include "tests/platform/HostRun.h"
#include "tests/support/HeadlessScene.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Fixture with a running scene, a desktop bridge and the overlay on top. The scene's listeners
// write to heard what gets past the overlay, and the sink writes to codes what the bridge answers,
// so a test can open a screen, send input and see who received it.
class HostOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartHeadless();
        director()->reset();
        auto scene = eng::Scene::create();
        eng::Node* layer = scene->addChild(eng::Layer::create(), 1 << 30);
        director()->runWithScene(std::move(scene));
        auto touch = eng::TouchListener::create();
        touch->setSwallowTouches(true);
        touch->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            heard.push_back("touch");
            return true;
        };
        auto keys = eng::KeyboardListener::create();
        keys->onKeyPressed = [this](eng::KeyCode, eng::Event*) { heard.push_back("key down"); };
        keys->onKeyReleased = [this](eng::KeyCode, eng::Event*) { heard.push_back("key up"); };
        events()->addEventListenerWithSceneGraphPriority(std::move(touch), layer);
        events()->addEventListenerWithSceneGraphPriority(std::move(keys), layer);

        PlatformBridge::Install(&bridge);
        NativeCallbacks::SetIntValueSink([this](int code) {
            codes.push_back(code);
            return true;
        });
        // The member is a plain pointer to an overlay handed to the director, to be used only
        // while that overlay stays set.
        overlay = static_cast<HostOverlay*>(director()->setOverlay(HostOverlay::create(bridge)));
    }
    void TearDown() override
    {
        // The director and the two installed hooks outlive the fixture, so what points to its
        // members is let go here, while bridge still exists.
        director()->reset();
        NativeCallbacks::SetIntValueSink(nullptr);
        PlatformBridge::Install(nullptr);
        NuriLogSetQuiet(false);
    }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::EventDispatcher* events() { return director()->getEventDispatcher(); }
    // One host frame, in the host's order.
    void frame()
    {
        director()->tick(kFrame);
        bridge.Pump(kFrame);
        // sync comes last so that the overlay sees what Pump has just changed; an answer then
        // takes the video away in the same frame.
        overlay->sync();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }
    void tap(eng::Vec2 p = eng::Vec2(270, 480))
    {
        events()->touchBegan(7, p);
        events()->touchEnded(7, p);
    }
    void back()
    {
        events()->keyPressed(eng::KeyCode::Back);
        events()->keyReleased(eng::KeyCode::Back);
    }
    void startVideo()
    {
        HPlatformAddon::ShowVideoAD(3);
        // Shows the video at once, before a frame has run, which the row for 0 frames relies on.
        overlay->sync();
    }

    // Declared before bridge, which is built from its path. Members are destroyed in reverse
    // order, so the directory also outlasts the bridge.
    hostrun::TempDir saves;
    DesktopBridge bridge{saves.path().string()};
    HostOverlay* overlay = nullptr;
    std::vector<std::string> heard;
    std::vector<int> codes;
};

TEST_F(HostOverlayTest, VideoCountsDownWholeSecondsAndGoesInTheFrameItAnswers)
{
    EXPECT_FALSE(overlay->isVisible()) << "nothing to show yet";
    startVideo();
    ASSERT_TRUE(overlay->isVideoShown());
    // Rows: frames run since the video started, and the countdown then shown.
    const struct {
        int frames;
        const char* text;
    } cases[] = {{0, "2초"}, {1, "2초"}, {59, "2초"}, {61, "1초"}, {119, "1초"}};
    // Rows count from the start of the video, so only the difference is run: 0, 1, 58, 2 and 58
    // frames. The countdown rounds up: after 59 frames about 1.02 s of the two seconds are left
    // and it shows 2, after 61 about 0.98 s and it shows 1.
    int run = 0;
    for (const auto& c : cases) {
        frames(c.frames - run);
        run = c.frames;
        EXPECT_TRUE(overlay->isVideoShown()) << c.frames;
        EXPECT_EQ(overlay->countdownText(), c.text) << c.frames;
    }
    EXPECT_TRUE(codes.empty());
    // The frame that brings the answer draws no overlay any more.
    for (int i = 0; i < 3 && codes.empty(); ++i) frame();
    // A video that runs to its end answers 0, one closed by the back key answers 1. The answer is
    // due near frame 120, and the loop allows up to three frames because added steps of 1/60 may
    // land just short.
    EXPECT_EQ(codes, std::vector<int>{0});
    EXPECT_FALSE(overlay->isVideoShown());
    EXPECT_FALSE(overlay->isVisible());

    // A second video starts its count afresh.
    startVideo();
    EXPECT_EQ(overlay->countdownText(), "2초");
}

TEST_F(HostOverlayTest, WhileAScreenShowsNoTouchOrKeyReachesTheScene)
{
    // Without this first round an empty heard would prove nothing, as the listeners might not work
    // at all.
    tap();
    back();
    ASSERT_EQ(heard, (std::vector<std::string>{"touch", "key down", "key up"})) << "the scene hears when nothing shows";

    // Rows: what is opened, and what the back key then does to it.
    const struct {
        const char* what;
        bool video;
    } cases[] = {{"video", true}, {"leaderboard", false}};
    for (const auto& c : cases) {
        heard.clear();
        codes.clear();
        if (c.video)
            startVideo();
        else
            HPlatformAddon::CallLeaderBoard(0);
        overlay->sync();
        events()->touchBegan(7, eng::Vec2(10, 10));
        events()->touchMoved(7, eng::Vec2(20, 20));
        events()->keyPressed(eng::KeyCode::Enter);
        back();
        frame();
        EXPECT_TRUE(heard.empty()) << c.what;
        EXPECT_FALSE(overlay->isVisible()) << c.what << ": the back key closes it";
        EXPECT_EQ(codes, c.video ? std::vector<int>{1} : std::vector<int>{}) << c.what;
        // The touch begun on the screen ends harmlessly after it went.
        events()->touchEnded(7, eng::Vec2(20, 20));
        EXPECT_TRUE(heard.empty()) << c.what;
    }
}

TEST_F(HostOverlayTest, LeaderboardShowsTheBestAsMoneyAndClosesOnATap)
{
    HPlatformAddon::CallLeaderBoard(0);
    overlay->sync();
    ASSERT_TRUE(overlay->isBoardShown());
    EXPECT_EQ(overlay->boardText(), "기록 없음");
    tap();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(heard.empty()) << "the closing tap is the board's";

    const uint64_t best = 123456789;
    HPlatformAddon::SendLeaderBoard(0, best);
    HPlatformAddon::SendLeaderBoard(1, 999999999);
    HPlatformAddon::CallLeaderBoard(0);
    overlay->sync();
    EXPECT_EQ(overlay->boardText(), HbUtil::SetDigitNumText(static_cast<int64_t>(best), 1, 2, true, 1));

    // A touch that began under a video does not close the board when it ends after the video.
    startVideo();
    events()->touchBegan(7, eng::Vec2(270, 480));
    bridge.CancelVideo();
    frame();
    events()->touchEnded(7, eng::Vec2(270, 480));
    EXPECT_TRUE(overlay->isBoardShown());
    tap();
    EXPECT_FALSE(overlay->isBoardShown());
    // The tap before was used up by closing the board, so this one is the first to reach the
    // scene. It leaves a single entry because only the start of a touch is recorded.
    tap();
    EXPECT_EQ(heard, std::vector<std::string>{"touch"});
}

// The texts of the labels the overlay shows now, in drawing order.
std::vector<std::string> ShownTexts(eng::Node* node)
{
    std::vector<std::string> out;
    // A hidden node drops its whole subtree, so labels of a closed screen are left out even if
    // they are marked visible themselves.
    if (node == nullptr || !node->isVisible()) return out;
    if (auto* label = dynamic_cast<eng::Label*>(node)) out.push_back(label->getString());
    for (eng::Node* child : node->getChildren())
        for (std::string& t : ShownTexts(child)) out.push_back(std::move(t));
    return out;
}

TEST_F(HostOverlayTest, PagesShowTheirTextAndCloseOnATapOrTheBackKey)
{
    // Rows: the call, the page's title and a line it must show, how it is closed.
    const struct {
        void (*call)();
        const char* title;
        const char* line;
        bool byTap;
    } cases[] = {
        {HPlatformAddon::CallMorePage, "더보기", "아직 더 준비된 게임이 없습니다.", true},
        {HPlatformAddon::CallMorePage, "더보기", "아직 더 준비된 게임이 없습니다.", false},
        {HPlatformAddon::CallPrivacy, "개인정보처리방침", "저장 파일에만 보관하며,", true},
        {HPlatformAddon::CallPrivacy, "개인정보처리방침", "어떤 정보도 밖으로 보내지 않습니다.", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.title) + (c.byTap ? " by a tap" : " by the back key"));
        heard.clear();
        c.call();
        overlay->sync();
        ASSERT_TRUE(overlay->isPageShown());
        EXPECT_FALSE(overlay->isBoardShown());
        const std::vector<std::string> texts = ShownTexts(overlay);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.title);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "누르면 닫힙니다"), texts.end());
        events()->keyPressed(eng::KeyCode::Enter);
        events()->keyReleased(eng::KeyCode::Enter);
        EXPECT_TRUE(overlay->isPageShown()) << "only a tap or the back key closes it";
        // The tap lies far from the middle, as its place must not matter. No frame runs before the
        // checks, so the page has to close on the input itself.
        if (c.byTap)
            tap(eng::Vec2(20, 900));
        else
            back();
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_FALSE(bridge.IsPageShowing());
        EXPECT_TRUE(heard.empty()) << "the scene heard the page's input";
        frame();
        EXPECT_TRUE(codes.empty()) << "a page answers nothing";
    }

    // A page opened over the board hides it until the page closes.
    HPlatformAddon::CallLeaderBoard(0);
    HPlatformAddon::CallPrivacy();
    overlay->sync();
    EXPECT_TRUE(overlay->isPageShown());
    EXPECT_FALSE(overlay->isBoardShown());
    // Each tap closes one screen only: the page first, then the board that stayed open under it.
    tap();
    EXPECT_FALSE(overlay->isPageShown());
    EXPECT_TRUE(overlay->isBoardShown());
    tap();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(heard.empty());
}

TEST_F(HostOverlayTest, StaysOverTheNextSceneAndWorksWithoutAFont)
{
    // The order matters: the old overlay goes first, then the resource root moves to the save
    // directory, which has no font, and the text cache is emptied. Only then is the new overlay
    // made, so it cannot reuse text cached with the font.
    director()->setOverlay(nullptr);
    eng::FileUtils::getInstance()->setResourceRoot(saves.path().string());
    director()->getTextCache()->clear();
    overlay = static_cast<HostOverlay*>(director()->setOverlay(HostOverlay::create(bridge)));
    startVideo();
    director()->replaceScene(eng::Scene::create(), 0.3f);
    // Thirty frames are 0.5 s, which covers the 0.3 s change of scene and leaves 1.5 s of the
    // video, shown as 2.
    frames(30);
    ASSERT_FALSE(director()->isInTransition());
    EXPECT_TRUE(overlay->isVideoShown());
    EXPECT_EQ(overlay->countdownText(), "2초");
    director()->setView(eng::View::createHeadless(540, 960));
    director()->drawScene();
    director()->setView(nullptr);
    // With the first 30 this makes 130 frames, past the 120 of the two-second video, so its answer
    // must have come despite the change of scene.
    frames(100);
    EXPECT_EQ(codes, std::vector<int>{0});
}

}  // namespace
