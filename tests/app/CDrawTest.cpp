/*
 * Checks the CDraw helpers on a live scene graph: sprites, labels, anchors, delayed calls,
 * speed-wrapped actions, sheet animations and the filled blind rectangle. The fixture gives every
 * test a new running scene, and the nodes the helpers make are hung on it. Property tests read the
 * node back at once; timing tests step the director by hand in fixed ticks, so results follow from
 * tick counts and not from the real clock. The director is shared by the whole process, which is
 * why it is reset both before and after a test. Just one test installs a view and looks at pixels.
 */
#include "app/CDraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/View.h"

namespace {

// Seconds per tick. The tick counts in the tests are worked out from it: 30 ticks are half a
// second, 60 are one second.
constexpr double kFrame = 1.0 / 60;

// A running scene to hang nodes on, fresh for every test.
class CDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuriLogSetQuiet(true);
        director_ = eng::Director::getInstance();
        director_->reset();
        director_->runWithScene(eng::Scene::create());
        // A tick of zero length runs the director once without moving scene time, so the delays in
        // the tests still count from zero.
        director_->tick(0);
        scene_ = director_->getRunningScene();
        draw_ = CDraw::GetInstance();
    }
    void TearDown() override
    {
        director_->reset();
        NuriLogSetQuiet(false);
    }

    // A 64 x 32 sheet in the texture cache under pzImage/test/sheet.png.
    eng::Texture2D* MakeSheet()
    {
        std::vector<uint8_t> rgba(64 * 32 * 4, 255);
        // The cache entry is made from memory, so the tests need no picture file; they compare
        // this pointer and the frame rectangles, not the pixels.
        return director_->getTextureCache()->addTexture("pzImage/test/sheet.png",
                                                        eng::Texture2D::createWithRGBA(rgba.data(), 64, 32));
    }

    eng::Director* director_ = nullptr;
    // Borrowed: the director owns the scene, so the pointer is good only until the reset in
    // TearDown.
    eng::Scene* scene_ = nullptr;
    CDraw* draw_ = nullptr;
};

struct AnchorCase {
    int align;
    float x, y;
};

// The low hex digit sets x and the high one y: 1 is the right or top edge, 2 the centre, 0 the
// left or bottom edge. 0x21 therefore gives x 1 and y 0.5, and 0x03, with both low bits set, gives
// x 0.5.
TEST_F(CDrawTest, AnchorFollowsTheTwoDigitsOfTheAlignment)
{
    // Rows: an alignment code and the anchor it must give; the centre bit wins over the edge bit.
    const AnchorCase cases[] = {
        {ALIGN_LEFT, 0, 0},     {ALIGN_RIGHT, 1, 0},   {ALIGN_HCENTER, 0.5f, 0}, {ALIGN_TOP, 0, 1},
        {ALIGN_VCENTER, 0, 0.5f}, {ALIGN_CENTER, 0.5f, 0.5f}, {0x21, 1, 0.5f},   {0x12, 0.5f, 1},
        {0x11, 1, 1},           {0x03, 0.5f, 0},       {0x30, 0, 0.5f},          {0x33, 0.5f, 0.5f},
    };
    eng::Texture2D* sheet = MakeSheet();
    for (const AnchorCase& c : cases) {
        EXPECT_EQ(CDraw::getAnchorPoint(c.align), eng::Vec2(c.x, c.y)) << std::hex << c.align;
        // Each code is checked a second time through a real sprite, which shows that creation
        // applies the computed anchor and not just that the function computes it.
        eng::Sprite* s = draw_->createSpriteWithTexture(scene_, sheet, eng::Rect(0, 0, 8, 8), eng::Vec2(1, 2),
                                                        c.align, true, 1.0f);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getAnchorPoint(), eng::Vec2(c.x, c.y)) << std::hex << c.align;
    }
}

