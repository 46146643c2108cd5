// The model half of a turn: playing a hand card, flipping the stock, resolving both cards on
// the floor, the pending choices, the captures and the junk owed.
#include <cstring>

#include "app/Log.h"
#include "rules/CGameManager.h"

namespace {

// The cards a full capture list had no room for.
void logDropped(const int* tags, int count) {
    for (int i = 0; i < count; ++i) NuriLog("rules: capture list full, card %d dropped", tags[i]);
}

int firstFreeEntry(const int (&list)[8]) {
    int entry = 0;
    while (entry < 8 && list[entry] != -1) ++entry;
    return entry;
}

// The entries of both capture lists that hold a card, the back card's list first: bit i for
// entry i of list 1, bit 8 + i for entry i of list 0. Four entries at a time and without a
// branch: how many a list holds is as random as the game.
unsigned capturedEntries(const int (&lists)[2][8]) {
    typedef int Lanes __attribute__((vector_size(16)));
    typedef unsigned Tags __attribute__((vector_size(16)));
    Lanes found = {};
    for (int q = 0; q < 4; ++q) {
        Tags quad;
        std::memcpy(&quad, &lists[1 - q / 2][4 * (q % 2)], sizeof(quad));
        // A true comparison is -1 in its lane.
        found |= (quad < CARD_COUNT) & (Lanes{1, 2, 4, 8} << (4 * q));
    }
    // The lanes hold bits of their own, so two folds gather them.
    found |= __builtin_shuffle(found, Lanes{2, 3, 0, 1});
    found |= __builtin_shuffle(found, Lanes{1, 0, 3, 2});
    return static_cast<unsigned>(found[0]);
}

}  // namespace

inline int CGameManager::list_free(int which) const {
    const int (&list)[8] = get_list[which];
    const int free = get_free_[which];
    // A list fills from its start and empties all at once, so every entry after the first
    // free one is free as well; the captures empty it in place, and then it is looked for again.
    return free > 0 && list[free - 1] == -1 ? firstFreeEntry(list) : free;
}

inline void CGameManager::addToList(int which, const int* tags, int count) {
    int (&list)[8] = get_list[which];
    const int free = list_free(which);
    const int fits = count < 8 - free ? count : 8 - free;
    int cup = cup_entry_[which];
    for (int i = 0; i < fits; ++i) {
        const int tag = tags[i];
        cup = pickIf(card->get_pic_by_tag(tag) == PIC_CUP, free + i, cup);
        list[free + i] = tag;
    }
    cup_entry_[which] = cup;
    get_free_[which] = free + fits;
    if (fits < count) [[unlikely]] logDropped(tags + fits, count - fits);
}

void CGameManager::reset_turn() {
    // Every field of both is -1 afterwards: all bytes 0xFF.
    std::memset(play_cards, 0xFF, sizeof(play_cards));
    std::memset(get_list, 0xFF, sizeof(get_list));
    get_free_[0] = get_free_[1] = 0;
    cup_entry_[0] = cup_entry_[1] = -1;
    played_entries_ = 0;
    play_slot = back_slot = back_tag = -1;
    play_slot_count = back_slot_count = steal_count = 0;
    is_bomb = take_four = event_flag = false;
    clean_flag = 0;
    kwang_event = 0;
    turn_event = -1;
    bomb_dummy[0] = bomb_dummy[1] = -1;
    capture_sound = -1;
}

int CGameManager::game_play_card(int place) {
    reset_turn();
    const int tag = static_cast<unsigned>(place) < 10u ? players[turn].own[place].tag : -1;
    if (tag < 0 || tag >= TAG_PLAYED) {
        NuriLog("rules: hand place %d of player %d holds no card", place, turn);
        return -1;
    }
    const CGamePlayer::OwnCard& own = players[turn].own[place];
    // The month code answers both: a bonus card, or a bomb's dummy.
    const int code = card->get_month_code(tag);
    if ((own.play_kind == 4) | (code == CGameCard::MONTH_BONUS)) return 2;
    if ((own.play_kind == 5) | (code == CGameCard::MONTH_DUMMY)) return 0;
    if (!shakes(own)) return 0;
    pop_set_shake(turn, place);
    pop_kind = POP_SHAKE;
    return 1;
}

