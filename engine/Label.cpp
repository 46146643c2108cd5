/*
 * Turns a string into a texture through the director's text cache and draws it as one tinted quad.
 * A change of text, box or alignment goes through refresh, which renders at the design size and
 * sets the content size. Drawing takes its geometry from that texture, while textureFor may swap
 * in a sharper one for the same quad, so layout does not depend on the window size.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/RenderContext.h"
#include "engine/TextCache.h"
#include "engine/Texture2D.h"

namespace eng {

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
Label::~Label() = default;

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontPath, float fontSize,
                                            Size box, TextHAlignment h, TextVAlignment v) {
    auto l = std::make_unique<Label>();
    l->text_ = text;
    l->font_ = fontPath;
    l->fontSize_ = fontSize;
    l->box_ = box;
    l->h_ = h;
    l->v_ = v;
    l->refresh();
    return l;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}

// The colour is applied as a tint in draw, so no new rendering is needed.
void Label::setTextColor(Color4B c) { textColor_ = c; }

void Label::setDimensions(float width, float height) {
    box_ = Size(width, height);
    refresh();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    h_ = h;
    v_ = v;
    refresh();
}

void Label::refresh() {
    TextCache* cache = Director::getInstance()->getTextCache();
    const int points = int(std::lround(fontSize_));
    fontOk_ = cache->font(font_, points) != nullptr;
    const int align = h_ == TextHAlignment::Center ? 1 : h_ == TextHAlignment::Right ? 2 : 0;
    texture_ = fontOk_ ? cache->render(font_, points, text_, int(box_.width), align) : nullptr;
    // The sharp rendering belongs to the old text and box. Zeroing the point size makes textureFor
    // render again.
    sharp_ = nullptr;
    sharpPoints_ = 0;
    const Size text = texture_ ? texture_->getContentSize() : Size();
    // Each box dimension counts by itself: a box of 200 by 0 keeps the width 200 and takes its
    // height from the text.
    setContentSize(Size(box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height));
}

// Needs a non-null texture_, which draw checks first. Below a scale of 1.05 the design rendering
// is used as it is.
Texture2D* Label::textureFor(float pixelScale) {
    if (pixelScale < 1.05f) return texture_.get();
    const int points = int(std::lround(fontSize_ * pixelScale));
    // Rendering happens only when the rounded point size changes. A rejected result leaves
    // sharpPoints_ set, so it is not tried again each frame.
    if (points != sharpPoints_) {
        sharpPoints_ = points;
        const int align = h_ == TextHAlignment::Center ? 1 : h_ == TextHAlignment::Right ? 2 : 0;
        sharp_ = Director::getInstance()->getTextCache()->render(font_, points, text_,
                                                                 int(std::lround(box_.width * pixelScale)), align);
        // Glyphs do not all grow alike: a rendering whose lines broke elsewhere, or that is not
        // the design size's shape, would come out stretched, so the design size's stays.
        if (sharp_) {
            const Size small = texture_->getContentSize(), big = sharp_->getContentSize();
            // For a 200 by 30 text at scale 1.5 the slack is 3 + 15 = 18 pixels around 300 by 45.
            // A rendering 90 high, with an extra line, misses by 45 and is dropped.
            const float slack = 2 * pixelScale + 0.05f * std::max(small.width, small.height) * pixelScale;
            if (std::fabs(big.width - small.width * pixelScale) > slack ||
                std::fabs(big.height - small.height * pixelScale) > slack)
                sharp_ = nullptr;
        }
    }
    return sharp_ ? sharp_.get() : texture_.get();
}

void Label::draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) {
    if (!texture_ || opacity == 0) return;
    const Size box = getContentSize();
    const float tw = texture_->getContentSize().width, th = texture_->getContentSize().height;
    // Centring rounds down to a whole design unit: a text 151 wide in a box of 200 starts at 24,
    // not 24.5.
    const float x = h_ == TextHAlignment::Left ? 0 : h_ == TextHAlignment::Center ? std::floor((box.width - tw) / 2) : box.width - tw;
    const float y = v_ == TextVAlignment::Top ? box.height - th : v_ == TextVAlignment::Center ? std::floor((box.height - th) / 2) : 0;
    // Corners run from bottom left counter-clockwise. The space is y-up while texture row 0 is the
    // top of the text, so v is 1 at the bottom.
    const QuadVertex q[4] = {{world.apply({x, y}), {0, 1}},
                             {world.apply({x + tw, y}), {1, 1}},
                             {world.apply({x + tw, y + th}), {1, 0}},
                             {world.apply({x, y + th}), {0, 0}}};
    const Color4B c{uint8_t(unsigned(textColor_.r) * color.r / 255), uint8_t(unsigned(textColor_.g) * color.g / 255),
                    uint8_t(unsigned(textColor_.b) * color.b / 255), uint8_t(unsigned(textColor_.a) * opacity / 255)};
    ctx.quad(textureFor(ctx.pixelScale()), q, c);
}

}  // namespace eng
