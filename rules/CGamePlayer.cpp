#include "rules/CGamePlayer.h"

#include <initializer_list>

#include "rules/CGameCard.h"

namespace {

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

// Where a tag goes in the hand sort: cards by pic, then dummies by tag, then played places; a
// never-filled place goes last.
int sortKey(const CGameCard& deck, int tag) {
    // Position 0 is read for a tag of no card: a choice between two values, not a branch.
    const bool card = static_cast<unsigned>(tag) < static_cast<unsigned>(CARD_COUNT);
    const int pic = deck.card_pic[card ? tag : 0];
    return card ? pic : (tag < 0 ? TAG_PLAYED + 1 : tag);
}

// The refresh of a place without a month card: played and never-filled places keep the rest
// of their record, a dummy and a damaged card their slot; bonus cards share no month.
void refreshNoMonth(const CGameCard& deck, CGamePlayer::OwnCard& card) {
    card.same_month_count = 0;
    const int tag = card.tag;
    if (tag == TAG_PLAYED || tag == -1) return;
    if (isBonusPic(deck.get_pic_by_tag(tag))) {
        card.same_month_count = 1;
        card.match_slot = -1;
        card.play_kind = 4;
        return;
    }
    card.play_kind = tag >= TAG_DUMMY_FIRST && tag <= TAG_DUMMY_LAST ? 5 : 0;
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
    first_turn = true;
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
}

void CGamePlayer::arrange_own() { arrange_own(*CGameCard::GetInstance()); }

void CGamePlayer::arrange_own(const CGameCard& deck) {
    int keys[10];
    for (int i = 0; i < 10; ++i) keys[i] = sortKey(deck, own[i].tag);
    // An insertion sort, stable, each place taken into the sorted places after it: between two
    // sorts a hand mostly loses a card, whose place then moves back past the cards after it in
    // one go, or gains one, which moves only as far as its pic.
    for (int i = 8; i >= 0; --i) {
        const int key = keys[i];
        if (key <= keys[i + 1]) continue;
        const OwnCard card = own[i];
        int at = i;
        for (; at < 9 && keys[at + 1] < key; ++at) {
            own[at] = own[at + 1];
            keys[at] = keys[at + 1];
        }
        own[at] = card;
        keys[at] = key;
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

int CGamePlayer::cplayer_set_card_info(bool isTurn) { return cplayer_set_card_info(isTurn, *CGameCard::GetInstance()); }

int CGamePlayer::cplayer_set_card_info(bool isTurn, const CGameCard& deck) {
    int monthSlot[12];
    deck.get_month_slots(monthSlot);
    return set_card_info(isTurn, monthSlot, deck);
}

int CGamePlayer::set_card_info(bool isTurn, const int (&monthSlot)[12], const CGameCard& deck) {
    // The places without a month card are refreshed on the way; the others are listed with
    // their month and counted by it, and refreshed once every month is counted.
    int held[10], months[10];
    int perMonth[12] = {};
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        const int month = deck.get_month_of_tag(own[i].tag);
        if (month < 0) {
            refreshNoMonth(deck, own[i]);
            continue;
        }
        held[count] = i;
        months[count++] = month;
        perMonth[month] += 1;
    }
    int reported = -1;
    for (int k = 0; k < count; ++k) {
        OwnCard& card = own[held[k]];
        const int month = months[k];
        const int same = perMonth[month];
        card.same_month_count = same;
        card.match_slot = monthSlot[month];
        if (same < 4) {
            card.play_kind = same == 3 ? 1 : 0;
            continue;
        }
        // A four is reported once, on the player's own turn; a second month of four waits for
        // the next refresh.
        if (!isTurn || card.play_kind == 3) continue;
        if (reported < 0) {
            card.play_kind = 3;
            reported = month;
        } else {
            card.play_kind = month == reported ? 3 : 2;
        }
    }
    return reported;
}

int CGamePlayer::getDeletePiIndex(int n) const {
    if (n <= 0) return -1;
    int last[4] = {-1, -1, -1, -1};
    for (int place = 0; place < 28; ++place) {
        const GainCard& card = gain_pi[place];
        if (card.tag >= 0 && card.value >= 1 && card.value <= 3) last[card.value] = place;
    }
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
    const int tag = gain_pi[place].tag;
    gain_pi[place] = {-1, 0};
    return tag;
}

bool CGamePlayer::arrangePi() {
    bool moved = false;
    int to = 0;
    for (int from = 0; from < 28; ++from) {
        if (gain_pi[from].tag < 0) continue;
        if (from != to) {
            gain_pi[to] = gain_pi[from];
            gain_pi[from] = {-1, 0};
            moved = true;
        }
        ++to;
    }
    return moved;
}

int CGamePlayer::get_pi_count(bool weighted, int stopTag) const {
    int count = 0;
    for (const auto& card : gain_pi) {
        if (card.tag < 0) continue;
        count += weighted ? card.value : 1;
        if (stopTag >= 0 && card.tag == stopTag) break;
    }
    return count;
}

int CGamePlayer::_get_count_getcard(int kind, bool weighted, int stopTag) const {
    switch (kind) {
        case KIND_KWANG: return countGain(gain_kwang, stopTag);
        case KIND_TEN: return countGain(gain_ten, stopTag);
        case KIND_LINE: return countGain(gain_line, stopTag);
        case KIND_PI: return get_pi_count(weighted, stopTag);
        default: return 0;
    }
}

int CGamePlayer::_get_tag_last_pi() const {
    for (int place = 27; place >= 0; --place)
        if (gain_pi[place].tag >= 0) return gain_pi[place].tag;
    return -1;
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

int CGamePlayer::get_eff_gwang() const {
    // Ten for the rain bright (value 1) on top of the count.
    int eff = 0;
    for (const auto& card : gain_kwang) eff += card.tag < 0 ? 0 : (card.value == 1 ? 11 : 1);
    return eff;
}

CGamePlayer::KindScore CGamePlayer::read_score(int kind) const {
    KindScore k = {0, 0, {0, 0, 0}, 0};
    switch (kind) {
        case KIND_KWANG: {
            const int eff = get_eff_gwang();
            k.count = eff >= 10 ? eff - 10 : eff;
            // Three with the rain bright score 2; from three on every count scores itself but five.
            if (eff == 13) k.score = 2;
            else if (k.count == 5) k.score = 15;
            else k.score = k.count >= 3 ? k.count : 0;
            k.points = k.score;
            break;
        }
        case KIND_TEN: {
            int birds = 0;
            for (const auto& card : gain_ten) {
                if (card.tag < 0) continue;
                k.count += 1;
                // The cup (value 2) is an animal but no bird.
                birds += card.value == 1;
            }
            k.score = k.count >= 5 ? k.count - 4 : 0;
            k.sets[0] = birds >= 3 ? 5 : score_godori;
            k.points = k.score + (birds >= 3 ? 5 : 0);
            break;
        }
        case KIND_LINE: {
            // Ribbons by set value: 1 red, 2 blue, 3 grass; row 0 the December ribbon and any other.
            int bySet[4] = {};
            for (const auto& card : gain_line) {
                if (card.tag < 0) continue;
                k.count += 1;
                bySet[card.value >= 1 && card.value <= 3 ? card.value : 0] += 1;
            }
            k.score = k.count >= 5 ? k.count - 4 : 0;
            // A set once complete stays complete: its member is only ever raised to 3.
            const int stored[3] = {score_hongdan, score_cheongdan, score_chodan};
            k.points = k.score;
            for (int set = 0; set < 3; ++set) {
                const bool done = bySet[set + 1] >= 3;
                k.sets[set] = done ? 3 : stored[set];
                k.points += done ? 3 : 0;
            }
            break;
        }
        case KIND_PI:
            k.count = get_pi_count(true, -1);
            k.score = k.count >= 10 ? k.count - 9 : 0;
            k.points = k.score;
            break;
        default: break;
    }
    return k;
}

int CGamePlayer::read_game_score() const {
    int sum = go_count;
    for (int kind : {KIND_KWANG, KIND_TEN, KIND_LINE, KIND_PI}) sum += read_score(kind).points;
    return sum;
}

int CGamePlayer::read_game_multi(const CGamePlayer* other, int nagari, bool withoutGobak) const {
    return game_multi(read_score(KIND_KWANG).score, read_score(KIND_TEN).count, read_score(KIND_PI).score, other,
                      nagari, withoutGobak);
}

int CGamePlayer::get_score_gwang() {
    const KindScore k = read_score(KIND_KWANG);
    count_kwang = k.count;
    score_kwang = k.score;
    return k.points;
}

int CGamePlayer::get_score_ten() {
    const KindScore k = read_score(KIND_TEN);
    count_ten = k.count;
    score_ten = k.score;
    score_godori = k.sets[0];
    return k.points;
}

int CGamePlayer::get_score_line() {
    const KindScore k = read_score(KIND_LINE);
    count_line = k.count;
    score_line = k.score;
    score_hongdan = k.sets[0];
    score_cheongdan = k.sets[1];
    score_chodan = k.sets[2];
    return k.points;
}

int CGamePlayer::get_score_pi() {
    const KindScore k = read_score(KIND_PI);
    count_pi = k.count;
    score_pi = k.score;
    return k.points;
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
    return game_multi(score_kwang, count_ten, score_pi, other, nagari, withoutGobak);
}

int CGamePlayer::game_multi(int scoreKwang, int countTen, int scorePi, const CGamePlayer* other, int nagari,
                            bool withoutGobak) const {
    int multi = 1;
    if (go_count >= 3) multi *= 1 << (go_count - 2);
    if (other->get_eff_gwang() == 0 && scoreKwang > 0) multi *= 2;
    if (countTen >= 7) multi *= 2;
    const int otherPi = other->get_pi_count(true, -1);
    if (scorePi > 0 && otherPi >= 1 && otherPi <= 7) multi *= 2;
    if (!withoutGobak && other->go_count > 0) multi *= 2;
    multi *= 1 << shake_count;
    if (nagari == 1) multi *= 2;
    if (president_multi > 0) multi *= president_multi;
    return multi;
}
