#include <gtest/gtest.h>

#include <vector>

#include "tests/rules/RulesFixture.h"

using PlayerTest = RulesFixture;

namespace {

// Captures pics for player p by their table kind (the cup as `cupKind`).
void capture(CGameManager* gm, int p, const std::vector<int>& pics, int cupKind = KIND_TEN) {
    CGameCard* deck = CGameCard::GetInstance();
    for (int pic : pics) {
        int tag = -1;
        for (int t = 0; t < CARD_COUNT; ++t)
            if (deck->card_pic[t] == pic) tag = t;
        const int kind = pic == PIC_CUP ? cupKind : card_kind_table[pic].kind;
        gm->playerGainSetTag(p, tag, pic, kind);
    }
}

}  // namespace

TEST_F(PlayerTest, KindScores) {
    struct Case {
        const char* name;
        std::vector<int> pics;
        int cupKind;
        int kind;
        int points;
        int count;
    };
    const Case cases[] = {
        {"two brights", {0, 8}, KIND_TEN, KIND_KWANG, 0, 2},
        {"three brights", {0, 8, 28}, KIND_TEN, KIND_KWANG, 3, 3},
        {"three with the rain bright", {0, 8, 44}, KIND_TEN, KIND_KWANG, 2, 3},
        {"four with the rain bright", {0, 8, 28, 44}, KIND_TEN, KIND_KWANG, 4, 4},
        {"five brights", {0, 8, 28, 40, 44}, KIND_TEN, KIND_KWANG, 15, 5},
        {"godori", {4, 12, 29}, KIND_TEN, KIND_TEN, 5, 3},
        {"five animals", {16, 20, 24, 36, 45}, KIND_TEN, KIND_TEN, 1, 5},
        {"the cup is no bird", {4, 12, 32}, KIND_TEN, KIND_TEN, 0, 3},
        {"nine ribbons, red and grass sets", {1, 5, 9, 13, 17, 21, 25, 33, 46}, KIND_TEN, KIND_LINE, 11, 9},
        {"blue and grass sets", {13, 17, 25, 21, 33, 37}, KIND_TEN, KIND_LINE, 8, 6},
        {"December ribbon in no set", {1, 5, 46}, KIND_TEN, KIND_LINE, 0, 3},
        {"nine junk", {2, 3, 6, 7, 10, 11, 14, 15, 18}, KIND_TEN, KIND_PI, 0, 9},
        {"double junk and the last bonus", {41, 47, 50, 2, 3}, KIND_TEN, KIND_PI, 0, 9},
        {"ten with the cup as junk", {32, 41, 47, 2, 3, 6, 7}, KIND_PI, KIND_PI, 1, 10},
    };
    for (const Case& c : cases) {
        rig({}, {}, {}, {});
        capture(gm, 0, c.pics, c.cupKind);
        CGamePlayer* player = gm->get_player(0);
        EXPECT_EQ(player->get_score_by_type(c.kind), c.points) << c.name;
        const int counts[4] = {player->count_kwang, player->count_ten, player->count_line, player->count_pi};
        EXPECT_EQ(counts[c.kind], c.count) << c.name;
    }
    rig({}, {}, {}, {});
    capture(gm, 0, {1, 5, 9, 13, 17, 21, 25, 33, 46});
    CGamePlayer* player = gm->get_player(0);
    player->get_score_line();
    EXPECT_EQ(player->score_line, 5);
    EXPECT_EQ(player->score_hongdan, 3);
    EXPECT_EQ(player->score_chodan, 3);
    EXPECT_EQ(player->score_cheongdan, 0);
}

