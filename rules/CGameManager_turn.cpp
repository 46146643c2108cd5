// The model half of a turn: playing a hand card, flipping the stock, resolving both cards on
// the floor, the pending choices, the captures and the junk owed.
#include <cstring>
#include <initializer_list>

#include "rules/CGameManager.h"

namespace {

// Whether a tag names a card (0..50): what the played cards and the capture lists carry
// besides dummies, empty entries and the choice mark.
bool isCardTag(int tag) { return static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT); }

}  // namespace

// Fills only entries holding -1, so what is already in the list stays. The search never moves
// back: with entries 0 and 1 taken, three new tags land in 2, 3 and 4 in the order given. Tags
// past the eighth entry are logged and dropped.
void CGameManager::addToList(int which, const int* tags, int count) {
    int (&list)[8] = get_list[which];
    int entry = 0;
    for (int i = 0; i < count; ++i) {
        while (entry < 8 && list[entry] != -1) ++entry;
        if (entry == 8) {
            for (int k = i; k < count; ++k) log("rules: capture list full, card %d dropped", tags[k]);
            return;
        }
        list[entry] = tags[i];
    }
}

// Runs at the start of game_play_card, before anything of the new turn is written. The later steps
// add to steal_count and the lists rather than set them, so leftovers would count twice.
// double_pi_choice is not touched here: an answer given about the cup outlives the turn.
void CGameManager::reset_turn() {
    // Every field of both is -1 afterwards: all bytes 0xFF.
    std::memset(play_cards, 0xFF, sizeof(play_cards));
    std::memset(get_list, 0xFF, sizeof(get_list));
    play_slot = back_slot = back_tag = -1;
    play_slot_count = back_slot_count = steal_count = 0;
    is_bomb = take_four = event_flag = false;
    clean_flag = 0;
    kwang_event = 0;
    turn_event = -1;
    bomb_dummy[0] = bomb_dummy[1] = -1;
    capture_sound = -1;
}

// Only classifies the card; it stays in the hand until play_card or play_card_bonus takes it. The
// answer is -1 for no card, 0 for play on, 1 for a shake popup to show first, 2 for a bonus card.
// The unsigned cast turns a negative place away together with one past 9.
int CGameManager::game_play_card(int place) {
    reset_turn();
    const int tag = static_cast<unsigned>(place) < 10u ? players[turn].own[place].tag : -1;
    if (tag < 0 || tag >= TAG_PLAYED) {
        log("rules: hand place %d of player %d holds no card", place, turn);
        return -1;
    }
    const CGamePlayer::OwnCard& own = players[turn].own[place];
    // The pic is checked besides play_kind, which is only as fresh as the last refresh of the
    // hand.
    if (own.play_kind == 4 || isBonusPic(deck_.get_pic_by_tag(tag))) return 2;
    if (own.play_kind == 5 || tag >= TAG_DUMMY_FIRST) return 0;
    if (!shakes(own)) return 0;
    pop_set_shake(turn, place);
    pop_kind = POP_SHAKE;
    return 1;
}

void CGameManager::setPopResultShake() { updatePlayerStat(1); }

// Three of a month with no floor card to match is a shake. With a match on the floor the same
// three are played as a bomb in processPlayCard.
bool CGameManager::shakes(const CGamePlayer::OwnCard& own) {
    return own.same_month_count == 3 && own.match_slot == -1;
}

bool CGameManager::isPlayShake(int p, int place) {
    if (!shakes(players[p & 1].own[place])) return false;
    pop_set_shake(p, place);
    return true;
}

// Lists the pics of the month in hand order and leaves unused arguments at -1. A month is four
// pics in a row: pic 13 gives month 3, so pics 12 to 15 qualify.
void CGameManager::pop_set_shake(int p, int place) {
    const CGamePlayer& player = players[p & 1];
    const int month = deck_.get_pic_by_tag(player.own[place].tag) / 4;
    for (int& arg : pop_args) arg = -1;
    int count = 0;
    for (const auto& own : player.own) {
        const int pic = deck_.get_pic_by_tag(own.tag);
        if (isMonthPic(pic) && pic / 4 == month && count < 4) pop_args[count++] = pic;
    }
}