TEST_F(CDrawTest, SpriteGetsOnlyTheTagZOrderAndScaleItIsGiven)
{
    eng::Texture2D* sheet = MakeSheet();
    const eng::Rect cell(16, 8, 24, 16);

    // The two numbers are the tag and then the z-order. -1 and -999 stand for "not given", so the
    // z-order must stay at 0 and not become -999.
    eng::Sprite* plain = draw_->createSpriteWithTexture(scene_, sheet, cell, ALIGN_CENTER, -1, -999, true, 1.0f);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getParent(), scene_);
    EXPECT_EQ(plain->getTexture(), sheet);
    EXPECT_EQ(plain->getTextureRect(), cell);
    EXPECT_EQ(plain->getContentSize(), eng::Size(24, 16));
    EXPECT_EQ(plain->getLocalZOrder(), 0);
    EXPECT_EQ(plain->getTag(), -1);

    // 0 and -998 lie right next to the "not given" values and must be taken as real ones.
    eng::Sprite* set = draw_->createSpriteWithTexture(scene_, sheet, cell, ALIGN_CENTER, 0, -998, false, 0.5f);
    EXPECT_EQ(set->getLocalZOrder(), -998);
    EXPECT_EQ(set->getTag(), 0);
    EXPECT_FALSE(set->isVisible());
    EXPECT_FLOAT_EQ(set->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(set->getScaleY(), 0.5f);

    // This overload takes a position but no tag or z-order, so the tag keeps the default -1.
    eng::Sprite* placed =
        draw_->createSpriteWithTexture(scene_, sheet, cell, eng::Vec2(270, 480), ALIGN_CENTER, true, 1.0f);
    EXPECT_EQ(placed->getPosition(), eng::Vec2(270, 480));
    EXPECT_EQ(placed->getTag(), -1);
    EXPECT_EQ(scene_->getChildrenCount(), 3u);
}

TEST_F(CDrawTest, MissingPicturesGiveNullTexturesAndHarmlessSprites)
{
    int lines = NuriLogLineCount();
    EXPECT_EQ(draw_->GetTexture("pzImage/game/", "no_such_sheet.png"), nullptr);
    EXPECT_EQ(draw_->GetTexture(nullptr, "x.png"), nullptr);
    // With the file name the path comes to 263 characters; a path this long must end in null like
    // any other that is not found.
    EXPECT_EQ(draw_->GetTexture(std::string(250, 'd').c_str(), "long_name.png"), nullptr);
    // The fixture has made the log quiet, yet the line count must still rise, so a failed lookup
    // leaves a trace. One line from the three lookups is enough to pass.
    EXPECT_GT(NuriLogLineCount(), lines);

    // A missing texture still yields a node that callers can place and use; a missing parent,
    // further down, yields null.
    eng::Sprite* empty = draw_->createSpriteWithTexture(scene_, nullptr, eng::Rect(0, 0, 98, 144),
                                                        eng::Vec2(10, 10), ALIGN_CENTER, true, 1.0f);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(draw_->createSpriteWithTexture(nullptr, nullptr, eng::Rect(), ALIGN_CENTER, -1, -999, true, 1),
              nullptr);
}

TEST_F(CDrawTest, TextureIsReadOncePerPath)
{
    eng::Texture2D* sheet = MakeSheet();
    // Getting the same pointer back shows that GetTexture joins directory and file name into the
    // cache key and uses the entry found there instead of making a second texture.
    EXPECT_EQ(draw_->GetTexture("pzImage/test/", "sheet.png"), sheet);
    EXPECT_EQ(draw_->GetTexture("pzImage/test/", "sheet.png"), sheet);
}

TEST_F(CDrawTest, DefaultSpriteIsAnEmptyPlacedHolder)
{
    eng::Sprite* holder = draw_->makeDefaultSprite(scene_, 12, 34, false, 7, 3);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getTexture(), nullptr);
    EXPECT_EQ(holder->getPosition(), eng::Vec2(12, 34));
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->getTag(), 7);
    EXPECT_EQ(holder->getLocalZOrder(), 3);

    // Here -1 means "not given" for the z-order too, unlike the -999 of createSpriteWithTexture,
    // so this helper cannot be used to ask for a z-order of -1.
    eng::Sprite* untouched = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    EXPECT_EQ(untouched->getTag(), -1);
    EXPECT_EQ(untouched->getLocalZOrder(), 0);
}

