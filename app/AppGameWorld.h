#pragma once
#include "rules/CGameWorld.h"

// The application as the world of the table's game: the channel comes from the record, a
// settlement goes into it (statistics, leaderboard and save included), the draws are seeded
// from the clock and the log is the application's.
class AppGameWorld final : public CGameWorld {
public:
    // The one world, installed on the table's game. With `record` off the game keeps its own
    // channel values and its settlements leave the record and the save file alone (the
    // headless runner's games and most tests); the clock, the voices and the log stay.
    static AppGameWorld& installOnTable(bool record);

    bool record = true;

    bool enterChannel(GameChannelState& state) override;
    void gameSettled(const GameSettlement& settlement) override;
    void drawSettled(uint64_t userMoney, uint64_t comMoney) override;
    int captureVoice(bool good) override;
    long long seedTime() override;
    void log(const char* text) override;
};
