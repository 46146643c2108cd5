#pragma once
#include <cstdint>

#include "base/SplitMix.h"

namespace desktop {

// The dice of the host's own input makers (the scripted player, the monkey), kept
// apart from the game's clock-seeded source so that a seed alone replays their choices.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    uint64_t roll()
    {
        return SplitMixNext(state_);
    }
    // A number 0..n-1.
    int pick(int n) { return n <= 1 ? 0 : static_cast<int>(roll() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

}  // namespace desktop
