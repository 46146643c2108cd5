// The table scene playing rigged games through taps and keys: the turns and their events as the
// model and the table show them, the money in the table and in the save file, the back key and
// the platform's values in every state, and the hand's touch grid.
#include <cstring>

#include "screens/CLayerPopMenu.h"
#include "screens/CLayerResult.h"
#include "screens/CSceneMenu.h"
#include "table/CLayerPopGame.h"
#include "table/CNodeGUI.h"
#include "table/CardLayout.h"
#include "tests/game/SceneFixture.h"

namespace {

class Scene : public SceneFixture {};

TEST_F(Scene, APlainCaptureTurnLeavesEveryCardWhereTheModelHasIt) {
    const RiggedDeal deal = PlainDeal();
    start(&deal);
    EXPECT_EQ(state(), CSceneGame::kStateDealing);
    ASSERT_TRUE(untilUserTurn());
    run(1.0);
    EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{}) << "after the deal";
    shot("scene_first_turn");

    const int bright = deal.tagOf(0), junk = deal.tagOf(2), flip = deal.tagOf(39);
    tapCard(bright);
    EXPECT_EQ(state(), CSceneGame::kStateResolving);
    run(0.6);
    shot("scene_turn_flip");
    // The computer's turn runs by itself; the next input is the user's again.
    ASSERT_TRUE(untilUserTurn());
    EXPECT_TRUE(captured(0, bright));
    EXPECT_TRUE(captured(0, junk));
    EXPECT_FALSE(captured(0, flip));
    EXPECT_EQ(gm->turn, 0);
    EXPECT_EQ(gm->playerOwnCountCard(0), 9);
    EXPECT_EQ(gm->playerOwnCountCard(1), 9);
    run(1.0);
    EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{}) << "after a turn of each";
    EXPECT_EQ(gm->money[0] + gm->money[1], app->money + app->com_money);
}

TEST_F(Scene, GoAndStopFromThePopup) {
    // Rows: the button tapped (0 stop, 1 go) and what must follow.
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        const RiggedDeal deal = StopDeal();
        start(&deal);
        ASSERT_TRUE(untilUserTurn());
        for (int pic : deal.stockTail) gm->playerGainSetTag(0, deal.tagOf(pic), pic, card_kind_table[pic].kind);
        table()->node_card->layoutFromModel();
        const uint64_t before[2] = {gm->money[0], gm->money[1]};

        tapCard(deal.tagOf(0));
        auto* go = untilPopup<CLayerPopGame>();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->kind, POP_GO);
        EXPECT_EQ(state(), CSceneGame::kStateGamePopup);
        shot(button == 0 ? "scene_go_popup" : "scene_go_popup_2");
        const uint64_t winMoney = gm->win_money;
        EXPECT_EQ(winMoney, static_cast<uint64_t>(gm->win_score) * gm->stake * static_cast<uint64_t>(gm->win_multi));
        tapButton(go, button);

        if (button == 0) {
            auto* result = untilPopup<CLayerResult>();
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(state(), CSceneGame::kStateResult);
            EXPECT_EQ(gm->last_winner, 0);
            EXPECT_EQ(gm->paid_money, winMoney);
            EXPECT_EQ(gm->money[0], before[0] + winMoney);
            EXPECT_EQ(gm->money[1], before[1] - winMoney);
            EXPECT_EQ(app->money, gm->money[0]);
            EXPECT_EQ(savedMoney(), gm->money[0]);
            EXPECT_EQ(app->win_count, 1);
            run(1.5);
            shot("scene_result_popup");
        } else {
            ASSERT_TRUE(untilUserTurn());
            EXPECT_EQ(gm->get_player(0)->go_count, 1);
            EXPECT_EQ(gm->last_winner, -1);
            EXPECT_EQ(gm->money[0] + gm->money[1], before[0] + before[1]);
            // The go point is in the score that has to be beaten.
            EXPECT_EQ(gm->get_player(0)->go_score, gm->get_player(0)->get_game_score());
        }
    }
}

