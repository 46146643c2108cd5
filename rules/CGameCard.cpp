#include "rules/CGameCard.h"

#include <utility>

#include "app/Clock.h"
#include "rules/Random.h"

CGameCard::CGameCard() {
    month_code_[0] = MONTH_NONE;
    for (int tag = TAG_DUMMY_FIRST; tag <= TAG_DUMMY_LAST; ++tag) month_code_[tag + 1] = MONTH_DUMMY;
    month_code_[TAG_PLAYED + 1] = MONTH_NONE;
    month_code_[kCodeRows - 1] = MONTH_OTHER;
    reindex();
}

namespace {

// Month code of a pic, as get_month_code() answers for its tag.
constexpr int monthCodeOfPic(int pic) {
    return pic < 0 ? CGameCard::MONTH_OTHER : (pic < 48 ? pic >> 2 : CGameCard::MONTH_BONUS);
}

// The pics a shuffle deals out are 0..50, and their month codes are the pics over four: the
// bonus pics 48..50 come out as MONTH_BONUS too.
static_assert(48 >> 2 == CGameCard::MONTH_BONUS && (CARD_COUNT - 1) >> 2 == CGameCard::MONTH_BONUS);

}  // namespace

void CGameCard::reindex() {
    index_generation_ += 1;
    for (int tag = 0; tag < CARD_COUNT; ++tag)
        month_code_[tag + 1] = static_cast<signed char>(monthCodeOfPic(card_pic[tag]));
    index_floor();
}

namespace {

// Places of a slot that hold a card, and of those the bonus cards, a bit per place.
struct SlotBits {
    unsigned filled = 0, bonus = 0;
};

SlotBits slotBits(const CGameCard& deck, int slot) {
    SlotBits bits;
    for (int place = 0; place < BADAK_PLACES; ++place) {
        const int tag = deck.badak[slot][place];
        if (tag >= 0) bits.filled |= 1u << place;
        if (deck.get_month_code(tag) == CGameCard::MONTH_BONUS) bits.bonus |= 1u << place;
    }
    return bits;
}

}  // namespace

void CGameCard::index_empty_floor() {
    for (unsigned& mask : first_mask_) mask = 0;
    first_mask_[MONTH_NONE] = (1u << BADAK_SLOTS) - 1;
    for (int& slot : month_slot_) slot = -1;
    std::memset(filled_, 0, sizeof(filled_));
    std::memset(bonus_, 0, sizeof(bonus_));
}

void CGameCard::index_floor() {
    // A deck shuffled or reindexed over an empty floor needs no walk over the places.
    int every = -1;
    for (const int* place = &badak[0][0]; place != &badak[0][0] + BADAK_SLOTS * BADAK_PLACES; ++place)
        every &= *place;
    if (every == -1) {
        index_empty_floor();
        return;
    }
    for (unsigned& mask : first_mask_) mask = 0;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        first_mask_[floor_code(badak[slot][0])] |= 1u << slot;
        const SlotBits bits = slotBits(*this, slot);
        filled_[slot] = static_cast<unsigned char>(bits.filled);
        bonus_[slot] = static_cast<unsigned char>(bits.bonus);
    }
    for (int code = 0; code < 16; ++code) follow_month_row(code);
}

bool CGameCard::floor_index_matches() const {
    unsigned rows[16] = {};
    unsigned empty = 0;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        const int tag = badak[slot][0];
        rows[floor_code(tag)] |= 1u << slot;
        if (tag < 0) empty |= 1u << slot;
        const SlotBits bits = slotBits(*this, slot);
        if (bits.filled != filled_[slot] || bits.bonus != bonus_[slot]) return false;
    }
    if (empty != empty_slots()) return false;
    for (int code = 0; code < 16; ++code)
        if (rows[code] != first_mask_[code]) return false;
    for (int code = 0; code < 12; ++code)
        if (month_slot_[code] != lowestSlot(rows[code])) return false;
    return true;
}

CGameCard CGameCard::instance_;

void CGameCard::init_game() {
    // Slot by slot, as stores of a known size: the library's memset branches on the size.
    for (auto& slot : badak) std::memset(slot, -1, sizeof(slot));
    for (int& owner : badak_ppuk_owner) owner = -1;
    std::memset(jokbo_info, 0, sizeof(jokbo_info));
    card_cursor = CARD_COUNT - 1;
    for (bool& out : out_card_unit) out = false;
    shuffle_deck();
    index_empty_floor();
}

