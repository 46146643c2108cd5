#include "rules/CGamePlayer.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "rules/CGameCard.h"

namespace {

// Points of the brights by get_eff_gwang(): three or more score their count, five 15, and three
// with the rain bright only 2.
constexpr signed char kwang_score_by_eff[16] = {0, 0, 0, 3, 4, 15, 6, 7, 8, 9, 0, 0, 0, 2, 4, 15};
// The brights counted by get_eff_gwang(): the rain bright adds 10 to it. Looked up rather than
// tested, as whether the rain bright is among them is as random as the game.
constexpr signed char kwang_count_by_eff[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};

int highestPlace(unsigned places) { return places ? 31 - __builtin_clz(places) : -1; }

typedef int Lanes __attribute__((vector_size(16)));

// The low seven bits of every byte of a word: the place codes without their redo marks.
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;

// The bytes of a word of eight place codes whose code (the low seven bits) is `code`, as their
// top bit: after the xor a matching byte is zero, and only a zero byte keeps its top bit clear
// through adding 0x7F, which never carries into the next byte.
uint64_t bytesOfCode(uint64_t codes, int code) {
    const uint64_t x = (codes & kLow7) ^ (static_cast<uint64_t>(code) * 0x0101010101010101ULL);
    return ~(x + kLow7) & ~kLow7;
}

// The top bits of the eight bytes of a word, a bit per byte: the multiplication gathers them
// into one byte without carries, as no two of its partial products meet.
unsigned topBitsOf(uint64_t word) {
    constexpr uint64_t kGather = 0x0102040810204080ULL;
    return static_cast<unsigned>((((word >> 7) & 0x0101010101010101ULL) * kGather) >> 56);
}

// Play kind by month code where the month's count does not decide it: bonus cards, dummies
// (played and never-filled places keep theirs).
constexpr int kind_of_code[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 5, 0};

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
    tally_ = Tallies{};
    pi_weight_ = 0;
    gain_taken_ = 0;
    for (uint64_t& places : pi_by_value_) places = 0;
    tally_changes_ += 1;
    std::memcpy(last_own_, own, sizeof(last_own_));
    // The first refresh and the first sort of a game start from scratch.
    refreshed_plain_ = false;
    moved_since_sort_ = (1u << 10) - 1;
    return 1;
}

int CGamePlayer::cplayer_set_tag_to_own(int tag, int place) {
    if (place < 0) place = own_count;
    if (place < 0 || place >= 10) return -1;
    own[place].tag = tag;
    last_own_[place].tag = tag;
    if (tag < TAG_PLAYED) own_count += 1;
    if (refreshed_plain_) carry_card_in(place);
    // The next sort keys the place again.
    moved_since_sort_ |= 1u << place;
    return place;
}

bool CGamePlayer::fresh_from_init() const {
    int tags = -1;
    for (const OwnCard& card : own) tags &= card.tag;
    return tags == -1 && own_count == 0 && !refreshed_plain_ && moved_since_sort_ == (1u << 10) - 1;
}

void CGamePlayer::deal_hand(const int (&tags)[10]) {
    // After init() no refresh has run, so there is nothing to carry in, and every place is
    // already marked for the next sort.
    for (int i = 0; i < 10; ++i) {
        own[i].tag = tags[i];
        last_own_[i].tag = tags[i];
    }
    own_count = 10;
}

void CGamePlayer::cplayer_remove_tag_to_own(int place) {
    if (place < 0 || place >= 10) return;
    own[place] = {TAG_PLAYED, -1, -1, -1};
    own_count -= 1;
    // The played place is an empty one to the next refresh (its record as written here), and
    // the rest of its month counts one card less from then on: the hand itself keeps what the
    // last refresh wrote until the next one. Written into the last copy whether or not the
    // hand still matched it: a hand that differed elsewhere still differs, and one that
    // differed only here was overwritten, so the next refresh and sort decide as they would
    // have.
    const int code = place_codes_[place] & kCodeBits;
    last_own_[place] = own[place];
    moved_since_sort_ |= 1u << place;
    // A bonus card or a dummy changes no month.
    month_cards_[code] -= pickIf(code < CGameCard::MONTH_BONUS, 1, 0);
    redo_month(code);
    place_codes_[place] = CGameCard::MONTH_NONE | kRedo;
    redo_pending_ = true;
}