void CGameManager::setPopResultShake() { updatePlayerStat(1); }

bool CGameManager::shakes(const CGamePlayer::OwnCard& own) {
    return own.same_month_count == 3 && own.match_slot == -1;
}

bool CGameManager::isPlayShake(int p, int place) {
    if (!shakes(players[p & 1].own[place])) return false;
    pop_set_shake(p, place);
    return true;
}

void CGameManager::pop_set_shake(int p, int place) {
    const CGamePlayer& player = players[p & 1];
    const int month = card->get_pic_by_tag(player.own[place].tag) / 4;
    for (int& arg : pop_args) arg = -1;
    int count = 0;
    for (const auto& own : player.own) {
        const int pic = card->get_pic_by_tag(own.tag);
        if (isMonthPic(pic) && pic / 4 == month && count < 4) pop_args[count++] = pic;
    }
}

int CGameManager::play_card(int place) {
    processPlayCard(place);
    CGamePlayer& player = players[turn];
    int played = 0;
    const PlayCard first = play_cards[0];
    if (first.tag >= 0) {
        player.cplayer_remove_tag_to_own(first.col);
        play_slot_count += first.tag < CARD_COUNT;
        played = 1;
    }
    // Entries 1 and 2 hold the rest of a bomb; each of its cards leaves a dummy behind, played
    // later as a flip.
    for (unsigned entries = played_entries_ & 6u; entries; entries &= entries - 1) {
        const PlayCard entry = play_cards[__builtin_ctz(entries)];
        player.cplayer_remove_tag_to_own(entry.col);
        play_slot_count += 1;
        if (played > 0) {
            const int dummy = next_dummy_tag;
            next_dummy_tag = next_dummy_tag >= TAG_DUMMY_LAST ? TAG_DUMMY_FIRST : next_dummy_tag + 1;
            player.cplayer_set_tag_to_own(dummy, entry.col);
            player.own[entry.col].play_kind = 5;
            bomb_dummy[played - 1] = dummy;
        }
        ++played;
    }
    if (played > 1) {
        updatePlayerStat(1);
        if (player.first_turn) turn_event = 12;
    }
    return played;
}

void CGameManager::processPlayCard(int place) {
    const CGamePlayer& player = players[turn];
    const CGamePlayer::OwnCard& own = player.own[place];
    // A dummy meets no floor card: it goes to an empty slot, as a card without a match does.
    // Whether a card has a match is as random as the deal, so both are worked out.
    const int slot = pickIf(own.tag < CARD_COUNT, own.match_slot, -1);
    const bool matched = slot >= 0;
    play_slot = pickIf(matched, slot, card->get_empty_badak());
    // An empty slot's first free place is 0, the count for a card without a match; a floor
    // without an empty slot leaves nowhere to count, and a damaged match slot past the floor
    // has no places at all.
    if (static_cast<unsigned>(play_slot) < static_cast<unsigned>(BADAK_SLOTS)) [[likely]]
        play_slot_count = card->get_free_place(play_slot);
    else
        play_slot_count = play_slot < 0 ? 0 : -1;
    play_cards[0] = {own.tag, place};
    played_entries_ = static_cast<unsigned>(static_cast<unsigned>(own.tag) < static_cast<unsigned>(CARD_COUNT));
    if (own.play_kind == 1 && slot >= 0) {
        const int month = card->get_pic_by_tag(own.tag) / 4;
        int entry = 1;
        for (int k = 0; k < 10 && entry < 3; ++k) {
            const int tag = player.own[k].tag;
            if (k == place || tag < 0 || tag >= CARD_COUNT) continue;
            const int pic = card->card_pic[tag];
            if (isMonthPic(pic) && pic / 4 == month) {
                played_entries_ |= 1u << entry;
                play_cards[entry++] = {tag, k};
            }
        }
        is_bomb = take_four = true;
    } else {
        take_four = play_slot_count >= 3;
    }
}

