// The player panels and the game bar, headless on the generated resources.
#include <string>

#include "TableViewFixture.h"
#include "app/HbUtil.h"
#include "engine/Label.h"
#include "rules/CGameManager.h"
#include "table/CNodeBar.h"
#include "table/CNodeGUI.h"

namespace {

constexpr eng::Color4B kWhite = {255, 255, 255, 255};
constexpr eng::Color4B kYellow = {255, 240, 0, 255};

// SetUp fixes the game's numbers and then hangs one CNodeGUI in the scene. A test changes the
// model through game or app, calls a gui method and reads the result back from the nodes. The
// helpers look their nodes up by tag at every call, so they keep no pointers of their own to panel
// children.
class PanelsTest : public TableViewFixture {
protected:
    void SetUp() override
    {
        TableViewFixture::SetUp();
        // A skip in the base SetUp leaves just that function, so without this return the lines
        // below would go on with a table that was not set up.
        if (IsSkipped()) return;
        game = newGameModel();
        // The model is filled before CNodeGUI::create(), because some tests read the money texts
        // and lead marks straight after SetUp, with no initGUI() in between.
        game->first_player = 0;
        game->nagari = 0;
        game->money[0] = 1234000;
        game->money[1] = 560000;
        app->win_count = 0;
        app->lose_count = 0;
        gui = scene->addChild(CNodeGUI::create());
    }

    eng::Label* label(int player, int tag) const { return gui->getPanel(player)->getChildByTag<eng::Label>(tag); }
    eng::Node* highlight(int player) const { return gui->getPanel(player)->getChildByTag(CNodeGUI::kTagTurn); }
    eng::Sprite* leadMark(int player) const
    {
        return gui->getPanel(player)->getChildByTag<eng::Sprite>(CNodeGUI::kTagLeadMark);
    }
    // Counts from the start of the test, so a later check expects the running total and not the
    // sounds since the last step.
    int turnSounds() const
    {
        int n = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const Played& p : played) n += p.file == "eff_game_turn.mp3";
        return n;
    }

    CGameManager* game = nullptr;
    CNodeGUI* gui = nullptr;
};

TEST_F(PanelsTest, PanelsAreBuiltWhereTheTableExpectsThem)
{
    auto bg = sprites(gui, "pzImage/game/", "game_bg_0.jpg");
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0]->getPosition(), eng::Vec2(270, 480));
    // Index 0 is the user's panel, the lower of the two, and index 1 the computer's. Everything
    // checked on a panel below is in the same place on both.
    const float panelY[2] = {346, 796};
    for (int p = 0; p < 2; ++p) {
        eng::Sprite* panel = gui->getPanel(p);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getPosition(), eng::Vec2(270, panelY[p]));
        EXPECT_TRUE(uses(panel, "pzImage/game/", "game_profile.png"));
        EXPECT_EQ(panel->getTextureRect(), eng::Rect(0, 0, 540, 74));
        EXPECT_EQ(label(p, CNodeGUI::kTagMoney)->getPosition(), eng::Vec2(474, 38));
        EXPECT_EQ(label(p, CNodeGUI::kTagMoney)->getAnchorPoint(), eng::Vec2(1, 0.5f));
        EXPECT_EQ(label(p, CNodeGUI::kTagScore)->getPosition(), eng::Vec2(64, 38));
        EXPECT_EQ(label(p, CNodeGUI::kTagScore)->getAnchorPoint(), eng::Vec2(0, 0.5f));
        EXPECT_EQ(label(p, CNodeGUI::kTagScore)->getString(), "0점");
        EXPECT_FLOAT_EQ(label(p, CNodeGUI::kTagScore)->getFontSize(), 24);
        // No turn has been shown yet, so both highlights start hidden, although first_player is
        // already set.
        EXPECT_FALSE(highlight(p)->isVisible());
        EXPECT_EQ(highlight(p)->getLocalZOrder(), 10);
        EXPECT_EQ(highlight(p)->getPosition(), eng::Vec2(270, 34));
        EXPECT_EQ(gui->getPanel(p)->getChildByTag(CNodeGUI::kTagDetail)->getPosition(), eng::Vec2(508, 36));
        EXPECT_EQ(leadMark(p)->getPosition(), eng::Vec2(34, 36));
    }
    EXPECT_EQ(label(0, CNodeGUI::kTagMoney)->getString(), "123만4000냥");
    EXPECT_EQ(label(1, CNodeGUI::kTagMoney)->getString(), "56만냥");
    eng::Node* ads = gui->getChildByTag(CNodeGUI::kTagAdsOff);
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->getPosition(), eng::Vec2(270, 458));
    EXPECT_FLOAT_EQ(ads->getScale(), 0.7f);
}

