#pragma once
#include <cstdint>

namespace desktop {

// splitmix64: the dice of the host's own input makers (the scripted player, the monkey), kept
// apart from the game's clock-seeded source so that a seed alone replays their choices.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint64_t roll()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number 0..n-1.
    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(roll() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

}  // namespace desktop
