// Where the rules meet the application record: the channel state is taken at the start of the
// table and handed back, with the statistics, at every settlement.
#include "app/AppManager.h"
#include "rules/CGameManager.h"

void CGameManager::loadGamePlay() {
    if (use_app) {
        const AppManager* app = AppManager::GetInstance();
        channel = app->play_channel;
        stake = app->base_stake;
        money[0] = app->money;
        money[1] = app->com_money;
        nagari = app->draw_carry == 1 ? 1 : 0;
        first_player = app->lead_player == 1 ? 1 : 0;
    }
    pop_reset();
    last_winner = -1;
}

void CGameManager::handResultToApp() {
    if (!use_app) return;
    AppManager* app = AppManager::GetInstance();
    app->setGameResultToSaveData(last_winner, win_money, paid_money, win_score * win_multi);
    app->money = money[0];
    app->com_money = money[1];
    app->draw_carry = nagari;
    app->lead_player = first_player;
    app->setGameClear(money[0], money[1]);
    app->Save();
}

void CGameManager::handDrawMoneyToApp() {
    if (!use_app) return;
    AppManager* app = AppManager::GetInstance();
    if (app->money == money[0] && app->com_money == money[1]) return;
    app->money = money[0];
    app->com_money = money[1];
    app->Save();
}

int CGameManager::getCaptureSound(bool good) { return AppManager::getRandomSndID(good); }
