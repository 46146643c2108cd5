/*
 * Checks the sound table, the effect and music switches and the button's vibration, with the
 * engine running headless. Requests go through the AppManager singleton and HbUtil to the audio
 * engine, which hands back ids; -1 stands for no sound. The singleton and the engine outlive a
 * test, so SetUp puts the options and the music id in a known state and TearDown stops what still
 * plays. Tests that need the generated files skip themselves when those are absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "platform/PlatformBridge.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

namespace {

namespace fs = std::filesystem;

using testsupport::RecordingBridge;

// One file stands for the whole generated set; the table test below looks for the others.
bool HaveSounds()
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / "sounds" / "bgm.mp3");
}

// Headless audio on the generated sounds: ids and states are tracked without a device.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartHeadless();
        eng::Director::getInstance()->reset();
        eng::Director::getInstance()->runWithScene(eng::Scene::create());
        eng::Director::getInstance()->tick(0);
        app_ = AppManager::GetInstance();
        app_->bgm_on = 1;
        app_->eff_on = 1;
        app_->vibrate_on = 1;
        app_->bgm_id = -1;
        PlatformBridge::Install(&bridge_);
    }
    void TearDown() override
    {
        // The bridge is a member of the fixture and goes with it, so it must be uninstalled before
        // the fixture is destroyed.
        PlatformBridge::Install(nullptr);
        eng::AudioEngine::stopAll();
        app_->bgm_id = -1;
        eng::Director::getInstance()->reset();
        NuriLogSetQuiet(false);
    }

    AppManager* app_ = nullptr;
    RecordingBridge bridge_;
};

TEST_F(SoundTest, TableNamesTheFixedIndicesAndRefusesOthers)
{
    EXPECT_STREQ(AppManager::getSoundFile(0), "bgm.mp3");
    EXPECT_STREQ(AppManager::getSoundFile(1), "eff_button.mp3");
    EXPECT_STREQ(AppManager::getSoundFile(55), "eff_intro_logo.mp3");
    EXPECT_STREQ(AppManager::getSoundFile(57), "eff_popup.mp3");
    EXPECT_STREQ(AppManager::getSoundFile(67), "eff_stamp.mp3");
    // Indices just outside both ends give an empty name rather than null, and PlayEff answers them
    // with -1.
    EXPECT_STREQ(AppManager::getSoundFile(-1), "");
    EXPECT_STREQ(AppManager::getSoundFile(AppManager::kSoundCount), "");
    EXPECT_EQ(app_->PlayEff(-1), -1);
    EXPECT_EQ(app_->PlayEff(AppManager::kSoundCount), -1);
}

TEST_F(SoundTest, EveryTableEntryIsAGeneratedFile)
{
    if (!HaveSounds()) GTEST_SKIP() << "no generated sounds under " << NURI_RESOURCE_DIR;
    for (int i = 0; i < AppManager::kSoundCount; ++i)
        EXPECT_TRUE(fs::exists(fs::path(NURI_RESOURCE_DIR) / "sounds" / AppManager::getSoundFile(i)))
            << i << " " << AppManager::getSoundFile(i);
}

TEST_F(SoundTest, EffectsFollowTheEffectOption)
{
    if (!HaveSounds()) GTEST_SKIP() << "no generated sounds under " << NURI_RESOURCE_DIR;
    // Rows: eff_on, sound index, whether an id comes back.
    const struct {
        uint8_t effOn;
        int index;
        bool plays;
    } cases[] = {{1, 1, true}, {1, 57, true}, {0, 1, false}, {0, 57, false}, {7, 2, true}};
    // The switch is not compared with 1: the row with 7 counts as on.
    for (const auto& c : cases) {
        app_->eff_on = c.effOn;
        int id = app_->PlayEff(c.index);
        if (c.plays) {
            EXPECT_GE(id, 0) << int(c.effOn) << " " << c.index;
            // An id that is not negative could still belong to a sound that failed, so the
            // engine's state is asked too.
            EXPECT_NE(eng::AudioEngine::getState(id), eng::AudioState::Error);
        } else {
            EXPECT_EQ(id, -1) << int(c.effOn) << " " << c.index;
        }
    }
    // The file exists here, so the -1 comes from the switch passed as false. An overlong name of
    // 260 characters and a null folder are refused in the same way, with the switch on.
    EXPECT_EQ(HbUtil::PlayEff("sounds/", "eff_button.mp3", false, false), -1);
    EXPECT_EQ(HbUtil::PlayEff("sounds/", std::string(260, 'x').c_str(), true, false), -1);
    EXPECT_EQ(HbUtil::PlayEff(nullptr, "eff_button.mp3", true, false), -1);
}

TEST_F(SoundTest, MusicKeepsOneInstanceAndRestartsAfterStop)
{
    if (!HaveSounds()) GTEST_SKIP() << "no generated sounds under " << NURI_RESOURCE_DIR;
    app_->playBGM(0);
    int first = app_->bgm_id;
    ASSERT_GE(first, 0);
    EXPECT_TRUE(HbUtil::IsPlayingEngineBGM(first));
    for (int f = 0; f < 30; ++f) eng::Director::getInstance()->tick(1.0 / 60);

    // The title asks, then the menu asks again (even for another index): the same track goes on.
    app_->playBGM(0);
    // A running track is kept whatever index is asked for, so changing the music needs a stopBGM
    // first.
    app_->playBGM(3);
    EXPECT_EQ(app_->bgm_id, first);

    // Options: music off, then on again, starts the track anew.
    app_->stopBGM();
    EXPECT_EQ(app_->bgm_id, -1);
    EXPECT_FALSE(HbUtil::IsPlayingEngineBGM(first));
    app_->playBGM(0);
    EXPECT_GE(app_->bgm_id, 0);
    // A fresh start gets a new id, which is how these checks tell a restart from a track that
    // simply went on.
    EXPECT_NE(app_->bgm_id, first);
    EXPECT_TRUE(HbUtil::IsPlayingEngineBGM(app_->bgm_id));

    // A track stopped behind the game's back is started again by the next request.
    int second = app_->bgm_id;
    // Stopping through the engine leaves the old id in bgm_id, so playBGM must ask whether that id
    // still plays and not just whether one is stored.
    eng::AudioEngine::stop(second);
    app_->playBGM(0);
    EXPECT_GE(app_->bgm_id, 0);
    EXPECT_NE(app_->bgm_id, second);
}

TEST_F(SoundTest, MusicSwitchedOffStoresNoId)
{
    app_->bgm_on = 0;
    app_->playBGM(0);
    EXPECT_EQ(app_->bgm_id, -1);
    app_->stopBGM();
    EXPECT_EQ(app_->bgm_id, -1);
    EXPECT_FALSE(HbUtil::IsPlayingEngineBGM(-1));
    // Stopping the id that means no music must simply return; there is no result to check.
    HbUtil::StopEngineBGM(-1);
}

TEST_F(SoundTest, ButtonVibratesByItsOwnOptionEvenWithEffectsOff)
{
    // Rows: eff_on, vibrate_on, whether the Java part is asked to vibrate.
    const struct {
        uint8_t effOn, vibrateOn;
        bool vibrates;
    } cases[] = {{1, 1, true}, {0, 1, true}, {1, 0, false}, {0, 0, false}};
    for (const auto& c : cases) {
        // Forgets the calls of the row before, so that the count below belongs to this press.
        bridge_.calls.clear();
        app_->eff_on = c.effOn;
        app_->vibrate_on = c.vibrateOn;
        app_->PlayDefaultButton();
        if (c.vibrates) {
            // Exactly one call also shows that the effect sound does not go through the bridge.
            // The assertion stops the test before an empty list is indexed.
            ASSERT_EQ(bridge_.calls.size(), 1u) << int(c.effOn) << int(c.vibrateOn);
            EXPECT_EQ(bridge_.calls[0].method, "Vibrate");
            EXPECT_EQ(bridge_.calls[0].numbers.at(0), 10);
        } else {
            EXPECT_TRUE(bridge_.calls.empty()) << int(c.effOn) << int(c.vibrateOn);
        }
    }
}

}  // namespace
