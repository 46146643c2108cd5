/*
 * Drives the engine's frame. A tick starts a pending scene change, steps the outgoing scene, the
 * running scene and the overlay, advances the fade and the audio clock, and then frees what was
 * removed. Scenes move from pending_ to running_, and during a fade the old one waits in outgoing_
 * until finishTransition() takes it out. Removed nodes go through releaseLater() into graveyard_,
 * so pointers held by a walk in progress stay valid until releasePending() ends the tick. Drawing
 * only reads the state the tick has left.
 */
#include "engine/Director.h"

#include "engine/AudioEngine.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "engine/TextCache.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

namespace eng {

Director* Director::getInstance() {
    // Never destroyed: nodes released during exit still reach the dispatcher.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : dispatcher_(std::make_unique<EventDispatcher>()), textures_(std::make_unique<TextureCache>()),
      texts_(std::make_unique<TextCache>()) {}

Director::~Director() = default;

// With a scene already running this becomes a replacement without a fade, carried out now instead
// of at the next tick.
void Director::runWithScene(std::unique_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene), 0);
        startTransition();
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
    if (!scene) return;
    // A second request before the tick wins. The scene it displaces was never entered, so it is
    // released without onExit or cleanup.
    if (pending_) releaseLater(std::move(pending_));
    pending_ = std::move(scene);
    pendingFade_ = fadeSeconds;
    hasPending_ = true;
}

void Director::startTransition() {
    hasPending_ = false;
    if (!pending_) return;
    // A fade still under way is completed first, so its old scene gets onExit and its incoming one
    // hears the end of its transition before being replaced in turn.
    if (outgoing_) finishTransition();
    dispatcher_->cancelAllTouches();
    std::unique_ptr<Scene> old = std::move(running_);
    running_ = std::move(pending_);
    // Without an old scene there is nothing to fade from, so the new one enters at once whatever
    // fade was asked for.
    if (pendingFade_ > 0 && old) {
        // The old scene stays entered through the fade and goes on being stepped; onExit and
        // cleanup wait for finishTransition().
        outgoing_ = std::move(old);
        outgoing_->onExitTransitionDidStart();
        transitionLength_ = pendingFade_;
        transitionElapsed_ = 0;
        dispatcher_->setEnabled(false);
        running_->onEnter();
        return;
    }
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        releaseLater(std::move(old));
    }
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
    if (outgoing_) {
        outgoing_->onExit();
        outgoing_->cleanup();
        releaseLater(std::move(outgoing_));
    }
    // The length is zeroed and input enabled before the call-back, so the scene no longer sees
    // itself in transition there.
    transitionLength_ = transitionElapsed_ = 0;
    dispatcher_->setEnabled(true);
    if (running_) running_->onEnterTransitionDidFinish();
}

// The returned pointer is borrowed and is null when the overlay was only removed.
Node* Director::setOverlay(std::unique_ptr<Node> overlay) {
    dropOverlay();
    overlay_ = std::move(overlay);
    if (overlay_) overlay_->onEnter();
    return overlay_.get();
}

void Director::dropOverlay() {
    if (!overlay_) return;
    overlay_->onExit();
    overlay_->cleanup();
    releaseLater(std::move(overlay_));
}

void Director::collectInputOrder(std::vector<Node*>& out) const {
    if (running_) running_->collectInDrawOrder(out);
    if (overlay_) overlay_->collectInDrawOrder(out);
}

// Steps a list taken before any call-back runs, so a node added during the walk waits for the next
// tick.
void Director::stepTree(Node* root, double dt) {
    walk_.clear();
    root->collectInDrawOrder(walk_);
    // A node removed by an earlier node's call-back is no longer running and is skipped;
    // it stays allocated until releasePending().
    for (Node* n : walk_) {
        if (!n->isRunning() || !n->hasWork()) continue;
        n->stepTimers(dt);
        n->stepActions(dt);
    }
}

void Director::tick(double dt) {
    if (dt < 0) dt = 0;
    if (hasPending_) startTransition();
    if (!paused_) {
        if (outgoing_) stepTree(outgoing_.get(), dt);
        if (running_) stepTree(running_.get(), dt);
        if (overlay_) stepTree(overlay_.get(), dt);
        if (outgoing_) {
            transitionElapsed_ += dt;
            // The tolerance absorbs rounding: thirty steps of 1/60 s may sum to just under 0.5,
            // which would otherwise hold a 0.5 s fade for one more tick.
            if (transitionElapsed_ + kTransitionEpsilon >= transitionLength_) finishTransition();
        }
    }
    // Outside the pause check, so sounds run on and end while the director is paused.
    AudioEngine::update(dt);
    totalTime_ += dt;
    ++frames_;
    releasePending();
}

