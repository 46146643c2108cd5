#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "rules/CGameManager.h"
#include "rules/GameDriver.h"
#include "rules/GameTurn.h"
#include "screens/CHbLayer.h"
#include "screens/CLayerResult.h"
#include "table/CLayerPopGame.h"

class CGameCard;
class CNodeBar;
class CNodeCard;
class CNodeGUI;

namespace eng {
class Scene;
}

// The table scene's main layer: it conducts one game after another on the table view. Every
// change of the game is a step of the turn (rules/GameTurn.h), the same steps the headless
// driver walks; this layer animates the record each step returns and schedules the next step
// once the motions have run. The computer's decisions come from its seat's GamePolicy.
//
// Sources: CSceneGame.cpp (building, the game start and the deal), CSceneGame_turn.cpp (a turn
// from the check to its end, the settlement and leaving), CSceneGame_input.cpp (touches, the
// back key, the popups' answers and the platform's values).
class CSceneGame : public CHbLayer, public GamePopupListener, public DoubleWinningsPayer {
public:
    // The driver's own state codes beside those of CHbLayer.
    static constexpr int kStateLeaving = 2;
    static constexpr int kStateDealing = 10;
    static constexpr int kStateResolving = 11;
    static constexpr int kStateGamePopup = 13;
    static constexpr int kStateDetail = 14;
    static constexpr int kStateQuit = 15;
    static constexpr int kStateResult = 16;
    static constexpr int kStateAdOffOffer = 17;
    static constexpr int kStateNextCardOffer = 18;
    static constexpr int kStateNextCardVideo = 19;

    // Tags of the popups the table opens.
    static constexpr int kTagDetail = 2000;
    static constexpr int kTagAdOff = 2001;
    static constexpr int kTagQuit = 2002;
    static constexpr int kTagNextCard = 2003;
    static constexpr int kTagResult = 2004;

    // closeValue when leaving: to the menu, the advert then a new game, the advert then the menu.
    static constexpr int kLeaveToMenu = 10;
    static constexpr int kLeaveAdThenGame = 11;
    static constexpr int kLeaveAdThenMenu = 12;

    // What the current touch hit.
    enum TouchKind {
        kTouchNone = -1,
        kTouchHand = 0,
        kTouchDetailUser = 1,
        kTouchDetailCom = 2,
        kTouchAdOff = 3,
        kTouchStock = 4,
        kTouchBadak = 5,
    };

    static std::unique_ptr<eng::Scene> createScene();

    bool init() override;
    void Init_Var();
    void initStartScene();

    // ---- a game's start and the deal (CSceneGame.cpp) ----
    void restartGame();
    void start_game();
    void onEndReadyCard();
    void setDealCardToBadak();
    void setDealCardToUser();
    void onEndDealCard();
    void set_arrange_bonus_on_badak();
    void set_arrange_badak(const GameTurn::GatherRecord& gather);
    void game_deal_arrange();
    void set_arrange_pi(float delay, int player);
    void set_mark_mycard();
    // The motions of cards the deal put down: to the floor, into a hand.
    void set_card_back_to_badak(float delay, const CGameManager::DealCard& dealt);
    void set_card_back_to_player(float delay, const CGameManager::DealCard& dealt);
    // The motion of a card the rules have filed for a player (a capture, a junk card handed
    // over, a bonus card played from the hand): motion 0 from the floor, 1 from the opponent's
    // pile, 2 from the hand by the front; then the player's score is shown anew.
    void set_card_player_get(float delay, const CGameManager::GetCard& got, int motion);

    // ---- a turn (CSceneGame_turn.cpp) ----
    void game_play_turn_check();
    bool turn_check_president(int player);
    void game_play_card(int place);
    void play_card(int place);
    void play_card_for_SelCard();
    void play_card_bonus(int player, int place);
    void game_play_card_back();
    void game_play_result_popup();
    void game_play_card_get();
    void game_play_result_eff();
    void game_play_result_go();
    void game_play_turn_end(float delay);
    void setTurnResultPopup(const GameTurn::EventRecord& event);
    void onTurnResultPopup();
    void setWin(int kind);
    void openPopResult();
    void open_game_popup(int kind);
    void goToOut();
    void goToRetry();
    void Move_Next() override;
    void _sound_preload();
    void _sound_unload();

    // ---- input and answers (CSceneGame_input.cpp) ----
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    bool chk_able_input_key() const { return state == kStateNormal; }
    int getBadakIndex(int x, int y) const;
    // The hand place under a point of the hand area, the user's row laid out for `rowCards`
    // cards (CNodeCard::getOwnRowCards); -1 outside it.
    static int getOwnPlaceAt(int x, int y, int rowCards);
    void openPopUp(int kind);
    // The decision popup's answer, recorded in the game as pop_result before the scene acts on it.
    void onGamePopupAnswer(int answer) override;
    // The result popup's doubled winnings, paid by the game.
    uint64_t payDoubleWinnings() override { return game_manager->payDoubleWinnings(); }
    void onCloseGamePopup();
    void onClosePopupValue(int value) override;
    void onSendIntValue(int value) override;
    void setPopResultGo(int answer);
    void setPopResultShake(int answer);
    void setPopResultDoublePi(int answer);
    void setPopResultCardSelect(int place);
    void setPopResultPresident(int answer);
    // Counts a go (0), shake (1) or bbuk (2) for the player on turn: the new count. The panels
    // only show the counters; counting is the game's, asked through the scene.
    int update_stat(int stat) { return game_manager->updatePlayerStat(stat); }

    // Who decides for the computer's seat: the game's own computer unless another policy is
    // seated (a test's dice); null seats the game's own again.
    void seatComputer(GamePolicy* policy) { seated_computer_ = policy; }

    CGameManager* game_manager = nullptr;
    CGameCard* game_card = nullptr;
    CNodeCard* node_card = nullptr;
    CNodeGUI* node_gui = nullptr;
    CNodeBar* node_bar = nullptr;
    int sel_own = -1;
    int sel_badak = -1;
    int deal_step = 0;
    int touch_kind = kTouchNone;

private:
    // Schedules a step on this layer: after `delay` nominal seconds, through the table's game
    // speed when scaled.
    void after(float delay, std::function<void()> step, bool scaled);
    // The scene that follows the table for a closeValue of Move_Next.
    std::unique_ptr<eng::Scene> sceneAfterTable(int leaveValue);
    // Releases whatever the current touch pressed or spread, without acting on it.
    void releaseTouch();
    // Sends every card of a sorted hand to its place, but the one given.
    void layHand(float delay, const GameTurn::HandLayout& hand, int skipTag = -1);
    GamePolicy& computer() { return seated_computer_ ? *seated_computer_ : *own_computer_; }

    std::optional<TableComputerPolicy> own_computer_;
    GamePolicy* seated_computer_ = nullptr;
    // The last captures, whose news the turn's effects show.
    GameTurn::CaptureRecord capture_{};

    // The touch that owns touch_kind: a second finger meanwhile is not claimed.
    int touch_id_ = -1;
};
