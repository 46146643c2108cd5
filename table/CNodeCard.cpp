/*
 * Builds the card sprites of a game and places, arranges, marks and counts them. Each card is a
 * container in cardLayer, found again by its tag, with a shadow and a face as children: motions
 * act on the container, pictures, tints and hint marks on the face. init() must create the layer
 * before initCard() can lay out a new deck; after that the scene's calls move single cards, while
 * hands, piles and floor are read from the rules' model. zCounter, ownRowCards and ownViewCompact
 * carry draw order and hand layout from one call to the next, and layoutFromModel() puts the cards
 * where the model has them without motion.
 */
#include "table/CNodeCard.h"

#include <algorithm>
#include <cstdio>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "rules/CGamePlayer.h"
#include "table/CardLayout.h"

namespace {

using namespace cardlayout;

constexpr int kTagShadow = CNodeCard::kTagShadow;
constexpr int kTagFace = CNodeCard::kTagFace;
constexpr int kTagHintMark = CNodeCard::kTagHintMark;
constexpr int kTagNextIcon = CNodeCard::kTagNextIcon;
constexpr int kTagNextCard = CNodeCard::kTagNextCard;
constexpr int kTagCountBox = CNodeCard::kTagCountBox;
constexpr int kTagCountLabel = CNodeCard::kTagCountLabel;
// Deck cards start with their tag as draw order and floor cards take theirs from zCounter, which
// starts at 251, so 900 draws the icon and the boxes over those while the counter stays below it.
constexpr int kZMarks = 900;
constexpr int kZDummy = 10000;
// The user's hand at rest, by place: above every card at rest elsewhere, below any that moves
// (raised to 10000 + zCounter, which starts at 251).
constexpr int kZOwnRow = 10000;
constexpr int kFirstZCounter = 251;
// showFace() treats tags above 50 as bomb dummies, so the view's own dummy tags have to start
// there.
constexpr int kFirstBombTag = 51;
constexpr uint8_t kShadowOpacity = 150;
constexpr uint8_t kCountBoxOpacity = 200;

// The game the table shows, as the view may see it: read only.
const CGameManager& shownGame() { return *CGameManager::GetInstance(); }
const CGameCard& shownDeck() { return *CGameCard::GetInstance(); }

constexpr float kSpeedNormal = 4.5f;
constexpr float kSpeedSlow = 3.0f;

constexpr eng::Color3B kWhite = {255, 255, 255};
constexpr eng::Color3B kGrey = {150, 150, 150};

constexpr const char* kGameDir = "pzImage/game/";
constexpr const char* kFont = "font/font.ttf";

bool validPlayer(int player) { return player == 0 || player == 1; }
bool validKind(int kind) { return kind >= 0 && kind < kKinds; }
bool validSlot(int slot) { return slot >= 0 && slot < kSlots; }

// Four tags are set aside for each player: player 1 with kind 2 gets 500 + 4 + 2 = 506. More than
// four kinds would make the two players' boxes collide.
int countBoxTag(int player, int kind) { return kTagCountBox + 4 * player + kind; }

// A kind that is none of the first three gets the junk list, so callers have to pass a valid kind
// if they need the right pile.
const CGamePlayer::GainCard* gainList(const CGamePlayer& p, int kind) {
    switch (kind) {
        case KIND_KWANG: return p.gain_kwang;
        case KIND_TEN: return p.gain_ten;
        case KIND_LINE: return p.gain_line;
        default: return p.gain_pi;
    }
}

}  // namespace

CNodeCard::CNodeCard() { Init_Var(); }

CNodeCard::~CNodeCard() = default;

std::unique_ptr<CNodeCard> CNodeCard::create() {
    auto node = std::make_unique<CNodeCard>();
    node->init();
    return node;
}

bool CNodeCard::init() {
    if (!eng::Node::init()) return false;
    Init_Var();
    draw = CDraw::GetInstance();
    app = AppManager::GetInstance();
    cardTexture = draw->GetTexture(kGameDir, "game_card.png");
    cardLayer = draw->makeDefaultSprite(this, 0, 0, false, 0, 1);
    return true;
}

