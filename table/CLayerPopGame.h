#pragma once
#include <cstdint>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

class CGameManager;

namespace eng {
class Sprite;
}

// What the table scene offers the decision popup: the popup reads the game only and hands its
// answer to this on its parent while it is still the parent's child, so the scene may record it
// in the game and open the next popup at once. The table layer cannot include the game layer,
// hence the small interface instead of the scene's class.
class GamePopupListener {
public:
    virtual void onGamePopupAnswer(int answer) = 0;

protected:
    ~GamePopupListener() = default;
};

// The decision popup of the table: go or stop, a president in the hand or on the floor, a shake,
// the September cup, which of two floor cards to take, and whether to play on after a
// president. The kind is CGameManager's pop_kind, set by the scene before the popup is made.
//
// Opening (the table scene, which must implement GamePopupListener):
//     auto pop = std::make_unique<CLayerPopGame>();
//     if (pop->init()) addChild(std::move(pop), CLayerPopGame::kZOrder, CLayerPopGame::kTag);
// Answer: 0 left / first card, 1 right / second card (kinds 5, 8, 9, 11); kind 7 answers 0 by
// itself; kinds 6 and 10 close by themselves after 1.5 s answering the pop_result the scene had
// left in the game. The answer goes to the parent's onGamePopupAnswer(), then the popup removes
// itself.
class CLayerPopGame : public CHbLayer {
public:
    static constexpr int kTag = 0;
    static constexpr int kZOrder = 0;
    // How long the president popups stay before they close themselves.
    static constexpr float kPresidentShown = 1.5f;

    eng::Sprite* body = nullptr;
    const CGameManager* game = nullptr;
    S_SELECT_MENU buttons;
    int kind = 0;     // pop_kind taken at init
    int answer = -1;  // what the popup hands back; pop_result until a button answers

    bool init() override;
    // Closes and hands over to the table scene (see the class comment).
    void Move_Next() override;
    // End of the opening animation: input is taken from here on.
    void openDone();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The back key in state 1 is taken and ignored: a decision of the game has no "cancel".
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // One builder per kind, called by init on the body.
    void init_sprite_gostop();
    void init_sprite_president();
    void init_sprite_shake();
    void init_sprite_double_pi();
    void init_sprite_select_card();
    void init_sprite_continue_question();
    // "스톱 시" and "+<money>" on the body.
    void make_sprite_get_money(uint64_t money);

private:
    bool closed_ = false;  // Move_Next ran: a second timer or touch must not tell the scene twice
};
