#include "rules/CGamePlayer.h"

#include <cstdint>
#include <cstring>

#include "rules/CGameCard.h"

namespace {

// Points of the brights by get_eff_gwang(): three or more score their count, five 15, and three
// with the rain bright only 2.
constexpr signed char kwang_score_by_eff[16] = {0, 0, 0, 3, 4, 15, 6, 7, 8, 9, 0, 0, 0, 2, 4, 15};

int highestPlace(unsigned places) { return places ? 31 - __builtin_clz(places) : -1; }

// Where a month code counts in the hand's four-bit counters: every kind of empty place counts
// as one "no card" month, so that such places know how many of them there are.
constexpr int month_count_shift[16] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 52, 52};
constexpr uint64_t kPlayedAny = 1ULL << 63;  // above every counter

template <int N>
int countGain(const CGamePlayer::GainCard (&list)[N], int stopTag) {
    int count = 0;
    for (const auto& card : list) {
        if (card.tag < 0) continue;
        ++count;
        if (stopTag >= 0 && card.tag == stopTag) break;
    }
    return count;
}

}  // namespace

int CGamePlayer::init() {
    for (auto& card : own) card = {-1, 0, -1, -1};
    for (auto& card : gain_kwang) card = {-1, 0};
    for (auto& card : gain_ten) card = {-1, 0};
    for (auto& card : gain_line) card = {-1, 0};
    for (auto& card : gain_pi) card = {-1, 0};
    score_kwang = count_kwang = score_ten = count_ten = 0;
    score_line = count_line = score_pi = count_pi = 0;
    score_hongdan = score_cheongdan = score_chodan = score_godori = 0;
    own_count = go_score = score = go_count = shake_count = 0;
    bbuk_count = bbuk_streak = president_multi = 0;
    for (bool& mark : bak_mark) mark = false;
    first_turn = true;
    for (int& count : tally_) count = 0;
    for (unsigned& places : gain_taken_) places = 0;
    for (unsigned& places : pi_by_value_) places = 0;
    refreshed_plain_ = false;
    played_since_ = 0;
    return 1;
}

int CGamePlayer::cplayer_set_tag_to_own(int tag, int place) {
    if (place < 0) place = own_count;
    if (place < 0 || place >= 10) return -1;
    own[place].tag = tag;
    if (tag < TAG_PLAYED) own_count += 1;
    return place;
}

void CGamePlayer::cplayer_remove_tag_to_own(int place) {
    if (place < 0 || place >= 10) return;
    own[place] = {TAG_PLAYED, -1, -1, -1};
    own_count -= 1;
    // The played place is an empty one to the next refresh (its record as written here), and
    // the rest of its month counts one card less from then on: the hand itself keeps what the
    // last refresh wrote until the next one. Written into the last refresh whether or not the
    // hand still matched it: a hand that differed elsewhere still differs, and one that
    // differed only here was overwritten, so the next refresh decides as it would have.
    const int code = refreshed_codes_[place];
    refreshed_[place] = own[place];
    refreshed_codes_[place] = CGameCard::MONTH_NONE;
    // The top bit says a place was played at all: a bonus card or a dummy changes no month.
    played_since_ = (played_since_ + pickIf(code < CGameCard::MONTH_BONUS, 1, 0) * (1ULL << month_count_shift[code])) |
                    kPlayedAny;
}

bool CGamePlayer::matches_refresh() const {
    // One place is four ints: compared a place at a time.
    typedef int Lanes __attribute__((vector_size(16)));
    static_assert(sizeof(OwnCard) == sizeof(Lanes));
    Lanes diff = {};
    for (int i = 0; i < 10; ++i) {
        Lanes now, then;
        std::memcpy(&now, &own[i], sizeof(now));
        std::memcpy(&then, &refreshed_[i], sizeof(then));
        diff |= now ^ then;
    }
    return (diff[0] | diff[1] | diff[2] | diff[3]) == 0;
}

void CGamePlayer::follow_arrange(const int (&rank)[12]) {
    // Moved with the hand whether or not it still matched: a permutation keeps places equal
    // or unequal as they were.
    OwnCard cards[10];
    int codes[10];
    for (int i = 0; i < 10; ++i) {
        cards[rank[i]] = refreshed_[i];
        codes[rank[i]] = refreshed_codes_[i];
    }
    for (int i = 0; i < 10; ++i) {
        refreshed_[i] = cards[i];
        refreshed_codes_[i] = codes[i];
    }
}

