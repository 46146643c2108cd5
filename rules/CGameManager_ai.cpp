// The computer opponent at its only level: random cards and floor choices, a cautious go.
#include "rules/CGameManager.h"
#include "rules/Random.h"

int CGameManager::getAICard() {
    long long& random = seed_draws(random_count);
    const int count = players[1].own_count;
    return Random::below(random, count);
}

int CGameManager::getAISelCard(int) {
    long long& random = seed_draws(random_count);
    return Random::below(random, 2);
}

int CGameManager::getAIDpi() {
    long long& random = seed_draws(random_count);
    Random::next(random);
    return 1;
}

int CGameManager::getAIGo() {
    const int user = players[0].score > 0 ? players[0].score : 0;
    if (user == 0) return 1;
    if (user >= 2) return 0;
    long long& random = seed_draws(random_count);
    return Random::next(random) >= (1 << 30) ? 1 : 0;
}
