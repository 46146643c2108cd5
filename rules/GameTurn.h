#pragma once
#include <cstdint>

#include "rules/CGameManager.h"

// The turn of a game as steps over one CGameManager, in the order a game walks them. Each step
// makes its changes through the rules operations and returns a plain record of what it did, so
// that whoever walks the steps (the table scene with its motions, the headless driver, the
// computer's look-ahead on a copy) reads what happened from the record instead of working it
// out again from the game's members.
//
// A game:  init_start, the deal (dealToFloor, dealToHands, twice), takeFloorBonus until it
// finds none, gatherFloor; then turns until one ends the game:
//   checkTurn  [answerPresident]
//   startPlay(place)  then playBonus (and the turn starts over), or [shake] play
//   flip, noteBbuk, then per nextChoice: chooseFloor or chooseCup
//   capture, then per payEvent one event (a third bbuk ends the game)
//   score  [answerGo]  endTurn
namespace GameTurn {

// How a game ended; the values are the simulator's too.
enum GameEnd : int {
    kEndBroken = -1,
    kEndStop = 0,
    kEndPresident = 1,
    kEndThreeBbuk = 2,
    kEndDraw = 3,
};

// The cards one part of the deal put down, in the order they went.
struct DealRecord {
    CGameManager::DealCard cards[10];
    int count;
};

// A hand after the rules sorted it: the card at each place, -1 where no card of the stock lies
// (an empty place, a played card, a bomb's dummy).
struct HandLayout {
    int player;
    int tags[10];
};

// The hands sorted and the floor gathered by month after the deal.
struct GatherRecord {
    HandLayout hands[2];
    CGameManager::BadakMove moves[CARD_COUNT];
    int move_count;
};

struct TurnCheckRecord {
    int player;       // whose turn it is
    int pop_kind;     // POP_PRESIDENT or POP_PRESIDENT_BADAK when a president is offered, else as left
    bool president;
};

// An answer that may settle the game: a president taken or declined, a go or a stop.
struct SettleRecord {
    int player;
    int answer;
    bool settled;               // the game was won and paid
    int loser;
    uint64_t loser_money_before;
};

enum StartKind : int { kStartNone = -1, kStartPlain = 0, kStartShake = 1, kStartBonus = 2 };

// A bonus card played from the hand: its capture, the junk card it took, the card drawn into
// its place and the hand as sorted afterwards.
struct BonusPlayRecord {
    int player;
    int place;
    CGameManager::GetCard gets[4];
    int get_count;
    int drawn;        // the card drawn into the hand, -1 none (the stock ran out)
    int drawn_place;  // where the drawn card lies after the sort, -1 none
    HandLayout hand;
};

// A hand card played to the floor, with the rest of a bomb.
struct PlayRecord {
    struct Card {
        int tag;    // a card, or a dummy of an earlier bomb
        int col;    // the hand place it left
        int index;  // its place in the slot, -1 for a dummy (which joins no slot)
    };
    int player;
    int played;     // how many hand places were played
    Card cards[3];
    int card_count;
    int slot;
    int slot_count;
    bool take_four;
    bool bomb;
    // The dummies a bomb left in the hand, at the hand places of its second and third card.
    struct Dummy {
        int tag;
        int col;
    };
    Dummy dummies[2];
    int dummy_count;
};

// The flip: bonus cards turned up on the way, each into the played card's slot, then the month
// card and where it fell, and what the two cards made.
struct FlipRecord {
    struct Bonus {
        int tag;
        int place;  // its place in the played card's slot
    };
    int player;
    Bonus bonuses[4];
    int bonus_count;     // those given a place in the slot
    int bonus_flips;     // every bonus card turned up
    int back_tag;        // -1 when the stock ran out
    int back_slot;
    int back_slot_count;
    bool event_flag;
    int play_slot;
    int play_slot_count;
    int result;          // RESULT_*
};

struct BbukRecord {
    int player;
    int turn_event;  // as set_bbuk_result left it, -1 none
    int bbuk_count;
};

// The next question the captures wait for: POP_SELECT or POP_DOUBLE_PI with the list it is
// about (0 the played card's, 1 the flip's), or kind -1 when nothing is pending.
struct ChoiceRecord {
    int kind;
    int which;
};

// The captures of a turn, the junk handed over and the news they make for the table.
struct CaptureRecord {
    enum SetNews { kSetNoNews = 0, kSetCompleted = 1, kSetOneMissing = 2, kSetSplit = 3 };
    int player;
    CGameManager::GetCard gets[40];
    int get_count;
    int transfers;      // entries of gets that are junk handed over by the other player
    int capture_sound;  // the reaction voice, -1 none
    bool swept;
    int kwang_event;    // 2..5, or 0/1 for none
    int set_news[4];    // SetNews of every set
    int set_counts[4];  // how many cards of a set with news are held, else 0
};

// A turn event paid, or the third bbuk that ends the game.
struct EventRecord {
    int player;
    int code;       // -1: no event is left
    int amount;     // as setTurnResultPopup answers it
    bool ends_game;
    int loser;
    uint64_t loser_money_before;
};

// The score of the turn, after the rules sorted the hand (handLayout) and closed up the floor.
struct ScoreRecord {
    int player;
    int go;      // 0 play on, 1 go or stop to answer, 2 stopped with the last card and settled
    int score;
    int loser;
    uint64_t loser_money_before;
};

struct TurnEndRecord {
    bool draw;      // both hands are empty: the game ends without a winner
    int next_turn;
};

// ---- the deal ----
DealRecord dealToFloor(CGameManager& gm);
DealRecord dealToHands(CGameManager& gm);
// One bonus card off the floor into the leader's junk, replaced from the stock; slot -1 none.
CGameManager::BadakBonus takeFloorBonus(CGameManager& gm);
GatherRecord gatherFloor(CGameManager& gm);

// ---- a turn ----
TurnCheckRecord checkTurn(CGameManager& gm);
// playOn 1 plays on with a president of the hand; anything else wins with it.
SettleRecord answerPresident(CGameManager& gm, int playOn);
StartKind startPlay(CGameManager& gm, int place);
BonusPlayRecord playBonus(CGameManager& gm, int place);
// A shaken card is always shown: counted before the card is played.
void shake(CGameManager& gm);
PlayRecord play(CGameManager& gm, int place);
FlipRecord flip(CGameManager& gm);
BbukRecord noteBbuk(CGameManager& gm, int result);
ChoiceRecord nextChoice(CGameManager& gm);
// Whether the two floor cards of a choice differ: between two alike a player is not asked.
bool floorChoiceMatters(const CGameManager& gm, int which);
void chooseFloor(CGameManager& gm, int place);
void chooseCup(CGameManager& gm, int answer);
CaptureRecord capture(CGameManager& gm);
// The table has shown the news of the captures: they are taken out of the game, so that none
// is shown twice. A game nobody watches leaves them (the next play clears the sweep and the
// bright, and a set's news are told by what a capture changes).
void markNewsShown(CGameManager& gm);
EventRecord payEvent(CGameManager& gm);
ScoreRecord score(CGameManager& gm);
SettleRecord answerGo(CGameManager& gm, int answer);
TurnEndRecord endTurn(CGameManager& gm);

// The hand of a player as it lies now.
HandLayout handLayout(const CGameManager& gm, int player);

}  // namespace GameTurn
