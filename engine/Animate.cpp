/*
 * Plays a list of sheet frames on a sprite. Stepping turns the elapsed time into a frame index,
 * wraps it for loops, and changes the texture only when the index differs from the one shown.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace eng {

// Shares ownership of the sheet. A negative delay becomes 0 and fewer than one loop becomes 1.
Animation::Animation(Texture2D* sheet, std::vector<Rect> frames, float delayPerFrame, int loops)
    : sheet_(sheet ? sheet->shared_from_this() : nullptr), frames_(std::move(frames)),
      delay_(delayPerFrame < 0 ? 0 : delayPerFrame), loops_(loops < 1 ? 1 : loops) {}

Animate::Animate(const Animation& animation) : animation_(animation) {}

void Animate::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    // No frame counts as shown yet, so a restart applies frame 0 again.
    shown_ = -1;
    showFrame(0);
}

void Animate::showFrame(size_t index) {
    const auto& frames = animation_.getFrames();
    if (frames.empty() || long(index) == shown_) return;
    shown_ = long(index);
    // On a target that is not a Sprite time still runs, but nothing is drawn.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setTexture(animation_.getTexture(), frames[index]);
}

void Animate::step(double dt) {
    if (done_) return;
    elapsed_ += dt;
    const auto& frames = animation_.getFrames();
    const double total = animation_.getDuration();
    if (frames.empty() || elapsed_ + kTimeEpsilon >= total) {
        // A long step may jump past the end; the last frame is still left showing.
        if (!frames.empty()) showFrame(frames.size() - 1);
        finish(std::max(0.0, elapsed_ - total));
        return;
    }
    // With 4 frames of 0.1 seconds, 0.75 seconds is unit 7, which wraps to frame 3.
    const auto unit = size_t(std::floor(elapsed_ / animation_.getDelayPerUnit() + kTimeEpsilon));
    showFrame(unit % frames.size());
}

}  // namespace eng
