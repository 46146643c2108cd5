// The table view, the popups and the test rigs write the rules' public members directly. Each
// case below reaches a table through operations, writes the deck, the floor, a hand, the
// captured lists or the turn's lists directly (and calls nothing after), and then asks an
// operation: its answer must follow what the members now say, not what they said before.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/rules/RulesFixture.h"

namespace {

// One row of a test. The functions capture by reference, so they are run only inside the run()
// call of the test that built them, while the fixture is alive.
struct WriteCase {
    const char* name;
    std::function<void()> write;  // the direct writes
    std::function<void()> check;  // the operations and what they must answer
};

}  // namespace

class DirectWriteTest : public RulesFixture {
protected:
    void run(const std::vector<WriteCase>& cases, const std::function<void()>& table) {
        for (const WriteCase& c : cases) {
            SCOPED_TRACE(c.name);
            // The writes and many of the checks alter the shared table, so it is laid afresh for
            // each row; otherwise a card left by one row could be found by the next.
            table();
            c.write();
            c.check();
        }
    }
    CGamePlayer* player(int p) { return gm->get_player(p); }
    // Hands are compared by pic, not by tag, because some rows swap entries of card_pic and so
    // change what a tag shows without moving it.
    int pics(int p, int place) { return deck->get_pic_by_tag(player(p)->own[place].tag); }
};

TEST_F(DirectWriteTest, FloorAndDeck) {
    const std::vector<WriteCase> cases = {
        {"a card written into an empty slot",
         [&] { deck->badak[1][0] = tagOf(4); },
         [&] {
             // Slot 0 holds January and slot 1 the written February, so the first empty slot is 2.
             EXPECT_EQ(deck->get_empty_badak(), 2);
             EXPECT_EQ(deck->get_count_badak_pos_card(1), 1);
             // Pic 5 is a February like pic 4, so it goes to the matching slot 1 although slot 2
             // is free.
             EXPECT_EQ(deck->get_dest_badak(tagOf(5), true, -1), 1);
             EXPECT_FALSE(deck->isClean());
             EXPECT_EQ(deck->set_tag_to_badak(tagOf(5), 1), 1);
             EXPECT_EQ(deck->badak[1][1], tagOf(5));
             // The March matches neither slot. Given -1 for the slot, the call picks the first
             // empty one and answers with it.
             EXPECT_EQ(deck->set_tag_to_badak(tagOf(8), -1), 2);
         }},
        {"a card cleared from place 0",
         [&] { deck->badak[0][0] = -1; },
         [&] {
             // Place 0 alone decides whether a slot is empty: with it cleared, slot 0 counts as
             // empty even though pic 1 is still in place 1.
             EXPECT_EQ(deck->get_empty_badak(), 0);
             EXPECT_EQ(deck->get_empty_badak_array(0), 0);
             EXPECT_EQ(deck->get_count_badak_pos_card(0), 1);
             // Matching goes by place 0, so the January left in place 1 is not found yet; the
             // count above did look past the gap.
             EXPECT_EQ(deck->get_dest_badak(tagOf(2), false, -1), -1);
             // Packing moves pic 1 from place 1 to place 0, which lets the slot match again.
             deck->set_arrange_badak_blank();
             EXPECT_EQ(deck->get_pic_on_badak(0, 0), 1);
             EXPECT_EQ(deck->get_tag_on_badak(0, 1), -1);
             EXPECT_EQ(deck->get_dest_badak(tagOf(2), false, -1), 0);
         }},
        {"the floor swept clean",
         [&] {
             for (auto& slot : deck->badak)
                 for (int& tag : slot) tag = -1;
         },
         [&] {
             EXPECT_TRUE(deck->isClean());
             EXPECT_EQ(deck->get_count_badak_pos_card(0), 0);
             // With nothing to match, true as the second argument lets the first empty slot, 0, be
             // the answer. The rows that pass false get -1 when no slot matches.
             EXPECT_EQ(deck->get_dest_badak(tagOf(2), true, 3), 0);
             EXPECT_EQ(deck->set_tag_to_badak(tagOf(2), 0), 0);
         }},
        {"a bonus card written beside a month card",
         [&] { deck->badak[0][2] = tagOf(49); },
         [&] {
             // Two Januaries and the bonus card make 3, leaving the bonus card out gives 2, and
             // the next free place is 3.
             EXPECT_EQ(deck->get_count_badak_pos_card(0), 3);
             EXPECT_EQ(deck->get_count_badak_pos_card_except_bonus(0), 2);
             EXPECT_EQ(deck->get_empty_badak_array(0), 3);
             EXPECT_EQ(deck->move_badak_card(0, 0), 3);
         }},
        {"the pic of a floor card rewritten",
         [&] { std::swap(deck->card_pic[deck->badak[0][0]], deck->card_pic[tagOf(4)]); },
         [&] {
             // Place 0 of slot 0 is a February now, place 1 still a January.
             EXPECT_EQ(deck->get_dest_badak(tagOf(5), false, -1), 0);
             // The January in place 1 does not make this a January slot, so pic 2 finds no match.
             EXPECT_EQ(deck->get_dest_badak(tagOf(2), false, -1), -1);
             EXPECT_FALSE(deck->isBonusCard(deck->badak[0][0]));
         }},
        {"a bonus card written on the dealt floor",
         [&] { deck->badak[3][0] = tagOf(48); },
         [&] {
             // The bonus card leaves the floor and another card takes its place in slot 3, so the
             // count there stays 1 and new_tag names the replacement.
             const CGameManager::BadakBonus bonus = gm->set_arrange_bonus_on_badak();
             EXPECT_EQ(bonus.slot, 3);
             EXPECT_EQ(bonus.tag, tagOf(48));
             EXPECT_EQ(deck->get_count_badak_pos_card(3), 1);
             EXPECT_EQ(deck->badak[3][0], bonus.new_tag);
         }},
        {"a second January written on the dealt floor",
         [&] { deck->badak[4][0] = tagOf(3); },
         [&] {
             CGameManager::BadakMove moves[4];
             // Pic 3 joins pics 0 and 1 in the next free place of slot 0, which is one move. This
             // is an assertion because moves[0] holds a move only if one was reported.
             ASSERT_EQ(gm->set_arrange_badak(moves, 4), 1);
             EXPECT_EQ(moves[0].to_slot, 0);
             EXPECT_EQ(moves[0].place, 2);
             EXPECT_EQ(deck->badak[0][2], tagOf(3));
             EXPECT_EQ(deck->badak[4][0], -1);
         }},
        {"the other two Januaries written apart into the same slot",
         [&] {
             // Places 2, 4 and 5 stay empty, so the four Januaries are found only by a count that
             // goes on past gaps.
             deck->badak[0][3] = tagOf(2);
             deck->badak[0][6] = tagOf(3);
         },
         [&] {
             // No list of moves is wanted here, hence the null pointer with a capacity of 0; the
             // result is read from the popup members instead.
             gm->set_arrange_badak(nullptr, 0);
             EXPECT_EQ(gm->pop_kind, POP_PRESIDENT_BADAK);
             EXPECT_EQ(gm->pop_args[0], 0);
         }},
    };
    // January in slot 0 (places 0 and 1), nothing else on the floor.
    run(cases, [&] { rig({}, {}, {{0, 1}}, {}); });
}