// Sets the pointers to null as well, so init() has to call it before fetching them; a later call
// would cut the node off from its layer and textures. The marks in bak_mark are not touched here
// but in initCard().
void CNodeCard::Init_Var() {
    ownViewCompact = false;
    ownRowCards = kHandPlaces;
    speed = kSpeedSlow;
    draw = nullptr;
    app = nullptr;
    cardLayer = nullptr;
    cardTexture = nullptr;
    zCounter = kFirstZCounter;
    bombTagCounter = kFirstBombTag;
    scatterCounter = 0;
    useNextCard = false;
}

void CNodeCard::initCard() {
    ownViewCompact = false;
    // The deal fills the hand card by card: its cards go straight to the places of a full row.
    ownRowCards = kHandPlaces;
    zCounter = kFirstZCounter;
    useNextCard = false;
    // Last game's dummies are children of the card layer and go when it is emptied below, so their
    // tags can be given out again.
    bombTagCounter = kFirstBombTag;
    for (auto& marks : bak_mark)
        for (bool& mark : marks) mark = false;
    Reset_SpriteCard();
}

void CNodeCard::Reset_SpriteCard() {
    if (cardLayer == nullptr) {
        NuriLog("CNodeCard: the table is reset before init, nothing to build on");
        return;
    }
    // A preview left from the last game would otherwise stay on the new deck for good: its
    // flag has just been cleared, so off_next_card() can no longer reach it.
    removeChildByTag(kTagNextCard);

    cardLayer->removeAllChildren(true);
    cardLayer->setVisible(true);
    // The tag is at once the card's place in the deck and its draw order, so higher cards lie on
    // top. modelPlace() relies on the same rule when it puts an undealt card back at
    // deckPlace(tag).
    for (int t = 0; t < kDeckCards; ++t) {
        const eng::Vec2 at = deckPlace(t);
        makeDefaultCard(t, t, at.x, at.y, kCellBack);
    }

    draw->createSpriteWithTexture(cardLayer, cardTexture, kCellNextIcon, ALIGN_CENTER, kTagNextIcon, kZMarks,
                                  false, kScaleTable)
        ->setPosition(deckPlace(kDeckCards - 1));

    eng::Texture2D* boxTexture = draw->GetTexture(kGameDir, "num_box.png");
    // The boxes are created for both players and every kind up front; updateCardNum() only looks
    // them up, and shows, hides, fills and moves them.
    for (int player = 0; player < kPlayers; ++player) {
        for (int kind = 0; kind < kKinds; ++kind) {
            eng::Sprite* box = draw->createSpriteWithTexture(cardLayer, boxTexture, {0, 0, 20, 20}, ALIGN_CENTER,
                                                             countBoxTag(player, kind), kZMarks, false, 1.0f);
            box->setPosition(getCardNumPostion(player, kind, 0));
            box->setOpacity(kCountBoxOpacity);
            if (eng::Label* label = CDraw::DrawText(box, "0", 10, 10, kFont, 14, {0, 0, 0, 255}, ALIGN_CENTER))
                label->setTag(kTagCountLabel);
        }
    }
}

// Moving or scaling the container carries shadow and face along. The card comes out at table
// scale, so callers that put it into a hand have to set the hand scale themselves.
eng::Sprite* CNodeCard::makeDefaultCard(int tag, int zOrder, float x, float y, const eng::Rect& rect) {
    eng::Sprite* card = draw->makeDefaultSprite(cardLayer, x, y, true, tag, zOrder);
    if (card == nullptr) return nullptr;
    card->setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* shadow =
        draw->createSpriteWithTexture(card, cardTexture, kCellShadow, ALIGN_CENTER, kTagShadow, -1, true, 1.0f);
    shadow->setPosition(0, 0);
    shadow->setOpacity(kShadowOpacity);
    eng::Sprite* face =
        draw->createSpriteWithTexture(card, cardTexture, rect, ALIGN_CENTER, kTagFace, -1, true, 1.0f);
    face->setPosition(0, 0);
    face->setOpacity(255);
    card->setScale(kScaleTable);
    return card;
}