struct DelayCase {
    float delay;
    bool useSpeed;
    float speed;
    double firesAt;  // seconds of scene time
};

TEST_F(CDrawTest, DelayedCallFiresOnceAfterTheScaledDelay)
{
    // Rows: delay, speed wrapper on or off, its factor, and when the call must come. A factor
    // that is not positive would stall the call for ever and is taken as 1.
    const DelayCase cases[] = {
        {1.0f, false, 4.5f, 1.0},  {1.0f, true, 4.5f, 1.0 / 4.5}, {0.5f, true, 2.0f, 0.25},
        {0.3f, true, 0.5f, 0.6},   {0.0f, false, 1.0f, 0.0},      {1.0f, true, 0.0f, 1.0},
        {1.0f, true, -2.0f, 1.0},  {0.9f, true, NAN, 0.9},
    };
    // Worked through for a delay of 1 s at factor 4.5: the call is due at 1 / 4.5 = 0.222 s, and
    // tick 14, ending at 0.233 s, is the first to reach it. With the wrapper off the factor is
    // ignored and the call waits the full second.
    for (const DelayCase& c : cases) {
        eng::Node* node = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
        // The 120 ticks below make two seconds, twice the latest due time in the table, so a call
        // that repeated would push this above one.
        int calls = 0;
        double calledAt = -1;
        double now = 0;
        draw_->delay_and_callfunc(
            node, c.delay,
            [&] {
                ++calls;
                calledAt = now;
            },
            c.useSpeed, c.speed);
        // now is the time at the end of the tick being run.
        for (int f = 0; f < 120; ++f) {
            // Set before the tick, because the callback runs inside it and copies the value.
            now = (f + 1) * kFrame;
            director_->tick(kFrame);
        }
        EXPECT_EQ(calls, 1) << c.delay << " x" << c.speed;
        // The call comes in the frame that reaches the due time.
        EXPECT_GE(calledAt, c.firesAt - 1e-6) << c.delay << " x" << c.speed;
        // A call due at 0 comes in the first tick, when now is already one whole frame. That is
        // exactly the upper bound, hence the small tolerance.
        EXPECT_LT(calledAt, std::max(c.firesAt, 0.0) + kFrame + 1e-6) << c.delay << " x" << c.speed;
        // The callback holds references to this round's locals, so its node goes, and its actions
        // with it, before they leave scope.
        node->removeFromParent();
    }
}

TEST_F(CDrawTest, DelayedCallIsCancelledWithTheNodesActions)
{
    int calls = 0;
    eng::Node* stopped = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    draw_->delay_and_callfunc(stopped, 0.2f, [&] { ++calls; }, true, 4.5f);
    eng::Node* removed = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    draw_->delay_and_callfunc(removed, 0.2f, [&] { ++calls; });
    // One tick of 0.017 s gets both waits under way without ending either: the wrapped one is due
    // at 0.2 / 4.5 = 0.044 s. What follows therefore cancels running actions.
    director_->tick(kFrame);
    stopped->stopAllActions();
    removed->removeFromParent();
    // A full second, well past both due times.
    for (int f = 0; f < 60; ++f) director_->tick(kFrame);
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(draw_->delay_and_callfunc(nullptr, 0.1f, [&] { ++calls; }), nullptr);
}

TEST_F(CDrawTest, DelayedCallWithNodeReceivesItsNode)
{
    eng::Node* node = draw_->makeDefaultSprite(scene_, 0, 0, true, 42, -1);
    eng::Node* got = nullptr;
    draw_->delay_and_callfuncN(node, 0.1f, [&](eng::Node* n) { got = n; }, true, 2.0f);
    // 0.1 s at factor 2 is due after 0.05 s, or three ticks; the fourth leaves room for rounding.
    // Without the factor it would take six, so this also shows that the speed is applied.
    for (int f = 0; f < 4; ++f) director_->tick(kFrame);
    EXPECT_EQ(got, node);
}

