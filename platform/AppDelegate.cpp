/*
 * Brings the engine up with its first scene and passes the application's trips to the background
 * and back on to the director, the audio engine and the running scene's main layer. Construction
 * fills the scene routes and stores the scene factory; the launch step calls that factory last,
 * after the window, frame interval and save record have been dealt with. No scene is held here, so
 * the pause and resume handlers look the main layer up by name each time.
 */
#include "platform/AppDelegate.h"

#include <utility>

#include "app/AppGameWorld.h"
#include "app/AppManager.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "game/CSceneGame.h"
#include "platform/CSceneAD.h"
#include "platform/CSceneStart.h"
#include "platform/HPlatformAddon.h"
#include "screens/SceneRoutes.h"

namespace {

// In seconds; the 1.0 keeps the division in floating point, as 1 / 60 would give 0.
constexpr double kFrameInterval = 1.0 / 60;

// Null when no scene is running or it has no child of that name; the callers then skip the layer.
eng::Node* RunningMainLayer()
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName(AppDelegate::kMainLayerName) : nullptr;
}

}  // namespace

// Delegates, so the routes are set whichever constructor is used.
AppDelegate::AppDelegate() : AppDelegate([] { return CSceneStart::createScene(); }) {}

AppDelegate::AppDelegate(SceneFactory firstScene) : firstScene_(std::move(firstScene))
{
    // The menu and the table make these scenes of the layers above them through the routes.
    SceneRoutes::setTable(&CSceneGame::createScene);
    SceneRoutes::setAdvert(&CSceneAD::createScene);
}

AppDelegate::~AppDelegate()
{
    eng::AudioEngine::end();
}

void AppDelegate::LogLoaded()
{
    NuriLog("NuriPae native part loaded");
}

void AppDelegate::initGLContextAttrs()
{
    eng::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    eng::Application::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    eng::Director* director = eng::Director::getInstance();
    // A second launch notice must not open a second window.
    if (director->getView() == nullptr) {
        std::unique_ptr<eng::View> view = eng::View::create(kViewName);
        if (view)
            director->setView(std::move(view));
        else
            NuriLog("AppDelegate: no window could be made, running without one");
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);

    AppManager* app = AppManager::GetInstance();
    // The answer arrives later through the native entry point; nothing waits for it.
    HPlatformAddon::CallAppInfo();
    // Loaded before the factory runs, so the first scene can read the record while it is built.
    app->Load();
    AppGameWorld::installOnTable(true);

    // An empty factory and one that returns null end alike: logged, with no scene run.
    std::unique_ptr<eng::Scene> scene = firstScene_ ? firstScene_() : nullptr;
    if (scene)
        director->runWithScene(std::move(scene));
    else
        NuriLog("AppDelegate: the first scene could not be made");
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    eng::Director* director = eng::Director::getInstance();
    director->stopAnimation();
    if (eng::Node* layer = RunningMainLayer()) layer->pause();
    director->pause();
    eng::AudioEngine::pauseAll();
}

void AppDelegate::applicationWillEnterForeground()
{
    eng::Director* director = eng::Director::getInstance();
    director->startAnimation();
    eng::AudioEngine::resumeAll();
    director->resume();
    // Looked up afresh, so this is the layer of the scene running now, even if another was paused.
    if (eng::Node* layer = RunningMainLayer()) layer->resume();
}
