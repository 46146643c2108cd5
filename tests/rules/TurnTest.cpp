#include <gtest/gtest.h>

#include <vector>

#include "tests/rules/RulesFixture.h"

using TurnTest = RulesFixture;

namespace {

int capturedCount(CGameManager* gm, int p) {
    const CGamePlayer* player = gm->get_player(p);
    int count = 0;
    for (const auto& card : player->gain_kwang) count += card.tag >= 0;
    for (const auto& card : player->gain_ten) count += card.tag >= 0;
    for (const auto& card : player->gain_line) count += card.tag >= 0;
    for (const auto& card : player->gain_pi) count += card.tag >= 0;
    return count;
}

}  // namespace

// One play of player 0 on its first turn, resolved and captured. Pic 40 in a hand is a card
// kept back so that the play is not the last one.
TEST_F(TurnTest, FlipOutcomes) {
    struct Case {
        const char* name;
        std::vector<int> hand;
        std::vector<std::vector<int>> floor;
        std::vector<int> stock;
        int ppukOwner;  // of slot 0, -1 none
        int result, captured, steal, clean, turnEvent;
    };
    const Case cases[] = {
        {"jjok", {0, 40}, {{8}}, {1}, -1, RESULT_JJOK, 2, 1, 0, 13},
        {"jjok on the last card", {0}, {{8}}, {1}, -1, RESULT_NONE, 2, 0, 0, -1},
        {"bbuk", {0, 40}, {{1}, {8}}, {2}, -1, RESULT_BBUK, 0, 0, 0, 0},
        {"bbuk on the last card takes the pair", {0}, {{1}, {8}}, {2}, -1, RESULT_NONE, 2, 0, 0, -1},
        {"ddadak", {0, 40}, {{1, 2}, {8}}, {3}, -1, RESULT_DDADAK, 4, 1, 0, 2},
        {"ddadak on the last card", {0}, {{1, 2}, {8}}, {3}, -1, RESULT_NONE, 4, 0, 0, -1},
        {"own pile taken back by the hand card", {0, 40}, {{1, 2, 3}}, {8}, 0, RESULT_JABBUK_HAND, 4, 1, 0, -1},
        {"other's pile taken by the hand card", {0, 40}, {{1, 2, 3}}, {8}, 1, RESULT_NONE, 4, 1, 0, -1},
        {"own pile taken back by the flip", {8, 40}, {{1, 2, 3}}, {0}, 0, RESULT_JABBUK_BACK, 4, 1, 0, -1},
        {"pile on the last card", {0}, {{1, 2, 3}}, {8}, 1, RESULT_NONE, 4, 0, 0, -1},
        {"ssakssl", {5, 40}, {{4}, {8}}, {9}, -1, RESULT_NONE, 4, 1, 1, -1},
        {"no ssakssl with the last card", {5}, {{4}, {8}}, {9}, -1, RESULT_NONE, 4, 0, 0, -1},
        {"bonus flipped onto a capture", {0, 40}, {{1}, {8}}, {48, 20}, -1, RESULT_NONE, 3, 1, 0, -1},
        {"bonus flipped onto a laid card", {0, 40}, {{8}}, {48, 20}, -1, RESULT_NONE, 1, 1, 0, -1},
        {"bonus flipped stays in a bbuk", {0, 40}, {{1}, {8}}, {50, 2}, -1, RESULT_BBUK, 0, 0, 0, 0},
        {"two bonus cards flipped", {0, 40}, {{1}, {8}}, {48, 49, 20}, -1, RESULT_NONE, 4, 2, 0, -1},
        {"bonus card on the floor goes with its slot", {0, 40}, {{1, 48}, {8}}, {20}, -1, RESULT_NONE, 3, 1, 0, -1},
    };
    for (const Case& c : cases) {
        rig(c.hand, {}, c.floor, c.stock);
        deck->badak_ppuk_owner[0] = c.ppukOwner;

        EXPECT_EQ(playUntilFlip(c.hand[0]), c.result) << c.name;
        settleChoices();
        EXPECT_EQ(capturedCount(gm, 0), c.captured) << c.name;
        EXPECT_EQ(gm->steal_count, c.steal) << c.name;
        EXPECT_EQ(gm->clean_flag, c.clean) << c.name;
        EXPECT_EQ(gm->turn_event, c.turnEvent) << c.name;
        if (c.ppukOwner >= 0) {
            EXPECT_EQ(deck->badak_ppuk_owner[0], -1) << c.name;
        }
        if (c.result == RESULT_BBUK) {
            EXPECT_EQ(deck->badak_ppuk_owner[0], 0) << c.name;
            EXPECT_EQ(deck->get_count_badak_pos_card_except_bonus(0), 3) << c.name;
            EXPECT_EQ(gm->get_player(0)->bbuk_count, 1) << c.name;
        }
    }
}

