#pragma once
#include <memory>

#include "engine/Action.h"
#include "engine/Types.h"

// The simple timed actions: wait, move, scale, rotate, fade, and the camera-orbit turn.
// "To" actions read the target's value when they start; "By" actions add to it.
namespace eng {

class DelayTime : public ActionInterval {
public:
    using ActionInterval::ActionInterval;
    static std::unique_ptr<DelayTime> create(double d) { return std::make_unique<DelayTime>(d); }
    void update(float) override {}
    double stillFor() const override { return done_ || duration_ <= elapsed_ ? 0 : duration_ - elapsed_; }
};

class MoveTo : public ActionInterval {
public:
    MoveTo(double d, Vec2 to) : ActionInterval(d), dest_(to) {}
    static std::unique_ptr<MoveTo> create(double d, Vec2 to) { return std::make_unique<MoveTo>(d, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 dest_, from_, to_, prev_;
};

class MoveBy : public ActionInterval {
public:
    MoveBy(double d, Vec2 by) : ActionInterval(d), by_(by) {}
    static std::unique_ptr<MoveBy> create(double d, Vec2 by) { return std::make_unique<MoveBy>(d, by); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 from_, by_, prev_;
};

class ScaleTo : public ActionInterval {
public:
    ScaleTo(double d, float sx, float sy) : ActionInterval(d), toX_(sx), toY_(sy) {}
    static std::unique_ptr<ScaleTo> create(double d, float s) { return std::make_unique<ScaleTo>(d, s, s); }
    static std::unique_ptr<ScaleTo> create(double d, float sx, float sy) {
        return std::make_unique<ScaleTo>(d, sx, sy);
    }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turns to an absolute angle the short way round (at most 180 degrees).
class RotateTo : public ActionInterval {
public:
    RotateTo(double d, float degrees) : ActionInterval(d), to_(degrees) {}
    static std::unique_ptr<RotateTo> create(double d, float deg) { return std::make_unique<RotateTo>(d, deg); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, to_, delta_ = 0;
};

class RotateBy : public ActionInterval {
public:
    RotateBy(double d, float degrees) : ActionInterval(d), by_(degrees) {}
    static std::unique_ptr<RotateBy> create(double d, float deg) { return std::make_unique<RotateBy>(d, deg); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0, by_;
};

class FadeTo : public ActionInterval {
public:
    FadeTo(double d, uint8_t opacity) : ActionInterval(d), to_(opacity) {}
    static std::unique_ptr<FadeTo> create(double d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t from_ = 255, to_;
};

// Fades from the current opacity to 255.
class FadeIn : public FadeTo {
public:
    explicit FadeIn(double d) : FadeTo(d, 255) {}
    static std::unique_ptr<FadeIn> create(double d) { return std::make_unique<FadeIn>(d); }
};

// Fades from the current opacity to 0.
class FadeOut : public FadeTo {
public:
    explicit FadeOut(double d) : FadeTo(d, 0) {}
    static std::unique_ptr<FadeOut> create(double d) { return std::make_unique<FadeOut>(d); }
};

// Tints from the current colour to another.
class TintTo : public ActionInterval {
public:
    TintTo(double d, Color3B to) : ActionInterval(d), to_(to) {}
    static std::unique_ptr<TintTo> create(double d, Color3B to) { return std::make_unique<TintTo>(d, to); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

// A turn of a camera orbiting the node on a sphere. Only the angle about the vertical axis
// (z, from angleZ to angleZ + deltaZ) is drawn: the node is squashed horizontally by
// |cos(angle)|, so it is face-on at 0 and 180 and edge-on at 90 and 270. Radius and the x
// angle are kept for the callers' sake and do not change the picture.
class OrbitCamera : public ActionInterval {
public:
    OrbitCamera(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                float angleX, float deltaAngleX);
    static std::unique_ptr<OrbitCamera> create(double d, float radius, float deltaRadius, float angleZ,
                                               float deltaAngleZ, float angleX, float deltaAngleX) {
        return std::make_unique<OrbitCamera>(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                             deltaAngleX);
    }
    void update(float t) override;

private:
    float angleZ_, deltaZ_;
};

}  // namespace eng
