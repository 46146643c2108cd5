#include "rules/CGameManager.h"

#include <cstring>

#include "app/Log.h"

CGameManager::CGameManager() : card(CGameCard::GetInstance()) {
    for (int p = 0; p < 2; ++p) {
        for (int kind = KIND_KWANG; kind <= KIND_PI; ++kind) gain_lists_[p][kind] = players[p].gain_list(kind);
    }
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
    use_app = true;
}

CGameManager* CGameManager::GetInstance() {
    static CGameManager instance;
    return &instance;
}

CGamePlayer* CGameManager::get_player(int p) {
    if (p < 0 || p > 1) return nullptr;
    return &players[p];
}

int CGameManager::playerOwnCountCard(int p) { return players[p & 1].cplayer_get_own_card_count(); }

int CGameManager::playerOwnGetTag(int p, int place) { return players[p & 1].getOwnValue(place, 0); }

int CGameManager::playerOwnSetTag(int p, int tag, int place) {
    return players[p & 1].cplayer_set_tag_to_own(tag, place);
}

void CGameManager::playerOwnRemoveTag(int p, int place) { players[p & 1].cplayer_remove_tag_to_own(place); }

int CGameManager::playerOwnCardInfoGet(int p, int place, int field) {
    return players[p & 1].getOwnValue(place, field);
}

int CGameManager::playerOwnCardInfoUpdate(int p) {
    const int month = players[p & 1].cplayer_set_card_info(p == turn);
    if (month >= 0) pop_set_president(month);
    return month;
}

namespace {

// The bright event that get_eff_gwang() makes, by its value (16 for any above): -1 leaves the
// last event as it was.
constexpr signed char kwang_event_by_eff[17] = {-1, -1, -1, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1, 2, 4, 5, -1};

// How each pic is filed, with the cup as an animal (row 0) or as junk (row 1), and the month it
// takes out of play.
struct PicRow {
    CGamePlayer::GainRow gain;  // a bonus card also counts in its kFilingBonus lane
    int month;                  // its row of out_card_unit: 0 for a bonus card, which marks none
    bool marks;                 // whether it marks that row
};

constexpr auto pic_rows = [] {
    struct Rows {
        PicRow by_pic[2][CARD_COUNT];
    } rows{};
    for (int cupAsJunk = 0; cupAsJunk < 2; ++cupAsJunk) {
        for (int pic = 0; pic < CARD_COUNT; ++pic) {
            const int kind = pic == PIC_CUP && cupAsJunk ? KIND_PI : card_kind_table[pic].kind;
            // The pics past the months are the bonus cards.
            const bool month = pic < 48;
            PicRow& row = rows.by_pic[cupAsJunk][pic];
            row = {CGamePlayer::gain_row(kind, card_kind_table[pic].value), month ? pic / 4 : 0, month};
            row.gain.adds[CGamePlayer::kFilingBonus] = month ? 0 : 1;
        }
    }
    return rows;
}();

// The tally row that counts the cards of each set of CGameCard::jokbo_info.
constexpr int jokbo_rows[4] = {CGamePlayer::kTallySet1, CGamePlayer::kTallySet2, CGamePlayer::kTallySet3,
                               CGamePlayer::kTallyBirds};

}  // namespace

void CGameManager::note_kwang_event(const CGamePlayer& player) {
    const int eff = player.get_eff_gwang();
    const int event = kwang_event_by_eff[pickIf(eff < 16, eff, 16)];
    if (event >= 0) kwang_event = event;
}

