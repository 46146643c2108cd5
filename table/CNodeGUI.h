#pragma once
#include <memory>

#include "engine/Node.h"

class CDraw;
class CGameManager;

namespace eng {
class Label;
class Sprite;
}  // namespace eng

// The fixed furniture of the table: the background, one panel per player (money, score with
// its multiplier, the lead mark, the turn highlight, the score detail button) and the button
// that offers removing adverts. It only shows what CGameManager holds (the counters of go, shake
// and bbuk are counted by the game and the scene); the game scene keeps the touch areas of the
// buttons and asks this node for their pressed look.
class CNodeGUI : public eng::Node {
public:
    // Children of a panel, found again by tag.
    static constexpr int kTagTurn = 1;
    static constexpr int kTagDetail = 2;
    static constexpr int kTagMoney = 3;
    static constexpr int kTagScore = 4;
    static constexpr int kTagLeadMark = 5;
    // Child of the node itself.
    static constexpr int kTagAdsOff = 18;

    static std::unique_ptr<CNodeGUI> create();

    bool init() override;
    void init_sprite_ui();
    void makeProfileSprite(int player);

    // At every game start, after the rules have picked the leader.
    void initGUI();
    void initProfile(int player);

    void update_money();
    // The score of the player, as shown.
    int update_score(int player);
    void refresh_stat(int player, int stat, int value);

    void updateTurn();
    void offTurn();

    void setDetailButton(int player, bool pressed);
    void setAdsOffButton(bool pressed);
    void set_visible_ad_off();
    bool isVisibleAdOff() const { return visibleAdOff; }

    // The panel of a player (0 the user, 1 the computer), null for any other index.
    eng::Sprite* getPanel(int player) const;

    const CGameManager* game = nullptr;
    CDraw* draw = nullptr;
    eng::Sprite* panel[2] = {nullptr, nullptr};
    int turnShown = -1;
    bool visibleAdOff = true;

private:
    eng::Label* panelLabel(int player, int tag) const;
    void setLeadMark(int player);
    void stopHighlight(int player);
};