// Each valid call uses up one tag, the first being 51, with draw order 10051. The tag is returned
// even if no sprite could be made; a bad player gives -1 and uses up no tag. Only the user's dummy
// shows its own picture, the opponent's shows a card back.
int CNodeCard::make_card_bomb(int player, int place) {
    if (!validPlayer(player)) {
        NuriLog("CNodeCard: bomb dummy for player %d is not made", player);
        return -1;
    }
    const int tag = bombTagCounter++;
    const eng::Vec2 at = getOwnPosition(player, place);
    eng::Sprite* card = makeDefaultCard(tag, tag + kZDummy, at.x, at.y, player == 0 ? kCellDummy : kCellBack);
    if (card != nullptr) card->setScale(kScaleHand);
    return tag;
}

// The tag comes from the caller and has to lie in the dummy range; bombTagCounter does not
// advance.
eng::Sprite* CNodeCard::make_card_bomb_sprite(int player, int place, int tag) {
    if (!validPlayer(player) || tag < TAG_DUMMY_FIRST || tag > TAG_DUMMY_LAST) {
        NuriLog("CNodeCard: bomb dummy %d for player %d is not made", tag, player);
        return nullptr;
    }
    const eng::Vec2 at = getOwnPosition(player, place);
    eng::Sprite* card = makeDefaultCard(tag, tag + kZDummy, at.x, at.y, player == 0 ? kCellDummy : kCellBack);
    if (card != nullptr) card->setScale(kScaleHand);
    return card;
}

// Gives null before init() and for a tag the layer does not hold. The layer also holds the
// next-card icon (102) and the count boxes (from 500), so card tags have to stay clear of those
// numbers.
eng::Sprite* CNodeCard::getSpriteCardMainByTag(int tag) const {
    if (cardLayer == nullptr) return nullptr;
    return cardLayer->getChildByTag<eng::Sprite>(tag);
}

eng::Sprite* CNodeCard::getSpriteCardImageByTag(int tag) const {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    return card ? card->getChildByTag<eng::Sprite>(kTagFace) : nullptr;
}

void CNodeCard::sprite_func_card_display(eng::Node* node) {
    if (node == nullptr) return;
    showFace(node, true);
}

// Only the texture cell of the face changes, so tint and hint marks stay. Face down needs no tag;
// face up, a tag above 50 takes the dummy cell without asking the deck, and the others get the
// picture the deck has for that tag.
void CNodeCard::showFace(eng::Node* container, bool faceUp) {
    auto* face = container->getChildByTag<eng::Sprite>(kTagFace);
    if (face == nullptr) return;
    const int tag = container->getTag();
    if (!faceUp)
        face->setTextureRect(kCellBack);
    else if (tag > 50)
        face->setTextureRect(kCellDummy);
    else {
        const CGameCard* deck = &shownDeck();
        face->setTextureRect(faceCell(deck->get_pic_by_tag(tag)));
    }
}

// ---------------------------------------------------------------- layout

eng::Vec2 CNodeCard::getOwnPosition(int player, int place) const {
    // A wrong player is mapped to the user so that callers still get a position. For the width
    // below, a row laid out for 7 cards keeps place 3 in a row of 7, while place 8 is computed in
    // a row of 9.
    if (!validPlayer(player)) {
        NuriLog("CNodeCard: hand place of player %d, using the user's", player);
        player = 0;
    }
    // A place past the row's last (a card coming into a hand laid out for fewer) widens the row
    // rather than falling off its end.
    return handPlace(player, place, std::max(ownRowCards, place + 1));
}

