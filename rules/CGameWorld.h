#pragma once
#include <cstdint>

// The state of a channel as the application holds it when the table opens.
struct GameChannelState {
    int channel;
    uint64_t stake;
    uint64_t money[2];  // the user's, the computer's
    int nagari;         // 1: the last game was drawn, the next one pays double
    int first_player;
};

// What a settled game hands back to the application.
struct GameSettlement {
    int winner;
    uint64_t win_money;   // what the winner was owed
    uint64_t paid_money;  // what the loser could pay of it
    int points;           // score times multiplier
    uint64_t money[2];
    int nagari;
    int first_player;
};

// Everything a game does outside itself: the channel it opens on, the record, statistics,
// leaderboard and save at a settlement, the money a draw left moved, the capture voice's pick,
// the clock its draws are seeded from, and the log. Only the table's game has a world; a copy
// of a game has none, and a game without a world touches nothing outside itself: it keeps its
// own channel values, settles into its own members only, picks no voice, logs nothing and draws
// from a generator state of its own.
class CGameWorld {
public:
    virtual ~CGameWorld() = default;
    // The channel the application has entered; false leaves the game's own values as they are.
    virtual bool enterChannel(GameChannelState& state) = 0;
    virtual void gameSettled(const GameSettlement& settlement) = 0;
    // A drawn game settles nothing, but the money its events moved has changed hands.
    virtual void drawSettled(uint64_t userMoney, uint64_t comMoney) = 0;
    // The reaction voice after a capture, good or bad for the user.
    virtual int captureVoice(bool good) = 0;
    // What every draw of the game is seeded with, a counter of the draw added: the clock.
    virtual long long seedTime() = 0;
    virtual void log(const char* text) = 0;
};