int CGameManager::play_card_bonus(int p, int place) {
    p &= 1;
    get_log_count = 0;
    CGamePlayer& player = players[p];
    const int tag = player.own[place].tag;
    player.cplayer_remove_tag_to_own(place);
    set_card_player_get(p, tag);
    // One card whatever its value.
    set_card_player_to_player(p, p ^ 1, 1);
    players[p ^ 1].arrangePi();
    const int drawn = set_card_back_to_player(p, place).tag;
    set_arrange_player_own(p);
    return drawn;
}

int CGameManager::game_play_card_back() {
    if (play_slot < 0) play_slot = card->get_empty_badak();
    int tag = card->move_card_cursor();
    while (tag >= 0 && card->isBonusCard(tag)) {
        if (play_slot_count >= 0 && play_slot_count < 8) {
            played_entries_ |= 1u << play_slot_count;
            play_cards[play_slot_count] = {tag, -1};
        }
        play_slot_count += 1;
        tag = card->move_card_cursor();
    }
    if (tag < 0) {
        NuriLog("rules: the stock ran out before a month card was flipped");
        card->card_cursor = -1;
        return RESULT_NONE;
    }
    const bool isLast = players[turn].own_count <= 0;
    processPlayCard_Back(tag);
    return set_play_result(isLast);
}

void CGameManager::processPlayCard_Back(int tag) {
    back_tag = tag;
    const int month = card->get_month_code(tag);
    if (month < 12 && month == card->get_month_code(play_cards[0].tag)) {
        back_slot = play_slot;
        back_slot_count = play_slot_count;
        play_slot_count += 1;
    } else {
        back_slot = card->get_dest_badak(tag, true, play_slot);
        back_slot_count = card->get_count_badak_pos_card(back_slot);
    }
}

inline void CGameManager::lay_result(int which, int slot, bool withBonus) {
    if (which != 0) {
        if (back_tag >= 0) card->set_tag_to_badak(back_tag, slot);
        return;
    }
    for (unsigned entries = played_entries_; entries; entries &= entries - 1) {
        const int tag = play_cards[__builtin_ctz(entries)].tag;
        if (!withBonus && card->isBonusCard(tag)) addToList(0, &tag, 1);
        else card->set_tag_to_badak(tag, slot);
    }
}

inline void CGameManager::take_result(int which, int slot, int place) {
    which = which != 0;
    // The cards taken, in the order they join the list: the played cards last one first (or
    // the flipped card), then the floor's from its highest place down.
    int taken[8 + BADAK_PLACES];
    int count = 0;
    if (which == 0) {
        for (unsigned entries = played_entries_; entries; ++count) {
            const int entry = 31 - __builtin_clz(entries);
            entries ^= 1u << entry;
            taken[count] = play_cards[entry].tag;
        }
    } else {
        taken[0] = back_tag;
        count = back_tag >= 0;
    }
    if (slot >= 0 && slot < BADAK_SLOTS) {
        if (place >= 0) {
            const int tag = card->remove_tag_on_badak(slot, place);
            taken[count] = tag;
            count += tag >= 0;
        } else {
            count += card->take_badak_slot(slot, taken + count);
        }
    }
    addToList(which, taken, count);
}

template <>
inline int CGameManager::lone_card<0>() const {
    return pickIf(played_entries_ == 1, play_cards[0].tag, -1);
}

template <>
inline int CGameManager::lone_card<1>() const {
    return back_tag;
}