// Gives the last occupied place plus one, not the number of cards: with cards at places 0, 1 and 4
// the result is 5, so a gap keeps its room. An empty hand gives 0.
int CNodeCard::ownPlacesInUse() const {
    const CGamePlayer* user = shownGame().get_player(0);
    int used = 0;
    for (int i = 0; i < kHandPlaces; ++i) {
        const int tag = user->own[i].tag;
        if (tag >= 0 && tag < TAG_PLAYED) used = i + 1;
    }
    return used;
}

void CNodeCard::orderOwnCardsByPlace() {
    const CGamePlayer* user = shownGame().get_player(0);
    for (int i = 0; i < kHandPlaces; ++i) {
        const int tag = user->own[i].tag;
        if (tag < 0 || tag >= TAG_PLAYED) continue;
        if (eng::Sprite* card = getSpriteCardMainByTag(tag)) cardLayer->reorderChild(card, kZOwnRow + i);
    }
}

eng::Vec2 CNodeCard::compactOwnPosition(int place) const { return compactHandPlace(place); }

// Falls back to the user's junk pile on a bad player or kind, so a motion still has a target. The
// index is passed on unchecked.
eng::Vec2 CNodeCard::getGainPosition(int player, int kind, int index) const {
    if (!validPlayer(player) || !validKind(kind)) {
        NuriLog("CNodeCard: pile of player %d kind %d, using the user's junk", player, kind);
        player = 0;
        kind = KIND_PI;
    }
    return pilePlace(player, kind, index);
}

eng::Vec2 CNodeCard::getCardNumPostion(int player, int kind, int count) const {
    if (!validPlayer(player) || !validKind(kind)) {
        NuriLog("CNodeCard: count box of player %d kind %d, using the user's junk", player, kind);
        player = 0;
        kind = KIND_PI;
    }
    return countBox(player, kind, count);
}

eng::Vec2 CNodeCard::getBadakPosition(int slot, int index) const {
    if (!validSlot(slot)) {
        NuriLog("CNodeCard: floor slot %d, using slot 0", slot);
        slot = 0;
    }
    return floorPlace(slot, index);
}

// ---------------------------------------------------------------- count boxes

void CNodeCard::updateCardNum(int player, int kind, int stopTag) {
    if (!validPlayer(player) || !validKind(kind) || cardLayer == nullptr) {
        NuriLog("CNodeCard: no count box for player %d kind %d", player, kind);
        return;
    }
    auto* box = cardLayer->getChildByTag<eng::Sprite>(countBoxTag(player, kind));
    if (box == nullptr) return;
    // A negative stopTag stands for an empty pile; layoutFromModel() passes -1 when it finds no
    // card in one.
    if (stopTag < 0) {
        box->setVisible(false);
        return;
    }
    const CGamePlayer* owner = shownGame().get_player(player);
    // There are two counts, told apart by the second argument: this one decides whether the box
    // shows and where it stands, while the one taken with true further down is only printed.
    const int count = owner->_get_count_getcard(kind, false, stopTag);
    if (count == 0) {
        box->setVisible(false);
        return;
    }
    box->setVisible(true);
    const int score = owner->read_score(kind).points;
    auto* label = box->getChildByTag<eng::Label>(kTagCountLabel);
    char text[16];
    // Once the kind scores, the box shows its points in black on the second cell of the texture;
    // until then it shows the card count in white on the first.
    if (score != 0) {
        box->setTextureRect({20, 0, 20, 20});
        std::snprintf(text, sizeof text, "%d", score);
        if (label) label->setTextColor({0, 0, 0, 255});
    } else {
        box->setTextureRect({0, 0, 20, 20});
        std::snprintf(text, sizeof text, "%d", owner->_get_count_getcard(kind, true, stopTag));
        if (label) label->setTextColor({255, 255, 255, 255});
    }
    if (label) label->setString(text);
    box->setPosition(getCardNumPostion(player, kind, count));
    cardLayer->reorderChild(box, kZMarks);
}

