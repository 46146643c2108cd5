#pragma once
#include <cstdint>

// The game's random source: a 31-bit linear congruential generator. The shared state `seed`
// is what the table's game and the application draw from; every user reseeds it from the clock
// right before drawing (adding a private counter of its own), so a pinned clock replays every
// shuffle and every choice of the computer exactly. A game off the table runs the same
// generator on a state of its own (the forms taking `state`).
class Random {
public:
    static long long seed;

    static void setSeed(long long s) { setSeed(seed, s); }
    // The next state, 0 .. 2^31 - 1.
    static int next() { return next(seed); }
    // A draw of 0 .. n - 1 (0 for n of 0 or less) from the next state's top bits: the low bits
    // of this generator repeat with short periods, so a remainder would deal some orders far
    // more often than others.
    static int below(int n) { return below(seed, n); }

    static void setSeed(long long& state, long long s) { state = s & 0x7FFFFFFF; }
    static int next(long long& state) {
        state = (state * 1103515245LL + 12345LL) & 0x7FFFFFFF;
        return static_cast<int>(state);
    }
    static int below(long long& state, int n) {
        const uint64_t draw = static_cast<uint64_t>(next(state));
        return n > 0 ? static_cast<int>((draw * static_cast<uint64_t>(n)) >> 31) : 0;
    }
};
