#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/desktop/Dice.h"

class CHbLayer;
class CSceneGame;
class DesktopBridge;

// A scripted user for the desktop host: it plays whole games on the real table through the same
// input as a mouse (a touch down and up at the on-screen centre of a hand card, a button or a
// popup's hit area, and the back key), and checks the table while it plays. It only looks at the
// running scene (its layers' states, the card sprites, the buttons' areas) and at the rules'
// model, never calls a handler of the scene itself.
//
// Its choices come from its own seeded dice, so that over many games it takes every path a user
// can: go or stop, the cup's role, the floor choice, playing on after a president, the score
// detail, the next-card offer, the advert-removal offer, giving up (and resuming), doubling the
// winnings by video, a video that fails.
//
// The host calls injectInput() before each frame and observe() after it. A failure (a stall,
// a tap to play that nothing answers, input open on the computer's turn, money that is not
// conserved in a game, a save file whose money differs from the table's) ends the run with a
// line naming the game and what was seen.
class AutoPlayer {
public:
    struct Summary {
        int settled = 0;
        int draws = 0;
        int userWins = 0;
        int quits = 0;
        int taps = 0;
        uint64_t moneyMoved = 0;
    };

    AutoPlayer(int games, uint64_t seed, DesktopBridge* bridge, std::FILE* out);

    void injectInput(double now);
    void observe(double now);

    bool done() const { return failed_ || summary_.settled >= games_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }
    const Summary& summary() const { return summary_; }
    // One line: the games, the draws, the wins and the money moved.
    void printSummary(double now) const;

    // Reads the money of the record in the save file; false when there is none to read.
    static bool readSavedMoney(uint64_t& money);

private:
    uint64_t roll() { return dice_.roll(); }
    // A number 0..n-1 from the dice.
    int pick(int n) { return dice_.pick(n); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    void fail(double now, const char* what, ...) __attribute__((format(printf, 3, 4)));

    void tap(float x, float y);
    void actOnTable(CSceneGame* scene);
    void actOffTable(CHbLayer* main);
    void actOnPopup(CHbLayer* popup);
    void checkGame(double now, CSceneGame* scene);

    int games_;
    desktop::Dice dice_;
    DesktopBridge* bridge_;
    std::FILE* out_;
    Summary summary_;

    // Input to deliver: a touch up goes out the frame after its touch down.
    bool upPending_ = false;
    float upX_ = 0, upY_ = 0;
    bool backPending_ = false;
    int touchId_ = 2000;

    // The layers and the table seen at the last look are kept by their serials, not their
    // addresses: a layer opened after another closed may take its address, and whether it does
    // depends on the heap (a longer file name given to the host is enough), so comparing
    // addresses would let the heap, not the game, decide the dice and the waits of a replay.
    // The layer that was on top at the last look, and for how many looks in a row it has been
    // in its normal state.
    uint64_t top_ = 0;
    int topNormalLooks_ = 0;

    // The main layer of a scene other than the table at the last look, how many looks it has
    // been ready for input, and whether the start or title is to be tapped away.
    uint64_t offTable_ = 0;
    int offTableLooks_ = 0;
    bool offTableTaps_ = false;

    // The table at the last look.
    uint64_t scene_ = 0;
    int sceneState_ = -1;
    // A tap that was meant to play a card: the look at which it must have been taken.
    int playCheckLooks_ = -1;
    int playPlace_ = -1;
    // The game being played: its number, whether it was settled, the two players' money at its
    // deal, and when the user last had something to do.
    int game_ = 0;
    bool inGame_ = false;
    uint64_t gameMoney_ = 0;
    double lastProgress_ = 0;

    bool failed_ = false;
    std::string failure_;
};