inline void CGameManager::count_in(int p, const CGamePlayer::Filing& filing) {
    CGamePlayer& player = players[p & 1];
    player.finish_filing(filing);
    // One test for all four sets, as most filings have none of their cards.
    typedef uint64_t Words __attribute__((vector_size(16)));
    static_assert(CGamePlayer::kTallyBirds == 5 && CGamePlayer::kTallySet3 == 8);
    constexpr CGamePlayer::Tallies setRows = {0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    const Words sets = reinterpret_cast<Words>(filing.counted & setRows);
    if ((sets[0] | sets[1]) != 0) {
        for (int set = 0; set < 4; ++set) {
            const int cards = filing.counted[jokbo_rows[set]];
            if (cards > 0) card->advance_jokbo(set, p, cards);
        }
    }
    // The brights only grow within a filing, so their count at its end sets the event.
    if (filing.counted[KIND_KWANG] != 0) note_kwang_event(player);
}

int CGameManager::playerGainSetTag(int p, int tag, int pic, int kind) {
    if (pic < 0 || pic >= CARD_COUNT) return -1;
    if (static_cast<unsigned>(kind) > KIND_PI) return -1;
    // The cup's value is 2 as an animal and as junk alike.
    return file_one(p, tag, pic, CGamePlayer::gain_row(kind, card_kind_table[pic].value));
}

int CGameManager::file_one(int p, int tag, int pic, const CGamePlayer::GainRow& row) {
    CGamePlayer& player = players[p & 1];
    CGamePlayer::Filing filing = player.start_filing();
    const int place = player.file_into(filing, row, tag, gain_lists_[p & 1][row.kind]);
    card->set_out_card_unit(pic);
    count_in(p, filing);
    return place;
}

CGameManager::GetCard CGameManager::file_card(int p, int tag, int pic) {
    const CGamePlayer::GainRow& row = pic_rows.by_pic[double_pi_choice == 2][pic].gain;
    return {tag, p, -1, row.kind, file_one(p, tag, pic, row)};
}

int CGameManager::file_captures(unsigned captured) {
    get_log_count = 0;
    if (captured == 0) return 0;
    // Fixed for the whole step, and kept out of memory that the filing writes (a bool store
    // could alias any of it).
    const int p = turn;
    CGamePlayer& player = players[p & 1];
    CGameCard& deck = *card;
    const PicRow* const rows = pic_rows.by_pic[double_pi_choice == 2];
    CGamePlayer::GainCard* const* const lists = gain_lists_[p & 1];
    GetCard* log = get_log;
    CGamePlayer::Filing filing = player.start_filing();
    // At most sixteen cards, so the log has room for every one.
    for (unsigned rest = captured; rest != 0; rest &= rest - 1) {
        const unsigned entry = __builtin_ctz(rest);
        int& taken = get_list[1 - entry / 8][entry % 8];
        const int tag = taken;
        taken = -1;
        const int pic = deck.card_pic[tag];
        if (static_cast<unsigned>(pic) >= static_cast<unsigned>(CARD_COUNT)) [[unlikely]]
            continue;
        const PicRow& row = rows[pic];
        deck.out_card_unit[row.month] |= row.marks;
        const int kind = row.gain.kind;
        *log++ = {tag, p, -1, kind, player.file_card_into(filing, row.gain, tag, lists[kind])};
    }
    get_log_count = static_cast<int>(log - get_log);
    count_in(p, filing);
    return filing.counted[CGamePlayer::kFilingBonus];
}

int CGameManager::playerGainGetTag(int p, int kind, int place) { return players[p & 1].getGainValue(kind, place, 0); }

int CGameManager::playerGainGetLastPiTag(int p) { return players[p & 1]._get_tag_last_pi(); }

bool CGameManager::playerArrangePi(int p) { return players[p & 1].arrangePi(); }

int CGameManager::get_other_pi(int p, int n) { return players[p & 1].delete_card_pi(n); }

int CGameManager::getPlayerGoCount(int p) { return players[p & 1].go_count; }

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
    card->init_game();
    players[0].init();
    players[1].init();
    reset_turn();
    get_log_count = 0;
    next_dummy_tag = TAG_DUMMY_FIRST;
}

CGameManager::DealCard CGameManager::set_card_back_to_badak(int slot) {
    DealCard dealt{card->move_card_cursor(), slot, 0};
    if (dealt.tag < 0) {
        NuriLog("rules: the stock is empty, no card for floor slot %d", slot);
        card->card_cursor = -1;
        return {-1, -1, -1};
    }
    const int at = card->set_tag_to_badak(dealt.tag, slot);
    if (slot < 0) dealt.slot = at;
    else dealt.place = at;
    return dealt;
}

CGameManager::DealCard CGameManager::set_card_back_to_player(int p, int place) {
    DealCard dealt{card->move_card_cursor(), p, place};
    if (dealt.tag < 0) {
        NuriLog("rules: the stock is empty, no card for player %d", p);
        card->card_cursor = -1;
        return {-1, p, -1};
    }
    dealt.place = playerOwnSetTag(p, dealt.tag, place);
    return dealt;
}

