#pragma once
#include <string>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

class CGamePlayer;

namespace eng {
class Node;
}

// The score detail panel that slides over the table for one side (AppManager::detail_side: 0
// the player, up from below the screen; 1 the opponent, down from above): that side's money,
// its captured cards in four rows by kind with each row's points and completed sets, and a
// summary of score, multiplier and the go, shake and bbuk counts. Any touch or the back key
// slides it away.
//
// Opening (the table scene): app->detail_side = side;
//     parent->openPopup(std::make_unique<CLayerGameDetail>(), CLayerGameDetail::kTag, <state>).
// It reports onClosePopupValue(-1) once it has slid out.
class CLayerGameDetail : public CHbLayer {
public:
    static constexpr int kTag = 2000;
    static constexpr int kTagPanel = 100;
    static constexpr int kTagBlind = 101;
    static constexpr float kSlideSeconds = 0.3f;
    // Panel centre y: shown, and where it comes from and goes back to for each side.
    static constexpr float kPanelX = 270;
    static constexpr float kShownY = 554;
    static constexpr float kHiddenY[2] = {-495, 1455};

    S_SELECT_MENU buttons;  // one item: the whole screen
    int side = 0;

    bool init() override;
    void Init_Var();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Slides the panel out and fades the blind; Move_Next follows.
    void closePop();
    void Move_Next() override;
    void func_normal();

    void init_sprite_detail();
    // The four card rows of `player` on the panel.
    void drawCard(eng::Node* panel, const CGamePlayer* player);
    // One captured card's picture at slot k of a row.
    void makeCard(eng::Node* panel, int row, int k, int tag);

    // The text beside a row's label (r 0 bright, 1 animal, 2 ribbon, 3 junk).
    static std::string rowText(int row, const CGamePlayer& player);
    // "<s>점 (<go>고,<shake>흔,<bbuk>뻑)", with "X<m>배" after the points when m is 2 or more.
    static std::string summaryText(int score, int multi, const CGamePlayer& player);

private:
    bool finished_ = false;  // Move_Next ran
};
