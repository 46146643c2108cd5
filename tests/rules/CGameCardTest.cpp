#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Clock.h"
#include "rules/Random.h"
#include "tests/rules/RulesFixture.h"

using CardTest = RulesFixture;

TEST_F(CardTest, BonusCardNeverLiesAtTheBottomOfTheStock) {
    // Find a second whose first draw puts pic 49 at position 0.
    int64_t at = 1700000000;
    for (;; ++at) {
        Random::setSeed(at + deck->shuffle_count);
        if (Random::below(51) == 49) break;
    }
    Clock::Start(at);
    deck->suffle_card();
    int pics[51];
    std::copy(std::begin(deck->card_pic), std::end(deck->card_pic), pics);
    std::sort(pics, pics + 51);
    for (int i = 0; i < 51; ++i) ASSERT_EQ(pics[i], i);
    EXPECT_LT(deck->card_pic[0], 48);
    // 49 went to the first position holding a month card: everything before it is a bonus.
    const int moved = static_cast<int>(std::find(deck->card_pic, deck->card_pic + 51, 49) - deck->card_pic);
    for (int i = 1; i < moved; ++i) EXPECT_GE(deck->card_pic[i], 48) << i;
}

TEST_F(CardTest, ShufflesInTheSameSecondDiffer) {
    deck->suffle_card();
    int first[51];
    std::copy(std::begin(deck->card_pic), std::end(deck->card_pic), first);
    deck->suffle_card();
    EXPECT_FALSE(std::equal(first, first + 51, deck->card_pic));
}

// Shuffles as a long session deals them, each seeded from a clock that has moved on by a game's
// length and a shuffle count one higher (a clock stepped evenly would seed a lattice, whose
// orders come out more even than chance): every position takes every pic equally often, and the
// first card dealt to the floor is of each month 4 times in 51.
TEST_F(CardTest, ShufflesOverASessionAreFair) {
    constexpr int kShuffles = 200000;
    // The bottom card's rule changes positions 0..3 only (at most three bonus cards before the
    // first month card): the table is read from position 4 on, where a fair shuffle puts every
    // pic with the same chance.
    constexpr int kFirstPosition = 4;
    std::vector<int> counts(CARD_COUNT * CARD_COUNT, 0);
    int firstFloor[13] = {};  // months, then the bonus cards
    // Games last from half a minute to five, by dice of their own.
    uint64_t dice = 12345;
    for (int i = 0; i < kShuffles; ++i) {
        dice = dice * 6364136223846793005ULL + 1442695040888963407ULL;
        Clock::Advance(static_cast<double>(30 + (dice >> 33) % 271));
        deck->suffle_card();
        for (int pos = kFirstPosition; pos < CARD_COUNT; ++pos) ++counts[pos * CARD_COUNT + deck->card_pic[pos]];
        const int first = deck->card_pic[CARD_COUNT - 1];
        ++firstFloor[isMonthPic(first) ? first / 4 : 12];
    }
    const double expected = static_cast<double>(kShuffles) / CARD_COUNT;
    double chi = 0;
    for (int pos = kFirstPosition; pos < CARD_COUNT; ++pos) {
        for (int pic = 0; pic < CARD_COUNT; ++pic) {
            const double d = counts[pos * CARD_COUNT + pic] - expected;
            chi += d * d / expected;
        }
    }
    // 47 x 50 degrees of freedom: a fair shuffle gives 2350 give or take 69; the bounds are six
    // of those either side.
    EXPECT_GT(chi, 1940.0);
    EXPECT_LT(chi, 2760.0);
    double chiFirst = 0;
    for (int month = 0; month < 13; ++month) {
        const double e = kShuffles * (month < 12 ? 4.0 : 3.0) / CARD_COUNT;
        const double d = firstFloor[month] - e;
        chiFirst += d * d / e;
    }
    // 12 degrees of freedom: above 50 one fair run in a million.
    EXPECT_LT(chiFirst, 50.0) << "January first: " << 100.0 * firstFloor[0] / kShuffles << " % (fair 7.8 %)";
}

