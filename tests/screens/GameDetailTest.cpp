// The score detail panel: it slides in and out for either side, closes on any touch or the
// back key, and shows the side's captured cards and row texts.
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "screens/CLayerGameDetail.h"
#include "tests/screens/PopupFixture.h"

namespace {

using popuptest::PopupFixture;

constexpr int kDetailState = 14;

class GameDetailTest : public PopupFixture {
protected:
    // The base SetUp runs first because gm and app come from it; the money set at the end is what
    // the panel titles are later checked against.
    void SetUp() override
    {
        PopupFixture::SetUp();
        gm->first_player = 0;
        gm->nagari = 0;
        gm->init_start();
        // Tag = pic, so a test names the cards it gives by their pictures.
        CGameCard* deck = CGameCard::GetInstance();
        for (int tag = 0; tag < CARD_COUNT; ++tag) deck->card_pic[tag] = tag;
        // The panel groups money by ten thousand: 1234567 reads as 123만4567냥, while 50000 leaves
        // no remainder and reads as just 5만냥.
        gm->money[0] = 1234567;
        gm->money[1] = 50000;
    }
    // The pic is passed as the tag too, which holds only because SetUp made the two equal. The
    // pile comes from card_kind_table, so the cup (pic 32) lands with the animals.
    void give(int p, std::initializer_list<int> pics)
    {
        for (int pic : pics) gm->playerGainSetTag(p, pic, pic, card_kind_table[pic].kind);
    }
    // The side is set before the layer is built, so it is in place whenever the layer reads it.
    // ASSERT_NE cannot be used in a function that returns a value, hence EXPECT_NE.
    CLayerGameDetail* open(int side)
    {
        app->detail_side = side;
        CLayerGameDetail* pop =
            parent->openPopup(std::make_unique<CLayerGameDetail>(), CLayerGameDetail::kTag, kDetailState);
        EXPECT_NE(pop, nullptr);
        return pop;
    }
    bool isOpen() const { return parent->getChildByTag(CLayerGameDetail::kTag) != nullptr; }
    static eng::Node* panel(CLayerGameDetail* pop) { return pop->getChildByTag(CLayerGameDetail::kTagPanel); }
    // Collects only direct sprite children, in child order. The layout test indexes into this
    // list, so another sprite placed directly on the panel would shift its positions.
    static std::vector<eng::Vec2> cardPositions(eng::Node* node)
    {
        std::vector<eng::Vec2> out;
        for (eng::Node* child : node->getChildren())
            if (dynamic_cast<eng::Sprite*>(child) != nullptr) out.push_back(child->getPosition());
        return out;
    }
};

TEST_F(GameDetailTest, SlidesInAndOutForEitherSide)
{
    struct Case {
        int side;
        float hiddenY;
        const char* title;
        const char* money;
        bool byBackKey;
    };
    const Case cases[] = {
        {0, -495, "나", "123만4567냥", false},
        {1, 1455, "상대", "5만냥", false},
        {0, -495, "나", "123만4567냥", true},
        {1, 1455, "상대", "5만냥", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        // The parent's record outlives a case, and the last check of each case expects exactly one
        // entry.
        parent->closed.clear();
        CLayerGameDetail* pop = open(c.side);
        EXPECT_FLOAT_EQ(panel(pop)->getPositionY(), c.hiddenY);
        const std::vector<std::string> texts = labels(panel(pop));
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], c.title);
        EXPECT_EQ(texts[1], c.money);

        // Had this tap been taken, the state would not be normal after the slide below.
        tap(270, 554);  // sliding in: not yet
        seconds(0.35);
        EXPECT_EQ(pop->state, CHbLayer::kStateNormal);
        EXPECT_FLOAT_EQ(panel(pop)->getPositionY(), 554);

        if (c.byBackKey)
            back();
        else
            tap(3, 957);  // far outside the panel
        // The state changes at once, but the node stays until the slide out ends: still there
        // after 0.15 s, gone by 0.4 s.
        EXPECT_EQ(pop->state, CHbLayer::kStateClosed);
        // The popup consumes the back key, so the parent behind it must not hear it.
        EXPECT_EQ(parent->backKeysHeard, 0);
        seconds(0.15);
        ASSERT_TRUE(isOpen());
        const float y = panel(pop)->getPositionY();
        EXPECT_TRUE(c.side == 0 ? y < 554 : y > 554) << "on its way back to where it came from";
        seconds(0.25);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(parent->closed, std::vector<int>{-1});
    }
}

