/*
 * Turns the running scene and the overlay into one JSON document, as text or as a file. The
 * document is built in a single string that is passed down a recursive walk: a node writes its own
 * values, then its children nested inside it. Two things travel down with the walk: the path,
 * which grows by one step per level, and whether everything above the node is visible. The small
 * writers at the top append to that string and leave commas and brackets to their callers, except
 * the one for keys.
 */
#include "platform/desktop/SceneDump.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace {

constexpr const char* kEngineNamespace = "eng::";
// The overlay's tree is the host's, not the scene's: its paths say so, so that a path found
// anywhere in a document names one place.
constexpr const char* kOverlayRoot = "overlay:/";

// Geometry to a thousandth of a design unit: enough to tell every place of the table apart,
// and a card that stands at 55 reads 55, not 54.99999.
void Number(std::string& out, double v)
{
    // JSON has no spelling for NaN or infinity, so they become null and the document still parses.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    v = std::round(v * 1000) / 1000;
    // Negative zero compares equal to zero, so this assignment drops its sign: -0.0004 rounds to
    // -0 above and is written as 0.
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    // to_chars ignores the locale, so the decimal separator is a point everywhere, and it gives
    // the shortest text that reads back as the same double. It adds no terminating null, which is
    // why the append goes by the end pointer.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, ec == std::errc() ? end : buf);
}

void Integer(std::string& out, long long v)
{
    out += std::to_string(v);
}

void String(std::string& out, const std::string& s)
{
    out += '"';
    // The bytes must be unsigned: as a signed char, a UTF-8 byte such as 0xC3 would be negative,
    // fall below 0x20 and be escaped as a control character.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += static_cast<char>(c);  // UTF-8 passes through whole
            }
        }
    }
    out += '"';
}

// Writes the separating comma itself, so it can't start an object: the first member has to be
// written by hand, as "path" and "time" are. The key isn't escaped and must be plain text.
void Key(std::string& out, const char* key)
{
    out += ", \"";
    out += key;
    out += "\": ";
}

void Pair(std::string& out, double a, double b)
{
    out += '[';
    Number(out, a);
    out += ", ";
    Number(out, b);
    out += ']';
}

void Bool(std::string& out, bool v)
{
    out += v ? "true" : "false";
}

// A texture read from a file under the resource root is named as the game names it.
std::string TextureFile(const eng::Texture2D* texture)
{
    if (!texture) return "";
    const std::string& path = texture->getPath();
    const std::string& root = eng::FileUtils::getInstance()->getResourceRoot();
    // A file elsewhere keeps its full path.
    if (!root.empty() && path.starts_with(root)) return path.substr(root.size());
    return path;
}

// Looks only above the node; the node's own flag is added by WriteNode. A tree may be started at a
// node that has parents, and a hidden one there hides the whole tree.
bool AncestorsVisible(const eng::Node& node)
{
    for (const eng::Node* p = node.getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

// Appends one node and, by recursion, everything below it. It ends at the closing brace without a
// comma or newline, because only the caller knows whether a sibling follows.
void WriteNode(std::string& out, const eng::Node& n, const std::string& path, int depth, bool parentShown)
{
    const bool shown = parentShown && n.isVisible();
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "{\"path\": ";
    String(out, path);
    Key(out, "kind");
    String(out, SceneDump::Kind(n));
    Key(out, "base");
    String(out, SceneDump::Base(n));
    Key(out, "tag");
    Integer(out, n.getTag());
    Key(out, "name");
    String(out, n.getName());
    Key(out, "z");
    Integer(out, n.getLocalZOrder());

    const eng::Vec2 anchor = n.getAnchorPoint();
    const eng::Size size = n.getContentSize();
    // The world point is where the anchor lands, not the node's corner: with anchor (0.5, 0.5) and
    // size 100 by 40, the local point (50, 20) is converted.
    const eng::Vec2 world = n.convertToWorldSpace(eng::Vec2(anchor.x * size.width, anchor.y * size.height));
    Key(out, "position");
    Pair(out, n.getPositionX(), n.getPositionY());
    Key(out, "world");
    Pair(out, world.x, world.y);
    Key(out, "anchor");
    Pair(out, anchor.x, anchor.y);
    Key(out, "size");
    Pair(out, size.width, size.height);
    Key(out, "scale");
    Pair(out, n.getScaleX(), n.getScaleY());
    Key(out, "rotation");
    Number(out, n.getRotation());
    Key(out, "orbit");
    Number(out, n.getOrbitAngle());

    Key(out, "visible");
    Bool(out, n.isVisible());
    // "visible" is the node's own flag, while "shown" also needs every ancestor to be visible, so
    // a node can be visible and not shown.
    Key(out, "shown");
    Bool(out, shown);
    Key(out, "opacity");
    Integer(out, n.getDisplayedOpacity());
    const eng::Color3B c = n.getDisplayedColor();
    Key(out, "color");
    out += '[' + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ']';

    // The casts also match classes derived from Sprite or Label, so a game's own subclass gets
    // these extra members too.
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&n)) {
        Key(out, "texture");
        if (sprite->getTexture())
            String(out, TextureFile(sprite->getTexture()));
        else
            out += "null";
        const eng::Rect& r = sprite->getTextureRect();
        Key(out, "rect");
        out += '[';
        Number(out, r.origin.x);
        out += ", ";
        Number(out, r.origin.y);
        out += ", ";
        Number(out, r.size.width);
        out += ", ";
        Number(out, r.size.height);
        out += ']';
        Key(out, "flipX");
        Bool(out, sprite->isFlippedX());
        Key(out, "flipY");
        Bool(out, sprite->isFlippedY());
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(&n)) {
        Key(out, "text");
        String(out, label->getString());
        const eng::Color4B t = label->getTextColor();
        Key(out, "textColor");
        out += '[' + std::to_string(t.r) + ", " + std::to_string(t.g) + ", " + std::to_string(t.b) + ", " +
               std::to_string(t.a) + ']';
    }

    Key(out, "paused");
    Bool(out, n.isPaused());
    Key(out, "actions");
    Integer(out, static_cast<long long>(n.getNumberOfRunningActions()));

    Key(out, "children");
    const std::vector<eng::Node*> children = n.getChildren();
    if (children.empty()) {
        out += "[]}";
        return;
    }
    out += "[\n";
    // Both root paths already end in a slash, so a child tagged 5 becomes "/5" rather than "//5",
    // and its own child tagged 7 becomes "/5/7".
    const std::string prefix = path.ends_with('/') ? path : path + '/';
    for (size_t i = 0; i < children.size(); ++i) {
        WriteNode(out, *children[i], prefix + SceneDump::PathStep(*children[i]), depth + 1, shown);
        out += i + 1 < children.size() ? ",\n" : "\n";
    }
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += "]}";
}

}  // namespace