TEST_F(CardTest, DealPositionsFollowTheLeader) {
    for (int leader = 0; leader < 2; ++leader) {
        gm->first_player = leader;
        gm->init_start();
        gm->deal_cards();
        const int other = leader ^ 1;
        // Floor slots 0..3 from 50..47, slots 4..7 from 36..33.
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(deck->get_tag_on_badak(slot, 0), 50 - slot);
            EXPECT_EQ(deck->get_tag_on_badak(slot + 4, 0), 36 - slot);
        }
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(gm->playerOwnGetTag(other, i), 46 - i);
            EXPECT_EQ(gm->playerOwnGetTag(leader, i), 41 - i);
            EXPECT_EQ(gm->playerOwnGetTag(other, i + 5), 32 - i);
            EXPECT_EQ(gm->playerOwnGetTag(leader, i + 5), 27 - i);
        }
        EXPECT_EQ(deck->get_card_cursor(), 22);
        EXPECT_EQ(deck->get_empty_badak(), 8);
        EXPECT_EQ(gm->playerOwnCountCard(0), 10);
        EXPECT_EQ(gm->playerOwnCountCard(1), 10);
    }
    gm->first_player = 0;
}

// A table that is not a new game's is dealt a card at a time to the next free slot or place:
// what was out already stays, and a short stock deals what it has.
TEST_F(CardTest, DealOnATableAlreadyInPlay) {
    gm->first_player = 0;
    gm->init_start();
    ASSERT_EQ(gm->set_card_back_to_badak(-1).tag, 50);
    gm->deal_cards();
    EXPECT_EQ(deck->get_tag_on_badak(0, 0), 50);
    for (int slot = 1; slot < 9; ++slot) EXPECT_GE(deck->get_tag_on_badak(slot, 0), 0) << slot;
    EXPECT_EQ(deck->get_empty_badak(), 9);
    EXPECT_EQ(gm->playerOwnCountCard(0) + gm->playerOwnCountCard(1), 20);
    EXPECT_EQ(deck->get_card_cursor(), 21);

    gm->init_start();
    deck->card_cursor = 20;
    gm->deal_cards();
    int dealt = gm->playerOwnCountCard(0) + gm->playerOwnCountCard(1);
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) dealt += deck->get_count_badak_pos_card(slot);
    EXPECT_EQ(dealt, 21);
}