// The score is asked for after every step: each change between two asks must show in it.
TEST_F(PlayerTest, ScoreFollowsEveryChange) {
    rig({}, {}, {}, {});
    CGamePlayer* player = gm->get_player(0);
    capture(gm, 0, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    EXPECT_EQ(player->get_game_score(), 1);
    player->go_count = 2;
    EXPECT_EQ(player->get_game_score(), 3) << "a go counts at once";
    player->delete_card_pi(1);
    EXPECT_EQ(player->get_game_score(), 2) << "a card handed over";
    EXPECT_EQ(player->count_pi, 9);
    capture(gm, 0, {41});
    EXPECT_EQ(player->get_game_score(), 4) << "a card filed";
    EXPECT_EQ(player->score_pi, 2);
    player->init();
    EXPECT_EQ(player->get_game_score(), 0) << "a new game";
    EXPECT_EQ(player->count_pi, 0);
}

// The junk counts for the values it was filed with, whatever they are: summed as ints, not in
// a counter that wraps.
TEST_F(PlayerTest, JunkWeighsWhatItWasFiledWith) {
    rig({}, {}, {}, {});
    CGamePlayer* player = gm->get_player(0);
    for (int tag : {0, 1, 2}) player->insert_card_pi(tag, 100);
    player->insert_card_pi(3, 1);
    EXPECT_EQ(player->get_pi_count(true, -1), 301);
    EXPECT_EQ(player->delete_card_pi(1), 3);
    EXPECT_EQ(player->get_pi_count(true, -1), 300);
    EXPECT_EQ(player->get_score_pi(), 291);
}

// A card its list has no room for is refused: it must not count towards the score either, or
// every later score of the game would be off.
TEST_F(PlayerTest, CardWithoutRoomCountsNowhere) {
    rig({}, {}, {}, {});
    CGamePlayer* player = gm->get_player(0);
    capture(gm, 0, {0, 8, 28, 40, 44});
    EXPECT_EQ(player->get_game_score(), 15);
    EXPECT_EQ(gm->playerGainSetTag(0, tagOf(0), 0, KIND_KWANG), -1) << "five places, all taken";
    EXPECT_EQ(player->get_game_score(), 15);
    EXPECT_EQ(player->count_kwang, 5);
    EXPECT_EQ(player->get_eff_gwang(), 15);
    // The other lists still take their cards.
    capture(gm, 0, {2, 3, 6, 7, 10, 11, 14, 15, 18, 19});
    EXPECT_EQ(player->get_game_score(), 16);
}

TEST_F(PlayerTest, Multiplier) {
    struct Case {
        const char* name;
        std::vector<int> winner, loser;
        int goCount, shakeCount, loserGo, nagari, president;
        bool withoutGobak;
        int multi;
    };
    const std::vector<int> tenJunk = {2, 3, 6, 7, 10, 11, 14, 15, 18, 19};
    const Case cases[] = {
        {"nothing", {2}, {3}, 0, 0, 0, 0, 0, true, 1},
        {"three go", {2}, {3}, 3, 0, 0, 0, 0, true, 2},
        {"four go and a shake", {2}, {3}, 4, 1, 0, 0, 0, true, 8},
        {"five go", {2}, {3}, 5, 0, 0, 0, 0, true, 8},
        {"two shakes", {2}, {3}, 0, 2, 0, 0, 0, true, 4},
        {"gwangbak", {0, 8, 28}, {3}, 0, 0, 0, 0, 0, true, 2},
        {"no gwangbak when the loser has a bright", {0, 8, 28}, {40}, 0, 0, 0, 0, 0, true, 1},
        {"meongbak", {4, 12, 16, 20, 24, 29, 36}, {3}, 0, 0, 0, 0, 0, true, 2},
        {"pibak", tenJunk, {22}, 0, 0, 0, 0, 0, true, 2},
        {"no pibak against no junk", tenJunk, {0}, 0, 0, 0, 0, 0, true, 1},
        {"no pibak against eight junk", tenJunk, {22, 23, 26, 27, 30, 31, 34, 35}, 0, 0, 0, 0, 0, true, 1},
        {"no pibak without junk points", {2, 6}, {22}, 0, 0, 0, 0, 0, true, 1},
        {"gobak", {2}, {3}, 0, 0, 1, 0, 0, false, 2},
        {"gobak left out", {2}, {3}, 0, 0, 1, 0, 0, true, 1},
        {"nagari", {2}, {3}, 0, 0, 0, 1, 0, true, 2},
        {"president played on twice", {2}, {3}, 0, 0, 0, 0, 4, true, 4},
    };
    for (const Case& c : cases) {
        rig({}, {}, {}, {});
        capture(gm, 0, c.winner);
        capture(gm, 1, c.loser);
        CGamePlayer* w = gm->get_player(0);
        CGamePlayer* l = gm->get_player(1);
        w->go_count = c.goCount;
        w->shake_count = c.shakeCount;
        w->president_multi = c.president;
        l->go_count = c.loserGo;
        w->get_game_score();
        EXPECT_EQ(w->get_game_multi(l, c.nagari, c.withoutGobak), c.multi) << c.name;
    }
}

TEST_F(PlayerTest, JunkDebts) {
    struct Case {
        const char* name;
        std::vector<int> junk;  // pics in pile order
        int owed;
        std::vector<int> given;  // pics handed over, in order
    };
    const Case cases[] = {
        {"a double pays two at once", {2, 3, 41}, 2, {41}},
        {"one owed takes the last single", {2, 3, 41}, 1, {3}},
        {"only doubles: two for three owed", {41, 47}, 3, {47, 41}},
        {"the triple for three owed", {2, 50, 41}, 3, {50}},
        {"a double when no single is left", {41}, 1, {41}},
        {"nothing to give", {}, 2, {}},
    };
    for (const Case& c : cases) {
        rig({}, {}, {}, {});
        capture(gm, 1, c.junk);
        // The transfer of the capture step alone: nothing captured, only junk owed.
        gm->reset_turn();
        gm->steal_count = c.owed;
        gm->game_play_card_get();
        std::vector<int> given;
        for (int i = 0; i < gm->get_log_count; ++i)
            if (gm->get_log[i].from == 1) given.push_back(deck->card_pic[gm->get_log[i].tag]);
        EXPECT_EQ(given, c.given) << c.name;
        // The giver's pile is closed up again.
        const CGamePlayer* giver = gm->get_player(1);
        const int left = static_cast<int>(c.junk.size() - c.given.size());
        for (int place = 0; place < 28; ++place)
            EXPECT_EQ(giver->gain_pi[place].tag >= 0, place < left) << c.name << " place " << place;
    }
    EXPECT_EQ(gm->get_player(0)->getDeletePiIndex(0), -1);
}

TEST_F(PlayerTest, JunkTakenOutWithoutClosingUp) {
    // Junk handed over one card at a time leaves holes until the pile is closed up: the next
    // card fills the lowest hole, and the counts and the card to hand over follow every step.
    rig({}, {}, {}, {});
    giveJunk(1, {2, 41, 3, 50, 6});
    CGamePlayer* pile = gm->get_player(1);
    EXPECT_EQ(deck->card_pic[gm->get_other_pi(1, 1)], 6);
    EXPECT_EQ(deck->card_pic[gm->get_other_pi(1, 3)], 50);
    EXPECT_EQ(gm->playerGainSetTag(1, tagOf(7), 7, KIND_PI), 3);
    EXPECT_EQ(pile->_get_tag_last_pi(), tagOf(7));
    EXPECT_EQ(pile->get_pi_count(true, -1), 5);
    EXPECT_FALSE(gm->playerArrangePi(1));
    EXPECT_EQ(deck->card_pic[gm->get_other_pi(1, 2)], 41);
    EXPECT_TRUE(gm->playerArrangePi(1));
    const int closed[] = {2, 3, 7};
    for (int place = 0; place < 3; ++place) EXPECT_EQ(deck->card_pic[pile->gain_pi[place].tag], closed[place]);
    EXPECT_EQ(pile->gain_pi[3].tag, -1);
    EXPECT_EQ(pile->get_pi_count(false, -1), 3);
    EXPECT_EQ(pile->getDeletePiIndex(2), 2);
    EXPECT_EQ(gm->playerGainSetTag(1, tagOf(10), 10, KIND_PI), 3);
}

TEST_F(PlayerTest, HandInformation) {
    // Player 0: three Januaries with the fourth on the floor, two Februaries, a bonus card,
    // four Marches; player 1 holds four Aprils but is not on turn.
    rig({0, 1, 2, 4, 5, 48, 8, 9, 10, 11}, {12, 13, 14, 15}, {{3}}, {});
    const CGamePlayer* p0 = gm->get_player(0);
    struct Case {
        int pic, same, slot, kind;
    };
    const Case cases[] = {
        {0, 3, 0, 1}, {2, 3, 0, 1}, {4, 2, -1, 0}, {48, 1, -1, 4}, {8, 4, -1, 3}, {11, 4, -1, 3},
    };
    for (const Case& c : cases) {
        const int place = placeOf(0, c.pic);
        EXPECT_EQ(p0->own[place].same_month_count, c.same) << c.pic;
        EXPECT_EQ(p0->own[place].match_slot, c.slot) << c.pic;
        EXPECT_EQ(p0->own[place].play_kind, c.kind) << c.pic;
    }
    EXPECT_EQ(gm->pop_kind, POP_PRESIDENT);
    EXPECT_EQ(gm->pop_args[0], 2);
    // Not on turn: the four Aprils are not reported.
    EXPECT_NE(gm->get_player(1)->own[placeOf(1, 12)].play_kind, 3);
    // Reported once: the next refresh returns nothing.
    EXPECT_EQ(gm->get_player(0)->cplayer_set_card_info(true), -1);
}

TEST_F(PlayerTest, SecondMonthOfFourIsReportedLater) {
    rig({0, 1, 2, 3, 4, 5, 6, 7}, {}, {}, {});
    CGamePlayer* p0 = gm->get_player(0);
    EXPECT_EQ(p0->own[placeOf(0, 4)].play_kind, 2);
    EXPECT_EQ(p0->cplayer_set_card_info(true), 1);
    EXPECT_EQ(p0->own[placeOf(0, 4)].play_kind, 3);
}

TEST_F(PlayerTest, HandPlaces) {
    rig({0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, {}, {});
    CGamePlayer* p0 = gm->get_player(0);
    EXPECT_EQ(p0->cplayer_set_tag_to_own(tagOf(9), -1), 9);
    EXPECT_EQ(p0->own_count, 10);
    p0->cplayer_remove_tag_to_own(3);
    EXPECT_EQ(p0->own[3].tag, TAG_PLAYED);
    EXPECT_EQ(p0->own[3].match_slot, -1);
    EXPECT_EQ(p0->own_count, 9);
    p0->cplayer_set_tag_to_own(60, 3);  // a bomb dummy counts as a card
    EXPECT_EQ(p0->own_count, 10);
    gm->game_play_turn_check();
    EXPECT_EQ(p0->own[3].play_kind, 5);
    // Sorted: cards by pic, then the dummy.
    gm->set_arrange_player_own(0);
    EXPECT_EQ(p0->own[9].tag, 60);
    for (int place = 1; place < 9; ++place)
        EXPECT_LT(deck->card_pic[p0->own[place - 1].tag], deck->card_pic[p0->own[place].tag]);
}

TEST_F(PlayerTest, RefreshFollowsTheFloorAndDirectWrites) {
    // A January that matches slot 0 and a February that matches nothing.
    rig({0, 4}, {}, {{1}}, {});
    CGamePlayer* p0 = gm->get_player(0);
    const int jan = placeOf(0, 0), feb = placeOf(0, 4);
    const int febTag = p0->own[feb].tag;
    ASSERT_EQ(p0->own[jan].match_slot, 0);

    // Only the floor moves: the January's month goes to slot 3, a February comes to slot 1.
    deck->badak[3][0] = deck->badak[0][0];
    deck->badak[0][0] = -1;
    deck->badak[1][0] = tagOf(5);
    p0->cplayer_set_card_info(true);
    EXPECT_EQ(p0->own[jan].match_slot, 3);
    EXPECT_EQ(p0->own[feb].match_slot, 1);

    // A field written directly is worked out again, not kept from the last refresh.
    p0->own[jan].play_kind = 7;
    p0->own[feb].same_month_count = 9;
    p0->cplayer_set_card_info(true);
    EXPECT_EQ(p0->own[jan].play_kind, 0);
    EXPECT_EQ(p0->own[feb].same_month_count, 1);

    // A deck rewritten directly counts at once: the February becomes a January.
    deck->card_pic[febTag] = 2;
    p0->cplayer_set_card_info(true);
    EXPECT_EQ(p0->own[feb].same_month_count, 2);
    EXPECT_EQ(p0->own[feb].match_slot, 3);
    EXPECT_EQ(p0->own[jan].same_month_count, 2);
}

TEST_F(PlayerTest, SortAfterPlaysAndDirectWrites) {
    // The sort after a play moves only the played place; a hand written directly in between
    // must still come out sorted, also when a refresh came between the write and the sort.
    struct Case {
        const char* name;
        int played;           // pic whose place is played first, -1 none
        int written, newPic;  // pic whose place is then overwritten directly, -1 none
        bool refreshed;       // a turn check between the write and the sort
        std::vector<int> pics;  // the pics in place order after the sort, -1 a played place
    };
    const Case cases[] = {
        {"one card played", 0, -1, -1, false, {4, 8, -1}},
        {"a card written directly", -1, 4, 20, false, {0, 8, 20}},
        {"played, then another written", 0, 8, 1, false, {1, 4, -1}},
        {"written, refreshed, then sorted", -1, 8, 1, true, {0, 1, 4}},
        {"played, another written, refreshed", 0, 8, 1, true, {1, 4, -1}},
    };
    for (const Case& c : cases) {
        rig({0, 4, 8}, {}, {}, {});
        CGamePlayer* p0 = gm->get_player(0);
        gm->game_play_turn_check();
        if (c.played >= 0) p0->cplayer_remove_tag_to_own(placeOf(0, c.played));
        if (c.written >= 0) p0->own[placeOf(0, c.written)].tag = tagOf(c.newPic);
        if (c.refreshed) gm->game_play_turn_check();
        gm->set_arrange_player_own(0);
        for (int place = 0; place < static_cast<int>(c.pics.size()); ++place) {
            const int expected = c.pics[place];
            if (expected < 0) EXPECT_EQ(p0->own[place].tag, TAG_PLAYED) << c.name << " place " << place;
            else EXPECT_EQ(deck->get_pic_by_tag(p0->own[place].tag), expected) << c.name << " place " << place;
        }
    }
}

TEST_F(PlayerTest, PlayedPlacesSortInTheOrderTheyWerePlayed) {
    // Each play moves the played place behind the cards still held and in front of the places
    // played before; the refresh in between tells the two played places apart (0 counted,
    // -1 not yet).
    rig({0, 4, 8, 12}, {}, {}, {});
    CGamePlayer* p0 = gm->get_player(0);
    p0->cplayer_remove_tag_to_own(placeOf(0, 4));
    gm->set_arrange_player_own(0);
    gm->game_play_turn_check();
    p0->cplayer_remove_tag_to_own(placeOf(0, 0));
    gm->set_arrange_player_own(0);
    const int pics[] = {8, 12};
    for (int place = 0; place < 2; ++place)
        EXPECT_EQ(deck->get_pic_by_tag(p0->own[place].tag), pics[place]) << "place " << place;
    EXPECT_EQ(p0->own[2].tag, TAG_PLAYED);
    EXPECT_EQ(p0->own[2].same_month_count, -1);
    EXPECT_EQ(p0->own[3].tag, TAG_PLAYED);
    EXPECT_EQ(p0->own[3].same_month_count, 0);
}

TEST_F(PlayerTest, CardDrawnForABonusCardJoinsItsMonth) {
    // The card drawn for a played bonus card counts with its month at the next refresh, and
    // a fourth card of a month is reported.
    struct Case {
        const char* name;
        std::vector<int> hand;
        int drawn;
        int same, kind;  // of every card of the drawn card's month afterwards
        int pop;
    };
    const Case cases[] = {
        {"a third January", {48, 0, 1, 8}, 2, 3, 1, -1},
        {"a fourth January", {48, 0, 1, 2}, 3, 4, 3, POP_PRESIDENT},
        {"another bonus card", {48, 0}, 49, 1, 4, -1},
    };
    for (const Case& c : cases) {
        rig(c.hand, {}, {{20}}, {c.drawn});
        const int place = placeOf(0, 48);
        ASSERT_EQ(gm->game_play_card(place), 2) << c.name;
        gm->play_card_bonus(0, place);
        gm->pop_reset();
        gm->game_play_turn_check();
        const CGamePlayer* p0 = gm->get_player(0);
        for (const auto& own : p0->own) {
            const int pic = deck->get_pic_by_tag(own.tag);
            if (pic < 0 || pic / 4 != c.drawn / 4) continue;
            EXPECT_EQ(own.same_month_count, c.same) << c.name << " pic " << pic;
            EXPECT_EQ(own.play_kind, c.kind) << c.name << " pic " << pic;
        }
        EXPECT_EQ(gm->pop_kind, c.pop) << c.name;
    }
}
