// The computer opponent's decisions, by its level: the beginner draws at random, the others
// judge from what their seat can see.
#include "rules/AiPlayer.h"
#include "rules/AiPolicy.h"
#include "rules/AiView.h"
#include "rules/CGameManager.h"
#include "rules/Random.h"

namespace {
// The computer's seat at the table.
constexpr int kComputer = 1;
}  // namespace

// A fixed level of 0 counts as set and forces the beginner; only a negative one lets the channel
// decide.
int CGameManager::aiLevelAt(int on) const {
    return fixed_ai_level >= 0 ? fixed_ai_level : ai::levelOfChannel(on);
}

// ai_level is the copy init_start() took, so a change of channel or fixed_ai_level during a game
// has no effect here until the next start.
int CGameManager::getAICard() { return aiCard(kComputer, ai_level); }
int CGameManager::getAISelCard(int) { return aiSelCard(kComputer, ai_level); }
int CGameManager::getAIDpi() { return aiDpi(kComputer, ai_level); }
int CGameManager::getAIGo() { return aiGo(kComputer, ai_level); }

int CGameManager::aiCard(int seat, int level) {
    // Each search takes a new random_count value, so consecutive decisions don't share a counter.
    if (level >= 3) return ai::search(*this, seat, ai::kDecidePlace, level, ai::searchSeed(*this, random_count++));
    if (level > 0) return ai::choosePlace(AiView::of(*this, seat), level);
    long long& random = seed_draws(random_count);
    const int count = players[seat & 1].own_count;
    return Random::below(random, count);
}

int CGameManager::aiSelCard(int seat, int level) {
    if (level >= 3) return ai::search(*this, seat, ai::kDecideFloor, level, ai::searchSeed(*this, random_count++));
    if (level > 0) return ai::chooseFloor(AiView::of(*this, seat), level);
    long long& random = seed_draws(random_count);
    return Random::below(random, 2);
}

int CGameManager::aiDpi(int seat, int level) {
    if (level >= 3) return ai::search(*this, seat, ai::kDecideCup, level, ai::searchSeed(*this, random_count++));
    if (level > 0) return ai::chooseCup(AiView::of(*this, seat), level);
    long long& random = seed_draws(random_count);
    // The drawn value is dropped and the answer is 1 regardless, but seed_draws() has moved
    // random_count on, which the seeds of later decisions depend on.
    Random::next(random);
    return 1;
}

// Answers 1 to go on and 0 to stop, as setPopResultGo() reads them.
int CGameManager::aiGo(int seat, int level) {
    if (level >= 3) return ai::search(*this, seat, ai::kDecideGo, level, ai::searchSeed(*this, random_count++));
    if (level > 0) return ai::chooseGo(AiView::of(*this, seat), level);
    // The beginner looks at the other side's score alone.
    const int other = players[(seat & 1) ^ 1].score;
    const int score = other > 0 ? other : 0;
    if (score == 0) return 1;
    if (score >= 2) return 0;
    // Only a score of exactly 1 gets here: 0 or less has gone on, 2 or more has stopped, both
    // without advancing random_count.
    long long& random = seed_draws(random_count);
    return Random::next(random) >= (1 << 30) ? 1 : 0;
}