void CGamePlayer::carry_card_in(int place) {
    // Only a place that was empty at the last refresh, or played since, is carried along: the
    // card is then counted in like a play, and the refresh redoes its month. Anything else, or
    // a fourth card of a month, and the next refresh starts from scratch.
    if ((place_codes_[place] & kCodeBits) != CGameCard::MONTH_NONE) {
        refreshed_plain_ = false;
        return;
    }
    const int code = CGameCard::GetInstance()->get_month_code(own[place].tag);
    place_codes_[place] = static_cast<uint8_t>(code | kRedo);
    redo_pending_ = true;
    month_cards_[code] += pickIf(code < CGameCard::MONTH_BONUS, 1, 0);
    refreshed_plain_ = month_cards_[code] < 4;
    redo_month(code);
}

void CGamePlayer::redo_month(int code) {
    uint64_t words[2];
    std::memcpy(words, place_codes_, sizeof(words));
    const uint64_t month = -static_cast<uint64_t>(code < CGameCard::MONTH_BONUS);
    words[0] |= bytesOfCode(words[0], code) & month;
    words[1] |= bytesOfCode(words[1], code) & month;
    std::memcpy(place_codes_, words, sizeof(words));
}

inline unsigned CGamePlayer::take_redo_places() {
    uint64_t words[2];
    std::memcpy(words, place_codes_, sizeof(words));
    const unsigned places = topBitsOf(words[0]) | topBitsOf(words[1]) << 8;
    words[0] &= kLow7;
    words[1] &= kLow7;
    std::memcpy(place_codes_, words, sizeof(words));
    redo_pending_ = false;
    return places & ((1u << 10) - 1);
}

int CGamePlayer::sort_key(const CGameCard& deck, int tag) {
    // No real tag comes near the clamp; it keeps the place bits of the sorts from overflowing.
    const bool real = static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT);
    const int other = pickIf(tag < 0, TAG_PLAYED + 1, pickIf(tag < kSortKeyClamp, tag, kSortKeyClamp));
    return pickIf(real, deck.card_pic[pickIf(real, tag, 0)], other);
}

bool CGamePlayer::matches_last_own() const {
    // One place is four ints: compared a place at a time, the copy read as aligned lanes.
    static_assert(sizeof(OwnCard) == sizeof(Lanes));
    Lanes diff = {};
    for (int i = 0; i < 10; ++i) {
        Lanes now, then;
        std::memcpy(&now, &own[i], sizeof(now));
        std::memcpy(&then, __builtin_assume_aligned(&last_own_[i], sizeof(Lanes)), sizeof(then));
        diff |= now ^ then;
    }
    uint64_t halves[2];
    std::memcpy(halves, &diff, sizeof(halves));
    return (halves[0] | halves[1]) == 0;
}

void CGamePlayer::write_count_and_kind(int place, int count, int kind) {
    own[place].same_month_count = count;
    own[place].play_kind = kind;
    last_own_[place].same_month_count = count;
    last_own_[place].play_kind = kind;
}

void CGamePlayer::follow_arrange(const int (&rank)[12], const int (&keys)[10]) {
    // Moved with the hand whether or not it still matched: a permutation keeps places equal
    // or unequal as they were.
    OwnCard cards[10];
    uint8_t codes[10];
    for (int i = 0; i < 10; ++i) {
        sort_keys_[rank[i]] = keys[i];
        cards[rank[i]] = last_own_[i];
        codes[rank[i]] = place_codes_[i];
    }
    std::memcpy(last_own_, cards, sizeof(cards));
    std::memcpy(place_codes_, codes, sizeof(codes));
    int held = 0;
    for (const int key : keys) held += key < TAG_PLAYED;
    held_places_ = static_cast<uint8_t>(held);
    moved_since_sort_ = 0;
    sort_generation_ = CGameCard::GetInstance()->get_index_generation();
}

