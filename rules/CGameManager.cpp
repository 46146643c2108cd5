#include "rules/CGameManager.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/SplitMix.h"
#include "rules/CGameWorld.h"
#include "rules/Random.h"

CGameManager::CGameManager() {
    turn = 0;
    reset_turn();
    double_pi_choice = 0;
    pop_reset();
    first_player = 0;
    ai_level = 0;
    nagari = 0;
    money[0] = money[1] = 0;
    stake = 0;
    channel = 0;
    last_winner = -1;
    random_count = 0;
    setWinScoreInfoDefult(0, 0);
    players[0].score = 0;
    paid_money = 0;
    next_dummy_tag = TAG_DUMMY_FIRST;
    random_base = 0;
    random_state = 0;
}

CGameManager* CGameManager::GetInstance() {
    static CGameManager instance;
    return &instance;
}

CGameCard* CGameCard::GetInstance() { return &CGameManager::GetInstance()->deck(); }

void CGameCard::suffle_card() { suffle_card(CGameManager::GetInstance()->seed_draws(shuffle_count)); }

CGamePlayer* CGameManager::get_player(int p) {
    if (p < 0 || p > 1) return nullptr;
    return &players[p];
}

const CGamePlayer* CGameManager::get_player(int p) const {
    if (p < 0 || p > 1) return nullptr;
    return &players[p];
}

int CGameManager::playerOwnCountCard(int p) const { return players[p & 1].cplayer_get_own_card_count(); }

int CGameManager::playerOwnGetTag(int p, int place) const { return players[p & 1].getOwnValue(place, 0); }

int CGameManager::playerOwnSetTag(int p, int tag, int place) {
    return players[p & 1].cplayer_set_tag_to_own(tag, place);
}

void CGameManager::playerOwnRemoveTag(int p, int place) { players[p & 1].cplayer_remove_tag_to_own(place); }

int CGameManager::playerOwnCardInfoGet(int p, int place, int field) const {
    return players[p & 1].getOwnValue(place, field);
}

int CGameManager::playerOwnCardInfoUpdate(int p) {
    const int month = players[p & 1].cplayer_set_card_info(p == turn, deck_);
    if (month >= 0) pop_set_president(month);
    return month;
}

void CGameManager::note_kwang_event(const CGamePlayer& player) {
    const int eff = player.get_eff_gwang();
    // With the rain bright (eff 10 or more) three brights are the event 2.
    if (eff >= 10) {
        const int brights = eff - 10;
        if (brights == 3) kwang_event = 2;
        else if (brights == 4 || brights == 5) kwang_event = brights;
    } else if (eff >= 3) {
        kwang_event = eff;
    }
}

int CGameManager::playerGainSetTag(int p, int tag, int pic, int kind) {
    if (pic < 0 || pic >= CARD_COUNT) return -1;
    CGamePlayer& player = players[p & 1];
    // The cup's value is 2 as an animal and as junk alike.
    const int value = card_kind_table[pic].value;
    int place;
    switch (kind) {
        case KIND_KWANG:
            place = player.insert_card_kwang(tag, value);
            note_kwang_event(player);
            break;
        case KIND_TEN:
            place = player.insert_card_ten(tag, value);
            deck_.setJokboInfo(p & 1, kind, value);
            break;
        case KIND_LINE:
            place = player.insert_card_line(tag, value);
            deck_.setJokboInfo(p & 1, kind, value);
            break;
        case KIND_PI:
            place = player.insert_card_pi(tag, value);
            break;
        default:
            return -1;
    }
    deck_.set_out_card_unit(pic);
    return place;
}

int CGameManager::playerGainGetTag(int p, int kind, int place) const { return players[p & 1].getGainValue(kind, place, 0); }

int CGameManager::playerGainGetLastPiTag(int p) const { return players[p & 1]._get_tag_last_pi(); }

bool CGameManager::playerArrangePi(int p) { return players[p & 1].arrangePi(); }

int CGameManager::get_other_pi(int p, int n) { return players[p & 1].delete_card_pi(n); }

int CGameManager::getPlayerGoCount(int p) const { return players[p & 1].go_count; }

int CGameManager::updatePlayerStat(int stat) {
    CGamePlayer& player = players[turn & 1];
    switch (stat) {
        case 0: return ++player.go_count;
        case 1: return ++player.shake_count;
        case 2: return ++player.bbuk_count;
        default: return -1;
    }
}

void CGameManager::playerSetGoSelect(int score) {
    CGamePlayer& player = players[turn & 1];
    if (score > player.go_score) player.go_score = score;
}

void CGameManager::setFirst() { players[turn & 1].first_turn = false; }

bool CGameManager::isFirstPlay() { return players[turn & 1].first_turn; }

void CGameManager::init_start() {
    turn = first_player & 1;
    pop_reset();
    last_winner = -1;
    double_pi_choice = 0;
    ai_level = getAiLevel();
    deck_.init_game(seed_draws(deck_.shuffle_count));
    players[0].init();
    players[1].init();
    reset_turn();
    get_log_count = 0;
    next_dummy_tag = TAG_DUMMY_FIRST;
}

