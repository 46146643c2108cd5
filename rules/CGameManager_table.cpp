// Model operations that only the table scene and its popups ask for: changes the scene needs
// that no turn or settlement step makes on its own (each one a single change of the model, so
// that the scene never writes the rules' members itself).
#include "rules/CGameManager.h"

#include <cstdint>

uint64_t CGameManager::payDoubleWinnings() {
    // One video buys one doubling: a second success code, or a result popup answered twice,
    // must not pay again for the same game.
    if (winnings_doubled || last_winner != 0 || paid_money == 0) return 0;
    const uint64_t room = UINT64_MAX - money[0];
    const uint64_t added = paid_money < room ? paid_money : room;
    money[0] += added;
    winnings_doubled = true;
    return added;
}