namespace {

__extension__ typedef unsigned __int128 Wide;

// A divisor with its magic number, 2^64 / n rounded up: with it a remainder by n is two
// multiplications instead of a division (exact for every 32-bit dividend).
struct Divisor {
    uint64_t magic;
    uint64_t n;
};

// The shuffle's divisors in the order it draws: 51 pics left, then 50, down to 1. Read from
// the table, the divisor is no counter of the loop that the compiler would widen to 128 bits.
constexpr auto draw_divisors = [] {
    struct Table {
        Divisor d[CARD_COUNT];
    } t{};
    for (int i = 0; i < CARD_COUNT; ++i) {
        const uint64_t n = static_cast<uint64_t>(CARD_COUNT - i);
        t.d[i] = {~0ULL / n + 1, n};
    }
    return t;
}();

uint32_t remainderBy(uint32_t a, const Divisor& d) {
    const uint64_t low = d.magic * a;
    return static_cast<uint32_t>((static_cast<Wide>(low) * d.n) >> 64);
}

}  // namespace

void CGameCard::suffle_card() {
    shuffle_deck();
    // The month codes are new: the floor's slots by month are worked out from them again.
    index_floor();
}

void CGameCard::shuffle_deck() {
    Random::setSeed(Clock::Now() + shuffle_count);
    shuffle_count += 1;
    // Each draw takes one of the pics still left; the last of those fills its place.
    int live[CARD_COUNT];
    for (int i = 0; i < CARD_COUNT; ++i) live[i] = i;
    // Three draws a round (51 is three seventeens): the loop's own counting was a fifth of it.
#pragma GCC unroll 3
    for (int i = 0; i < CARD_COUNT; ++i) {
        const uint32_t draw = static_cast<uint32_t>(Random::next());
        const int j = static_cast<int>(remainderBy(draw, draw_divisors.d[i]));
        card_pic[i] = live[j];
        live[j] = live[CARD_COUNT - 1 - i];
    }
    // Position 0 is the last card of the stock; a bonus card there would leave the last flip
    // without the month card that has to follow it.
    if (isBonusPic(card_pic[0])) {
        for (int i = 1; i < CARD_COUNT; ++i) {
            if (card_pic[i] < 48) {
                std::swap(card_pic[0], card_pic[i]);
                break;
            }
        }
    }
    // After the draws rather than with them: the codes are bytes, whose stores the compiler
    // must assume reach the random seed, and in one pass they go a vector at a time.
    for (int tag = 0; tag < CARD_COUNT; ++tag) month_code_[tag + 1] = static_cast<signed char>(card_pic[tag] >> 2);
    // What was worked out from the old codes is redone.
    index_generation_ += 1;
}

void CGameCard::deal_to_empty_slots(int first, int top, int count) {
    unsigned dealt = 0;
    for (int i = 0; i < count; ++i) {
        const int slot = first + i, tag = top - i;
        const int code = get_month_code(tag);
        badak[slot][0] = tag;
        filled_[slot] = 1;
        bonus_[slot] = code == MONTH_BONUS;
        first_mask_[code] |= 1u << slot;
        follow_month_row(code);
        dealt |= 1u << slot;
    }
    first_mask_[MONTH_NONE] &= ~dealt;
}

int CGameCard::move_card_cursor() { return card_cursor--; }

int CGameCard::get_next_card_index() const { return get_pic_by_tag(card_cursor); }

int CGameCard::get_empty_badak_array(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return -1;
    // What the writers know holds unless the place it names was filled directly: a test rig
    // fills the floor place by place through this before its reindex(), and is caught here.
    // A place cleared directly is not (the cached place is still empty): code that clears
    // places itself calls reindex() before the floor is written again. Otherwise the places
    // taken before the first free one are counted, without a branch per place.
    const int free = free_place(slot);
    if (free >= 0 && badak[slot][free] < 0) return free;
    int taken = 0;
    bool run = true;
    for (int place = 0; place < BADAK_PLACES; ++place) {
        run = run && badak[slot][place] >= 0;
        taken += run;
    }
    return taken < BADAK_PLACES ? taken : -1;
}

namespace {

// How many places of a slot a byte of place bits stands for: without a popcount instruction
// in the portable build, __builtin_popcount is a library call.
constexpr auto places_in_bits = [] {
    struct Table {
        signed char n[256];
    } t{};
    for (int bits = 1; bits < 256; ++bits) t.n[bits] = static_cast<signed char>(t.n[bits >> 1] + (bits & 1));
    return t;
}();

}  // namespace

