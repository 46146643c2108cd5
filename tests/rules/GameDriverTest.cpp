#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "app/AppGameWorld.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "rules/GameDriver.h"

// The game driver over the turn steps: a game interrupted at any point of a turn and played on
// from there ends as the uninterrupted one does, and the records say where the cards went.
namespace {

// Decisions from a seeded die of the seat's own, so that a game is the same game every time
// it is played from the same start (the computer's own choices read the clock).
class DicePolicy : public GamePolicy {
public:
    explicit DicePolicy(uint64_t seed) : state_(seed) {}
    int choosePlace(const CGameManager& gm, int player) override {
        const int count = gm.get_player(player)->own_count;
        return count > 0 ? static_cast<int>(roll() % static_cast<uint64_t>(count)) : 0;
    }
    int chooseFloor(const CGameManager&, int, int) override { return static_cast<int>(roll() % 2); }
    int chooseCup(const CGameManager&, int) override { return static_cast<int>(roll() % 2); }
    int chooseGo(const CGameManager&, int) override { return roll() % 3 == 0 ? 0 : 1; }
    bool playOnPresident(const CGameManager&, int) override { return roll() % 2 == 0; }

private:
    uint64_t roll() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

// What a finished game leaves: the money, the winner and its score, every captured card.
std::vector<int64_t> endState(int end) {
    CGameManager* gm = CGameManager::GetInstance();
    std::vector<int64_t> state = {end,
                                  static_cast<int64_t>(gm->money[0]),
                                  static_cast<int64_t>(gm->money[1]),
                                  gm->last_winner,
                                  gm->win_score,
                                  gm->win_multi,
                                  gm->nagari,
                                  static_cast<int64_t>(gm->paid_money)};
    for (int p = 0; p < 2; ++p) {
        const CGamePlayer& player = *gm->get_player(p);
        for (const auto& g : player.gain_kwang) state.push_back(g.tag);
        for (const auto& g : player.gain_ten) state.push_back(g.tag);
        for (const auto& g : player.gain_line) state.push_back(g.tag);
        for (const auto& g : player.gain_pi) state.push_back(g.tag);
        state.push_back(player.score);
        state.push_back(player.go_count);
        state.push_back(player.shake_count);
        state.push_back(player.bbuk_count);
    }
    return state;
}

// The same start every time: the money, the leader and a stock order from the seed.
void setUpGame(uint64_t seed) {
    Clock::Start(1700000000);
    CGameManager* gm = CGameManager::GetInstance();
    AppGameWorld::installOnTable(false);
    gm->first_player = static_cast<int>(seed & 1);
    gm->nagari = 0;
    gm->stake = 100;
    gm->money[0] = gm->money[1] = 1000000;
    gm->random_count = 0;
    std::array<int, CARD_COUNT> order{};
    for (int pic = 0; pic < CARD_COUNT; ++pic) order[pic] = pic;
    std::mt19937_64 shuffle(seed);
    do std::shuffle(order.begin(), order.end(), shuffle);
    while (isBonusPic(order[CARD_COUNT - 1]));
    CGameManager::clearRiggedDecks();
    ASSERT_TRUE(CGameManager::rigDeck(order.data(), CARD_COUNT));
}

// Stops the game at the n-th time it stands at a point, or never for n < 0; counts the times.
class StopAt : public GameObserver {
public:
    StopAt(GameDriver::TurnPoint point, int n) : point_(point), n_(n) {}
    int seen = 0;
    bool stopped = false;

