#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/AiPlayer.h"
#include "rules/AiPolicy.h"
#include "rules/AiView.h"
#include "rules/CGameAudit.h"
#include "rules/CGameManager.h"
#include "rules/GameDriver.h"
#include "tools/sim/Arena.h"

// The computer's levels: what each channel seats, that no level reads a card its seat cannot
// see, that the look-ahead's sampled deals are games the rules can play on, and that the arena
// is the same games however many threads share it.
namespace {

uint64_t roll(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A game on no table with money that never runs out.
CGameManager freshGame(int leader) {
    CGameManager game;
    game.stake = 100;
    game.money[0] = game.money[1] = 100000000000ULL;
    game.first_player = leader;
    return game;
}

// A game at the moment one seat must decide.
struct Moment {
    CGameManager game;
    int player;
    ai::Decision what;
};

// Plays at level 2 on both seats and keeps every decision it is asked.
class Keeper : public GamePolicy {
public:
    explicit Keeper(std::vector<Moment>& kept) : kept_(kept) {}
    int choosePlace(const CGameManager& gm, int p) override { return keep(gm, p, ai::kDecidePlace); }
    int chooseFloor(const CGameManager& gm, int p, int) override { return keep(gm, p, ai::kDecideFloor); }
    int chooseCup(const CGameManager& gm, int p) override { return keep(gm, p, ai::kDecideCup); }
    int chooseGo(const CGameManager& gm, int p) override { return keep(gm, p, ai::kDecideGo); }

private:
    int keep(const CGameManager& gm, int p, ai::Decision what) {
        kept_.push_back({gm, p, what});
        ai::AiPolicy level2(2);
        switch (what) {
            case ai::kDecidePlace: return level2.choosePlace(gm, p);
            case ai::kDecideFloor: return level2.chooseFloor(gm, p, 0);
            case ai::kDecideCup: return level2.chooseCup(gm, p);
            default: return level2.chooseGo(gm, p);
        }
    }
    std::vector<Moment>& kept_;
};

// Decisions of whole games, every kind among them.
std::vector<Moment> moments(int games) {
    std::vector<Moment> kept;
    for (int g = 0; g < games; ++g) {
        CGameManager game = freshGame(g & 1);
        game.deck().shuffle_count = g;
        Keeper seat0(kept), seat1(kept);
        GameDriver::playWholeGame(game, seat0, seat1, nullptr);
    }
    return kept;
}

// The cards the seat cannot see, as the game holds them: the other hand and the stock.
std::vector<int> hiddenPics(const CGameManager& gm, int seat) {
    std::vector<int> pics;
    const CGameCard& deck = gm.deck();
    for (const auto& own : gm.get_player(seat ^ 1)->own)
        if (own.tag >= 0 && own.tag < CARD_COUNT) pics.push_back(deck.card_pic[own.tag]);
    for (int tag = 0; tag <= deck.card_cursor; ++tag) pics.push_back(deck.card_pic[tag]);
    std::sort(pics.begin(), pics.end());
    return pics;
}

// The same game with the hidden cards dealt otherwise among their places, the other hand
// sorted again as the rules keep it; the bottom card stays a month card.
CGameManager scrambled(const CGameManager& gm, int seat, uint64_t& dice) {
    CGameManager g = gm;
    CGameCard& deck = g.deck();
    std::vector<int> tags;
    CGamePlayer& other = *g.get_player(seat ^ 1);
    for (const auto& own : other.own)
        if (own.tag >= 0 && own.tag < CARD_COUNT) tags.push_back(own.tag);
    for (int tag = 0; tag <= deck.card_cursor; ++tag) tags.push_back(tag);
    for (size_t i = tags.size(); i > 1; --i) {
        const size_t j = roll(dice) % i;
        std::swap(deck.card_pic[tags[i - 1]], deck.card_pic[tags[j]]);
    }
    if (deck.card_cursor >= 0 && isBonusPic(deck.card_pic[0]))
        for (int tag = 1; tag <= deck.card_cursor; ++tag)
            if (!isBonusPic(deck.card_pic[tag])) {
                std::swap(deck.card_pic[0], deck.card_pic[tag]);
                break;
            }
    other.arrange_own(deck);
    other.cplayer_set_card_info(false, deck);
    return g;
}

int decide(const Moment& m, const CGameManager& gm, int level) {
    if (level >= 3) return ai::search(gm, m.player, m.what, level, 0x5EED);
    const AiView v = AiView::of(gm, m.player);
    switch (m.what) {
        case ai::kDecidePlace: return ai::choosePlace(v, level);
        case ai::kDecideFloor: return ai::chooseFloor(v, level);
        case ai::kDecideCup: return ai::chooseCup(v, level);
        default: return ai::chooseGo(v, level);
    }
}

}  // namespace

TEST(AiLevels, EachChannelSeatsItsLevel) {
    struct Case {
        int channel;
        int level;
        const char* name;
    };
    for (const Case& c : {Case{12, 0, "입문"}, Case{0, 1, "초급"}, Case{2, 1, "초급"}, Case{3, 2, "중급"},
                          Case{4, 2, "중급"}, Case{5, 3, "고급"}, Case{8, 3, "고급"}, Case{9, 4, "최고급"},
                          Case{11, 4, "최고급"}, Case{-1, 0, "입문"}, Case{13, 0, "입문"}}) {
        EXPECT_EQ(ai::levelOfChannel(c.channel), c.level) << c.channel;
        EXPECT_STREQ(ai::levelName(ai::levelOfChannel(c.channel)), c.name) << c.channel;
        CGameManager game = freshGame(0);
        game.channel = c.channel;
        game.init_start();
        EXPECT_EQ(game.ai_level, c.level) << c.channel;
        game.fixed_ai_level = 0;
        game.init_start();
        EXPECT_EQ(game.ai_level, 0) << c.channel;
    }
}

// The view's unseen cards are exactly the other hand and the stock, and no level's answer
// changes when those are dealt otherwise among themselves (the look-ahead for one seed).
TEST(AiLevels, NoLevelReadsTheCardsItCannotSee) {
    const std::vector<Moment> all = moments(60);
    int kinds[4] = {};
    uint64_t dice = 42;
    int searched = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Moment& m = all[i];
        kinds[m.what] += 1;
        const AiView v = AiView::of(m.game, m.player);
        std::vector<int> unseen;
        for (int pic = 0; pic < CARD_COUNT; ++pic)
            if (v.unseen[pic]) unseen.push_back(pic);
        ASSERT_EQ(unseen, hiddenPics(m.game, m.player)) << "moment " << i;

        const CGameManager other = scrambled(m.game, m.player, dice);
        for (int level = 1; level <= 2; ++level)
            ASSERT_EQ(decide(m, m.game, level), decide(m, other, level)) << "level " << level << ", moment " << i;
        // The look-ahead is dearer: every fifth moment, and every one of the rarer kinds.
        if (m.what == ai::kDecidePlace && i % 5 != 0) continue;
        searched += 1;
        for (int level = 3; level <= 4; ++level)
            ASSERT_EQ(decide(m, m.game, level), decide(m, other, level)) << "level " << level << ", moment " << i;
    }
    for (int what = 0; what < 4; ++what) EXPECT_GT(kinds[what], 0) << "no decision of kind " << what;
    EXPECT_GT(searched, 50);
}

