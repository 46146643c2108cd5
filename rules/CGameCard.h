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

// a when c holds, else b, by arithmetic: for choices on card data, which no branch predictor
// can guess.
inline int pickIf(bool c, int a, int b) { return b ^ ((a ^ b) & -static_cast<int>(c)); }

inline bool isBonusPic(int pic) { return static_cast<unsigned>(pic - 48) < 3u; }
inline bool isMonthPic(int pic) { return pic >= 0 && pic < 48; }

// The deck with its draw cursor and the floor ("badak"): process-wide, reset at every game.
class CGameCard {
public:
    struct JokboInfo {
        int state;  // 0 open, 1 one owner so far, 2 completed and shown, -2 split, -1 split and shown
        int owner;
        int count;
        int alert;  // 1 one card missing, 2 complete; cleared once shown
    };

    int card_pic[CARD_COUNT] = {};
    int badak[BADAK_SLOTS][BADAK_PLACES] = {};
    int badak_ppuk_owner[BADAK_SLOTS] = {};
    JokboInfo jokbo_info[4] = {};  // 0 hong-dan, 1 cheong-dan, 2 cho-dan, 3 godori
    int card_cursor = 0;
    bool out_card_unit[12] = {};
    int shuffle_count = 0;

    // Inline and without a guard: the hands ask for the deck at every refresh and sort.
    static CGameCard* GetInstance() { return &instance_; }

    void init_game();
    void suffle_card();