TEST_F(CDrawTest, ActionRunsFasterInsideTheSpeedWrapper)
{
    eng::Node* fast = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    eng::Node* plain = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    draw_->makeActionSpeed(fast, eng::MoveTo::create(1.0, eng::Vec2(100, 0)), true, 2.0f);
    draw_->makeActionSpeed(plain, eng::MoveTo::create(1.0, eng::Vec2(100, 0)), false, 2.0f);
    // After half a second the one-second move at factor 2 has just finished at 100, while the
    // other is halfway at 50. The second call also passes 2.0 but has the wrapper switched off, so
    // the factor must have no effect.
    for (int f = 0; f < 30; ++f) director_->tick(kFrame);
    EXPECT_NEAR(fast->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(plain->getPositionX(), 50, 1e-3);
}

TEST_F(CDrawTest, AnimationFramesRunAlongTheRowsThenDown)
{
    eng::Texture2D* sheet = MakeSheet();
    // In order: 5 frames of 10 x 20 in 2 columns, 3 loops, 0.1 s a frame, starting at (3, 4).
    // Frame i lies at x = 3 + 10 * (i % 2), y = 4 + 20 * (i / 2), so frame 3 is at (13, 24). The
    // rectangles are not clipped to the sheet: the last ends at y 64 on a sheet 32 high.
    eng::Animation a = draw_->eff_make_animation(sheet, 5, 10, 20, 2, 3, 0.1f, 3, 4);
    const std::vector<eng::Rect> want = {
        {3, 4, 10, 20}, {13, 4, 10, 20}, {3, 24, 10, 20}, {13, 24, 10, 20}, {3, 44, 10, 20},
    };
    EXPECT_EQ(a.getFrames(), want);
    EXPECT_EQ(a.getTexture(), sheet);
    EXPECT_EQ(a.getLoops(), 3);
    EXPECT_FLOAT_EQ(a.getDelayPerUnit(), 0.1f);

    // No columns would divide by zero: one column is used.
    eng::Animation column = draw_->eff_make_animation(sheet, 2, 8, 8, 0, 1, 0.1f);
    EXPECT_EQ(column.getFrames(), (std::vector<eng::Rect>{{0, 0, 8, 8}, {0, 8, 8, 8}}));
}

TEST_F(CDrawTest, AnimateShowsEachFrameInTurnAndRepeatsForEverBelowOneLoop)
{
    eng::Texture2D* sheet = MakeSheet();
    // The title character's layout: 4 frames in one column, 0.2 s each, for ever.
    std::unique_ptr<eng::Action> forever = draw_->eff_make_animate(sheet, 4, 16, 8, 1, 0, 0.2f);
    // An endless action has no real length; a negative duration marks it.
    EXPECT_LT(forever->getDuration(), 0);
    std::unique_ptr<eng::Action> twice = draw_->eff_make_animate(sheet, 4, 16, 8, 1, 2, 0.2f);
    // 4 frames of 0.2 s, played twice.
    EXPECT_NEAR(twice->getDuration(), 1.6, 1e-6);

    eng::Sprite* target = draw_->makeDefaultSprite(scene_, 0, 0, true, -1, -1);
    target->runAction(std::move(forever));
    // Rows of (time, frame shown) over two rounds.
    const std::pair<int, int> seen[] = {{1, 0}, {13, 1}, {25, 2}, {37, 3}, {49, 0}, {61, 1}};
    int frame = 0;
    for (auto [untilFrame, shown] : seen) {
        // The tick count carries over from row to row. A frame lasts 12 ticks, and each later row
        // looks one tick after a change (13, 25, 37 and so on), so rounding at the exact boundary
        // cannot decide the result.
        while (frame < untilFrame) {
            director_->tick(kFrame);
            ++frame;
        }
        EXPECT_EQ(target->getTextureRect(), eng::Rect(0, 8.0f * shown, 16, 8)) << "frame " << frame;
    }
}

TEST_F(CDrawTest, LabelIsAnchoredColouredAndPlaced)
{
    const std::string font = std::string(NURI_RESOURCE_DIR) + "/font/font.ttf";
    // Without a parent argument the caller receives the label and owns it; the overload used
    // further down hangs it on the parent and returns a plain pointer.
    std::unique_ptr<eng::Label> free =
        CDraw::DrawText("누리패", 270, 20, font.c_str(), 14, eng::Color4B{1, 2, 3, 4}, ALIGN_TOP | ALIGN_RIGHT);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getString(), "누리패");
    EXPECT_EQ(free->getAnchorPoint(), eng::Vec2(1, 1));
    EXPECT_EQ(free->getPosition(), eng::Vec2(270, 20));
    EXPECT_EQ(free->getTextColor(), (eng::Color4B{1, 2, 3, 4}));
    EXPECT_EQ(free->getDimensions(), eng::Size());
    // The alignment code moves only the anchor. The label has no box of its own, and its text
    // alignment stays left and top although right and top were asked for.
    EXPECT_EQ(free->getHorizontalAlignment(), eng::TextHAlignment::Left);
    EXPECT_EQ(free->getVerticalAlignment(), eng::TextVAlignment::Top);

    eng::Label* child = CDraw::DrawText(scene_, "0", 10, 10, font.c_str(), 14, eng::Color4B{0, 0, 0, 255},
                                        ALIGN_CENTER);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getParent(), scene_);
    EXPECT_EQ(CDraw::DrawText(nullptr, "0", 0, 0, font.c_str(), 14, eng::Color4B{}, ALIGN_CENTER), nullptr);
}