TEST_F(TurnTest, BombLeavesDummiesThatPlayAsFlips) {
    rig({0, 1, 2, 20}, {24}, {{3}}, {36, 48, 21});
    giveJunk(1, {22});
    EXPECT_EQ(playUntilFlip(0), RESULT_NONE);
    EXPECT_TRUE(gm->is_bomb);
    EXPECT_TRUE(gm->take_four);
    CGamePlayer* p0 = gm->get_player(0);
    EXPECT_EQ(p0->own_count, 3);  // the March card and two dummies
    EXPECT_EQ(p0->shake_count, 1);
    EXPECT_EQ(gm->turn_event, 12);
    settleChoices();
    EXPECT_EQ(gm->steal_count, 1);
    EXPECT_EQ(capturedCount(gm, 0), 5);  // four Januaries and the junk handed over
    EXPECT_EQ(capturedCount(gm, 1), 0);

    // Next turn of the same player: a dummy is only a flip; the bonus flipped with it is taken.
    gm->game_play_result_go();
    gm->game_play_turn_check();
    int dummy = -1;
    for (int place = 0; place < 10; ++place)
        if (p0->own[place].tag >= TAG_DUMMY_FIRST && p0->own[place].tag <= TAG_DUMMY_LAST) dummy = place;
    ASSERT_GE(dummy, 0);
    EXPECT_EQ(p0->own[dummy].play_kind, 5);
    EXPECT_EQ(gm->game_play_card(dummy), 0);
    gm->play_card(dummy);
    EXPECT_EQ(p0->own_count, 2);
    EXPECT_EQ(gm->game_play_card_back(), RESULT_NONE);
    settleChoices();
    EXPECT_EQ(gm->get_player(0)->gain_pi[gm->get_player(0)->_get_count_getcard(KIND_PI, false, -1) - 1].tag,
              tagOf(48));
    EXPECT_EQ(gm->steal_count, 1);
    EXPECT_EQ(deck->get_count_badak_pos_card(deck->get_dest_badak(tagOf(21), false, -1)), 1);
}

TEST_F(TurnTest, ShakeCountsThenPlaysTheCard) {
    rig({0, 1, 2, 20}, {}, {{4}}, {36});
    const int place = placeOf(0, 0);
    EXPECT_EQ(gm->game_play_card(place), 1);
    EXPECT_EQ(gm->pop_args[0], 0);
    EXPECT_EQ(gm->pop_args[2], 2);
    EXPECT_EQ(gm->pop_args[3], -1);
    gm->setPopResultShake();
    EXPECT_EQ(gm->play_card(place), 1);
    EXPECT_FALSE(gm->is_bomb);
    EXPECT_EQ(gm->get_player(0)->shake_count, 1);
    EXPECT_EQ(gm->get_player(0)->own_count, 3);
}

TEST_F(TurnTest, FloorChoice) {
    // January ribbon and junk lie together: the user is asked, and the choice is honoured.
    rig({0, 40}, {}, {{1, 2}, {8}}, {20});
    EXPECT_EQ(playUntilFlip(0), RESULT_NONE);
    int which = -1;
    EXPECT_EQ(gm->game_play_result_popup(&which), POP_SELECT);
    EXPECT_EQ(which, 0);
    EXPECT_TRUE(gm->pop_set_select_card(0));
    EXPECT_EQ(gm->pop_args[0], 1);
    EXPECT_EQ(gm->pop_args[1], 2);
    gm->setPopResultCardSelect(0);
    EXPECT_EQ(gm->game_play_result_popup(&which), -1);
    gm->game_play_card_get();
    EXPECT_EQ(gm->get_player(0)->gain_line[0].tag, tagOf(1));
    gm->game_play_result_go();
    EXPECT_EQ(deck->get_pic_on_badak(0, 0), 2);

    // Two junk of the same value: no question.
    rig({0, 40}, {}, {{2, 3}, {8}}, {20});
    playUntilFlip(0);
    EXPECT_EQ(gm->game_play_result_popup(&which), POP_SELECT);
    EXPECT_FALSE(gm->pop_set_select_card(0));
}

TEST_F(TurnTest, CaptureListsRefillFromTheirFirstEntry) {
    // January on January and a laid March: list 0 takes two cards, which the captures then
    // empty in place. Whatever joins it next starts at its first entry again.
    rig({0, 40}, {}, {{1}}, {8});
    ASSERT_EQ(playUntilFlip(0), RESULT_NONE);
    ASSERT_NE(gm->get_list[0][1], -1);
    gm->game_play_card_get();
    ASSERT_EQ(gm->get_list[0][0], -1);
    gm->play_result_to_get(0, -1, -1);
    EXPECT_EQ(gm->get_list[0][0], gm->play_cards[0].tag);
    EXPECT_EQ(gm->get_list[0][1], -1);
}

