// The desktop host: runs the game's core on Linux in a window with real sound, or headless
// with a virtual clock for tests and replays.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/KeyboardListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "game/CSceneGame.h"
#include "platform/AppDelegate.h"
#include "platform/NativeCallbacks.h"
#include "platform/PlatformBridge.h"
#include "screens/CHbLayer.h"
#include "platform/desktop/BackKeyFilter.h"
#include "rules/CGameManager.h"
#include "platform/desktop/AutoPlayer.h"
#include "platform/desktop/DeckFile.h"
#include "platform/desktop/DesktopBridge.h"
#include "platform/desktop/DesktopKeys.h"
#include "platform/desktop/FramePacing.h"
#include "platform/desktop/FrameSignature.h"
#include "platform/desktop/HostOptions.h"
#include "platform/desktop/HostOverlay.h"
#include "platform/desktop/Monkey.h"
#include "platform/desktop/RedrawCheck.h"
#include "platform/desktop/SceneDump.h"
#include "platform/desktop/SoundLog.h"

#ifndef NURI_RESOURCE_DIR
#define NURI_RESOURCE_DIR "resources"
#endif

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kHeadlessFrame = 1.0 / 60;
// A window frame that took longer than this (a debugger stop, a dragged window) counts as this
// long, so the game does not leap ahead.
constexpr double kLongestFrame = 0.25;
// Touch id of injected taps, apart from the mouse's and the fingers' ids.
constexpr int kInjectedTouchId = 1000;

double MillisecondsSince(SteadyClock::time_point start)
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Hands a platform result code to the running scene's main layer, which passes it on by its
// state to the popup that waits for it.
bool DeliverToMainLayer(int code)
{
    CHbLayer* layer = CHbLayer::getMainLayer();
    if (layer == nullptr) return false;
    layer->onSendIntValue(code);
    return true;
}

// --table: straight to the table of a channel, as choosing it in the menu would, for runs
// that look at the table alone.
std::unique_ptr<eng::Scene> TableOfChannel(int channel)
{
    AppManager::GetInstance()->setGamePlay(channel);
    return CSceneGame::createScene();
}

// The command that replays a monkey run: this one's, with the clock it started at.
std::string MonkeyReplay(int argc, char** argv, bool clockSet, int64_t clockStart)
{
    std::string line;
    for (int i = 0; i < argc; ++i) line += (i > 0 ? " " : "") + std::string(argv[i]);
    if (!clockSet) line += " --clock " + std::to_string(clockStart);
    return line;
}

