// The table scene: building it, starting a game and the deal up to the first turn check.
#include "game/CSceneGame.h"

#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Scene.h"
#include "rules/CGameManager.h"
#include "table/CNodeBar.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"

namespace {

// The effects every turn may play, kept in memory while the table runs.
constexpr const char* kTableSounds[] = {
    "eff_card_move.mp3",  "eff_card_basic.mp3", "eff_card_strong.mp3",
    "eff_card_empty.mp3", "eff_game1_bomb.mp3", "eff_game_stop.mp3",
    "eff_game_bbuk.mp3",  "eff_game_jjok1.mp3", "eff_game_ssakssl1.mp3",
};

constexpr float kDealSpacing = 0.2f;
// deal_step once both rounds of the deal are out.
constexpr int kDealDone = 5;

}  // namespace

std::unique_ptr<eng::Scene> CSceneGame::createScene() { return createSceneWith(std::make_unique<CSceneGame>()); }

// Init_Var runs first because it nulls the very pointers the next lines fill. A false return
// leaves the scene without listeners and without a started game.
bool CSceneGame::init() {
    if (!eng::Layer::init()) return false;
    Init_Var();
    game_manager = CGameManager::GetInstance();
    game_card = CGameCard::GetInstance();
    own_computer_.emplace(*game_manager);
    game_manager->loadGamePlay();
    _sound_preload();

    // Panels first, then the cards, then the bar: the cards draw above the panels, below the bar.
    node_gui = addChild(CNodeGUI::create(), 0);
    node_card = addChild(CNodeCard::create(), 0);
    node_bar = addChild(CNodeBar::create(), 0);
    if (node_gui == nullptr || node_card == nullptr || node_bar == nullptr) {
        NuriLog("CSceneGame: the table view could not be built");
        return false;
    }
    node_card->setGameSpeed();
    // This must be set before initStartScene, which starts the ready animation; the deal begins
    // only from this callback.
    node_card->setOnEndReadyCard([this] { onEndReadyCard(); });

    addInputListeners(true);
    initStartScene();
    return true;
}

void CSceneGame::Init_Var() {
    game_manager = nullptr;
    game_card = nullptr;
    node_card = nullptr;
    node_gui = nullptr;
    node_bar = nullptr;
    sel_own = -1;
    sel_badak = -1;
    deal_step = 0;
    touch_kind = kTouchNone;
    touch_id_ = -1;
}

void CSceneGame::initStartScene() { restartGame(); }

// The speed is read from node_card when the step is scheduled, so the card node must exist before
// any step is.
void CSceneGame::after(float delay, std::function<void()> step, bool scaled) {
    draw->delay_and_callfunc(this, delay, std::move(step), scaled, node_card->getGameSpeed());
}

// Starts the first game as well as a later one on the same table. The game is reset and its stock
// settled before the views are, so that they start from the new game. deal_step needs no reset
// here, since onEndReadyCard sets it.
void CSceneGame::restartGame() {
    game_manager->init_start();
    // A stock order asked for ahead (a replay, a test) stands in for the shuffle's.
    game_manager->useRiggedDeck();
    node_card->initCard();
    node_gui->initGUI();
    node_bar->update_game_bar(game_manager->channel);
    node_gui->offTurn();
    start_game();
}

void CSceneGame::start_game() {
    app->setBannerAD();
    app->setRequestAD();
    // Set before the animation starts, because onEndReadyCard refuses to deal in any other state.
    // It also keeps touches and the back key shut out, as they need kStateNormal.
    state = kStateDealing;
    node_card->setReadyCard_Ani();
}

void CSceneGame::onEndReadyCard() {
    if (state != kStateDealing) {
        NuriLog("CSceneGame: the ready animation ended in state %d, no deal", state);
        return;
    }
    // deal_step counts the half rounds: it starts at 1 and goes to 2 after the floor, 3 after the
    // hands, 4 after the second floor deal and 5 after the second hands, which is kDealDone.
    deal_step = 1;
    setDealCardToBadak();
}