    int move_card_cursor();
    int get_card_cursor() const { return card_cursor; }
    int get_next_card_index() const;
    int get_pic_by_tag(int tag) const {
        return static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT) ? card_pic[tag] : -1;
    }
    bool isBonusCard(int tag) const { return isBonusPic(card_pic[tag]); }

    int get_tag_on_badak(int slot, int place) const { return badak[slot][place]; }
    int get_pic_on_badak(int slot, int place) const { return get_pic_by_tag(badak[slot][place]); }
    int get_empty_badak() const { return lowestSlot(empty_slots()); }
    int get_empty_badak_array(int slot) const;
    // get_empty_badak_array() of a slot 0..11 as the floor's writers left it, for the
    // operations: they keep the places and their index in step, and need not look at badak.
    int get_free_place(int slot) const { return free_place(slot); }
    int set_tag_to_badak(int tag, int slot) {
        if (slot < 0) {
            const int empty = get_empty_badak();
            if (empty >= 0) put(empty, 0, tag);
            return empty;
        }
        if (slot >= BADAK_SLOTS) return -1;
        const int place = free_place(slot);
        if (place >= 0) put(slot, place, tag);
        return place;
    }
    // The deal's floor cards: tags top, top - 1, ... on place 0 of slots first .. first +
    // count - 1, which are empty, as in a new game. Their indexes are set outright.
    void deal_to_empty_slots(int first, int top, int count);
    int remove_tag_on_badak(int slot, int place) {
        const int tag = badak[slot][place];
        put(slot, place, -1);
        return tag;
    }
    int get_count_badak_pos_card(int slot) const;
    int get_count_badak_pos_card_except_bonus(int slot) const;
    // Whether a lone card of month code `month` meets slot (0..11) by the count alone: the slot
    // empty, or holding one card of that month in place 0 and nothing else. Then meet_slot()
    // settles it without a branch on which. Place 0 empty or of the month, and no card past
    // it: no bonus card either.
    bool meets_by_count(int slot, int month) const {
        const unsigned rows = (first_mask_[month & 15] | empty_slots()) >> slot;
        return (rows & 1u) & (filled_[slot] <= 1);
    }
    // A lone month card of month code `month` meets a slot that meets_by_count(): the card
    // there, if any, leaves the floor and its tag is returned; else the card is laid in place 0
    // and -1 returned.
    int meet_slot(int slot, int tag, int month) {
        const int floorTag = badak[slot][0];
        const unsigned take = filled_[slot];
        const unsigned bit = 1u << slot;
        // The slot leaves the row of its month for the empty ones, or the other way round.
        first_mask_[month] ^= bit;
        first_mask_[MONTH_NONE] ^= bit;
        follow_month_row(month);
        filled_[slot] = static_cast<unsigned char>(take ^ 1u);
        badak[slot][0] = pickIf(take, -1, tag);
        return floorTag;
    }
    // Whether a tag is the September cup, without a branch on whether it names a card at all.
    bool is_cup(int tag) const {
        const bool known = static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT);
        return known & (card_pic[pickIf(known, tag, 0)] == PIC_CUP);
    }
    bool isClean() const;
    int get_dest_badak(int tag, bool allowEmpty, int exceptSlot) const;
    // The slot whose place 0 holds each month (-1 none), the lowest one, as the floor's writers
    // keep it: a whole hand is matched against it at once.
    void get_month_slots(int (&slots)[12]) const;
    // The same by month code: rows 0..11 as above, rows 12..15 (no month) -1. Filled in place,
    // for the hand refresh to read directly.
    void get_month_code_slots(int (&slots)[16]) const;
    // Takes every card of a slot off the floor into tags (room for eight), highest place
    // first; returns how many there were.
    int take_badak_slot(int slot, int* tags);
    int move_badak_card(int toSlot, int fromSlot);
    void set_arrange_badak_blank() {
        // Only a slot with its first place empty and its second taken closes up (a capture that
        // left one of two), and which those are is known without a look at the floor.
        const unsigned open = empty_slots() & slots_holding(1);
        if (open) close_up(open);
    }

    // Month codes by tag, read by the hand refresh and the floor's writers, which slots begin
    // with which month (and the lowest of each) and which places of each slot hold a card:
    // kept in step with card_pic and badak by the operations here; code that writes either
    // directly calls this afterwards.
    void reindex();
    // The slots whose place 0 holds a card of the month code, a bit per slot.
    unsigned get_month_slot_mask(int code) const { return first_mask_[code & 15]; }
    // Whether the slots by month and what each slot holds agree with badak, for the
    // invariant checks.
    bool floor_index_matches() const;
    // Changes at every reindex(), so that what was worked out from the old codes is redone.
    unsigned get_index_generation() const { return index_generation_; }
    // Month code of a tag: 0..11 a month card, 12 a bonus card, 13 an empty or played place,
    // 14 a bomb dummy, 15 anything else (a tag out of range, or a card without a pic).
    int get_month_code(int tag) const {
        const unsigned index = static_cast<unsigned>(tag + 1);
        return month_code_[index < kCodeRows ? index : kCodeRows - 1];
    }

    void set_out_card_unit(int pic);
    bool is_out_card_unit(int pic) const;
    void setJokboInfo(int player, int kind, int value);
    // setJokboInfo() for `cards` cards of set 0..3 (a row of jokbo_info), found ahead and filed
    // for the player at once.
    void advance_jokbo(int set, int player, int cards);
    // The set a captured card of this kind and value advances, -1 none.
    static constexpr int jokbo_set(int kind, int value) {
        if (kind == KIND_TEN) return value == 1 ? 3 : -1;  // the birds make godori
        if (kind == KIND_LINE && value >= 1 && value <= 3) return value - 1;
        return -1;
    }

    static constexpr int MONTH_BONUS = 12, MONTH_NONE = 13, MONTH_DUMMY = 14, MONTH_OTHER = 15;

