#pragma once
#include <memory>
#include <vector>

#include "engine/KeyboardListener.h"
#include "engine/TouchListener.h"
#include "engine/Types.h"

// Delivers touches and keys to listeners in scene-graph order: the node drawn last (the
// front-most) hears first. Handlers may add or remove listeners and nodes while an event is
// being delivered; a listener removed on the way hears nothing more.
namespace eng {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // Takes ownership; returns the observer to keep for removeEventListener.
    template <class L> L* addEventListenerWithSceneGraphPriority(std::unique_ptr<L> listener, Node* node) {
        L* raw = listener.get();
        if (raw) add(std::move(listener), node);
        return raw;
    }
    void removeEventListener(EventListener* listener);
    void removeEventListenersForNode(Node* node);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Input from the host, already in design coordinates.
    void touchBegan(int id, Vec2 p);
    void touchMoved(int id, Vec2 p);
    void touchEnded(int id, Vec2 p);
    void touchCancelled(int id, Vec2 p);
    // Cancels every touch in progress (scene change, going to the background).
    void cancelAllTouches();
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);
    // While disabled (a scene transition) input is dropped.
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

private:
    enum class Phase { Moved, Ended, Cancelled };
    void add(std::unique_ptr<EventListener> listener, Node* node);
    std::vector<EventListener*> ordered(EventListener::Kind kind);
    bool hears(const EventListener* l) const;
    void follow(int id, Vec2 p, Phase phase);
    void purge();

    std::vector<std::unique_ptr<EventListener>> listeners_;
    struct Active;
    std::vector<std::shared_ptr<Active>> touches_;
    int depth_ = 0;
    bool enabled_ = true;
};

}  // namespace eng
