// The user's side of the table: touches, the back key, the answers of the popups the table
// opens and the integers the platform sends.
#include <memory>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Event.h"
#include "engine/Touch.h"
#include "game/CSceneGame.h"
#include "platform/HPlatformAddon.h"
#include "rules/CGameManager.h"
#include "screens/CLayerGameDetail.h"
#include "screens/CLayerPopMenu.h"
#include "screens/CLayerResult.h"
#include "table/CNodeCard.h"
#include "table/CNodeGUI.h"
#include "table/CardLayout.h"

namespace {

// A touch area in design units, bounds excluded.
struct TouchArea {
    int left, right, bottom, top;
    int kind;
    bool contains(int x, int y) const { return left < x && x < right && bottom < y && y < top; }
};

// The areas in the order they are tested: the first that holds the point is hit. Within the
// hand, the stock and the floor the card layout finds the card under the point.
constexpr TouchArea kTouchAreas[] = {
    {0, 540, cardlayout::kHandTouchBottom, 306, CSceneGame::kTouchHand},
    {450, 540, 310, 360, CSceneGame::kTouchDetailUser},
    {450, 540, 780, 816, CSceneGame::kTouchDetailCom},
    {228, 310, 398, 486, CSceneGame::kTouchAdOff},
    {232, 304, 494, 640, CSceneGame::kTouchStock},
    {0, 540, 354, 774, CSceneGame::kTouchBadak},
};

// The menu popups the table opens, by openPopUp's kind.
struct MenuPopup {
    int kind;
    int menuKind;
    int menuOption;  // -1 leaves the option as it is
    int state;
    int tag;
};
constexpr MenuPopup kMenuPopups[] = {
    {3, CLayerPopMenu::kNoAds, 1, CSceneGame::kStateAdOffOffer, CSceneGame::kTagAdOff},
    {4, CLayerPopMenu::kNextCard, -1, CSceneGame::kStateNextCardOffer, CSceneGame::kTagNextCard},
    {7, CLayerPopMenu::kGiveUp, -1, CSceneGame::kStateQuit, CSceneGame::kTagQuit},
};

// The rewarded-video kind of the next-card offer.
constexpr int kNextCardVideo = 3;
// The toast kind of a failed video.
constexpr int kVideoFailedToast = 4;

}  // namespace

// ---------------------------------------------------------------- touches

int CSceneGame::getOwnPlaceAt(int x, int y, int rowCards) {
    if (!kTouchAreas[0].contains(x, y)) return -1;
    return cardlayout::handPlaceAt(x, y, rowCards);
}

int CSceneGame::getBadakIndex(int x, int y) const { return cardlayout::floorSlotAt(x, y); }

bool CSceneGame::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!chk_able_input_key() || touch == nullptr) return false;
    // A second finger while one is down is not claimed: the first one's touch stays in charge.
    if (touch_kind != kTouchNone) return false;
    const eng::Vec2 at = touch->getLocation();
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    sel_own = -1;
    for (const TouchArea& area : kTouchAreas) {
        if (!area.contains(x, y)) continue;
        switch (area.kind) {
        case kTouchHand: {
            if (node_card->isOwnViewCompact()) continue;
            const int place = getOwnPlaceAt(x, y, node_card->getOwnRowCards());
            if (place >= 0 && place < game_manager->playerOwnCountCard(0)) {
                sel_own = place;
                touch_kind = kTouchHand;
                HbUtil::Vibrate(10, app->vibrate_on != 0);
            }
            break;
        }
        case kTouchDetailUser:
        case kTouchDetailCom:
            touch_kind = area.kind;
            node_gui->setDetailButton(area.kind == kTouchDetailCom ? 1 : 0, true);
            break;
        case kTouchAdOff:
            if (!node_gui->isVisibleAdOff()) continue;
            touch_kind = kTouchAdOff;
            node_gui->setAdsOffButton(true);
            break;
        case kTouchStock: {
            if (node_card->isUseNextCard() || !cardlayout::onStockTop(y, game_card->card_cursor)) continue;
            touch_kind = kTouchStock;
            break;
        }
        case kTouchBadak:
            sel_badak = getBadakIndex(x, y);
            if (sel_badak < 0) break;
            touch_kind = kTouchBadak;
            node_card->setViewBadakCard(true, sel_badak);
            break;
        default: break;
        }
        break;
    }
    if (touch_kind == kTouchNone) return false;
    touch_id_ = touch->getId();
    return true;
}