private:
    CGameCard();
    // The one deck, built before main() runs: nothing asks for it while statics are built.
    static CGameCard instance_;

    // Row tag + 1 for tags -1 .. 1000; the last row stands for every other tag.
    static constexpr unsigned kCodeRows = TAG_PLAYED + 3;
    signed char month_code_[kCodeRows];
    unsigned index_generation_ = 0;
    // Slots by the month code of their place 0, a bit per slot (one row holds each slot): the
    // flip's destination without a walk over the floor. Row MONTH_NONE holds the empty slots.
    unsigned first_mask_[16] = {};
    unsigned empty_slots() const { return first_mask_[MONTH_NONE]; }

    // ---- the hands' floor index ----
    // The lowest slot of each row of first_mask_, -1 for none: where a month's hand cards match,
    // read by every hand refresh. Kept with first_mask_ by its writers (put(), meet_slot(),
    // take_badak_slot(), deal_to_empty_slots()) and rebuilt with it by index_floor() and
    // index_empty_floor(). Only rows 0..11 are read; the rows of no month are left as their
    // writers leave them, and get_month_code_slots() answers -1 for them.
    int month_slot_[16] = {};
    // The row of first_mask_ for the tag in a slot's place 0: a slot is empty when that tag is
    // negative, whatever its value; a tag there that is no card (a played place's, say) is in
    // no month's row and not in the empty one either.
    int floor_code(int tag) const {
        const int code = get_month_code(tag);
        return tag < 0 ? MONTH_NONE : pickIf(code == MONTH_NONE, MONTH_OTHER, code);
    }
    // Keeps a row of month_slot_ in step after its row of first_mask_ changed.
    void follow_month_row(int code) { month_slot_[code] = lowestSlot(first_mask_[code]); }

    // ---- what each slot holds: kept by every floor write through put(), rebuilt by
    // index_floor() (from reindex() and suffle_card()) and index_empty_floor() (from
    // init_game()) ----
    // Places holding a card, a bit per place, and of those the bonus cards: counts, free
    // places and a slot's cards without a walk over its eight places, and whether the floor
    // is clean from twelve bytes.
    unsigned char filled_[BADAK_SLOTS] = {};
    unsigned char bonus_[BADAK_SLOTS] = {};

    void index_floor();
    // index_floor() for a floor known to be empty: what a new game starts from.
    void index_empty_floor();
    // suffle_card() without the floor's index, which the caller redoes as it knows the floor.
    void shuffle_deck();
    // The lowest slot of a mask of slots, -1 for none: a sentinel bit above the slots rather
    // than a branch on a random floor.
    static int lowestSlot(unsigned slots) {
        const int slot = __builtin_ctz(slots | 1u << 31);
        return slot == 31 ? -1 : slot;
    }
    // Moves place 1 of each slot in open to its empty place 0.
    void close_up(unsigned open);
    // The lowest free place of a slot as the writers know it, -1 when all eight are taken.
    int free_place(int slot) const {
        const unsigned free = ~static_cast<unsigned>(filled_[slot]) & 0xFFu;
        return free ? __builtin_ctz(free) : -1;
    }
    // The slots whose given place holds a card, a bit per slot: bit 0 of each byte of
    // filled_ gathered into one byte by a multiplication.
    unsigned slots_holding(int place) const {
        constexpr uint64_t kLowBits = 0x0101010101010101ULL;
        constexpr uint64_t kGather = 0x0102040810204080ULL;
        uint64_t low;
        uint32_t high;
        static_assert(sizeof(filled_) == sizeof(low) + sizeof(high));
        std::memcpy(&low, filled_, sizeof(low));
        std::memcpy(&high, filled_ + sizeof(low), sizeof(high));
        const uint64_t first = ((low >> place) & kLowBits) * kGather >> 56;
        const uint64_t last = ((static_cast<uint64_t>(high) >> place) & kLowBits) * kGather >> 56;
        return static_cast<unsigned>(first | last << 8);
    }
    // Writes one place of the floor, keeping every index of it in step. Place 0 also moves the
    // slot between the rows by month, by masks rather than a branch on the place.
    void put(int slot, int place, int tag) {
        const int code = floor_code(tag);
        const unsigned bit = 1u << place;
        const unsigned card = bit & -static_cast<unsigned>(tag >= 0);
        const unsigned bonus = bit & -static_cast<unsigned>(code == MONTH_BONUS);
        filled_[slot] = static_cast<unsigned char>((filled_[slot] & ~bit) | card);
        bonus_[slot] = static_cast<unsigned char>((bonus_[slot] & ~bit) | bonus);
        const unsigned first = (1u << slot) & -static_cast<unsigned>(place == 0);
        const int was = floor_code(badak[slot][0]);
        first_mask_[was] &= ~first;
        follow_month_row(was);
        first_mask_[code] |= first;
        follow_month_row(code);
        badak[slot][place] = tag;
    }
};
