#pragma once

// A listener is bound to one node (its scene-graph priority): it hears events only while
// that node is in the running scene and not paused, and the front-most node hears first.
// The event dispatcher owns registered listeners.
namespace eng {

class Node;

class EventListener {
public:
    enum class Kind { Touch, Keyboard };
    explicit EventListener(Kind k) : kind_(k) {}
    virtual ~EventListener() = default;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    Kind getKind() const { return kind_; }
    Node* getNode() const { return node_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Dispatcher side.
    void bind(Node* node) { node_ = node; }
    bool isRemoved() const { return removed_; }
    void markRemoved() { removed_ = true; }

private:
    Kind kind_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

}  // namespace eng
