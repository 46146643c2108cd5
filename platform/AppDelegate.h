#pragma once
#include <functional>
#include <memory>

#include "engine/Application.h"

namespace eng {
class Scene;
}

// The application object: what the engine calls when the native part starts, when the window
// goes to the background and when it comes back. It keeps no game state. The application
// starts at the start scene; a test or the desktop host may give it another first scene. Made,
// it names the table and advert scenes the lower layers lead to (screens/SceneRoutes.h).
class AppDelegate : public eng::Application {
public:
    using SceneFactory = std::function<std::unique_ptr<eng::Scene>()>;

    static constexpr const char* kViewName = "NuriPaeApp";
    static constexpr const char* kMainLayerName = "mainlayer";

    // The start scene first.
    AppDelegate();
    explicit AppDelegate(SceneFactory firstScene);
    // Releases all audio: nothing may play once the application object is gone.
    ~AppDelegate() override;

    // The one log line written when the native library is loaded.
    static void LogLoaded();

    void initGLContextAttrs() override;
    // Window (when the host has none yet), frame interval, the application information
    // request, the save record, then the first scene. Always true.
    bool applicationDidFinishLaunching() override;
    // Drawing stops, the running scene's main layer and the engine pause, audio pauses.
    // Nothing is saved: the record is saved whenever it changes.
    void applicationDidEnterBackground() override;
    // The same steps undone, in the opposite order.
    void applicationWillEnterForeground() override;

private:
    SceneFactory firstScene_;
};