// The rules deal the whole batch at once; the record is then played card by card, the first after
// 0.2 nominal seconds, the second after 0.4. The next step is scheduled by time, not by the end of
// the motions.
void CSceneGame::setDealCardToBadak() {
    const GameTurn::DealRecord deal = GameTurn::dealToFloor(*game_manager);
    for (int i = 0; i < deal.count; ++i) set_card_back_to_badak(kDealSpacing * static_cast<float>(i + 1), deal.cards[i]);
    deal_step += 1;
    after(1.6f, [this] { setDealCardToUser(); }, true);
}

void CSceneGame::setDealCardToUser() {
    // Five to the player who does not lead, then five to the leader.
    const GameTurn::DealRecord deal = GameTurn::dealToHands(*game_manager);
    // Each card a spacing after the last, added up as the deal's frames have always been timed.
    float delay = 0;
    // The delay grows before it is passed on, so the first card waits one spacing too. Ten cards
    // start by about 2.0 nominal seconds, within the 3.0 the next step waits.
    for (int i = 0; i < deal.count; ++i) set_card_back_to_player(delay += kDealSpacing, deal.cards[i]);
    deal_step += 1;
    if (deal_step == kDealDone)
        after(3.0f, [this] { onEndDealCard(); }, true);
    else
        after(3.0f, [this] { setDealCardToBadak(); }, true);
}

void CSceneGame::onEndDealCard() { after(0.5f, [this] { set_arrange_bonus_on_badak(); }, true); }

void CSceneGame::set_card_back_to_badak(float delay, const CGameManager::DealCard& dealt) {
    node_card->actionMoveCardBackToBadakAtDeal(delay, dealt.tag, dealt.slot, dealt.place);
}

// The hand motion takes the slot before the tag, the floor motion above the tag before the slot.
// Both are passed as plain values, so mind the order when changing either call.
void CSceneGame::set_card_back_to_player(float delay, const CGameManager::DealCard& dealt) {
    node_card->actionMoveCardBackToPlayer(delay, dealt.slot, dealt.tag, dealt.place);
}

void CSceneGame::set_card_player_get(float delay, const CGameManager::GetCard& got, int motion) {
    if (motion == 2)
        node_card->actionMoveCardToPlayerGetOwn(delay, got.player, got.tag, got.place);
    else
        node_card->actionMoveCardToPlayerGet(delay, got.player, got.tag, got.kind, got.place, motion == 1);
    // The score is refreshed at once, without waiting for the delay given to the card's motion.
    node_gui->update_score(got.player);
}

// Runs once for each bonus card on the floor, then once more to gather. Each pass takes one card
// for the leader and schedules itself again; a negative slot means none is left. With two bonus
// cards the hands are therefore sorted on the third pass, after two waits of 0.6 nominal seconds.
void CSceneGame::set_arrange_bonus_on_badak() {
    const CGameManager::BadakBonus bonus = GameTurn::takeFloorBonus(*game_manager);
    if (bonus.slot >= 0) {
        const int leader = game_manager->turn;
        set_card_player_get(0.1f, {bonus.tag, leader, -1, KIND_PI, bonus.gain_place}, 0);
        // The replacement goes to the slot the bonus card left, at place 0. A negative new_tag
        // means there is no card to lay.
        if (bonus.new_tag >= 0) node_card->actionMoveCardBackToBadakAtDeal(0.1f, bonus.new_tag, bonus.slot, 0);
        // The replacement may be a bonus card again: the next pass takes it.
        after(0.6f, [this] { set_arrange_bonus_on_badak(); }, true);
        return;
    }
    // Both hands sorted, then the floor gathered by month.
    const GameTurn::GatherRecord gather = GameTurn::gatherFloor(*game_manager);
    layHand(0, gather.hands[0]);
    layHand(0, gather.hands[1]);
    set_arrange_badak(gather);
    after(1.0f, [this] { game_play_turn_check(); }, true);
}

