// The computer opponent at its only level: random cards and floor choices, a cautious go.
#include "rules/CGameManager.h"
#include "rules/Random.h"

int CGameManager::getAICard() {
    long long& random = seed_draws(random_count);
    const int count = players[1].own_count;
    return count > 0 ? Random::next(random) % count : 0;
}

int CGameManager::getAISelCard(int) {
    long long& random = seed_draws(random_count);
    return (Random::next(random) % 1000) % 2;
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
    return Random::next(random) % 2 == 1 ? 1 : 0;
}