// A sampled deal is a game the rules play on: every card in one place, the seat's own hand,
// the floor and the piles as they were, the hidden cards the same set in another order, and
// the rest of the game playable to its end.
TEST(AiLevels, SampledDealsAreGamesThatPlayOn) {
    const std::vector<Moment> all = moments(12);
    int moved = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const Moment& m = all[i];
        const AiView v = AiView::of(m.game, m.player);
        CGameManager g = m.game;
        ASSERT_TRUE(ai::dealUnseen(g, v, i)) << "moment " << i;
        char why[160] = "";
        EXPECT_TRUE(CGameAudit::checkCards(g, false, why, sizeof(why))) << why << ", moment " << i;
        EXPECT_TRUE(CGameAudit::checkBadak(g, why, sizeof(why))) << why << ", moment " << i;
        EXPECT_EQ(hiddenPics(g, m.player), hiddenPics(m.game, m.player)) << "moment " << i;
        const CGameCard& before = m.game.deck();
        const CGameCard& after = g.deck();
        EXPECT_EQ(std::memcmp(before.badak, after.badak, sizeof(before.badak)), 0);
        const CGamePlayer& self = *m.game.get_player(m.player);
        for (int p = 0; p < 10; ++p) {
            const int tag = self.own[p].tag;
            ASSERT_EQ(g.get_player(m.player)->own[p].tag, tag);
            if (tag >= 0 && tag < CARD_COUNT) {
                EXPECT_EQ(after.card_pic[tag], before.card_pic[tag]);
            }
        }
        EXPECT_FALSE(after.card_cursor >= 0 && isBonusPic(after.card_pic[0])) << "moment " << i;
        moved += std::memcmp(before.card_pic, after.card_pic, sizeof(before.card_pic)) != 0;

        ai::AiPolicy seat0(2), seat1(2);
        const GameDriver::TurnPoint from = m.what == ai::kDecidePlace ? GameDriver::TurnPoint::kChooseCard
                                           : m.what == ai::kDecideGo  ? GameDriver::TurnPoint::kChooseGo
                                                                      : GameDriver::TurnPoint::kChoices;
        EXPECT_NE(GameDriver::playOn(g, seat0, seat1, nullptr, from), GameTurn::kEndBroken) << "moment " << i;
    }
    EXPECT_GT(moved, static_cast<int>(all.size()) / 2);
}

