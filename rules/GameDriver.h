#pragma once
#include "rules/GamePolicy.h"
#include "rules/GameTurn.h"

// Told about every step a driven game makes, with the step's record, right after the step.
// Each answer false stops the game as broken (an invariant the observer checks has failed); the
// observer says why itself. The game is given as it stands after the step.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual bool onShuffle(const CGameManager& gm) { (void)gm; return true; }
    // After the whole deal, before bonus cards are taken off the floor.
    virtual bool onDeal(const CGameManager& gm) { (void)gm; return true; }
    virtual bool onFloorBonus(const CGameManager& gm, const CGameManager::BadakBonus& bonus) { (void)gm; (void)bonus; return true; }
    virtual bool onFloorGathered(const CGameManager& gm, const GameTurn::GatherRecord& gather) { (void)gm; (void)gather; return true; }
    // Before the turn check of every turn (a bonus play starts the turn over).
    virtual void onTurnStart(const CGameManager& gm) { (void)gm; }
    virtual bool onTurnCheck(const CGameManager& gm, const GameTurn::TurnCheckRecord& check) { (void)gm; (void)check; return true; }
    virtual bool onPresident(const CGameManager& gm, const GameTurn::SettleRecord& answer) { (void)gm; (void)answer; return true; }
    virtual bool onStartPlay(const CGameManager& gm, int start, int place) { (void)gm; (void)start; (void)place; return true; }
    virtual bool onBonusPlay(const CGameManager& gm, const GameTurn::BonusPlayRecord& bonus) { (void)gm; (void)bonus; return true; }
    virtual bool onPlay(const CGameManager& gm, const GameTurn::PlayRecord& play) { (void)gm; (void)play; return true; }
    virtual bool onFlip(const CGameManager& gm, const GameTurn::FlipRecord& flip) { (void)gm; (void)flip; return true; }
    virtual bool onBbuk(const CGameManager& gm, const GameTurn::BbukRecord& bbuk) { (void)gm; (void)bbuk; return true; }
    // After the answer to a pending choice has been taken.
    virtual bool onChoice(const CGameManager& gm, const GameTurn::ChoiceRecord& choice, int answer) { (void)gm; (void)choice; (void)answer; return true; }
    virtual bool onCapture(const CGameManager& gm, const GameTurn::CaptureRecord& capture) { (void)gm; (void)capture; return true; }
    virtual bool onEvent(const CGameManager& gm, const GameTurn::EventRecord& event) { (void)gm; (void)event; return true; }
    virtual bool onScore(const CGameManager& gm, const GameTurn::ScoreRecord& score) { (void)gm; (void)score; return true; }
    virtual bool onGo(const CGameManager& gm, const GameTurn::SettleRecord& answer) { (void)gm; (void)answer; return true; }
    virtual bool onTurnEnd(const CGameManager& gm, const GameTurn::TurnEndRecord& end) { (void)gm; (void)end; return true; }
    // The driver found the game unable to go on (a decision it cannot take, a game that does
    // not end): at which step and why.
    virtual void onBroken(const char* step, const char* why) { (void)step; (void)why; }
};

// The computer as the table plays it: the game's own choices (CGameManager's getAI*), which
// draw on the game's counters and so are bound to the one game they decide for.
class TableComputerPolicy : public GamePolicy {
public:
    explicit TableComputerPolicy(CGameManager& game) : game_(game) {}
    int choosePlace(const CGameManager& gm, int player) override;
    int chooseFloor(const CGameManager& gm, int player, int which) override;
    int chooseCup(const CGameManager& gm, int player) override;
    int chooseGo(const CGameManager& gm, int player) override;

private:
    CGameManager& game_;
};

namespace GameDriver {

// Where a game stands when play goes on from the middle of it.
enum class TurnPoint {
    kDeal,        // the stock is laid (init_start, and an order given ahead if any): the deal is next
    kTurnStart,   // the turn check of the player on turn is next
    kChooseCard,  // the turn is checked, the player on turn chooses a hand card
    kChoices,     // the flip is made and its bbuk noted; pending choices and captures are next
    kChooseGo,    // the score offered a go or stop to the player on turn
};

// Every pending floor choice is asked of the seat on turn; the table asks its user only when
// GameTurn::floorChoiceMatters() and otherwise takes the second card, so a policy that stands in
// for the table's user answers 1 there without deciding anything.
//
// A whole game from init_start() to its end, every decision asked of the seat it belongs to.
// The stock order is the shuffle's, or the next order given ahead (CGameManager::rigDeck), which
// this game takes from the one queue every game shares.
GameTurn::GameEnd playWholeGame(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, GameObserver* observer);

// The rest of a game from a point inside a turn to its end.
GameTurn::GameEnd playOn(CGameManager& gm, GamePolicy& seat0, GamePolicy& seat1, GameObserver* observer,
                         TurnPoint from);

}  // namespace GameDriver
