#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/Dice.h"

class CHbLayer;
class CSceneGame;
class DesktopBridge;
class DesktopKeys;

// A random user for the desktop host: N input events at random moments, anywhere on the
// screen or on something drawn there, through the same paths as the mouse, the keyboard, the
// window and the Java part (the engine's dispatcher, the director's background hooks, the
// native entry points), never a handler of a scene. Its dice are its own and seeded, and it
// counts in frames of the virtual clock, so a seed with a pinned clock replays exactly.
//
// After every frame it checks what a player must be able to trust, whatever was done:
//   - the game comes back to a state that takes input (a layer in state 1 on top, or the
//     stand-in video or board) within kStallSeconds of the game's own time;
//   - the money on a table (the user's and the computer's) stays the same within a game; at
//     the settlement it may only grow by the doubled winnings the rules say were paid;
//   - the save file on disk is always a record the game's own check accepts, and holds the
//     money the running record holds;
//   - the table never waits for input on the computer's turn.
// The first break ends the run with the event's number, the event, what broke and the
// command that replays it. A crash or a sanitizer report names the event too.
class Monkey {
public:
    static constexpr double kStallSeconds = 30.0;

    struct Summary {
        int events = 0;
        int settled = 0;
        uint64_t moneyMoved = 0;
        int touches = 0;
        int backs = 0;
        int backgrounds = 0;
        int platformValues = 0;
        int relaunches = 0;
        // Folds every event and the final money in, so two runs can be compared by one line.
        uint64_t digest = 0;
    };

    // `replay` is the command line that replays this run, printed with a failure.
    Monkey(int events, uint64_t seed, DesktopBridge* bridge, std::FILE* out, std::string replay);
    ~Monkey();

    // Before each frame: the input due in it.
    void injectInput(double now);
    // After each frame: the checks.
    void observe(double now);

    // The game ended itself (the player left through the menu): unless the monkey is done, it
    // checks the record, calls `launch` to start the application again and checks that the
    // money came back from the disk. False when the run is to end.
    bool relaunchAfterExit(double now, const std::function<void()>& launch);

    // The desktop's number keys and Enter join the events.
    void useDesktopKeys(DesktopKeys* keys) { keys_ = keys; }

    // All events made and the game back at input (or a failure).
    bool done() const { return failed_ || finished_; }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }
    const Summary& summary() const { return summary_; }
    void printSummary(double now) const;

private:
    // One thing the hands, the window or the Java part do, at a frame of the current event.
    enum class Op {
        Down, Move, Up, Cancel, Back, Background, Foreground, IntValue, VideoResult,
        AskInt, AskInt64, AskString, AppInfo, Login, Key, AdvertResult, Finish
    };
    struct Step {
        uint64_t frame;
        Op op;
        int id;
        float x, y;
        int value;
    };

    uint64_t roll() { return dice_.roll(); }
    // A number 0..n-1 from the dice.
    int pick(int n) { return dice_.pick(n); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    float pickX();
    float pickY();
    // A point to touch: anywhere, or on something the top layer shows.
    void pickPoint(float& x, float& y);
    void makeEvent();
    void run(const Step& s);
    void fail(double now, const char* what, ...) __attribute__((format(printf, 3, 4)));

    void checkInputState(double now, bool backgrounded);
    void checkTable(double now, CSceneGame* scene);
    void checkSaveFile(double now);

    int events_;
    uint64_t seed_;
    desktop::Dice dice_;
    DesktopBridge* bridge_;
    DesktopKeys* keys_ = nullptr;
    std::FILE* out_;
    std::string replay_;
    Summary summary_;

    uint64_t frame_ = 0;
    std::vector<Step> steps_;
    size_t nextStep_ = 0;
    // The frame the next event starts at.
    uint64_t nextEventFrame_ = 1;
    std::string event_;
    // The last few events, oldest first, printed with a failure to show how it came about.
    static constexpr size_t kRecentEvents = 12;
    std::vector<std::string> recent_;
    int nextTouchId_ = 5000;
    bool inBackground_ = false;

    // The game's own time (what stands still in the background) since input was last open.
    double sinceInput_ = 0;
    double lastNow_ = 0;
    bool finished_ = false;

    // The table being watched (its node serial: a new table may be given a closed one's
    // address, depending on the heap) and the money at its deal.
    uint64_t scene_ = 0;
    int sceneState_ = -1;
    bool inGame_ = false;
    uint64_t gameMoney_ = 0;

    bool failed_ = false;
    std::string failure_;
};