// Takes the cards chosen by processPlayCard out of the hand and answers how many there were: 1 for
// a plain card or a dummy, 3 for a full bomb. The floor is left alone until set_play_result.
int CGameManager::play_card(int place) {
    processPlayCard(place);
    CGamePlayer& player = players[turn];
    int played = 0;
    const PlayCard first = play_cards[0];
    if (first.tag >= 0) {
        player.cplayer_remove_tag_to_own(first.col);
        // A dummy puts nothing on the floor and does not count. The first bonus card flipped after
        // it then takes entry 0 of play_cards, in the dummy's place.
        play_slot_count += first.tag < CARD_COUNT;
        played = 1;
    }
    // Entries 1 and 2 hold the rest of a bomb; each of its cards leaves a dummy behind, played
    // later as a flip.
    for (int i = 1; i < 3; ++i) {
        const PlayCard entry = play_cards[i];
        if (!isCardTag(entry.tag)) continue;
        player.cplayer_remove_tag_to_own(entry.col);
        play_slot_count += 1;
        if (played > 0) {
            const int dummy = next_dummy_tag;
            next_dummy_tag = next_dummy_tag >= TAG_DUMMY_LAST ? TAG_DUMMY_FIRST : next_dummy_tag + 1;
            // Storing the dummy raises own_count again, so a bomb costs one card of the count like
            // any other play: from 7, three removals and two dummies leave 6.
            player.cplayer_set_tag_to_own(dummy, entry.col);
            // Set here because the removal left -1 in the record, and game_play_card reads
            // play_kind to let a dummy through.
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

// Relies on match_slot and play_kind from the last refresh of the hand. It changes neither hand
// nor floor, only the record of the turn: slot, count and the entries of play_cards, each with the
// hand place that play_card must empty.
void CGameManager::processPlayCard(int place) {
    const CGamePlayer& player = players[turn];
    const CGamePlayer::OwnCard& own = player.own[place];
    // A dummy meets no floor card: it goes to an empty slot, as a card without a match does.
    const int slot = own.tag < CARD_COUNT ? own.match_slot : -1;
    play_slot = slot >= 0 ? slot : deck_.get_empty_badak();
    // An empty slot's first free place is 0, the count for a card without a match; a floor
    // without an empty slot leaves nowhere to count, and a damaged match slot past the floor
    // has no places at all.
    if (play_slot >= 0 && play_slot < BADAK_SLOTS) play_slot_count = deck_.get_empty_badak_array(play_slot);
    else play_slot_count = play_slot < 0 ? 0 : -1;
    play_cards[0] = {own.tag, place};
    // Three of a month with a floor match make a bomb: the other two are gathered into entries 1
    // and 2, whichever of the three was picked.
    if (own.play_kind == 1 && slot >= 0) {
        const int month = deck_.get_pic_by_tag(own.tag) / 4;
        int entry = 1;
        for (int k = 0; k < 10 && entry < 3; ++k) {
            const int tag = player.own[k].tag;
            if (k == place || !isCardTag(tag)) continue;
            const int pic = deck_.card_pic[tag];
            if (isMonthPic(pic) && pic / 4 == month) play_cards[entry++] = {tag, k};
        }
        is_bomb = take_four = true;
    } else {
        take_four = play_slot_count >= 3;
    }
}

// A bonus card never reaches the floor: it is captured at once, takes one junk card from the other
// player and is replaced from the stock at the same place. The tag is read before the removal
// overwrites it. The final sort may move cards, so hand places known before the call no longer
// hold.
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

// Bonus cards met on the way are kept in play_cards behind the played ones, and flipping goes on
// until a month card comes up. Call it after play_card, whose count gives the first entry to fill.
int CGameManager::game_play_card_back() {
    if (play_slot < 0) play_slot = deck_.get_empty_badak();
    int tag = deck_.move_card_cursor();
    while (tag >= 0 && deck_.isBonusCard(tag)) {
        if (play_slot_count >= 0 && play_slot_count < 8) play_cards[play_slot_count] = {tag, -1};
        play_slot_count += 1;
        tag = deck_.move_card_cursor();
    }
    if (tag < 0) {
        log("rules: the stock ran out before a month card was flipped");
        deck_.card_cursor = -1;
        return RESULT_NONE;
    }
    // own_count includes bomb dummies, so a turn is not the last while a dummy is still to be
    // played.
    const bool isLast = players[turn].own_count <= 0;
    processPlayCard_Back(tag);
    return set_play_result(isLast);
}

void CGameManager::processPlayCard_Back(int tag) {
    back_tag = tag;
    const int month = deck_.get_month_of_tag(tag);
    // The played card is not on the floor yet, so a shared month has to be found by comparing the
    // two cards directly.
    if (month >= 0 && month == deck_.get_month_of_tag(play_cards[0].tag)) {
        back_slot = play_slot;
        back_slot_count = play_slot_count;
        play_slot_count += 1;
    } else {
        back_slot = deck_.get_dest_badak(tag, true, play_slot);
        back_slot_count = deck_.get_count_badak_pos_card(back_slot);
    }
}

// With withBonus false, bonus cards flipped on the way go to the capture list; with true they stay
// on the slot with the pile.
void CGameManager::play_result_to_badak(int which, int slot, bool withBonus) {
    if (which != 0) {
        if (back_tag >= 0) deck_.set_tag_to_badak(back_tag, slot);
        return;
    }
    for (const PlayCard& played : play_cards) {
        const int tag = played.tag;
        if (!isCardTag(tag)) continue;
        if (!withBonus && deck_.isBonusCard(tag)) addToList(0, &tag, 1);
        else deck_.set_tag_to_badak(tag, slot);
    }
}

// A place of 0 or more takes that one floor card, a negative place the whole slot, and a slot of
// -1 only the played or flipped cards.
void CGameManager::play_result_to_get(int which, int slot, int place) {
    which = which != 0;
    // The cards taken, in the order they join the list: the played cards last one first (or
    // the flipped card), then the floor's from its highest place down.
    int taken[8 + BADAK_PLACES]{};
    int count = 0;
    if (which == 0) {
        for (int entry = 7; entry >= 0; --entry)
            if (isCardTag(play_cards[entry].tag)) taken[count++] = play_cards[entry].tag;
    } else if (back_tag >= 0) {
        taken[count++] = back_tag;
    }
    if (slot >= 0 && slot < BADAK_SLOTS) {
        if (place >= 0) {
            const int tag = deck_.remove_tag_on_badak(slot, place);
            if (tag >= 0) taken[count++] = tag;
        } else {
            count += deck_.take_badak_slot(slot, taken + count);
        }
    }
    addToList(which, taken, count);
}

// The outcome depends on the floor cards in the slot, bonus cards left out: none lays the card
// down, one is captured, two ask for a choice, three or more are all taken. A choice leaves the
// card off the floor until setPopResultCardSelect.
int CGameManager::resolve_on_slot(int which, int slot, bool isLast) {
    if (slot < 0) return RESULT_NONE;
    const int n = deck_.get_count_badak_pos_card_except_bonus(slot);
    if (n == 0) {
        play_result_to_badak(which, slot, false);
    } else if (n == 1) {
        play_result_to_get(which, slot, -1);
    } else if (n == 2) {
        if (which == 0 && is_bomb) play_result_to_get(which, slot, -1);
        else addToList(which, &GET_CHOICE_MARK, 1);
    } else {
        int result = RESULT_NONE;
        if (!isLast) {
            steal_count += 1;
            if (which == 1) event_flag = true;
            // Any full pile earns a junk card before the last turn; the result code only tells
            // apart a pile this player left behind.
            if (deck_.badak_ppuk_owner[slot] == turn) result = which == 0 ? RESULT_JABBUK_HAND : RESULT_JABBUK_BACK;
        }
        // The pile is gone, and with it its owner.
        deck_.badak_ppuk_owner[slot] = -1;
        play_result_to_get(which, slot, -1);
        return result;
    }
    return RESULT_NONE;
}

// Both cards share a slot, and n counts what lay there before them. One makes a pile of three that
// stays with its owner noted, or on the last turn is captured with the played card while the
// flipped one stays. None or two means everything is taken and one junk is owed, unless the turn
// is the last.
int CGameManager::resolve_together(bool isLast) {
    const int slot = play_slot;
    const int n = deck_.get_count_badak_pos_card_except_bonus(slot);
    if (n == 1 && !isLast) {
        play_result_to_badak(0, slot, true);
        play_result_to_badak(1, slot, true);
        deck_.badak_ppuk_owner[slot] = turn;
        return RESULT_BBUK;
    }
    if (n == 1) {
        play_result_to_get(0, slot, -1);
        play_result_to_badak(1, slot, true);
        return RESULT_NONE;
    }
    // The flipped card goes to its own list without a slot, so the floor cards are collected once,
    // by the call for the played card.
    play_result_to_get(1, -1, -1);
    play_result_to_get(0, n > 0 ? slot : -1, -1);
    if (isLast || n > 2) return RESULT_NONE;
    steal_count += 1;
    event_flag = true;
    return n == 0 ? RESULT_JJOK : RESULT_DDADAK;
}

int CGameManager::set_play_result(bool isLast) {
    // The test for 0 or more keeps two missing slots, both -1, from passing as a shared one.
    if (play_slot >= 0 && play_slot == back_slot) return resolve_together(isLast);
    const int hand = resolve_on_slot(0, play_slot, isLast);
    const int flip = resolve_on_slot(1, back_slot, isLast);
    // A bomb owes one junk on top of what the slots earned. It uses up all four cards of its
    // month, so the flipped card cannot share it.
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
    // The streak is tested before the total: three in a row also make a total of three, and must
    // give 4, not 3. Any other result clears the streak but keeps the total.
    if (player.bbuk_streak == 3) turn_event = 4;
    else if (player.bbuk_count == 3) turn_event = 3;
    else if (player.bbuk_streak == 2) turn_event = 1;
}

// Answers one open question at a time, -1 when none is left. Ask again after each answer, since a
// settled choice can bring the cup into a list.
int CGameManager::game_play_result_popup(int* which) {
    for (int list = 0; list < 2; ++list) {
        if (get_list[list][0] == GET_CHOICE_MARK) {
            if (which) *which = list;
            return POP_SELECT;
        }
        if (double_pi_choice != 0) continue;
        for (int tag : get_list[list]) {
            if (deck_.get_pic_by_tag(tag) != PIC_CUP) continue;
            if (which) *which = list;
            return POP_DOUBLE_PI;
        }
    }
    return -1;
}

bool CGameManager::floorChoiceMatters(int which) const {
    const int slot = which == 0 ? play_slot : back_slot;
    if (slot < 0 || slot >= BADAK_SLOTS) return false;
    const int first = deck_.get_pic_on_badak(slot, 0);
    const int second = deck_.get_pic_on_badak(slot, 1);
    if (first < 0 || second < 0) return false;
    return card_kind_table[first].kind != card_kind_table[second].kind ||
           card_kind_table[first].value != card_kind_table[second].value;
}

// False means no popup is needed, but the choice mark stays and still has to be settled by
// setPopResultCardSelect.
bool CGameManager::pop_set_select_card(int which) {
    if (!floorChoiceMatters(which)) return false;
    const int slot = which == 0 ? play_slot : back_slot;
    pop_args[0] = deck_.get_pic_on_badak(slot, 0);
    pop_args[1] = deck_.get_pic_on_badak(slot, 1);
    pop_kind = POP_SELECT;
    return true;
}

// Settles one mark per call, the played card's first, so two open choices need two calls. Here
// place is 0 or 1, matching the order of pop_args.
void CGameManager::setPopResultCardSelect(int place) {
    if (place != 0) place = 1;
    for (int which = 0; which < 2; ++which) {
        if (get_list[which][0] != GET_CHOICE_MARK) continue;
        // The mark is cleared first so that the captured cards can use its entry and the popup is
        // not asked for again.
        get_list[which][0] = -1;
        const int slot = which == 0 ? play_slot : back_slot;
        // A choice between two cards always leaves two on the floor; never take an empty place.
        if (deck_.get_tag_on_badak(slot, place) < 0) place ^= 1;
        play_result_to_get(which, slot, place);
        return;
    }
}

// 0 means not answered yet; 2 makes set_card_player_get file the cup as junk, 1 leaves it its kind
// from the table.
void CGameManager::setPopResultDoublePi(int answer) { double_pi_choice = answer == 1 ? 2 : 1; }

int CGameManager::set_card_player_get(int p, int tag) {
    const int pic = deck_.get_pic_by_tag(tag);
    if (pic < 0 || pic >= CARD_COUNT) return -1;
    const int kind = pic == PIC_CUP && double_pi_choice == 2 ? KIND_PI : card_kind_table[pic].kind;
    const int place = playerGainSetTag(p, tag, pic, kind);
    if (get_log_count < 40) get_log[get_log_count++] = {tag, p, -1, kind, place};
    return place;
}

// Moves one junk card and answers its value, 0 when nothing could be given. The giver's list keeps
// a hole, which the caller closes with arrangePi.
int CGameManager::set_card_player_to_player(int to, int from, int owed) {
    const int tag = players[from & 1].delete_card_pi(owed);
    if (tag < 0) return 0;
    const int pic = deck_.get_pic_by_tag(tag);
    set_card_player_get(to, tag);
    // A damaged pic is refused by the capture, which logs nothing: the transfer ends there
    // rather than read a value past the table.
    if (static_cast<unsigned>(pic) >= static_cast<unsigned>(CARD_COUNT)) return 0;
    if (get_log_count > 0) get_log[get_log_count - 1].from = from;
    return card_kind_table[pic].value;
}

// The debt is paid by value: owing 3 to a player while holding a 2 and a 1 hands over both. Owing
// 1 with only a 2 left gives the 2, and the loop ends at -1.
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

// Call it once a turn, after the choices are settled: marks are skipped, and steal_count is not
// cleared here, so a second call would collect the junk again.
int CGameManager::game_play_card_get() {
    // The flipped card's list first, each card taken out of its entry (choice marks stay).
    get_log_count = 0;
    bool captured = false;
    int bonuses = 0;
    for (int which : {1, 0}) {
        for (int& entry : get_list[which]) {
            const int tag = entry;
            if (!isCardTag(tag)) continue;
            entry = -1;
            captured = true;
            bonuses += isBonusPic(deck_.card_pic[tag]);
            set_card_player_get(turn, tag);
        }
    }
    steal_count += bonuses;
    capture_sound = !captured ? getCaptureSound(false) : (bonuses > 0 ? getCaptureSound(true) : -1);
    // Checked after the captures and before the junk is collected, so a sweep adds to the same
    // debt: a bomb, one bonus card and a sweep owe 3. Emptying the floor with the last hand card
    // earns nothing.
    if (deck_.isClean() && players[turn].own_count > 0) {
        clean_flag = 1;
        steal_count += 1;
    }
    if (steal_count > 0) giveJunk(turn, turn ^ 1, steal_count);
    return capture_sound;
}
