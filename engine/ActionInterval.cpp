/*
 * Maps progress from 0 to 1 onto a node's position, scale, rotation, opacity, colour or orbit
 * angle. Starting captures the node's current value where one is needed, and each update computes
 * the new value from that start. A non-null target is required.
 */
#include "engine/ActionInterval.h"

#include <cmath>

#include "engine/Node.h"

namespace eng {

namespace {
float lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds to the nearest step, so halfway from 0 to 255 is 128, not 127.
uint8_t lerp8(uint8_t a, uint8_t b, float t) { return uint8_t(std::lround(lerp(float(a), float(b), t))); }
}  // namespace

// Moves add only their own progress to the position, so two moves on one node add up.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
    // update() shifts to_, so a restart must take the goal afresh from dest_.
    to_ = dest_;
    prev_ = from_;
}

void MoveTo::update(float t) {
    // Whatever else moved the node since the last update is added to both ends. Going from 0 to
    // 100, halfway is 50; if another move has pushed the node to 60, the path becomes 10 to 110
    // and ends at 110.
    const Vec2 drift = target_->getPosition() - prev_;
    from_ = from_ + drift;
    to_ = to_ + drift;
    prev_ = Vec2(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
    target_->setPosition(prev_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getPosition();
    prev_ = from_;
}

void MoveBy::update(float t) {
    // Same drift rule as MoveTo; only the start needs shifting, since the goal is relative to it.
    from_ = from_ + (target_->getPosition() - prev_);
    prev_ = from_ + by_ * t;
    target_->setPosition(prev_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

// Written outright, unlike the moves: of two scale actions on one node, the one updated last wins.
void ScaleTo::update(float t) { target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t)); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getRotation();
    // fmod keeps the sign, so d lies between -360 and 360 and one correction is enough. From 10 to
    // 350 gives 340, which becomes -20.
    float d = std::fmod(to_ - from_, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    delta_ = d;
}

void RotateTo::update(float t) { target_->setRotation(from_ + delta_ * t); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(from_ + by_ * t); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(lerp8(from_, to_, t)); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor(Color3B{lerp8(from_.r, to_.r, t), lerp8(from_.g, to_.g, t), lerp8(from_.b, to_.b, t)});
}

OrbitCamera::OrbitCamera(double d, float, float, float angleZ, float deltaAngleZ, float, float)
    : ActionInterval(d), angleZ_(angleZ), deltaZ_(deltaAngleZ) {}

void OrbitCamera::update(float t) {
    // Whole turns are face-on again; keep the stored angle small.
    target_->setOrbitAngle(std::fmod(angleZ_ + deltaZ_ * t, 360.0f));
}

}  // namespace eng