// Gives the object's run-time class, so a game class appears under its own name. The engine's
// namespace is cut off, turning "eng::Sprite" into "Sprite"; if demangling fails, the raw type
// name is used.
std::string SceneDump::Kind(const eng::Node& node)
{
    const char* mangled = typeid(node).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    // __cxa_demangle allocates its result with malloc, so it is released with free, after the name
    // has been copied. Freeing null after a failure is harmless.
    std::free(plain);
    if (name.starts_with(kEngineNamespace)) name.erase(0, std::char_traits<char>::length(kEngineNamespace));
    return name;
}

// Tells which engine class a game's own class builds on, where Kind gives the class itself. The
// first match wins, so a derived class has to be tested before its base.
const char* SceneDump::Base(const eng::Node& node)
{
    // Rows of the chain: the engine's node classes, most derived first.
    if (dynamic_cast<const eng::Scene*>(&node)) return "Scene";
    if (dynamic_cast<const eng::Layer*>(&node)) return "Layer";
    if (dynamic_cast<const eng::ScrollView*>(&node)) return "ScrollView";
    if (dynamic_cast<const eng::Label*>(&node)) return "Label";
    if (dynamic_cast<const eng::DrawNode*>(&node)) return "DrawNode";
    if (dynamic_cast<const eng::Sprite*>(&node)) return "Sprite";
    return "Node";
}

// An unnamed node goes by its tag, so a step is never empty.
std::string SceneDump::PathStep(const eng::Node& node)
{
    return node.getName().empty() ? std::to_string(node.getTag()) : node.getName();
}

// Starts at depth 1 to indent the root inside the document.
std::string SceneDump::Tree(const eng::Node& root, const std::string& rootPath)
{
    std::string out;
    WriteNode(out, root, rootPath, 1, AncestorsVisible(root));
    return out;
}

std::string SceneDump::Document(double seconds)
{
    const eng::Director* director = eng::Director::getInstance();
    std::string out = "{\"time\": ";
    Number(out, seconds);
    Key(out, "frame");
    Integer(out, static_cast<long long>(director->getTotalFrames()));
    Key(out, "transition");
    Bool(out, director->isInTransition());
    Key(out, "scene");
    // The key is always present: with no running scene its value is null, so a reader needn't test
    // for a missing member.
    if (const eng::Node* scene = director->getRunningScene()) {
        out += '\n';
        out += Tree(*scene, "/");
    } else {
        out += "null";
    }
    Key(out, "overlay");
    if (const eng::Node* overlay = director->getOverlay()) {
        out += '\n';
        out += Tree(*overlay, kOverlayRoot);
    } else {
        out += "null";
    }
    out += "}\n";
    return out;
}

bool SceneDump::Write(const std::string& file, double seconds)
{
    const std::string text = Document(seconds);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // A file that failed to open skips the write and is reported by the same test as a failed
    // write. Binary mode keeps the newlines as they were built.
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        NuriLog("nuripae: the scene at %.2f s could not be written to %s", seconds, file.c_str());
        return false;
    }
    return true;
}
