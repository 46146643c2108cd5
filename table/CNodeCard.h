#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "engine/Types.h"

class AppManager;
class CDraw;

namespace eng {
class Action;
class Sprite;
class Texture2D;
}  // namespace eng

// The node that draws every card of a game: the deck, both hands, the floor, the captured piles
// with their count boxes, the hint marks and the next-card preview, and every timed motion of a
// card. It holds no rules: the table scene says what happens, this node reads the rules' model
// only to turn a tag into a picture, to count captured cards and to see whose turn it is.
//
// Sources: CNodeCard.cpp (building, layout, arranging, marks), CNodeCard_motion.cpp (the timed
// motions) and CNodeCard_effect.cpp (the event effects).
class CNodeCard : public eng::Node {
public:
    // Tags of what this node builds. Cards carry their own tag in the card layer.
    static constexpr int kTagShadow = 100;     // child of a card container
    static constexpr int kTagFace = 101;       // child of a card container
    static constexpr int kTagNextIcon = 102;   // in the card layer
    static constexpr int kTagNextCard = 103;   // child of this node
    static constexpr int kTagCountBox = 500;   // + 4 * player + kind, in the card layer
    static constexpr int kTagCountLabel = 512; // child of a count box
    static constexpr int kTagHintMark = 1008;  // child of a face image

    CNodeCard();
    ~CNodeCard() override;

    // A node with init() already run, ready to be added to the table scene.
    static std::unique_ptr<CNodeCard> create();

    bool init() override;
    void Init_Var();
    void initCard();
    void Reset_SpriteCard();

    eng::Sprite* makeDefaultCard(int tag, int zOrder, float x, float y, const eng::Rect& rect);
    // A bomb dummy's picture at a hand place under the view's next dummy tag (bombTagCounter):
    // the tag. The hand itself is the rules' to fill; they issue a bomb's dummies as it is played.
    int make_card_bomb(int player, int place);
    // The picture of a bomb dummy that the rules have already put into a hand place under their
    // own tag: the model is left alone.
    eng::Sprite* make_card_bomb_sprite(int player, int place, int tag);
    eng::Sprite* getSpriteCardMainByTag(int tag) const;
    eng::Sprite* getSpriteCardImageByTag(int tag) const;
    void sprite_func_card_display(eng::Node* node);

    // --- layout (the numbers live in CardLayout.h) ---
    eng::Vec2 getOwnPosition(int player, int place) const;
    eng::Vec2 getGainPosition(int player, int kind, int index) const;
    eng::Vec2 getCardNumPostion(int player, int kind, int count) const;
    eng::Vec2 getBadakPosition(int slot, int index) const;

    void updateCardNum(int player, int kind, int stopTag);
    void onSpriteAniGet(eng::Node* node);

    // --- arranging ---
    void set_sprite_player_arrange(float delay, int player, int tag, int place);
    void set_sprite_badak_arrange(float delay, float duration, int tag, int slot, int index);
    void set_sprite_badak_arrange_result(int tag, int slot, int index);
    void set_arrange_pi(float delay, int player, int tag, int index);
    void setViewOwnCard(bool compact);
    void sprite_func_own_view();
    void setViewBadakCard(bool spread, int slot);

    // --- hint marks on the user's hand ---
    void set_sprite_card_init(int tag);
    void set_sprite_card_match_nothing(int tag);
    void set_sprite_card_match(int tag, int kind);
    void set_sprite_card_mark_bomb(int tag, int slot);

    // --- next card of the stock ---
    void show_next_card_icon(int cursor);
    void hide_next_card_icon();
    void make_next_card(int pic, int cursor);
    void off_next_card();
    bool isUseNextCard() const;

    void setGameSpeed();
    float getGameSpeed() const;

    // Lays every card, count box and the next-card icon where the rules' model says, at once and
    // without motion: after a step's motions have ended every card must already stand there.
    // Tests compare against it; the scene may call it to recover a consistent table.
    void layoutFromModel();

    // --- motion building blocks (CNodeCard_motion.cpp) ---
    // Raise: the moving card draws above every other card.
    void sprite_func_card_zorder_up(eng::Node* node);
    void sprite_ani_delay_and_move(eng::Node* sprite, float delay, float duration, eng::Vec2 target,
                                   bool raise, bool useSpeed, int ease);
    void sprite_ani_delay_and_scale(eng::Node* sprite, float delay, float duration, float scale,
                                    bool useSpeed);
    void sprite_ani_delay_and_rotate_card(eng::Node* sprite, float delay, float duration, bool useSpeed);
    void makeAni_CardShadow(eng::Node* sprite, float delay, float duration, float offset, bool useSpeed,
                            float speedFactor, bool ease);
    void sprite_ani_card_shadow(eng::Node* sprite, float delay, float up, float hold, float down,
                                float offset, bool useSpeed, float speedFactor);

