#pragma once
#include <memory>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

// Frame animation: a list of rectangles of one sheet shown in turn on a sprite.
namespace eng {

class Texture2D;

// A value: copy it freely. The texture is shared, so the animation keeps it alive.
class Animation {
public:
    Animation() = default;
    Animation(Texture2D* sheet, std::vector<Rect> frames, float delayPerFrame, int loops = 1);
    Texture2D* getTexture() const { return sheet_.get(); }
    const std::vector<Rect>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    int getLoops() const { return loops_; }
    void setLoops(int loops) { loops_ = loops; }
    double getDuration() const { return double(delay_) * frames_.size() * loops_; }

private:
    std::shared_ptr<Texture2D> sheet_;
    std::vector<Rect> frames_;
    float delay_ = 0;
    int loops_ = 1;
};

// Plays an animation on a Sprite target (other targets are left alone): frame i shows from
// i * delay; the last frame stays when it ends.
class Animate : public Action {
public:
    explicit Animate(const Animation& animation);
    static std::unique_ptr<Animate> create(const Animation& animation) {
        return std::make_unique<Animate>(animation);
    }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    double getDuration() const override { return animation_.getDuration(); }
    const Animation& getAnimation() const { return animation_; }

private:
    void showFrame(size_t index);
    Animation animation_;
    double elapsed_ = 0;
    long shown_ = -1;
};

}  // namespace eng