TEST_F(Scene, ABombTakesFourLeavesTheRulesDummiesAndTheirTurnIsAFlip) {
    RiggedDeal deal = PlainDeal();
    // Three Januaries in hand, the fourth on the floor.
    deal.user = {0, 1, 3, 33, 34, 37, 38, 41, 42, 45};
    deal.com = {46, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    tapCard(deal.tagOf(1));
    EXPECT_TRUE(gm->is_bomb);
    ASSERT_TRUE(untilUserTurn());
    for (int pic : {0, 1, 2, 3}) EXPECT_TRUE(captured(0, deal.tagOf(pic))) << pic;
    EXPECT_EQ(gm->get_player(0)->shake_count, 1);
    // Two dummies of the rules' own numbering stand in the hand, each with its picture.
    std::vector<int> dummies;
    for (const auto& own : gm->get_player(0)->own)
        if (own.tag >= TAG_DUMMY_FIRST && own.tag <= TAG_DUMMY_LAST) dummies.push_back(own.tag);
    ASSERT_EQ(dummies.size(), 2u);
    for (int tag : dummies) EXPECT_NE(cardSprite(tag), nullptr) << tag;
    run(1.0);
    EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{});

    // Playing a dummy flips only.
    const int cursor = CGameCard::GetInstance()->card_cursor;
    const int handBefore = gm->playerOwnCountCard(0);
    tapCard(dummies[0]);
    EXPECT_EQ(state(), CSceneGame::kStateResolving);
    ASSERT_TRUE(untilUserTurn());
    EXPECT_EQ(gm->playerOwnCountCard(0), handBefore - 1);
    EXPECT_LT(CGameCard::GetInstance()->card_cursor, cursor - 1);
    EXPECT_EQ(cardSprite(dummies[0]), nullptr) << "the played dummy's picture is gone";
}

TEST_F(Scene, StatCountsForThePlayerOnTurn) {
    start();
    gm->turn = 1;
    for (int p = 0; p < 2; ++p) {
        CGamePlayer* player = gm->get_player(p);
        player->go_count = player->shake_count = player->bbuk_count = 0;
    }
    EXPECT_EQ(table()->update_stat(0), 1);
    EXPECT_EQ(table()->update_stat(0), 2);
    EXPECT_EQ(table()->update_stat(1), 1);
    EXPECT_EQ(table()->update_stat(2), 1);
    EXPECT_EQ(gm->get_player(1)->go_count, 2);
    EXPECT_EQ(gm->get_player(0)->go_count, 0);
    table()->node_gui->refresh_stat(1, 2, 1);  // nothing to show
}

TEST_F(Scene, APresidentInHandIsAskedAboutAndStopsOrPlaysOn) {
    // Rows: the continue question's button (0 stop, 1 play on).
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        TearDown();
        SetUp();
        RiggedDeal deal = PlainDeal();
        deal.user = {0, 1, 2, 3, 33, 34, 37, 38, 41, 42};
        deal.floor = {45, 6, 10, 14, 18, 22, 26, 30};
        deal.com = {46, 5, 7, 9, 11, 13, 15, 17, 19, 21};
        start(&deal);
        auto* shown = untilPopup<CLayerPopGame>(60);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->kind, POP_PRESIDENT);
        CLayerPopGame* question = nullptr;
        ASSERT_TRUE(runUntil(
            [&] {
                question = popup<CLayerPopGame>();
                return question && question->kind == POP_PRESIDENT_CONTINUE && question->state == CHbLayer::kStateNormal;
            },
            10));
        const uint64_t before = gm->money[0];
        tapButton(question, button);
        if (button == 0) {
            ASSERT_NE(untilPopup<CLayerResult>(), nullptr);
            EXPECT_EQ(gm->last_winner, 0);
            EXPECT_EQ(gm->win_score, 7);
            EXPECT_EQ(gm->money[0], before + 7 * gm->stake);
            EXPECT_EQ(savedMoney(), gm->money[0]);
        } else {
            ASSERT_TRUE(runUntil([&] { return state() == CHbLayer::kStateNormal; }, 5));
            EXPECT_EQ(gm->get_player(0)->president_multi, 2);
            EXPECT_EQ(gm->last_winner, -1);
            EXPECT_FALSE(table()->node_card->isOwnViewCompact());
        }
    }
}