TEST_F(CDrawTest, BlindIsOneFilledRectangleOnItsParent)
{
    eng::DrawNode* blind = draw_->make_blind(scene_, 0, 0, 540, 960, eng::Color4F{0, 0, 0, 0.8f});
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->getParent(), scene_);
    EXPECT_EQ(blind->shapeCount(), 1u);
    EXPECT_EQ(draw_->make_blind(nullptr, 0, 0, 1, 1, eng::Color4F{}), nullptr);
}

TEST_F(CDrawTest, BlindCoversExactlyItsRectangle)
{
    // At this size one design unit is one pixel, which the point checks below rely on.
    director_->setView(eng::View::createHeadless(540, 960));
    draw_->make_blind(scene_, 100, 200, 50, 40, eng::Color4F{1, 0, 0, 1});
    director_->drawScene();
    SDL_Surface* frame = director_->getView()->readFrame();
    ASSERT_NE(frame, nullptr);
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on every platform, so the lookup
    // below can index them directly.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    // The frame belongs to the caller. It is freed before the next assertion, which could leave
    // the test early.
    SDL_FreeSurface(frame);
    ASSERT_NE(rgba, nullptr);
    // Design y is up, pixel rows run down.
    auto red = [&](int x, int y) {
        // Design y 0 is pixel row 959. Rows are stepped by pitch because they may be padded beyond
        // 4 bytes a pixel.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + (959 - y) * rgba->pitch + x * 4;
        return p[0] > 200 && p[1] < 50 && p[2] < 50;
    };
    // Rows: a design point and whether the blind covers it.
    const struct {
        int x, y;
        bool covered;
    } points[] = {{125, 220, true}, {101, 201, true}, {148, 238, true}, {98, 220, false},
                  {152, 220, false}, {125, 198, false}, {125, 242, false}};
    // The blind spans x 100 to 150 and y 200 to 240. The points lie one or two units inside or
    // outside its edges, so how an edge pixel itself is filled does not matter.
    for (const auto& pt : points) EXPECT_EQ(red(pt.x, pt.y), pt.covered) << pt.x << "," << pt.y;
    SDL_FreeSurface(rgba);
}

}  // namespace
