#pragma once
#include <cstdint>

#include "rules/CGameCard.h"

// One player's side of a game: the hand, the captured cards by kind, the scores and the
// counters behind the multipliers. Tags are turned into pics through the game's CGameCard
// only; the forms without a deck read the deck of the game the table shows. The table
// view reads the members directly and the tests also write them, so every operation works from
// them as they stand and keeps no copy or count of its own beside them.
class CGamePlayer {
public:
    struct OwnCard {
        int tag;               // -1 never filled, 0..50 a card, 51..999 a bomb dummy, 1000 played
        int same_month_count;  // cards of this month in the hand, itself included
        int match_slot;        // floor slot of the same month, -1 none
        int play_kind;         // 0 plain, 1 three of a month, 2 four not yet reported,
                               // 3 four reported, 4 bonus card, 5 bomb dummy
        bool operator==(const OwnCard&) const = default;
    };
    struct GainCard {
        int tag;
        int value;
        bool operator==(const GainCard&) const = default;
    };

    // How many places each captured list has, by kind (bright, animal, ribbon, junk).
    static constexpr int kGainSize[4] = {5, 10, 10, 28};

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
    bool first_turn;

    CGamePlayer() { init(); }
    bool operator==(const CGamePlayer&) const = default;

    int init();

    int cplayer_set_tag_to_own(int tag, int place);
    void cplayer_remove_tag_to_own(int place);
    int cplayer_get_own_card_count() const { return own_count; }
    int getOwnValue(int place, int field) const;
    int cplayer_set_card_info(bool isTurn);
    int cplayer_set_card_info(bool isTurn, const CGameCard& deck);

    int insert_card_kwang(int tag, int value) { return insert_gain(gain_kwang, tag, value); }
    int insert_card_ten(int tag, int value) { return insert_gain(gain_ten, tag, value); }
    int insert_card_line(int tag, int value) { return insert_gain(gain_line, tag, value); }
    int insert_card_pi(int tag, int value) { return insert_gain(gain_pi, tag, value); }

    int getDeletePiIndex(int n) const;
    int delete_card_pi(int n);
    bool arrangePi();
    int get_pi_count(bool weighted, int stopTag) const;
    int _get_count_getcard(int kind, bool weighted, int stopTag) const;
    int _get_tag_last_pi() const;
    int getGainValue(int kind, int place, int field) const;

    // One kind's reading of the captured piles, as the writing scorers below would store it and
    // answer it: the views read scores through these and leave the members as the rules last
    // wrote them.
    struct KindScore {
        int count;    // cards of the kind (junk: weighted)
        int score;    // the points of the count, sets apart
        int sets[3];  // the set members after the reading: ribbons red, blue, grass; animals the birds
        int points;   // what get_score_by_type answers
    };
    KindScore read_score(int kind) const;
    int read_game_score() const;
    // get_game_multi() against the piles as they lie now rather than as last scored.
    int read_game_multi(const CGamePlayer* other, int nagari, bool withoutGobak) const;

    int get_eff_gwang() const;
    int get_score_gwang();
    int get_score_ten();
    int get_score_line();
    int get_score_pi();
    int get_game_score();
    int get_score_by_type(int kind);
    int get_game_multi(const CGamePlayer* other, int nagari, bool withoutGobak) const;

    // The hand sorted by key ascending: cards by pic, then dummies by tag, then played places,
    // and a never-filled place last; places of equal keys keep their order.
    void arrange_own();
    void arrange_own(const CGameCard& deck);

private:
    friend class CGameManager;

    int game_multi(int scoreKwang, int countTen, int scorePi, const CGamePlayer* other, int nagari,
                   bool withoutGobak) const;
    // cplayer_set_card_info() with the floor's slot of each month already found: the turn
    // check refreshes both hands against one floor.
    int set_card_info(bool isTurn, const int (&monthSlot)[12], const CGameCard& deck);
    // Stores into the first place of a list whose tag is -1: the place, -1 when it is full.
    template <int N>
    static int insert_gain(GainCard (&list)[N], int tag, int value) {
        for (int place = 0; place < N; ++place) {
            if (list[place].tag != -1) continue;
            list[place] = {tag, value};
            return place;
        }
        return -1;
    }
};
