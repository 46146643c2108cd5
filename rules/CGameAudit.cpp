/*
 * Checks a game's state for consistency: where the cards lie, the months on the floor, and the
 * figures of a finished win. Each check stops at the first mismatch, writes one reason into the
 * caller's buffer and returns false; on success the buffer is left as it was. The forms without a
 * game pass the shared instance on to the forms that do the work. The card and floor checks only
 * read, while the score check has the winner's score computed again.
 */
#include "rules/CGameAudit.h"

#include <cstdio>

#include "rules/CGameManager.h"

namespace {

// Empty places (-1), dummies (51 to 999) and played marks (1000) are no cards, so they are ignored
// and never index the table.
int countTag(int (&seen)[CARD_COUNT], int tag) {
    if (tag < 0 || tag >= CARD_COUNT) return 0;
    return ++seen[tag];
}

template <int N>
void countGain(int (&seen)[CARD_COUNT], const CGamePlayer::GainCard (&list)[N]) {
    for (const auto& gain : list) countTag(seen, gain.tag);
}

}  // namespace

bool CGameAudit::checkCards(bool stable, char* why, int whySize) {
    return checkCards(*CGameManager::GetInstance(), stable, why, whySize);
}

bool CGameAudit::checkCards(const CGameManager& game, bool stable, char* why, int whySize) {
    const CGameCard* deck = &game.deck();
    const CGameManager* gm = &game;
    int seen[CARD_COUNT] = {};
    // A tag is a position in the deck, and the stock is tags 0 up to the cursor. The second bound
    // keeps a damaged cursor from running past the table.
    for (int tag = 0; tag <= deck->card_cursor && tag < CARD_COUNT; ++tag) countTag(seen, tag);
    for (int p = 0; p < 2; ++p) {
        const CGamePlayer* player = gm->get_player(p);
        int held = 0;
        for (const auto& own : player->own) {
            // Dummies count as held because own_count includes them, though countTag passes over
            // them; a played place counts in neither.
            if (own.tag >= 0 && own.tag < TAG_PLAYED) ++held;
            countTag(seen, own.tag);
        }
        if (held != player->own_count) {
            std::snprintf(why, whySize, "player %d holds %d cards but own_count is %d", p, held,
                          player->own_count);
            return false;
        }
        countGain(seen, player->gain_kwang);
        countGain(seen, player->gain_ten);
        countGain(seen, player->gain_line);
        countGain(seen, player->gain_pi);
    }
    for (const auto& slot : deck->badak)
        for (int tag : slot) countTag(seen, tag);
    for (const auto& list : gm->get_list)
        for (int tag : list) countTag(seen, tag);

    for (int tag = 0; tag < CARD_COUNT; ++tag) {
        // A card found twice fails even in the middle of a turn; only a card found nowhere can be
        // excused as in flight.
        if (seen[tag] > 1) {
            std::snprintf(why, whySize, "card %d lies in %d places", tag, seen[tag]);
            return false;
        }
        if (seen[tag] == 1) continue;
        bool inFlight = tag == gm->back_tag;
        for (const auto& played : gm->play_cards) inFlight = inFlight || played.tag == tag;
        // At a stable point the in-flight excuse is dropped, so a card named only by back_tag or
        // play_cards is reported as lost.
        if (stable || !inFlight) {
            std::snprintf(why, whySize, "card %d (pic %d) is nowhere", tag, deck->card_pic[tag]);
            return false;
        }
    }
    // Only once play has begun: before the deal the hands are empty and the stock full.
    bool played = false;
    for (int p = 0; p < 2; ++p)
        for (const auto& own : gm->get_player(p)->own) played = played || own.tag == TAG_PLAYED;
    if (stable && played && gm->playerOwnCountCard(0) == 0 && gm->playerOwnCountCard(1) == 0 &&
        deck->card_cursor >= 0) {
        // The cursor is an index, so a cursor of 4 is reported as 5 cards left.
        std::snprintf(why, whySize, "both hands are empty but %d cards are left in the stock",
                      deck->card_cursor + 1);
        return false;
    }
    return true;
}