TEST_F(Scene, AFloorPresidentWinsForTheLeaderWithoutAQuestion) {
    RiggedDeal deal = PlainDeal();
    deal.floor = {0, 1, 2, 3, 18, 22, 26, 30};
    deal.user = {45, 46, 33, 34, 37, 38, 41, 42, 6, 10};
    deal.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    start(&deal);
    auto* shown = untilPopup<CLayerPopGame>(60);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->kind, POP_PRESIDENT_BADAK);
    ASSERT_NE(untilPopup<CLayerResult>(), nullptr);
    EXPECT_EQ(gm->last_winner, 0);
    EXPECT_EQ(gm->win_score, 7);
    EXPECT_EQ(gm->paid_money, 7 * gm->stake);
    EXPECT_EQ(savedMoney(), gm->money[0]);
}

TEST_F(Scene, ACarriedDrawDoublesTheNextStopAndIsClearedByIt) {
    const RiggedDeal deal = StopDeal();
    app->setGamePlay(0);
    start(&deal);
    // The draw carried from the game before, as a drawn game hands it on.
    gm->nagari = 1;
    ASSERT_TRUE(untilUserTurn());
    auto* go = playToTheFirstOffer(deal);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(gm->multi_nagari, 2);
    tapButton(go, 0);
    ASSERT_NE(untilPopup<CLayerResult>(), nullptr);
    EXPECT_EQ(gm->nagari, 0);
    EXPECT_EQ(app->draw_carry, 0);
    EXPECT_EQ(gm->paid_money, static_cast<uint64_t>(gm->win_score) * gm->stake * static_cast<uint64_t>(gm->win_multi));
    EXPECT_EQ(gm->win_multi % 2, 0);
}

TEST_F(Scene, TheBackKeyOpensTheQuitQuestionOnlyOnTheUsersTurn) {
    const RiggedDeal deal = PlainDeal();
    start(&deal);
    run(0.5);
    // Rows of the states before the user's turn: dealing, then a play resolving.
    back();
    EXPECT_EQ(state(), CSceneGame::kStateDealing);
    EXPECT_EQ(popupCount(), 0);
    ASSERT_TRUE(untilUserTurn());

    back();
    EXPECT_EQ(state(), CSceneGame::kStateQuit);
    auto* quit = untilPopup<CLayerPopMenu>();
    ASSERT_NE(quit, nullptr);
    back();  // the question itself takes the key and closes: the game goes on
    ASSERT_TRUE(untilUserTurn(5));
    EXPECT_EQ(popupCount(), 0);

    tapCard(deal.tagOf(0));
    ASSERT_EQ(state(), CSceneGame::kStateResolving);
    back();
    EXPECT_EQ(state(), CSceneGame::kStateResolving);
    EXPECT_EQ(popupCount(), 0);

    // Giving up leaves unsettled: the record keeps its money.
    ASSERT_TRUE(untilUserTurn());
    const uint64_t money = app->money;
    back();
    quit = untilPopup<CLayerPopMenu>();
    ASSERT_NE(quit, nullptr);
    // No attendance bonus in the menu that follows, which would add to the money.
    app->daily_count = 7;
    tapButton(quit, 1);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<CSceneMenu*>(CHbLayer::getMainLayer()) != nullptr; }, 5))
        << "the menu follows";
    EXPECT_EQ(app->money, money);
    EXPECT_EQ(savedMoney(), money);
}

TEST_F(Scene, PlatformValuesOpenNoInputWhereNothingWaitsForThem) {
    const RiggedDeal deal = PlainDeal();
    start(&deal);
    run(0.5);
    // Rows: each value in the deal, then in a play of the user, then in the computer's turn.
    for (int value : {0, 1, 10, 100, 3000}) {
        table()->onSendIntValue(value);
        EXPECT_EQ(state(), CSceneGame::kStateDealing) << value;
    }
    ASSERT_TRUE(untilUserTurn());
    tapCard(deal.tagOf(0));
    ASSERT_TRUE(runUntil([&] { return gm->turn == 1; }, 20));
    for (int i = 0; i < 120 && gm->turn == 1; ++i) {
        const int before = state();
        table()->onSendIntValue(0);
        EXPECT_EQ(state(), before);
        EXPECT_NE(state(), CHbLayer::kStateNormal) << "input opened on the computer's turn";
        tick();
    }
}

