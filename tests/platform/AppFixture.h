#pragma once
// The application's own scenes headless: the host's view, the generated resources, a save
// directory of the test's own and a recording stand-in for the Java part.
#include <gtest/gtest.h>

#include "app/AppManager.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "platform/AppDelegate.h"
#include "platform/PlatformBridge.h"
#include "tests/platform/HostRun.h"
#include "tests/support/HeadlessScene.h"
#include "tests/support/RecordingBridge.h"

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::StartHeadless();
        AppManager::setSaveDirectory(saves_.path().string());
        director_ = eng::Director::getInstance();
        director_->reset();
        director_->setView(eng::View::create(AppDelegate::kViewName, eng::ViewMode::Headless));
        PlatformBridge::Install(&bridge_);
    }
    void TearDown() override
    {
        PlatformBridge::Install(nullptr);
        director_->resume();
        director_->startAnimation();
        director_->reset();
        NuriLogSetQuiet(false);
    }

    hostrun::TempDir saves_;
    testsupport::RecordingBridge bridge_;
    eng::Director* director_ = nullptr;
};
