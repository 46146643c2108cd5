#pragma once
#include <memory>
#include <string>

#include "engine/Node.h"

// A TrueType text node (UTF-8, Korean included). Lines break at '\n' and, when the label
// has a box width, at the box's edge. Without a box the content size is the text's size;
// with one, the text sits inside the box by the two alignments.
namespace eng {

class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    Label();
    ~Label() override;
    // A font that cannot be opened gives an empty label (and one log line naming it).
    static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontPath,
                                                float fontSize, Size box = Size(),
                                                TextHAlignment h = TextHAlignment::Left,
                                                TextVAlignment v = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B c);
    Color4B getTextColor() const { return textColor_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return box_; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, v_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(h_, v); }
    TextHAlignment getHorizontalAlignment() const { return h_; }
    TextVAlignment getVerticalAlignment() const { return v_; }
    float getFontSize() const { return fontSize_; }
    const std::string& getFontPath() const { return font_; }
    // False when the font could not be opened.
    bool hasFont() const { return fontOk_; }

    void draw(RenderContext& ctx, const Affine& world, uint8_t opacity, Color3B color) override;

private:
    void refresh();
    // What to draw at this many output pixels per design unit.
    Texture2D* textureFor(float pixelScale);
    std::string text_, font_;
    float fontSize_ = 12;
    Size box_;
    TextHAlignment h_ = TextHAlignment::Left;
    TextVAlignment v_ = TextVAlignment::Top;
    Color4B textColor_;
    bool fontOk_ = false;
    // The text at the design size: its size lays the label out.
    std::shared_ptr<Texture2D> texture_;
    // The same text rendered at the output's own pixel size, drawn in its place when the
    // output is larger than the design screen, so that text stays sharp at any window size.
    std::shared_ptr<Texture2D> sharp_;
    int sharpPoints_ = 0;
};

}  // namespace eng
