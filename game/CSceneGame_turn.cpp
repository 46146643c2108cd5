// A turn on the table, from the turn check to its end, then the settlement and leaving the
// table. Each step makes one change through the rules, starts the motions that show it and
// schedules the next step once they are over.
#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/CSceneGame.h"
#include "platform/HPlatformAddon.h"
#include "rules/CGameManager.h"
#include "screens/CLayerResult.h"
#include "screens/CSceneMenu.h"
#include "screens/SceneRoutes.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"

namespace {

constexpr float kPlaySpacing = 0.15f;
// The wait after a play whose cards returned no impact time (a dummy alone).
constexpr float kPlayWithoutImpact = 0.8f;
constexpr float kBonusFlipSpacing = 1.4f;
constexpr float kCaptureSpacing = 0.1f;
// The menu scene's fade when the table is left for it.
constexpr float kLeaveFade = 0.3f;

// The sound of a set that broke up between the players.
constexpr int kSoundSetSplit = 4;
// The sound of the money of an early event.
constexpr int kSoundEventMoney = 57;

}  // namespace

// ---------------------------------------------------------------- the turn check

void CSceneGame::game_play_turn_check() {
    game_manager->game_play_turn_check();
    set_mark_mycard();
    node_gui->updateTurn();
    const int t = game_manager->turn;
    if (t == 1) {
        if (turn_check_president(1)) return;
        node_card->setViewOwnCard(true);
        sel_own = game_manager->getAICard();
        game_play_card(sel_own);
        return;
    }
    node_card->show_next_card_icon(game_card->card_cursor);
    if (turn_check_president(0)) return;
    node_card->setViewOwnCard(false);
    state = kStateNormal;
}

bool CSceneGame::turn_check_president(int /*player*/) {
    if (!game_manager->turn_check_president()) return false;
    open_game_popup(-1);
    return true;
}

// ---------------------------------------------------------------- playing a hand card

void CSceneGame::game_play_card(int place) {
    state = kStateResolving;
    node_card->hide_next_card_icon();
    node_card->off_next_card();
    const int start = game_manager->game_play_card(place);
    if (start < 0) {
        // Nothing is played from a place without a card: the user is asked again, and a
        // computer without a card to play (which its choice never gives) passes the turn.
        NuriLog("CSceneGame: hand place %d of player %d holds no card, nothing is played", place,
                game_manager->turn);
        sel_own = -1;
        if (game_manager->turn == 0)
            state = kStateNormal;
        else
            game_play_turn_end(0.1f);
        return;
    }
    if (start == 2) {
        play_card_bonus(game_manager->turn, place);
    } else if (start == 1) {
        node_card->effAni_shake(0, 0, 0, 0);
        sel_own = place;
        open_game_popup(POP_SHAKE);
        return;
    } else {
        play_card(place);
    }
    sel_own = -1;
}

void CSceneGame::play_card_for_SelCard() {
    const int place = sel_own;
    sel_own = -1;
    play_card(place);
}

void CSceneGame::play_card(int place) {
    CGameManager& gm = *game_manager;
    const int played = gm.play_card(place);
    const int t = gm.turn;
    int cards = 0;
    for (const CGameManager::PlayCard& pc : gm.play_cards) cards += pc.tag >= 0 && pc.tag < CARD_COUNT;
    // The rules counted the played cards into the slot already; they land from its old end.
    int index = gm.play_slot_count - cards;
    float lastMove = -1;
    int order = 0;
    for (const CGameManager::PlayCard& pc : gm.play_cards) {
        if (pc.tag < 0) continue;
        const float delay = kPlaySpacing * static_cast<float>(order);
        if (pc.tag < CARD_COUNT)
            lastMove = node_card->actionMoveCardPlayerToBadak(delay, t, pc.tag, gm.play_slot, index++, order, gm.take_four);
        else
            node_card->actionMoveCardPlayerByBomb(delay, t, pc.tag);
        ++order;
    }
    // The rest of a bomb left dummies in their hand places.
    for (int i = 0; i < 2; ++i) {
        const int dummy = gm.bomb_dummy[i];
        if (dummy >= 0) node_card->make_card_bomb_sprite(t, gm.play_cards[i + 1].col, dummy);
    }
    float bomb = 0;
    if (gm.is_bomb) bomb = node_card->effAni_Bomb(lastMove > 0 ? lastMove : 0);
    const float wait = kPlaySpacing * static_cast<float>(played) + (lastMove >= 0 ? lastMove : kPlayWithoutImpact) +
                       bomb + 0.1f;
    after(wait, [this] { game_play_card_back(); }, true);
}