TEST_F(PanelsTest, ScoreShowsTheMultiplierOnlyFromTwo)
{
    // Rows: the player's junk (ten junk make the first point), the opponent's junk, shakes,
    // a drawn game carried in, and the label.
    const struct {
        int pi, otherPi, shakes, nagari;
        // Sixteen junk give 16 - 9 = 7 points. Against 3 opposing junk the score doubles, and one
        // shake doubles it again to X4. An opponent with no junk at all does not double it, and
        // neither does one with 8: the last row gets its X8 from two shakes and the carried draw,
        // 2 x 2 x 2.
        const char* text;
        // What update_score() returns: the points before the multiplier, so 7 for "7점X4배".
        int score;
    } cases[] = {
        {0, 0, 0, 0, "0점", 0},         {16, 0, 0, 0, "7점", 7},         {16, 3, 0, 0, "7점X2배", 7},
        {16, 3, 1, 0, "7점X4배", 7},     {16, 0, 0, 1, "7점X2배", 7},     {12, 8, 2, 1, "3점X8배", 3},
    };
    for (const auto& c : cases) {
        CGamePlayer* self = game->get_player(0);
        CGamePlayer* other = game->get_player(1);
        // The rows share one game, so both players are emptied first; otherwise the junk of one
        // row would count in the next.
        self->init();
        other->init();
        for (int t = 0; t < c.pi; ++t) self->insert_card_pi(t, 1);
        // The opponent's cards start at 30 to stay clear of the player's, which run from 0 to 15
        // at most.
        for (int t = 0; t < c.otherPi; ++t) other->insert_card_pi(30 + t, 1);
        self->shake_count = c.shakes;
        game->nagari = c.nagari;
        // A full copy taken after the row is set up, so the comparison below catches any change
        // update_score() makes to the model.
        const CGameManager before = *game;
        EXPECT_EQ(gui->update_score(0), c.score) << c.text;
        EXPECT_TRUE(*game == before) << c.text << ": showing the score rescored the game";
        EXPECT_EQ(label(0, CNodeGUI::kTagScore)->getString(), c.text);
        EXPECT_EQ(label(1, CNodeGUI::kTagScore)->getString(), "0점");  // the other panel is left alone
    }
    // A player number without a panel gives 0 and must not reach for a label.
    EXPECT_EQ(gui->update_score(7), 0);
}

