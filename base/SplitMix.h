#pragma once
#include <cstdint>

// splitmix64: the small seeded generator of everything that must replay from a seed alone and
// stay apart from the game's clock-seeded source (the players' own dice, the look-ahead's
// samples, the simulators' deals). Each call moves `state` on and answers the next number.
inline uint64_t SplitMixNext(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
