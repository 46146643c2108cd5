/*
 * Checks the pieces the screens are built from: popup bodies with their title strips and buttons,
 * card sprites, toasts, shines, character effects and meteors. A test calls a builder on a
 * headless scene, ticks the director through virtual time where something is animated, and then
 * reads back the nodes, the touch table or the log count. Checks that depend on picture sizes or
 * sheet cells are skipped without the generated pictures. The last test puts a whole popup
 * together and looks at rendered pixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/S_SELECT_MENU.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/View.h"
#include "tests/engine/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

// One menu picture and the card atlas stand for the whole generated set.
bool HaveResources()
{
    return fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "menu" / "btn_1.png") &&
           fs::exists(fs::path(NURI_RESOURCE_DIR) / "pzImage" / "game" / "game_card.png");
}

// The builders on a running headless scene with the generated pictures.
class UiBuildersTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        eng::FileUtils::getInstance()->setResourceRoot(NURI_RESOURCE_DIR);
        app = AppManager::GetInstance();
    }

    // The toasts now on the scene: plates with their label.
    std::vector<eng::Label*> toastLabels() const
    {
        // Looks exactly two levels down, so another label placed at that depth would count as a
        // toast as well. The pointers belong to the scene and are good until their plate is
        // removed.
        std::vector<eng::Label*> out;
        for (eng::Node* n : scene->getChildren())
            for (eng::Node* c : n->getChildren())
                if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l);
        return out;
    }

    // Ticks until `seconds` of virtual time have passed since `start`.
    void advanceTo(double start, double seconds)
    {
        while (director()->getTotalTime() - start + kFrame / 2 < seconds) director()->tick(kFrame);
    }

    AppManager* app = nullptr;
};

// The edges of a touch area in screen coordinates, with y growing upwards.
struct Hit {
    int left, right, bottom, top;
};
// A negative index means no button, while 0 is a real one. A negative first index leaves the row
// empty even if the second is valid, as with -1 and 12. A single button is centred on x = 270,
// from 196 to 344; a pair lies on both sides of it, centred on 184 and 356.
struct RowCase {
    int b1, b2, dx, dy;
    std::vector<Hit> hits;
};

TEST_F(UiBuildersTest, PopupButtonRowsRegisterTheAreaWhereTheirButtonsAreDrawn)
{
    // Rows: the two button indices, the offset of the body and the touch areas appended.
    const RowCase cases[] = {
        {12, -1, 0, 0, {{196, 344, 384, 464}}},
        {12, 16, 0, 0, {{110, 258, 384, 464}, {282, 430, 384, 464}}},
        {13, 0, 10, -20, {{120, 268, 364, 444}, {292, 440, 364, 444}}},
        {-1, 12, 0, 0, {}},
        {-3, -1, 0, 0, {}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b1 << "," << c.b2 << " at " << c.dx << "," << c.dy);
        S_SELECT_MENU table;
        // The rows' own items therefore start at index 1 of the table.
        table.add(nullptr, 0, 1, 0, 1);  // an item the popup registered first stays first
        eng::Sprite* body = app->make_sprite_m_pop_default(scene, -1, 0, c.dx, c.dy);
        ASSERT_NE(body, nullptr);
        const size_t before = body->getChildrenCount();
        // The buttons are children of the body and move with it, but the touch areas are in screen
        // coordinates, so the body's offset has to be passed again. With 10, -20 the left edge 110
        // becomes 120 and the bottom 384 becomes 364.
        app->make_popup_button(body, table, c.b1, c.b2, c.dx, c.dy);
        ASSERT_EQ(table.count, 1 + static_cast<int>(c.hits.size()));
        EXPECT_EQ(body->getChildrenCount(), before + c.hits.size());
        EXPECT_EQ(table.pressed, -1);
        for (size_t i = 0; i < c.hits.size(); ++i) {
            const S_SELECT_ITEM& it = table.item[1 + i];
            EXPECT_EQ(it.left, c.hits[i].left);
            EXPECT_EQ(it.right, c.hits[i].right);
            EXPECT_EQ(it.bottom, c.hits[i].bottom);
            EXPECT_EQ(it.top, c.hits[i].top);
            EXPECT_EQ(it.pressEffect, 0);
            EXPECT_FLOAT_EQ(it.scaleNormal, 1.0f);
            EXPECT_FLOAT_EQ(it.scalePressed, 0.9f);
            ASSERT_NE(it.node, nullptr);
            EXPECT_EQ(it.node->getParent(), body);
            // Without the pictures the drawn size is not known; the checks above hold all the
            // same.
            if (!HaveResources()) continue;
            // The area must cover the button as it is drawn on the screen.
            const eng::Size size = it.node->getContentSize();
            ASSERT_EQ(size, eng::Size(146, 80));
            const eng::Vec2 lo = it.node->convertToWorldSpace(eng::Vec2(0, 0));
            const eng::Vec2 hi = it.node->convertToWorldSpace(eng::Vec2(size.width, size.height));
            // The area is 148 wide for a button of 146, which leaves a unit on each side, while
            // the height of 80 has no slack. An offset lost on either side, in the drawing or in
            // the table, fails here.
            EXPECT_LE(it.left, lo.x);
            EXPECT_GE(it.right, hi.x);
            EXPECT_LE(it.bottom, lo.y);
            EXPECT_GE(it.top, hi.y);
        }
        body->removeFromParent();
    }
}

TEST_F(UiBuildersTest, AFullButtonTableKeepsItsItemsAndLogsTheRest)
{
    S_SELECT_MENU table;
    for (int i = 0; i < S_SELECT_MENU::kMaxItems; ++i) ASSERT_NE(table.add(nullptr, i, i, 0, 0), nullptr);
    eng::Sprite* body = app->make_sprite_m_pop_default(scene, -1, 0, 0, 0);
    // Taken after the body is built, so the difference below belongs to the button row alone.
    const int lines = NuriLogLineCount();
    app->make_popup_button(body, table, 12, 16, 0, 0);
    EXPECT_EQ(table.count, S_SELECT_MENU::kMaxItems);
    // Each item was given its own index as its left edge, so an overwritten last slot would show.
    EXPECT_EQ(table.item[S_SELECT_MENU::kMaxItems - 1].left, S_SELECT_MENU::kMaxItems - 1);
    // One line for each of the two buttons that found no room.
    EXPECT_EQ(NuriLogLineCount(), lines + 2);
}

struct TitleCase {
    int title;
    bool shown;
    float x, y;  // its cell in the title sheet
};

TEST_F(UiBuildersTest, TitleStripsComeFromTheirColumnOfTheTitleSheet)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    // Fourteen strips to a column: title 14 heads the second column; 15 is no title of the sheet.
    const TitleCase cases[] = {{0, true, 0, 0}, {4, true, 0, 224}, {13, true, 0, 728},
                               {14, true, 432, 0}, {15, false, 0, 0}, {-1, false, 0, 0}};
    // Strips are 56 high and columns 432 wide: title 4 starts at 4 * 56 = 224, title 13 at 728,
    // and title 14 goes back to the top at x = 432.
    for (const TitleCase& c : cases) {
        eng::Sprite* body = app->make_sprite_m_pop_default(scene, c.title, 0, 0, 0);
        ASSERT_NE(body, nullptr);
        // The strip is the body's first and only child, which is why it can be taken by index
        // below.
        ASSERT_EQ(body->getChildrenCount(), c.shown ? 1u : 0u) << c.title;
        if (c.shown) {
            auto* strip = dynamic_cast<eng::Sprite*>(body->getChildren()[0]);
            ASSERT_NE(strip, nullptr);
            EXPECT_EQ(strip->getTextureRect().origin, eng::Vec2(c.x, c.y)) << c.title;
            EXPECT_EQ(strip->getPosition(), eng::Vec2(216, 366));
        }
        body->removeFromParent();
    }
}

struct CardCase {
    int pic;
    float x, y;
    bool logged;
};

TEST_F(UiBuildersTest, CardSpritesAreCutFromTheirCellOfTheAtlas)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    // Rows: a picture and its cell; the bonus cards lie down the ninth column, and a picture
    // that is no card shows the back.
    const CardCase cases[] = {
        {0, 0, 0, false},      {13, 490, 144, false}, {47, 686, 720, false}, {48, 784, 0, false},
        {49, 784, 144, false}, {50, 784, 288, false}, {51, 784, 720, true},  {-1, 784, 720, true},
    };
    // Cells are 98 by 144 with the first 48 pictures in rows of eight: picture 13 is row 1, column
    // 5, so x = 5 * 98 = 490 and y = 144. The bonus cards 48 to 50 have x = 8 * 98 = 784, and so
    // does the back, at y = 5 * 144 = 720.
    for (const CardCase& c : cases) {
        const int lines = NuriLogLineCount();
        std::unique_ptr<eng::Sprite> card = app->make_sprite_card(c.pic, 10, 20, 0.7f);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getTextureRect(), eng::Rect(c.x, c.y, 98, 144)) << c.pic;
        EXPECT_EQ(NuriLogLineCount() - lines, c.logged ? 1 : 0) << c.pic;
        // The builder does not attach the card: the caller owns it until it is handed to a parent.
        EXPECT_EQ(card->getParent(), nullptr);
        EXPECT_EQ(card->getPosition(), eng::Vec2(10, 20));
        EXPECT_FLOAT_EQ(card->getScale(), 0.7f);
        EXPECT_EQ(card->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    }
}

struct ToastCase {
    int value, kind;
    const char* text;  // null: no toast
};

TEST_F(UiBuildersTest, ToastTextsFollowTheResultAndTheRewardKind)
{
    // The results 100, 10 and 1 have a text of their own here, whatever kind goes with them. The
    // kind decides when the result is 0, where 2 and 3 give a text and 0 and 4 give none.
    const ToastCase cases[] = {
        {100, 0, "네트워크 연결을 확인하세요."},   {100, 3, "네트워크 연결을 확인하세요."},
        {10, 2, "동영상을 불러오지 못했습니다."}, {1, 7, "동영상 시청을 취소했습니다."},
        {0, 2, "광고 제거 성공!"},                {0, 3, "무료 충전 성공! 10만냥 지급 완료!"},
        {0, 0, nullptr},                          {0, 4, nullptr},
        {2, 2, nullptr},                          {-1, 3, nullptr},
    };
    for (const ToastCase& c : cases) {
        app->onToast(c.value, c.kind);
        const std::vector<eng::Label*> labels = toastLabels();
        if (c.text == nullptr) {
            EXPECT_TRUE(labels.empty()) << c.value << "/" << c.kind;
        } else {
            ASSERT_EQ(labels.size(), 1u) << c.value << "/" << c.kind;
            EXPECT_EQ(labels[0]->getString(), c.text);
        }
        // Removes the toast by hand, as it would otherwise still be on the scene for the next row.
        scene->removeAllChildren();
        frames(1);
    }
}

TEST_F(UiBuildersTest, AToastFadesInAfterItsDelayAndRemovesItselfAtTheEnd)
{
    const double start = director()->getTotalTime();
    // The text stays for 1.0 s after a delay of 0.5 s. With fades of 0.2 s it comes in from 0.5 to
    // 0.7, stands until 1.7 and is gone at 1.9; the times below lie on either side of these
    // points.
    app->showImgToast(scene, "두 줄\n토스트", 1.0f, 0.5f);
    ASSERT_EQ(toastLabels().size(), 1u);
    eng::Node* plate = toastLabels()[0]->getParent();
    EXPECT_EQ(plate->getLocalZOrder(), 1000);
    EXPECT_EQ(plate->getPosition(), eng::Vec2(270, 240));
    EXPECT_EQ(toastLabels()[0]->getDisplayedOpacity(), 0) << "the text follows the plate's opacity";

    advanceTo(start, 0.45);
    // Hidden or fully transparent will both do while the delay runs.
    EXPECT_FALSE(plate->isVisible() && plate->getOpacity() > 0);
    advanceTo(start, 0.75);
    EXPECT_TRUE(plate->isVisible());
    EXPECT_EQ(plate->getOpacity(), 255);
    advanceTo(start, 1.85);  // delay + 0.2 + shown + 0.2 = 1.9
    EXPECT_EQ(toastLabels().size(), 1u);
    EXPECT_LT(plate->getOpacity(), 255);
    advanceTo(start, 1.95);
    // The plate has removed itself by now, so its pointer must not be used; the scene is searched
    // instead.
    EXPECT_TRUE(toastLabels().empty());
}

TEST_F(UiBuildersTest, ARequestedToastAppearsAfterAShortWait)
{
    const double start = director()->getTotalTime();
    // The request is shown by a later tick and not by this call: nothing at 0.13 s, the toast by
    // 0.17 s.
    app->setToast(1, 0);
    advanceTo(start, 0.13);
    EXPECT_TRUE(toastLabels().empty());
    advanceTo(start, 0.17);
    ASSERT_EQ(toastLabels().size(), 1u);
    EXPECT_EQ(toastLabels()[0]->getString(), "동영상 시청을 취소했습니다.");
}

TEST_F(UiBuildersTest, ShinesTwinkleEvery2Point4SecondsWhateverTheirDelay)
{
    for (float d : {0.0f, 0.2f, 0.6f}) {
        SCOPED_TRACE(d);
        eng::Sprite* s = add(eng::Sprite::create());
        s->setScale(0);
        s->setOpacity(0);
        const double start = director()->getTotalTime();
        app->make_ani_shine(s, d);
        for (int k = 0; k < 3; ++k) {
            // A shine takes 0.2 s to reach full size, and the delay counts once, not in each
            // cycle. With a delay of 0.6 the peaks are at 0.8, 3.2 and 5.6 s; a delay repeated in
            // the cycle would miss the second one.
            const double peak = d + 0.2 + 2.4 * k;
            advanceTo(start, peak - 0.1);
            EXPECT_GT(s->getScale(), 0.3f);
            EXPECT_LT(s->getScale(), 0.7f);
            // The limits stay a little under the full values because time moves in whole frames
            // and may stop just beside the peak.
            advanceTo(start, peak);
            EXPECT_GT(s->getScale(), 0.9f) << "cycle " << k;
            EXPECT_GT(s->getOpacity(), 230) << "cycle " << k;
            advanceTo(start, peak + 1.0);
            EXPECT_EQ(s->getScale(), 0.0f) << "cycle " << k;
        }
        s->removeFromParent();
    }
}

TEST_F(UiBuildersTest, CharacterEffectsPlayOneOfTheFourRowsOfTheirSheet)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    std::set<float> rows;
    // Forty clock starts a second apart give the draw forty chances to differ, and at least two
    // rows must come up.
    for (int64_t t = 1'700'000'000; t < 1'700'000'040; ++t) {
        Clock::Start(t);
        eng::Sprite* c = app->make_char_eff(scene, 2, 410, 388);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->getTag(), 0);
        EXPECT_EQ(c->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        // The animation puts its first picture on the sprite when it is ticked, so the cell is
        // read after a frame.
        frames(1);
        const eng::Rect r = c->getTextureRect();
        EXPECT_EQ(r.size, eng::Size(120, 144));
        EXPECT_EQ(r.origin.x, 0.0f);
        EXPECT_TRUE(r.origin.y == 0 || r.origin.y == 144 || r.origin.y == 288 || r.origin.y == 432) << r.origin.y;
        rows.insert(r.origin.y);
        frames(12);  // 0.2 s on: the second frame of the same row
        EXPECT_EQ(c->getTextureRect().origin, eng::Vec2(120, r.origin.y));
        c->removeFromParent();
    }
    // The clock is shared by the whole process, so the system time is put back for the tests that
    // follow.
    Clock::UseSystem();
    EXPECT_GE(rows.size(), 2u) << "the row is drawn, not fixed";
}

TEST_F(UiBuildersTest, MeteorsFlyAndGrowOverTheirDuration)
{
    eng::Sprite* m = app->make_result_meteo(scene, 630, 860, -92, 456, 1.0f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getPosition(), eng::Vec2(630, 860));
    // One frame more than the 60 that make up the second, so that rounding cannot leave the flight
    // unfinished. The meteor stays on the scene at its end point, at twice its size.
    frames(61);
    EXPECT_EQ(m->getPosition(), eng::Vec2(-92, 456));
    EXPECT_FLOAT_EQ(m->getScale(), 2.0f);
}

// A look at the standard popup: blind, large body with a title strip, a row of two buttons, and
// a toast over it all. The picture is kept for people to look at.
TEST_F(UiBuildersTest, PopupWithTitleButtonsAndToastRendersHeadless)
{
    if (!HaveResources()) GTEST_SKIP() << "no generated pictures under " << NURI_RESOURCE_DIR;
    // The other tests read nodes alone; this one needs a view to draw into, as it reads pixels
    // back.
    director()->setView(eng::View::createHeadless(540, 960));
    ASSERT_NE(director()->getView(), nullptr);
    CDraw* draw = CDraw::GetInstance();
    draw->createSpriteWithTexture(scene, draw->GetTexture("pzImage/menu/", "main_bg.jpg"),
                                  eng::Rect(0, 0, 540, 960), eng::Vec2(0, 0), ALIGN_LEFT, true, 1.0f);
    eng::Layer* popup = add(eng::Layer::create(), 1000);
    draw->make_blind(popup, 0, 0, 540, 960, eng::Color4F(0, 0, 0, 0.8f));
    S_SELECT_MENU table;
    eng::Sprite* body = app->make_sprite_m_pop_default(popup, 4, 0, 0, 0);
    // Starts small so that the scale of 1 checked below can come only from the opening animation.
    body->setScale(0.5f);
    bool opened = false;
    app->make_open_ani_m_pop(body, [&opened] { opened = true; });
    app->make_popup_button(body, table, 12, 16, 0, 0);
    app->showImgToast(scene, "동영상 시청을 취소했습니다.", 1.6f, 0);
    // Half a second is enough for the opening to finish and the toast to fade in, and well within
    // the 1.6 s the toast stays.
    frames(30);
    EXPECT_TRUE(opened);
    EXPECT_FLOAT_EQ(body->getScale(), 1.0f);

    const fs::path dir = fs::path(NURI_SHOT_DIR);
    fs::create_directories(dir);
    const std::string png = (dir / "popup_toast.png").string();
    ASSERT_TRUE(director()->getView()->saveFrame(png));
    EXPECT_TRUE(fs::exists(png));

    SDL_Surface* s = director()->getView()->readFrame();
    ASSERT_NE(s, nullptr);
    auto brightness = [s](int x, int designY) {
        // Surface rows count from the top and design y from the bottom, so the row is flipped: in
        // a picture 960 high, y = 900 is row 59. A pixel takes four bytes, of which the first
        // three are added up.
        const auto* p = static_cast<const uint8_t*>(s->pixels) + (s->h - 1 - designY) * s->pitch + x * 4;
        return p[0] + p[1] + p[2];
    };
    // The blind dims the menu beside the body; the body, a button and the toast stand out.
    EXPECT_LT(brightness(20, 900), 150);
    EXPECT_GT(brightness(270, 600), brightness(20, 900));
    // The middle of the first button, whose area runs from 110 to 258 and from 384 to 464.
    EXPECT_GT(brightness(184, 424), brightness(20, 900));
    // The caller owns the surface that readFrame returns.
    SDL_FreeSurface(s);
    director()->setView(nullptr);
}

}  // namespace
