// The computer opponent at its only level: random cards and floor choices, a cautious go.
#include "base/Clock.h"
#include "rules/CGameManager.h"
#include "rules/Random.h"

namespace {
void reseed(int& counter) { Random::setSeed(Clock::Now() + counter++); }
}  // namespace

int CGameManager::getAICard() {
    reseed(random_count);
    const int count = players[1].own_count;
    return count > 0 ? Random::next() % count : 0;
}

int CGameManager::getAISelCard(int) {
    reseed(random_count);
    return (Random::next() % 1000) % 2;
}

int CGameManager::getAIDpi() {
    reseed(random_count);
    Random::next();
    return 1;
}

int CGameManager::getAIGo() {
    const int user = players[0].score > 0 ? players[0].score : 0;
    if (user == 0) return 1;
    if (user >= 2) return 0;
    reseed(random_count);
    return Random::next() % 2 == 1 ? 1 : 0;
}
