#pragma once
#include <functional>
#include <memory>

#include "engine/Animate.h"
#include "engine/Types.h"

namespace eng {
class Action;
class DrawNode;
class Label;
class Node;
class Sprite;
class Texture2D;
}  // namespace eng

// Anchor codes of sprites and labels: the low hexadecimal digit picks the horizontal anchor,
// the next one the vertical anchor. Callers combine them freely (0x21 is right, centred
// vertically), so every function below takes the code as a plain int.
enum ALIGN_TYPE : int {
    ALIGN_LEFT = 0x00,
    ALIGN_BOTTOM = 0x00,
    ALIGN_RIGHT = 0x01,
    ALIGN_HCENTER = 0x02,
    ALIGN_TOP = 0x10,
    ALIGN_VCENTER = 0x20,
    ALIGN_CENTER = 0x22,
};

// The drawing toolkit every screen uses: textures by directory and file name, sprites cut out
// of sheets, TrueType labels, frame animations laid out in a grid, actions at a chosen speed,
// delayed calls and the dimming blind behind popups. Holds no state the game relies on.
class CDraw {
public:
    static CDraw* GetInstance();

    CDraw(const CDraw&) = delete;
    CDraw& operator=(const CDraw&) = delete;

    // dir + fileName through the texture cache, so every image is read once per process.
    // Null (and a log line) for a missing image or a path longer than 255 characters.
    eng::Texture2D* GetTexture(const char* dir, const char* fileName);

    static eng::Vec2 getAnchorPoint(int align);

    // A sprite showing `rect` of the texture, added to `parent`. A null texture gives an empty
    // sprite, so the caller's later calls on it stay harmless. Scale is applied only when it is
    // not exactly 1, the tag only when >= 0, the z-order only when >= -998. Null only when
    // there is no parent to own the sprite.
    eng::Sprite* createSpriteWithTexture(eng::Node* parent, eng::Texture2D* texture, const eng::Rect& rect,
                                         int align, int tag, int zOrder, bool visible, float scale);
    // The form the screens use: no tag, default z-order, placed at `pos`.
    eng::Sprite* createSpriteWithTexture(eng::Node* parent, eng::Texture2D* texture, const eng::Rect& rect,
                                         eng::Vec2 pos, int align, bool visible, float scale);

    // A label with no fixed box (text aligned left/top inside it), anchored by `align`, placed
    // at (x, y). Null if the label could not be made. The first form hands the label to the
    // caller; the second adds it to `parent`.
    static std::unique_ptr<eng::Label> DrawText(const char* text, float x, float y, const char* fontFile,
                                                float fontSize, eng::Color4B color, int align);
    static eng::Label* DrawText(eng::Node* parent, const char* text, float x, float y, const char* fontFile,
                                float fontSize, eng::Color4B color, int align);

    // An empty sprite (no texture) as a holder or a frame-animation target. z-order and tag
    // are applied when >= 0.
    eng::Sprite* makeDefaultSprite(eng::Node* parent, float x, float y, bool visible, int tag, int zOrder);

    // Runs the action on the node, inside a speed wrapper with `speed` when useSpeed (2 plays it
    // twice as fast). A speed that is not a positive number would stall the action for ever,
    // so it is logged and taken as 1. Returns the action that runs on the node.
    eng::Action* makeActionSpeed(eng::Node* node, std::unique_ptr<eng::Action> action, bool useSpeed,
                                 float speed);
    // Calls fn after `delay` seconds (divided by speed when useSpeed). Stopping the node's
    // actions, or the node leaving the scene, cancels the call.
    eng::Action* delay_and_callfunc(eng::Node* node, float delay, std::function<void()> fn,
                                    bool useSpeed = false, float speed = 1.0f);
    eng::Action* delay_and_callfuncN(eng::Node* node, float delay, std::function<void(eng::Node*)> fn,
                                     bool useSpeed = false, float speed = 1.0f);

    // Frames of a sheet laid out left to right, then down: frame i is the w x h rectangle at
    // (x0 + w * (i mod columns), y0 + h * (i / columns)), played `loops` times with `delay`
    // seconds per frame.
    eng::Animation eff_make_animation(eng::Texture2D* sheet, int frames, int w, int h, int columns,
                                      int loops, float delay, int x0 = 0, int y0 = 0);
    // The same animation as an action for a sprite; loops < 1 repeats it for ever.
    std::unique_ptr<eng::Action> eff_make_animate(eng::Texture2D* sheet, int frames, int w, int h,
                                                  int columns, int loops, float delay, int x0 = 0,
                                                  int y0 = 0);

    // A filled rectangle (x, y)-(x + width, y + height) in `color` without a border, added to
    // `parent`: the dimming blind behind popups and the black of the advert scene.
    eng::DrawNode* make_blind(eng::Node* parent, float x, float y, float width, float height,
                              eng::Color4F color);

private:
    CDraw() = default;
};
