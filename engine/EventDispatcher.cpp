/*
 * Delivers touches and keys to the listeners it owns, front-most node first. A touch is offered on
 * its beginning, and the listeners that accept it are remembered as claimers, which alone receive
 * its moves and its end or cancel; keys go to each listener in turn until one stops the event.
 * Handlers may remove listeners or scenes during delivery, so removal only marks them, and a depth
 * counter holds back the actual deletion until the outermost delivery has returned.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace eng {

// A touch in progress with its claimers, in the order they accepted it. It is shared so that a
// delivery can keep it alive after it leaves the list.
struct EventDispatcher::Active {
    Active(int id, Vec2 p) : touch(id, p) {}
    Touch touch;
    std::vector<TouchListener*> claimers;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::add(std::unique_ptr<EventListener> listener, Node* node) {
    listener->bind(node);
    listeners_.push_back(std::move(listener));
}

// Matches by address among owned listeners, so an unknown pointer does nothing. Called from inside
// a handler, it leaves the listener allocated until delivery ends.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    for (auto& l : listeners_)
        if (l.get() == listener) l->markRemoved();
    purge();
}

void EventDispatcher::removeEventListenersForNode(Node* node) {
    bool any = false;
    for (auto& l : listeners_) {
        if (l->getNode() != node) continue;
        l->markRemoved();
        any = true;
    }
    if (any) purge();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& l : listeners_) l->markRemoved();
    touches_.clear();
    purge();
}

size_t EventDispatcher::listenerCount() const {
    return size_t(std::count_if(listeners_.begin(), listeners_.end(),
                                [](const std::unique_ptr<EventListener>& l) { return !l->isRemoved(); }));
}

void EventDispatcher::purge() {
    // While an event is being delivered the listeners stay allocated; they are only marked.
    if (depth_ > 0) return;
    // Claimers are raw pointers into the listener list, so they are dropped first; reversing the
    // two steps would read freed listeners.
    for (auto& a : touches_)
        std::erase_if(a->claimers, [](TouchListener* l) { return l->isRemoved(); });
    std::erase_if(listeners_, [](const std::unique_ptr<EventListener>& l) { return l->isRemoved(); });
}

// Decides whether a listener may be called right now. Delivery loops ask again before each call,
// because an earlier handler may have removed, disabled or paused it.
bool EventDispatcher::hears(const EventListener* l) const {
    const Node* n = l->getNode();
    return !l->isRemoved() && l->isEnabled() && n && n->isRunning() && !n->isPaused();
}

// Lists the audible listeners of one kind by the draw position of their nodes. With nodes A, B, C
// drawn in that order the ranks are 0, 1, 2, so C's listeners come first. Listeners whose node is
// not in the input order are left out.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Kind kind) {
    std::vector<EventListener*> out;
    std::vector<Node*> order;
    Director::getInstance()->collectInputOrder(order);
    if (order.empty()) return out;
    std::unordered_map<const Node*, size_t> rank;
    rank.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
    std::vector<std::pair<size_t, EventListener*>> found;
    for (auto& l : listeners_) {
        if (l->getKind() != kind || !hears(l.get())) continue;
        auto it = rank.find(l->getNode());
        if (it != rank.end()) found.emplace_back(it->second, l.get());
    }
    // Front-most (drawn last) first; listeners of one node keep their registration order.
    std::stable_sort(found.begin(), found.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.second);
    return out;
}

void EventDispatcher::touchBegan(int id, Vec2 p) {
    if (!enabled_) return;
    // A touch with the same id that never ended (a lost release) is cancelled first.
    for (auto& a : touches_)
        if (a->touch.getId() == id) {
            touchCancelled(id, a->touch.getLocation());
            // The cancel erased this entry from the list being walked, so the loop must not
            // continue.
            break;
        }
    auto active = std::make_shared<Active>(id, p);
    ++depth_;
    for (EventListener* l : ordered(EventListener::Kind::Touch)) {
        auto* t = static_cast<TouchListener*>(l);
        if (!hears(t) || !t->onTouchBegan) continue;
        Event e(Event::Type::Touch);
        // A refusal passes the touch on to the next listener, unless the handler also stopped the
        // event.
        if (!t->onTouchBegan(&active->touch, &e)) {
            if (e.isStopped()) break;
            continue;
        }
        active->claimers.push_back(t);
        // A claimer that does not swallow lets listeners behind it claim the same touch too.
        if (t->isSwallowTouches() || e.isStopped()) break;
    }
    --depth_;
    // A touch nobody claimed is not kept, so its later moves and end find nothing and are ignored.
    // Storing it before the purge lets the purge drop a claimer removed during delivery.
    if (!active->claimers.empty()) touches_.push_back(active);
    purge();
}

// Sends a move, end or cancel to the claimers of one touch; an unknown id does nothing.
void EventDispatcher::follow(int id, Vec2 p, Phase phase) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [id](const std::shared_ptr<Active>& a) { return a->touch.getId() == id; });
    if (it == touches_.end()) return;
    std::shared_ptr<Active> active = *it;
    // An ending touch leaves the list before its handlers run, so a handler that cancels all
    // touches cannot have it delivered a second time. The local shared pointer keeps it valid
    // meanwhile.
    if (phase != Phase::Moved) touches_.erase(it);
    active->touch.moveTo(p);
    ++depth_;
    const std::vector<TouchListener*> claimers = active->claimers;
    for (TouchListener* t : claimers) {
        if (!hears(t)) continue;
        Event e(Event::Type::Touch);
        const auto& fn = phase == Phase::Moved   ? t->onTouchMoved
                         : phase == Phase::Ended ? t->onTouchEnded
                                                 : t->onTouchCancelled;
        if (fn) fn(&active->touch, &e);
        if (e.isStopped()) break;
    }
    --depth_;
    purge();
}

void EventDispatcher::touchMoved(int id, Vec2 p) {
    if (enabled_) follow(id, p, Phase::Moved);
}

void EventDispatcher::touchEnded(int id, Vec2 p) {
    // An end is delivered even while input is off, so no listener is left holding a touch.
    follow(id, p, enabled_ ? Phase::Ended : Phase::Cancelled);
}

void EventDispatcher::touchCancelled(int id, Vec2 p) { follow(id, p, Phase::Cancelled); }

void EventDispatcher::cancelAllTouches() {
    // Takes the front entry afresh each round, because a cancel erases it and its handlers may
    // change the list.
    while (!touches_.empty()) {
        const Touch& t = touches_.front()->touch;
        touchCancelled(t.getId(), t.getLocation());
    }
}

// Keys have no claimers: the order is worked out anew for each press, and a listener without a
// handler is passed over.
void EventDispatcher::keyPressed(KeyCode k) {
    if (!enabled_) return;
    ++depth_;
    for (EventListener* l : ordered(EventListener::Kind::Keyboard)) {
        auto* kl = static_cast<KeyboardListener*>(l);
        if (!hears(kl) || !kl->onKeyPressed) continue;
        Event e(Event::Type::Keyboard);
        kl->onKeyPressed(k, &e);
        if (e.isStopped()) break;
    }
    --depth_;
    purge();
}

void EventDispatcher::keyReleased(KeyCode k) {
    if (!enabled_) return;
    ++depth_;
    for (EventListener* l : ordered(EventListener::Kind::Keyboard)) {
        auto* kl = static_cast<KeyboardListener*>(l);
        if (!hears(kl) || !kl->onKeyReleased) continue;
        Event e(Event::Type::Keyboard);
        kl->onKeyReleased(k, &e);
        if (e.isStopped()) break;
    }
    --depth_;
    purge();
}

}  // namespace eng