void CSceneGame::releaseTouch() {
    switch (touch_kind) {
    case kTouchDetailUser:
    case kTouchDetailCom: node_gui->setDetailButton(touch_kind == kTouchDetailCom ? 1 : 0, false); break;
    case kTouchAdOff: node_gui->setAdsOffButton(false); break;
    default: break;
    }
    if (sel_badak >= 0) node_card->setViewBadakCard(false, sel_badak);
    sel_badak = -1;
    touch_kind = kTouchNone;
    touch_id_ = -1;
}

void CSceneGame::onTouchCancelled(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch != nullptr && touch->getId() != touch_id_) return;
    sel_own = -1;
    releaseTouch();
}

void CSceneGame::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (touch != nullptr && touch_id_ >= 0 && touch->getId() != touch_id_) return;
    const int k = touch_kind;
    const int place = sel_own;
    if (!chk_able_input_key()) {
        // The scene moved on while the finger was down: let go of it without acting.
        releaseTouch();
        return;
    }
    touch_kind = kTouchNone;
    touch_id_ = -1;
    switch (k) {
    case kTouchHand: {
        const int tag = game_manager->playerOwnGetTag(0, place);
        if (place < 0 || tag < 0 || tag >= TAG_PLAYED) {
            NuriLog("CSceneGame: released over hand place %d without a card, nothing is played", place);
            sel_own = -1;
            return;
        }
        game_play_card(place);
        break;
    }
    case kTouchDetailUser:
    case kTouchDetailCom: {
        const int side = k == kTouchDetailCom ? 1 : 0;
        app->detail_side = side;
        node_gui->setDetailButton(side, false);
        if (openPopup(std::make_unique<CLayerGameDetail>(), kTagDetail, kStateDetail) == nullptr)
            NuriLog("CSceneGame: the score detail could not be opened");
        break;
    }
    case kTouchAdOff:
        node_gui->setAdsOffButton(false);
        openPopUp(3);
        break;
    case kTouchStock: openPopUp(4); break;
    case kTouchBadak:
        if (sel_badak >= 0) {
            node_card->setViewBadakCard(false, sel_badak);
            sel_badak = -1;
        }
        break;
    default: break;
    }
}

void CSceneGame::onKeyReleased(eng::KeyCode key, eng::Event* event) {
    if (key != eng::KeyCode::Back || !chk_able_input_key()) return;
    app->PlayDefaultButton();
    openPopUp(7);
    if (event != nullptr) event->stopPropagation();
}

// ---------------------------------------------------------------- menu popups

void CSceneGame::openPopUp(int kind) {
    HPlatformAddon::HideBannerAD();
    for (const MenuPopup& pop : kMenuPopups) {
        if (pop.kind != kind) continue;
        app->pop_menu_kind = pop.menuKind;
        if (pop.menuOption >= 0) app->pop_menu_option = pop.menuOption;
        if (openPopup(std::make_unique<CLayerPopMenu>(), pop.tag, pop.state) == nullptr) {
            NuriLog("CSceneGame: menu popup %d could not be opened", kind);
            state = kStateNormal;
        }
        return;
    }
}