TEST_F(PanelsTest, TurnHighlightPulsesOnThePlayerOnTurnAndSoundsOnlyForTheUser)
{
    game->turn = 0;
    gui->updateTurn();
    run(0.05);
    EXPECT_EQ(turnSounds(), 1);
    EXPECT_TRUE(highlight(0)->isVisible());
    EXPECT_FALSE(highlight(1)->isVisible());
    EXPECT_EQ(label(0, CNodeGUI::kTagMoney)->getTextColor(), kYellow);
    EXPECT_EQ(label(0, CNodeGUI::kTagScore)->getTextColor(), kYellow);
    EXPECT_EQ(label(1, CNodeGUI::kTagMoney)->getTextColor(), kWhite);
    // Together with the 0.05 s above this makes 1.6 s, the dark end of the pulse: it falls from
    // 255 to 150 in that time and takes as long to rise again.
    run(1.55);
    EXPECT_NEAR(highlight(0)->getOpacity(), 150, 3);

    // The same turn again, while the pulse brightens: no second sound, and the pulse goes on
    // brightening instead of starting over towards 150.
    run(0.8);
    const uint8_t midPulse = highlight(0)->getOpacity();
    gui->updateTurn();
    run(0.05);
    EXPECT_EQ(turnSounds(), 1);
    EXPECT_GT(highlight(0)->getOpacity(), midPulse);
    // 1.6 + 0.8 + 0.05 + 0.75 = 3.2 s, one whole pulse. The highlight is back at full brightness
    // only if the repeated updateTurn() did not restart it.
    run(0.75);
    EXPECT_NEAR(highlight(0)->getOpacity(), 255, 3);

    // The computer's turn: the highlight moves, silently.
    game->turn = 1;
    gui->updateTurn();
    run(0.05);
    EXPECT_EQ(turnSounds(), 1);
    EXPECT_FALSE(highlight(0)->isVisible());
    // Losing the turn stops the pulse and restores full opacity, so the next turn does not begin
    // half faded. The value is exact here, unlike the tolerance used while the pulse runs.
    EXPECT_EQ(highlight(0)->getOpacity(), 255);
    EXPECT_EQ(highlight(0)->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(highlight(1)->isVisible());
    EXPECT_EQ(label(0, CNodeGUI::kTagMoney)->getTextColor(), kWhite);
    EXPECT_EQ(label(1, CNodeGUI::kTagScore)->getTextColor(), kYellow);

    // After offTurn the same turn acts again; the colours stay as they were.
    gui->offTurn();
    EXPECT_FALSE(highlight(1)->isVisible());
    EXPECT_EQ(highlight(1)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(label(1, CNodeGUI::kTagScore)->getTextColor(), kYellow);
    // -1 matches no player, which is why the updateTurn() that follows acts although the turn is
    // still the computer's.
    EXPECT_EQ(gui->turnShown, -1);
    gui->updateTurn();
    EXPECT_TRUE(highlight(1)->isVisible());
    game->turn = 0;
    gui->offTurn();
    gui->updateTurn();
    run(0.05);
    // The computer's repeated turn added nothing; the second sound belongs to the user's new turn.
    EXPECT_EQ(turnSounds(), 2);
}

TEST_F(PanelsTest, LeadMarkFollowsTheLeaderAtEveryGameStart)
{
    // The picture holds two cells of 46 by 44 side by side, the leader's on the left and the
    // follower's on the right.
    const eng::Rect lead(0, 0, 46, 44), follow(46, 0, 46, 44);
    EXPECT_EQ(leadMark(0)->getTextureRect(), lead);
    EXPECT_EQ(leadMark(1)->getTextureRect(), follow);
    // The computer won the first game and leads the second, the user leads the third.
    for (int leader : {1, 0, 1}) {
        game->first_player = leader;
        game->turn = leader;
        gui->offTurn();
        gui->initGUI();
        EXPECT_EQ(leadMark(leader)->getTextureRect(), lead) << leader;
        EXPECT_EQ(leadMark(1 - leader)->getTextureRect(), follow) << leader;
        // The test does not call updateTurn() here: initGUI() has to bring up the highlight for
        // game->turn itself.
        EXPECT_TRUE(highlight(leader)->isVisible());
    }
    // After three game starts the panel still holds one mark, so initGUI() changes the picture of
    // the existing sprite and does not stack new ones.
    EXPECT_EQ(sprites(gui->getPanel(0), "pzImage/game/", "mark_first.png").size(), 1u);
}

TEST_F(PanelsTest, GameStartResetsMoneyAndScoreTexts)
{
    // With no cards taken, two gos alone are worth 2 points, a simple way to get a score text
    // other than the initial one.
    game->get_player(1)->go_count = 2;
    gui->update_score(1);
    EXPECT_EQ(label(1, CNodeGUI::kTagScore)->getString(), "2점");
    game->money[0] = 5000;
    // One 억 (100000000) plus 5. The 만 group between them is zero and is left out of the text.
    game->money[1] = 100000005;
    gui->update_money();
    EXPECT_EQ(label(0, CNodeGUI::kTagMoney)->getString(), "5000냥");
    EXPECT_EQ(label(1, CNodeGUI::kTagMoney)->getString(), "1억5냥");
    game->money[0] = 0;
    // The text matches INT64_MAX, 9223372036854775807, and not the stored value: amounts above it
    // are shown as that limit. Of its groups 922, 3372, 0368, 5477 and 5807, the first two are
    // shown.
    game->money[1] = UINT64_MAX;
    gui->initGUI();
    EXPECT_EQ(label(0, CNodeGUI::kTagMoney)->getString(), "0냥");
    EXPECT_EQ(label(1, CNodeGUI::kTagMoney)->getString(), "922경3372조냥");
    // go_count is still 2 here, so initGUI() resets the text to zero and does not score the game
    // again.
    EXPECT_EQ(label(1, CNodeGUI::kTagScore)->getString(), "0점");
}

TEST_F(PanelsTest, ButtonsTakeTheirPressedLook)
{
    const struct {
        bool pressed;
        // A pressed button shrinks to 0.9 of its released size; for the advert button 0.6 x 0.9 =
        // 0.54. The released row comes second, so it also proves that the size is restored.
        float detail, ads;
    } cases[] = {{true, 0.9f, 0.54f}, {false, 1.0f, 0.6f}};
    for (const auto& c : cases) {
        for (int p = 0; p < 2; ++p) {
            gui->setDetailButton(p, c.pressed);
            EXPECT_FLOAT_EQ(gui->getPanel(p)->getChildByTag(CNodeGUI::kTagDetail)->getScale(), c.detail);
        }
        gui->setAdsOffButton(c.pressed);
        EXPECT_FLOAT_EQ(gui->getChildByTag(CNodeGUI::kTagAdsOff)->getScale(), c.ads);
    }
    gui->setDetailButton(2, true);  // no such panel: ignored
}

TEST_F(PanelsTest, AdvertButtonHiddenWhileAdvertsAreOff)
{
    const struct {
        // The time up to which adverts are off: the first value lies far in the future, and 0 is
        // long past.
        int64_t until;
        bool visible;
    } cases[] = {{INT64_MAX / 2, false}, {0, true}};
    for (const auto& c : cases) {
        app->no_ads_until = c.until;
        gui->set_visible_ad_off();
        EXPECT_EQ(gui->isVisibleAdOff(), c.visible);
        EXPECT_EQ(gui->getChildByTag(CNodeGUI::kTagAdsOff)->isVisible(), c.visible);
    }
    // The last row left the button visible, so it is initGUI() that has to hide it here.
    app->no_ads_until = INT64_MAX / 2;
    gui->initGUI();
    EXPECT_FALSE(gui->isVisibleAdOff());
}

// ---------------------------------------------------------------- the game bar

TEST_F(PanelsTest, BarShowsStakeGradeAndTruncatedRecord)
{
    auto* bar = scene->addChild(CNodeBar::create());
    eng::Node* back = bar->getChildByTag(CNodeBar::kTagBar);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), eng::Vec2(270, 940));
    auto text = [&](int tag) { return back->getChildByTag<eng::Label>(tag); };
    for (int tag : {CNodeBar::kTagStake, CNodeBar::kTagGrade, CNodeBar::kTagRecord}) {
        EXPECT_EQ(text(tag)->getString(), "0");
        EXPECT_EQ(text(tag)->getTextColor(), kWhite);
        EXPECT_FLOAT_EQ(text(tag)->getFontSize(), 18);
    }
    EXPECT_EQ(text(CNodeBar::kTagStake)->getPosition(), eng::Vec2(10, 20));
    EXPECT_EQ(text(CNodeBar::kTagGrade)->getPosition(), eng::Vec2(270, 20));
    EXPECT_EQ(text(CNodeBar::kTagRecord)->getPosition(), eng::Vec2(530, 20));
    EXPECT_EQ(text(CNodeBar::kTagRecord)->getAnchorPoint(), eng::Vec2(1, 0.5f));

    const struct {
        int channel, wins, losses;
        const char* stake;
        const char* grade;
        eng::Color4B colour;
        // The win rate is cut to one decimal, not rounded: 1999 of 2000 is 99.95 and shows 99.9.
        // With no games played it shows 0.0 and must not divide by zero. In the row with 3000000
        // wins, wins times 1000 would be 3000000000, more than a 32-bit int holds.
        const char* record;
        const char* level;  // the computer across the table
    } cases[] = {
        {0, 0, 0, "점 1000냥", "[ 일반 ]", {0, 240, 255, 255}, "0승0패(0.0%)", "상대 초급"},
        {2, 2, 1, "점 5000냥", "[ 일반 ]", {0, 240, 255, 255}, "2승1패(66.6%)", "상대 초급"},
        {3, 1, 2, "점 1만냥", "[ 매니아 ]", {20, 188, 180, 255}, "1승2패(33.3%)", "상대 중급"},
        {6, 1, 0, "점 10만냥", "[ 프로 ]", {255, 200, 0, 255}, "1승0패(100.0%)", "상대 고급"},
        {7, 0, 5, "점 20만냥", "[ 마스터 ]", {255, 80, 80, 255}, "0승5패(0.0%)", "상대 고급"},
        {10, 1999, 1, "점 300만냥", "[ 달인 ]", {200, 70, 255, 255}, "1999승1패(99.9%)", "상대 최고급"},
        {11, 5, 3, "점 500만냥", "[ 신 ]", {54, 116, 190, 255}, "5승3패(62.5%)", "상대 최고급"},
        {12, 3000000, 1000000, "점 5000냥", "[ 자유 ]", {140, 255, 50, 255}, "3000000승1000000패(75.0%)", "상대 입문"},
        {99, 0, 0, "점 1000냥", "[ 일반 ]", {0, 240, 255, 255}, "0승0패(0.0%)", "상대 초급"},  // unknown: channel 0
    };
    for (const auto& c : cases) {
        // The record comes from the app and not from the argument, so it has to be set before
        // update_game_bar(). One bar serves all rows, which means every text and the grade colour
        // must be replaced each time.
        app->win_count = c.wins;
        app->lose_count = c.losses;
        bar->update_game_bar(c.channel);
        EXPECT_EQ(text(CNodeBar::kTagStake)->getString(), c.stake) << c.channel;
        EXPECT_EQ(text(CNodeBar::kTagGrade)->getString(), c.grade) << c.channel;
        EXPECT_EQ(text(CNodeBar::kTagGrade)->getTextColor(), c.colour) << c.channel;
        EXPECT_EQ(text(CNodeBar::kTagRecord)->getString(), c.record) << c.channel;
        EXPECT_EQ(text(CNodeBar::kTagLevel)->getString(), c.level) << c.channel;
    }
}