TEST_F(TurnTest, ComputerDecidesTheCupForTheWholeGame) {
    gm->first_player = 1;
    rig({}, {33, 44}, {{32}}, {20});
    gm->first_player = 0;
    EXPECT_EQ(playUntilFlip(33), RESULT_NONE);
    int which = -1;
    ASSERT_EQ(gm->game_play_result_popup(&which), POP_DOUBLE_PI);
    gm->setPopResultDoublePi(gm->getAIDpi());
    EXPECT_EQ(gm->double_pi_choice, 2);
    EXPECT_EQ(gm->game_play_result_popup(&which), -1);
    gm->game_play_card_get();
    const CGamePlayer* p1 = gm->get_player(1);
    EXPECT_EQ(p1->gain_pi[0].tag, tagOf(32));
    EXPECT_EQ(p1->gain_pi[0].value, 2);
    EXPECT_EQ(p1->gain_ten[0].tag, -1);
    // Handed over later as junk, it stays a double junk for the other player too.
    gm->turn = 0;
    gm->reset_turn();
    gm->steal_count = 2;
    gm->game_play_card_get();
    EXPECT_EQ(gm->get_player(0)->gain_pi[0].tag, tagOf(32));
    EXPECT_EQ(gm->get_player(0)->gain_pi[0].value, 2);
}

// The cup question comes up exactly when the cup joined a capture list this turn, whichever
// card brought it there, and not once the captures have filed it.
TEST_F(TurnTest, CupQuestionFollowsTheCup) {
    struct Case {
        const char* name;
        std::vector<int> hand;
        std::vector<std::vector<int>> floor;
        int flip;
        bool choose;  // a choice between two floor cards comes first
        int which;    // the list asked about, -1 no question
    };
    const Case cases[] = {
        {"played cup takes its month", {32, 40}, {{33}}, 20, false, 0},
        {"played card takes the cup", {33, 40}, {{32}}, 20, false, 0},
        {"flipped cup takes its month", {0, 40}, {{33}}, 32, false, 1},
        {"flip takes the cup", {0, 40}, {{32}}, 34, false, 1},
        {"played cup laid", {32, 40}, {{8}}, 20, false, -1},
        {"flipped cup laid", {0, 40}, {{8}}, 32, false, -1},
        {"cup chosen from two", {0, 40}, {{32, 33}}, 34, true, 1},
        {"cup left on the floor by the choice", {0, 40}, {{33, 32}}, 34, true, -1},
    };
    for (const Case& c : cases) {
        rig(c.hand, {}, c.floor, {c.flip});
        playUntilFlip(c.hand[0]);
        int which = -1;
        if (c.choose) {
            ASSERT_EQ(gm->game_play_result_popup(&which), POP_SELECT) << c.name;
            gm->setPopResultCardSelect(0);
        }
        which = -1;
        const int kind = gm->game_play_result_popup(&which);
        EXPECT_EQ(kind, c.which >= 0 ? POP_DOUBLE_PI : -1) << c.name;
        EXPECT_EQ(which, c.which) << c.name;
        gm->game_play_card_get();
        EXPECT_EQ(gm->game_play_result_popup(&which), -1) << c.name;
    }
}

TEST_F(TurnTest, BonusPlayFromTheHand) {
    rig({48, 0}, {}, {{8}}, {20});
    giveJunk(1, {41, 2});
    const int place = placeOf(0, 48);
    EXPECT_EQ(gm->game_play_card(place), 2);
    const int drawn = gm->play_card_bonus(0, place);
    EXPECT_EQ(deck->card_pic[drawn], 20);
    const CGamePlayer* p0 = gm->get_player(0);
    const CGamePlayer* p1 = gm->get_player(1);
    EXPECT_EQ(p0->own_count, 2);
    EXPECT_EQ(deck->card_pic[p0->own[0].tag], 0);
    EXPECT_EQ(deck->card_pic[p0->own[1].tag], 20);
    // One card whatever its value: the single junk goes, the double stays and moves up.
    EXPECT_EQ(p1->gain_pi[0].tag, tagOf(41));
    EXPECT_EQ(p1->gain_pi[1].tag, -1);
    EXPECT_EQ(p0->get_pi_count(true, -1), 3);
    EXPECT_TRUE(p0->first_turn);
}

