/*
 * Builds a small scene in memory, has SceneDump write it out as JSON, parses that text back and
 * checks the facts of chosen nodes. The fixture points the resource root at a made-up folder, and
 * BuildTable fills the scene with nodes whose tags and names become the paths that Only looks up.
 * The tests cover what a node reports, the order of children, the kind and base names, how texture
 * files are named, and how the whole document keeps scene and overlay apart. A table must be built
 * before the dump is taken, since each parsed tree is a snapshot that later changes to the scene
 * do not touch.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/DrawNode.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "platform/desktop/SceneDump.h"
#include "tests/engine/EngineFixture.h"
#include "tests/platform/DumpJson.h"

// A class of the game's own kind, outside any namespace as the game's classes are.
class DumpTestCard : public eng::Sprite {};

namespace {

using dumpjson::Value;

// Nothing is read from this folder, so it need not exist. It ends in a slash because the tests
// append relative paths straight to it.
constexpr const char* kRoot = "/nuri-dump-test/";

// Makes a blank 64 by 32 texture in memory that claims to come from `path`. No image file is
// opened; the path only matters as the name the dump reports.
std::shared_ptr<eng::Texture2D> SheetAt(const std::string& path)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    return eng::Texture2D::createWithSurface(s, path);
}

// A parse error is recorded as a failure with the text that caused it, but the test goes on with
// whatever value was filled in.
Value Parse(const std::string& text)
{
    Value v;
    std::string error;
    EXPECT_TRUE(dumpjson::Reader::Parse(text, v, error)) << error << "\n" << text;
    return v;
}

// The one node at `path`; a failed expectation when there is none or more than one.
const Value& Only(const Value& tree, const std::string& path)
{
    // Static so that the reference returned after a failed lookup stays valid, and the caller's
    // further checks fail instead of crashing on a dangling one.
    static const Value none;
    std::vector<const Value*> found = dumpjson::AtPath(tree, path);
    EXPECT_EQ(found.size(), 1u) << path;
    return found.size() == 1 ? *found[0] : none;
}

// Turns a JSON array into plain doubles so that a whole position, colour or rectangle is compared
// in one expectation.
std::vector<double> Numbers(const Value& array)
{
    std::vector<double> out;
    for (const Value& v : array.items) out.push_back(v.number);
    return out;
}

class SceneDumpTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the resource root is swapped and
        // restored while the engine fixture is in place.
        EngineFixture::SetUp();
        savedRoot_ = eng::FileUtils::getInstance()->getResourceRoot();
        eng::FileUtils::getInstance()->setResourceRoot(kRoot);
    }
    void TearDown() override
    {
        eng::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        EngineFixture::TearDown();
    }

    // A layer that fades and tints what it holds, a hand moved, halved and fading on, a card in it cut
    // from a cell and mirrored and moving, a Korean label, a hidden holder and a paused node.
    void BuildTable()
    {
        auto layer = eng::Layer::create();
        layer->setName("mainlayer");
        layer->setCascadeOpacityEnabled(true);
        layer->setOpacity(128);
        layer->setCascadeColorEnabled(true);
        layer->setColor(eng::Color3B{255, 0, 0});
        eng::Layer* main = add(std::move(layer));

        eng::Node* hand = main->addChild(eng::Node::create(), 3, 40);
        hand->setPosition(30, 40);
        hand->setScale(0.5f);
        hand->setCascadeOpacityEnabled(true);
        // The card is handed a raw pointer, so the fixture's member holds the sheet beyond the end
        // of this method.
        sheet_ = SheetAt(std::string(kRoot) + "pzImage/game/game_card.png");
        auto card = std::make_unique<DumpTestCard>();
        // The second 16-pixel column of the sheet at full height, so the offset and the size can
        // be told apart in the dump.
        card->setTexture(sheet_.get(), eng::Rect(16, 0, 16, 32));
        card->setPosition(100, 200);
        card->setScale(2, 3);
        card->setRotation(90);
        card->setFlippedX(true);
        card->runAction(eng::MoveBy::create(10, eng::Vec2(50, 0)));
        hand->addChild(std::move(card), 1, 12);

        // The line break and the quotes must be escaped in the JSON to come back unchanged. The
        // font is named by its full path because the resource root is the made-up one here.
        auto label = eng::Label::createWithTTF("피 두 장\n\"쪽\"", std::string(NURI_RESOURCE_DIR) + "/font/font.ttf", 20);
        label->setTextColor(eng::Color4B{1, 2, 3, 4});
        main->addChild(std::move(label), 5, 7);

        eng::Node* hidden = main->addChild(eng::Node::create(), 0, std::string("hidden"));
        hidden->setVisible(false);
        hidden->addChild(eng::Sprite::create(), 0, 3);

        eng::Node* paused = add(eng::Node::create(), 1);
        paused->setTag(5);
        paused->setOpacity(50);
        paused->runAction(eng::DelayTime::create(5));
        // Paused with its action still attached, so the dump has to report both a count of 1 and
        // the paused state.
        paused->pause();
        paused->addChild(eng::Node::create(), 0, 1);
    }

    std::string savedRoot_;
    std::shared_ptr<eng::Texture2D> sheet_;
};

TEST_F(SceneDumpTest, EachNodeTellsWhereItStandsHowItLooksAndWhatItDoes)
{
    BuildTable();
    // Dumped before any frame runs, so the card's MoveBy has not shifted it from (100, 200).
    Value tree = Parse(SceneDump::Tree(*scene));

    const Value& card = Only(tree, "/mainlayer/40/12");
    EXPECT_EQ(card["kind"].text, "DumpTestCard");
    EXPECT_EQ(card["base"].text, "Sprite");
    EXPECT_EQ(card["tag"].number, 12);
    EXPECT_EQ(card["z"].number, 1);
    EXPECT_EQ(Numbers(card["position"]), (std::vector<double>{100, 200}));
    // The hand stands at (30, 40) at half size: the card's anchor lands at (80, 140).
    EXPECT_EQ(Numbers(card["world"]), (std::vector<double>{80, 140}));
    // The size is that of the cut rectangle, before the card's scale of 2 by 3.
    EXPECT_EQ(Numbers(card["size"]), (std::vector<double>{16, 32}));
    EXPECT_EQ(Numbers(card["scale"]), (std::vector<double>{2, 3}));
    EXPECT_EQ(card["rotation"].number, 90);
    EXPECT_EQ(card["texture"].text, "pzImage/game/game_card.png") << "named under the resource root";
    EXPECT_EQ(Numbers(card["rect"]), (std::vector<double>{16, 0, 16, 32}));
    EXPECT_TRUE(card["flipX"].boolean);
    EXPECT_FALSE(card["flipY"].boolean);
    EXPECT_EQ(card["actions"].number, 1);
    EXPECT_FALSE(card["paused"].boolean);
    // The layer's opacity and tint reach the hand, which passes on the opacity alone.
    const Value& hand = Only(tree, "/mainlayer/40");
    EXPECT_EQ(hand["opacity"].number, 128);
    EXPECT_EQ(Numbers(hand["color"]), (std::vector<double>{255, 0, 0}));
    EXPECT_EQ(card["opacity"].number, 128);
    // Still white: the hand is tinted red by the layer but has no colour cascade of its own, so
    // the tint stops there.
    EXPECT_EQ(Numbers(card["color"]), (std::vector<double>{255, 255, 255}));

    const Value& label = Only(tree, "/mainlayer/7");
    EXPECT_EQ(label["kind"].text, "Label");
    EXPECT_EQ(label["text"].text, "피 두 장\n\"쪽\"");
    EXPECT_EQ(Numbers(label["textColor"]), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_FALSE(label.has("texture")) << "a label's facts are not a sprite's";

    const Value& holder = Only(tree, "/mainlayer/hidden");
    EXPECT_FALSE(holder["visible"].boolean);
    // `visible` is the node's own flag, while `shown` also depends on its ancestors; the sprite
    // inside this holder has the first true and the second false.
    EXPECT_FALSE(holder["shown"].boolean);
    const Value& inside = Only(tree, "/mainlayer/hidden/3");
    EXPECT_TRUE(inside["visible"].boolean);
    EXPECT_FALSE(inside["shown"].boolean) << "a child of a hidden node is not on the screen";
    EXPECT_TRUE(inside["texture"].isNull()) << "an empty sprite has no texture";

    const Value& paused = Only(tree, "/5");
    EXPECT_TRUE(paused["paused"].boolean);
    EXPECT_EQ(paused["actions"].number, 1);
    EXPECT_EQ(paused["opacity"].number, 50);
    EXPECT_EQ(Only(tree, "/5/1")["opacity"].number, 255) << "opacity that does not cascade stays put";
    EXPECT_TRUE(Only(tree, "/5/1")["shown"].boolean);
}

TEST_F(SceneDumpTest, ChildrenComeInDrawingOrderAndEveryNodeIsThere)
{
    BuildTable();
    Value tree = Parse(SceneDump::Tree(*scene));
    EXPECT_EQ(tree["path"].text, "/");
    EXPECT_EQ(tree["kind"].text, "Scene");
    std::vector<std::string> order;
    for (const Value& child : Only(tree, "/mainlayer")["children"].items) order.push_back(child["path"].text);
    // Sorted by z, not by the order of adding: the hand (3), the label (5) and the hidden holder
    // (0) were added in that sequence. The holder is listed although it is not drawn.
    EXPECT_EQ(order, (std::vector<std::string>{"/mainlayer/hidden", "/mainlayer/40", "/mainlayer/7"}));

    std::vector<const Value*> all;
    dumpjson::Flatten(tree, all);
    std::vector<eng::Node*> nodes;
    scene->collectInDrawOrder(nodes);
    EXPECT_EQ(all.size(), nodes.size());
}

TEST_F(SceneDumpTest, KindIsTheGameClassWhereThereIsOneAndBaseTheEngineClass)
{
    // Rows: a node, the kind and the base the dump gives it.
    struct Case {
        // A factory instead of a finished node, so each node is built only when its row is
        // reached.
        std::function<std::unique_ptr<eng::Node>()> make;
        const char* kind;
        const char* base;
    };
    const Case cases[] = {
        {[] { return eng::Node::create(); }, "Node", "Node"},
        {[] { return eng::Sprite::create(); }, "Sprite", "Sprite"},
        {[] { return std::make_unique<DumpTestCard>(); }, "DumpTestCard", "Sprite"},
        {[] { return std::make_unique<eng::Label>(); }, "Label", "Label"},
        {[] { return eng::DrawNode::create(); }, "DrawNode", "DrawNode"},
        {[] { return eng::ScrollView::create(eng::Size(100, 100)); }, "ScrollView", "ScrollView"},
        {[] { return eng::Layer::create(); }, "Layer", "Layer"},
        {[] { return eng::Scene::create(); }, "Scene", "Scene"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<eng::Node> n = c.make();
        EXPECT_EQ(SceneDump::Kind(*n), c.kind);
        // Compared by content; EXPECT_EQ on two char pointers would compare their addresses.
        EXPECT_STREQ(SceneDump::Base(*n), c.base) << c.kind;
    }
}

TEST_F(SceneDumpTest, TextureFilesOutsideTheResourcesKeepTheirWholePath)
{
    // Rows: where a texture was read from, and the file the dump names.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kRoot) + "pzImage/effect/eff.png", "pzImage/effect/eff.png"},
        {"/elsewhere/pic.png", "/elsewhere/pic.png"},
        {"", ""},
    };
    for (const auto& [path, named] : cases) {
        std::shared_ptr<eng::Texture2D> t = SheetAt(path);
        // The sprite is itself the root of this dump, so its texture is read straight from the top
        // object.
        eng::Sprite* s = add(eng::Sprite::createWithTexture(t.get()));
        EXPECT_EQ(Parse(SceneDump::Tree(*s))["texture"].text, named) << path;
        // Taken out of the scene while its texture is still held; `t` goes away at the end of each
        // round.
        s->removeFromParent();
    }
}

TEST_F(SceneDumpTest, TheDocumentCarriesTheClockTheSceneAndTheOverlayApart)
{
    BuildTable();
    // Three frames let the card's MoveBy advance, so below only its kind is checked, not its
    // position.
    frames(3);
    Value doc = Parse(SceneDump::Document(0.05));
    // The time is the value passed in, while the frame number follows the three frames run above.
    EXPECT_DOUBLE_EQ(doc["time"].number, 0.05);
    EXPECT_EQ(doc["frame"].number, 3);
    EXPECT_FALSE(doc["transition"].boolean);
    EXPECT_EQ(Only(doc["scene"], "/mainlayer/40/12")["kind"].text, "DumpTestCard");
    // Presence and null are checked separately: the key is written even when no overlay is up.
    EXPECT_TRUE(doc.has("overlay"));
    EXPECT_TRUE(doc["overlay"].isNull());

    eng::Node* overlay = director()->setOverlay(eng::Layer::create());
    overlay->addChild(eng::Node::create(), 0, 9);
    doc = Parse(SceneDump::Document(0.05));
    // Overlay paths carry their own prefix, so the node tagged 9 is "overlay:/9" and cannot be
    // mistaken for a scene node at "/9".
    EXPECT_EQ(Only(doc["overlay"], "overlay:/")["kind"].text, "Layer");
    EXPECT_EQ(Only(doc["overlay"], "overlay:/9")["tag"].number, 9);
    EXPECT_TRUE(dumpjson::AtPath(doc["scene"], "/9").empty());
    director()->setOverlay(nullptr);
}

}  // namespace
