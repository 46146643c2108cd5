#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Types.h"

// The one piece of global engine state: the running scene, the clock of the frame loop,
// the event dispatcher, the texture and text caches and the view. Time moves only through
// tick(dt): the window host passes the real frame time, the headless host 1/60 s.
namespace eng {

class Node;
struct Work;
class Scene;
class View;
class EventDispatcher;
class TextureCache;
class TextCache;

class Director {
public:
    static Director* getInstance();

    // The design space every position, size and touch is given in.
    static constexpr float kDesignWidth = 540;
    static constexpr float kDesignHeight = 960;
    Size getWinSize() const { return Size(kDesignWidth, kDesignHeight); }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(); }

    // --- scenes ---
    // The first scene, at once (no transition).
    void runWithScene(std::unique_ptr<Scene> scene);
    // Takes effect at the start of the next tick. With fadeSeconds > 0 the old scene fades
    // to black over the first half and the new one in from black over the second; input is
    // dropped meanwhile. The new scene enters (onEnter) when the change starts and hears
    // onEnterTransitionDidFinish when it ends.
    void replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    // The scene being shown (during a fade: the incoming one).
    Scene* getRunningScene() const { return running_.get(); }
    bool isInTransition() const { return transitionLength_ > 0; }

    // --- the overlay ---
    // One node kept above every scene, for what the host shows over the game whatever scene
    // runs (a modal stand-in for a platform screen). It outlives scene changes, is ticked with
    // the running scene, drawn after it and before the fade, and hears touches and keys before
    // any node of the scene. Setting another (or null) takes the old one out at once; its
    // memory goes at the end of the tick.
    Node* setOverlay(std::unique_ptr<Node> overlay);
    Node* getOverlay() const { return overlay_.get(); }
    // The nodes that hear input, front-most last: the running scene's, then the overlay's.
    void collectInputOrder(std::vector<Node*>& out) const;

    // --- the frame loop ---
    // Advances everything by dt seconds: pending scene change, timers, actions, the fade,
    // audio bookkeeping; then releases what was removed.
    void tick(double dt);
    // Draws the running scene (and the fade) into the view, if there is one.
    void drawScene();
    // tick + drawScene + present, unless the loop is stopped.
    void mainLoop(double dt);
    // When the next tick can change anything: what every running node's actions and timers,
    // a pending scene change and a fade next do. While paused only input can.
    Work getWork() const;
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // The frame loop (drawing) stops and starts again; ticking is the host's choice.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused, timers and actions stand still; input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the host to leave its loop.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return frames_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    // --- background / foreground ---
    // The view calls these when the window is minimised and restored.
    void setBackgroundHooks(std::function<void()> enteredBackground, std::function<void()> willEnterForeground);
    void enterBackground();
    void enterForeground();

    // --- services ---
    EventDispatcher* getEventDispatcher() const { return dispatcher_.get(); }
    TextureCache* getTextureCache() const { return textures_.get(); }
    TextCache* getTextCache() const { return texts_.get(); }
    void setView(std::unique_ptr<View> view);
    View* getView() const { return view_.get(); }

    // Keeps a removed node alive until the end of the current tick.
    void releaseLater(std::unique_ptr<Node> node);
    void releasePending();
    // Back to a fresh start: no scene, no listeners, no caches, time 0 (tests use this;
    // the view is kept).
    void reset();

private:
    static constexpr double kTransitionEpsilon = 1e-7;
    Director();
    ~Director();
    void startTransition();
    void finishTransition();
    void stepTree(Node* root, double dt);

    void dropOverlay();

    std::unique_ptr<Scene> running_, outgoing_, pending_;
    std::unique_ptr<Node> overlay_;
    float pendingFade_ = 0;
    bool hasPending_ = false;
    double transitionLength_ = 0, transitionElapsed_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Node*> walk_;
    // getWork()'s walk, kept so that asking every frame allocates nothing.
    mutable std::vector<Node*> workWalk_;
    std::unique_ptr<EventDispatcher> dispatcher_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<View> view_;
    std::function<void()> onBackground_, onForeground_;
    double interval_ = 1.0 / 60;
    double totalTime_ = 0;
    uint64_t frames_ = 0;
    bool animating_ = true, paused_ = false, ended_ = false, displayStats_ = false;
    bool inBackground_ = false;
};

}  // namespace eng