TEST_F(Scene, PlayingOnWithANewOpponentLoadsItsMoney) {
    // A computer with less than the floor president costs it: it is broke after the first game.
    RiggedDeal deal = PlainDeal();
    deal.floor = {0, 1, 2, 3, 18, 22, 26, 30};
    deal.user = {45, 46, 33, 34, 37, 38, 41, 42, 6, 10};
    deal.com = {47, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    start(&deal, 500);
    auto* result = untilPopup<CLayerResult>(60);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(gm->money[1], 0u);
    EXPECT_EQ(app->game_result, CLayerResult::kWonOpponentBroke);
    // The kind-2 result offers a new opponent on its second row button.
    tapButton(result, 2);
    ASSERT_TRUE(runUntil([&] { return state() == CSceneGame::kStateDealing; }, 5));
    EXPECT_GT(gm->money[1], 0u) << "the new opponent plays with its money";
    EXPECT_EQ(gm->money[1], app->com_money);
    EXPECT_EQ(gm->money[0], app->money);
}

TEST(SceneHand, TheTouchGridGivesSevenPlacesARow) {
    // Rows: a point and the hand place under it (-1 outside the hand area).
    const struct {
        int x, y, place;
    } cases[] = {
        {5, 71, 0},   {79, 100, 0},  {80, 100, 1},  {300, 200, 10}, {535, 100, 6},
        {536, 100, 6}, {539, 100, 6}, {539, 200, 13}, {1, 305, 14},  {540, 100, -1},
        {0, 100, -1},  {100, 70, -1}, {100, 306, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSceneGame::getOwnPlaceAt(c.x, c.y, cardlayout::kHandPerRow), c.place) << c.x << "," << c.y;
}

TEST_F(Scene, TouchesThatDoNotEndOnACardPlayNothing) {
    const RiggedDeal deal = PlainDeal();
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    eng::Sprite* card = cardSprite(deal.tagOf(0));
    ASSERT_NE(card, nullptr);
    const eng::Vec2 at = card->getPosition();

    // A cancelled touch, then a touch on the empty end of the hand: nothing is played.
    events()->touchBegan(kTouchId, at);
    tick();
    events()->touchCancelled(kTouchId, at);
    tick();
    EXPECT_EQ(table()->touch_kind, CSceneGame::kTouchNone);
    tap(500, 200);
    tick(5);
    EXPECT_EQ(state(), CHbLayer::kStateNormal);
    EXPECT_EQ(gm->playerOwnCountCard(0), 10);

    // A second finger while the first is on a card: only the first one's release plays.
    events()->touchBegan(kTouchId, at);
    tick();
    events()->touchBegan(kTouchId + 1, eng::Vec2(500, 200));
    events()->touchEnded(kTouchId + 1, eng::Vec2(500, 200));
    tick();
    EXPECT_EQ(state(), CHbLayer::kStateNormal);
    events()->touchEnded(kTouchId, at);
    tick();
    EXPECT_EQ(state(), CSceneGame::kStateResolving);
    EXPECT_EQ(gm->playerOwnCountCard(0), 9);
}

TEST_F(Scene, TheHandNeverCoversTheTopsOfTheUsersPiles) {
    // The user has taken 11광, two animals, a ribbon and junk before the first play, so every
    // pile shows a card and a count from the start; then plays from a full hand down to seven,
    // the piles growing on the way. Pictures of each hand go to shots/.
    RiggedDeal deal = PlainDeal();
    deal.stockTail = {40, 16, 20, 25, 23, 27};
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    for (int pic : deal.stockTail) gm->playerGainSetTag(0, deal.tagOf(pic), pic, card_kind_table[pic].kind);
    table()->node_card->layoutFromModel();
    for (int held = 10; held >= 7; --held) {
        ASSERT_TRUE(untilUserTurn()) << held << " cards";
        run(0.6);
        ASSERT_EQ(gm->playerOwnCountCard(0), held);
        EXPECT_EQ(pilesUnderTheHand(), std::vector<std::string>{}) << held << " cards";
        shot("scene_hand_" + std::to_string(held) + "_cards");
        tapCard(gm->playerOwnGetTag(0, 0));
        // Through the play, the flip, the captures and the computer's turn, frame by frame.
        for (int frame = 0; frame < 3600 && !(state() == CHbLayer::kStateNormal && popupCount() == 0); ++frame) {
            tick();
            const std::vector<std::string> covered = pilesUnderTheHand();
            ASSERT_EQ(covered, std::vector<std::string>{}) << "frame " << frame << " after playing from " << held;
        }
    }
}

TEST_F(Scene, ATapPastTheLastCardPlaysTheRowsLastCard) {
    const RiggedDeal deal = PlainDeal();
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    // Ten cards lie in one row: x 537 lies past the tenth card but within the hand area.
    const int tag = gm->playerOwnGetTag(0, 9);
    tap(537, 120);
    EXPECT_EQ(state(), CSceneGame::kStateResolving);
    EXPECT_EQ(gm->play_cards[0].tag, tag);
}

}  // namespace

namespace {

class SceneDraw : public SceneFixture {};

TEST_F(SceneDraw, ADrawRestartsAtOnceAndTheNextStopPaysDouble) {
    const RiggedDeal plain = PlainDeal();
    const RiggedDeal next = StopDeal();
    const std::vector<int> second = next.order();
    ASSERT_TRUE(CGameManager::rigDeck(second.data(), CARD_COUNT));
    start(&plain);
    ASSERT_TRUE(untilUserTurn());
    // Both hands down to their first card: the next two plays are the last ones.
    for (int p = 0; p < 2; ++p) {
        for (int place = 1; place < 10; ++place) gm->playerOwnRemoveTag(p, place);
        gm->set_arrange_player_own(p);
    }
    const uint64_t saved = savedMoney();
    const uint64_t money[2] = {gm->money[0], gm->money[1]};
    CSceneGame* scene = table();
    tapCard(plain.tagOf(0));
    ASSERT_TRUE(runUntil([&] { return state() == CSceneGame::kStateDealing; }, 30)) << "no new game after the draw";
    EXPECT_EQ(table(), scene) << "the same table plays on";
    EXPECT_EQ(gm->nagari, 1);
    EXPECT_EQ(gm->first_player, 0) << "the leader stays";
    EXPECT_EQ(gm->money[0], money[0]);
    EXPECT_EQ(gm->money[1], money[1]);
    EXPECT_EQ(savedMoney(), saved) << "a draw without events moves no money";
    EXPECT_EQ(popupCount(), 0);

    // The next game, stopped at the first chance, pays with the draw's factor.
    ASSERT_TRUE(untilUserTurn());
    auto* go = playToTheFirstOffer(next);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(gm->multi_nagari, 2);
    tapButton(go, 0);
    ASSERT_NE(untilPopup<CLayerResult>(), nullptr);
    EXPECT_EQ(gm->nagari, 0);
    EXPECT_EQ(gm->paid_money, static_cast<uint64_t>(gm->win_score) * gm->stake * static_cast<uint64_t>(gm->win_multi));
    EXPECT_EQ(savedMoney(), gm->money[0]);
}

class SceneSpeed : public SceneFixture {
protected:
    double firstTurnAfter(int slowOption) {
        TearDown();
        SetUp();
        app->game_speed = slowOption;
        const RiggedDeal deal = PlainDeal();
        start(&deal);
        // The time from the table's start to the user's first turn, in virtual seconds.
        int frames = 0;
        for (; state() != CHbLayer::kStateNormal && frames < 3600; ++frames) tick();
        return frames * kFrame;
    }
};

TEST_F(SceneSpeed, TheDealsWaitsFollowTheGameSpeed) {
    const double normal = firstTurnAfter(0), slow = firstTurnAfter(1);
    // 10.7 nominal seconds of the deal's waits, at 4.5 and at 3 times their speed; the ready
    // animation before them keeps its time.
    EXPECT_NEAR(slow - normal, 10.7 / 3.0 - 10.7 / 4.5, 0.1) << normal << " " << slow;
    EXPECT_GT(normal, 10.7 / 4.5);
}

}  // namespace

namespace {

class SceneWaits : public SceneFixture {
protected:
    // The user's turn on the plain deal, with the advert-removal button shown.
    void userTurn() {
        app->no_ads_until = 0;
        const RiggedDeal deal = PlainDeal();
        start(&deal);
        ASSERT_TRUE(untilUserTurn());
    }
    template <class T> T* openByTap(float x, float y, int expectState) {
        tap(x, y);
        EXPECT_EQ(state(), expectState);
        return untilPopup<T>();
    }
};

TEST_F(SceneWaits, TheBackKeyInAPopupsStateIsThePopupsOwn) {
    userTurn();
    const eng::Vec2 stock = cardlayout::deckPlace(table()->game_card->card_cursor);
    // Rows: the area tapped on the user's turn, the state it opens, and where the back key in
    // that state leaves the table (each of these popups closes on it and gives the turn back).
    const struct {
        float x, y;
        int state;
    } rows[] = {
        {495, 335, CSceneGame::kStateDetail},
        {495, 798, CSceneGame::kStateDetail},
        {269, 442, CSceneGame::kStateAdOffOffer},
        {stock.x, stock.y, CSceneGame::kStateNextCardOffer},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        tap(row.x, row.y);
        EXPECT_EQ(state(), row.state);
        ASSERT_TRUE(runUntil([&] {
            for (eng::Node* child : table()->getChildren())
                if (auto* l = dynamic_cast<CHbLayer*>(child); l && l->state == CHbLayer::kStateNormal) return true;
            return false;
        }, 5));
        back();
        EXPECT_NE(state(), CSceneGame::kStateQuit) << "the table took the key as well";
        ASSERT_TRUE(untilUserTurn(5));
    }
}

TEST_F(SceneWaits, TheNextCardVideosAnswers) {
    userTurn();
    // Rows: the video's result code and what the table does with it.
    int videos = 0;
    for (int code : {10, 100, 1, 0}) {
        SCOPED_TRACE(code);
        const eng::Vec2 stock = cardlayout::deckPlace(table()->game_card->card_cursor);
        tap(stock.x, stock.y);
        auto* offer = untilPopup<CLayerPopMenu>();
        ASSERT_NE(offer, nullptr);
        tapButton(offer, 1);
        ASSERT_TRUE(runUntil([&] { return state() == CSceneGame::kStateNextCardVideo; }, 2));
        EXPECT_EQ(bridge.count("ShowVideoAD"), ++videos);
        back();  // the key waits with the table: nothing opens
        EXPECT_EQ(state(), CSceneGame::kStateNextCardVideo);
        table()->onSendIntValue(code);
        if (code == 0) {
            EXPECT_EQ(state(), CHbLayer::kStateNormal);
            EXPECT_TRUE(table()->node_card->isUseNextCard());
        } else {
            // A failed video is offered again.
            EXPECT_EQ(state(), CSceneGame::kStateNextCardOffer);
            auto* again = untilPopup<CLayerPopMenu>();
            ASSERT_NE(again, nullptr);
            tapButton(again, 0);
            ASSERT_TRUE(untilUserTurn(5));
            EXPECT_FALSE(table()->node_card->isUseNextCard());
        }
    }
}

TEST_F(SceneWaits, TheResultAndTheDecisionPopupsKeepTheBackKey) {
    const RiggedDeal deal = StopDeal();
    start(&deal);
    ASSERT_TRUE(untilUserTurn());
    auto* go = playToTheFirstOffer(deal);
    ASSERT_NE(go, nullptr);
    back();
    run(1.0);
    EXPECT_EQ(state(), CSceneGame::kStateGamePopup);
    EXPECT_EQ(popup<CLayerPopGame>(), go) << "a decision has no way out by the back key";
    tapButton(go, 0);
    auto* result = untilPopup<CLayerResult>();
    ASSERT_NE(result, nullptr);
    back();
    run(1.0);
    EXPECT_EQ(state(), CSceneGame::kStateResult);
    EXPECT_EQ(popup<CLayerResult>(), result);
    // The money the result popup reports changed is only redrawn: the popup stays.
    table()->onSendIntValue(CLayerResult::kMoneyChanged);
    EXPECT_EQ(state(), CSceneGame::kStateResult);
    EXPECT_EQ(popup<CLayerResult>(), result);
}

}  // namespace

namespace {

class SceneWholeGames : public SceneFixture {};

TEST_F(SceneWholeGames, EveryCardStandsWhereTheModelHasItAtEachOfTheUsersTurns) {
    // Shuffled games (the pinned clock deals them the same on every run), the user playing the
    // cards in turn and answering every question with alternating buttons.
    start();
    uint64_t dice = 7;
    int turns = 0, settled = 0;
    for (int step = 0; step < 400 && settled < 6; ++step) {
        CLayerPopGame* decision = nullptr;
        CLayerResult* result = nullptr;
        ASSERT_TRUE(runUntil(
            [&] {
                decision = popup<CLayerPopGame>();
                result = popup<CLayerResult>();
                if (decision && decision->state == CHbLayer::kStateNormal) return true;
                if (result && result->state == CHbLayer::kStateNormal) return true;
                return state() == CHbLayer::kStateNormal && popupCount() == 0 &&
                       !table()->node_card->isOwnViewCompact();
            },
            60))
            << "stalled at step " << step << " in state " << state();
        dice = dice * 6364136223846793005ULL + 1442695040888963407ULL;
        if (result && result->state == CHbLayer::kStateNormal) {
            ++settled;
            EXPECT_EQ(savedMoney(), gm->money[0] == 0 ? AppManager::kConsolationMoney : gm->money[0]);
            tapButton(result, 1);  // the next game (or leaving, after which a channel is chosen again)
            if (dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()) == nullptr) {
                app->setGamePlay(0);
                director()->replaceScene(CSceneGame::createScene());
                tick();
            }
            continue;
        }
        if (decision && decision->state == CHbLayer::kStateNormal) {
            if (decision->buttons.count > 0) {
                tapButton(decision, static_cast<int>((dice >> 33) % decision->buttons.count));
            } else {  // a president shown: it closes by itself
                const int kind = decision->kind;
                ASSERT_TRUE(runUntil([&] { auto* p = popup<CLayerPopGame>(); return p == nullptr || p->kind != kind; }, 5));
            }
            continue;
        }
        run(0.6);
        ASSERT_EQ(state(), CHbLayer::kStateNormal);
        EXPECT_EQ(pilesUnderTheHand(), std::vector<std::string>{}) << "at the user's turn " << turns;
        EXPECT_EQ(cardsOffTheModel(), std::vector<std::string>{}) << "at the user's turn " << turns;
        ++turns;
        const int count = gm->playerOwnCountCard(0);
        ASSERT_GT(count, 0);
        tapCard(gm->playerOwnGetTag(0, static_cast<int>((dice >> 33) % static_cast<uint64_t>(count))));
        EXPECT_NE(state(), CHbLayer::kStateNormal) << "the tap played nothing";
    }
    EXPECT_GE(settled, 6) << turns << " turns";
    EXPECT_GT(turns, 20);
}

}  // namespace

