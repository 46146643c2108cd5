#pragma once
#include <cstdint>
#include <cstring>

// Card kinds of card_kind_table.
enum CardKindCode { KIND_KWANG = 0, KIND_TEN = 1, KIND_LINE = 2, KIND_PI = 3 };

struct CardKind {
    int kind;   // 0 bright, 1 animal, 2 ribbon, 3 junk
    int value;  // bright: 1 rain; animal: 1 bird, 2 cup; ribbon: set 1..3; junk: how many it counts
};

// Kind and value of every pic, four pics per month, then the three bonus cards.
inline constexpr CardKind card_kind_table[51] = {
    {0, 0}, {2, 1}, {3, 1}, {3, 1},  // January
    {1, 1}, {2, 1}, {3, 1}, {3, 1},  // February
    {0, 0}, {2, 1}, {3, 1}, {3, 1},  // March
    {1, 1}, {2, 3}, {3, 1}, {3, 1},  // April
    {1, 0}, {2, 3}, {3, 1}, {3, 1},  // May
    {1, 0}, {2, 2}, {3, 1}, {3, 1},  // June
    {1, 0}, {2, 3}, {3, 1}, {3, 1},  // July
    {0, 0}, {1, 1}, {3, 1}, {3, 1},  // August
    {1, 2}, {2, 2}, {3, 1}, {3, 1},  // September
    {1, 0}, {2, 2}, {3, 1}, {3, 1},  // October
    {0, 0}, {3, 2}, {3, 1}, {3, 1},  // November
    {0, 1}, {1, 0}, {2, 0}, {3, 2},  // December
    {3, 2}, {3, 2}, {3, 3},          // bonus cards
};

inline constexpr int CARD_COUNT = 51;
inline constexpr int PIC_CUP = 32;  // the September cup: an animal or a double junk
inline constexpr int TAG_DUMMY_FIRST = 51;
inline constexpr int TAG_DUMMY_LAST = 999;
inline constexpr int TAG_PLAYED = 1000;
inline constexpr int BADAK_SLOTS = 12;
inline constexpr int BADAK_PLACES = 8;

inline bool isBonusPic(int pic) { return static_cast<unsigned>(pic - 48) < 3u; }
inline bool isMonthPic(int pic) { return static_cast<unsigned>(pic) < 48u; }

// The deck with its draw cursor and the floor ("badak") of one game, reset at every game; each
// CGameManager owns one. The members are the whole state: the table view and the tests write
// them directly, so every operation reads them afresh and keeps nothing beside them.
class CGameCard {
public:
    struct JokboInfo {
        int state;  // 0 open, 1 one owner so far, 2 completed and shown, -2 split, -1 split and shown
        int owner;
        int count;
        int alert;  // 1 one card missing, 2 complete; cleared once shown
        bool operator==(const JokboInfo&) const = default;
    };

    int card_pic[CARD_COUNT] = {};
    int badak[BADAK_SLOTS][BADAK_PLACES] = {};
    int badak_ppuk_owner[BADAK_SLOTS] = {};
    JokboInfo jokbo_info[4] = {};  // 0 hong-dan, 1 cheong-dan, 2 cho-dan, 3 godori
    int card_cursor = 0;
    bool out_card_unit[12] = {};
    int shuffle_count = 0;

    CGameCard() = default;
    bool operator==(const CGameCard&) const = default;

    // The deck of the game the table shows (CGameManager::GetInstance()).
    static CGameCard* GetInstance();

    // A new game's deck: the floor cleared, the stock full and shuffled from a generator state
    // seeded already (CGameManager::seed_draws).
    void init_game(long long& random);
    // A new order of the whole stock, drawn from `random`; the form without one is seeded as
    // the table's game seeds its shuffle (its world's clock and this deck's shuffle count).
    void suffle_card();
    void suffle_card(long long& random);

    int move_card_cursor() { return card_cursor--; }
    int get_card_cursor() const { return card_cursor; }
    int get_next_card_index() const { return get_pic_by_tag(card_cursor); }
    int get_pic_by_tag(int tag) const {
        // Position 0 is read for a tag of no card, so that the answer is a choice between two
        // values rather than a branch on how random the hands and the floor are.
        const bool card = static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT);
        const int pic = card_pic[card ? tag : 0];
        return card ? pic : -1;
    }
    bool isBonusCard(int tag) const { return isBonusPic(card_pic[tag]); }
    // The month 0..11 of the card a tag names, -1 for a bonus card and for anything that is no
    // card (an empty or played place, a dummy, a damaged pic).
    int get_month_of_tag(int tag) const {
        const int pic = get_pic_by_tag(tag);
        return isMonthPic(pic) ? pic >> 2 : -1;
    }

    int get_tag_on_badak(int slot, int place) const { return badak[slot][place]; }
    int get_pic_on_badak(int slot, int place) const { return get_pic_by_tag(badak[slot][place]); }
    int get_empty_badak() const;
    int get_empty_badak_array(int slot) const;
    int set_tag_to_badak(int tag, int slot);
    int remove_tag_on_badak(int slot, int place) {
        const int tag = badak[slot][place];
        badak[slot][place] = -1;
        return tag;
    }
    int get_count_badak_pos_card(int slot) const;
    int get_count_badak_pos_card_except_bonus(int slot) const;
    bool isClean() const;
    int get_dest_badak(int tag, bool allowEmpty, int exceptSlot) const;
    // The lowest slot whose place 0 holds a card of each month, -1 none: where a hand's cards
    // match, as get_dest_badak(tag, false, -1) finds it.
    void get_month_slots(int (&slots)[12]) const;
    // Takes every card of a slot off the floor into tags (room for eight), highest place
    // first; returns how many there were.
    int take_badak_slot(int slot, int* tags);
    int move_badak_card(int toSlot, int fromSlot);
    void set_arrange_badak_blank();

    void set_out_card_unit(int pic);
    bool is_out_card_unit(int pic) const;
    void setJokboInfo(int player, int kind, int value);
    // The set a captured card of this kind and value advances, -1 none.
    static constexpr int jokbo_set(int kind, int value) {
        if (kind == KIND_TEN) return value == 1 ? 3 : -1;  // the birds make godori
        if (kind == KIND_LINE && value >= 1 && value <= 3) return value - 1;
        return -1;
    }
};
