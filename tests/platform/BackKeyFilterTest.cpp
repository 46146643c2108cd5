/*
 * Checks which key events get past the back key filter while a rewarded video is showing and while
 * none is. Keys are pushed into SDL's event queue and polled out again, so an event that the
 * filter took is simply missing from the count. The video's answer travels another way: the bridge
 * holds it until Pump, then it reaches codes_ through the native callback sink.
 */
#include "platform/desktop/BackKeyFilter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "base/Log.h"
#include "platform/HPlatformAddon.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformBridge.h"
#include "platform/desktop/DesktopBridge.h"
#include "tests/platform/HostRun.h"

namespace {

class BackKeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuriLogSetQuiet(true);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        PlatformBridge::Install(&bridge_);
        NativeCallbacks::SetIntValueSink([this](int code) {
            codes_.push_back(code);
            return true;
        });
        BackKeyFilter::Install(&bridge_);
    }
    void TearDown() override
    {
        // The filter and the sink go first, as both refer to members of this fixture that are
        // destroyed after TearDown.
        BackKeyFilter::Remove();
        NativeCallbacks::SetIntValueSink(nullptr);
        PlatformBridge::Install(nullptr);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        NuriLogSetQuiet(false);
    }

    // Pushes a press and a release of the key; returns how many of the two reached the queue.
    int PressAndRelease(SDL_Keycode key)
    {
        // Events left over from before would otherwise be counted as having got through.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            // SDL runs event filters inside the push, so a dropped event never enters the queue.
            SDL_PushEvent(&e);
        }
        int reached = 0;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) ++reached;
        return reached;
    }

    hostrun::TempDir saves_;
    // Takes its path from saves_, which must therefore be declared above it.
    DesktopBridge bridge_{saves_.path().string()};
    std::vector<int> codes_;
};

TEST_F(BackKeyFilterTest, BackKeysCancelAShowingVideoAndNeverReachTheGame)
{
    // Rows: the key pressed while a video stands in, and whether it is the back key.
    const struct {
        SDL_Keycode key;
        bool back;
    } cases[] = {{SDLK_ESCAPE, true}, {SDLK_BACKSPACE, true}, {SDLK_AC_BACK, true}, {SDLK_a, false},
                 {SDLK_RETURN, false}};
    for (const auto& c : cases) {
        HPlatformAddon::ShowVideoAD(1);
        ASSERT_TRUE(bridge_.IsVideoShowing());
        codes_.clear();
        EXPECT_EQ(PressAndRelease(c.key), c.back ? 0 : 2) << SDL_GetKeyName(c.key);
        EXPECT_EQ(bridge_.IsVideoShowing(), !c.back) << SDL_GetKeyName(c.key);
        // A pump of zero seconds delivers a waiting answer without running the video's time: code
        // 1 after a back key, nothing after another key.
        bridge_.Pump(0);
        EXPECT_EQ(codes_, c.back ? std::vector<int>{1} : std::vector<int>{}) << SDL_GetKeyName(c.key);
        // After a key such as SDLK_a the video still shows. Cancelling and pumping ends it before
        // the next row, which clears the code this leaves behind.
        bridge_.CancelVideo();
        bridge_.Pump(0);
    }
}

TEST_F(BackKeyFilterTest, WithoutAVideoTheBackKeyGoesToTheGame)
{
    EXPECT_EQ(PressAndRelease(SDLK_ESCAPE), 2);
    bridge_.Pump(0);
    EXPECT_TRUE(codes_.empty());
}

}  // namespace