inline bool CGameManager::meet_lone_card(int which, int tag, int slot) {
    const int free = list_free(which);
    const int month = card->get_month_code(tag);
    // One branch for all three: each holds in nearly every turn.
    if ((free > 6) | (month >= 12) | !card->meets_by_count(slot, month)) return false;
    int (&list)[8] = get_list[which];
    const int floorTag = card->meet_slot(slot, tag, month);
    const bool take = floorTag >= 0;
    // Laid, the card leaves the two entries free as they were.
    list[free] = pickIf(take, tag, -1);
    list[free + 1] = floorTag;
    get_free_[which] = free + 2 * take;
    // A card takes only one of its own month (meets_by_count saw to that), and only September
    // holds the cup: a branch that is seldom taken.
    if (take & (month == PIC_CUP / 4)) [[unlikely]]
        cup_entry_[which] = pickIf(card->is_cup(tag), free, pickIf(card->is_cup(floorTag), free + 1, cup_entry_[which]));
    return true;
}

template <int which>
inline int CGameManager::resolve_on_slot(int slot, bool isLast) {
    // An empty slot or a single card there, as most cards meet the floor: the count that
    // decides between laying and taking is as random as the game, so no branch asks it.
    if (static_cast<unsigned>(slot) < BADAK_SLOTS && meet_lone_card(which, lone_card<which>(), slot))
        return RESULT_NONE;
    return slot < 0 ? RESULT_NONE : resolve_by_count<which>(slot, isLast);
}

template <int which>
int CGameManager::resolve_by_count(int slot, bool isLast) {
    const int n = card->get_count_badak_pos_card_except_bonus(slot);
    if (n == 0) {
        lay_result(which, slot, false);
    } else if (n == 1) {
        take_result(which, slot, -1);
    } else if (n == 2) {
        if (which == 0 && is_bomb) take_result(which, slot, -1);
        else addToList(which, &GET_CHOICE_MARK, 1);
    } else {
        int result = RESULT_NONE;
        if (!isLast) {
            steal_count += 1;
            if (which == 1) event_flag = true;
            if (card->badak_ppuk_owner[slot] == turn) result = which == 0 ? RESULT_JABBUK_HAND : RESULT_JABBUK_BACK;
        }
        // The pile is gone, and with it its owner.
        card->badak_ppuk_owner[slot] = -1;
        take_result(which, slot, -1);
        return result;
    }
    return RESULT_NONE;
}

int CGameManager::resolve_together(bool isLast) {
    const int slot = play_slot;
    const int n = card->get_count_badak_pos_card_except_bonus(slot);
    if (n == 1 && !isLast) {
        lay_result(0, slot, true);
        lay_result(1, slot, true);
        card->badak_ppuk_owner[slot] = turn;
        return RESULT_BBUK;
    }
    if (n == 1) {
        take_result(0, slot, -1);
        lay_result(1, slot, true);
        return RESULT_NONE;
    }
    take_result(1, -1, -1);
    take_result(0, n > 0 ? slot : -1, -1);
    if (isLast || n > 2) return RESULT_NONE;
    steal_count += 1;
    event_flag = true;
    return n == 0 ? RESULT_JJOK : RESULT_DDADAK;
}

int CGameManager::set_play_result(bool isLast) {
    if (play_slot >= 0 && play_slot == back_slot) return resolve_together(isLast);
    // Written out for each card, so that the branch predictor learns the played card and
    // the flip apart.
    const int hand = resolve_on_slot<0>(play_slot, isLast);
    const int flip = resolve_on_slot<1>(back_slot, isLast);
    steal_count += is_bomb;
    return flip != RESULT_NONE ? flip : hand;
}

void CGameManager::set_bbuk_result(int result) {
    CGamePlayer& player = players[turn];
    if (player.first_turn) {
        if (result == RESULT_BBUK) turn_event = 0;
        else if (result == RESULT_DDADAK) turn_event = 2;
        else if (result == RESULT_JJOK) turn_event = 13;
    }
    if (result != RESULT_BBUK) {
        player.bbuk_streak = 0;
        return;
    }
    player.bbuk_count += 1;
    player.bbuk_streak += 1;
    if (player.bbuk_streak == 3) turn_event = 4;
    else if (player.bbuk_count == 3) turn_event = 3;
    else if (player.bbuk_streak == 2) turn_event = 1;
}

