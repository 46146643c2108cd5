#pragma once
#include <cstdint>
#include <string>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

class CGameManager;

// What the result popup asks of its parent (the table scene): the game's winnings doubled after
// the rewarded video, answering the amount added (0 when they cannot be doubled, or again).
class DoubleWinningsPayer {
public:
    virtual uint64_t payDoubleWinnings() = 0;

protected:
    ~DoubleWinningsPayer() = default;
};

// The popup over the table once a game has been settled: won or lost, the money moved, the
// score line, the winner's breakdown behind a switch, the new-best badge, the result mark with
// its sparkles, the figures and the fanfare; after an ordinary win it offers to double the
// winnings by a rewarded video. It reads the settlement from CGameManager and the outcome
// (game_result, new_best_state) from AppManager.
//
// Opening (the table scene): parent->openPopup(std::make_unique<CLayerResult>(),
//     CLayerResult::kTag, <the parent's result state>).
// The parent forwards the platform's integers to it (child kTag's onSendIntValue) while it is
// open. It reports:
//   - onClosePopupValue: kNextGame, kLeaveTable, kNewOpponent or kDoubledNextGame;
//   - onSendIntValue(kMoneyChanged) on the parent when the doubled winnings have been paid into
//     both CGameManager's money (by the parent, a DoubleWinningsPayer) and AppManager's (and
//     saved), before it closes.
class CLayerResult : public CHbLayer {
public:
    static constexpr int kTag = 2004;
    // Values reported to the parent.
    static constexpr int kNextGame = 0;         // result kinds 0 and 1: the first button
    static constexpr int kLeaveTable = 1;       // kind 2 first button, kind 3
    static constexpr int kNewOpponent = 2;      // kind 2 second button
    static constexpr int kDoubledNextGame = 3;  // kind 0: the doubled winnings were paid
    // Sent to the parent's onSendIntValue: the player's money changed, redraw it.
    static constexpr int kMoneyChanged = 3000;

    // Result kinds (AppManager::game_result).
    static constexpr int kWon = 0;
    static constexpr int kLost = 1;
    static constexpr int kWonOpponentBroke = 2;
    static constexpr int kLostPlayerBroke = 3;

    // Own states beside those of CHbLayer.
    static constexpr int kStateOffer = 10;         // the double-winnings offer is open
    static constexpr int kStateWaitingVideo = 11;  // the rewarded video is running
    // Tags: the body in the popup, the rest in the body; the offer popup in this popup.
    static constexpr int kTagBody = 0;
    static constexpr int kTagMoneyPanel = 1;
    static constexpr int kTagDetailPanel = 2;
    static constexpr int kTagDetailSwitch = 3;
    static constexpr int kTagNewBest = 4;
    static constexpr int kTagOffer = 5;
    // The rewarded-video kind of the doubled winnings.
    static constexpr int kVideoKind = 4;

    const CGameManager* game = nullptr;
    S_SELECT_MENU buttons;  // item 0 the detail switch, items 1 and 2 the row buttons
    int resultKind = 0;
    bool newBest = false;
    bool showDetail = false;

    bool init() override;
    void Init_Var();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The back key in state 1 is taken and ignored: the result is answered by its buttons.
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Stops the popup's actions, then the standard close with closeValue.
    void Move_Next() override;
    // The offer popup closing: 1 starts the video, anything else goes back to the buttons.
    void onClosePopupValue(int value) override;
    // The rewarded video's result code (0 watched, 1 cancelled, 10 not loaded, 100 no network).
    void onSendIntValue(int value) override;

    // button 1 or 2 of the row: sets closeValue for the result kind and closes at once.
    void checkNext(int button);
    void checkDetail();
    // Opens the double-winnings offer (a CLayerPopMenu) over this popup.
    void openVideo();
    void procNormal();

    void init_sprite_result();
    void make_result_char();
    void make_result_mark();
    void make_shine();
    void play_result_eff();
    // The winner's score parts and multipliers as the breakdown panel shows them.
    std::string make_detail_score() const;
    // The score line: "<points>점x<stake>" or "<points>점x<multi>배x<stake>".
    std::string make_score_line() const;

private:
    bool paid_ = false;  // the doubled winnings were paid: a repeated success pays nothing
};