void CGamePlayer::arrange_by_rank() {
    const CGameCard& deck = *CGameCard::GetInstance();
    int keys[10];
    for (int i = 0; i < 10; ++i) keys[i] = sort_key(deck, own[i].tag);
    // A stable sort by ranks: with the place in the low bits every key is distinct, and a
    // place's new position is the number of keys below its own. A hundred comparisons, four at
    // a time and without a branch, beat an insertion sort whose every step turns on where the
    // last played card lay.
    constexpr int kUnused = 0x7FFFFFFF;
    alignas(16) int ordered[12];
    for (int i = 0; i < 10; ++i) ordered[i] = keys[i] * 16 + i;
    ordered[10] = ordered[11] = kUnused;
    Lanes group[3], below[3] = {};
    std::memcpy(group, ordered, sizeof(group));
    for (int j = 0; j < 10; ++j) {
        const Lanes other = Lanes{} + ordered[j];
        // A true comparison is -1 in its lane.
        for (int g = 0; g < 3; ++g) below[g] -= other < group[g];
    }
    alignas(16) int rank[12];
    std::memcpy(rank, below, sizeof(below));
    OwnCard before[10];
    for (int i = 0; i < 10; ++i) before[i] = own[i];
    for (int i = 0; i < 10; ++i) own[rank[i]] = before[i];
    follow_arrange(rank, keys);
}

inline void CGamePlayer::move_place(int from, int to) {
    // Everything kept by place goes round the places from `to` back to `from`, each one
    // taking what was carried out of the one before: a load and a store per place and array,
    // and a distance of a few places is less than the set-up of a block move. The hand
    // matches its copy here, so the record carried along fills both.
    OwnCard card = own[from];
    uint8_t code = place_codes_[from];
    int key = sort_keys_[from];
    const int step = from < to ? 1 : -1;
    for (int at = to; at != from; at -= step) {
        const OwnCard next = own[at];
        own[at] = card;
        last_own_[at] = card;
        card = next;
        std::swap(code, place_codes_[at]);
        std::swap(key, sort_keys_[at]);
    }
    own[from] = card;
    last_own_[from] = card;
    place_codes_[from] = code;
    sort_keys_[from] = key;
}

int CGamePlayer::sorted_rank(int from) const {
    // The stable sort places it after every smaller key, and after equal ones that came before
    // it (key and place in one number, as in the full sort).
    const Lanes key = Lanes{} + (sort_keys_[from] * 16 + from);
    const Lanes places[3] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
    Lanes below = {};
    for (int group = 0; group < 3; ++group) {
        Lanes keys;
        std::memcpy(&keys, &sort_keys_[group * 4], sizeof(keys));
        // A true comparison is -1 in its lane.
        below -= keys * 16 + places[group] < key;
    }
    return below[0] + below[1] + below[2] + below[3];
}

bool CGamePlayer::arrange_by_one_move() {
    const unsigned moved = moved_since_sort_;
    if (moved & (moved - 1)) return false;
    const CGameCard& deck = *CGameCard::GetInstance();
    if (sort_generation_ != deck.get_index_generation() || !matches_last_own()) return false;
    // With nothing written the hand is still sorted, and place 0 stays where it is.
    const int from = moved ? __builtin_ctz(moved) : 0;
    const int tag = own[from].tag;
    const int was = sort_keys_[from];
    int to;
    if (tag == TAG_PLAYED && was < TAG_PLAYED) {
        // Mostly a held place was played: it goes behind the places still held, in front of
        // the ones played before, as every key of a held place is below a played one.
        sort_keys_[from] = TAG_PLAYED;
        to = held_places_ - 1;
        held_places_ = static_cast<uint8_t>(to);
    } else {
        const int now = tag == TAG_PLAYED ? TAG_PLAYED : sort_key(deck, tag);
        sort_keys_[from] = now;
        held_places_ = static_cast<uint8_t>(held_places_ + (now < TAG_PLAYED) - (was < TAG_PLAYED));
        to = sorted_rank(from);
    }
    move_place(from, to);
    moved_since_sort_ = 0;
    return true;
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
    int slotOf[16];
    CGameCard::GetInstance()->get_month_code_slots(slotOf);
    return set_card_info(isTurn, slotOf);
}

