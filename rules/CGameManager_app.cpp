// Where the game meets its world: the channel state is taken at the start of the table and
// handed back, with the statistics, at every settlement.
#include "rules/CGameManager.h"
#include "rules/CGameWorld.h"

void CGameManager::loadGamePlay() {
    GameChannelState state{};
    if (world_.world && world_.world->enterChannel(state)) {
        channel = state.channel;
        stake = state.stake;
        money[0] = state.money[0];
        money[1] = state.money[1];
        nagari = state.nagari == 1 ? 1 : 0;
        first_player = state.first_player == 1 ? 1 : 0;
    }
    pop_reset();
    last_winner = -1;
}

void CGameManager::handResultToApp() {
    if (world_.world == nullptr) return;
    world_.world->gameSettled({last_winner, win_money, paid_money, win_score * win_multi, {money[0], money[1]},
                               nagari, first_player});
}

void CGameManager::handDrawMoneyToApp() {
    if (world_.world) world_.world->drawSettled(money[0], money[1]);
}

int CGameManager::getCaptureSound(bool good) { return world_.world ? world_.world->captureVoice(good) : -1; }