namespace {

class SceneResult : public SceneFixture {
protected:
    // A game the user wins by stopping at the first chance, up to its result popup.
    CLayerResult* winFirstGame(bool advertDue) {
        if (advertDue) app->no_ads_until = 0;
        const RiggedDeal deal = StopDeal();
        start(&deal);
        if (!untilUserTurn()) return nullptr;
        auto* go = playToTheFirstOffer(deal);
        if (go == nullptr) return nullptr;
        tapButton(go, 0);
        return untilPopup<CLayerResult>();
    }
};

TEST_F(SceneResult, DoubledWinningsPlayOnAtOnceEvenWithAnAdvertDue) {
    CLayerResult* result = winFirstGame(true);
    ASSERT_NE(result, nullptr);
    const uint64_t won = gm->paid_money, money = gm->money[0];
    CSceneGame* scene = table();
    tapButton(result, 2);  // double the winnings by a video
    CLayerPopMenu* offer = nullptr;
    ASSERT_TRUE(runUntil([&] {
        for (eng::Node* child : result->getChildren())
            if ((offer = dynamic_cast<CLayerPopMenu*>(child)) && offer->state == CHbLayer::kStateNormal) return true;
        return false;
    }, 5));
    tapButton(offer, 1);
    ASSERT_TRUE(runUntil([&] { return result->state == CLayerResult::kStateWaitingVideo; }, 2));
    // The video's answer comes through the table, which hands it to the popup that waits.
    table()->onSendIntValue(0);
    ASSERT_TRUE(runUntil([&] { return state() == CSceneGame::kStateDealing; }, 5));
    EXPECT_EQ(table(), scene) << "the next game starts on the same table, without the advert";
    EXPECT_EQ(gm->money[0], money + won);
    EXPECT_EQ(app->money, gm->money[0]);
    EXPECT_EQ(savedMoney(), gm->money[0]);
}

TEST_F(SceneResult, PlayingOnWithAnAdvertDueGoesThroughTheAdvertScene) {
    CLayerResult* result = winFirstGame(true);
    ASSERT_NE(result, nullptr);
    tapButton(result, 1);  // the next game
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<CSceneGame*>(CHbLayer::getMainLayer()) == nullptr; }, 5));
    EXPECT_EQ(app->ad_return_to_menu, 0) << "the advert leads back to a game";
}

}  // namespace
