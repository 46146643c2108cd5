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
#include "rules/GameTurn.h"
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

}  // namespace

// ---------------------------------------------------------------- the turn check

void CSceneGame::game_play_turn_check() {
    const GameTurn::TurnCheckRecord check = GameTurn::checkTurn(*game_manager);
    set_mark_mycard();
    node_gui->updateTurn();
    if (check.player == 1) {
        if (turn_check_president(1)) return;
        node_card->setViewOwnCard(true);
        sel_own = computer().choosePlace(*game_manager, 1);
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
    const GameTurn::StartKind start = GameTurn::startPlay(*game_manager, place);
    if (start == GameTurn::kStartNone) {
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
    if (start == GameTurn::kStartBonus) {
        play_card_bonus(game_manager->turn, place);
    } else if (start == GameTurn::kStartShake) {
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
    const GameTurn::PlayRecord play = GameTurn::play(*game_manager, place);
    const int t = play.player;
    float lastMove = -1;
    for (int order = 0; order < play.card_count; ++order) {
        const GameTurn::PlayRecord::Card& card = play.cards[order];
        const float delay = kPlaySpacing * static_cast<float>(order);
        if (card.index >= 0)
            lastMove = node_card->actionMoveCardPlayerToBadak(delay, t, card.tag, play.slot, card.index, order, play.take_four);
        else
            node_card->actionMoveCardPlayerByBomb(delay, t, card.tag);
    }
    // The rest of a bomb left dummies in their hand places.
    for (int i = 0; i < play.dummy_count; ++i) node_card->make_card_bomb_sprite(t, play.dummies[i].col, play.dummies[i].tag);
    float bomb = 0;
    if (play.bomb) bomb = node_card->effAni_Bomb(lastMove > 0 ? lastMove : 0);
    const float wait = kPlaySpacing * static_cast<float>(play.played) + (lastMove >= 0 ? lastMove : kPlayWithoutImpact) +
                       bomb + 0.1f;
    after(wait, [this] { game_play_card_back(); }, true);
}

void CSceneGame::play_card_bonus(int /*player*/, int place) {
    const GameTurn::BonusPlayRecord bonus = GameTurn::playBonus(*game_manager, place);
    const int player = bonus.player;
    for (int i = 0; i < bonus.get_count; ++i) {
        const CGameManager::GetCard& got = bonus.gets[i];
        if (got.from < 0)
            set_card_player_get(0.1f, got, 2);
        else
            set_card_player_get(2.0f, got, 1);
    }
    node_gui->update_score(player ^ 1);
    set_arrange_pi(2.0f, player ^ 1);
    // The rules drew into the bonus card's place and sorted the hand at once: the drawn card
    // is sent to the place it has now, and the rest follow the sort.
    if (bonus.drawn_place >= 0) node_card->actionMoveCardBackToPlayer(1.5f, player, bonus.drawn, bonus.drawn_place);
    layHand(2.0f, bonus.hand, bonus.drawn);
    after(2.0f, [this] { game_play_turn_check(); }, true);
}

// ---------------------------------------------------------------- the flip

void CSceneGame::game_play_card_back() {
    const GameTurn::FlipRecord flip = GameTurn::flip(*game_manager);
    const int t = flip.player;
    float delay = 0;
    for (int i = 0; i < flip.bonus_count; ++i) {
        node_card->actionMoveCardBackToBadak(delay, flip.bonuses[i].tag, flip.play_slot, flip.bonuses[i].place, false);
        delay += kBonusFlipSpacing;
    }
    float flipEnd = delay;
    if (flip.back_tag >= 0)
        flipEnd = node_card->actionMoveCardBackToBadak(delay, flip.back_tag, flip.back_slot, flip.back_slot_count, flip.event_flag);
    // The wait below is scaled by the game speed; the labels of a ddadak and a jabbuk answer
    // in seconds already scaled, turned back into the table's time first.
    const float speed = node_card->getGameSpeed();
    float effect = 0;
    switch (flip.result) {
    case RESULT_JJOK: effect = node_card->effAni_Kiss(flip.back_slot, flip.back_slot_count, flipEnd); break;
    case RESULT_BBUK: effect = node_card->effAni_Puk(flip.back_slot, flip.back_slot_count, flipEnd); break;
    case RESULT_DDADAK: effect = speed * node_card->effAni_DDadak(flip.back_slot, flip.back_slot_count, flipEnd + 0.3f); break;
    case RESULT_JABBUK_HAND: effect = speed * node_card->effAni_Puk_ja(flip.play_slot, flip.play_slot_count, flipEnd); break;
    case RESULT_JABBUK_BACK: effect = speed * node_card->effAni_Puk_ja(flip.back_slot, flip.back_slot_count, flipEnd); break;
    default: break;
    }
    if (t == 0) node_card->setViewOwnCard(true);
    const GameTurn::BbukRecord bbuk = GameTurn::noteBbuk(*game_manager, flip.result);
    if (flip.result == RESULT_BBUK) node_gui->refresh_stat(t, 2, bbuk.bbuk_count);
    after(flipEnd + 0.8f + effect, [this] { game_play_result_popup(); }, true);
}

// ---------------------------------------------------------------- pending decisions

void CSceneGame::game_play_result_popup() {
    CGameManager& gm = *game_manager;
    node_gui->update_money();
    // Each answer that needs no popup is taken at once and the lists are looked at again; a
    // popup's answer comes back here through onCloseGamePopup.
    for (GameTurn::ChoiceRecord choice; (choice = GameTurn::nextChoice(gm)).kind >= 0;) {
        const int t = gm.turn;
        if (choice.kind == POP_SELECT) {
            int place = 1;
            if (t == 1) {
                place = computer().chooseFloor(gm, 1, choice.which);
            } else if (GameTurn::floorChoiceMatters(gm, choice.which)) {
                gm.pop_set_select_card(choice.which);
                open_game_popup(-1);
                return;
            }
            GameTurn::chooseFloor(gm, place);
        } else {
            if (t == 0) {
                open_game_popup(POP_DOUBLE_PI);
                return;
            }
            GameTurn::chooseCup(gm, computer().chooseCup(gm, 1));
        }
    }
    game_play_card_get();
}

// ---------------------------------------------------------------- captures and junk

void CSceneGame::game_play_card_get() {
    capture_ = GameTurn::capture(*game_manager);
    const GameTurn::CaptureRecord& capture = capture_;
    for (int i = 0; i < capture.get_count; ++i) {
        const CGameManager::GetCard& got = capture.gets[i];
        set_card_player_get(kCaptureSpacing * static_cast<float>(i), got, got.from >= 0 ? 1 : 0);
    }
    node_gui->update_score(capture.player ^ 1);
    if (capture.capture_sound >= 0) app->PlayEff(capture.capture_sound);
    const float captured = kCaptureSpacing * static_cast<float>(capture.get_count) + 0.3f;
    if (capture.transfers > 0) set_arrange_pi(captured, capture.player ^ 1);
    after(kCaptureSpacing * static_cast<float>(capture.transfers) + captured + 0.3f, [this] { game_play_result_eff(); }, true);
}

// ---------------------------------------------------------------- effects of the turn

void CSceneGame::game_play_result_eff() {
    const GameTurn::CaptureRecord& capture = capture_;
    const int t = capture.player;
    float wait = 0;
    if (capture.swept) wait += node_card->effAni_Clean(wait) + 0.2f;
    if (capture.kwang_event > 1) {
        wait += node_card->effAni_Kwang(capture.kwang_event, t, wait);
        node_gui->refresh_stat(t, 3, capture.kwang_event);
    }
    bool splitSounded = false;
    for (int set = 0; set < 4; ++set) {
        switch (capture.set_news[set]) {
        case GameTurn::CaptureRecord::kSetCompleted:
            node_card->resultAlertMark(true, false, set);
            wait += node_card->effAni_Dan(set, t, wait);
            break;
        case GameTurn::CaptureRecord::kSetOneMissing:
            if (game_manager->get_player(t)->own_count > 0) wait += node_card->effAni_Dan_Alert(set, t, wait);
            break;
        case GameTurn::CaptureRecord::kSetSplit:
            if (capture.set_counts[set] >= 2) {
                node_card->resultAlertMark(false, false, set);
                if (!splitSounded) app->PlayEff(kSoundSetSplit);
                splitSounded = true;
            }
            break;
        default: break;
        }
    }
    GameTurn::markNewsShown(*game_manager);
    after(wait, [this] { game_play_result_go(); }, false);
}

// ---------------------------------------------------------------- scoring, go and stop

void CSceneGame::game_play_result_go() {
    CGameManager& gm = *game_manager;
    const GameTurn::EventRecord event = GameTurn::payEvent(gm);
    if (event.code >= 0) {
        setTurnResultPopup(event);
        return;
    }
    const GameTurn::ScoreRecord score = GameTurn::score(gm);
    const int t = score.player;
    // The rules sorted the hand and closed up the floor: the cards follow.
    layHand(0, GameTurn::handLayout(gm, t));
    game_deal_arrange();
    node_gui->update_score(0);
    node_gui->update_score(1);
    node_card->chkBak_Mark(score.score);
    if (score.go == 0) {
        game_play_turn_end(0.1f);
        return;
    }
    if (score.go == 2) {
        // The go score came with the last card: the rules stopped and settled the game.
        node_card->setBak_Mark_by_ScoreInfo(0);
        node_card->setBak_Mark_by_ScoreInfo(1);
        setWin(0);
        return;
    }
    if (t == 1) {
        const int answer = computer().chooseGo(gm, 1);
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
    // A stop settles the game in the rules; a go is counted there, with the go score raised.
    const GameTurn::SettleRecord settle = GameTurn::answerGo(*game_manager, answer);
    if (settle.settled) {
        setWin(0);
        return;
    }
    const int goCount = game_manager->getPlayerGoCount(settle.player);
    node_gui->update_score(settle.player);
    game_play_turn_end(node_card->effAni_Go(goCount, 0));
}

void CSceneGame::game_play_turn_end(float delay) {
    if (GameTurn::endTurn(*game_manager).draw) {
        // A draw: nothing is settled, the next game carries its multiplier.
        const float effect = node_card->effAni_Nagari(0);
        after(effect + delay + 0.5f, [this] { restartGame(); }, false);
        return;
    }
    after(delay, [this] { game_play_turn_check(); }, false);
}

void CSceneGame::setTurnResultPopup(const GameTurn::EventRecord& event) {
    // The rules have paid the event, or settled the game at a third bbuk; the overlay sounds
    // itself.
    const float effect = node_card->effAni_GamePop(event.player, static_cast<uint64_t>(event.amount > 0 ? event.amount : 0), event.code);
    if (event.ends_game) {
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
