#pragma once
#include <cstdint>

class CGameManager;

// What one seat could know at a real table, taken from a game: its own hand, the floor, both
// captured piles, how many cards the stock and the other hand hold, the cards of the turn in
// play and the public flags. The other hand and the stock's order are never read; the cards in
// them are only the `unseen` set, which is whatever is not visible anywhere else. Every
// decision of the computer at levels 1 and up is made from this alone, so a game whose unseen
// cards were dealt differently yields the same view.
struct AiView {
    // The cards a player has captured, counted the way the scores count them.
    struct Pile {
        int kwang = 0;       // brights
        bool rain = false;   // the rain bright among them
        int ten = 0;         // animals (the cup when it counts as one)
        int birds = 0;       // the three godori birds
        int line = 0;        // ribbons
        int sets[3] = {};    // red, blue and grass ribbons
        int pi = 0;          // junk, weighted
        int pi_cards = 0;    // junk cards, a double junk counting once
        bool has[51] = {};   // which pics lie in the pile
    };

    int seat = 0;
    int other = 1;

    // Own hand, places 0 .. hand_count-1 (the rest are played).
    int hand_count = 0;
    int hand_pic[10] = {};   // -1 for a bomb dummy
    int hand_slot[10] = {};  // the floor slot of the card's month, -1 none
    int hand_same[10] = {};  // cards of the month in the hand
    int hand_kind[10] = {};  // the hand information's play kind

    // The floor: pics by slot and place (-1 empty), the month in each slot's place 0.
    int floor_pic[12][8] = {};
    int floor_month_count[12] = {};  // month cards in the slot
    int floor_bonus_count[12] = {};  // bonus cards lying in the slot
    int pile_owner[12] = {};         // who left a bbuk there, -1 none

    Pile pile[2];                    // by seat
    int score[2] = {};
    int go_count[2] = {};
    int go_score[2] = {};
    int shake_count[2] = {};
    int president_multi[2] = {};
    int bbuk_count[2] = {};
    int hand_cards[2] = {};          // cards each hand holds (dummies included)
    bool first_turn[2] = {};
    int stock_count = 0;
    int double_pi_choice = 0;
    int nagari = 0;
    int turn = 0;

    // The cards this seat cannot see: the other hand and the stock together.
    bool unseen[51] = {};
    int unseen_count = 0;
    int unseen_month[12] = {};  // unseen cards of each month
    int unseen_bonus = 0;

    // When a floor choice is pending for this seat: the slot and the two pics to choose from.
    int choice_slot = -1;
    int choice_pic[2] = {-1, -1};
    // The cards of the turn now in play (played, flipped, waiting for a choice), as pics.
    int in_play[12] = {};
    int in_play_count = 0;

    static AiView of(const CGameManager& gm, int seat);

    // The month of a pic, -1 for a bonus card or no card.
    static int monthOf(int pic) { return static_cast<unsigned>(pic) < 48u ? pic >> 2 : -1; }
};

// The pile as it would be with one more card; the cup counts as junk when asCupPi.
void addToPile(AiView::Pile& pile, int pic, bool asCupPi);
