#pragma once
#include <cstdint>

// Two levels of the computer against each other over duplicate deals: every deal is played
// twice, the levels swapping seats, so that the cards favour neither. The games go through the
// same turn driver as the table's.
namespace arena {

struct Result {
    int level_a = 0, level_b = 0;
    int64_t games = 0;
    int64_t a_wins = 0, b_wins = 0, draws = 0;
    int64_t broken = 0;
    // A's net money in stakes over all games, and the sum of squares of each deal's two games
    // together (the deals are the independent samples).
    int64_t a_stakes = 0;
    double deal_square_sum = 0;

    double winRate() const { return games > 0 ? static_cast<double>(a_wins) / static_cast<double>(games) : 0; }
    double stakesPerGame() const { return games > 0 ? static_cast<double>(a_stakes) / static_cast<double>(games) : 0; }
    // Half the width of the 95 % interval of stakesPerGame().
    double ci95() const;
};

// `games` games (rounded up to whole deals of two) from deals drawn from `seed`, spread over at
// most `threads` threads; the result does not depend on how many.
Result play(int levelA, int levelB, int64_t games, uint64_t seed, int threads);

// The games of one deal: A on seat 0 then on seat 1, added into `out`. A deal's stock is a
// function of the seed and its number alone.
void playDeal(int levelA, int levelB, uint64_t seed, int64_t deal, Result& out);

}  // namespace arena
