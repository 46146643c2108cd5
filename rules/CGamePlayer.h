#pragma once
#include <cstdint>

#include "rules/CGameCard.h"

// One player's side of a game: the hand, the captured cards by kind, the scores and the
// counters behind the multipliers. Tags are turned into pics through CGameCard only.
// The captured lists are read directly by the table, but changed only through the operations
// below, which keep running counts of them so that scoring needs no walk over the lists.
class CGamePlayer {
public:
    struct OwnCard {
        int tag;               // -1 never filled, 0..50 a card, 51..999 a bomb dummy, 1000 played
        int same_month_count;  // cards of this month in the hand, itself included
        int match_slot;        // floor slot of the same month, -1 none
        int play_kind;         // 0 plain, 1 three of a month, 2 four not yet reported,
                               // 3 four reported, 4 bonus card, 5 bomb dummy
    };
    struct GainCard {
        int tag;
        int value;
    };

    OwnCard own[10];
    GainCard gain_kwang[5];
    GainCard gain_ten[10];
    GainCard gain_line[10];
    GainCard gain_pi[28];
    int score_kwang, count_kwang;
    int score_ten, count_ten;
    int score_line, count_line;
    int score_pi, count_pi;
    int score_hongdan, score_cheongdan, score_chodan;
    int score_godori;
    int own_count;
    int go_score;
    int score;
    int go_count;
    int shake_count;
    int bbuk_count;
    int bbuk_streak;
    int president_multi;
    bool bak_mark[4];  // written by the table view: gwangbak, meongbak, pibak, gobak
    bool first_turn;

    CGamePlayer() { init(); }

    int init();

    int cplayer_set_tag_to_own(int tag, int place);
    void cplayer_remove_tag_to_own(int place);
    int cplayer_get_own_card_count() const { return own_count; }
    int getOwnValue(int place, int field) const;
    int cplayer_set_card_info(bool isTurn);

    int insert_card_kwang(int tag, int value);
    int insert_card_ten(int tag, int value);
    int insert_card_line(int tag, int value);
    int insert_card_pi(int tag, int value);

    int getDeletePiIndex(int n) const;
    int delete_card_pi(int n);
    bool arrangePi();
    int get_pi_count(bool weighted, int stopTag) const;
    int _get_count_getcard(int kind, bool weighted, int stopTag) const;
    int _get_tag_last_pi() const;
    int getGainValue(int kind, int place, int field) const;

    int get_eff_gwang() const;
    int get_score_gwang();
    int get_score_ten();
    int get_score_line();
    int get_score_pi();
    int get_game_score();
    int get_score_by_type(int kind);
    int get_game_multi(const CGamePlayer* other, int nagari, bool withoutGobak) const;

private:
    friend class CGameManager;

    // The hand refresh with the floor's slots by month code already found (both hands share
    // one floor).
    int set_card_info(bool isTurn, const int (&monthSlot)[16]);
    // Whether the hand is still exactly what the last refresh wrote.
    bool matches_refresh() const;
    // The hand sort moved place i to rank[i]: a refreshed hand stays refreshed.
    void follow_arrange(const int (&rank)[12]);

    // The hand as the last refresh left it, with its month codes: a hand that nobody touched
    // since (the waiting player's, at every other turn) only needs its floor slots again.
    // Compared in full, so a hand written directly is refreshed from scratch. A card played
    // and the sort after it are carried into it as they happen, so the player on turn keeps
    // it too.
    OwnCard refreshed_[10] = {};
    int refreshed_codes_[10] = {};
    unsigned refreshed_generation_ = 0;
    bool refreshed_plain_ = false;  // no four of a month, so the turn does not matter
    // Cards played since the last refresh, four bits per month code as in the refresh, and
    // the top bit once any place was played.
    uint64_t played_since_ = 0;

    // ---- Running indexes of the captured lists ----
    // The lists change only through insert_gain(), delete_card_pi() and arrangePi(), which keep
    // these in step; init() clears them with the lists.

    // The second tally a card counts in, after the count of its kind (rows 0..3 by kind).
    enum TallyRow {
        kTallyRain = 4,   // the rain bright
        kTallyBirds,      // animals that are birds
        kTallySet1,       // ribbons of sets 1..3
        kTallySet2,
        kTallySet3,
        kTallyPiWeight,   // junk by how many it counts
        kTallySink,       // cards that count nowhere else
        kTallyRows
    };
    // The second tally of a card by kind and value (0..3; any other value as 0).
    static constexpr signed char second_tally_[4][4] = {
        {kTallySink, kTallyRain, kTallySink, kTallySink},
        {kTallySink, kTallyBirds, kTallySink, kTallySink},
        {kTallySink, kTallySet1, kTallySet2, kTallySet3},
        {kTallyPiWeight, kTallyPiWeight, kTallyPiWeight, kTallyPiWeight},
    };
    // Places each list has, by kind.
    static constexpr unsigned gain_places_[4] = {0x1Fu, 0x3FFu, 0x3FFu, 0xFFFFFFFu};
    // Cards (tag >= 0) by tally row: the scores are arithmetic on these.
    int tally_[kTallyRows] = {};
    // Places of each list, by kind, whose tag is not -1: an insert takes the lowest clear bit.
    unsigned gain_taken_[4] = {};
    // Junk places holding a card, by the card's value 1..3 (row 0 any other value): the card to
    // hand over is the highest bit of one row, the last junk card the highest of them all.
    unsigned pi_by_value_[4] = {};

    // Files a card into the list of `kind` (0..3) at its lowest free place, -1 when full.
    int insert_gain(int kind, int tag, int value);
    unsigned pi_cards() const { return pi_by_value_[0] | pi_by_value_[1] | pi_by_value_[2] | pi_by_value_[3]; }
    // Rebuilds the junk masks for places first..end-1, after the cards there moved; the places
    // from `end` on are empty.
    void index_pi_places(int first, int end);
};

// Inline: every capture runs it, on a kind the caller has just looked up.
inline int CGamePlayer::insert_gain(int kind, int tag, int value) {
    const unsigned free = ~gain_taken_[kind] & gain_places_[kind];
    if (free == 0) return -1;
    const int place = __builtin_ctz(free);
    GainCard* const lists[4] = {gain_kwang, gain_ten, gain_line, gain_pi};
    lists[kind][place] = {tag, value};
    // Which list and value a card is, and whether it is one, are as random as the game: the
    // indexes take every card by arithmetic, counting nothing for a tag that is no card.
    const unsigned bit = 1u << place;
    gain_taken_[kind] |= bit & -static_cast<unsigned>(tag != -1);
    const int card = tag >= 0;
    const int column = pickIf(static_cast<unsigned>(value) < 4u, value, 0);
    const bool junk = kind == KIND_PI;
    tally_[kind] += card;
    tally_[second_tally_[kind][column]] += card * pickIf(junk, value, 1);
    pi_by_value_[column] |= bit & -static_cast<unsigned>(card & junk);
    return place;
}