void CSceneGame::play_card_bonus(int player, int place) {
    CGameManager& gm = *game_manager;
    const int drawn = gm.play_card_bonus(player, place);
    for (int i = 0; i < gm.get_log_count; ++i) {
        const CGameManager::GetCard& got = gm.get_log[i];
        if (got.from < 0)
            set_card_player_get(0.1f, got, 2);
        else
            set_card_player_get(2.0f, got, 1);
    }
    node_gui->update_score(player ^ 1);
    set_arrange_pi(2.0f, player ^ 1);
    if (drawn >= 0) {
        // The rules drew into the bonus card's place and sorted the hand at once: the drawn card
        // is sent to the place it has now, and the rest follow the sort.
        const CGamePlayer* hand = gm.get_player(player);
        for (int p = 0; p < 10; ++p)
            if (hand->own[p].tag == drawn) node_card->actionMoveCardBackToPlayer(1.5f, player, drawn, p);
    }
    const CGamePlayer* hand = gm.get_player(player);
    for (int p = 9; p >= 0; --p) {
        const int tag = hand->own[p].tag;
        if (tag >= 0 && tag < TAG_PLAYED && tag != drawn) node_card->set_sprite_player_arrange(2.0f, player, tag, p);
    }
    after(2.0f, [this] { game_play_turn_check(); }, true);
}

// ---------------------------------------------------------------- the flip

void CSceneGame::game_play_card_back() {
    CGameManager& gm = *game_manager;
    const int firstDrawn = game_card->card_cursor;
    const int result = gm.game_play_card_back();
    const int t = gm.turn;
    float delay = 0;
    // Bonus cards came up before the month card, each into the played card's slot at the entry
    // of its place there.
    for (int tag = firstDrawn; tag > gm.back_tag && tag >= 0; --tag) {
        int entry = -1;
        for (int e = 0; e < 8; ++e)
            if (gm.play_cards[e].tag == tag) entry = e;
        if (entry < 0) continue;
        node_card->actionMoveCardBackToBadak(delay, tag, gm.play_slot, entry, false);
        delay += kBonusFlipSpacing;
    }
    float flipEnd = delay;
    if (gm.back_tag >= 0)
        flipEnd = node_card->actionMoveCardBackToBadak(delay, gm.back_tag, gm.back_slot, gm.back_slot_count, gm.event_flag);
    float effect = 0;
    switch (result) {
    case RESULT_JJOK: effect = node_card->effAni_Kiss(gm.back_slot, gm.back_slot_count, flipEnd); break;
    case RESULT_BBUK: effect = node_card->effAni_Puk(gm.back_slot, gm.back_slot_count, flipEnd); break;
    case RESULT_DDADAK: effect = node_card->effAni_DDadak(gm.back_slot, gm.back_slot_count, flipEnd + 0.3f); break;
    case RESULT_JABBUK_HAND: effect = node_card->effAni_Puk_ja(gm.play_slot, gm.play_slot_count, flipEnd); break;
    case RESULT_JABBUK_BACK: effect = node_card->effAni_Puk_ja(gm.back_slot, gm.back_slot_count, flipEnd); break;
    default: break;
    }
    if (t == 0) node_card->setViewOwnCard(true);
    gm.set_bbuk_result(result);
    if (result == RESULT_BBUK) node_gui->refresh_stat(t, 2, gm.get_player(t)->bbuk_count);
    after(flipEnd + 0.8f + effect, [this] { game_play_result_popup(); }, true);
}

// ---------------------------------------------------------------- pending decisions

void CSceneGame::game_play_result_popup() {
    CGameManager& gm = *game_manager;
    node_gui->update_money();
    // Each answer that needs no popup is taken at once and the lists are looked at again; a
    // popup's answer comes back here through onCloseGamePopup.
    for (;;) {
        int which = 0;
        const int kind = gm.game_play_result_popup(&which);
        if (kind < 0) break;
        const bool computer = gm.turn == 1;
        if (kind == POP_SELECT) {
            int choice = 1;
            if (computer) {
                choice = gm.getAISelCard(which);
            } else if (gm.pop_set_select_card(which)) {
                open_game_popup(-1);
                return;
            }
            gm.pop_reset();
            gm.setPopResultCardSelect(choice);
        } else {
            if (!computer) {
                open_game_popup(POP_DOUBLE_PI);
                return;
            }
            gm.setPopResultDoublePi(gm.getAIDpi());
        }
    }
    game_play_card_get();
}