TEST_F(CardTest, LandingSlot) {
    // Slot 0 empty, slot 1 a bonus card, slot 2 January, slot 3 empty.
    rig({}, {}, {{}, {48}, {1}, {}}, {0, 4});
    const int january = tagOf(0), february = tagOf(4);
    struct Case {
        int tag;
        bool allowEmpty;
        int except;
        int slot;
    };
    const Case cases[] = {
        {january, true, -1, 2},    // its month wins over an earlier empty slot
        {january, true, 2, 0},     // the matching slot is skipped
        {january, false, 2, -1},
        {february, true, -1, 0},   // a bonus card in place 0 is neither a match nor empty
        {february, false, -1, -1},
        {february, true, 0, 3},
        {tagOf(48), true, -1, -1}, // a bonus card lands nowhere
        {-1, true, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deck->get_dest_badak(c.tag, c.allowEmpty, c.except), c.slot) << c.tag << " " << c.except;
}

TEST_F(CardTest, FloorPlacesAndCounts) {
    rig({}, {}, {{0, 48}, {4, 5, 6, 7}, {8}}, {});
    EXPECT_EQ(deck->get_count_badak_pos_card(0), 2);
    EXPECT_EQ(deck->get_count_badak_pos_card_except_bonus(0), 1);
    EXPECT_EQ(deck->get_count_badak_pos_card(12), 0);
    EXPECT_EQ(deck->get_empty_badak_array(12), -1);
    // A slot past the floor (a damaged match slot) is refused, and nothing beyond the floor
    // is written.
    for (int slot : {12, 60}) EXPECT_EQ(deck->set_tag_to_badak(9, slot), -1) << slot;
    for (int owner : deck->badak_ppuk_owner) EXPECT_EQ(owner, -1);

    // Places 1..3 of slot 1 are taken: nothing moves.
    EXPECT_EQ(deck->move_badak_card(1, 2), -1);
    EXPECT_EQ(deck->get_pic_on_badak(2, 0), 8);
    EXPECT_EQ(deck->get_pic_on_badak(1, 3), 7);
    // Into slot 0 it takes place 2, the first free one after the bonus card.
    EXPECT_EQ(deck->move_badak_card(0, 2), 2);
    EXPECT_EQ(deck->get_tag_on_badak(2, 0), -1);

    deck->remove_tag_on_badak(0, 0);
    deck->set_arrange_badak_blank();
    EXPECT_EQ(deck->get_pic_on_badak(0, 0), 48);
    EXPECT_EQ(deck->get_tag_on_badak(0, 1), -1);  // one step only: place 2 stays
    EXPECT_EQ(deck->get_pic_on_badak(0, 2), 8);

    for (int tag : {51, 1000, -1}) EXPECT_EQ(deck->get_pic_by_tag(tag), -1);
}

// A slot is empty while its place 0 holds a negative tag, whatever the tag; any other tag
// there, a card or not, takes the slot.
TEST_F(CardTest, EmptySlotsAreThoseWithoutATagInPlaceZero) {
    rig({}, {}, {{0}, {4}}, {});
    ASSERT_EQ(deck->get_empty_badak(), 2);
    EXPECT_EQ(deck->set_tag_to_badak(TAG_PLAYED, -1), 2);
    EXPECT_EQ(deck->get_empty_badak(), 3) << "a played tag takes its slot";
    EXPECT_EQ(deck->set_tag_to_badak(-5, -1), 3);
    EXPECT_EQ(deck->get_empty_badak(), 3) << "a negative tag leaves its slot empty";
    // The played tag belongs to no month: a card of any month still finds no slot of its own.
    EXPECT_EQ(deck->get_dest_badak(tagOf(8), false, -1), -1);
}

TEST_F(CardTest, TakingASlotReadsItFromTheTop) {
    // Slot 0 keeps a hole where a choice took its second card; slot 1 holds a bonus card.
    rig({}, {}, {{0, 1, 2}, {4, 48, 5}, {8}}, {});
    deck->remove_tag_on_badak(0, 1);
    struct Case {
        int slot;
        std::vector<int> pics;  // as taken: highest place first
    };
    const Case cases[] = {{0, {2, 0}}, {1, {5, 48, 4}}, {2, {8}}, {3, {}}};
    for (const Case& c : cases) {
        int tags[BADAK_PLACES];
        const int count = deck->take_badak_slot(c.slot, tags);
        ASSERT_EQ(count, static_cast<int>(c.pics.size())) << c.slot;
        for (int i = 0; i < count; ++i) EXPECT_EQ(deck->card_pic[tags[i]], c.pics[i]) << c.slot << " " << i;
        EXPECT_EQ(deck->get_count_badak_pos_card(c.slot), 0) << c.slot;
        EXPECT_EQ(deck->get_empty_badak_array(c.slot), 0) << c.slot;
    }
    EXPECT_TRUE(deck->isClean());
    EXPECT_EQ(deck->get_empty_badak(), 0);
}

TEST_F(CardTest, OutCardUnitIgnoresBonusCards) {
    rig({}, {}, {}, {});
    gm->playerGainSetTag(0, tagOf(48), 48, KIND_PI);
    EXPECT_FALSE(deck->is_out_card_unit(48));
    gm->playerGainSetTag(0, tagOf(2), 2, KIND_PI);
    EXPECT_TRUE(deck->is_out_card_unit(0));
    EXPECT_FALSE(deck->is_out_card_unit(4));
}

TEST_F(CardTest, SetProgress) {
    rig({}, {}, {}, {});
    // Red ribbons by player 0 alone complete the set; a godori bird by each player splits it.
    deck->setJokboInfo(0, KIND_LINE, 1);
    EXPECT_EQ(deck->jokbo_info[0].alert, 0);
    deck->setJokboInfo(0, KIND_LINE, 1);
    EXPECT_EQ(deck->jokbo_info[0].alert, 1);
    deck->setJokboInfo(0, KIND_LINE, 1);
    EXPECT_EQ(deck->jokbo_info[0].alert, 2);
    EXPECT_EQ(deck->jokbo_info[0].count, 3);

    deck->setJokboInfo(1, KIND_TEN, 1);
    deck->setJokboInfo(0, KIND_TEN, 1);
    EXPECT_EQ(deck->jokbo_info[3].state, -2);
    deck->setJokboInfo(1, KIND_TEN, 1);
    EXPECT_EQ(deck->jokbo_info[3].count, 1);

    // The December ribbon and the cup belong to no set.
    deck->setJokboInfo(0, KIND_LINE, 0);
    deck->setJokboInfo(0, KIND_TEN, 2);
    EXPECT_EQ(deck->jokbo_info[1].state, 0);
    EXPECT_EQ(deck->jokbo_info[2].state, 0);
}
