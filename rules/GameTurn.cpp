/*
 * Carries out the steps of a turn by calling the game's own operations and copying what they
 * changed into records. The rules and all lasting state stay in CGameManager; the functions here
 * keep nothing between calls, so the caller must keep the order of the steps. Much of the work is
 * timing: values a call may overwrite, such as the player on turn, the loser's money, the stock
 * cursor or the set states, are read before it, and results after it.
 */
#include "rules/GameTurn.h"

#include <cstring>
#include <initializer_list>

namespace GameTurn {

namespace {

// The deck and floor of a game: the only place the steps reach it.
const CGameCard& deckOf(const CGameManager& gm) { return gm.deck(); }

// A set's news are what this capture changed: a card more of an owned set, or the other
// player's first card splitting it.
void tellSetNews(const CGameCard& deck, const CGameCard::JokboInfo (&before)[4], CaptureRecord& rec) {
    for (int s = 0; s < 4; ++s) {
        const CGameCard::JokboInfo& info = deck.jokbo_info[s];
        const int stateBefore = before[s].state;
        const int countBefore = before[s].count;
        rec.set_counts[s] = info.count;
        // A split is told once, when the state first becomes -2; a set that was already split
        // stays silent however its count changes.
        if (info.state == -2 && stateBefore != -2) rec.set_news[s] = CaptureRecord::kSetSplit;
        else if (info.state == 1 && info.count != countBefore && info.alert > 0)
            rec.set_news[s] = info.alert == 2 ? CaptureRecord::kSetCompleted : CaptureRecord::kSetOneMissing;
    }
}

}  // namespace

HandLayout handLayout(const CGameManager& gm, int player) {
    HandLayout hand;
    hand.player = player;
    const CGamePlayer& owner = *gm.get_player(player);
    for (int p = 0; p < 10; ++p) {
        const int tag = owner.own[p].tag;
        hand.tags[p] = tag >= 0 && tag < TAG_PLAYED ? tag : -1;
    }
    return hand;
}

// ---------------------------------------------------------------- the deal

DealRecord dealToFloor(CGameManager& gm) {
    DealRecord deal;
    deal.count = 0;
    for (int i = 0; i < 4; ++i) {
        const CGameManager::DealCard dealt = gm.set_card_back_to_badak(-1);
        if (dealt.tag >= 0) deal.cards[deal.count++] = dealt;
    }
    return deal;
}

DealRecord dealToHands(CGameManager& gm) {
    // The other player first, then the leader.
    DealRecord deal;
    deal.count = 0;
    const int leader = gm.turn & 1;
    // With turn 1 the order is 0, then 1. Five cards each make ten at most, which is the size of
    // DealRecord::cards.
    for (int player : {leader ^ 1, leader}) {
        for (int i = 0; i < 5; ++i) {
            const CGameManager::DealCard dealt = gm.set_card_back_to_player(player, -1);
            if (dealt.tag >= 0) deal.cards[deal.count++] = dealt;
        }
    }
    return deal;
}

CGameManager::BadakBonus takeFloorBonus(CGameManager& gm) { return gm.set_arrange_bonus_on_badak(); }

GatherRecord gatherFloor(CGameManager& gm) {
    GatherRecord gather;
    gm.set_arrange_player_own(0);
    gm.set_arrange_player_own(1);
    gather.hands[0] = handLayout(gm, 0);
    gather.hands[1] = handLayout(gm, 1);
    gather.move_count = gm.set_arrange_badak(gather.moves, CARD_COUNT);
    return gather;
}

// ---------------------------------------------------------------- the turn check and presidents

TurnCheckRecord checkTurn(CGameManager& gm) {
    gm.game_play_turn_check();
    return {gm.turn, gm.pop_kind, gm.turn_check_president()};
}

SettleRecord answerPresident(CGameManager& gm, int playOn) {
    const int t = gm.turn;
    SettleRecord settle{t, playOn, false, t ^ 1, gm.money[t ^ 1]};
    gm.setPopResultPresident(playOn);
    // Any answer but 1 settles, unlike answerGo(), where only 0 does.
    settle.settled = playOn != 1;
    return settle;
}

// ---------------------------------------------------------------- the play

StartKind startPlay(CGameManager& gm, int place) { return static_cast<StartKind>(gm.game_play_card(place)); }

void shake(CGameManager& gm) {
    gm.pop_reset();
    gm.setPopResultShake();
}

BonusPlayRecord playBonus(CGameManager& gm, int place) {
    BonusPlayRecord bonus;
    const int t = gm.turn;
    bonus.player = t;
    bonus.place = place;
    bonus.drawn = gm.play_card_bonus(t, place);
    bonus.get_count = gm.get_log_count < 4 ? gm.get_log_count : 4;
    for (int i = 0; i < bonus.get_count; ++i) bonus.gets[i] = gm.get_log[i];
    bonus.hand = handLayout(gm, t);
    bonus.drawn_place = -1;
    if (bonus.drawn >= 0)
        for (int p = 0; p < 10; ++p)
            if (bonus.hand.tags[p] == bonus.drawn) bonus.drawn_place = p;
    return bonus;
}

PlayRecord play(CGameManager& gm, int place) {
    PlayRecord rec;
    rec.player = gm.turn;
    rec.played = gm.play_card(place);
    rec.slot = gm.play_slot;
    rec.slot_count = gm.play_slot_count;
    rec.take_four = gm.take_four;
    rec.bomb = gm.is_bomb;
    // A play fills the first three entries at most: the card, and the rest of a bomb.
    int cards = 0;
    rec.card_count = 0;
    for (int e = 0; e < 3; ++e) {
        const CGameManager::PlayCard pc = gm.play_cards[e];
        if (pc.tag < 0) continue;
        // For now index is only the running number among the real cards; the loop below turns it
        // into a slot place. A dummy has a tag of CARD_COUNT or more and does not advance it.
        rec.cards[rec.card_count++] = {pc.tag, pc.col, cards};
        cards += pc.tag < CARD_COUNT;
    }
    // The played cards are counted into the slot already: they take its last places, in order.
    const int first = gm.play_slot_count - cards;
    // Example: a bomb of three onto one floor card gives a slot count of 4, so first is 1 and the
    // cards get places 1, 2 and 3.
    for (int i = 0; i < rec.card_count; ++i)
        rec.cards[i].index = rec.cards[i].tag < CARD_COUNT ? first + rec.cards[i].index : -1;
    rec.dummy_count = 0;
    for (int i = 0; i < 2; ++i)
        if (gm.bomb_dummy[i] >= 0) rec.dummies[rec.dummy_count++] = {gm.bomb_dummy[i], gm.play_cards[i + 1].col};
    return rec;
}

// ---------------------------------------------------------------- the flip

FlipRecord flip(CGameManager& gm) {
    FlipRecord rec;
    const CGameCard& deck = deckOf(gm);
    // Read before the flip moves the cursor; deck is a reference, so the same field gives the new
    // position afterwards.
    const int firstDrawn = deck.card_cursor;
    rec.player = gm.turn;
    rec.result = gm.game_play_card_back();
    // The cursor runs down the stock. From 30 to 27 three cards were turned, the last the month
    // card, which leaves 30 - 27 - 1 = 2 bonus cards.
    rec.bonus_flips = firstDrawn - deck.card_cursor - 1;
    rec.back_tag = gm.back_tag;
    rec.back_slot = gm.back_slot;
    rec.back_slot_count = gm.back_slot_count;
    rec.event_flag = gm.event_flag;
    rec.play_slot = gm.play_slot;
    rec.play_slot_count = gm.play_slot_count;
    // The bonus cards came up before the month card, the top of the stock first, each into the
    // played card's slot at the entry of its place there (none when the slot was full).
    rec.bonus_count = 0;
    // Card tags double as stock positions here: with the first draw at 30 and back_tag 28, tags 30
    // and 29 are looked up. A tag found in no entry adds nothing, so bonus_count can be below
    // bonus_flips.
    for (int tag = firstDrawn; tag > gm.back_tag && tag >= 0 && rec.bonus_count < 4; --tag) {
        for (int e = 7; e >= 0; --e) {
            if (gm.play_cards[e].tag != tag) continue;
            rec.bonuses[rec.bonus_count++] = {tag, e};
            break;
        }
    }
    return rec;
}

BbukRecord noteBbuk(CGameManager& gm, int result) {
    gm.set_bbuk_result(result);
    return {gm.turn, gm.turn_event, gm.get_player(gm.turn)->bbuk_count};
}

// ---------------------------------------------------------------- pending choices

ChoiceRecord nextChoice(CGameManager& gm) {
    int which = 0;
    const int kind = gm.game_play_result_popup(&which);
    return {kind, kind >= 0 ? which : -1};
}

bool floorChoiceMatters(const CGameManager& gm, int which) { return gm.floorChoiceMatters(which); }

void chooseFloor(CGameManager& gm, int place) {
    gm.pop_reset();
    gm.setPopResultCardSelect(place);
}

void chooseCup(CGameManager& gm, int answer) { gm.setPopResultDoublePi(answer); }

// ---------------------------------------------------------------- captures

CaptureRecord capture(CGameManager& gm) {
    CaptureRecord rec;
    const CGameCard& deck = deckOf(gm);
    CGameCard::JokboInfo before[4];
    // The capture writes into the live deck, so the set states are copied first; without the copy
    // no change could be told from what was held before.
    std::memcpy(before, deck.jokbo_info, sizeof(before));
    rec.player = gm.turn;
    rec.capture_sound = gm.game_play_card_get();
    rec.get_count = gm.get_log_count;
    rec.transfers = 0;
    for (int i = 0; i < rec.get_count; ++i) {
        rec.gets[i] = gm.get_log[i];
        rec.transfers += rec.gets[i].from >= 0;
    }
    rec.swept = gm.clean_flag != 0;
    rec.kwang_event = gm.kwang_event;
    // Cleared first, as tellSetNews() runs only on a change and writes news only for sets that
    // have some.
    for (int s = 0; s < 4; ++s) rec.set_news[s] = rec.set_counts[s] = 0;
    // Most captures advance no set.
    if (std::memcmp(before, deck.jokbo_info, sizeof(before)) != 0) [[unlikely]] tellSetNews(deck, before, rec);
    return rec;
}

void markNewsShown(CGameManager& gm) {
    gm.take_clean_flag();
    gm.take_kwang_event();
    for (int set = 0; set < 4; ++set) gm.take_jokbo_news(set);
}

// ---------------------------------------------------------------- events, score, go and stop

EventRecord payEvent(CGameManager& gm) {
    const int t = gm.turn;
    // The initialisers run left to right: the event leaves the game first, then the loser's money
    // is read, still before any payment.
    EventRecord rec{t, gm.take_turn_event(), 0, false, t ^ 1, gm.money[t ^ 1]};
    if (rec.code < 0) return rec;
    rec.amount = gm.setTurnResultPopup(t, rec.code);
    // Codes 3 and 4 both end the game, and the walk then leaves without scoring the turn.
    rec.ends_game = rec.code == 3 || rec.code == 4;
    return rec;
}

ScoreRecord score(CGameManager& gm) {
    ScoreRecord rec;
    const int t = gm.turn;
    rec.player = t;
    rec.loser = t ^ 1;
    // Noted before game_play_result_go(), which settles and pays when it answers 2.
    rec.loser_money_before = gm.money[t ^ 1];
    rec.go = gm.game_play_result_go();
    rec.score = gm.get_player(t)->score;
    return rec;
}

SettleRecord answerGo(CGameManager& gm, int answer) {
    const int t = gm.turn;
    // Only answer 0 counts as settled. The money is read before setPopResultGo(), which pays on a
    // stop.
    SettleRecord settle{t, answer, answer == 0, t ^ 1, gm.money[t ^ 1]};
    gm.setPopResultGo(answer);
    return settle;
}

TurnEndRecord endTurn(CGameManager& gm) {
    const bool draw = gm.game_play_turn_end();
    // gm.turn is read after the turn has ended, so it already names the player who comes next.
    return {draw, gm.turn};
}

}  // namespace GameTurn