void CGameManager::play_result_to_badak(int which, int slot, bool withBonus) { lay_result(which, slot, withBonus); }

void CGameManager::play_result_to_get(int which, int slot, int place) { take_result(which, slot, place); }

int CGameManager::game_play_result_popup(int* which) {
    for (int list = 0; list < 2; ++list) {
        if (get_list[list][0] == GET_CHOICE_MARK) {
            if (which) *which = list;
            return POP_SELECT;
        }
        if (double_pi_choice == 0 && cup_entry_[list] >= 0 && card->is_cup(get_list[list][cup_entry_[list]])) {
            if (which) *which = list;
            return POP_DOUBLE_PI;
        }
    }
    return -1;
}

bool CGameManager::pop_set_select_card(int which) {
    const int slot = which == 0 ? play_slot : back_slot;
    if (slot < 0) return false;
    const int first = card->get_pic_on_badak(slot, 0);
    const int second = card->get_pic_on_badak(slot, 1);
    if (first < 0 || second < 0) return false;
    if (card_kind_table[first].kind == card_kind_table[second].kind &&
        card_kind_table[first].value == card_kind_table[second].value)
        return false;
    pop_args[0] = first;
    pop_args[1] = second;
    pop_kind = POP_SELECT;
    return true;
}

void CGameManager::setPopResultCardSelect(int place) {
    if (place != 0) place = 1;
    for (int which = 0; which < 2; ++which) {
        if (get_list[which][0] != GET_CHOICE_MARK) continue;
        get_list[which][0] = -1;
        get_free_[which] = 0;
        const int slot = which == 0 ? play_slot : back_slot;
        // A choice between two cards always leaves two on the floor; never take an empty place.
        if (card->get_tag_on_badak(slot, place) < 0) place ^= 1;
        play_result_to_get(which, slot, place);
        return;
    }
}

void CGameManager::setPopResultDoublePi(int answer) { double_pi_choice = answer == 1 ? 2 : 1; }

int CGameManager::set_card_player_get(int p, int tag) {
    const int pic = card->get_pic_by_tag(tag);
    if (static_cast<unsigned>(pic) >= static_cast<unsigned>(CARD_COUNT)) return -1;
    const GetCard got = file_card(p, tag, pic);
    if (get_log_count < 40) get_log[get_log_count++] = got;
    return got.place;
}

int CGameManager::set_card_player_to_player(int to, int from, int owed) {
    const int tag = players[from & 1].delete_card_pi(owed);
    if (tag < 0) return 0;
    const int pic = card->get_pic_by_tag(tag);
    set_card_player_get(to, tag);
    // A damaged pic is refused by the capture, which logs nothing: the transfer ends there
    // rather than read a value past the table.
    if (static_cast<unsigned>(pic) >= static_cast<unsigned>(CARD_COUNT)) return 0;
    if (get_log_count > 0) get_log[get_log_count - 1].from = from;
    return card_kind_table[pic].value;
}

void CGameManager::giveJunk(int to, int from, int owed) {
    bool given = false;
    while (owed > 0) {
        const int value = set_card_player_to_player(to, from, owed);
        if (value <= 0) break;
        owed -= value;
        given = true;
    }
    // Only a card handed over leaves a hole to close.
    if (given) players[from & 1].arrangePi();
}

int CGameManager::game_play_card_get() {
    const unsigned captured = capturedEntries(get_list);
    const int bonuses = file_captures(captured);
    steal_count += bonuses;
    capture_sound = captured == 0 ? getCaptureSound(false) : (bonuses > 0 ? getCaptureSound(true) : -1);
    if (card->isClean() && players[turn].own_count > 0) {
        clean_flag = 1;
        steal_count += 1;
    }
    // Most steps owe nothing: no call for them.
    if (steal_count > 0) giveJunk(turn, turn ^ 1, steal_count);
    return capture_sound;
}