// The inputs, pictures and dumps asked for on the command line, in time order, each done once.
class Script {
public:
    explicit Script(const HostOptions& o)
    {
        for (const HostOptions::Tap& t : o.taps) {
            steps_.push_back({t.time, Kind::TouchDown, t.x, t.y, ""});
            steps_.push_back({t.time + kHeadlessFrame, Kind::TouchUp, t.x, t.y, ""});
        }
        for (double t : o.backs) steps_.push_back({t, Kind::Back, 0, 0, ""});
        for (const HostOptions::Shot& s : o.shots) steps_.push_back({s.time, Kind::Shot, 0, 0, s.file});
        for (const HostOptions::Dump& d : o.dumps) steps_.push_back({d.time, Kind::Dump, 0, 0, d.file});
        for (const HostOptions::Key& k : o.keys) steps_.push_back({k.time, Kind::Key, static_cast<float>(k.key), 0, ""});
        for (const HostOptions::Background& b : o.backgrounds) {
            steps_.push_back({b.time, Kind::Background, 0, 0, ""});
            steps_.push_back({b.time + b.seconds, Kind::Foreground, 0, 0, ""});
        }
        std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.time < b.time; });
    }

    // Input due by `now`, before the frame that reaches it.
    void injectInput(double now, DesktopBridge& bridge, DesktopKeys& keys)
    {
        eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
        for (Step& s : steps_) {
            if (s.done || s.isOutput() || s.time > now + 1e-9) continue;
            s.done = true;
            switch (s.kind) {
            case Kind::TouchDown: events->touchBegan(kInjectedTouchId, eng::Vec2(s.x, s.y)); break;
            case Kind::TouchUp: events->touchEnded(kInjectedTouchId, eng::Vec2(s.x, s.y)); break;
            case Kind::Back:
                // A rewarded video standing in takes the back key for itself, as on the phone.
                if (!bridge.CancelVideo()) {
                    events->keyPressed(eng::KeyCode::Back);
                    events->keyReleased(eng::KeyCode::Back);
                }
                break;
            case Kind::Key: keys.press(static_cast<int>(s.x)); break;
            // As the window's minimise and restore do: through the director's hooks.
            case Kind::Background: eng::Director::getInstance()->enterBackground(); break;
            case Kind::Foreground: eng::Director::getInstance()->enterForeground(); break;
            case Kind::Shot:
            case Kind::Dump: break;
            }
        }
    }

    // Pictures and dumps due by `now`, after the frame that reached it. Returns how many failed.
    int writeOutputs(double now, eng::View& view)
    {
        int failed = 0;
        for (Step& s : steps_) {
            if (s.done || !s.isOutput() || s.time > now + 1e-9) continue;
            s.done = true;
            if (s.kind == Kind::Dump) {
                if (!SceneDump::Write(s.file, now)) ++failed;
            } else if (!view.saveFrame(s.file)) {
                NuriLog("nuripae: the screen at %.2f s could not be written to %s", s.time, s.file.c_str());
                ++failed;
            }
        }
        return failed;
    }

    // Seconds from `now` to the next step not yet done; negative when none is left.
    double nextIn(double now) const
    {
        double next = -1;
        for (const Step& s : steps_)
            if (!s.done && (next < 0 || s.time - now < next)) next = std::max(0.0, s.time - now);
        return next;
    }

    // What never came due because the run ended first.
    int reportLeftOver() const
    {
        int shots = 0;
        for (const Step& s : steps_) {
            if (s.done) continue;
            if (s.isOutput()) {
                NuriLog("nuripae: the run ended before %.2f s, %s was not written", s.time, s.file.c_str());
                ++shots;
            } else {
                NuriLog("nuripae: the run ended before the input at %.2f s", s.time);
            }
        }
        return shots;
    }

private:
    enum class Kind { TouchDown, TouchUp, Back, Key, Background, Foreground, Shot, Dump };
    struct Step {
        double time;
        Kind kind;
        float x, y;
        std::string file;
        bool done = false;
        bool isOutput() const { return kind == Kind::Shot || kind == Kind::Dump; }
    };
    std::vector<Step> steps_;
};

}  // namespace