int CGamePlayer::getOwnValue(int place, int field) const {
    if (place < 0 || place >= 10) return -1;
    const OwnCard& card = own[place];
    switch (field) {
        case 0: return card.tag;
        case 1: return card.same_month_count;
        case 2: return card.match_slot;
        case 3: return card.play_kind;
        default: return -1;
    }
}

int CGamePlayer::cplayer_set_card_info(bool isTurn) {
    int monthSlot[16];
    CGameCard::GetInstance()->get_month_code_slots(monthSlot);
    return set_card_info(isTurn, monthSlot);
}

int CGamePlayer::set_card_info(bool isTurn, const int (&monthSlot)[16]) {
    const CGameCard* deck = CGameCard::GetInstance();
    constexpr int kBonus = CGameCard::MONTH_BONUS, kNone = CGameCard::MONTH_NONE;
    const unsigned generation = deck->get_index_generation();
    {
        if (refreshed_plain_ && refreshed_generation_ == generation && matches_refresh()) {
            // Counts and kinds are what they were but for the cards played since; the floor
            // may have moved. A month that lost a card has at most two left (the hand held no
            // four), so none of it plays as a bomb any more.
            const uint64_t played = played_since_;
            if (played == 0) {
                // The waiting player's hand: only the floor may have moved.
                for (int i = 0; i < 10; ++i) {
                    OwnCard& card = own[i];
                    const int code = refreshed_codes_[i];
                    card.match_slot = pickIf(code > kBonus, card.match_slot, monthSlot[code]);
                    refreshed_[i].match_slot = card.match_slot;
                }
                return -1;
            }
            played_since_ = 0;
            for (int i = 0; i < 10; ++i) {
                OwnCard& card = own[i];
                const int code = refreshed_codes_[i];
                const int gone = static_cast<int>((played >> month_count_shift[code]) & 15);
                // Empty places count none; the played one still shows its removal's -1.
                card.same_month_count = pickIf(code > kBonus, 0, card.same_month_count - gone);
                card.play_kind = pickIf(gone != 0, 0, card.play_kind);
                card.match_slot = pickIf(code > kBonus, card.match_slot, monthSlot[code]);
                refreshed_[i] = card;
            }
            return -1;
        }
    }
    refreshed_generation_ = generation;
    played_since_ = 0;
    // Month code of each place and the cards per month, four bits each, kept in a register.
    // Which places hold cards is as random as the game, so the common path looks every answer
    // up in a table instead of branching on it.
    int codes[10];
    uint64_t perMonth = 0;
    for (int i = 0; i < 10; ++i) {
        const int code = deck->get_month_code(own[i].tag);
        codes[i] = code;
        perMonth += 1ULL << month_count_shift[code];
    }
    // Bonus cards share no month, not even with each other.
    perMonth = (perMonth & ((1ULL << (kBonus * 4)) - 1)) | (1ULL << (kBonus * 4));

    // Top bit of every month's counter that holds `n`: an exact test per four bits, since
    // (c & 7) + 7 never carries into the next counter.
    const auto monthsHolding = [perMonth](uint64_t n) {
        constexpr uint64_t kLow3 = 0x777777777777ULL, kTop = 0x888888888888ULL;
        const uint64_t x = perMonth ^ (n * 0x111111111111ULL);
        return ~(((x & kLow3) + kLow3) | x) & kTop;
    };
    // A four of one month is rare and has its own rules below.
    if (monthsHolding(4) == 0) [[likely]] {
        const uint64_t threes = monthsHolding(3);
        // Floor slot and play kind by month code: the kinds of the months themselves come from
        // `threes`. Empty places keep their slot, and played or never-filled ones their kind,
        // chosen by arithmetic: a table row rewritten per place would make every lookup wait
        // on the store before it.
        int kindOf[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 5, 0};
        for (int i = 0; i < 10; ++i) {
            OwnCard& card = own[i];
            const int code = codes[i];
            const int shift = month_count_shift[code];
            card.same_month_count = static_cast<int>((perMonth >> shift) & 15);
            card.match_slot = pickIf(code > kBonus, card.match_slot, monthSlot[code]);
            const int kind = kindOf[code] | static_cast<int>((threes >> (shift + 3)) & 1);
            card.play_kind = pickIf(code == kNone, card.play_kind, kind);
        }
        for (int i = 0; i < 10; ++i) {
            refreshed_[i] = own[i];
            refreshed_codes_[i] = codes[i];
        }
        refreshed_plain_ = true;
        return -1;
    }
    refreshed_plain_ = false;

    int reported = -1;
    for (int i = 0; i < 10; ++i) {
        OwnCard& card = own[i];
        const int code = codes[i];
        const int count = static_cast<int>((perMonth >> month_count_shift[code]) & 15);
        card.same_month_count = count;
        if (code > kBonus) {
            // Played and never-filled places keep the rest of their record.
            if (code == kNone) continue;
            card.play_kind = code == CGameCard::MONTH_DUMMY ? 5 : 0;
            continue;
        }
        if (code == kBonus) {
            card.match_slot = -1;
            card.play_kind = 4;
            continue;
        }
        card.match_slot = monthSlot[code];
        if (count == 4) {
            if (!isTurn || card.play_kind == 3) continue;
            if (reported < 0) {
                card.play_kind = 3;
                reported = code;
            } else {
                card.play_kind = code == reported ? 3 : 2;
            }
            continue;
        }
        card.play_kind = count == 3 ? 1 : 0;
    }
    return reported;
}