TEST_F(GameDetailTest, RowTexts)
{
    struct Case {
        const char* name;
        std::vector<int> pics;
        int row;
        const char* text;
    };
    // Three ribbon sets give 9 and nine ribbons give 5 more (one from the fifth on), so 14; two
    // sets with six ribbons give 6 + 2 = 8. Three brights drop to 2 when pic 44 is among them, but
    // four with it still count 4.
    const Case cases[] = {
        {"no_brights", {}, 0, "0점"},
        {"two_brights", {0, 8}, 0, "0점"},
        {"three_with_rain", {0, 8, 44}, 0, "2점(비광)"},
        {"three", {0, 8, 28}, 0, "3점(3광)"},
        {"four", {0, 8, 28, 44}, 0, "4점(4광)"},
        {"five", {0, 8, 28, 40, 44}, 0, "15점(5광)"},
        {"birds", {4, 12, 29}, 1, "5점(고도리)"},
        {"animals_without_birds", {16, 20, 24, 32, 36}, 1, "1점"},
        {"all_ribbon_sets", {1, 5, 9, 21, 33, 37, 13, 17, 25}, 2, "14점(홍단,청단,초단)"},
        {"blue_and_plain_sets", {21, 33, 37, 13, 17, 25}, 2, "8점(청단,초단)"},
        {"ribbons_without_set", {1, 5, 21}, 2, "0점"},
        {"junk", {2, 3, 6, 7, 10, 11, 14, 15, 18, 19}, 3, "1점"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the piles of the previous case, which would otherwise add to this one.
        gm->init_start();
        for (int pic : c.pics) give(0, {pic});
        EXPECT_EQ(CLayerGameDetail::rowText(c.row, *gm->get_player(0)), c.text);
    }
}

// The piles have grown since the rules last scored them: the panel shows the piles as they lie
// and leaves every score member as the rules left it.
TEST_F(GameDetailTest, ShowsTheScoreOfThePilesWithoutRescoringTheGame)
{
    give(0, {0, 8, 28, 4, 12, 29, 1, 5, 9, 16, 20, 24, 32});
    gm->get_player(0)->go_count = 1;
    // Copied after the cards and the go count are set, so any difference found later comes from
    // the panel code alone.
    const CGameManager before = *gm;
    CLayerGameDetail* pop = open(0);
    EXPECT_TRUE(*gm == before) << "opening the panel changed the game";
    const std::vector<std::string> texts = labels(panel(pop));
    ASSERT_FALSE(texts.empty());
    // 3 brights, 7 animals with the birds (3 + 5), the red ribbons (3), go 1; brights against an
    // opponent without any and seven animals each double it.
    EXPECT_EQ(texts.back(), "15점X4배 (1고,0흔,0뻑)");
    EXPECT_EQ(CLayerGameDetail::rowText(1, *gm->get_player(0)), "8점(고도리)");
    EXPECT_TRUE(*gm == before);
}

TEST_F(GameDetailTest, SummaryNamesTheMultiplierOnlyFromTwo)
{
    // The points and the multiplier are arguments, so a bare player with its three counts is
    // enough.
    CGamePlayer p;
    p.go_count = 1;
    p.shake_count = 2;
    p.bbuk_count = 0;
    EXPECT_EQ(CLayerGameDetail::summaryText(7, 1, p), "7점 (1고,2흔,0뻑)");
    EXPECT_EQ(CLayerGameDetail::summaryText(7, 4, p), "7점X4배 (1고,2흔,0뻑)");
}

TEST_F(GameDetailTest, CardsLieInTheirRowsAndJunkWrapsEveryTen)
{
    const int junk[23] = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 42, 43, 47};
    for (int pic : junk) give(1, {pic});
    // Given after the junk but expected first, which shows that the row decides the order and not
    // the time of capture.
    give(1, {0, 8});
    CLayerGameDetail* pop = open(1);
    const std::vector<eng::Vec2> at = cardPositions(panel(pop));
    ASSERT_EQ(at.size(), 25u);
    // Brights first (row 0), then the junk (row 3), in slot order.
    EXPECT_EQ(at[0], eng::Vec2(50, 590));
    EXPECT_EQ(at[1], eng::Vec2(100, 590));
    EXPECT_EQ(at[2], eng::Vec2(50, 254));
    EXPECT_EQ(at[11], eng::Vec2(500, 254));
    EXPECT_EQ(at[12], eng::Vec2(50, 180));
    EXPECT_EQ(at[22], eng::Vec2(50, 106));
    EXPECT_EQ(at[24], eng::Vec2(150, 106));
}

TEST_F(GameDetailTest, Screenshot)
{
    give(0, {0, 8, 44, 4, 12, 29, 1, 5, 9, 2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 47, 48});
    gm->get_player(0)->go_count = 1;
    open(0);
    // Longer than the slide in, so the picture shows the panel at rest.
    seconds(0.4);
    shot("detail_player");
}

}  // namespace
