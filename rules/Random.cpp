/*
 * Holds the one shared generator state, zero until it is seeded.
 */
#include "rules/Random.h"

long long Random::seed = 0;