int CGamePlayer::insert_no_card(int kind, int tag, int value) {
    const int place = free_place(kind);
    if (place < 0) return -1;
    gain_list(kind)[place] = {tag, value};
    if (tag != -1) gain_taken_[kind] |= 1u << place;
    return place;
}

int CGamePlayer::insert_card_kwang(int tag, int value) {
    return insert_gain(gain_row(KIND_KWANG, value), tag, gain_list(KIND_KWANG));
}

int CGamePlayer::insert_card_ten(int tag, int value) {
    return insert_gain(gain_row(KIND_TEN, value), tag, gain_list(KIND_TEN));
}

int CGamePlayer::insert_card_line(int tag, int value) {
    return insert_gain(gain_row(KIND_LINE, value), tag, gain_list(KIND_LINE));
}

int CGamePlayer::insert_card_pi(int tag, int value) {
    return insert_gain(gain_row(KIND_PI, value), tag, gain_list(KIND_PI));
}

int CGamePlayer::getDeletePiIndex(int n) const {
    if (n <= 0) return -1;
    const int last[4] = {-1, highestPlace(pi_by_value_[1]), highestPlace(pi_by_value_[2]),
                         highestPlace(pi_by_value_[3])};
    // Pay the debt with as few cards as possible, but never hand over more than is owed
    // while a smaller card would do.
    if (n >= 3 && last[3] >= 0) return last[3];
    if (n >= 2 && last[2] >= 0) return last[2];
    if (last[1] >= 0) return last[1];
    if (last[2] >= 0) return last[2];
    return last[3];
}

int CGamePlayer::delete_card_pi(int n) {
    const int place = getDeletePiIndex(n);
    if (place < 0) return -1;
    const GainCard given = gain_pi[place];
    gain_pi[place] = {-1, 0};
    const unsigned kept = ~(1u << place);
    gain_taken_[KIND_PI] &= kept;
    for (unsigned& places : pi_by_value_) places &= kept;
    tally_[KIND_PI] -= 1;
    tally_[kTallyPiWeight] -= given.value;
    return given.tag;
}

void CGamePlayer::index_pi_places(int first, int end) {
    const unsigned below = (1u << first) - 1;
    gain_taken_[KIND_PI] &= below;
    for (unsigned& places : pi_by_value_) places &= below;
    for (int place = first; place < end; ++place) {
        const GainCard& card = gain_pi[place];
        const unsigned bit = 1u << place;
        if (card.tag != -1) gain_taken_[KIND_PI] |= bit;
        if (card.tag >= 0) pi_by_value_[gain_row(KIND_PI, card.value).pi_row] |= bit;
    }
}

bool CGamePlayer::arrangePi() {
    const unsigned cards = pi_cards();
    // Closed up already when the cards fill the front.
    if ((cards & (cards + 1)) == 0) return false;
    // Only the places after the first one without a card move, up to the last one taken.
    const int first = __builtin_ctz(~cards);
    const int end = highestPlace(gain_taken_[KIND_PI] | cards) + 1;
    bool moved = false;
    int to = first;
    for (int from = first; from < end; ++from) {
        if (gain_pi[from].tag < 0) continue;
        if (from != to) {
            gain_pi[to] = gain_pi[from];
            gain_pi[from] = {-1, 0};
            moved = true;
        }
        ++to;
    }
    index_pi_places(first, end);
    return moved;
}