void CSceneGame::onClosePopupValue(int value) {
    switch (state) {
    case kStateDetail: state = kStateNormal; break;
    case kStateQuit:
        if (value == 1) {
            // The game in play is given up unsettled: the record keeps the last settlement.
            app->Save();
            state = kStateLeaving;
            closeValue = kLeaveToMenu;
            after(0.3f, [this] { Move_Next(); }, false);
        } else {
            app->setBannerAD();
            state = kStateNormal;
        }
        break;
    case kStateResult:
        if (value == CLayerResult::kLeaveTable)
            goToOut();
        else if (value == CLayerResult::kDoubledNextGame)
            restartGame();
        else if (value == CLayerResult::kNewOpponent) {
            app->setGamePlay(app->play_channel);
            goToRetry();
        } else {
            goToRetry();
        }
        break;
    case kStateAdOffOffer:
        if (value == CLayerPopMenu::kNoAdsGranted) {
            node_gui->set_visible_ad_off();
            openPopUp(3);
        } else {
            app->setBannerAD();
            state = kStateNormal;
        }
        break;
    case kStateNextCardOffer:
        if (value == 1) {
            state = kStateNextCardVideo;
            HPlatformAddon::ShowVideoAD(kNextCardVideo);
        } else {
            state = kStateNormal;
        }
        break;
    default: NuriLog("CSceneGame: popup answer %d in state %d, ignored", value, state); break;
    }
}

void CSceneGame::onSendIntValue(int value) {
    switch (state) {
    case kStateAdOffOffer:
        if (auto* pop = getChildByTag<CHbLayer>(kTagAdOff)) pop->onSendIntValue(value);
        break;
    case kStateResult:
        if (value == CLayerResult::kMoneyChanged)
            node_gui->update_money();
        else if (auto* pop = getChildByTag<CHbLayer>(kTagResult))
            pop->onSendIntValue(value);
        break;
    case kStateNextCardVideo:
        if (value == 0) {
            node_card->make_next_card(game_card->get_next_card_index(), game_card->card_cursor);
            state = kStateNormal;
        } else {
            app->setToast(value, kVideoFailedToast);
            openPopUp(4);
        }
        break;
    default:
        // Nothing waits for a platform answer now (a deal, a play, a decision): opening input
        // here would let the user play in the middle of the computer's turn.
        NuriLog("CSceneGame: platform value %d in state %d, ignored", value, state);
        break;
    }
}

// ---------------------------------------------------------------- decision popups

void CSceneGame::onGamePopupAnswer(int answer) {
    game_manager->pop_result = answer;
    onCloseGamePopup();
}

void CSceneGame::onCloseGamePopup() {
    CGameManager& gm = *game_manager;
    const int kind = gm.pop_kind;
    const int result = gm.pop_result;
    gm.pop_reset();
    state = kStateResolving;
    switch (kind) {
    case POP_GO: setPopResultGo(result); break;
    case POP_PRESIDENT:
        if (gm.turn == 1)
            setPopResultPresident(0);
        else
            open_game_popup(POP_PRESIDENT_CONTINUE);
        break;
    case POP_SHAKE: setPopResultShake(result); break;
    case POP_DOUBLE_PI: setPopResultDoublePi(result); break;
    case POP_SELECT: setPopResultCardSelect(result); break;
    case POP_PRESIDENT_BADAK: setPopResultPresident(0); break;
    case POP_PRESIDENT_CONTINUE: setPopResultPresident(result); break;
    default: NuriLog("CSceneGame: decision popup %d closed, nothing follows", kind); break;
    }
}

void CSceneGame::setPopResultShake(int answer) {
    // A shake is never declined (its popup answers nothing else); the rules count it.
    if (answer == 0) GameTurn::shake(*game_manager);
    play_card_for_SelCard();
}

void CSceneGame::setPopResultDoublePi(int answer) {
    GameTurn::chooseCup(*game_manager, answer);
    game_play_result_popup();
}

void CSceneGame::setPopResultCardSelect(int place) {
    GameTurn::chooseFloor(*game_manager, place);
    game_play_result_popup();
}

void CSceneGame::setPopResultPresident(int answer) {
    // Going on doubles the president multiplier; anything else wins the game with 7 points,
    // settled by the rules.
    if (!GameTurn::answerPresident(*game_manager, answer).settled) {
        if (game_manager->turn == 0) node_card->setViewOwnCard(false);
        state = kStateNormal;
        return;
    }
    setWin(1);
}