void CNodeCard::onSpriteAniGet(eng::Node* node) {
    if (node == nullptr) return;
    const CGameManager* rules = &shownGame();
    const int tag = node->getTag();
    const CGameCard* deck = &shownDeck();
    const int pic = deck->get_pic_by_tag(tag);
    // The picture indexes card_kind_table below, so a tag without one has to stop here.
    if (pic < 0) {
        NuriLog("CNodeCard: tag %d landed in a pile without a picture", tag);
        return;
    }
    // Picture 32 goes to the junk pile when double_pi_choice is 2, otherwise to the kind listed in
    // the table. The choice has to be settled before the card lands, or the wrong box is updated.
    const int kind = (pic == 32 && rules->double_pi_choice == 2) ? KIND_PI : card_kind_table[pic].kind;
    // Each landed card goes above the one before: with zCounter at 251 the first gets 253 and the
    // next 254.
    if (node->getParent()) node->getParent()->reorderChild(node, zCounter + 2);
    ++zCounter;
    // The pile is taken to belong to the player whose turn it is, so this has to run before the
    // turn passes on.
    updateCardNum(rules->turn, kind, tag);
}

// ---------------------------------------------------------------- arranging

void CNodeCard::set_sprite_player_arrange(float delay, int player, int tag, int place) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to arrange in a hand", tag);
        return;
    }
    // The opponent's cards are raised while they move and never use the compact layout, which
    // exists for the user's hand alone.
    if (player != 0) {
        sprite_ani_delay_and_move(card, delay, 0.2f, getOwnPosition(player, place), true, true,
                                  static_cast<int>(speed));
        return;
    }
    // The scene lays the user's hand out anew after the rules sorted it: the row follows what the
    // hand holds now, and the card takes its place's draw order in the row instead of a raise.
    ownRowCards = ownPlacesInUse();
    const eng::Vec2 target = ownViewCompact ? compactOwnPosition(place) : getOwnPosition(0, place);
    // No raise here, since takeRowOrder sets the draw order. The game speed also serves as the
    // ease value, cut to a whole number: 4.5 becomes 4 and 3.0 stays 3.
    sprite_ani_delay_and_move(card, delay, 0.2f, target, false, true, static_cast<int>(speed));
    auto takeRowOrder = [this, place](eng::Node* n) { cardLayer->reorderChild(n, kZOwnRow + place); };
    // Waits for the same delay as the move, so the card takes its place in the row's draw order as
    // it sets off.
    draw->makeActionSpeed(
        card, eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFuncN::create(takeRowOrder)), true,
        speed);
}

void CNodeCard::set_sprite_badak_arrange(float delay, float duration, int tag, int slot, int index) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to arrange on the floor", tag);
        return;
    }
    // Takes effect at once, before the delay runs out, so cards arranged in one pass already
    // overlap in the order of the calls.
    cardLayer->reorderChild(card, zCounter++);
    sprite_ani_delay_and_move(card, delay, duration, getBadakPosition(slot, index), true, true,
                              static_cast<int>(speed));
}

void CNodeCard::set_sprite_badak_arrange_result(int tag, int slot, int index) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to lay on the floor", tag);
        return;
    }
    card->setScale(kScaleTable);
    // Neither game speed nor easing is applied here: the card settles in 0.1 seconds whatever
    // speed is chosen.
    sprite_ani_delay_and_move(card, 0, 0.1f, getBadakPosition(slot, index), true, false, 0);
}

void CNodeCard::set_arrange_pi(float /*delay*/, int player, int tag, int index) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no junk card %d to re-lay", tag);
        return;
    }
    // The card jumps to its new place without motion, so the delay plays no part, and its draw
    // order stays as it was.
    card->setPosition(getGainPosition(player, KIND_PI, index));
}