int CGamePlayer::get_pi_count(bool weighted, int stopTag) const {
    if (stopTag < 0) return weighted ? tally_[kTallyPiWeight] : tally_[KIND_PI];
    int count = 0;
    for (const auto& card : gain_pi) {
        if (card.tag < 0) continue;
        count += weighted ? card.value : 1;
        if (stopTag >= 0 && card.tag == stopTag) break;
    }
    return count;
}

int CGamePlayer::_get_count_getcard(int kind, bool weighted, int stopTag) const {
    if (stopTag < 0) {
        switch (kind) {
            case KIND_TEN: return tally_[KIND_TEN];
            case KIND_LINE: return tally_[KIND_LINE];
            default: break;
        }
    }
    switch (kind) {
        case KIND_KWANG: return countGain(gain_kwang, stopTag);
        case KIND_TEN: return countGain(gain_ten, stopTag);
        case KIND_LINE: return countGain(gain_line, stopTag);
        case KIND_PI: return get_pi_count(weighted, stopTag);
        default: return 0;
    }
}

int CGamePlayer::_get_tag_last_pi() const {
    const int place = highestPlace(pi_cards());
    return place >= 0 ? gain_pi[place].tag : -1;
}

int CGamePlayer::getGainValue(int kind, int place, int field) const {
    const GainCard* list = nullptr;
    int size = 0;
    switch (kind) {
        case KIND_KWANG: list = gain_kwang; size = 5; break;
        case KIND_TEN: list = gain_ten; size = 10; break;
        case KIND_LINE: list = gain_line; size = 10; break;
        case KIND_PI: list = gain_pi; size = 28; break;
        default: return -1;
    }
    if (place < 0 || place >= size) return -1;
    return field == 0 ? list[place].tag : list[place].value;
}

int CGamePlayer::get_eff_gwang() const { return tally_[KIND_KWANG] + 10 * tally_[kTallyRain]; }

// The scores below run after every capture.
int CGamePlayer::get_score_gwang() {
    const int eff = get_eff_gwang();
    count_kwang = eff >= 10 ? eff - 10 : eff;
    // From six brights on (never in a real game) every count scores itself.
    score_kwang = eff < 16 ? kwang_score_by_eff[eff] : eff - 10;
    return score_kwang;
}

int CGamePlayer::get_score_ten() {
    const int count = tally_[KIND_TEN];
    count_ten = count;
    score_ten = count >= 5 ? count - 4 : 0;
    if (tally_[kTallyBirds] < 3) return score_ten;
    score_godori = 5;
    return score_ten + 5;
}

int CGamePlayer::get_score_line() {
    const int count = tally_[KIND_LINE];
    count_line = count;
    score_line = count >= 5 ? count - 4 : 0;
    // A set is rare, so the branches below are not taken.
    int points = score_line;
    if (tally_[kTallySet1] >= 3) {
        score_hongdan = 3;
        points += 3;
    }
    if (tally_[kTallySet2] >= 3) {
        score_cheongdan = 3;
        points += 3;
    }
    if (tally_[kTallySet3] >= 3) {
        score_chodan = 3;
        points += 3;
    }
    return points;
}

int CGamePlayer::get_score_pi() {
    count_pi = tally_[kTallyPiWeight];
    score_pi = count_pi >= 10 ? count_pi - 9 : 0;
    return score_pi;
}

int CGamePlayer::get_game_score() {
    return get_score_gwang() + get_score_ten() + get_score_line() + get_score_pi() + go_count;
}

int CGamePlayer::get_score_by_type(int kind) {
    switch (kind) {
        case KIND_KWANG: return get_score_gwang();
        case KIND_TEN: return get_score_ten();
        case KIND_LINE: return get_score_line();
        case KIND_PI: return get_score_pi();
        default: return 0;
    }
}

int CGamePlayer::get_game_multi(const CGamePlayer* other, int nagari, bool withoutGobak) const {
    int multi = 1;
    if (go_count >= 3) multi *= 1 << (go_count - 2);
    if (other->get_eff_gwang() == 0 && score_kwang > 0) multi *= 2;
    if (count_ten >= 7) multi *= 2;
    const int otherPi = other->get_pi_count(true, -1);
    if (score_pi > 0 && otherPi >= 1 && otherPi <= 7) multi *= 2;
    if (!withoutGobak && other->go_count > 0) multi *= 2;
    multi *= 1 << shake_count;
    if (nagari == 1) multi *= 2;
    if (president_multi > 0) multi *= president_multi;
    return multi;
}
