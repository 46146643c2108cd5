#pragma once
#include <cstdint>

#include "rules/GameDriver.h"

namespace GameDriver {
template <class Observer>
class Walk;
}

class CGameManager;

// Plays whole games headless through the rules' game driver: the computer through its own
// decisions, the user through a seeded policy that takes every decision a user can. Money, the
// leader and a draw carry over from game to game as they do at the table; a side that runs out
// makes the user enter a channel again. The runner watches the driver's steps: it counts what
// the games did and checks the invariants after every step.
class CGameRunner final : private GameObserver {
public:
    // How a game ended.
    enum End { END_STOP = 0, END_PRESIDENT = 1, END_THREE_BBUK = 2, END_NAGARI = 3, END_BROKEN = -1 };

    struct Stats {
        int64_t games = 0;
        int64_t wins[2] = {0, 0};
        int64_t draws = 0;
        int64_t ends[3] = {0, 0, 0};  // stop, president, three bbuks
        int64_t auto_stops = 0;       // go score reached with the last card
        int64_t go_calls = 0;
        int64_t bombs = 0, shakes = 0, bbuks = 0, jjoks = 0, ddadaks = 0, jabbuks = 0;
        int64_t ppuk_taken = 0;       // bbuk piles taken back
        int64_t ssakssl = 0;
        int64_t bonus_plays = 0, bonus_flips = 0, bonus_on_badak = 0;
        int64_t selects = 0, cup_choices = 0;
        int64_t presidents_badak = 0, presidents_hand = 0, presidents_played_on = 0;
        int64_t turn_events = 0;
        int64_t reentries = 0;
        uint64_t money_moved = 0;
    };

    struct Options {
        uint64_t policy_seed = 1;
        bool audit = true;     // check the invariants after every step
        bool use_app = false;  // settle through the application record (its save file included)
        // Told after every step of a game, with the step's name and its result (0 where a step
        // has none), so that a test can fold what the games did; null for nobody.
        void (*observer)(void* context, const char* step, int value) = nullptr;
        void* observer_context = nullptr;
    };

    explicit CGameRunner(const Options& options);

    // Enter a channel the user can afford (through the application record when it is used).
    void enterChannel();
    // One game from the shuffle to its end. END_BROKEN when an invariant broke; failure() says
    // which and at what step.
    End playGame();

    const Stats& stats() const { return stats_; }
    const char* failure() const { return failure_; }
    const char* failedStep() const { return step_; }

private:
    // The driver's walk calls the runner's step methods directly.
    template <class Observer>
    friend class GameDriver::Walk;

    // The user's decisions, from the runner's own dice.
    class UserDice : public GamePolicy {
    public:
        explicit UserDice(CGameRunner& runner) : runner_(runner) {}
        int choosePlace(const CGameManager& gm, int player) override;
        int chooseFloor(const CGameManager& gm, int player, int which) override;
        int chooseCup(const CGameManager& gm, int player) override;
        int chooseGo(const CGameManager& gm, int player) override;
        bool playOnPresident(const CGameManager& gm, int player) override;

    private:
        CGameRunner& runner_;
    };

    // ---- the driver's steps, watched ----
    bool onShuffle(const CGameManager& gm) override;
    bool onDeal(const CGameManager& gm) override;
    bool onFloorBonus(const CGameManager& gm, const CGameManager::BadakBonus& bonus) override;
    bool onFloorGathered(const CGameManager& gm, const GameTurn::GatherRecord& gather) override;
    void onTurnStart(const CGameManager& gm) override;
    bool onTurnCheck(const CGameManager& gm, const GameTurn::TurnCheckRecord& check) override;
    bool onPresident(const CGameManager& gm, const GameTurn::SettleRecord& answer) override;
    bool onStartPlay(const CGameManager& gm, int start, int place) override;
    bool onBonusPlay(const CGameManager& gm, const GameTurn::BonusPlayRecord& bonus) override;
    bool onPlay(const CGameManager& gm, const GameTurn::PlayRecord& play) override;
    bool onFlip(const CGameManager& gm, const GameTurn::FlipRecord& flip) override;
    bool onBbuk(const CGameManager& gm, const GameTurn::BbukRecord& bbuk) override;
    bool onChoice(const CGameManager& gm, const GameTurn::ChoiceRecord& choice, int answer) override;
    bool onCapture(const CGameManager& gm, const GameTurn::CaptureRecord& capture) override;
    bool onEvent(const CGameManager& gm, const GameTurn::EventRecord& event) override;
    bool onScore(const CGameManager& gm, const GameTurn::ScoreRecord& score) override;
    bool onGo(const CGameManager& gm, const GameTurn::SettleRecord& answer) override;
    bool onTurnEnd(const CGameManager& gm, const GameTurn::TurnEndRecord& end) override;
    void onBroken(const char* step, const char* why) override;

    void observe(const char* step, int value) {
        if (options_.observer) notify(step, value);
    }
    // The checks run only when asked for; the step's name is kept for their failure report.
    bool audit(const char* step, bool stable, int value = 0) {
        if (!checking_) return true;
        step_ = step;
        return checkStep(step, stable, value);
    }
    bool auditMoney(const char* step, uint64_t loserBefore, int loser, bool settled) {
        step_ = step;
        return !options_.audit || checkMoney(loserBefore, loser, settled);
    }
    // Observers and checks are for tests and audited runs, never for the games the benchmark
    // times.
    void notify(const char* step, int value);
    bool checkStep(const char* step, bool stable, int value);
    bool checkMoney(uint64_t loserBefore, int loser, bool settled);
    uint64_t draw();
    End finishGame(End end);

    Options options_;
    UserDice user_;
    TableComputerPolicy computer_;
    // Whether a step is observed or audited at all: the one test a step makes without either.
    bool checking_;
    // The slots whose bbuk pile may have an owner, a bit each: a pile gets one only from a flip
    // that returns a bbuk, so the piles taken back are counted without a look at every slot
    // after every flip. Cleared at every game, whose shuffle clears the owners.
    unsigned piles_ = 0;
    Stats stats_;
    uint64_t policy_;
    uint64_t total_money_ = 0;
    const char* step_ = "";
    char failure_[160] = {};
};
