/*
 * Moves values between AppManager and the table's game. Channel values are copied out when a
 * channel is entered, and settled money, carry and lead come back and are saved. With record off,
 * those calls return before AppManager is asked for, while voice, time and log calls still work.
 */
#include "app/AppGameWorld.h"

#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "rules/CGameManager.h"

AppGameWorld& AppGameWorld::installOnTable(bool record) {
    static AppGameWorld world;
    world.record = record;
    CGameManager::GetInstance()->setWorld(&world);
    return world;
}

bool AppGameWorld::enterChannel(GameChannelState& state) {
    if (!record) return false;
    const AppManager* app = AppManager::GetInstance();
    state.channel = app->play_channel;
    state.stake = app->base_stake;
    state.money[0] = app->money;
    state.money[1] = app->com_money;
    state.nagari = app->draw_carry;
    state.first_player = app->lead_player;
    return true;
}

void AppGameWorld::gameSettled(const GameSettlement& s) {
    if (!record) return;
    AppManager* app = AppManager::GetInstance();
    app->setGameResultToSaveData(s.winner, s.win_money, s.paid_money, s.points);
    app->money = s.money[0];
    app->com_money = s.money[1];
    app->draw_carry = s.nagari;
    app->lead_player = s.first_player;
    // Comes after the result and the money are stored: it may replace game_result with 2 or 3, and
    // for a broke player it replaces the zero money with 100000, which Save then writes.
    app->setGameClear(s.money[0], s.money[1]);
    app->Save();
}

void AppGameWorld::drawSettled(uint64_t userMoney, uint64_t comMoney) {
    if (!record) return;
    AppManager* app = AppManager::GetInstance();
    // Unchanged money needs no file write.
    if (app->money == userMoney && app->com_money == comMoney) return;
    app->money = userMoney;
    app->com_money = comMoney;
    app->Save();
}

int AppGameWorld::captureVoice(bool good) { return AppManager::getRandomSndID(good); }

long long AppGameWorld::seedTime() { return Clock::Now(); }

void AppGameWorld::log(const char* text) { NuriLog("%s", text); }