TEST_F(PanelsTest, EveryPictureIsACellOfTheAssetManifest)
{
    scene->addChild(CNodeBar::create());
    // Both leaders are tried so that each panel shows both cells of its lead mark.
    for (int leader : {0, 1}) {
        game->first_player = leader;
        gui->initGUI();
        // One failure is added per picture, so a single run lists them all instead of stopping at
        // the first.
        for (const std::string& off : cellsOffTheManifest(scene)) ADD_FAILURE() << off;
    }
}

TEST_F(PanelsTest, PanelsAndBarPicture)
{
    // Sixteen junk against three gives the user a score with a multiplier, "7점X2배", so the picture
    // includes the longer form of the label.
    for (int t = 0; t < 16; ++t) game->get_player(0)->insert_card_pi(t, 1);
    for (int t = 0; t < 3; ++t) game->get_player(1)->insert_card_pi(30 + t, 1);
    gui->update_score(0);
    gui->update_score(1);
    game->turn = 0;
    gui->updateTurn();
    app->win_count = 2;
    app->lose_count = 1;
    auto* bar = scene->addChild(CNodeBar::create());
    bar->update_game_bar(12);
    run(0.1);
    const std::string path = shot("panels_and_bar");
    // Must stop the test here, since file_size() throws for a path that does not exist.
    ASSERT_FALSE(path.empty());
    // A coarse check that something was drawn; the picture itself is not compared.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

}  // namespace