// Only animates the moves listed in the record; the game itself is not changed here.
void CSceneGame::set_arrange_badak(const GameTurn::GatherRecord& gather) {
    for (int i = 0; i < gather.move_count; ++i) {
        const CGameManager::BadakMove& move = gather.moves[i];
        node_card->set_sprite_badak_arrange(0.3f, 0.3f, move.tag, move.to_slot, move.place);
    }
}

// Sets the floor from the game's own table instead of from a record of moves: the blanks are
// arranged first, then every occupied slot and place is read back. A negative tag marks an empty
// place.
void CSceneGame::game_deal_arrange() {
    game_card->set_arrange_badak_blank();
    for (int slot = 0; slot < BADAK_SLOTS; ++slot) {
        for (int place = 0; place < BADAK_PLACES; ++place) {
            const int tag = game_card->get_tag_on_badak(slot, place);
            if (tag >= 0) node_card->set_sprite_badak_arrange_result(tag, slot, place);
        }
    }
}

// Goes from place 9 down to 0 and passes over empty places, whose tag is negative. The default
// skipTag of -1 therefore leaves out no card.
void CSceneGame::layHand(float delay, const GameTurn::HandLayout& hand, int skipTag) {
    for (int place = 9; place >= 0; --place) {
        const int tag = hand.tags[place];
        if (tag >= 0 && tag != skipTag) node_card->set_sprite_player_arrange(delay, hand.player, tag, place);
    }
}

void CSceneGame::set_arrange_pi(float delay, int player) {
    // The junk list was closed up by the transfer that opened the gap; this lays the cards anew.
    game_manager->playerArrangePi(player);
    // The last tag is read after playerArrangePi, so that the count goes with the list as it now
    // stands.
    node_card->updateCardNum(player, KIND_PI, game_manager->playerGainGetLastPiTag(player));
    const CGamePlayer* owner = game_manager->get_player(player);
    for (int place = 0; place < CGamePlayer::kGainSize[KIND_PI]; ++place) {
        const int tag = owner->gain_pi[place].tag;
        // The list has no gaps, so the first negative tag ends it.
        if (tag < 0) break;
        node_card->set_arrange_pi(delay, player, tag, place);
    }
}

// Marks the cards of player 0 by how they can be played against the floor. Each card's sprite is
// set up anew before it is marked, and a card whose picture is not a month card gets no mark.
void CSceneGame::set_mark_mycard() {
    const CGamePlayer* hand = game_manager->get_player(0);
    for (int place = 0; place < 10; ++place) {
        const CGamePlayer::OwnCard& own = hand->own[place];
        // Passes over empty places and any tag beyond the card set before the tag is used to look
        // up a picture.
        if (own.tag < 0 || own.tag >= CARD_COUNT) continue;
        const int pic = game_card->get_pic_by_tag(own.tag);
        node_card->set_sprite_card_init(own.tag);
        if (!isMonthPic(pic)) continue;
        const bool out = game_card->is_out_card_unit(pic);
        const int slot = own.match_slot;
        if (slot < 0) node_card->set_sprite_card_match_nothing(own.tag);
        // The order decides which mark wins. A bomb comes first whatever the floor holds, then a
        // pair whose unit is out gets 2. Otherwise a card with a floor match gets 1 when its unit
        // is out and 0 when not: slot 3 with a same_month_count of 1 and out true gives 1.
        if (own.play_kind == 1)
            node_card->set_sprite_card_mark_bomb(own.tag, slot);
        else if (own.same_month_count == 2 && out)
            node_card->set_sprite_card_match(own.tag, 2);
        else if (slot < 0)
            node_card->set_sprite_card_match_nothing(own.tag);
        else
            node_card->set_sprite_card_match(own.tag, out ? 1 : 0);
    }
}

void CSceneGame::_sound_preload() {
    for (const char* file : kTableSounds) HbUtil::PreLoadEff("sounds/", file, true);
}

// Walks the same list as _sound_preload with the flag turned off, so a sound added to kTableSounds
// is covered by both.
void CSceneGame::_sound_unload() {
    for (const char* file : kTableSounds) HbUtil::PreLoadEff("sounds/", file, false);
}