CGameManager::DealCard CGameManager::set_card_back_to_badak(int slot) {
    DealCard dealt{deck_.move_card_cursor(), slot, 0};
    if (dealt.tag < 0) {
        log("rules: the stock is empty, no card for floor slot %d", slot);
        deck_.card_cursor = -1;
        return {-1, -1, -1};
    }
    const int at = deck_.set_tag_to_badak(dealt.tag, slot);
    if (slot < 0) dealt.slot = at;
    else dealt.place = at;
    return dealt;
}

CGameManager::DealCard CGameManager::set_card_back_to_player(int p, int place) {
    DealCard dealt{deck_.move_card_cursor(), p, place};
    if (dealt.tag < 0) {
        log("rules: the stock is empty, no card for player %d", p);
        deck_.card_cursor = -1;
        return {-1, p, -1};
    }
    dealt.place = playerOwnSetTag(p, dealt.tag, place);
    return dealt;
}

void CGameManager::deal_cards() {
    // Two rounds of four cards to the floor, five to the other player and five to the leader,
    // each to the next free slot or place, as far as the stock goes.
    const int leader = turn & 1, other = leader ^ 1;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) set_card_back_to_badak(-1);
        for (int i = 0; i < 5; ++i) set_card_back_to_player(other, -1);
        for (int i = 0; i < 5; ++i) set_card_back_to_player(leader, -1);
    }
}

CGameManager::BadakBonus CGameManager::set_arrange_bonus_on_badak() {
    get_log_count = 0;
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        if (!isBonusPic(deck_.get_pic_on_badak(slot, 0))) continue;
        const int tag = deck_.remove_tag_on_badak(slot, 0);
        BadakBonus bonus{slot, tag, set_card_player_get(turn, tag), -1};
        bonus.new_tag = set_card_back_to_badak(slot).tag;
        return bonus;
    }
    return {-1, -1, -1, -1};
}

int CGameManager::set_arrange_badak(BadakMove* moves, int capacity) {
    // The month of each slot's place 0, -1 none, kept as cards move: a slot gathered into an
    // earlier one is left with none.
    int months[BADAK_SLOTS];
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) months[slot] = deck_.get_month_of_tag(deck_.badak[slot][0]);
    // The slots that had a later one of their month before anything moved: found from the
    // last slot back, with the months already seen after each.
    bool gathers[BADAK_SLOTS] = {};
    bool seenLater[13] = {};
    for (int i = BADAK_SLOTS - 1; i >= 0; --i) {
        const int row = months[i] < 0 ? 12 : months[i];
        gathers[i] = months[i] >= 0 && seenLater[row];
        seenLater[row] = true;
    }
    int count = 0;
    for (int i = 0; i < BADAK_SLOTS; ++i) {
        // Looked at again: a slot gathered into an earlier one has nothing left to gather,
        // and a card that found no room there stays and gathers the ones after it now.
        if (!gathers[i] || months[i] < 0) continue;
        for (int j = i + 1; j < BADAK_SLOTS; ++j) {
            if (months[j] != months[i]) continue;
            const int tag = deck_.badak[j][0];
            const int place = deck_.move_badak_card(i, j);
            if (place < 0) continue;
            months[j] = -1;
            if (moves && count < capacity) moves[count++] = {tag, i, place};
        }
    }
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        // Four month cards need four places taken; most slots hold one or two.
        if (deck_.get_count_badak_pos_card(slot) < 4) continue;
        if (deck_.get_count_badak_pos_card_except_bonus(slot) == 4) {
            pop_set_president_badak(deck_.get_pic_on_badak(slot, 0) / 4);
            break;
        }
    }
    return count;
}

void CGameManager::set_arrange_player_own(int p) { players[p & 1].arrange_own(deck_); }

void CGameManager::game_play_turn_check() {
    // Both hands are matched against the same floor.
    int monthSlot[12];
    deck_.get_month_slots(monthSlot);
    const int reported[2] = {players[0].set_card_info(turn == 0, monthSlot, deck_),
                             players[1].set_card_info(turn == 1, monthSlot, deck_)};
    if (reported[0] >= 0) pop_set_president(reported[0]);
    if (reported[1] >= 0) pop_set_president(reported[1]);
}

long long& CGameManager::seed_draws(int& counter) {
    if (CGameWorld* world = world_.world) {
        random_base = world->seedTime();
        Random::setSeed(random_base + counter++);
        return Random::seed;
    }
    // Without a clock the base stays put while the counter counts up, and this generator's
    // first draws from neighbouring seeds step by a constant: each seed is scrambled first.
    uint64_t scramble = static_cast<uint64_t>(random_base + counter++);
    Random::setSeed(random_state, static_cast<long long>(SplitMixNext(scramble) >> 33));
    return random_state;
}

void CGameManager::log(const char* format, ...) const {
    CGameWorld* world = world_.world;
    if (world == nullptr) return;
    char text[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    world->log(text);
}

void CGameManager::pop_reset() {
    pop_kind = -1;
    for (int& arg : pop_args) arg = -1;
    pop_result = -1;
    pop_extra = -1;
}
