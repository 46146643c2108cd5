#include "rules/CGameCard.h"

#include <cstdint>
#include <cstring>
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

void CGameCard::index_floor() {
    for (unsigned& mask : first_mask_) mask = 0;
    empty_mask_ = 0;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        const int tag = badak[slot][0];
        first_mask_[get_month_code(tag)] |= 1u << slot;
        if (tag < 0) empty_mask_ |= 1u << slot;
    }
}

bool CGameCard::floor_index_matches() const {
    unsigned rows[16] = {};
    unsigned empty = 0;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        const int tag = badak[slot][0];
        rows[get_month_code(tag)] |= 1u << slot;
        if (tag < 0) empty |= 1u << slot;
    }
    if (empty != empty_mask_) return false;
    for (int code = 0; code < 16; ++code)
        if (rows[code] != first_mask_[code]) return false;
    return true;
}

CGameCard* CGameCard::GetInstance() {
    static CGameCard instance;
    return &instance;
}

void CGameCard::init_game() {
    std::memset(badak, -1, sizeof(badak));
    for (int& owner : badak_ppuk_owner) owner = -1;
    std::memset(jokbo_info, 0, sizeof(jokbo_info));
    card_cursor = CARD_COUNT - 1;
    for (bool& out : out_card_unit) out = false;
    suffle_card();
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
        const int pic = live[j];
        card_pic[i] = pic;
        month_code_[i + 1] = static_cast<signed char>(pic >> 2);
        live[j] = live[CARD_COUNT - 1 - i];
    }
    // Position 0 is the last card of the stock; a bonus card there would leave the last flip
    // without the month card that has to follow it.
    if (isBonusPic(card_pic[0])) {
        for (int i = 1; i < CARD_COUNT; ++i) {
            if (card_pic[i] < 48) {
                std::swap(card_pic[0], card_pic[i]);
                std::swap(month_code_[1], month_code_[i + 1]);
                break;
            }
        }
    }
    // The month codes are new: what was worked out from the old ones, the floor's slots by
    // month among it, is redone.
    index_generation_ += 1;
    index_floor();
}

int CGameCard::move_card_cursor() { return card_cursor--; }

int CGameCard::get_next_card_index() const { return get_pic_by_tag(card_cursor); }


int CGameCard::get_empty_badak() const { return empty_mask_ ? __builtin_ctz(empty_mask_) : -1; }

int CGameCard::get_empty_badak_array(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return -1;
    for (int place = 0; place < BADAK_PLACES; ++place)
        if (badak[slot][place] < 0) return place;
    return -1;
}

int CGameCard::set_tag_to_badak(int tag, int slot) {
    if (slot < 0) {
        const int empty = get_empty_badak();
        if (empty < 0) return -1;
        set_first(empty, tag);
        return empty;
    }
    const int place = get_empty_badak_array(slot);
    if (place < 0) return -1;
    if (place == 0) set_first(slot, tag);
    else badak[slot][place] = tag;
    return place;
}

int CGameCard::remove_tag_on_badak(int slot, int place) {
    const int tag = badak[slot][place];
    if (place == 0) set_first(slot, -1);
    else badak[slot][place] = -1;
    return tag;
}

// The counts below run on every play over places filled at random: sums of comparisons
// rather than a branch per place.
int CGameCard::get_count_badak_pos_card(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    int count = 0;
    for (int place = 0; place < BADAK_PLACES; ++place) count += badak[slot][place] >= 0;
    return count;
}

int CGameCard::get_count_badak_pos_card_except_bonus(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    int count = 0;
    for (int place = 0; place < BADAK_PLACES; ++place) {
        const int tag = badak[slot][place];
        count += (tag >= 0) & (get_month_code(tag) != MONTH_BONUS);
    }
    return count;
}

bool CGameCard::isClean() const {
    // Asked right after the captures wrote the floor: reading the places back one by one
    // waits for nothing, and the first slot that holds a card (usually among the first few,
    // and its card at place 0 or 1) ends the search.
    for (const auto& slot : badak)
        if (slot[0] >= 0 || slot[1] >= 0) return false;
    for (const auto& slot : badak)
        for (int tag : slot)
            if (tag >= 0) return false;
    return true;
}

int CGameCard::get_dest_badak(int tag, bool allowEmpty, int exceptSlot) const {
    const int month = get_month_code(tag);
    if (month >= 12) return -1;
    // The lowest slot of the month, else the lowest empty one.
    const unsigned open = static_cast<unsigned>(exceptSlot) < static_cast<unsigned>(BADAK_SLOTS)
                              ? ~(1u << exceptSlot)
                              : ~0u;
    const unsigned match = first_mask_[month] & open;
    if (match) return __builtin_ctz(match);
    const unsigned empty = empty_mask_ & open;
    return allowEmpty && empty ? __builtin_ctz(empty) : -1;
}

void CGameCard::get_month_code_slots(int (&slots)[16]) const {
    // Rows 12 and up take the slots holding no month card, so that no branch asks which they are.
    for (int& slot : slots) slot = -1;
    // Scanning downwards leaves the first matching slot, as get_dest_badak finds it.
    for (int slot = BADAK_SLOTS - 1; slot >= 0; --slot) slots[get_month_code(badak[slot][0])] = slot;
    slots[MONTH_BONUS] = -1;
}

void CGameCard::get_month_slots(int (&slots)[12]) const {
    int rows[16];
    get_month_code_slots(rows);
    for (int month = 0; month < 12; ++month) slots[month] = rows[month];
}

int CGameCard::move_badak_card(int toSlot, int fromSlot) {
    for (int place = 1; place <= 3; ++place) {
        if (badak[toSlot][place] < 0) {
            badak[toSlot][place] = badak[fromSlot][0];
            set_first(fromSlot, -1);
            return place;
        }
    }
    return -1;
}

void CGameCard::set_arrange_badak_blank() {
    // Only a slot whose first place is empty can close up, and those are known: the second
    // place of each is looked at, and it is rarely taken (a capture that left one of two).
    for (unsigned open = empty_mask_; open; open &= open - 1) {
        const int i = __builtin_ctz(open);
        int* slot = badak[i];
        if (slot[1] < 0) continue;
        set_first(i, slot[1]);
        slot[1] = -1;
    }
}

void CGameCard::set_out_card_unit(int pic) {
    if (pic >= 0 && pic < 48) out_card_unit[pic / 4] = true;
}

bool CGameCard::is_out_card_unit(int pic) const {
    if (pic < 0 || pic > 47) return false;
    return out_card_unit[pic / 4];
}

// Which set a captured card advances, by kind and value; -1 for none.
static int jokboSetOf(int kind, int value) {
    if (kind == KIND_TEN) return value == 1 ? 3 : -1;
    if (kind == KIND_LINE && value >= 1 && value <= 3) return value - 1;
    return -1;
}

void CGameCard::setJokboInfo(int player, int kind, int value) {
    const int set = jokboSetOf(kind, value);
    if (set < 0) return;
    JokboInfo& info = jokbo_info[set];
    if (info.state == 0) {
        info.owner = player;
        info.state = 1;
    } else if (info.state == 1) {
        if (info.owner != player) {
            info.state = -2;
            return;
        }
    } else {
        return;
    }
    info.count += 1;
    if (info.count == 2) info.alert = 1;
    if (info.count == 3) info.alert = 2;
}