    // --- motions (CNodeCard_motion.cpp); impact times are nominal seconds from the call ---
    void setReadyCard_Ani();
    void setReadyCard_RandomPosition();
    void setReadyCard_FinishMove();
    void actionMoveCardBackToBadakAtDeal(float delay, int tag, int slot, int index);
    void actionMoveCardBackToPlayer(float delay, int player, int tag, int place);
    float actionMoveCardPlayerToBadak(float delay, int flip, int tag, int slot, int index, int order,
                                      bool big);
    void actionMoveCardPlayerToFront(eng::Node* sprite, float delay, int player);
    void actionMoveCardPlayerByBomb(float delay, int player, int tag);
    void actionMoveCardToPlayerGetOwn(float delay, int player, int tag, int index);
    float actionMoveCardBackToBadak(float delay, int tag, int slot, int index, bool big);
    void actionMoveCardToPlayerGet(float delay, int player, int tag, int kind, int index, bool steal);

    // The end of the shuffle-and-gather before the deal. The table scene sets it when it builds
    // this node (it continues with the deal); without one the end is logged and nothing follows.
    void setOnEndReadyCard(std::function<void()> onEndReadyCard);

    // ===================== event effects (CNodeCard_effect.cpp) =====================
    // Impacts, started by the motions at the impact time.
    void effAni_Hit(float x, float y, float delay);
    void effAni_Hit_Big(float x, float y, float delay);
    void effAni_Hit_Empty(float x, float y, float delay);
    void effAni_Hit_Ani(int count, float x, float y, float delay);
    // Turn and game events; each returns the duration the scene adds to its wait.
    float effAni_Kiss(int slot, int index, float delay);
    float effAni_Puk(int slot, int index, float delay);
    float effAni_DDadak(int slot, int index, float delay);
    float effAni_Puk_ja(int slot, int index, float delay);
    float effAni_Clean(float delay);
    float effAni_Kwang(int event, int player, float delay);
    float effAni_Go(int count, float delay);
    float effAni_Stop(float delay);
    float effAni_President(int player, float delay);
    float effAni_3Puk(float delay);
    float effAni_Nagari(float delay);
    float effAni_Bomb(float delay);
    float effAni_shake(int a, int b, int c, float delay);
    void effAni_CardSteal(float delay, eng::Vec2 position);
    float effAni_GamePop(int player, uint64_t amount, int event);
    float effAni_Dan(int set, int player, float delay);
    float effAni_Dan_Alert(int set, int player, float delay);
    // Set and bak marks.
    void resultAlertMark(bool done, bool flag, int set);
    eng::Sprite* makeAlertMark(int player, int set);
    void makeBak_Mark(int player, int mark, bool still);
    void setBak_Mark_by_ScoreInfo(int player);
    void chkBak_Mark(int score);
    int getBakMarkTag(int player, int mark) const;
    // Building blocks.
    void makeAni_mark(eng::Node* sprite, float delay);
    eng::Sprite* makeAni_MainSprite(float delay, float hold, float fade, bool useSpeed);
    eng::Sprite* make_sprite_effect_1(int cell, float delay);
    eng::Sprite* make_sprite_effect_2(int cell, float x, float y, float delay);
    void make_sprite_effect_3(int cell, int slot, int index, float delay);
    void make_sprite_effect_4(int which, int slot, int index, float delay);
    void onMakeAni_CardEff_3(eng::Node* node);
    void _on_ani_eff_change(eng::Node* node);
    void _on_go_eff_change(eng::Node* node, bool toStanding);
    // =================== end of event effects (CNodeCard_effect.cpp) ===================

    // The bak marks shown in this game, by player: gwangbak, meongbak, pibak, gobak. A mark
    // stays set once shown, so that a mark withdrawn does not come back; a new game clears them.
    bool bak_mark[2][4] = {};

    // Read by tests and the table scene.
    bool isOwnViewCompact() const { return ownViewCompact; }
    // How many cards the user's row is laid out for: the places the hand used when it was last
    // laid out (a full hand while a game is dealt). The touch grid reads it with the layout.
    int getOwnRowCards() const { return ownRowCards; }
    eng::Sprite* getCardLayer() const { return cardLayer; }
    int getZCounter() const { return zCounter; }
    int getBombTagCounter() const { return bombTagCounter; }

private:
    std::unique_ptr<eng::Action> liftHoldDrop(float delay, eng::Vec2 lift, double hold, eng::Vec2 target);
    void landOnFloor(float delay, eng::Vec2 target, int index, bool big, float impact);
    void hitFlash(float x, float y, float delay, float scale, int sound, int sparks);
    eng::Vec2 compactOwnPosition(int place) const;
    // The user's hand places up to the last that holds a card.
    int ownPlacesInUse() const;
    // Gives the user's hand cards the draw orders of their places, each over its left
    // neighbour: raises in the scene's arranging order would stack them the other way round.
    void orderOwnCardsByPlace();
    // Where the model has the card with that tag, with its scale and face; false for a tag that
    // is nowhere on the table.
    bool modelPlace(int tag, eng::Vec2& pos, float& scale, bool& faceUp) const;
    void showFace(eng::Node* container, bool faceUp);

    bool ownViewCompact;
    int ownRowCards;
    float speed;
    CDraw* draw;
    AppManager* app;
    eng::Sprite* cardLayer;
    eng::Texture2D* cardTexture;
    int zCounter;
    int bombTagCounter;
    int scatterCounter;
    bool useNextCard;

    std::function<void()> onEndReadyCard_;
};
