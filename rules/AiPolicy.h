#pragma once
#include <cstdint>

#include "rules/GamePolicy.h"

class CGameManager;
struct AiView;

namespace ai {

// The decisions a seat is asked for, as the look-ahead tells them apart.
enum Decision { kDecidePlace = 0, kDecideFloor = 1, kDecideCup = 2, kDecideGo = 3 };

// How hard a level thinks ahead: the sampled deals of the unseen cards per decision, and the
// level both seats play the rest of each sampled game at.
struct SearchDepth {
    int samples;         // for a hand card
    int choice_samples;  // for an answer of two (a floor card, the cup, go or stop)
    int playout_level;
    int widest;  // hand cards tried at most, the most promising by the playout level's judgement
    // The playouts look one step further at every go or stop: both answers played out on the
    // sampled deal, the better taken.
    bool playout_go_ahead;
};
SearchDepth depthOf(int level);

// The look-ahead: for every legal answer, the rest of the game played out on copies over
// sampled deals of the cards `seat` cannot see, and the answer with the best mean money for
// the seat. The samples come from `seed` alone, so the same seed and the same view give the
// same answer whatever the unseen cards really are.
int search(const CGameManager& gm, int seat, Decision what, int level, uint64_t seed);

// One sampled deal: the cards `v`'s seat cannot see dealt anew over the other hand and the
// stock of `g` (a copy of the game the view was taken from), from `seed` alone. False, with
// nothing changed, when the game and the view do not add up.
bool dealUnseen(CGameManager& g, const AiView& v, uint64_t seed);

// The seed of a look-ahead: the game's own seed and a counter, mixed.
uint64_t searchSeed(const CGameManager& gm, uint64_t counter);

// One seat of a game played by the computer at a level, for either seat (the arena, the
// look-ahead's playouts). The beginner's draws are the game's own, so that policy changes the
// game it is asked about; every other level only reads it. The look-ahead levels count their
// decisions to seed each one.
class AiPolicy : public GamePolicy {
public:
    explicit AiPolicy(int level, uint64_t counter = 0) : level_(level), counter_(counter) {}
    int choosePlace(const CGameManager& gm, int player) override;
    int chooseFloor(const CGameManager& gm, int player, int which) override;
    int chooseCup(const CGameManager& gm, int player) override;
    int chooseGo(const CGameManager& gm, int player) override;

    int level() const { return level_; }

private:
    int decide(const CGameManager& gm, int player, Decision what);

    int level_;
    uint64_t counter_;
};

}  // namespace ai
