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
    // Tallies of the captured lists (private below): rows 0..3 count the cards of each kind.
    enum TallyRow {
        kTallyRain = 4,  // the rain bright
        kTallyBirds,     // animals that are birds
        kTallySet1,      // ribbons of sets 1..3
        kTallySet2,
        kTallySet3,
        kTallyRows,
        // Past the tallies: what only a filing counts, for the manager, and leaves out of them.
        kFilingBonus = 15,  // bonus cards
    };
    // The tallies as one vector of byte counters, so that a card is counted in by one addition
    // (a list holds 28 cards at most). What the junk weighs is the sum of the values it was
    // filed with, any int, and is kept apart from them.
    typedef unsigned char Tallies __attribute__((vector_size(16)));
    // Everything that filing a card of one kind and value touches, worked out ahead: the
    // manager keeps one per pic, so that a capture looks up nothing else.
    struct GainRow {
        alignas(16) unsigned char adds[16];  // what it adds to each tally row
        uint64_t places;                     // its list's bits in the mask of taken places
        int kind;
        int value;
        int weight;  // what it adds to the junk's weight: its value as junk, else 0
        int first;   // the bit of its list's place 0 in that mask
        int pi_row;  // its row of the junk places by value
    };
    // Where each list's places lie in the mask of taken places, and how many it has.
    static constexpr int kGainFirst[4] = {0, 5, 15, 25};
    static constexpr int kGainSize[4] = {5, 10, 10, 28};
    // The row of the junk places by value that junk of this value goes to.
    static constexpr int pi_row_of(int value) { return static_cast<unsigned>(value) < 4u ? value : 0; }
    static constexpr GainRow gain_row(int kind, int value) {
        const int column = pi_row_of(value);
        // The second tally row of each kind and value, after the count of its kind; -1 none.
        constexpr int second[4][4] = {
            {-1, kTallyRain, -1, -1},
            {-1, kTallyBirds, -1, -1},
            {-1, kTallySet1, kTallySet2, kTallySet3},
            {-1, -1, -1, -1},
        };
        const bool junk = kind == KIND_PI;
        GainRow row{};
        row.adds[kind] = 1;
        if (second[kind][column] >= 0) row.adds[second[kind][column]] = 1;
        row.places = ((uint64_t{1} << kGainSize[kind]) - 1) << kGainFirst[kind];
        row.kind = kind;
        row.value = value;
        row.weight = junk ? value : 0;
        row.first = kGainFirst[kind];
        row.pi_row = junk ? column : 4;
        return row;
    }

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

    // A new game's hand: the tags of places 0..9 of a hand fresh from init(), written as ten
    // cplayer_set_tag_to_own() calls would write them, at once.
    void deal_hand(const int (&tags)[10]);
    // Whether the hand is as init() left it: no place filled, refreshed or sorted since.
    bool fresh_from_init() const;

    // The hand refresh with the floor's slots already found (both hands share one floor).
    int set_card_info(bool isTurn, const int (&slotOf)[16]);
    // Refreshes both hands against one floor, the one of player `turn` as on turn: the month
    // each reports, -1 none. One call for the two, so that both refreshes inline into it.
    static void refresh_hands(CGamePlayer (&hands)[2], int turn, int (&reported)[2]);
    // The refresh of a hand the last one says nothing about: the first of a game, a hand
    // written directly or past what the hand operations carry along, or one with a four of a
    // month. Kept out of line so that the common refresh stays small.
    [[gnu::noinline]] int refresh_from_scratch(bool isTurn, const int (&monthSlot)[16]);
    // Whether the hand is still exactly what the hand operations, the refresh and the sort
    // last wrote: anything else was written directly since.
    bool matches_last_own() const;
    // Writes a place's count and kind into the hand and into its last written copy alike.
    void write_count_and_kind(int place, int count, int kind);
    // A card was written into a place of a plain hand: the next refresh carries it in or
    // starts from scratch. Out of line, as the deal writes its hands before any refresh.
    [[gnu::noinline]] void carry_card_in(int place);
    // Marks the places holding a month code for the next refresh to redo; a code that is no
    // month marks none.
    void redo_month(int code);
    // The places the next refresh redoes, a bit per place, clearing their marks.
    unsigned take_redo_places();
    // The hand sort from scratch: cards by pic, then dummies by tag, then played places; a
    // never-filled place goes last. Out of line, so that the single move stays small.
    [[gnu::noinline]] void arrange_by_rank();
    // The full hand sort moved place i, whose sort key was keys[i], to rank[i]: the caches
    // by place move with it, and the next sort starts from this order.
    void follow_arrange(const int (&rank)[12], const int (&keys)[10]);
    // The hand sort when at most one place was written since the last sort: that place moves
    // to its rank among the others, which are still in order. False when a full sort is needed.
    bool arrange_by_one_move();
    // Where place `from` goes in the single move, its key among the others as the last sort
    // left them.
    int sorted_rank(int from) const;
    // Moves one place of a hand that matches its copy to another, the places between
    // shifting by one towards the gap.
    void move_place(int from, int to);
    // Where a tag goes in the hand sort: cards by pic, then dummies by tag, then played places;
    // a never-filled place goes last.
    static int sort_key(const CGameCard& deck, int tag);

    // ---- hand refresh and sort caches, kept by the hand operations, refresh and sort ----
    // own[] as the last of the hand operations, the refresh and the sort wrote it. Every one of
    // them writes it with the hand and the sort moves it with the hand, so a hand that differs
    // in any field was written directly since: the refresh and the sort then start from
    // scratch. Compared a place (four ints) at a time, and aligned so that the comparison reads
    // each place of it straight from memory.
    alignas(16) OwnCard last_own_[10] = {};
    // The month code of each place as of the last refresh, with the cards played or filled
    // since carried in: a hand that nobody touched (the waiting player's, at every other turn)
    // only needs its floor slots again. The codes are bytes in a row of sixteen, so that the
    // places of one month are found a word at a time; the six past the hand match no code. The
    // top bit of a byte (kRedo) marks a place whose count and kind the next refresh redoes:
    // those played or filled since the last one and the places of their months, set by the
    // removal and the filling of a place and taken by the refresh. Kept in the code so that it
    // moves with the place in the sort.
    static constexpr int kCodeBits = 0x7F, kRedo = 0x80;
    uint8_t place_codes_[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    // Whether any place carries a kRedo mark: only a hand that played or drew since its last
    // refresh has some, so the other skips gathering them. Set with the marks, cleared by the
    // refresh.
    bool redo_pending_ = false;
    // Places whose key (as the last sort left it) is below a played place's, held cards and
    // dummies: they lead the sorted hand. Counted by the full sort, kept by the single move.
    uint8_t held_places_ = 0;
    // Sort keys by place as the last sort left them, moved with the hand: the hand operations
    // mark the places they write, whose keys the next sort works out. Apart from the hand so
    // that the single move compares them a vector at a time; the last two keys are above every
    // key.
    static constexpr int kSortKeyClamp = 1 << 26;
    int sort_keys_[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kSortKeyClamp + 1, kSortKeyClamp + 1};
    // The deck generation the codes of the last refresh belong to.
    unsigned refreshed_generation_ = 0;
    // No four of a month and no slot on an empty place, so the turn does not matter and a
    // place's slot is the floor's row of its month code.
    bool refreshed_plain_ = false;
    // Cards in the hand by month code as they are now, which the refresh redoes the marked
    // places from. Kept by the removal and the filling of a place, the counts built by the
    // refresh from scratch; the rows past the months are what a bonus card and the empty
    // places count, and never change.
    int month_cards_[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    // Places written by the hand operations since the last sort, and the deck generation the
    // sort keys belong to: one written place is a single move, anything else a full sort.
    unsigned moved_since_sort_ = 0;
    unsigned sort_generation_ = 0;

    // ---- Running indexes of the captured lists ----
    // The lists change only through the filing below, delete_card_pi() and arrangePi(), which
    // keep these in step; init() clears them with the lists.

    // Cards (tag >= 0) by tally row: the scores are arithmetic on these.
    Tallies tally_ = {};
    // Places of all four lists whose tag is not -1, each list at its kGainFirst bit: a card
    // goes to the lowest clear bit of its list.
    uint64_t gain_taken_ = 0;
    // Junk places holding a card, by the card's value 1..3 (row 0 any other value; row 4 takes
    // the other kinds' bits, so that filing needs no test), as bits of the mask of taken places
    // (pi_places() has them by place): the card to hand over is the highest bit of one row, the
    // last junk card the highest of rows 0..3.
    uint64_t pi_by_value_[5] = {};
    // Counts the changes to tally_ (every filing, every card handed over, and init()), and the
    // count at which get_game_score() last worked out the kind scores, with their sum: the score
    // is asked for after every step, but most steps leave the player's tallies as they were. The
    // kind scores are written only by the scoring functions and init(), from tally_ and
    // pi_weight_ alone (which change together), so an unchanged count means they already hold
    // what a rescoring would write.
    unsigned tally_changes_ = 0;
    unsigned scored_changes_ = ~0u;
    int scored_points_ = 0;
    // The values of the junk cards (tag >= 0) summed: what the junk counts for. Kept by the
    // same operations as tally_.
    int pi_weight_ = 0;

    // Cards filed one after another and counted in once, by finish_filing(): the taken places
    // and the counts stay in registers meanwhile, clear of the stores into the lists. The sets
    // a capture advances are read from `counted`. A card the tallies do not take (no card, or
    // no room) is taken out of tally_ at once, which finish_filing() alone writes otherwise.
    struct Filing {
        uint64_t open;     // the places free as the cards filed so far leave them: ~gain_taken_
        Tallies counted;   // what the cards filed so far add by their rows
        int weight;        // and to the junk's weight
    };
    Filing start_filing() const { return {~gain_taken_, Tallies{}, 0}; }
    // A card of the filing that the tallies do not take.
    void uncount(const GainRow& row, const Tallies& adds) {
        tally_ -= adds & kTallied;
        pi_weight_ -= row.weight;
    }
    // The lanes of a Tallies that tally_ keeps: the rows, not what only a filing counts.
    static constexpr Tallies kTallied = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    static_assert(kTallyRows == 9);
    // Files a card by its row at the lowest free place of its list (gain_list(row.kind), which
    // the manager keeps by kind): the place, -1 when full.
    int file_into(Filing& filing, const GainRow& row, int tag, GainCard* list);
    // file_into() for a tag known to be a card's.
    int file_card_into(Filing& filing, const GainRow& row, int tag, GainCard* list);
    // file_into() for a negative tag: it takes a place (unless -1) but counts nowhere.
    int file_no_card(Filing& filing, const GainRow& row, int tag, GainCard* list);
    void finish_filing(const Filing& filing);
    // One card filed by its row: the place, -1 when full.
    int insert_gain(const GainRow& row, int tag);

    // The captured list of a kind, for the paths that file one card at a time.
    GainCard* gain_list(int kind) {
        switch (kind) {
            case KIND_KWANG: return gain_kwang;
            case KIND_TEN: return gain_ten;
            case KIND_LINE: return gain_line;
            default: return gain_pi;
        }
    }
    // The junk places whose tag is not -1, a bit per place.
    unsigned pi_taken() const {
        return static_cast<unsigned>(gain_taken_ >> kGainFirst[KIND_PI]) & ((1u << kGainSize[KIND_PI]) - 1);
    }
    // The junk places of a row of pi_by_value_, a bit per place.
    unsigned pi_places(int row) const { return static_cast<unsigned>(pi_by_value_[row] >> kGainFirst[KIND_PI]); }
    unsigned pi_cards() const {
        return static_cast<unsigned>((pi_by_value_[0] | pi_by_value_[1] | pi_by_value_[2] | pi_by_value_[3]) >>
                                     kGainFirst[KIND_PI]);
    }
    // Rebuilds the junk masks for places first..end-1, after the cards there moved; the places
    // from `end` on are empty.
    void index_pi_places(int first, int end);
};

// Inline: every capture runs it.
inline int CGamePlayer::file_card_into(Filing& filing, const GainRow& row, int tag, GainCard* list) {
    Tallies adds;
    __builtin_memcpy(&adds, row.adds, sizeof(adds));
    filing.counted += adds;
    filing.weight += row.weight;
    const uint64_t free = filing.open & row.places;
    if (free == 0) [[unlikely]] {
        uncount(row, adds);
        return -1;
    }
    const uint64_t bit = free & -free;
    filing.open ^= bit;
    const int place = __builtin_ctzll(free) - row.first;
    list[place] = {tag, row.value};
    pi_by_value_[row.pi_row] |= bit;
    return place;
}

inline int CGamePlayer::file_into(Filing& filing, const GainRow& row, int tag, GainCard* list) {
    if (tag >= 0) [[likely]]
        return file_card_into(filing, row, tag, list);
    Tallies adds;
    __builtin_memcpy(&adds, row.adds, sizeof(adds));
    filing.counted += adds;
    filing.weight += row.weight;
    uncount(row, adds);
    return file_no_card(filing, row, tag, list);
}

inline void CGamePlayer::finish_filing(const Filing& filing) {
    gain_taken_ = ~filing.open;
    tally_ += filing.counted & kTallied;
    pi_weight_ += filing.weight;
    tally_changes_ += 1;
}

inline int CGamePlayer::insert_gain(const GainRow& row, int tag) {
    Filing filing = start_filing();
    const int place = file_into(filing, row, tag, gain_list(row.kind));
    finish_filing(filing);
    return place;
}
