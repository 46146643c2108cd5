/*
 * Builds textures, sprites, labels, blinds, frame animations and timed actions on top of the
 * engine. The node builders follow one path: check the parent, create the node in a unique_ptr,
 * set it up, then move it into the parent, which owns it while the caller keeps a raw pointer.
 * Delayed calls pass through makeActionSpeed, the one place here that starts an action on a node.
 * A missing parent, node, action or font is logged and answered with null, while a bad speed or
 * column count is logged and replaced by 1.
 */
#include "app/CDraw.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Speed.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace {

// Longest directory + file name the game ever builds; longer ones are refused, never cut.
constexpr size_t kMaxPathLength = 255;

// -999 means "keep the engine's z-order"; -998 and above are applied.
constexpr int kKeepZOrder = -999;

float CheckedSpeed(float speed)
{
    // isfinite turns away NaN and infinity, the comparison zero and negatives, so -0.5 comes back
    // as 1.
    if (std::isfinite(speed) && speed > 0.0f) return speed;
    NuriLog("CDraw: speed factor %g is not a positive number, using 1", static_cast<double>(speed));
    return 1.0f;
}

}  // namespace

CDraw* CDraw::GetInstance()
{
    // Built on the first call and kept until the process ends, so callers must not delete the
    // pointer.
    static CDraw instance;
    return &instance;
}

eng::Texture2D* CDraw::GetTexture(const char* dir, const char* fileName)
{
    if (dir == nullptr || fileName == nullptr) {
        NuriLog("CDraw: texture asked without a directory or file name");
        return nullptr;
    }
    // No separator is added, so dir has to end with its own slash: "img/" and "a.png" give
    // "img/a.png".
    std::string path = std::string(dir) + fileName;
    // size() counts bytes, not letters; a path of exactly 255 still passes.
    if (path.size() > kMaxPathLength) {
        NuriLog("CDraw: texture path longer than %zu characters: %s", kMaxPathLength, path.c_str());
        return nullptr;
    }
    return eng::Director::getInstance()->getTextureCache()->addImage(path);
}

eng::Vec2 CDraw::getAnchorPoint(int align)
{
    // The centre bit is tested before the edge bit and wins if both are set; left and bottom are
    // 0, so they are what remains. Code 0x21 has no 0x02 but has 0x01, giving x = 1, and its 0x20
    // gives y = 0.5.
    float x = (align & ALIGN_HCENTER) ? 0.5f : (align & ALIGN_RIGHT) ? 1.0f : 0.0f;
    float y = (align & ALIGN_VCENTER) ? 0.5f : (align & ALIGN_TOP) ? 1.0f : 0.0f;
    return {x, y};
}

eng::Sprite* CDraw::createSpriteWithTexture(eng::Node* parent, eng::Texture2D* texture, const eng::Rect& rect,
                                            int align, int tag, int zOrder, bool visible, float scale)
{
    if (parent == nullptr) {
        NuriLog("CDraw: sprite without a parent is not made");
        return nullptr;
    }
    std::unique_ptr<eng::Sprite> sprite =
        texture ? eng::Sprite::createWithTexture(texture, rect) : eng::Sprite::create();
    sprite->setAnchorPoint(getAnchorPoint(align));
    sprite->setVisible(visible);
    if (scale != 1.0f) sprite->setScale(scale);
    if (tag >= 0) sprite->setTag(tag);
    if (zOrder > kKeepZOrder) sprite->setLocalZOrder(zOrder);
    return parent->addChild(std::move(sprite));
}

eng::Sprite* CDraw::createSpriteWithTexture(eng::Node* parent, eng::Texture2D* texture, const eng::Rect& rect,
                                            eng::Vec2 pos, int align, bool visible, float scale)
{
    // The -1 and kKeepZOrder fail the tests in the other form, so neither setTag nor
    // setLocalZOrder is called.
    eng::Sprite* sprite = createSpriteWithTexture(parent, texture, rect, align, -1, kKeepZOrder, visible, scale);
    if (sprite) sprite->setPosition(pos);
    return sprite;
}

