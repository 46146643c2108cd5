// The computer opponent's decisions, by its level: the beginner draws at random, the others
// judge from what their seat can see.
#include "app/Clock.h"
#include "rules/AiPlayer.h"
#include "rules/AiView.h"
#include "rules/CGameManager.h"
#include "rules/Random.h"

namespace {
void reseed(int& counter) { Random::setSeed(Clock::Now() + counter++); }
// The computer's seat.
constexpr int kComputer = 1;
}  // namespace

int CGameManager::getAiLevel() const {
    return fixed_ai_level >= 0 ? fixed_ai_level : ai::levelOfChannel(channel);
}

int CGameManager::getAICard() {
    if (ai_level > 0) return ai::choosePlace(AiView::of(*this, kComputer), ai_level);
    reseed(random_count);
    const int count = players[1].own_count;
    return count > 0 ? Random::next() % count : 0;
}

int CGameManager::getAISelCard(int) {
    if (ai_level > 0) return ai::chooseFloor(AiView::of(*this, kComputer), ai_level);
    reseed(random_count);
    return (Random::next() % 1000) % 2;
}

int CGameManager::getAIDpi() {
    if (ai_level > 0) return ai::chooseCup(AiView::of(*this, kComputer), ai_level);
    reseed(random_count);
    Random::next();
    return 1;
}

int CGameManager::getAIGo() {
    if (ai_level > 0) return ai::chooseGo(AiView::of(*this, kComputer), ai_level);
    const int user = players[0].score > 0 ? players[0].score : 0;
    if (user == 0) return 1;
    if (user >= 2) return 0;
    reseed(random_count);
    return Random::next() % 2 == 1 ? 1 : 0;
}
