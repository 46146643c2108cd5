/*
 * Draws small scenes into a headless 540 x 960 view and checks the pixels that come back. Each
 * test adds nodes, has a frame drawn and wraps the surface it reads in a Frame, which owns it and
 * translates design coordinates into rows of memory. The fixture attaches the view after the base
 * set-up and drops it after the base tear-down. Tests that need Korean glyphs skip themselves when
 * no font is found.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace eng;

namespace {

// Reads pixels of a frame by design coordinates.
struct Frame {
    // Takes ownership of the surface, which may be null. Ask ok() before at() or litIn(), since
    // both read through the pointer unchecked.
    explicit Frame(SDL_Surface* s) : s_(s) {}
    ~Frame() {
        if (s_) SDL_FreeSurface(s_);
    }
    // A copy would free the same surface a second time.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    bool ok() const { return s_ != nullptr; }
    // RGBA at a design point (origin bottom left) of a 540 x 960 frame.
    Color4B at(float x, float y) const {
        // Surface rows run from the top while design y runs from the bottom, so in a 960 high
        // frame y 70 is row 960 - 1 - 70 = 889. The point has to lie inside the frame.
        const int px = int(x), py = s_->h - 1 - int(y);
        // Rows are stepped by pitch and not by width * 4, because SDL may pad them.
        const auto* p = static_cast<const uint8_t*>(s_->pixels) + py * s_->pitch + px * 4;
        return Color4B{p[0], p[1], p[2], p[3]};
    }
    // Counts the pixels whose three colour channels add up to more than 300: white (765) counts,
    // pure red (255) does not. The upper edges are excluded, so a 200 x 100 rectangle covers
    // exactly 20000 pixels.
    int litIn(Rect r) const {
        int n = 0;
        for (int y = int(r.getMinY()); y < int(r.getMaxY()); ++y)
            for (int x = int(r.getMinX()); x < int(r.getMaxX()); ++x) {
                const Color4B c = at(float(x), float(y));
                n += (c.r + c.g + c.b) > 300;
            }
        return n;
    }
    SDL_Surface* s_;
};

// The fallback path is returned without a look at the disk, so callers check that the file exists
// and skip otherwise.
std::string koreanFont() {
    const std::string ours = std::string(NURI_RESOURCE_DIR) + "/font/font.ttf";
    if (std::filesystem::exists(ours)) return ours;
    return "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
}

class HeadlessFrame : public EngineFixture {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can use the view
    // without checking it again.
    void SetUp() override {
        EngineFixture::SetUp();
        director()->setView(View::createHeadless(540, 960));
        ASSERT_NE(director()->getView(), nullptr);
    }
    // The base cleans up while the view is still attached; only then is the view dropped, so that
    // it does not linger for later tests.
    void TearDown() override {
        EngineFixture::TearDown();
        director()->setView(nullptr);
    }
    static std::shared_ptr<Texture2D> solid(int w, int h, Color4B c) {
        std::vector<uint8_t> px;
        for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        return Texture2D::createWithRGBA(px.data(), w, h);
    }
};

TEST_F(HeadlessFrame, SmallSceneDrawsWhereItBelongs) {
    const std::string font = koreanFont();
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no Korean font";
    auto rect = DrawNode::create();
    rect->drawSolidRect(Vec2(20, 20), Vec2(220, 120), Color4F{1, 0, 0, 1});
    add(std::move(rect));
    // A 40 x 10 green bar turned a quarter: it stands 10 wide and 40 tall.
    auto green = solid(40, 10, Color4B{0, 255, 0, 255});
    auto* bar = add(Sprite::createWithTexture(green.get(), Rect(0, 0, 40, 10)));
    bar->setPosition(400, 700);
    // Turned about its centre, the bar covers x 395 to 405 and y 680 to 720. Unturned it would
    // cover x 380 to 420 and y 695 to 705, which is what tells the two probes below apart.
    bar->setRotation(90);
    // A parent's scale and rotation reach its child.
    auto* holder = add(Node::create());
    holder->setPosition(400, 300);
    holder->setRotation(90);
    holder->setScale(2);
    auto* inner = holder->addChild(Sprite::createWithTexture(green.get(), Rect(0, 0, 40, 10)));
    auto white = solid(16, 16, Color4B{255, 255, 255, 255});
    auto* tinted = add(Sprite::createWithTexture(white.get()));
    tinted->setPosition(100, 400);
    // The tint multiplies the texture, so only a white texture shows the tint colour exactly.
    tinted->setColor(Color3B{0, 0, 255});
    auto* faded = add(Sprite::createWithTexture(white.get()));
    faded->setPosition(200, 400);
    // White at 128 of 255 over black comes out near 128; the check allows 2 either way for
    // rounding.
    faded->setOpacity(128);
    auto label = Label::createWithTTF("누리패", font, 48);
    label->setPosition(270, 800);
    label->setTextColor(Color4B{255, 255, 255, 255});
    Label* l = add(std::move(label));
    const std::string png = std::string(NURI_TEST_OUTPUT_DIR) + "/engine_small_scene.png";
    ASSERT_TRUE(director()->getView()->saveFrame(png));
    EXPECT_TRUE(std::filesystem::file_size(png) > 1000);

    Frame f(director()->getView()->readFrame());
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.at(120, 70), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(f.at(10, 70), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(f.at(230, 70), (Color4B{0, 0, 0, 255}));
    EXPECT_EQ(f.at(400, 715).g, 255);  // inside the turned bar
    EXPECT_EQ(f.at(415, 700).g, 0);    // where it would lie unturned
    // The child: 40 x 10 scaled by 2 and turned: 20 wide, 80 tall around (400, 300).
    (void)inner;
    EXPECT_EQ(f.at(400, 335).g, 255);
    EXPECT_EQ(f.at(405, 265).g, 255);
    EXPECT_EQ(f.at(415, 300).g, 0);
    EXPECT_EQ(f.at(100, 400), (Color4B{0, 0, 255, 255}));
    EXPECT_NEAR(f.at(200, 400).r, 128, 2);
    // Korean glyphs: light pixels inside the label's box, none far from it.
    const Rect box = l->getBoundingBox();
    EXPECT_GT(box.size.width, 100);
    EXPECT_GT(f.litIn(box), 200);
    EXPECT_EQ(f.litIn(Rect(0, 880, 540, 80)), 0);
}

TEST_F(HeadlessFrame, LabelsAlignInsideTheirBoxAndBreakLines) {
    const std::string font = koreanFont();
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no Korean font";
    auto one = Label::createWithTTF("냥", font, 30);
    auto two = Label::createWithTTF("냥\n냥", font, 30);
    // Two lines should be about twice as tall as one; 1.8 leaves room for line spacing.
    EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.8f);
    auto boxed = Label::createWithTTF("냥", font, 30, Size(300, 200), TextHAlignment::Right, TextVAlignment::Bottom);
    EXPECT_EQ(boxed->getContentSize(), Size(300, 200));
    // Anchored at its corner, the box spans x 100 to 400 and y 100 to 300, so the probes below can
    // use plain offsets.
    boxed->setAnchorPoint(Vec2(0, 0));
    boxed->setPosition(100, 100);
    add(std::move(boxed));
    // The comma operator draws the scene first and then reads the frame, and the extra parentheses
    // keep the pair a single constructor argument.
    Frame f((director()->drawScene(), director()->getView()->readFrame()));
    ASSERT_TRUE(f.ok());
    EXPECT_GT(f.litIn(Rect(340, 100, 60, 50)), 20);  // bottom right corner of the box
    EXPECT_EQ(f.litIn(Rect(100, 150, 240, 150)), 0);
}

TEST_F(HeadlessFrame, ScrollViewClipsToItsView) {
    auto sv = ScrollView::create(Size(200, 100));
    sv->setBounceable(false);
    sv->setContentSize(Size(200, 400));
    sv->setPosition(100, 100);
    auto fill = DrawNode::create();
    fill->drawSolidRect(Vec2(0, 0), Vec2(200, 400), Color4F{1, 1, 1, 1});
    ScrollView* view = add(std::move(sv));
    view->getContainer()->addChild(std::move(fill));
    Frame f((director()->drawScene(), director()->getView()->readFrame()));
    ASSERT_TRUE(f.ok());
    // The fill is 400 tall in a 100 tall view: all 20000 pixels of the view are lit, and the strip
    // right above it stays dark although the content goes on there.
    EXPECT_EQ(f.litIn(Rect(100, 100, 200, 100)), 200 * 100);
    EXPECT_EQ(f.litIn(Rect(100, 200, 200, 100)), 0);
}

TEST_F(HeadlessFrame, FadeDarkensTheScreenHalfwayThrough) {
    auto lit = Scene::create();
    auto fill = DrawNode::create();
    fill->drawSolidRect(Vec2(0, 0), Vec2(540, 960), Color4F{1, 1, 1, 1});
    lit->addChild(std::move(fill));
    director()->replaceScene(std::move(lit), 1.0f);
    frames(30);  // half of the fade: full black
    Frame mid((director()->drawScene(), director()->getView()->readFrame()));
    EXPECT_LT(mid.at(270, 480).r, 10);
    // Tick 45 of 60 is halfway through the second part of the fade, so the white scene shows at
    // about half strength, near 128.
    frames(15);
    Frame later((director()->drawScene(), director()->getView()->readFrame()));
    EXPECT_NEAR(later.at(270, 480).r, 128, 10);
}

}  // namespace
