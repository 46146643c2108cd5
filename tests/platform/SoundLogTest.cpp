/*
 * Drives the game's sound calls on a headless audio engine and reads back the log file that
 * SoundLog writes as they start. The fixture supplies the log's time through a clock of its own,
 * so the expected lines can be written out to the millisecond. Each fixture test opens the log
 * itself, makes sounds through AppManager and may run frames to let delayed effects come due. The
 * last test checks the line format alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "platform/PlatformBridge.h"
#include "platform/desktop/SoundLog.h"
#include "tests/platform/HostRun.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

namespace {

namespace fs = std::filesystem;

// An unterminated tail is kept with a marker added, so a line missing its newline cannot match an
// expected one.
std::vector<std::string> Lines(const fs::path& file)
{
    std::vector<std::string> out;
    std::string text = hostrun::ReadAll(file), line;
    for (char c : text) {
        if (c != '\n') {
            line += c;
            continue;
        }
        out.push_back(line);
        line.clear();
    }
    if (!line.empty()) out.push_back(line + "(no end of line)");
    return out;
}

// The game's sound members on the headless audio engine, with the log hooked below them.
class SoundLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartHeadless();
        director()->reset();
        director()->runWithScene(eng::Scene::create());
        director()->tick(0);
        app_ = AppManager::GetInstance();
        // AppManager is one instance shared by the tests, and one of them turns both switches off,
        // so they are set again here.
        app_->bgm_on = 1;
        app_->eff_on = 1;
        app_->bgm_id = -1;
        PlatformBridge::Install(&bridge_);
        file_ = tmp_.path() / "sounds.log";
    }
    void TearDown() override
    {
        log_.Close();
        // The installed bridge is a member of this fixture and must be unhooked before the fixture
        // is destroyed.
        PlatformBridge::Install(nullptr);
        eng::AudioEngine::stopAll();
        app_->bgm_id = -1;
        director()->reset();
        NuriLogSetQuiet(false);
    }
    static eng::Director* director() { return eng::Director::getInstance(); }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tick, so a sound started within a frame is stamped with
            // the time at that frame's end.
            clock_ += 1.0 / 60;
            director()->tick(1.0 / 60);
        }
    }

    hostrun::TempDir tmp_;
    fs::path file_;
    SoundLog log_;
    double clock_ = 0;
    AppManager* app_ = nullptr;
    testsupport::RecordingBridge bridge_;
};

TEST_F(SoundLogTest, EveryWayTheGameStartsASoundIsLoggedAtItsTime)
{
    ASSERT_TRUE(log_.Open(file_.string(), [this] { return clock_; }));
    eng::Node* node = director()->getRunningScene();
    clock_ = 1.25;
    app_->PlayEff(2);
    app_->PlayDefaultButton();
    app_->playBGM(0);
    app_->PlayEffByData(node, "eff_stamp.mp3");
    app_->PlayEffAfterDelay(0.5f, 57, node, false, 1.0f);
    const std::vector<std::string> atOnce = {
        "1.250 sounds/eff_card_basic.mp3",
        "1.250 sounds/eff_button.mp3",
        "1.250 sounds/bgm.mp3 loop",
        "1.250 sounds/eff_stamp.mp3",
    };
    // The log is still open here, so each line must reach the file as soon as its sound starts.
    EXPECT_EQ(Lines(file_), atOnce) << "the delayed effect is not started yet";

    // 20 frames are 0.33 s, short of the 0.5 s delay; the next 20 bring it to 0.67 s, past it.
    frames(20);
    EXPECT_EQ(Lines(file_).size(), atOnce.size());
    frames(20);
    std::vector<std::string> lines = Lines(file_);
    ASSERT_EQ(lines.size(), atOnce.size() + 1);
    EXPECT_NE(lines.back().find(" sounds/eff_popup.mp3"), std::string::npos) << lines.back();
    // stod stops at the space after the number, which leaves just the time, due near 1.75.
    const double at = std::stod(lines.back());
    EXPECT_GE(at, 1.25 + 0.5 - 1.0 / 60);
    EXPECT_LE(at, 1.25 + 0.5 + 1.0 / 60);
}

TEST_F(SoundLogTest, SoundsTheOptionsSilenceAreNotLoggedNorAnyAfterClosing)
{
    ASSERT_TRUE(log_.Open(file_.string(), [this] { return clock_; }));
    eng::Node* node = director()->getRunningScene();
    // Scheduled while effects are still on, so the switch has to be checked when the delay ends,
    // not only when the effect is asked for.
    app_->PlayEffAfterDelay(0.1f, 2, node, false, 1.0f);
    app_->eff_on = 0;
    app_->bgm_on = 0;
    app_->PlayEff(2);
    app_->playBGM(0);
    frames(12);
    EXPECT_TRUE(Lines(file_).empty()) << "switched off before the delay ended";

    app_->eff_on = 1;
    app_->PlayEff(3);
    log_.Close();
    app_->PlayEff(4);
    // The 12 frames put the clock at 0.200.
    EXPECT_EQ(Lines(file_), std::vector<std::string>{"0.200 sounds/eff_card_empty.mp3"});
}

TEST_F(SoundLogTest, ALogThatCannotBeWrittenHooksNothing)
{
    EXPECT_FALSE(log_.Open((tmp_.path() / "no-such-dir" / "s.log").string(), [] { return 0.0; }));
    EXPECT_GE(app_->PlayEff(2), 0) << "the game's sound still plays";
}

TEST(SoundLogLine, TimeToTheMillisecondThenTheFileThenLoop)
{
    // Rows: seconds, path, loop, the line.
    struct Case {
        double seconds;
        const char* path;
        bool loop;
        const char* line;
    };
    // 12.3456 rounds up to 12.346, and a tiny negative time prints as zero without a minus sign.
    const Case cases[] = {
        {0, "sounds/eff_button.mp3", false, "0.000 sounds/eff_button.mp3\n"},
        {12.3456, "sounds/bgm.mp3", true, "12.346 sounds/bgm.mp3 loop\n"},
        {-0.0001, "a.mp3", false, "0.000 a.mp3\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundLog::Line(c.seconds, c.path, c.loop), c.line);
}

}  // namespace