    bool onShuffle(const CGameManager&) override { return at(GameDriver::TurnPoint::kDeal); }
    bool onTurnEnd(const CGameManager&, const GameTurn::TurnEndRecord& end) override {
        return end.draw || at(GameDriver::TurnPoint::kTurnStart);
    }
    bool onBonusPlay(const CGameManager&, const GameTurn::BonusPlayRecord&) override {
        return at(GameDriver::TurnPoint::kTurnStart);
    }
    bool onTurnCheck(const CGameManager&, const GameTurn::TurnCheckRecord& check) override {
        return check.president || at(GameDriver::TurnPoint::kChooseCard);
    }
    bool onBbuk(const CGameManager&, const GameTurn::BbukRecord&) override {
        return at(GameDriver::TurnPoint::kChoices);
    }
    bool onScore(const CGameManager&, const GameTurn::ScoreRecord& score) override {
        return score.go != 1 || at(GameDriver::TurnPoint::kChooseGo);
    }

private:
    bool at(GameDriver::TurnPoint point) {
        if (point != point_ || stopped) return true;
        if (seen++ != n_) return true;
        stopped = true;
        return false;
    }
    GameDriver::TurnPoint point_;
    int n_;
};

}  // namespace

TEST(GameDriver, PlayingOnFromAnyPointOfATurnEndsTheSameGame) {
    NuriLogSetQuiet(true);
    using GameDriver::TurnPoint;
    int resumed[5] = {};
    for (uint64_t seed = 1; seed <= 24; ++seed) {
        setUpGame(seed);
        DicePolicy user(seed * 2), computer(seed * 2 + 1);
        StopAt counter(TurnPoint::kTurnStart, -1);
        const int whole = GameDriver::playWholeGame(*CGameManager::GetInstance(), user, computer, &counter);
        ASSERT_NE(whole, GameTurn::kEndBroken) << "seed " << seed;
        const std::vector<int64_t> expected = endState(whole);

        for (TurnPoint point : {TurnPoint::kDeal, TurnPoint::kTurnStart, TurnPoint::kChooseCard, TurnPoint::kChoices,
                                TurnPoint::kChooseGo}) {
            for (int n = 0;; ++n) {
                setUpGame(seed);
                DicePolicy user2(seed * 2), computer2(seed * 2 + 1);
                StopAt stop(point, n);
                CGameManager& gm = *CGameManager::GetInstance();
                int end = GameDriver::playWholeGame(gm, user2, computer2, &stop);
                if (!stop.stopped) {
                    EXPECT_EQ(endState(end), expected) << "seed " << seed;
                    break;
                }
                ASSERT_EQ(end, GameTurn::kEndBroken);
                end = GameDriver::playOn(gm, user2, computer2, nullptr, point);
                EXPECT_EQ(endState(end), expected)
                    << "seed " << seed << ", point " << static_cast<int>(point) << ", time " << n;
                resumed[static_cast<int>(point)] += 1;
            }
        }
    }
    // Every point was met, or the test proves nothing for it.
    for (int count : resumed) EXPECT_GT(count, 0);
}

namespace {

// Checks every record against the game right after its step, and takes the news of every
// capture as the table does.
class RecordCheck : public GameObserver {
public:
    int news = 0, bonusFlips = 0, bombs = 0, played = 0;

    bool onPlay(const CGameManager&, const GameTurn::PlayRecord& play) override {
        play_ = play;
        bombs += play.bomb;
        return true;
    }
    bool onFlip(const CGameManager&, const GameTurn::FlipRecord& flip) override {
        flip_ = flip;
        bonusFlips += flip.bonus_count;
        return true;
    }
    bool onCapture(const CGameManager& game, const GameTurn::CaptureRecord& capture) override {
        const CGameCard& deck = game.deck();
        // Where nothing was taken off the floor (or the cards stacked into a bbuk pile), every
        // card lies where the record said it would land.
        if (capture.get_count == 0 || flip_.result == RESULT_BBUK) checkLandings(deck);
        // The news are what the table takes after the captures.
        CGameManager& gm = *CGameManager::GetInstance();
        EXPECT_EQ(capture.swept, gm.take_clean_flag());
        EXPECT_EQ(capture.kwang_event, gm.take_kwang_event());
        for (int set = 0; set < 4; ++set) {
            const int taken = gm.take_jokbo_news(set);
            EXPECT_EQ(capture.set_news[set], taken) << "set " << set;
            news += taken != CGameManager::kSetNoNews;
        }
        return !::testing::Test::HasFailure();
    }

private:
    void checkLandings(const CGameCard& deck) {
        for (int i = 0; i < play_.card_count; ++i) {
            const GameTurn::PlayRecord::Card& c = play_.cards[i];
            if (c.index < 0 || c.index >= BADAK_PLACES) continue;
            for (int place = 0; place < BADAK_PLACES; ++place) {
                if (deck.badak[play_.slot][place] != c.tag) continue;
                EXPECT_EQ(place, c.index) << "played card " << c.tag;
                played += 1;
            }
        }
        for (int i = 0; i < flip_.bonus_count; ++i) {
            for (int place = 0; place < BADAK_PLACES; ++place) {
                if (deck.badak[flip_.play_slot][place] == flip_.bonuses[i].tag) {
                    EXPECT_EQ(place, flip_.bonuses[i].place) << "flipped bonus " << flip_.bonuses[i].tag;
                }
            }
        }
        if (flip_.back_tag >= 0 && flip_.back_slot >= 0) {
            for (int place = 0; place < BADAK_PLACES; ++place) {
                if (deck.badak[flip_.back_slot][place] == flip_.back_tag) {
                    EXPECT_EQ(place, flip_.back_slot_count) << "flipped card " << flip_.back_tag;
                }
            }
        }

    }

    GameTurn::PlayRecord play_{};
    GameTurn::FlipRecord flip_{};
};

}  // namespace

TEST(GameDriver, RecordsTellWhereTheCardsWentAndWhatTheTableShows) {
    NuriLogSetQuiet(true);
    RecordCheck check;
    for (uint64_t seed = 100; seed < 1100 && !::testing::Test::HasFailure(); ++seed) {
        setUpGame(seed);
        DicePolicy user(seed), computer(~seed);
        ASSERT_NE(GameDriver::playWholeGame(*CGameManager::GetInstance(), user, computer, &check),
                  GameTurn::kEndBroken);
    }
    EXPECT_GT(check.news, 0);
    EXPECT_GT(check.bonusFlips, 0);
    EXPECT_GT(check.bombs, 0);
    EXPECT_GT(check.played, 0);
}
