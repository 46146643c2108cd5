#pragma once
// What a picture shows of a node, found by drawing the running scene with and without it: the
// "ink" of a node is every pixel that changes when the node is hidden. From that, whether a text
// can still be read: how much of its ink the pictures drawn over it hide, and how far other
// pictures reach into the box its letters fill.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/View.h"

namespace testsupport {

// One drawn frame of the running scene, RGBA, rows from the top.
struct InkFrame {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int yTop) const { return pixels[static_cast<size_t>(yTop) * width + x]; }
};

// A box of whole pixels in design coordinates (y up), inclusive; empty when left > right.
struct InkBox {
    int left = 1, right = 0, bottom = 1, top = 0;

    bool empty() const { return left > right || bottom > top; }
    void add(int x, int y)
    {
        if (empty()) {
            left = right = x;
            bottom = top = y;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    std::string str() const
    {
        if (empty()) return "(none)";
        return "x " + std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(bottom) + ".." +
               std::to_string(top);
    }
};

// Draws the running scene as it stands (no time passes) on a headless view of the design size.
inline InkFrame DrawInkFrame()
{
    eng::Director* director = eng::Director::getInstance();
    if (director->getView() == nullptr) director->setView(eng::View::createHeadless(540, 960));
    InkFrame frame;
    if (director->getView() == nullptr) return frame;
    director->drawScene();
    SDL_Surface* s = director->getView()->readFrame();
    if (s == nullptr) return frame;
    frame.width = s->w;
    frame.height = s->h;
    frame.pixels.resize(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        std::copy(row, row + s->w, frame.pixels.begin() + static_cast<ptrdiff_t>(y) * s->w);
    }
    SDL_FreeSurface(s);
    return frame;
}

// How far apart two pixels are: the largest move of a colour channel.
inline int InkDistance(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xff), cb = static_cast<int>((b >> shift) & 0xff);
        most = std::max(most, std::abs(ca - cb));
    }
    return most;
}

// Two pixels differ when a colour channel moves by more than the blending noise of a frame.
inline bool InkDiffers(uint32_t a, uint32_t b)
{
    constexpr int kNoise = 24;
    return InkDistance(a, b) > kNoise;
}

// Pixels (as indices into a frame) where two frames of the same size differ.
inline std::vector<size_t> InkDifference(const InkFrame& a, const InkFrame& b)
{
    std::vector<size_t> out;
    if (a.pixels.size() != b.pixels.size()) return out;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (InkDiffers(a.pixels[i], b.pixels[i])) out.push_back(i);
    return out;
}

inline bool IsAncestorOf(const eng::Node* maybeAncestor, const eng::Node* node)
{
    for (const eng::Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (n == maybeAncestor) return true;
    return false;
}

// Hides nodes for a while: they are shown again when it goes.
class InkHidden {
public:
    InkHidden() = default;
    InkHidden(const InkHidden&) = delete;
    InkHidden& operator=(const InkHidden&) = delete;
    ~InkHidden()
    {
        for (eng::Node* n : hidden_) n->setVisible(true);
    }
    void hide(eng::Node* n)
    {
        if (!n->isVisible()) return;
        n->setVisible(false);
        hidden_.push_back(n);
    }

private:
    std::vector<eng::Node*> hidden_;
};

// The letters of a text as they show with nothing drawn over them: which pixels they colour,
// what colour, and how far each stands out from the ground around it.
struct InkLetters {
    std::vector<size_t> pixels;     // indices into a frame
    std::vector<uint32_t> colours;  // as drawn with nothing over them
    std::vector<int> contrast;      // against the same frame without the text
    InkBox box;                     // the box they fill (design coordinates)
};

// How a text fares under what is drawn over it.
struct InkCover {
    int ink = 0;      // pixels of its letters
    int covered = 0;  // of those, the pixels that what is drawn over it hides
    InkBox letters;   // the box its letters fill
    InkBox hidden;    // the box of the hidden pixels

    // "Not covered by more than a sliver": at most this share of the letters hidden.
    bool readable(double sliver = 0.025) const { return ink > 0 && covered <= sliver * ink; }
};

inline InkBox InkBoxOf(const InkFrame& f, const std::vector<size_t>& pixels)
{
    InkBox box;
    for (size_t i : pixels) box.add(static_cast<int>(i % f.width), f.height - 1 - static_cast<int>(i / f.width));
    return box;
}

// The letters of `text` (any node, usually a label) with every node drawn after it hidden; with
// `over`, only what `over` and its descendants draw after it (a popup over a screen that keeps
// its own highlights over its texts).
inline InkLetters LettersOf(eng::Node* text, eng::Node* over = nullptr)
{
    InkLetters out;
    eng::Node* root = eng::Director::getInstance()->getRunningScene();
    if (root == nullptr || text == nullptr) return out;
    std::vector<eng::Node*> order;
    root->collectInDrawOrder(order);
    const auto self = std::find(order.begin(), order.end(), text);
    if (self == order.end()) return out;
    InkHidden later;
    for (auto it = self + 1; it != order.end(); ++it)
        if (!IsAncestorOf(*it, text) && (over == nullptr || *it == over || IsAncestorOf(over, *it))) later.hide(*it);
    const InkFrame bare = DrawInkFrame();
    InkFrame without;
    {
        InkHidden itself;
        itself.hide(text);
        without = DrawInkFrame();
    }
    out.pixels = InkDifference(bare, without);
    for (size_t i : out.pixels) {
        out.colours.push_back(bare.pixels[i]);
        out.contrast.push_back(InkDistance(bare.pixels[i], without.pixels[i]));
    }
    out.box = InkBoxOf(bare, out.pixels);
    return out;
}

// Those letters in a frame of the scene as it stands now. A letter's pixel is hidden where what
// is drawn over it moves it by more than two thirds of what it stands out from its ground: a
// faint shadow over a text leaves it readable, a picture does not.
inline InkCover CoverOf(const InkLetters& letters, const InkFrame& shown)
{
    InkCover out;
    out.ink = static_cast<int>(letters.pixels.size());
    out.letters = letters.box;
    std::vector<size_t> hidden;
    for (size_t k = 0; k < letters.pixels.size(); ++k) {
        const size_t i = letters.pixels[k];
        if (i < shown.pixels.size() && InkDistance(shown.pixels[i], letters.colours[k]) * 3 > letters.contrast[k] * 2)
            hidden.push_back(i);
    }
    out.covered = static_cast<int>(hidden.size());
    out.hidden = InkBoxOf(shown, hidden);
    return out;
}

// How many pixels of the ink of `node` fall inside `box`: how far a picture reaches into the
// letters of a text, whether it lies under them or over them.
inline int InkInside(eng::Node* node, const InkBox& box)
{
    if (node == nullptr || box.empty()) return 0;
    if (!node->isVisible()) return 0;
    const InkFrame with = DrawInkFrame();
    InkFrame without;
    {
        InkHidden itself;
        itself.hide(node);
        without = DrawInkFrame();
    }
    int n = 0;
    for (size_t i : InkDifference(with, without))
        n += box.contains(static_cast<int>(i % with.width), with.height - 1 - static_cast<int>(i / with.width));
    return n;
}

}  // namespace testsupport