void CNodeCard::setViewOwnCard(bool compact) {
    const CGamePlayer* user = shownGame().get_player(0);
    // The row width has to be renewed before the loop, because getOwnPosition() computes the
    // targets from it. The compact layout does not use it.
    if (!compact) {
        ownRowCards = ownPlacesInUse();
        orderOwnCardsByPlace();
    }
    for (int i = 0; i < kHandPlaces; ++i) {
        const int tag = user->getOwnValue(i, 0);
        if (tag == TAG_PLAYED || tag < 0) continue;
        eng::Sprite* card = getSpriteCardMainByTag(tag);
        if (card == nullptr) continue;
        // Motions still running would fight with the new move and scale, so they are ended first.
        card->stopAllActions();
        // A flip cut short here would leave the card squashed or face down in the hand.
        card->setOrbitAngle(0);
        showFace(card, true);
        const eng::Vec2 target = compact ? compactOwnPosition(i) : getOwnPosition(0, i);
        const float scale = compact ? kScaleCompact : kScaleHand;
        card->runAction(eng::Spawn::create(eng::MoveTo::create(0.1, target), eng::ScaleTo::create(0.1, scale)));
        if (eng::Sprite* face = card->getChildByTag<eng::Sprite>(kTagFace)) {
            if (eng::Node* mark = face->getChildByTag(kTagHintMark)) {
                if (compact)
                    mark->pause();
                else
                    mark->resume();
            }
        }
    }
    // Going compact counts at once, but going back counts only after 0.1 seconds, when the cards
    // have reached the full row. Until then isOwnViewCompact() still says true.
    if (compact)
        ownViewCompact = true;
    else
        draw->delay_and_callfunc(this, 0.1f, [this] { sprite_func_own_view(); });
}

void CNodeCard::sprite_func_own_view() { ownViewCompact = false; }

void CNodeCard::setViewBadakCard(bool spread, int slot) {
    if (!validSlot(slot)) {
        NuriLog("CNodeCard: floor slot %d cannot be spread", slot);
        return;
    }
    const CGameCard* deck = &shownDeck();
    const int count = deck->get_count_badak_pos_card(slot);
    // Starts at 1 because the bottom card of a slot stays where it is; with one card or none
    // nothing moves. Calling again with spread false puts the cards back on their heap.
    for (int i = 1; i < count; ++i) {
        if (eng::Sprite* card = getSpriteCardMainByTag(deck->get_tag_on_badak(slot, i)))
            card->setPosition(floorPlace(slot, i, spread));
    }
}

// ---------------------------------------------------------------- hint marks

void CNodeCard::set_sprite_card_init(int tag) {
    eng::Sprite* face = getSpriteCardImageByTag(tag);
    if (face == nullptr) return;
    // Undoes every kind of hint at once, since tints are set on the face and marks are its
    // children. The methods below only add marks, so without this call in between they would pile
    // up.
    face->setColor(kWhite);
    face->removeAllChildren(true);
}

void CNodeCard::set_sprite_card_match_nothing(int tag) {
    if (eng::Sprite* face = getSpriteCardImageByTag(tag)) face->setColor(kGrey);
}

void CNodeCard::set_sprite_card_match(int tag, int kind) {
    eng::Sprite* face = getSpriteCardImageByTag(tag);
    if (face == nullptr) {
        NuriLog("CNodeCard: no card %d for a hint mark", tag);
        return;
    }
    // Kind 2 marks two opposite corners and does not move. These sprites carry -1 instead of
    // kTagHintMark, so setViewOwnCard() finds nothing to pause on such a card.
    if (kind == 2) {
        draw->createSpriteWithTexture(face, cardTexture, kCellCornerTop, ALIGN_LEFT | ALIGN_TOP, -1, -999, true, 0.8f)
            ->setPosition(0, 144);
        draw->createSpriteWithTexture(face, cardTexture, kCellCornerBottom, ALIGN_RIGHT | ALIGN_BOTTOM, -1, -999,
                                      true, 0.8f)
            ->setPosition(99, -1);
        return;
    }
    eng::Sprite* arrow = draw->createSpriteWithTexture(face, cardTexture, kind == 0 ? kCellArrow0 : kCellArrow1,
                                                       ALIGN_CENTER, kTagHintMark, -999, true, 1.0f);
    // The bobbing below is relative to this point, so its +20 and -20 have to cancel out, or the
    // arrow would drift a little further with each round.
    arrow->setPosition(49, 120);
    // The arrow bobs: up while squashing, back down while springing to full height.
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::Spawn::create(eng::MoveBy::create(0.8, {0, 20}), eng::ScaleTo::create(0.8, 1.0f, 0.6f)),
        eng::Spawn::create(eng::MoveBy::create(0.8, {0, -20}), eng::ScaleTo::create(0.8, 1.0f, 1.0f)))))
        ->setAmbient(true);
}