int CGameCard::take_badak_slot(int slot, int* tags) {
    int* const places = badak[slot];
    const unsigned filled = filled_[slot];
    const int count = places_in_bits.n[filled];
    if (filled == 1) {
        // One card: most captures take a single card.
        tags[0] = places[0];
    } else if ((filled & (filled + 1)) == 0) {
        // The cards fill places 0 .. count - 1, as a slot fills: the places last one first, then
        // eight free ones, read from where the last card stands. One copy whatever the count, so
        // how many cards the slot held (as random as the game) decides no branch.
        int reversed[2 * BADAK_PLACES];
        for (int i = 0; i < BADAK_PLACES; ++i) reversed[i] = places[BADAK_PLACES - 1 - i];
        for (int i = BADAK_PLACES; i < 2 * BADAK_PLACES; ++i) reversed[i] = -1;
        std::memcpy(tags, reversed + BADAK_PLACES - count, BADAK_PLACES * sizeof(int));
    } else {
        // A hole between the cards: a choice took one of the first two and the floor has not
        // closed up yet.
        for (unsigned bits = filled; bits;) {
            const int place = 31 - __builtin_clz(bits);
            bits ^= 1u << place;
            *tags++ = places[place];
        }
    }
    // put(slot, 0, -1) with the empty place's month code known, and every other place emptied.
    const unsigned bit = 1u << slot;
    const int month = floor_code(places[0]);
    first_mask_[month] &= ~bit;
    follow_month_row(month);
    first_mask_[MONTH_NONE] |= bit;
    for (int place = 0; place < BADAK_PLACES; ++place) places[place] = -1;
    filled_[slot] = bonus_[slot] = 0;
    return count;
}

int CGameCard::get_count_badak_pos_card(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    return places_in_bits.n[filled_[slot]];
}

int CGameCard::get_count_badak_pos_card_except_bonus(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    return places_in_bits.n[filled_[slot] & ~bonus_[slot]];
}

bool CGameCard::isClean() const {
    // Asked after every capture: the place bits of all twelve slots at once.
    uint64_t low;
    uint32_t high;
    static_assert(sizeof(filled_) == sizeof(low) + sizeof(high));
    std::memcpy(&low, filled_, sizeof(low));
    std::memcpy(&high, filled_ + sizeof(low), sizeof(high));
    return (low | high) == 0;
}

int CGameCard::get_dest_badak(int tag, bool allowEmpty, int exceptSlot) const {
    const int month = get_month_code(tag);
    if (month >= 12) return -1;
    // The lowest slot of the month, else the lowest empty one.
    const unsigned open = static_cast<unsigned>(exceptSlot) < static_cast<unsigned>(BADAK_SLOTS)
                              ? ~(1u << exceptSlot)
                              : ~0u;
    // Both by masks rather than branches, which the random floor would mispredict.
    const unsigned match = first_mask_[month] & open;
    const unsigned empty = empty_slots() & open & -static_cast<unsigned>(allowEmpty && match == 0);
    return lowestSlot(match | empty);
}

void CGameCard::get_month_code_slots(int (&slots)[16]) const {
    // The lowest slot of a month, as get_dest_badak finds it, kept by the floor's writers.
    std::memcpy(slots, month_slot_, sizeof(slots));
    for (int code = MONTH_BONUS; code < 16; ++code) slots[code] = -1;
}

void CGameCard::get_month_slots(int (&slots)[12]) const {
    int rows[16];
    get_month_code_slots(rows);
    for (int month = 0; month < 12; ++month) slots[month] = rows[month];
}

int CGameCard::move_badak_card(int toSlot, int fromSlot) {
    // Only places 1..3 take a gathered card.
    const unsigned free = ~static_cast<unsigned>(filled_[toSlot]) & 0b1110u;
    if (!free) return -1;
    const int place = __builtin_ctz(free);
    put(toSlot, place, badak[fromSlot][0]);
    put(fromSlot, 0, -1);
    return place;
}

void CGameCard::close_up(unsigned open) {
    for (; open; open &= open - 1) {
        const int i = __builtin_ctz(open);
        put(i, 0, badak[i][1]);
        put(i, 1, -1);
    }
}

void CGameCard::set_out_card_unit(int pic) {
    // Every capture passes here: a pic of no month ors nothing into month 0 instead of branching.
    const bool month = static_cast<unsigned>(pic) < 48u;
    bool& out = out_card_unit[pickIf(month, pic >> 2, 0)];
    out = out | month;
}

bool CGameCard::is_out_card_unit(int pic) const {
    if (pic < 0 || pic > 47) return false;
    return out_card_unit[pic / 4];
}

void CGameCard::setJokboInfo(int player, int kind, int value) {
    const int set = jokbo_set(kind, value);
    if (set >= 0) advance_jokbo(set, player, 1);
}

void CGameCard::advance_jokbo(int set, int player, int cards) {
    JokboInfo& info = jokbo_info[set];
    if (info.state == 0) {
        info.owner = player;
        info.state = 1;
    } else if (info.state == 1) {
        // The other player's first card splits the set, and the rest of a split set counts nowhere.
        if (info.owner != player) {
            info.state = -2;
            return;
        }
    } else {
        return;
    }
    // The cards count one at a time: the alert is that of the last of two and three passed.
    const int before = info.count;
    info.count += cards;
    if (before < 3 && info.count >= 3) info.alert = 2;
    else if (before < 2 && info.count >= 2) info.alert = 1;
}