bool CGameAudit::checkBadak(char* why, int whySize) {
    return checkBadak(*CGameManager::GetInstance(), why, whySize);
}

bool CGameAudit::checkBadak(const CGameManager& game, char* why, int whySize) {
    const CGameCard* deck = &game.deck();
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        int month = -1;
        for (int place = 0; place < BADAK_PLACES; ++place) {
            const int pic = deck->get_pic_on_badak(slot, place);
            // Empty places and bonus cards have no month and are skipped, so they neither set the
            // slot's month nor clash with it.
            if (!isMonthPic(pic)) continue;
            // Four pics in a row make a month: pics 32 to 35 all give 8, while 36 gives 9 and
            // would fail beside them.
            if (month >= 0 && pic / 4 != month) {
                std::snprintf(why, whySize, "floor slot %d mixes months %d and %d", slot, month, pic / 4);
                return false;
            }
            month = pic / 4;
        }
    }
    return true;
}

bool CGameAudit::checkScoreInfo(char* why, int whySize) {
    return checkScoreInfo(*CGameManager::GetInstance(), why, whySize);
}

bool CGameAudit::checkScoreInfo(CGameManager& game, char* why, int whySize) {
    CGameManager* gm = &game;
    const int w = gm->winner;
    if (w != gm->last_winner) {
        std::snprintf(why, whySize, "score information is about player %d but player %d won", w,
                      gm->last_winner);
        return false;
    }
    CGamePlayer* player = gm->get_player(w);
    // A zero multi_go marks the fixed win: in the ordinary case below it is a factor of the
    // product, which could then never be 1. Only 7 or 21 points pass, paid without a multiplier,
    // so 7 points at a stake of 100 must give 700.
    if (gm->win_multi == 1 && gm->multi_go == 0) {
        // A win by a fixed score: president or three bbuks.
        if (gm->win_money != static_cast<uint64_t>(gm->win_score) * gm->stake ||
            (gm->win_score != 7 && gm->win_score != 21)) {
            std::snprintf(why, whySize, "fixed win of %d points pays %llu", gm->win_score,
                          static_cast<unsigned long long>(gm->win_money));
            return false;
        }
        return true;
    }
    // This call has to come before the comparison, since it refreshes the score members read
    // there; otherwise stale values would be compared.
    const int score = player->get_game_score();
    const bool match = gm->win_score == score && gm->win_score_kwang == player->score_kwang &&
                       gm->win_score_ten == player->score_ten && gm->win_score_line == player->score_line &&
                       gm->win_score_pi == player->score_pi && gm->win_go_count == player->go_count &&
                       gm->win_hongdan == player->score_hongdan && gm->win_cheongdan == player->score_cheongdan &&
                       gm->win_chodan == player->score_chodan && gm->win_godori == player->score_godori;
    if (!match) {
        std::snprintf(why, whySize, "winner %d holds %d points but the score information says %d", w,
                      score, gm->win_score);
        return false;
    }
    // Unused factors must be 1, as a single 0 would wipe out the product. With multi_go 2,
    // multi_pibak 2 and the rest 1 the result is 4, so 10 points at a stake of 100 must pay 4000.
    const int multi = gm->multi_go * gm->multi_gwangbak * gm->multi_meongbak * gm->multi_pibak *
                      gm->multi_gobak * gm->multi_shake * gm->multi_nagari * gm->multi_president;
    // The score is widened to 64 bits before multiplying, so large wins do not overflow int.
    if (multi != gm->win_multi ||
        gm->win_money != static_cast<uint64_t>(gm->win_score) * gm->stake * static_cast<uint64_t>(multi)) {
        std::snprintf(why, whySize, "multiplier %d and money %llu disagree", gm->win_multi,
                      static_cast<unsigned long long>(gm->win_money));
        return false;
    }
    // The minimum is tested last, on a score already known to equal win_score; fixed wins have
    // returned before this.
    if (score < 7) {
        std::snprintf(why, whySize, "player %d won with %d points", w, score);
        return false;
    }
    return true;
}