void CNodeCard::set_sprite_card_mark_bomb(int tag, int slot) {
    eng::Sprite* face = getSpriteCardImageByTag(tag);
    if (face == nullptr) {
        NuriLog("CNodeCard: no card %d for a bomb hint", tag);
        return;
    }
    eng::Sprite* mark = draw->createSpriteWithTexture(face, cardTexture, slot < 0 ? kCellBombNoSlot : kCellBombOnSlot,
                                                      ALIGN_CENTER, kTagHintMark, -999, true, 1.0f);
    mark->setPosition(49, 72);
    if (slot < 0) {
        // Starts at one end of the swing, so the first turn to -15 is as wide as those that
        // follow.
        mark->setRotation(15);
        mark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::RotateTo::create(0.8, -15), eng::RotateTo::create(0.8, 15))))->setAmbient(true);
    } else {
        mark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.8, 0.8f), eng::ScaleTo::create(0.8, 1.0f))))->setAmbient(true);
    }
}

// ---------------------------------------------------------------- next card of the stock

void CNodeCard::show_next_card_icon(int cursor) {
    if (cardLayer == nullptr) return;
    if (eng::Node* icon = cardLayer->getChildByTag(kTagNextIcon)) {
        // The icon exists once and is only moved and shown, so a call with a new cursor takes it
        // along to that place in the deck.
        icon->setPosition(deckPlace(cursor));
        icon->setVisible(true);
    }
}

void CNodeCard::hide_next_card_icon() {
    if (cardLayer == nullptr) return;
    if (eng::Node* icon = cardLayer->getChildByTag(kTagNextIcon)) icon->setVisible(false);
}

void CNodeCard::make_next_card(int pic, int cursor) {
    if (pic < 0 || pic > 50) {
        NuriLog("CNodeCard: no next-card preview of pic %d", pic);
        return;
    }
    // The icon gives way to the preview. off_next_card() does not bring it back; that takes a call
    // to show_next_card_icon().
    hide_next_card_icon();
    // Only one preview at a time: a second offer replaces the first instead of stacking.
    removeChildByTag(kTagNextCard);
    const eng::Vec2 at = deckPlace(cursor);
    // The preview is a child of this node, not of the card layer, so at order 900 it is drawn over
    // the whole layer, including cards raised far beyond 900 inside it.
    eng::Sprite* preview = addChild(app->make_sprite_card(pic, at.x, at.y, kScaleTable), kZMarks, kTagNextCard);
    // Starts invisible so that the first fade-in does not begin with a flash.
    preview->setOpacity(0);
    preview->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(0.5), eng::FadeOut::create(0.5))))
        ->setAmbient(true);
    useNextCard = true;
}

void CNodeCard::off_next_card() {
    // The flag makes repeated calls harmless, and it is cleared even if the preview sprite is
    // already gone.
    if (!useNextCard) return;
    useNextCard = false;
    if (eng::Node* preview = getChildByTag(kTagNextCard)) {
        preview->stopAllActions();
        preview->removeFromParent(true);
    }
}

bool CNodeCard::isUseNextCard() const { return useNextCard; }

void CNodeCard::setGameSpeed() {
    // Any setting other than 0 selects the slow value 3.0; 0, or a call before init(), selects
    // 4.5. Motions already started are not changed here.
    speed = (app != nullptr && app->game_speed != 0) ? kSpeedSlow : kSpeedNormal;
}

