/*
 * Steps one shared 31-bit state, so equal seeds give equal sequences.
 */
#include "rules/Random.h"

long long Random::seed = 0;

void Random::setSeed(long long s) { seed = s & 0x7FFFFFFF; }

int Random::next() {
    seed = (seed * 1103515245LL + 12345LL) & 0x7FFFFFFF;
    return static_cast<int>(seed);
}