TEST_F(DirectWriteTest, Hands) {
    const std::vector<WriteCase> cases = {
        {"a floor card written under the hand",
         [&] { deck->badak[2][0] = tagOf(5); },
         [&] {
             gm->playerOwnCardInfoUpdate(0);
             // Pic 5 in slot 2 is a February, so pic 4 now points there. The Januaries still have
             // nothing on the floor to match and keep -1.
             EXPECT_EQ(player(0)->own[placeOf(0, 4)].match_slot, 2);
             EXPECT_EQ(player(0)->own[placeOf(0, 0)].match_slot, -1);
         }},
        {"a hand card's pic rewritten",
         [&] { std::swap(deck->card_pic[tagOf(4)], deck->card_pic[tagOf(3)]); },
         [&] {
             // The February place holds a January now: three of them.
             const int place = placeOf(0, 3);
             // The place is used as an index below, so a lookup that finds nothing has to stop the
             // test here.
             ASSERT_GE(place, 0);
             gm->playerOwnCardInfoUpdate(0);
             // The month now has pics 0, 2 and 3. The changed place and an old January place must
             // both carry the full count of 3.
             EXPECT_EQ(player(0)->own[place].same_month_count, 3);
             EXPECT_EQ(player(0)->own[place].play_kind, 1);
             EXPECT_EQ(player(0)->own[placeOf(0, 0)].same_month_count, 3);
         }},
        {"the pics of two hand cards swapped",
         [&] { std::swap(deck->card_pic[tagOf(0)], deck->card_pic[tagOf(8)]); },
         [&] {
             // The card that was pic 0 now shows 8 and the other way round, while the tags have
             // not moved. The sort has to go by the current pics to end in 0, 2, 4, 8.
             gm->set_arrange_player_own(0);
             EXPECT_EQ(pics(0, 0), 0);
             EXPECT_EQ(pics(0, 1), 2);
             EXPECT_EQ(pics(0, 2), 4);
             EXPECT_EQ(pics(0, 3), 8);
         }},
        {"a hand card replaced",
         [&] { player(0)->own[placeOf(0, 8)].tag = tagOf(6); },
         [&] {
             // Pic 6 is a February like pic 4, so their month counts 2. Sorted, it comes last,
             // after 0, 2 and 4.
             gm->playerOwnCardInfoUpdate(0);
             EXPECT_EQ(player(0)->own[placeOf(0, 6)].same_month_count, 2);
             gm->set_arrange_player_own(0);
             EXPECT_EQ(pics(0, 2), 4);
             EXPECT_EQ(pics(0, 3), 6);
         }},
        {"a hand place emptied and the count lowered",
         [&] {
             CGamePlayer* p0 = player(0);
             p0->own[placeOf(0, 2)] = {TAG_PLAYED, -1, -1, -1};
             // The count has to drop along with the place, so that it agrees with the three cards
             // left.
             p0->own_count -= 1;
         },
         [&] {
             gm->playerOwnCardInfoUpdate(0);
             EXPECT_EQ(player(0)->own[placeOf(0, 0)].same_month_count, 1);
             // Sorting closes the gap: pics 0, 4 and 8 fill places 0 to 2, and the TAG_PLAYED
             // entry ends up in place 3.
             gm->set_arrange_player_own(0);
             EXPECT_EQ(pics(0, 2), 8);
             EXPECT_EQ(player(0)->own[3].tag, TAG_PLAYED);
             // The next card fills the place after the ones held.
             EXPECT_EQ(gm->playerOwnSetTag(0, tagOf(12), -1), 3);
         }},
        {"a floor card written before the play",
         [&] { deck->badak[4][0] = tagOf(9); },
         [&] {
             // The March finds the March written on the floor and takes it.
             gm->game_play_turn_check();
             EXPECT_EQ(playUntilFlip(8), RESULT_NONE);
             settleChoices();
             // Pic 8 is filed with the brights and pic 9 with the ribbons, each in place 0 of a
             // list that was empty.
             EXPECT_EQ(player(0)->gain_kwang[0].tag, tagOf(8));
             EXPECT_EQ(player(0)->gain_line[0].tag, tagOf(9));
             EXPECT_EQ(deck->badak[4][0], -1);
         }},
    };
    // Player 0 holds January, January, February, March; the floor holds a December in slot 0,
    // and the flip is a May, which meets nothing.
    run(cases, [&] {
        rig({0, 2, 4, 8}, {40}, {{44}}, {16});
        // This check runs before the row writes anything, so whatever it works out about the hand
        // rests on the old cards. The row's own calls must replace that.
        gm->game_play_turn_check();
    });
}