TEST_F(TurnTest, FloorAfterTheDeal) {
    // A bonus card in slot 1 goes to the leader and a new card takes its slot; a replacement
    // that is a bonus card again is taken by the next pass.
    rig({}, {}, {{4}, {48}, {8}}, {49, 5});
    CGameManager::BadakBonus bonus = gm->set_arrange_bonus_on_badak();
    EXPECT_EQ(bonus.slot, 1);
    EXPECT_EQ(deck->card_pic[bonus.new_tag], 49);
    bonus = gm->set_arrange_bonus_on_badak();
    EXPECT_EQ(bonus.slot, 1);
    EXPECT_EQ(deck->get_pic_on_badak(1, 0), 5);
    EXPECT_EQ(gm->set_arrange_bonus_on_badak().slot, -1);
    EXPECT_EQ(gm->get_player(0)->get_pi_count(true, -1), 4);

    // Months gather into their first slot; four of one month make a floor president.
    rig({}, {}, {{0}, {4}, {1}, {8}, {}, {2}}, {});
    CGameManager::BadakMove moves[8];
    EXPECT_EQ(gm->set_arrange_badak(moves, 8), 2);
    EXPECT_EQ(deck->get_count_badak_pos_card(0), 3);
    EXPECT_EQ(moves[1].to_slot, 0);
    EXPECT_EQ(moves[1].place, 2);
    EXPECT_NE(gm->pop_kind, POP_PRESIDENT_BADAK);
    rig({}, {}, {{0}, {1}, {2}, {3}}, {});
    gm->set_arrange_badak(nullptr, 0);
    EXPECT_EQ(gm->pop_kind, POP_PRESIDENT_BADAK);
    EXPECT_EQ(gm->pop_args[0], 0);
    // Four places taken by three Januaries and a bonus card are no president.
    rig({}, {}, {{0, 48}, {1}, {2}}, {});
    gm->set_arrange_badak(nullptr, 0);
    EXPECT_EQ(deck->get_count_badak_pos_card(0), 4);
    EXPECT_NE(gm->pop_kind, POP_PRESIDENT_BADAK);
}

TEST_F(TurnTest, FloorMergeWithoutRoom) {
    // January's first slot has no free place among 1..3, so the second January stays and
    // gathers the third into its own slot.
    rig({}, {}, {{0, 48, 49, 50}, {1}, {4}, {2}}, {});
    CGameManager::BadakMove moves[8];
    ASSERT_EQ(gm->set_arrange_badak(moves, 8), 1);
    EXPECT_EQ(moves[0].tag, tagOf(2));
    EXPECT_EQ(moves[0].to_slot, 1);
    EXPECT_EQ(moves[0].place, 1);
    EXPECT_EQ(deck->get_count_badak_pos_card(0), 4);
    EXPECT_EQ(deck->get_tag_on_badak(1, 1), tagOf(2));
    EXPECT_EQ(deck->get_count_badak_pos_card(2), 1);
    EXPECT_EQ(deck->get_count_badak_pos_card(3), 0);
}

TEST_F(TurnTest, DamagedCardIsNeverFiled) {
    rig({0}, {}, {{4}}, {8});
    const int tag = tagOf(8);
    for (int pic : {51, 60, 1000}) {
        deck->card_pic[tag] = pic;
        for (int cup : {0, 2}) {
            gm->double_pi_choice = cup;
            EXPECT_EQ(gm->set_card_player_get(0, tag), -1) << pic;
        }
    }
    EXPECT_EQ(gm->get_player(0)->get_game_score(), 0);
    EXPECT_EQ(gm->playerGainGetTag(0, KIND_PI, 0), -1);
}

// A junk card whose pic was damaged after it was captured is neither handed over nor valued:
// the transfer stops, and the log keeps what it had.
TEST_F(TurnTest, DamagedJunkEndsTheTransfer) {
    rig({0}, {}, {{4}}, {8});
    giveJunk(1, {41});
    const int tag = tagOf(41);
    const int logged = gm->get_log_count;
    deck->card_pic[tag] = 60;
    EXPECT_EQ(gm->set_card_player_to_player(0, 1, 1), 0);
    EXPECT_EQ(gm->get_log_count, logged);
    EXPECT_EQ(gm->playerGainGetTag(0, KIND_PI, 0), -1);
}

// A match slot damaged to a slot past the floor is played without a place on the floor to
// count (none before the card, none after it), and nothing past the floor is read or written.
TEST_F(TurnTest, DamagedMatchSlotHasNoPlaces) {
    for (int damaged : {12, 15, 60}) {
        rig({0, 40}, {}, {{1}}, {8});
        CGamePlayer* p0 = gm->get_player(0);
        const int place = placeOf(0, 0);
        p0->own[place].match_slot = damaged;
        ASSERT_EQ(gm->game_play_card(place), 0) << damaged;
        gm->play_card(place);
        EXPECT_EQ(gm->play_slot, damaged);
        EXPECT_EQ(gm->play_slot_count, 0) << damaged;
        for (int owner : deck->badak_ppuk_owner) EXPECT_EQ(owner, -1);
    }
}