// ---------------------------------------------------------------- captures and junk

void CSceneGame::game_play_card_get() {
    CGameManager& gm = *game_manager;
    const int t = gm.turn;
    const int sound = gm.game_play_card_get();
    int transfers = 0;
    for (int i = 0; i < gm.get_log_count; ++i) {
        const CGameManager::GetCard& got = gm.get_log[i];
        const bool steal = got.from >= 0;
        transfers += steal;
        set_card_player_get(kCaptureSpacing * static_cast<float>(i), got, steal ? 1 : 0);
    }
    node_gui->update_score(t ^ 1);
    if (sound >= 0) app->PlayEff(sound);
    const float captured = kCaptureSpacing * static_cast<float>(gm.get_log_count) + 0.3f;
    if (transfers > 0) set_arrange_pi(captured, t ^ 1);
    after(kCaptureSpacing * static_cast<float>(transfers) + captured + 0.3f, [this] { game_play_result_eff(); }, true);
}

// ---------------------------------------------------------------- effects of the turn

void CSceneGame::game_play_result_eff() {
    CGameManager& gm = *game_manager;
    const int t = gm.turn;
    float wait = 0;
    if (gm.take_clean_flag()) wait += node_card->effAni_Clean(wait) + 0.2f;
    const int kwang = gm.take_kwang_event();
    if (kwang > 1) {
        wait += node_card->effAni_Kwang(kwang, t, wait);
        node_gui->refresh_stat(t, 3, kwang);
    }
    bool splitSounded = false;
    for (int set = 0; set < 4; ++set) {
        switch (gm.take_jokbo_news(set)) {
        case CGameManager::kSetCompleted:
            node_card->resultAlertMark(true, false, set);
            wait += node_card->effAni_Dan(set, t, wait);
            break;
        case CGameManager::kSetOneMissing:
            if (gm.playerOwnCountCard(t) > 0) wait += node_card->effAni_Dan_Alert(set, t, wait);
            break;
        case CGameManager::kSetSplit:
            if (game_card->jokbo_info[set].count >= 2) {
                node_card->resultAlertMark(false, false, set);
                if (!splitSounded) app->PlayEff(kSoundSetSplit);
                splitSounded = true;
            }
            break;
        default: break;
        }
    }
    after(wait, [this] { game_play_result_go(); }, false);
}

// ---------------------------------------------------------------- scoring, go and stop

void CSceneGame::game_play_result_go() {
    CGameManager& gm = *game_manager;
    const int t = gm.turn;
    const int code = gm.take_turn_event();
    if (code >= 0) {
        setTurnResultPopup(t, code);
        return;
    }
    const int go = gm.game_play_result_go();
    // The rules sorted the hand and closed up the floor: the cards follow.
    const CGamePlayer* hand = gm.get_player(t);
    for (int p = 9; p >= 0; --p) {
        const int tag = hand->own[p].tag;
        if (tag >= 0 && tag < TAG_PLAYED) node_card->set_sprite_player_arrange(0, t, tag, p);
    }
    game_deal_arrange();
    node_gui->update_score(0);
    node_gui->update_score(1);
    node_card->chkBak_Mark(gm.get_player(t)->score);
    if (go == 0) {
        game_play_turn_end(0.1f);
        return;
    }
    if (go == 2) {
        // The go score came with the last card: the rules stopped and settled the game.
        node_card->setBak_Mark_by_ScoreInfo(0);
        node_card->setBak_Mark_by_ScoreInfo(1);
        setWin(0);
        return;
    }
    if (t == 1) {
        const int answer = gm.getAIGo();
        node_card->setBak_Mark_by_ScoreInfo(0);
        node_card->setBak_Mark_by_ScoreInfo(1);
        setPopResultGo(answer);
        return;
    }
    gm.pop_set_go(gm.getPlayerGoCount(0));
    open_game_popup(-1);
    node_card->setBak_Mark_by_ScoreInfo(0);
    node_card->setBak_Mark_by_ScoreInfo(1);
}

void CSceneGame::setPopResultGo(int answer) {
    CGameManager& gm = *game_manager;
    // A stop settles the game in the rules; a go is counted there, with the go score raised.
    gm.setPopResultGo(answer);
    if (answer == 0) {
        setWin(0);
        return;
    }
    const int goCount = gm.getPlayerGoCount(gm.turn);
    node_gui->update_score(gm.turn);
    game_play_turn_end(node_card->effAni_Go(goCount, 0));
}

