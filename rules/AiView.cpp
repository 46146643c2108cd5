/*
 * Builds one seat's picture of a game by reading the manager, its deck and both players, and
 * writes nothing back to them. The own hand, the floor, the captured piles and then the cards of
 * the turn each mark their pics in one shared seen table. Whatever stays unmarked becomes the
 * unseen set, so that step has to come after all the marking. The pending floor choice is filled
 * last, from the floor already copied into the view.
 */
#include "rules/AiView.h"

#include "rules/CGameCard.h"
#include "rules/CGameManager.h"

namespace {

const CGamePlayer& playerOf(const CGameManager& gm, int p) { return *gm.get_player(p); }

// Every tag of a captured list into the pile, with the cup counted by the list it went to.
// The cup lying among the junk was taken as junk.
template <int N>
void addList(AiView::Pile& pile, const CGameCard& deck, const CGamePlayer::GainCard (&list)[N], bool* seen) {
    // The array length alone tells the junk list from the others, so this relies on the list that
    // can hold the cup as an animal having a different length.
    for (const auto& g : list) {
        const int pic = deck.get_pic_by_tag(g.tag);
        if (pic < 0) continue;
        seen[pic] = true;
        addToPile(pile, pic, N == CGamePlayer::kGainSize[KIND_PI]);
    }
}

}  // namespace

void addToPile(AiView::Pile& pile, int pic, bool asCupPi) {
    if (pic < 0 || pic >= CARD_COUNT) return;
    pile.has[pic] = true;
    const CardKind k = card_kind_table[pic];
    int kind = k.kind;
    int value = k.value;
    if (pic == PIC_CUP && asCupPi) {
        kind = KIND_PI;
        value = 2;
    }
    switch (kind) {
        case KIND_KWANG:
            pile.kwang += 1;
            pile.rain = pile.rain || value == 1;
            break;
        case KIND_TEN:
            pile.ten += 1;
            pile.birds += value == 1;
            break;
        case KIND_LINE:
            pile.line += 1;
            // Pic 46 has ribbon value 0: it raises the ribbon count but belongs to no set, and
            // without the test it would index sets[-1].
            if (value >= 1 && value <= 3) pile.sets[value - 1] += 1;
            break;
        default:
            // The weight and the card count part here: pic 50 adds 3 to pi but 1 to pi_cards, and
            // the cup taken as junk adds 2 and 1.
            pile.pi += value;
            pile.pi_cards += 1;
            break;
    }
}

AiView AiView::of(const CGameManager& gm, int seat) {
    AiView v;
    v.seat = seat & 1;
    v.other = v.seat ^ 1;
    const CGameCard& deck = gm.deck();
    bool seen[CARD_COUNT] = {};

    const CGamePlayer& self = playerOf(gm, v.seat);
    v.hand_count = self.own_count;
    // All ten places are copied, not just hand_count; a played place or a dummy has a tag outside
    // 0..50 and so gets pic -1.
    for (int i = 0; i < 10; ++i) {
        const CGamePlayer::OwnCard& own = self.own[i];
        const int pic = deck.get_pic_by_tag(own.tag);
        v.hand_pic[i] = pic;
        v.hand_slot[i] = own.match_slot;
        v.hand_same[i] = own.same_month_count;
        v.hand_kind[i] = own.play_kind;
        if (pic >= 0) seen[pic] = true;
    }

    for (int s = 0; s < BADAK_SLOTS; ++s) {
        v.pile_owner[s] = deck.badak_ppuk_owner[s];
        for (int p = 0; p < BADAK_PLACES; ++p) {
            const int pic = deck.get_pic_on_badak(s, p);
            v.floor_pic[s][p] = pic;
            if (pic < 0) continue;
            seen[pic] = true;
            if (isBonusPic(pic)) v.floor_bonus_count[s] += 1;
            else v.floor_month_count[s] += 1;
        }
    }

    for (int p = 0; p < 2; ++p) {
        const CGamePlayer& pl = playerOf(gm, p);
        Pile& pile = v.pile[p];
        addList(pile, deck, pl.gain_kwang, seen);
        addList(pile, deck, pl.gain_ten, seen);
        addList(pile, deck, pl.gain_line, seen);
        addList(pile, deck, pl.gain_pi, seen);
        v.score[p] = pl.score > 0 ? pl.score : 0;
        v.go_count[p] = pl.go_count;
        v.go_score[p] = pl.go_score;
        v.shake_count[p] = pl.shake_count;
        v.president_multi[p] = pl.president_multi;
        v.bbuk_count[p] = pl.bbuk_count;
        v.hand_cards[p] = pl.own_count;
        v.first_turn[p] = pl.first_turn;
    }

    // The cards of the turn in play lie face up: played, flipped, or waiting in a capture list.
    auto inPlay = [&](int tag) {
        const int pic = deck.get_pic_by_tag(tag);
        // Skipping pics already seen keeps a card that has reached the floor or a pile, or sits in
        // two of these sources, from being listed twice.
        if (pic < 0 || seen[pic]) return;
        seen[pic] = true;
        if (v.in_play_count < 12) v.in_play[v.in_play_count++] = pic;
    };
    for (const auto& played : gm.play_cards) inPlay(played.tag);
    inPlay(gm.back_tag);
    for (const auto& list : gm.get_list)
        for (int tag : list) inPlay(tag);

    // The cursor is the index of the next card to draw, so 50 means 51 cards and -1 an empty
    // stock.
    v.stock_count = deck.card_cursor + 1;
    v.double_pi_choice = gm.double_pi_choice;
    v.nagari = gm.nagari;
    v.turn = gm.turn;

    for (int pic = 0; pic < CARD_COUNT; ++pic) {
        if (seen[pic]) continue;
        v.unseen[pic] = true;
        v.unseen_count += 1;
        const int month = monthOf(pic);
        if (month >= 0) v.unseen_month[month] += 1;
        else v.unseen_bonus += 1;
    }

    // A pending choice: the first list still marked, its slot's two front cards.
    for (int which = 0; which < 2; ++which) {
        if (gm.get_list[which][0] != GET_CHOICE_MARK) continue;
        const int slot = which == 0 ? gm.play_slot : gm.back_slot;
        // Without a slot, choice_slot and both choice pics keep their -1.
        if (slot < 0) break;
        v.choice_slot = slot;
        v.choice_pic[0] = v.floor_pic[slot][0];
        v.choice_pic[1] = v.floor_pic[slot][1];
        break;
    }
    return v;
}
