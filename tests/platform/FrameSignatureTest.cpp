// The window host skips a frame whose signature is that of the last one drawn: every change a
// player could see must change it, and nothing else may.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "platform/desktop/FrameSignature.h"
#include "tests/engine/EngineFixture.h"

namespace {

// The scene every case starts from: a plain parent holding a sprite and a label, a hidden node
// with a sprite below it, and an empty DrawNode. The nodes are moved into the scene, and the
// fixture keeps plain pointers that SetUp assigns afresh each time.
class FrameSignatureTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto p = eng::Node::create();
        parent = add(std::move(p));
        parent->setPosition(eng::Vec2(100, 200));
        auto s = eng::Sprite::create();
        sprite = parent->addChild(std::move(s));
        sprite->setTextureRect(eng::Rect(0, 0, 40, 60));
        auto l = eng::Label::createWithTTF("12점", std::string(NURI_RESOURCE_DIR) + "/font/font.ttf", 20);
        label = parent->addChild(std::move(l));
        auto hidden = eng::Node::create();
        hiddenParent = add(std::move(hidden));
        hiddenParent->setVisible(false);
        // This sprite is not hidden itself. It goes unseen only through its parent, so the
        // signature has to respect visibility inherited from above.
        auto inner = eng::Sprite::create();
        hiddenChild = hiddenParent->addChild(std::move(inner));
        auto d = eng::DrawNode::create();
        shapes = add(std::move(d));
    }

public:
    // Public because the cases reach these through a FrameSignatureTest reference from inside a
    // derived test class, where C++ refuses access to protected members.
    eng::Node* parent = nullptr;
    eng::Sprite* sprite = nullptr;
    eng::Label* label = nullptr;
    eng::Node* hiddenParent = nullptr;
    eng::Sprite* hiddenChild = nullptr;
    eng::DrawNode* shapes = nullptr;
};

TEST_F(FrameSignatureTest, EveryVisibleChangeAndOnlyThose)
{
    struct Case {
        const char* what;
        std::function<void(FrameSignatureTest&)> change;
        bool seen;
    };
    const Case cases[] = {
        {"nothing", [](FrameSignatureTest&) {}, false},
        {"a tick with nothing running", [](FrameSignatureTest&) { frames(3); }, false},
        {"the parent moves", [](FrameSignatureTest& t) { t.parent->setPosition(eng::Vec2(101, 200)); }, true},
        {"a child scales", [](FrameSignatureTest& t) { t.sprite->setScale(0.95f); }, true},
        {"a rotation", [](FrameSignatureTest& t) { t.sprite->setRotation(3); }, true},
        {"a card turns on its edge", [](FrameSignatureTest& t) { t.sprite->setOrbitAngle(45); }, true},
        {"the parent fades", [](FrameSignatureTest& t) { t.parent->setOpacity(200); }, true},
        {"a tint", [](FrameSignatureTest& t) { t.sprite->setColor(eng::Color3B{200, 200, 200}); }, true},
        {"another cell", [](FrameSignatureTest& t) { t.sprite->setTextureRect(eng::Rect(40, 0, 40, 60)); }, true},
        {"mirrored", [](FrameSignatureTest& t) { t.sprite->setFlippedX(true); }, true},
        {"a new text", [](FrameSignatureTest& t) { t.label->setString("13점"); }, true},
        {"a text colour", [](FrameSignatureTest& t) { t.label->setTextColor(eng::Color4B{255, 0, 0, 255}); }, true},
        {"hidden", [](FrameSignatureTest& t) { t.sprite->setVisible(false); }, true},
        {"a new child", [](FrameSignatureTest& t) { t.parent->addChild(eng::Sprite::create()); }, true},
        {"a child removed", [](FrameSignatureTest& t) { t.label->removeFromParent(); }, true},
        {"drawn in another order", [](FrameSignatureTest& t) { t.parent->reorderChild(t.sprite, 5); }, true},
        {"a rectangle more", [](FrameSignatureTest& t) {
             // The DrawNode is already in the scene, so only the shapes it holds can make the
             // difference here.
             t.shapes->drawSolidRect(eng::Vec2(0, 0), eng::Vec2(10, 10), eng::Color4F{0, 0, 0, 1});
         }, true},
        {"an unseen node moves", [](FrameSignatureTest& t) { t.hiddenChild->setPosition(eng::Vec2(5, 5)); }, false},
        {"an unseen node shows", [](FrameSignatureTest& t) { t.hiddenParent->setVisible(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once, so that scene is taken down before a new
        // one is built. Without a fresh scene, one row's change, such as hiding the sprite, would
        // mask those after it. The last row's scene is left to the framework's own TearDown.
        TearDown();
        SetUp();
        const uint64_t before = FrameSignature::OfDirector();
        c.change(*this);
        // Comparing with `seen` makes both mistakes fail: a visible change that is missed and an
        // invisible one that is reported.
        EXPECT_EQ(FrameSignature::OfDirector() != before, c.seen);
    }
}

// A motion changes the picture in every frame it runs, and not after it has ended.
TEST_F(FrameSignatureTest, AMotionIsSeenUntilItEnds)
{
    // At 60 frames a second, 0.1 s is six frames, each moving the sprite about 5 of its 30 units.
    sprite->runAction(eng::MoveBy::create(0.1f, eng::Vec2(30, 0)));
    uint64_t last = FrameSignature::OfDirector();
    for (int i = 0; i < 6; ++i) {
        frames(1);
        const uint64_t now = FrameSignature::OfDirector();
        EXPECT_NE(now, last) << "frame " << i;
        // Each frame is compared with the one just before it, not with the start, so a motion that
        // stalls halfway fails.
        last = now;
    }
    // A few spare frames let the action finish even if rounding leaves it a sliver of time. Only
    // then is the signature taken that must hold still.
    frames(3);
    last = FrameSignature::OfDirector();
    frames(3);
    EXPECT_EQ(FrameSignature::OfDirector(), last);
}

}  // namespace