void CSceneGame::game_play_turn_end(float delay) {
    if (game_manager->game_play_turn_end()) {
        // A draw: nothing is settled, the next game carries its multiplier.
        const float effect = node_card->effAni_Nagari(0);
        after(effect + delay + 0.5f, [this] { restartGame(); }, false);
        return;
    }
    after(delay, [this] { game_play_turn_check(); }, false);
}

void CSceneGame::setTurnResultPopup(int player, int code) {
    // The rules pay the event, or settle the game at a third bbuk.
    const int amount = game_manager->setTurnResultPopup(player, code);
    const float effect = node_card->effAni_GamePop(player, static_cast<uint64_t>(amount > 0 ? amount : 0), code);
    app->PlayEff(kSoundEventMoney);
    if (code == 3 || code == 4) {
        after(effect, [this] { onTurnResultPopup(); }, false);
        return;
    }
    node_gui->update_money();
    after(effect, [this] { game_play_result_go(); }, false);
}

void CSceneGame::onTurnResultPopup() { setWin(2); }

// ---------------------------------------------------------------- the end of a game

void CSceneGame::setWin(int kind) {
    // The rules have settled the game by now (a stop, a president, three bbuks): what is left
    // is to show it.
    float effect = 0;
    switch (kind) {
    case 0: effect = node_card->effAni_Stop(0); break;
    case 1: effect = node_card->effAni_President(0, 0); break;
    default: effect = node_card->effAni_3Puk(0); break;
    }
    state = kStateResolving;
    after(effect + 0.2f, [this] { openPopResult(); }, false);
}

void CSceneGame::openPopResult() {
    node_gui->update_score(0);
    node_gui->update_score(1);
    node_gui->update_money();
    if (openPopup(std::make_unique<CLayerResult>(), kTagResult, kStateResult) == nullptr) {
        NuriLog("CSceneGame: the result popup could not be opened, the next game starts");
        goToRetry();
    }
}

void CSceneGame::open_game_popup(int kind) {
    if (kind != -1) game_manager->pop_kind = kind;
    auto popup = std::make_unique<CLayerPopGame>();
    if (!popup->init()) {
        // Without the popup the question is answered as its default button would answer it.
        NuriLog("CSceneGame: decision popup %d could not be opened, answered by default", game_manager->pop_kind);
        game_manager->pop_result = game_manager->pop_kind == POP_SELECT ? 1 : 0;
        state = kStateGamePopup;
        onCloseGamePopup();
        return;
    }
    state = kStateGamePopup;
    addChild(std::move(popup), CLayerPopGame::kZOrder, CLayerPopGame::kTag);
}

// ---------------------------------------------------------------- leaving

void CSceneGame::goToOut() {
    closeValue = app->chkDisplayAD() ? kLeaveAdThenMenu : kLeaveToMenu;
    state = kStateLeaving;
    Move_Next();
}

void CSceneGame::goToRetry() {
    if (!app->chkDisplayAD()) {
        // The channel as the application holds it now: a new opponent after a broke one, the
        // money of the settlement just made.
        game_manager->loadGamePlay();
        restartGame();
        return;
    }
    state = kStateLeaving;
    closeValue = kLeaveAdThenGame;
    Move_Next();
}

void CSceneGame::Move_Next() {
    stopAllActions();
    HPlatformAddon::HideBannerAD();
    _sound_unload();
    state = kStateLeaving;
    if (closeValue == kLeaveAdThenGame || closeValue == kLeaveAdThenMenu)
        app->ad_return_to_menu = closeValue == kLeaveAdThenMenu ? 1 : 0;
    const bool throughAdvert = closeValue == kLeaveAdThenGame || closeValue == kLeaveAdThenMenu;
    eng::Director::getInstance()->replaceScene(sceneAfterTable(closeValue), throughAdvert ? 0 : kLeaveFade);
}

std::unique_ptr<eng::Scene> CSceneGame::sceneAfterTable(int leaveValue) {
    // The advert scene reads ad_return_to_menu, set above, for where it goes after the advert;
    // its way back to a game keeps the opponent as it was.
    if (leaveValue == kLeaveAdThenMenu || leaveValue == kLeaveAdThenGame) return SceneRoutes::advert();
    // Every other way off the table ends at the menu, with the fade.
    return CSceneMenu::createScene();
}
