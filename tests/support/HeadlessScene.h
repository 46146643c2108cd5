#pragma once
// What the headless scene tests do the same way: the application on the generated resources
// with a throw-away save directory, frames of the virtual clock that the game's clock follows,
// the back key as the host sends it, and a picture of the running scene for people to look at.
#include <filesystem>
#include <string>

#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/KeyboardListener.h"
#include "engine/View.h"
#include "tests/app/AppTestSupport.h"

namespace testsupport {

inline constexpr double kFrame = 1.0 / 60;

// How a headless test starts: the log quiet, no sound device, the generated resources.
inline void StartHeadless()
{
    NuriLogSetQuiet(true);
    eng::AudioEngine::setUseDevice(false);
    eng::FileUtils::getInstance()->setResourceRoot(NURI_RESOURCE_DIR);
}

// That, and a blank application saving into `saveDir`.
inline AppManager* StartHeadlessApp(const std::string& saveDir)
{
    StartHeadless();
    apptest::resetApp();
    AppManager* app = AppManager::GetInstance();
    AppManager::setSaveDirectory(saveDir);
    return app;
}

// n frames of the virtual clock, the game's clock moving with them.
inline void Frames(int n)
{
    for (int i = 0; i < n; ++i) {
        eng::Director::getInstance()->tick(kFrame);
        Clock::Advance(kFrame);
    }
}

// The back key pressed and let go within one frame, as the host delivers it.
inline void PressBack()
{
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    events->keyPressed(eng::KeyCode::Back);
    events->keyReleased(eng::KeyCode::Back);
}

// Writes the running scene to dir/name.png on a headless view of the design size; the path,
// empty when no picture was written.
inline std::string SaveShot(const std::string& dir, const std::string& name)
{
    eng::Director* director = eng::Director::getInstance();
    if (director->getView() == nullptr) director->setView(eng::View::createHeadless(540, 960));
    if (director->getView() == nullptr) return {};
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name + ".png";
    return director->getView()->saveFrame(path) ? path : std::string();
}

}  // namespace testsupport