int main(int argc, char** argv)
{
    const SteadyClock::time_point started = SteadyClock::now();

    HostOptions options;
    std::string error;
    if (!HostOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "nuripae: %s\n(nuripae --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(HostOptions::Usage(), stdout);
        return 0;
    }
    if (!options.deckFile.empty()) {
        std::string deckError;
        if (!DeckFile::Load(options.deckFile, deckError)) {
            std::fprintf(stderr, "nuripae: %s\n", deckError.c_str());
            return 2;
        }
    }
    AppDelegate::LogLoaded();

    std::string resources = options.resourceDir.empty() ? NURI_RESOURCE_DIR : options.resourceDir;
    if (!std::filesystem::is_directory(resources))
        NuriLog("nuripae: no resources at %s; pictures, sounds and text will be missing", resources.c_str());
    eng::FileUtils::getInstance()->setResourceRoot(resources);
    if (!options.saveDir.empty()) {
        AppManager::setSaveDirectory(options.saveDir);
        eng::FileUtils::getInstance()->setWritablePath(options.saveDir);
    }

    // Headless runs follow virtual time from a fixed start, so a run with --clock replays
    // exactly; a window follows the wall clock unless told where to start.
    if (options.headless)
        Clock::Start(options.clockSet ? options.clockUnix : Clock::Now());
    else if (options.clockSet)
        Clock::Start(options.clockUnix);

    if (options.headless) eng::AudioEngine::setUseDevice(false);
    if (options.headless && options.seconds <= 0 && options.autoplay <= 0)
        NuriLog("nuripae: headless without --seconds runs until the game ends");

    eng::Director* director = eng::Director::getInstance();
    std::unique_ptr<eng::View> view =
        options.checkRedrawWidth > 0
            ? eng::View::createKeptCanvas(options.checkRedrawWidth, options.checkRedrawHeight)
            : eng::View::create(AppDelegate::kViewName,
                                options.headless ? eng::ViewMode::Headless : eng::ViewMode::Window);
    if (!view) {
        std::fprintf(stderr, "nuripae: no %s could be opened (try --headless)\n",
                     options.headless ? "headless view" : "window");
        return 1;
    }
    director->setView(std::move(view));
    const double viewReadyMs = MillisecondsSince(started);

    DesktopBridge bridge(AppManager::getSaveDirectory());
    if (options.videoResultSet) bridge.SetVideoResult(options.videoResult);
    bridge.SetFrontAdAnswer(options.frontAdAnswers, options.frontAdCode);
    PlatformBridge::Install(&bridge);
    NativeCallbacks::SetIntValueSink(DeliverToMainLayer);
    NativeCallbacks::SetFinishHook([] { eng::Director::getInstance()->end(); });
    if (!options.headless) BackKeyFilter::Install(&bridge);
    // The bridge's stand-in screens sit above every scene the game runs.
    HostOverlay* overlay = static_cast<HostOverlay*>(director->setOverlay(HostOverlay::create(bridge)));

    int exitCode = 0;
    {
        // The time the frame being made has reached: a sound started by its input is logged
        // at its start, one started by its timers, actions or the bridge at its end.
        double frameClock = 0;
        SoundLog soundLog;
        const bool soundLogFailed =
            !options.soundLog.empty() && !soundLog.Open(options.soundLog, [&frameClock] { return frameClock; });
        const bool bridgeLogFailed =
            !options.bridgeLog.empty() && !bridge.OpenCallLog(options.bridgeLog, [&frameClock] { return frameClock; });
        DesktopKeys keys;
        if (!options.headless) keys.Install();

        if (options.computerLevel >= 0) CGameManager::GetInstance()->fixed_ai_level = options.computerLevel;
        const int tableChannel = options.tableChannel;
        AppDelegate app = tableChannel >= 0 ? AppDelegate([tableChannel] { return TableOfChannel(tableChannel); })
                                            : AppDelegate();
        director->setBackgroundHooks([&app] { app.applicationDidEnterBackground(); },
                                     [&app] { app.applicationWillEnterForeground(); });
        app.initGLContextAttrs();
        app.applicationDidFinishLaunching();
        const double launchedMs = MillisecondsSince(started);

        Script script(options);
        std::unique_ptr<AutoPlayer> autoPlayer;
        if (options.autoplay > 0)
            autoPlayer = std::make_unique<AutoPlayer>(options.autoplay,
                                                      options.clockSet ? static_cast<uint64_t>(options.clockUnix) : 1,
                                                      &bridge, stdout);
        std::unique_ptr<Monkey> monkey;
        if (options.monkey > 0)
            monkey = std::make_unique<Monkey>(options.monkey, options.monkeySeed, &bridge, stdout,
                                              MonkeyReplay(argc, argv, options.clockSet, Clock::Now()));
        if (monkey) monkey->useDesktopKeys(&keys);
        eng::View& out = *director->getView();
        uint64_t frames = 0;
        double now = 0;
        bool firstFrameDrawn = false;
        int failedShots = 0;
        SteadyClock::time_point last = SteadyClock::now();
        // How long the window host meant to wait before this frame: a frame after a planned
        // sleep advances by all of it.
        double plannedWait = FramePacing::kFrame;
        std::unique_ptr<WindowRedraw> redraw;
        if (!options.headless) redraw = std::make_unique<WindowRedraw>();
        std::unique_ptr<RedrawCheck> redrawCheck;
        if (options.checkRedrawWidth > 0) redrawCheck = std::make_unique<RedrawCheck>(stdout);

        // The monkey may well leave the game through its menu: the player opens it again, and the
        // record on disk must carry everything over.
        auto relaunch = [&] {
            director->reset();
            overlay = static_cast<HostOverlay*>(director->setOverlay(HostOverlay::create(bridge)));
            director->setBackgroundHooks([&app] { app.applicationDidEnterBackground(); },
                                         [&app] { app.applicationWillEnterForeground(); });
            app.applicationDidFinishLaunching();
        };
        while (!director->isEnded() || (monkey && monkey->relaunchAfterExit(now, relaunch))) {
            if (!options.headless && !out.pollEvents()) break;
            frameClock = now;
            script.injectInput(now, bridge, keys);
            keys.pump();
            if (autoPlayer) autoPlayer->injectInput(now);
            if (monkey) monkey->injectInput(now);

            double dt = kHeadlessFrame;
            if (!options.headless) {
                SteadyClock::time_point t = SteadyClock::now();
                dt = std::min(std::chrono::duration<double>(t - last).count(),
                              std::max(kLongestFrame, plannedWait + kLongestFrame));
                last = t;
            }
            frameClock = now + dt;
            director->tick(dt);
            bridge.Pump(dt);
            // After the bridge's frame, before the picture: a video that ends in this frame is
            // already gone from it.
            overlay->sync();
            // Headless, nothing is drawn unless a picture is asked for, so frames cost little; a
            // window frame only when the picture changed.
            if (!options.headless && director->isAnimating()) {
                // The kept canvas finds for itself what changed, and draws only that.
                if (out.isKeptCanvas()) {
                    director->drawScene();
                    if (out.hasNewPicture()) out.present();
                } else if (redraw->due(now)) {
                    director->drawScene();
                    out.present();
                }
            }
            if (redrawCheck) redrawCheck->frame(now + dt);
            if (Clock::IsPinned()) Clock::Advance(dt);
            ++frames;
            now = options.headless ? static_cast<double>(frames) * kHeadlessFrame : now + dt;

            if (!firstFrameDrawn) {
                firstFrameDrawn = true;
                if (options.headless && options.printStartup) {
                    // Headless frames are drawn only on demand: draw this one to time it.
                    director->drawScene();
                    if (SDL_Surface* s = out.readFrame()) SDL_FreeSurface(s);
                }
                if (options.printStartup)
                    std::printf("nuripae: first frame drawn %.1f ms after start (view ready %.1f ms, "
                                "launched %.1f ms)\n",
                                MillisecondsSince(started), viewReadyMs, launchedMs);
            }
            failedShots += script.writeOutputs(now, out);
            if (autoPlayer) {
                autoPlayer->observe(now);
                if (autoPlayer->done()) break;
            }
            if (monkey) {
                monkey->observe(now);
                if (monkey->done()) break;
            }

            if (options.seconds > 0 && now >= options.seconds - 1e-9) break;
            if (!options.headless) {
                const bool busy = autoPlayer || !bridge.IsIdle() || !keys.isIdle();
                plannedWait = FramePacing::NextFrameIn(director->getWork(), busy, script.nextIn(now));
                const SteadyClock::time_point next =
                    last + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(plannedWait));
                if (plannedWait <= FramePacing::kFrame) {
                    std::this_thread::sleep_until(next);
                } else {
                    // Input ends the sleep at once; the frame after it takes the time it has.
                    const double left = std::chrono::duration<double>(next - SteadyClock::now()).count();
                    if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000)));
                }
            }
        }
        failedShots += script.reportLeftOver();
        std::printf("nuripae: stopped after %.2f s, %llu frames%s\n", now, static_cast<unsigned long long>(frames),
                    director->isEnded() ? " (the game ended)" : "");
        if (failedShots > 0 || soundLogFailed || bridgeLogFailed) exitCode = 1;
        if (redrawCheck) {
            redrawCheck->printSummary();
            if (redrawCheck->failed()) exitCode = 1;
        }
        if (autoPlayer) {
            autoPlayer->printSummary(now);
            if (autoPlayer->failed()) exitCode = 1;
        }
        if (monkey) {
            monkey->printSummary(now);
            if (!monkey->done() || monkey->failed()) exitCode = 1;
        }

        director->setBackgroundHooks(nullptr, nullptr);
        keys.Remove();
    }
    director->setOverlay(nullptr);
    director->releasePending();
    if (!options.headless) BackKeyFilter::Remove();
    NativeCallbacks::SetIntValueSink(nullptr);
    NativeCallbacks::SetFinishHook(nullptr);
    PlatformBridge::Install(nullptr);
    // The window and its GL context close before the process ends: the GL driver's worker
    // threads live until SDL closes the display, and left to the exit they run on while the
    // exit handlers (a leak checker's among them) walk every thread.
    director->setView(nullptr);
    SDL_Quit();
    return exitCode;
}
