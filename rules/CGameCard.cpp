#include "rules/CGameCard.h"

#include <utility>

#include "rules/Random.h"

void CGameCard::init_game(long long& random) {
    for (auto& slot : badak)
        for (int& tag : slot) tag = -1;
    for (int& owner : badak_ppuk_owner) owner = -1;
    for (JokboInfo& info : jokbo_info) info = {};
    card_cursor = CARD_COUNT - 1;
    for (bool& out : out_card_unit) out = false;
    suffle_card(random);
}

void CGameCard::suffle_card(long long& random) {
    // Each draw takes one of the pics still left; the last of those fills its place.
    int live[CARD_COUNT];
    for (int i = 0; i < CARD_COUNT; ++i) live[i] = i;
    for (int i = 0; i < CARD_COUNT; ++i) {
        const int left = CARD_COUNT - i;
        const int j = Random::below(random, left);
        card_pic[i] = live[j];
        live[j] = live[left - 1];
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
}

int CGameCard::get_empty_badak() const {
    // Any negative tag in place 0 leaves the slot empty; any other tag, a card or not, takes it.
    for (int slot = 0; slot < BADAK_SLOTS; ++slot)
        if (badak[slot][0] < 0) return slot;
    return -1;
}

int CGameCard::get_empty_badak_array(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return -1;
    for (int place = 0; place < BADAK_PLACES; ++place)
        if (badak[slot][place] < 0) return place;
    return -1;
}

int CGameCard::set_tag_to_badak(int tag, int slot) {
    if (slot < 0) {
        const int empty = get_empty_badak();
        if (empty >= 0) badak[empty][0] = tag;
        return empty;
    }
    // A slot past the floor (a damaged match slot) has no place to take the card.
    const int place = get_empty_badak_array(slot);
    if (place >= 0) badak[slot][place] = tag;
    return place;
}

int CGameCard::get_count_badak_pos_card(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    int count = 0;
    for (int tag : badak[slot]) count += tag >= 0;
    return count;
}

int CGameCard::get_count_badak_pos_card_except_bonus(int slot) const {
    if (slot < 0 || slot >= BADAK_SLOTS) return 0;
    int count = 0;
    // A negative tag has no pic, so no bonus pic either.
    for (int tag : badak[slot]) count += (tag >= 0) & !isBonusPic(get_pic_by_tag(tag));
    return count;
}

bool CGameCard::isClean() const {
    for (const auto& slot : badak)
        for (int tag : slot)
            if (tag >= 0) return false;
    return true;
}

int CGameCard::get_dest_badak(int tag, bool allowEmpty, int exceptSlot) const {
    const int month = get_month_of_tag(tag);
    if (month < 0) return -1;
    // The lowest slot of the month wins; else the lowest empty one, remembered on the way.
    int empty = -1;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        if (slot == exceptSlot) continue;
        const int first = badak[slot][0];
        if (get_month_of_tag(first) == month) return slot;
        empty = empty < 0 && first < 0 ? slot : empty;
    }
    return allowEmpty ? empty : -1;
}

void CGameCard::get_month_slots(int (&slots)[12]) const {
    // Row 0 takes the slots of no month; the lowest slot of a month is written last.
    int rows[13];
    for (int& row : rows) row = -1;
    for (int slot = BADAK_SLOTS - 1; slot >= 0; --slot) rows[get_month_of_tag(badak[slot][0]) + 1] = slot;
    for (int month = 0; month < 12; ++month) slots[month] = rows[month + 1];
}

int CGameCard::take_badak_slot(int slot, int* tags) {
    int count = 0;
    for (int place = BADAK_PLACES - 1; place >= 0; --place) {
        const int tag = badak[slot][place];
        if (tag >= 0) tags[count++] = tag;
        badak[slot][place] = -1;
    }
    return count;
}

int CGameCard::move_badak_card(int toSlot, int fromSlot) {
    // Only places 1..3 take a gathered card.
    for (int place = 1; place <= 3; ++place) {
        if (badak[toSlot][place] >= 0) continue;
        badak[toSlot][place] = badak[fromSlot][0];
        badak[fromSlot][0] = -1;
        return place;
    }
    return -1;
}

void CGameCard::set_arrange_badak_blank() {
    for (auto& slot : badak) {
        // Only a slot whose first card was taken from two closes up; one test for both.
        if ((slot[0] < 0) & (slot[1] >= 0)) {
            slot[0] = slot[1];
            slot[1] = -1;
        }
    }
}

void CGameCard::set_out_card_unit(int pic) {
    if (isMonthPic(pic)) out_card_unit[pic / 4] = true;
}

bool CGameCard::is_out_card_unit(int pic) const {
    if (pic < 0 || pic > 47) return false;
    return out_card_unit[pic / 4];
}

void CGameCard::setJokboInfo(int player, int kind, int value) {
    const int set = jokbo_set(kind, value);
    if (set < 0) return;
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
    info.count += 1;
    if (info.count == 2) info.alert = 1;
    else if (info.count == 3) info.alert = 2;
}