TEST_F(DirectWriteTest, CapturedLists) {
    const std::vector<WriteCase> cases = {
        {"ten junk written",
         [&] {
             // The tags are plain numbers, not looked up through tagOf; with value 1 each, the ten
             // entries count as ten junk.
             for (int i = 0; i < 10; ++i) player(0)->gain_pi[i] = {i, 1};
         },
         [&] {
             CGamePlayer* p0 = player(0);
             EXPECT_EQ(p0->get_pi_count(true, -1), 10);
             // The tenth junk brings the first point; nine are worth nothing.
             EXPECT_EQ(p0->get_score_pi(), 1);
             // The row wrote only the list, so this stored count is right only because the calls
             // above brought it up to date.
             EXPECT_EQ(p0->count_pi, 10);
             EXPECT_EQ(p0->get_game_score(), 1);
             // Among equal singles the last one is given up first, here index 9.
             EXPECT_EQ(p0->getDeletePiIndex(1), 9);
             EXPECT_EQ(p0->_get_tag_last_pi(), 9);
             EXPECT_EQ(p0->_get_count_getcard(KIND_PI, false, -1), 10);
             EXPECT_EQ(p0->insert_card_pi(20, 1), 10);
         }},
        {"a double junk written",
         [&] {
             player(0)->gain_pi[0] = {1, 1};
             player(0)->gain_pi[1] = {2, 2};
         },
         [&] {
             CGamePlayer* p0 = player(0);
             EXPECT_EQ(p0->getDeletePiIndex(2), 1);
             EXPECT_EQ(p0->delete_card_pi(2), 2);
             EXPECT_EQ(p0->get_pi_count(true, -1), 1);
             // Only a single is left, so a request for a double takes that instead. The next
             // request finds no junk and answers -1.
             EXPECT_EQ(p0->delete_card_pi(2), 1);
             EXPECT_EQ(p0->delete_card_pi(2), -1);
         }},
        {"junk filed, then one place cleared",
         [&] {
             for (int tag : {1, 2, 3}) player(0)->insert_card_pi(tag, 1);
             // Asking for the score while three junk are filed gives the model a chance to keep an
             // answer, which the cleared place then makes out of date.
             player(0)->get_game_score();
             player(0)->gain_pi[1] = {-1, 0};
         },
         [&] {
             CGamePlayer* p0 = player(0);
             EXPECT_EQ(p0->get_pi_count(true, -1), 2);
             // Closing the gap brings tag 3 from place 2 to place 1, so the next insert goes to
             // place 2.
             EXPECT_TRUE(p0->arrangePi());
             EXPECT_EQ(p0->gain_pi[1].tag, 3);
             EXPECT_EQ(p0->gain_pi[2].tag, -1);
             EXPECT_EQ(p0->insert_card_pi(4, 1), 2);
         }},
        {"a place cleared before a capture",
         [&] {
             for (int tag : {1, 2, 3}) player(0)->insert_card_pi(tag, 1);
             player(0)->gain_pi[0] = {-1, 0};
         },
         [&] {
             // A new card goes into the first free place, here 0, and not after the last one. The
             // last junk is therefore still the card in place 2.
             EXPECT_EQ(gm->playerGainSetTag(0, tagOf(6), 6, KIND_PI), 0);
             EXPECT_EQ(player(0)->_get_tag_last_pi(), 3);
         }},
        {"three brights written with the rain bright",
         [&] {
             CGamePlayer* p0 = player(0);
             p0->gain_kwang[0] = {tagOf(0), 0};
             p0->gain_kwang[1] = {tagOf(8), 0};
             p0->gain_kwang[2] = {tagOf(44), 1};
         },
         [&] {
             CGamePlayer* p0 = player(0);
             EXPECT_EQ(p0->get_eff_gwang(), 13);
             // Three brights score 2 when the rain bright is among them; the fourth bright,
             // inserted in place 3, raises this to 4.
             EXPECT_EQ(p0->get_score_gwang(), 2);
             EXPECT_EQ(p0->count_kwang, 3);
             EXPECT_EQ(p0->_get_count_getcard(KIND_KWANG, false, -1), 3);
             EXPECT_EQ(p0->insert_card_kwang(tagOf(28), 0), 3);
             EXPECT_EQ(p0->get_score_gwang(), 4);
         }},
        {"three birds and three red ribbons written",
         [&] {
             CGamePlayer* p0 = player(0);
             for (int i = 0; i < 3; ++i) {
                 // The birds are pics 4, 12 and 29. The formula gives the first two but would give
                 // 20 for the third, so that one is spelled out.
                 p0->gain_ten[i] = {tagOf(i == 2 ? 29 : 4 + 8 * i), 1};
                 p0->gain_line[i] = {tagOf(1 + 4 * i), 1};
             }
         },
         [&] {
             CGamePlayer* p0 = player(0);
             // The set members are read after the scoring calls because the writes touched only
             // the lists. The birds give 5 and the ribbons 3, which makes the total of 8.
             EXPECT_EQ(p0->get_score_ten(), 5);
             EXPECT_EQ(p0->score_godori, 5);
             EXPECT_EQ(p0->get_score_line(), 3);
             EXPECT_EQ(p0->score_hongdan, 3);
             EXPECT_EQ(p0->_get_count_getcard(KIND_TEN, false, -1), 3);
             EXPECT_EQ(p0->_get_count_getcard(KIND_LINE, false, -1), 3);
             EXPECT_EQ(p0->get_game_score(), 8);
         }},
        {"a card written after the score was asked",
         [&] {
             for (int tag = 0; tag < 9; ++tag) player(0)->insert_card_pi(tag, 1);
             // The score is asked with nine junk, before the write; an answer kept from here would
             // still be 0 after the tenth.
             EXPECT_EQ(player(0)->get_game_score(), 0);
             player(0)->gain_pi[9] = {9, 1};
         },
         [&] { EXPECT_EQ(player(0)->get_game_score(), 1); }},
        {"the other player's junk written",
         [&] {
             for (int tag = 0; tag < 10; ++tag) player(0)->insert_card_pi(tag, 1);
             player(0)->get_game_score();
             player(1)->gain_pi[0] = {20, 1};
         },
         [&] {
             // One junk of the loser's own: pibak applies.
             EXPECT_EQ(player(0)->get_game_multi(player(1), 0, true), 2);
             // No turn is played on the way to the settlement, so the winner's turn and score are
             // put in place first.
             gm->turn = 0;
             player(0)->score = player(0)->get_game_score();
             gm->setWinScoreInfo(0);
             EXPECT_EQ(gm->multi_pibak, 2);
         }},
    };
    // Nothing is held or captured at the start, so the places expected in the answers count from
    // 0.
    run(cases, [&] { rig({}, {}, {}, {}); });
}

