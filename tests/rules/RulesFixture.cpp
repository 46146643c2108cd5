/*
 * Builds a table by writing deck positions, hands and floor directly into the game singletons,
 * then offers helpers that run a turn in the order the game needs. A test calls rig first, then
 * playUntilFlip for a hand card, then settleChoices to answer what is pending and capture.
 */
#include "tests/rules/RulesFixture.h"

#include "app/AppGameWorld.h"
#include "base/Clock.h"
#include "base/Log.h"

void RulesFixture::SetUp() {
    NuriLogSetQuiet(true);
    Clock::Start(1700000000);
    gm = CGameManager::GetInstance();
    deck = CGameCard::GetInstance();
    AppGameWorld::installOnTable(false);
    gm->first_player = 0;
    gm->nagari = 0;
    gm->stake = 100;
    gm->money[0] = gm->money[1] = 1000000;
    gm->init_start();
}

// Positions are handed out from the top of the deck down: hand 0, hand 1, floor, stock. With one
// card in each hand and one on the floor, they get CARD_COUNT - 1, - 2 and - 3. Name a pic once
// across all arguments; a repeat uses up a position and leaves some other pic out of the deck.
void RulesFixture::rig(const std::vector<int>& hand0, const std::vector<int>& hand1,
                       const std::vector<std::vector<int>>& floor, const std::vector<int>& stockTop) {
    gm->init_start();
    for (int slot = 0; slot < BADAK_SLOTS; ++slot)
        for (int place = 0; place < BADAK_PLACES; ++place) deck->badak[slot][place] = -1;
    bool used[CARD_COUNT] = {};
    int pos = CARD_COUNT - 1;
    for (int pic : hand0) {
        deck->card_pic[pos] = pic;
        used[pic] = true;
        gm->playerOwnSetTag(0, pos--, -1);
    }
    for (int pic : hand1) {
        deck->card_pic[pos] = pic;
        used[pic] = true;
        gm->playerOwnSetTag(1, pos--, -1);
    }
    for (int slot = 0; slot < static_cast<int>(floor.size()); ++slot) {
        for (int pic : floor[slot]) {
            deck->card_pic[pos] = pic;
            used[pic] = true;
            deck->badak[slot][deck->get_empty_badak_array(slot)] = pos--;
        }
    }
    // Set before the stock is written, so the cursor stands on the first pic of stockTop.
    deck->card_cursor = pos;
    for (int pic : stockTop) {
        deck->card_pic[pos--] = pic;
        used[pic] = true;
    }
    // The rest of the stock: month cards first from the bottom, so position 0 is never a bonus.
    for (int pic = 0; pic < CARD_COUNT && pos >= 0; ++pic)
        if (!used[pic]) deck->card_pic[pos--] = pic;
    gm->set_arrange_player_own(0);
    gm->set_arrange_player_own(1);
    gm->game_play_turn_check();
}

int RulesFixture::tagOf(int pic) const {
    for (int tag = 0; tag < CARD_COUNT; ++tag)
        if (deck->card_pic[tag] == pic) return tag;
    return -1;
}

int RulesFixture::placeOf(int p, int pic) const {
    for (int place = 0; place < 10; ++place)
        if (deck->get_pic_by_tag(gm->playerOwnGetTag(p, place)) == pic) return place;
    return -1;
}

void RulesFixture::giveJunk(int p, std::initializer_list<int> pics) {
    for (int pic : pics) {
        const int tag = tagOf(pic);
        // The card comes from the bottom of the stock, which these short tests never reach.
        gm->playerGainSetTag(p, tag, pic, KIND_PI);
    }
}

// Follows game_play_card's answer: 2 is a bonus card, which ends here without a flip, and 1 asks
// about a shake, which is accepted before the card is played.
int RulesFixture::playUntilFlip(int pic) {
    const int place = placeOf(gm->turn, pic);
    const int start = gm->game_play_card(place);
    if (start == 2) {
        gm->play_card_bonus(gm->turn, place);
        return -2;
    }
    if (start == 1) gm->setPopResultShake();
    gm->play_card(place);
    const int result = gm->game_play_card_back();
    gm->set_bbuk_result(result);
    return result;
}

void RulesFixture::settleChoices(int select, int cupAnswer) {
    int which = 0;
    // Each popup is answered before the next is asked for; a negative kind means none is left, and
    // only then are the cards captured.
    for (int kind; (kind = gm->game_play_result_popup(&which)) >= 0;) {
        if (kind == POP_SELECT) gm->setPopResultCardSelect(select);
        else gm->setPopResultDoublePi(cupAnswer);
    }
    gm->game_play_card_get();
}