inline int CGamePlayer::set_card_info(bool isTurn, const int (&slotOf)[16]) {
    if (refreshed_plain_ && refreshed_generation_ == CGameCard::GetInstance()->get_index_generation() &&
        matches_last_own()) {
        const unsigned redo = redo_pending_ ? take_redo_places() : 0;
        // A plain hand has no slot on a place without a month card, so each place simply
        // takes its code's row, and the floor may have moved under every place.
        for (int i = 0; i < 10; ++i) {
            const int slot = slotOf[place_codes_[i]];
            own[i].match_slot = slot;
            last_own_[i].match_slot = slot;
        }
        // Counts and kinds are what they were but at the places played or filled since and
        // the places of their months, which only a hand that played or drew since has.
        for (unsigned rest = redo; rest; rest &= rest - 1) {
            const int i = __builtin_ctz(rest);
            const int code = place_codes_[i];
            const int count = month_cards_[code];
            const int kind = kind_of_code[code] | static_cast<int>(count == 3);
            write_count_and_kind(i, count, pickIf(code == CGameCard::MONTH_NONE, own[i].play_kind, kind));
        }
        return -1;
    }
    return refresh_from_scratch(isTurn, slotOf);
}

void CGamePlayer::refresh_hands(CGamePlayer (&hands)[2], int turn, int (&reported)[2]) {
    // Written out rather than looped over: the loop's test would be predicted from the refresh
    // before it, whose path is as random as the game.
    int slotOf[16];
    CGameCard::GetInstance()->get_month_code_slots(slotOf);
    reported[0] = hands[0].set_card_info(turn == 0, slotOf);
    reported[1] = hands[1].set_card_info(turn == 1, slotOf);
}