TEST_F(DirectWriteTest, TurnLists) {
    const std::vector<WriteCase> cases = {
        {"a played card written",
         [&] { gm->play_cards[0] = {tagOf(4), 0}; },
         [&] {
             // The second argument names the slot; slot 3 was empty, so the card lands in its
             // place 0.
             gm->play_result_to_badak(0, 3, true);
             EXPECT_EQ(deck->badak[3][0], tagOf(4));
         }},
        {"played cards written, then taken with the floor",
         [&] {
             gm->play_cards[0] = {tagOf(2), 0};
             gm->play_cards[1] = {tagOf(3), 1};
         },
         [&] {
             // Place -1 takes the whole slot. Played cards go in first and each group is read from
             // its end: pics 3 and 2, then 1 and 0 from the floor.
             gm->play_result_to_get(0, 0, -1);
             EXPECT_EQ(gm->get_list[0][0], tagOf(3));
             EXPECT_EQ(gm->get_list[0][1], tagOf(2));
             EXPECT_EQ(gm->get_list[0][2], tagOf(1));
             EXPECT_EQ(gm->get_list[0][3], tagOf(0));
         }},
        {"two captures written into list 0",
         [&] {
             gm->get_list[0][0] = tagOf(4);
             gm->get_list[0][1] = tagOf(5);
         },
         [&] {
             // Naming place 0 takes that one floor card and clears its place. It is added after
             // the two entries already in the list.
             gm->play_result_to_get(0, 0, 0);
             EXPECT_EQ(gm->get_list[0][0], tagOf(4));
             EXPECT_EQ(gm->get_list[0][1], tagOf(5));
             EXPECT_EQ(gm->get_list[0][2], tagOf(0));
             EXPECT_EQ(deck->badak[0][0], -1);
         }},
        {"the cup written into list 1",
         [&] { gm->get_list[1][3] = tagOf(32); },
         [&] {
             // Places 0 to 2 of list 1 are empty, so the cup is found only by a search that looks
             // past them. The out parameter reports the list it was in.
             int which = -1;
             EXPECT_EQ(gm->game_play_result_popup(&which), POP_DOUBLE_PI);
             EXPECT_EQ(which, 1);
             gm->setPopResultDoublePi(1);
             // A choice that has been answered must not be asked again.
             EXPECT_EQ(gm->game_play_result_popup(&which), -1);
         }},
        {"a capture list emptied",
         [&] {
             gm->play_cards[0] = {tagOf(2), 0};
             gm->play_result_to_get(0, 0, -1);
             // A capture has already run at this point, so anything remembered from it, such as
             // how far the list was filled, is now out of date.
             for (int& tag : gm->get_list[0]) tag = -1;
             gm->back_tag = tagOf(5);
             gm->play_cards[0] = {-1, -1};
         },
         [&] {
             // List 0 starts again at place 0 with pic 4 from slot 1; with the played card
             // cleared, nothing goes in ahead of it.
             gm->play_result_to_get(0, 1, -1);
             EXPECT_EQ(gm->get_list[0][0], tagOf(4));
             // List 1 takes its card from back_tag, and slot -1 names no floor slot to take along.
             gm->play_result_to_get(1, -1, -1);
             EXPECT_EQ(gm->get_list[1][0], tagOf(5));
         }},
    };
    // January in slot 0 (two cards), February in slot 1; the turn's members fresh.
    run(cases, [&] {
        rig({}, {}, {{0, 1}, {4}}, {});
        gm->reset_turn();
        // The choice is cleared as well, so that the cup row starts with the question still to be
        // asked.
        gm->double_pi_choice = 0;
    });
}
