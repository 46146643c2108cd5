#pragma once

// The game's one random source: a 31-bit linear congruential generator. Every user reseeds it
// from the clock right before drawing (adding a private counter of its own), so a pinned clock
// replays every shuffle and every choice of the computer exactly.
class Random {
public:
    static long long seed;

    static void setSeed(long long s);
    // The next state, 0 .. 2^31 - 1; callers reduce it with % on an int.
    static int next();
};