int CGamePlayer::refresh_from_scratch(bool isTurn, const int (&monthSlot)[16]) {
    // The copy this refresh leaves is also the sort's proof that the hand was not written:
    // a hand written since, whose write the copy no longer shows, is sorted whole next time.
    if (!matches_last_own()) moved_since_sort_ = (1u << 10) - 1;
    const CGameCard* deck = CGameCard::GetInstance();
    constexpr int kBonus = CGameCard::MONTH_BONUS, kNone = CGameCard::MONTH_NONE;
    refreshed_generation_ = deck->get_index_generation();
    // Month code of each place and the cards per month code. Which places hold cards is as
    // random as the game, so the common path looks every answer up in a table instead of
    // branching on it.
    int codes[10];
    alignas(16) int counts[16] = {};
    for (int i = 0; i < 10; ++i) {
        const int code = deck->get_month_code(own[i].tag);
        codes[i] = code;
        counts[code] += 1;
    }
    // The first refresh of a game, right after the deal, finds a card in every place.
    constexpr int kDummy = CGameCard::MONTH_DUMMY, kOther = CGameCard::MONTH_OTHER;
    const bool everyPlaceACard = (counts[kNone] | counts[kDummy] | counts[kOther]) == 0;
    // Bonus cards share no month, not even with each other, and empty places count none.
    const Lanes noMonth = {1, 0, 0, 0};
    std::memcpy(&counts[kBonus], &noMonth, sizeof(noMonth));
    // A four of one month is rare and has its own rules below.
    Lanes fours = {};
    for (int group = 0; group < 3; ++group) {
        Lanes months;
        std::memcpy(&months, &counts[group * 4], sizeof(months));
        fours |= months == 4;
    }
    uint64_t anyFour[2];
    std::memcpy(anyFour, &fours, sizeof(anyFour));
    if ((anyFour[0] | anyFour[1]) == 0) [[likely]] {
        // Floor slot and play kind by month code. Empty places keep their slot, and played or
        // never-filled ones their kind, chosen by arithmetic: a table row rewritten per place
        // would make every lookup wait on the store before it.
        int keptSlots = 0;
        if (everyPlaceACard) {
            // Nothing is kept: every answer comes from the tables.
            for (int i = 0; i < 10; ++i) {
                const int code = codes[i];
                const int count = counts[code];
                own[i].same_month_count = count;
                own[i].match_slot = monthSlot[code];
                own[i].play_kind = kind_of_code[code] | static_cast<int>(count == 3);
            }
        } else {
            for (int i = 0; i < 10; ++i) {
                OwnCard& card = own[i];
                const int code = codes[i];
                const int count = counts[code];
                card.same_month_count = count;
                card.match_slot = pickIf(code > kBonus, card.match_slot, monthSlot[code]);
                keptSlots |= pickIf(code > kBonus, card.match_slot + 1, 0);
                const int kind = kind_of_code[code] | static_cast<int>(count == 3);
                card.play_kind = pickIf(code == kNone, card.play_kind, kind);
            }
        }
        for (int i = 0; i < 10; ++i) place_codes_[i] = static_cast<uint8_t>(codes[i]);
        std::memcpy(month_cards_, counts, sizeof(month_cards_));
        std::memcpy(last_own_, own, sizeof(last_own_));
        refreshed_plain_ = keptSlots == 0;
        redo_pending_ = false;
        return -1;
    }
    refreshed_plain_ = false;

    int reported = -1;
    for (int i = 0; i < 10; ++i) {
        OwnCard& card = own[i];
        const int code = codes[i];
        const int count = counts[code];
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
    std::memcpy(last_own_, own, sizeof(last_own_));
    return reported;
}

int CGamePlayer::file_no_card(Filing& filing, const GainRow& row, int tag, GainCard* list) {
    const uint64_t free = filing.open & row.places;
    if (free == 0) return -1;
    const int place = __builtin_ctzll(free) - row.first;
    list[place] = {tag, row.value};
    if (tag != -1) filing.open ^= free & -free;
    return place;
}

int CGamePlayer::insert_card_kwang(int tag, int value) {
    return insert_gain(gain_row(KIND_KWANG, value), tag);
}

int CGamePlayer::insert_card_ten(int tag, int value) {
    return insert_gain(gain_row(KIND_TEN, value), tag);
}

int CGamePlayer::insert_card_line(int tag, int value) {
    return insert_gain(gain_row(KIND_LINE, value), tag);
}

int CGamePlayer::insert_card_pi(int tag, int value) {
    return insert_gain(gain_row(KIND_PI, value), tag);
}

int CGamePlayer::getDeletePiIndex(int n) const {
    if (n <= 0) return -1;
    const int last[4] = {-1, highestPlace(pi_places(1)), highestPlace(pi_places(2)), highestPlace(pi_places(3))};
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
    const uint64_t kept = ~(uint64_t{1} << (kGainFirst[KIND_PI] + place));
    gain_taken_ &= kept;
    // The card was filed in the row of its value.
    pi_by_value_[pi_row_of(given.value)] &= kept;
    tally_changes_ += 1;
    tally_[KIND_PI] -= 1;
    pi_weight_ -= given.value;
    return given.tag;
}

void CGamePlayer::index_pi_places(int first, int end) {
    // Every bit below the first moved place, of the junk places and the other lists alike.
    const uint64_t below = (uint64_t{1} << (kGainFirst[KIND_PI] + first)) - 1;
    gain_taken_ &= below;
    for (uint64_t& places : pi_by_value_) places &= below;
    for (int place = first; place < end; ++place) {
        const GainCard& card = gain_pi[place];
        const uint64_t bit = uint64_t{1} << (kGainFirst[KIND_PI] + place);
        if (card.tag != -1) gain_taken_ |= bit;
        if (card.tag >= 0) pi_by_value_[pi_row_of(card.value)] |= bit;
    }
}

bool CGamePlayer::arrangePi() {
    const unsigned cards = pi_cards();
    // Closed up already when the cards fill the front.
    if ((cards & (cards + 1)) == 0) return false;
    // Only the places after the first one without a card move, up to the last one taken.
    const int first = __builtin_ctz(~cards);
    const int end = highestPlace(pi_taken() | cards) + 1;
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
    if (stopTag < 0) return weighted ? pi_weight_ : tally_[KIND_PI];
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
    // From six brights on (never in a real game) every count scores itself.
    const bool few = eff < 16;
    count_kwang = few ? kwang_count_by_eff[eff & 15] : eff - 10;
    score_kwang = few ? kwang_score_by_eff[eff & 15] : eff - 10;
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
    count_pi = pi_weight_;
    score_pi = count_pi >= 10 ? count_pi - 9 : 0;
    return score_pi;
}

int CGamePlayer::get_game_score() {
    if (scored_changes_ != tally_changes_) {
        scored_points_ = get_score_gwang() + get_score_ten() + get_score_line() + get_score_pi();
        scored_changes_ = tally_changes_;
    }
    return scored_points_ + go_count;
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