void CGameManager::deal_cards() {
    // A new game deals from the top of a full stock onto an empty floor and into empty hands,
    // so where each card goes is known without asking: two rounds of four cards to the next
    // floor slots, five to the other player and five to the leader.
    constexpr int kRounds = 2, kFloor = 4, kHand = 5, kRound = kFloor + 2 * kHand;
    const int top = card->card_cursor;
    const int leader = turn & 1, other = leader ^ 1;
    // Any other table (a short stock, a card already out) is dealt a card at a time, each to
    // the next free slot or place, as far as the stock goes.
    if (top < kRounds * kRound - 1 || !card->isClean() || !players[0].fresh_from_init() ||
        !players[1].fresh_from_init()) [[unlikely]] {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kFloor; ++i) set_card_back_to_badak(-1);
            for (int i = 0; i < kHand; ++i) set_card_back_to_player(other, -1);
            for (int i = 0; i < kHand; ++i) set_card_back_to_player(leader, -1);
        }
        return;
    }
    int toOther[2 * kHand], toLeader[2 * kHand];
#pragma GCC unroll 2
    for (int round = 0; round < kRounds; ++round) {
        const int first = top - round * kRound;
        card->deal_to_empty_slots(round * kFloor, first, kFloor);
        for (int i = 0; i < kHand; ++i) {
            toOther[round * kHand + i] = first - kFloor - i;
            toLeader[round * kHand + i] = first - kFloor - kHand - i;
        }
    }
    players[other].deal_hand(toOther);
    players[leader].deal_hand(toLeader);
    card->card_cursor = top - kRounds * kRound;
}

CGameManager::BadakBonus CGameManager::set_arrange_bonus_on_badak() {
    get_log_count = 0;
    const unsigned bonusSlots = card->get_month_slot_mask(CGameCard::MONTH_BONUS);
    if (!bonusSlots) return {-1, -1, -1, -1};
    const int slot = __builtin_ctz(bonusSlots);
    const int tag = card->remove_tag_on_badak(slot, 0);
    BadakBonus bonus{slot, tag, set_card_player_get(turn, tag), -1};
    bonus.new_tag = set_card_back_to_badak(slot).tag;
    return bonus;
}

namespace {

// The later slots that begin with the same month as slot i, none when it begins with no month.
unsigned laterOfMonth(const CGameCard& deck, int i) {
    const int month = deck.get_month_code(deck.badak[i][0]);
    return deck.get_month_slot_mask(month) & (~0u << (i + 1)) & -static_cast<unsigned>(month < 12);
}

}  // namespace

int CGameManager::set_arrange_badak(BadakMove* moves, int capacity) {
    // The slots with a later one of their month, found without a branch on the random floor:
    // most slots gather nothing.
    unsigned gatherers = 0;
    for (int i = 0; i < BADAK_SLOTS - 1; ++i) gatherers |= static_cast<unsigned>(laterOfMonth(*card, i) != 0) << i;
    int count = 0;
    for (; gatherers; gatherers &= gatherers - 1) {
        const int i = __builtin_ctz(gatherers);
        // Asked again: a slot gathered into an earlier one has nothing left to gather, and a
        // card that found no room there stays and gathers the ones after it now.
        for (unsigned later = laterOfMonth(*card, i); later; later &= later - 1) {
            const int j = __builtin_ctz(later);
            const int tag = card->badak[j][0];
            const int place = card->move_badak_card(i, j);
            if (place >= 0 && moves && count < capacity) moves[count++] = {tag, i, place};
        }
    }
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        if (card->get_count_badak_pos_card_except_bonus(slot) == 4) {
            pop_set_president_badak(card->get_pic_on_badak(slot, 0) / 4);
            break;
        }
    }
    return count;
}

void CGameManager::set_arrange_player_own(int p) {
    CGamePlayer& player = players[p & 1];
    // Between two sorts the hand mostly loses one card, or a bonus card gives way to the card
    // drawn for it.
    if (!player.arrange_by_one_move()) player.arrange_by_rank();
}

void CGameManager::game_play_turn_check() {
    // Both hands are matched against the same floor.
    int reported[2];
    CGamePlayer::refresh_hands(players, turn, reported);
    if (reported[0] >= 0) pop_set_president(reported[0]);
    if (reported[1] >= 0) pop_set_president(reported[1]);
}

void CGameManager::pop_reset() {
    pop_kind = -1;
    for (int& arg : pop_args) arg = -1;
    pop_result = -1;
    pop_extra = -1;
}
