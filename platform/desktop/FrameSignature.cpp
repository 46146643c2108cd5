/*
 * Boils what is on screen down to one 64-bit number and uses it to decide whether a frame needs
 * drawing. AddNode() walks the graph depth first and feeds each visible node's values to the hash,
 * so order matters as well as content. WindowRedraw compares the result with that of the last
 * picture, and an SDL event watch raises its flag when the window itself needs a new one.
 */
#include "platform/desktop/FrameSignature.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

// FNV-1a over the bytes of each value, in order.
class Hash {
public:
    // Hashes the raw bytes, so callers pass single numbers and pointers, not whole structs whose
    // padding could differ between equal values.
    template <class T> void add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) h_ = (h_ ^ b) * 0x100000001B3ULL;
    }
    void add(const std::string& text)
    {
        // The length goes first, so that "ab" then "c" differs from "a" then "bc".
        add(text.size());
        for (char c : text) add(c);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xCBF29CE484222325ULL;
};

void AddNode(Hash& h, const eng::Node& n)
{
    // An unseen node draws nothing, and neither do its children; that it is unseen still counts.
    h.add(n.isVisible());
    if (!n.isVisible()) return;
    h.add(typeid(n).hash_code());
    const eng::Affine w = n.getNodeToWorldTransform();
    h.add(w.a);
    h.add(w.b);
    h.add(w.c);
    h.add(w.d);
    h.add(w.tx);
    h.add(w.ty);
    h.add(n.getOrbitAngle());
    const eng::Size size = n.getContentSize();
    h.add(size.width);
    h.add(size.height);
    h.add(n.getDisplayedOpacity());
    const eng::Color3B c = n.getDisplayedColor();
    h.add(c.r);
    h.add(c.g);
    h.add(c.b);
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&n)) {
        // The texture counts by its address, not its pixels.
        h.add(static_cast<const void*>(sprite->getTexture()));
        const eng::Rect& r = sprite->getTextureRect();
        h.add(r.origin.x);
        h.add(r.origin.y);
        h.add(r.size.width);
        h.add(r.size.height);
        h.add(sprite->isFlippedX());
        h.add(sprite->isFlippedY());
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(&n)) {
        h.add(label->getString());
        const eng::Color4B t = label->getTextColor();
        h.add(t.r);
        h.add(t.g);
        h.add(t.b);
        h.add(t.a);
    }
    if (const auto* shapes = dynamic_cast<const eng::DrawNode*>(&n)) h.add(shapes->shapeCount());
    const std::vector<eng::Node*> children = n.getChildren();
    // The child count marks where a family ends, so a node moved from child to sibling changes the
    // result.
    h.add(children.size());
    for (const eng::Node* child : children) AddNode(h, *child);
}

}  // namespace

uint64_t FrameSignature::Of(const eng::Node& root)
{
    Hash h;
    AddNode(h, root);
    return h.value();
}

uint64_t FrameSignature::OfDirector()
{
    const eng::Director* d = eng::Director::getInstance();
    Hash h;
    h.add(d->isInTransition());
    if (const eng::Scene* scene = d->getRunningScene()) h.add(Of(*scene));
    if (const eng::Node* overlay = d->getOverlay()) h.add(Of(*overlay));
    return h.value();
}

namespace {

int NoteExposure(void* redraw, SDL_Event* e)
{
    if (e->type != SDL_WINDOWEVENT) return 0;
    switch (e->window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED: *static_cast<bool*>(redraw) = true; break;
    default: break;
    }
    return 0;
}

}  // namespace

// SDL keeps the address of exposed_, so this object must stay where it is until the destructor
// removes the same pair.
WindowRedraw::WindowRedraw() { SDL_AddEventWatch(NoteExposure, &exposed_); }

WindowRedraw::~WindowRedraw() { SDL_DelEventWatch(NoteExposure, &exposed_); }

// True means the caller must draw now: the state is already updated as if the picture were made.
// With the last picture at 9.0, a call at 10.0 is due even if nothing changed.
bool WindowRedraw::due(double now)
{
    const uint64_t signature = FrameSignature::OfDirector();
    const bool due = exposed_ || !drawnOnce_ || signature != last_ || eng::Director::getInstance()->isInTransition() ||
                     now - lastDrawn_ >= kLongestWithoutPicture;
    if (!due) return false;
    exposed_ = false;
    drawnOnce_ = true;
    last_ = signature;
    lastDrawn_ = now;
    return true;
}