void Director::drawScene() {
    if (!view_) return;
    view_->beginFrame();
    RenderContext ctx(*view_);
    const Affine identity;
    if (outgoing_ && transitionLength_ > 0) {
        // For a 0.5 s fade, 0.125 s elapsed gives t = 0.25, the old scene and dark = 0.5, so alpha
        // 128. At t = 0.5 the black is opaque, which hides the switch of scenes.
        const double t = transitionElapsed_ / transitionLength_;
        Scene* shown = t < 0.5 ? outgoing_.get() : running_.get();
        if (shown) shown->visit(ctx, identity, 255, Color3B{});
        if (overlay_) overlay_->visit(ctx, identity, 255, Color3B{});
        const double dark = t < 0.5 ? t * 2 : (1 - t) * 2;
        const QuadVertex full[4] = {{{0, 0}, {0, 0}},
                                    {{kDesignWidth, 0}, {1, 0}},
                                    {{kDesignWidth, kDesignHeight}, {1, 1}},
                                    {{0, kDesignHeight}, {0, 1}}};
        const double a = dark < 0 ? 0 : dark > 1 ? 1 : dark;
        ctx.quad(nullptr, full, Color4B{0, 0, 0, uint8_t(a * 255 + 0.5)});
    } else {
        if (running_) running_->visit(ctx, identity, 255, Color3B{});
        if (overlay_) overlay_->visit(ctx, identity, 255, Color3B{});
    }
    view_->endFrame();
    view_->purgeTextures();
}

Work Director::getWork() const {
    Work w;
    // Set before the pause check, so a waiting scene change is reported even while paused; node
    // work is not.
    if (hasPending_ || transitionLength_ > 0) w.moving = true;
    if (paused_) return w;
    std::vector<Node*>& nodes = workWalk_;
    nodes.clear();
    if (outgoing_) outgoing_->collectInDrawOrder(nodes);
    if (running_) running_->collectInDrawOrder(nodes);
    if (overlay_) overlay_->collectInDrawOrder(nodes);
    for (const Node* n : nodes)
        if (n->hasWork()) n->addWork(w);
    return w;
}

void Director::mainLoop(double dt) {
    tick(dt);
    if (animating_ && view_) {
        drawScene();
        view_->present();
    }
}

void Director::setBackgroundHooks(std::function<void()> enteredBackground, std::function<void()> willEnterForeground) {
    onBackground_ = std::move(enteredBackground);
    onForeground_ = std::move(willEnterForeground);
}

void Director::enterBackground() {
    if (inBackground_) return;
    // Set before the hook runs, so a nested call returns early and the hook fires once until the
    // foreground returns.
    inBackground_ = true;
    dispatcher_->cancelAllTouches();
    if (onBackground_) onBackground_();
}

void Director::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (onForeground_) onForeground_();
}

void Director::setView(std::unique_ptr<View> view) {
    // Textures hold no renderer state of their own, so swapping views is safe.
    view_ = std::move(view);
}

void Director::releaseLater(std::unique_ptr<Node> node) {
    if (node) graveyard_.push_back(std::move(node));
}

void Director::releasePending() {
    // Releasing a node can release more (its destructor may remove others); loop until dry.
    while (!graveyard_.empty()) {
        // The swap lets destructors push into an empty graveyard_ while the batch is being
        // cleared, rather than into the vector under destruction.
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(graveyard_);
        batch.clear();
    }
}

void Director::reset() {
    hasPending_ = false;
    dropOverlay();
    if (pending_) releaseLater(std::move(pending_));
    if (outgoing_) {
        outgoing_->onExit();
        outgoing_->cleanup();
        releaseLater(std::move(outgoing_));
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
        releaseLater(std::move(running_));
    }
    // Nodes are freed while the dispatcher and caches are still filled, since their destructors
    // may reach the dispatcher; listeners and textures go afterwards.
    releasePending();
    dispatcher_->removeAllEventListeners();
    dispatcher_->setEnabled(true);
    textures_->removeAllTextures();
    texts_->clear();
    AudioEngine::stopAll();
    onBackground_ = onForeground_ = nullptr;
    transitionLength_ = transitionElapsed_ = 0;
    totalTime_ = 0;
    frames_ = 0;
    interval_ = 1.0 / 60;
    animating_ = true;
    paused_ = ended_ = inBackground_ = displayStats_ = false;
}

}  // namespace eng