std::unique_ptr<eng::Label> CDraw::DrawText(const char* text, float x, float y, const char* fontFile,
                                            float fontSize, eng::Color4B color, int align)
{
    if (fontFile == nullptr) {
        NuriLog("CDraw: label asked without a font");
        return nullptr;
    }
    // Null text becomes an empty label; only the font is required.
    std::unique_ptr<eng::Label> label =
        eng::Label::createWithTTF(text ? text : "", fontFile, fontSize, eng::Size(),
                                  eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    if (!label) return nullptr;
    label->setAnchorPoint(getAnchorPoint(align));
    label->setTextColor(color);
    label->setPosition(x, y);
    return label;
}

eng::Label* CDraw::DrawText(eng::Node* parent, const char* text, float x, float y, const char* fontFile,
                            float fontSize, eng::Color4B color, int align)
{
    if (parent == nullptr) {
        NuriLog("CDraw: label without a parent is not made");
        return nullptr;
    }
    // The parent was checked first, so no label is built just to be destroyed again.
    std::unique_ptr<eng::Label> label = DrawText(text, x, y, fontFile, fontSize, color, align);
    return label ? parent->addChild(std::move(label)) : nullptr;
}

eng::Sprite* CDraw::makeDefaultSprite(eng::Node* parent, float x, float y, bool visible, int tag, int zOrder)
{
    if (parent == nullptr) {
        NuriLog("CDraw: holder sprite without a parent is not made");
        return nullptr;
    }
    std::unique_ptr<eng::Sprite> sprite = eng::Sprite::create();
    sprite->setPosition(x, y);
    sprite->setVisible(visible);
    // A negative z-order is ignored here, whereas createSpriteWithTexture applies values down to
    // -998.
    if (zOrder >= 0) sprite->setLocalZOrder(zOrder);
    if (tag >= 0) sprite->setTag(tag);
    return parent->addChild(std::move(sprite));
}

eng::Action* CDraw::makeActionSpeed(eng::Node* node, std::unique_ptr<eng::Action> action, bool useSpeed,
                                    float speed)
{
    // The action is owned by the parameter, so returning early also destroys it.
    if (node == nullptr || action == nullptr) {
        NuriLog("CDraw: action without a node or without an action is dropped");
        return nullptr;
    }
    if (!useSpeed) return node->runAction(std::move(action));
    // The pointer returned in this case is the Speed wrapper, not the action passed in.
    return node->runAction(eng::Speed::create(std::move(action), CheckedSpeed(speed)));
}

eng::Action* CDraw::delay_and_callfunc(eng::Node* node, float delay, std::function<void()> fn, bool useSpeed,
                                       float speed)
{
    // The speed covers the whole sequence, wait included: a delay of 3 at speed 2 calls fn after
    // 1.5 seconds. With a null node the result is null and fn never runs.
    return makeActionSpeed(
        node, eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create(std::move(fn))),
        useSpeed, speed);
}

eng::Action* CDraw::delay_and_callfuncN(eng::Node* node, float delay, std::function<void(eng::Node*)> fn,
                                        bool useSpeed, float speed)
{
    return makeActionSpeed(
        node, eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFuncN::create(std::move(fn))),
        useSpeed, speed);
}

eng::Animation CDraw::eff_make_animation(eng::Texture2D* sheet, int frames, int w, int h, int columns,
                                         int loops, float delay, int x0, int y0)
{
    // columns is a divisor below, so zero must not get through; 1 lays the frames out in a single
    // vertical strip.
    if (columns < 1) {
        NuriLog("CDraw: animation with %d columns, using 1", columns);
        columns = 1;
    }
    std::vector<eng::Rect> rects;
    // With 3 columns and 100 x 80 frames from (10, 0), frame 4 is in column 1 of row 1, at (110,
    // 80). A frame count of zero or less gives an empty list.
    for (int i = 0; i < frames; ++i)
        rects.emplace_back(static_cast<float>(x0 + w * (i % columns)), static_cast<float>(y0 + h * (i / columns)),
                           static_cast<float>(w), static_cast<float>(h));
    // An Animation holds a finite count, so an endless request is stored as one pass and
    // eff_make_animate adds the repetition.
    return eng::Animation(sheet, std::move(rects), delay, loops < 1 ? 1 : loops);
}

std::unique_ptr<eng::Action> CDraw::eff_make_animate(eng::Texture2D* sheet, int frames, int w, int h,
                                                     int columns, int loops, float delay, int x0, int y0)
{
    auto animate = eng::Animate::create(eff_make_animation(sheet, frames, w, h, columns, loops, delay, x0, y0));
    // For loops = 0 the single pass is restarted for ever by the wrapper; for loops = 3 the
    // animation itself counts the passes.
    if (loops < 1) return eng::RepeatForever::create(std::move(animate));
    return animate;
}

eng::DrawNode* CDraw::make_blind(eng::Node* parent, float x, float y, float width, float height,
                                 eng::Color4F color)
{
    if (parent == nullptr) {
        NuriLog("CDraw: blind without a parent is not made");
        return nullptr;
    }
    std::unique_ptr<eng::DrawNode> blind = eng::DrawNode::create();
    // The corners are in the blind's own coordinates and its position is left unset: x = 10 with
    // width 100 spans 10 to 110, and a later setPosition would shift it further.
    blind->drawRect(eng::Vec2(x, y), eng::Vec2(x + width, y + height), color, 0.0f, color);
    return parent->addChild(std::move(blind));
}