float CNodeCard::getGameSpeed() const { return speed; }

// ---------------------------------------------------------------- the model's table, at once

bool CNodeCard::modelPlace(int tag, eng::Vec2& pos, float& scale, bool& faceUp) const {
    // Looks through hands, piles and floor before the stock, because the stock test compares only
    // the tag with the cursor and would also accept a card that already lies elsewhere. The
    // outputs are written only when the result is true.
    const CGameManager* rules = &shownGame();
    for (int p = 0; p < kPlayers; ++p) {
        const CGamePlayer* hand = rules->get_player(p);
        for (int i = 0; i < kHandPlaces; ++i) {
            if (hand->own[i].tag != tag) continue;
            const bool compact = p == 0 && ownViewCompact;
            pos = compact ? compactOwnPosition(i) : getOwnPosition(p, i);
            scale = compact ? kScaleCompact : kScaleHand;
            faceUp = p == 0;
            return true;
        }
        for (int kind = 0; kind < kKinds; ++kind) {
            const CGamePlayer::GainCard* list = gainList(*hand, kind);
            for (int i = 0; i < CGamePlayer::kGainSize[kind]; ++i) {
                if (list[i].tag != tag) continue;
                pos = pilePlace(p, kind, i);
                scale = kScalePile;
                faceUp = true;
                return true;
            }
        }
    }
    const CGameCard* deck = &shownDeck();
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int i = 0; i < BADAK_PLACES; ++i) {
            if (deck->get_tag_on_badak(slot, i) != tag) continue;
            pos = floorPlace(slot, i);
            scale = kScaleTable;
            faceUp = true;
            return true;
        }
    }
    // The stock is what lies at or below the cursor: with the cursor at 20, tag 20 is still in the
    // deck, face down, and tag 21 is not.
    if (tag >= 0 && tag <= deck->get_card_cursor()) {
        pos = deckPlace(tag);
        scale = kScaleTable;
        faceUp = false;
        return true;
    }
    return false;
}

void CNodeCard::layoutFromModel() {
    if (cardLayer == nullptr) return;
    // Has to come before the loop, since the hand places found by modelPlace() depend on the row
    // width.
    ownRowCards = ownPlacesInUse();
    for (eng::Node* node : cardLayer->getChildren()) {
        // Card containers are what carries a face image; the icon, boxes and marks do not.
        if (node->getChildByTag(kTagFace) == nullptr) continue;
        eng::Vec2 pos;
        float scale = 1;
        bool faceUp = false;
        // A card the model does not place is left alone, running motions included.
        if (!modelPlace(node->getTag(), pos, scale, faceUp)) continue;
        node->stopAllActions();
        node->setPosition(pos);
        node->setScale(scale);
        node->setRotation(0);
        node->setOrbitAngle(0);
        // Motions can shift shadow and face within the container, so both are brought back to its
        // centre; otherwise a stopped motion would leave the shadow standing off.
        for (int child : {kTagShadow, kTagFace}) {
            if (eng::Node* part = node->getChildByTag(child)) {
                part->stopAllActions();
                part->setPosition(0, 0);
            }
        }
        showFace(node, faceUp);
    }
    // Done after the loop, so that the layer's children are not reordered while the loop walks
    // them.
    orderOwnCardsByPlace();
    const CGameManager* rules = &shownGame();
    for (int p = 0; p < kPlayers; ++p) {
        const CGamePlayer* owner = rules->get_player(p);
        for (int kind = 0; kind < kKinds; ++kind) {
            const CGamePlayer::GainCard* list = gainList(*owner, kind);
            // Ends as the tag in the highest filled entry, skipping empty ones, so updateCardNum()
            // counts the whole pile. It stays -1 for an empty pile, which hides the box.
            int last = -1;
            for (int i = 0; i < CGamePlayer::kGainSize[kind]; ++i)
                if (list[i].tag >= 0) last = list[i].tag;
            updateCardNum(p, kind, last);
        }
    }
}
