#include "tools/sim/Arena.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "base/SplitMix.h"
#include "rules/AiPolicy.h"
#include "rules/CGameManager.h"
#include "rules/GameDriver.h"

namespace arena {

namespace {

// Enough money that no settlement is ever capped: what a game pays is what it is worth.
constexpr uint64_t kStake = 1000;
constexpr uint64_t kPurse = kStake * 1000000000ULL;

// The generator's one step as a hash of `z`.
uint64_t mix(uint64_t z) { return SplitMixNext(z); }

// The stock of a deal: a fair permutation of the 51 pics by deck position, with the bottom
// card a month card as the shuffle leaves it.
void dealOrder(uint64_t seed, int64_t deal, int (&pics)[CARD_COUNT]) {
    uint64_t state = mix(seed ^ mix(static_cast<uint64_t>(deal)));
    for (int i = 0; i < CARD_COUNT; ++i) pics[i] = i;
    for (int i = CARD_COUNT - 1; i > 0; --i) {
        state = mix(state);
        const int j = static_cast<int>(((state >> 32) * static_cast<uint64_t>(i + 1)) >> 32);
        std::swap(pics[i], pics[j]);
    }
    if (isBonusPic(pics[0])) {
        for (int i = 1; i < CARD_COUNT; ++i) {
            if (isBonusPic(pics[i])) continue;
            std::swap(pics[0], pics[i]);
            break;
        }
    }
}

// Lays the deal's stock in place of the shuffle's, right after the shuffle.
class DealObserver : public GameObserver {
public:
    DealObserver(CGameManager& game, const int (&pics)[CARD_COUNT]) : game_(game), pics_(pics) {}
    bool onShuffle(const CGameManager&) override {
        std::copy(std::begin(pics_), std::end(pics_), game_.deck().card_pic);
        return true;
    }

private:
    CGameManager& game_;
    const int (&pics_)[CARD_COUNT];
};

}  // namespace

double Result::ci95() const {
    const double deals = static_cast<double>(games) / 2;
    if (deals < 2) return 0;
    // Each deal's mean of its two games is one sample of A's stakes per game.
    const double mean = stakesPerGame();
    const double var = (deal_square_sum - deals * mean * mean) / (deals - 1);
    return 1.96 * std::sqrt(std::max(var, 0.0) / deals);
}

void playDeal(int levelA, int levelB, uint64_t seed, int64_t deal, Result& out) {
    int pics[CARD_COUNT];
    dealOrder(seed, deal, pics);
    int64_t dealStakes = 0;
    for (int aSeat = 0; aSeat < 2; ++aSeat) {
        CGameManager game;
        game.channel = 0;
        game.stake = kStake;
        game.money[0] = game.money[1] = kPurse;
        // The same player leads both games of a deal; the deals take turns.
        game.first_player = static_cast<int>(deal & 1);
        game.nagari = 0;
        // Each level counts its look-ahead decisions from a start of its own in every game.
        const uint64_t base = mix(seed + static_cast<uint64_t>(deal) * 2 + static_cast<uint64_t>(aSeat));
        ai::AiPolicy a(levelA, base), b(levelB, ~base);
        // The beginner's draws and the look-ahead's seeds start from the deal, not from zero.
        game.random_base = static_cast<long long>(base >> 33);
        DealObserver observer(game, pics);
        const GameTurn::GameEnd end = aSeat == 0 ? GameDriver::playWholeGame(game, a, b, &observer)
                                                 : GameDriver::playWholeGame(game, b, a, &observer);
        out.games += 1;
        if (end == GameTurn::kEndBroken) {
            out.broken += 1;
            continue;
        }
        const int64_t net = static_cast<int64_t>(game.money[aSeat]) - static_cast<int64_t>(kPurse);
        const int64_t stakes = net / static_cast<int64_t>(kStake);
        dealStakes += stakes;
        out.a_stakes += stakes;
        if (end == GameTurn::kEndDraw) out.draws += 1;
        else if (game.last_winner == aSeat) out.a_wins += 1;
        else out.b_wins += 1;
    }
    const double pair = static_cast<double>(dealStakes) / 2;
    out.deal_square_sum += pair * pair;
}

Result play(int levelA, int levelB, int64_t games, uint64_t seed, int threads) {
    const int64_t deals = (games + 1) / 2;
    threads = std::clamp(threads, 1, 4);
    std::vector<Result> parts(static_cast<size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int64_t deal = t; deal < deals; deal += threads) playDeal(levelA, levelB, seed, deal, parts[static_cast<size_t>(t)]);
        });
    }
    for (std::thread& w : workers) w.join();
    // Integer sums, and squares of half-integers: the same whichever thread played a deal.
    Result total;
    total.level_a = levelA;
    total.level_b = levelB;
    for (const Result& part : parts) {
        total.games += part.games;
        total.a_wins += part.a_wins;
        total.b_wins += part.b_wins;
        total.draws += part.draws;
        total.broken += part.broken;
        total.a_stakes += part.a_stakes;
        total.deal_square_sum += part.deal_square_sum;
    }
    return total;
}

}  // namespace arena
