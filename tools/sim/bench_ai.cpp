// nuri_bench_ai: how long the computer takes over one decision at each level, on one core,
// over decisions taken from real games (each level at the states the games reached).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "rules/AiPolicy.h"
#include "rules/CGameManager.h"
#include "rules/GameDriver.h"

namespace {

// One question put to a player, with a full copy of the game so that it can be asked again at each
// level. `which` matters only for floor choices.
struct State {
    CGameManager game;
    int player;
    ai::Decision what;
    int which;
};

// Plays like the level it wraps and keeps a copy of the game at every decision it is asked.
class Recorder : public GamePolicy {
public:
    Recorder(int level, std::vector<State>& states) : policy_(level), states_(states) {}
    int choosePlace(const CGameManager& gm, int player) override {
        // The copy is taken before the policy answers, so it holds the game as the question found
        // it.
        keep(gm, player, ai::kDecidePlace, 0);
        return policy_.choosePlace(gm, player);
    }
    int chooseFloor(const CGameManager& gm, int player, int which) override {
        keep(gm, player, ai::kDecideFloor, which);
        return policy_.chooseFloor(gm, player, which);
    }
    int chooseCup(const CGameManager& gm, int player) override {
        keep(gm, player, ai::kDecideCup, 0);
        return policy_.chooseCup(gm, player);
    }
    int chooseGo(const CGameManager& gm, int player) override {
        keep(gm, player, ai::kDecideGo, 0);
        return policy_.chooseGo(gm, player);
    }

private:
    void keep(const CGameManager& gm, int player, ai::Decision what, int which) {
        states_.push_back({gm, player, what, which});
    }
    ai::AiPolicy policy_;
    std::vector<State>& states_;
};

// The caller passes its own copy of the game, not the one inside `s`. Go decisions fall to the
// default.
int decide(ai::AiPolicy& policy, const CGameManager& gm, const State& s) {
    switch (s.what) {
        case ai::kDecidePlace: return policy.choosePlace(gm, s.player);
        case ai::kDecideFloor: return policy.chooseFloor(gm, s.player, s.which);
        case ai::kDecideCup: return policy.chooseCup(gm, s.player);
        default: return policy.chooseGo(gm, s.player);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int wanted = 2000;
    // Text that atoi cannot read gives 0, which is raised to 1, so the mean never divides by zero.
    if (argc > 2 && !std::strcmp(argv[1], "--decisions")) wanted = std::max(1, std::atoi(argv[2]));

    // Real states: games between two level-2 players, each decision of either seat kept.
    std::vector<State> states;
    // Games are played to their end, so the last one may run past the wanted number. The spare
    // room makes a reallocation, which would copy whole games, less likely.
    states.reserve(static_cast<size_t>(wanted) + 64);
    for (int g = 0; static_cast<int>(states.size()) < wanted; ++g) {
        CGameManager game;
        game.stake = 1000;
        game.money[0] = game.money[1] = 1000ULL * 1000000000ULL;
        // The lead alternates by game: seat 0 in even games, seat 1 in odd ones.
        game.first_player = g & 1;
        game.random_count = g;
        game.deck().shuffle_count = g;
        Recorder seat0(2, states), seat1(2, states);
        GameDriver::playWholeGame(game, seat0, seat1, nullptr);
    }
    // Cuts the overshoot: with 2000 wanted and 2030 kept, the last 30 go.
    states.resize(static_cast<size_t>(wanted));

    int64_t checksum = 0;
    for (int level = 0; level < 5; ++level) {
        double total = 0, worst = 0;
        for (size_t i = 0; i < states.size(); ++i) {
            // The copy and the policy are made before the clock starts, so only the decision is
            // timed. Seeding by index gives a state the same seed at every level.
            CGameManager game = states[i].game;
            ai::AiPolicy policy(level, i);
            const auto start = std::chrono::steady_clock::now();
            // Summing the answers and printing them below gives the timed calls a visible result,
            // so they cannot be optimised away.
            checksum += decide(policy, game, states[i]);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            total += ms;
            worst = std::max(worst, ms);
        }
        std::printf("level=%d decisions=%zu mean_ms=%.4f worst_ms=%.4f\n", level, states.size(),
                    total / static_cast<double>(states.size()), worst);
    }
    // Goes to stderr so that stdout holds only the level lines.
    std::fprintf(stderr, "(answers %lld)\n", static_cast<long long>(checksum));
    return 0;
}
