#pragma once
#include <memory>

// The base of every timed action.
//
// Time flows into an action only through step(dt). An action that finishes inside a step
// keeps the part of dt it did not need (leftover()), and the composite actions hand that
// rest to whatever comes next, so a sequence's total time is exact whatever the frame length
// and an instant action runs in the very frame its turn comes. A finite action with
// duration 0 completes on its first step.
namespace eng {

class Node;

class Action {
public:
    virtual ~Action() = default;
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    // (Re)starts the action on a target; composite actions restart their parts.
    virtual void startWithTarget(Node* target);
    // Advances by dt seconds (dt >= 0).
    virtual void step(double dt) = 0;
    virtual bool isDone() const { return done_; }
    // Time of the last step that the action did not use because it finished.
    double leftover() const { return leftover_; }
    // Called when the action is stopped early or taken off its node.
    virtual void stop() {}
    // Seconds the action takes; negative for ones that never end.
    virtual double getDuration() const = 0;
    // Seconds from now through which stepping it changes nothing and calls nothing (what is
    // left of a wait at the head of what remains); 0 when the next step may change something.
    // A host with nothing else to do may sleep that long.
    virtual double stillFor() const { return 0; }

    // A slow looping motion a waiting screen shows for as long as it waits (a pulse, a bob, a
    // drifting ornament). A window host may show those at a lower frame rate while nothing
    // else moves; the motion's timing stays the same.
    void setAmbient(bool on) { ambient_ = on; }
    bool isAmbient() const { return ambient_; }

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // An action stopped by its node (or inside a stopped composite) must not touch its
    // target again, even if it is in the middle of a step.
    bool isCancelled() const;
    void cancel() { cancelled_ = true; }
    void setOwner(const Action* owner) { owner_ = owner; }

protected:
    void finish(double leftover) {
        done_ = true;
        leftover_ = leftover;
    }
    Node* target_ = nullptr;
    bool done_ = false;
    double leftover_ = 0;

private:
    int tag_ = -1;
    bool cancelled_ = false;
    bool ambient_ = false;
    const Action* owner_ = nullptr;
};

// An action that takes time and maps its progress 0..1 onto the target through update().
class ActionInterval : public Action {
public:
    explicit ActionInterval(double duration);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    double getDuration() const override { return duration_; }
    double getElapsed() const { return elapsed_; }
    // t is the progress, 0 at the start and exactly 1 at the end.
    virtual void update(float t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
};

// An action that happens at once.
class ActionInstant : public Action {
public:
    void step(double dt) override;
    double getDuration() const override { return 0; }
    virtual void execute() = 0;
};

// Sub-step comparisons allow this much rounding of accumulated frame times.
inline constexpr double kTimeEpsilon = 1e-7;

}  // namespace eng