// The look-ahead of the strongest level, asked twice about the same game with the same seed,
// answers the same: nothing of the wall clock or of an earlier search leaks in.
TEST(AiLevels, TheLookAheadIsTheSameForTheSameSeed) {
    const std::vector<Moment> all = moments(3);
    for (size_t i = 0; i < all.size(); i += 3) {
        const Moment& m = all[i];
        const int first = ai::search(m.game, m.player, m.what, 4, i);
        ai::search(m.game, m.player, m.what, 3, i + 1);
        EXPECT_EQ(ai::search(m.game, m.player, m.what, 4, i), first) << "moment " << i;
    }
}

// Two copies of one game, both seats at the strongest level, play the same game to its end:
// the look-ahead's deals come from the game and its counters, never from anything outside.
TEST(AiLevels, TheStrongestLevelReplaysAGameExactly) {
    CGameManager start = freshGame(1);
    start.deck().shuffle_count = 7;
    CGameManager a = start, b = start;
    ai::AiPolicy a0(4, 1), a1(4, 2), b0(4, 1), b1(4, 2);
    const GameTurn::GameEnd endA = GameDriver::playWholeGame(a, a0, a1, nullptr);
    const GameTurn::GameEnd endB = GameDriver::playWholeGame(b, b0, b1, nullptr);
    ASSERT_NE(endA, GameTurn::kEndBroken);
    EXPECT_EQ(endA, endB);
    EXPECT_TRUE(a == b);
    EXPECT_NE(a.money[0], start.money[0]);
}

// The arena's figures are the same games whether one thread plays them or four.
TEST(AiArena, TheThreadsDoNotChangeTheGames) {
    struct Case {
        int a, b;
        int games;
    };
    for (const Case& c : {Case{1, 0, 200}, Case{0, 2, 200}, Case{3, 1, 16}}) {
        const arena::Result one = arena::play(c.a, c.b, c.games, 9, 1);
        const arena::Result four = arena::play(c.a, c.b, c.games, 9, 4);
        EXPECT_EQ(one.games, c.games);
        EXPECT_EQ(one.broken, 0);
        EXPECT_EQ(one.a_wins + one.b_wins + one.draws, one.games);
        EXPECT_EQ(four.a_wins, one.a_wins) << c.a << ":" << c.b;
        EXPECT_EQ(four.draws, one.draws) << c.a << ":" << c.b;
        EXPECT_EQ(four.a_stakes, one.a_stakes) << c.a << ":" << c.b;
        EXPECT_EQ(four.deal_square_sum, one.deal_square_sum) << c.a << ":" << c.b;
    }
}
