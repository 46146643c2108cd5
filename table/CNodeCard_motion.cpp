// The timed motions of the cards. Every motion is one or more action sequences on the card
// container; those that the table scene waits on run through the speed wrapper with the game
// speed, so the scene's waits (scaled the same way) stay in step with the cards.
#include <cstdlib>
#include <vector>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "rules/CGameCard.h"
#include "rules/Random.h"
#include "table/CNodeCard.h"
#include "table/CardLayout.h"

namespace {

using namespace cardlayout;

constexpr int kTagShadow = CNodeCard::kTagShadow;
constexpr int kTagFace = CNodeCard::kTagFace;
// Base order for cards in motion. The running zCounter is added to it, so a card raised later lies
// over one raised earlier.
constexpr int kZMoving = 10000;

constexpr int kSoundCardHide = 4;  // "eff_card_hide.mp3"
constexpr int kSoundCardMove = 5;  // "eff_card_move.mp3"

// One quarter turn. A whole flip takes two of them, 0.4 seconds, and the holds in the floor
// motions have to be long enough to contain it.
constexpr float kFlipHalf = 0.2f;
constexpr float kShadowOffset = 8;
constexpr float kLiftShare = 0.8f;  // of the way to the target a played card rises to
constexpr int kLiftSpread = 118;    // between the lift points of a bomb's cards

using ActionPtr = std::unique_ptr<eng::Action>;

// Takes ownership of the action and returns it wrapped, or returns it as it came for a code other
// than 1, 2 or 3. The capture passes 0 and so moves at an even pace.
ActionPtr eased(ActionPtr inner, int ease) {
    switch (ease) {
        case 1: return eng::EaseIn::create(std::move(inner), 2);
        case 2: return eng::EaseOut::create(std::move(inner), 2);
        case 3: return eng::EaseInOut::create(std::move(inner), 4);
        default: return inner;
    }
}

ActionPtr inOut4(ActionPtr inner) { return eng::EaseInOut::create(std::move(inner), 4); }

// Drops the fraction toward zero, so 49.9 becomes 49. Lift points and impact effects are then
// reckoned from whole units.
eng::Vec2 truncated(eng::Vec2 p) { return {static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y))}; }

// One axis of a lift point: from `from` toward `to` by 80 % of the whole-unit distance.
float liftAxis(float from, float to) {
    const int c = static_cast<int>(from);
    // Takes the distance without its sign, scales it and cuts it to a whole number. From 100 to
    // 351 the distance is 251, 80 % of it is 200.8, and the step is 200.
    const int step = static_cast<int>(kLiftShare * std::abs(c - static_cast<int>(to)));
    // The step has no sign, so the direction is put back here: 100 toward 351 gives 300, while 490
    // toward 50 has a step of 352 and gives 138.
    return static_cast<float>(to >= c ? c + step : c - step);
}

}  // namespace

// ---------------------------------------------------------------- building blocks

void CNodeCard::sprite_func_card_zorder_up(eng::Node* node) {
    // This runs as a delayed callback as well as directly, and a node without a parent has no
    // sibling order to change.
    if (node == nullptr || node->getParent() == nullptr) return;
    node->getParent()->reorderChild(node, kZMoving + zCounter);
    ++zCounter;
}

// Queues a move that starts after the delay and ends exactly on target. The raise and the move are
// two sequences side by side with the same delay and speed setting, so the card comes to the top
// at the moment it sets off and not while it still waits. With raise false its order among the
// other cards is left alone.
void CNodeCard::sprite_ani_delay_and_move(eng::Node* sprite, float delay, float duration, eng::Vec2 target,
                                          bool raise, bool useSpeed, int ease) {
    if (sprite == nullptr) {
        NuriLog("CNodeCard: a move without a card");
        return;
    }
    if (raise) {
        draw->makeActionSpeed(sprite,
                              eng::Sequence::create(eng::DelayTime::create(delay),
                                                    eng::CallFuncN::create([this](eng::Node* n) {
                                                        sprite_func_card_zorder_up(n);
                                                    })),
                              useSpeed, speed);
    }
    draw->makeActionSpeed(
        sprite, eng::Sequence::create(eng::DelayTime::create(delay), eased(eng::MoveTo::create(duration, target), ease)),
        useSpeed, speed);
}

// Scales to an absolute value, not by a factor, so the result does not depend on the scale the
// card had before. It runs beside a move on the same card, as the capture does.
void CNodeCard::sprite_ani_delay_and_scale(eng::Node* sprite, float delay, float duration, float scale,
                                           bool useSpeed) {
    if (sprite == nullptr) return;
    draw->makeActionSpeed(
        sprite, eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(duration, scale)), useSpeed,
        speed);
}

// The duration argument is ignored: a flip lasts 0.4 seconds after its delay whatever is passed,
// and callers pass 0. A caller that needs the face visible at a certain time must start the flip
// at least that much earlier.
void CNodeCard::sprite_ani_delay_and_rotate_card(eng::Node* sprite, float delay, float /*duration*/,
                                                 bool useSpeed) {
    if (sprite == nullptr) return;
    // The camera turns the card edge-on, the face is switched while nothing of it shows, and
    // the second quarter turn (270 -> 360) brings it face-on again unmirrored.
    draw->makeActionSpeed(
        sprite,
        eng::Sequence::create(eng::DelayTime::create(delay), eng::OrbitCamera::create(kFlipHalf, 1, 0, 0, 90, 0, 0),
                              eng::CallFuncN::create([this](eng::Node* n) { sprite_func_card_display(n); }),
                              eng::OrbitCamera::create(kFlipHalf, 1, 0, 270, 90, 0, 0)),
        useSpeed, speed);
}

// Fakes height by pushing the shadow and the face apart along the diagonal: an offset of 8 moves
// the shadow by (-8, -8) and the face by (8, 8). The container is not touched, so its own move can
// run at the same time. The moves are relative, so a lift has to be followed by one with the
// negated offset if the card is to lie flat again; otherwise the gap adds up over repeated
// motions.
void CNodeCard::makeAni_CardShadow(eng::Node* sprite, float delay, float duration, float offset, bool useSpeed,
                                   float speedFactor, bool ease) {
    if (sprite == nullptr) return;
    const struct {
        int tag;
        float sign;
    } parts[] = {{kTagShadow, -1}, {kTagFace, +1}};
    for (const auto& part : parts) {
        eng::Node* child = sprite->getChildByTag(part.tag);
        // A card that lacks one of the two children still has the other one moved.
        if (child == nullptr) continue;
        ActionPtr move = eng::MoveBy::create(duration, {part.sign * offset, part.sign * offset});
        if (ease) move = inOut4(std::move(move));
        draw->makeActionSpeed(child, eng::Sequence::create(eng::DelayTime::create(delay), std::move(move)), useSpeed,
                              speedFactor);
    }
}

// Pairs a lift with its exact reverse, so the children end where they began. With delay 0, up 0.4,
// hold 0.3 and down 0.2, the lowering starts at 0.7 and ends at 0.9, the moment the card itself
// lands.
void CNodeCard::sprite_ani_card_shadow(eng::Node* sprite, float delay, float up, float hold, float down, float offset,
                                       bool useSpeed, float speedFactor) {
    makeAni_CardShadow(sprite, delay, up, offset, useSpeed, speedFactor, true);
    makeAni_CardShadow(sprite, delay + up + hold, down, -offset, useSpeed, speedFactor, true);
}

// ---------------------------------------------------------------- shuffle and gather

void CNodeCard::setOnEndReadyCard(std::function<void()> onEndReadyCard) { onEndReadyCard_ = std::move(onEndReadyCard); }

// Scatters at 0, 0.3 and 0.6 seconds, gathers at 0.9 and reports at 1.2. A scatter lasts 0.2, so
// it is over before the next step gives the cards a new target. The sequence and the card moves it
// starts bypass the speed wrapper, so their times must be changed together.
void CNodeCard::setReadyCard_Ani() {
    auto step = [this](void (CNodeCard::*fn)()) { return eng::CallFunc::create([this, fn] { (this->*fn)(); }); };
    runAction(eng::Sequence::create(
        step(&CNodeCard::setReadyCard_RandomPosition), eng::DelayTime::create(0.3),
        step(&CNodeCard::setReadyCard_RandomPosition), eng::DelayTime::create(0.3),
        step(&CNodeCard::setReadyCard_RandomPosition), eng::DelayTime::create(0.3),
        step(&CNodeCard::setReadyCard_FinishMove), eng::DelayTime::create(0.3), eng::CallFunc::create([this] {
            // The callback is kept after the call, so a later gather reports to the same one until
            // setOnEndReadyCard replaces it.
            if (onEndReadyCard_)
                onEndReadyCard_();
            else
                NuriLog("CNodeCard: the cards are gathered but no scene waits for them");
        })));
}

void CNodeCard::setReadyCard_RandomPosition() {
    const long long now = Clock::Now();
    for (int k = 0; k < kDeckCards; ++k) {
        // The generator is seeded afresh for every card. The counter goes on across cards and
        // calls, so even within one clock reading the seeds differ: they rise by 3 from card to
        // card, 2 from k and 1 from the counter.
        Random::setSeed(now + 2 * k + scatterCounter);
        ++scatterCounter;
        const int a = Random::next();
        const int b = Random::next();
        const int c = Random::next();
        eng::Sprite* card = getSpriteCardMainByTag(k);
        if (card == nullptr) continue;
        // For draws of zero or more, the card goes to x 150 to 389 and y 450 to 749, at an angle
        // of 0 to 359 degrees.
        card->runAction(eng::Spawn::create(
            eng::MoveTo::create(0.2, {static_cast<float>(b % 240 + 150), static_cast<float>(c % 300 + 450)}),
            eng::RotateTo::create(0.2, static_cast<float>(a % 360))));
    }
    // Played once for the whole batch, outside the loop, not once per card.
    app->PlayEff(kSoundCardMove);
}

void CNodeCard::setReadyCard_FinishMove() {
    for (int k = 0; k < kDeckCards; ++k) {
        eng::Sprite* card = getSpriteCardMainByTag(k);
        if (card == nullptr) continue;
        // Puts the card back on its deck place, tag 0 at y 546 and tag 50 at y 646, and turns it
        // back to angle 0 after the scatter. The 0.3 seconds match the wait before the end
        // callback.
        card->runAction(eng::Spawn::create(eng::MoveTo::create(0.3, deckPlace(k)), eng::RotateTo::create(0.3, 0)));
    }
    app->PlayEff(kSoundCardMove);
}

// ---------------------------------------------------------------- the deal

void CNodeCard::actionMoveCardBackToBadakAtDeal(float delay, int tag, int slot, int index) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to deal to the floor", tag);
        return;
    }
    const eng::Vec2 target = getBadakPosition(slot, index);
    // The flip starts 0.05 after the card sets off and ends at 0.45, so it is still turning for a
    // quarter of a second after the 0.2 move has brought it to the floor.
    sprite_ani_delay_and_rotate_card(card, delay + 0.05f, 0, true);
    draw->makeActionSpeed(
        card,
        eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::CallFuncN::create([this](eng::Node* n) { sprite_func_card_zorder_up(n); }),
            eng::Spawn::create(eng::MoveTo::create(0.2, target),
                               eng::Sequence::create(eng::ScaleTo::create(0.1, 0.8f), eng::ScaleTo::create(0.1, kScaleTable)))),
        true, speed);
    // Up and down take 0.1 each, which fills the 0.2 of the move: the card looks highest halfway,
    // where its scale also peaks at 0.8.
    sprite_ani_card_shadow(card, delay, 0.1f, 0, 0.1f, kShadowOffset, true, speed);
    app->PlayEffAfterDelay(delay, kSoundCardMove, this, true, speed);
}

void CNodeCard::actionMoveCardBackToPlayer(float delay, int player, int tag, int place) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to deal to a hand", tag);
        return;
    }
    const eng::Vec2 target = getOwnPosition(player, place);
    // Only the user's cards are turned over on the way. Cards dealt to the computer are not
    // flipped here, which is why actionMoveCardPlayerToFront flips them later.
    if (player == 0) sprite_ani_delay_and_rotate_card(card, delay, 0, true);
    // The card reaches hand scale in the first 0.1 and keeps it for the other 0.2, so the scaling
    // takes as long as the move.
    draw->makeActionSpeed(
        card,
        eng::Sequence::create(
            eng::DelayTime::create(delay),
            eng::CallFuncN::create([this](eng::Node* n) { sprite_func_card_zorder_up(n); }),
            eng::Spawn::create(eng::MoveTo::create(0.3, target),
                               eng::Sequence::create(eng::ScaleTo::create(0.1, kScaleHand), eng::ScaleTo::create(0.2, kScaleHand)))),
        true, speed);
    sprite_ani_card_shadow(card, delay, 0.1f, 0, 0.2f, kShadowOffset, true, speed);
    app->PlayEffAfterDelay(delay, kSoundCardMove, this, true, speed);
}

// ---------------------------------------------------------------- playing a hand card

// A card on its way to the floor: up to `lift`, a pause there, and down onto `target`.
std::unique_ptr<eng::Action> CNodeCard::liftHoldDrop(float delay, eng::Vec2 lift, double hold, eng::Vec2 target) {
    // Lasts 0.4 + hold + 0.2 after the delay. Both callers work out their impact time from the
    // same figures, so a change here has to be made there and in their shadow times too. The order
    // is raised after the delay, which keeps a waiting card from jumping over the others early.
    return eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::CallFuncN::create([this](eng::Node* n) { sprite_func_card_zorder_up(n); }),
        eng::Spawn::create(inOut4(eng::MoveTo::create(0.4, lift)), inOut4(eng::ScaleTo::create(0.4, kScaleLift))),
        eng::DelayTime::create(hold),
        eng::Spawn::create(inOut4(eng::MoveTo::create(0.2, target)), inOut4(eng::ScaleTo::create(0.2, kScaleTable))));
}

// Where a card lands on the floor: its impact (the empty-place one on an empty place, the big
// one when asked) at `impact`, and the sound of its move from `delay` on.
void CNodeCard::landOnFloor(float delay, eng::Vec2 target, int index, bool big, float impact) {
    const eng::Vec2 at = truncated(target);
    // Index 0 means the card is the first on its slot. This test comes first, so a big impact
    // asked for on an empty place still gives the empty-place effect.
    if (index < 1)
        effAni_Hit_Empty(at.x, at.y, impact);
    else if (big)
        effAni_Hit_Big(at.x, at.y, impact);
    else
        effAni_Hit(at.x, at.y, impact);
    app->PlayEffAfterDelay(delay, kSoundCardMove, this, true, speed);
}

// Returns the time of impact, counted like delay and not yet scaled by the game speed, so a caller
// can use it as the delay of what follows. From delay 0 that is 0.9 without a flip and 1.1 with
// one. A missing card costs no time and gives delay back.
float CNodeCard::actionMoveCardPlayerToBadak(float delay, int flip, int tag, int slot, int index, int order,
                                             bool big) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to play to the floor", tag);
        return delay;
    }
    set_sprite_card_init(tag);
    const eng::Vec2 target = getBadakPosition(slot, index);
    // The position is read now, not when the delay ends, so the lift point belongs to the place
    // the card has at the time of the call.
    const eng::Vec2 from = truncated(card->getPosition());
    eng::Vec2 lift = {liftAxis(from.x, target.x), liftAxis(from.y, target.y)};
    // Fans out cards played together: orders 0, 1 and 2 rise to points shifted by 0, 118 and 236
    // to the right. The height is not shifted.
    if (order > 0) lift.x += static_cast<float>(kLiftSpread * order);

    // A flip starts when the card reaches the top at 0.4 and is done at 0.8. The longer hold keeps
    // the card up until 0.9, so it drops with its face already showing.
    const float hold = flip ? 0.5f : 0.3f;
    if (flip) sprite_ani_delay_and_rotate_card(card, delay + 0.4f, 0, true);
    draw->makeActionSpeed(card, liftHoldDrop(delay, lift, hold, target), true, speed);
    sprite_ani_card_shadow(card, delay, 0.4f, hold, 0.2f, kShadowOffset, true, speed);

    const float impact = delay + 0.4f + 0.2f + hold;
    landOnFloor(delay, target, index, big, impact);
    return impact;
}

void CNodeCard::actionMoveCardPlayerToFront(eng::Node* sprite, float delay, int player) {
    if (sprite == nullptr) {
        NuriLog("CNodeCard: no card to bring to the front");
        return;
    }
    // Takes effect at once, before the delay, and clears any tint the card had.
    sprite->setColor({255, 255, 255});
    if (player != 0) sprite_ani_delay_and_rotate_card(sprite, delay, 0, true);
    draw->makeActionSpeed(sprite, eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.3, 1.0f)),
                          true, speed);
    // Any player other than 0 uses the second front place. The move takes 0.5 while the scaling
    // ends at 0.3, so the card has its full size before it arrives.
    sprite_ani_delay_and_move(sprite, delay, 0.5f, frontPlace(player == 0 ? 0 : 1), true, true, 3);
}

void CNodeCard::actionMoveCardPlayerByBomb(float delay, int player, int tag) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no bomb dummy %d to play", tag);
        return;
    }
    actionMoveCardPlayerToFront(card, delay, player);
    // Removed on the real clock while its move runs on the game speed, as the table has always
    // done: at the normal speed the dummy is gone well after it reached the front.
    card->runAction(eng::Sequence::create(eng::DelayTime::create(delay + 0.5), eng::RemoveSelf::create()));
    app->PlayEffAfterDelay(delay + 0.8f, kSoundCardHide, this, true, speed);
    // There is no matching lowering, because the dummy is removed at the front and never comes to
    // lie anywhere.
    makeAni_CardShadow(card, delay, 0.3f, kShadowOffset, true, speed, true);
}

void CNodeCard::actionMoveCardToPlayerGetOwn(float delay, int player, int tag, int index) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no bonus card %d to take", tag);
        return;
    }
    actionMoveCardPlayerToFront(card, delay, player);
    // The whole chain is queued now. The card is at the front by delay + 0.5, rests there for
    // another 0.5 and then leaves for the junk pile, while the shadow closes again over the same
    // 0.3 seconds.
    actionMoveCardToPlayerGet(delay + 1, player, tag, KIND_PI, index, false);
    makeAni_CardShadow(card, delay, 0.3f, kShadowOffset, true, speed, true);
    makeAni_CardShadow(card, delay + 1, 0.3f, -kShadowOffset, true, speed, false);
}

// ---------------------------------------------------------------- the card flipped from the deck

float CNodeCard::actionMoveCardBackToBadak(float delay, int tag, int slot, int index, bool big) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to flip from the deck", tag);
        return delay;
    }
    const eng::Vec2 target = getBadakPosition(slot, index);
    const eng::Vec2 from = truncated(card->getPosition());
    // Straight up with no sideways part, so the card turns over above the stock before it heads
    // for its slot.
    const eng::Vec2 top = {from.x, from.y + 140};
    draw->makeActionSpeed(card, liftHoldDrop(delay, top, 0.6, target), true, speed);
    // Starts as the card reaches the top and ends at 0.8, before the hold ends at 1.0.
    sprite_ani_delay_and_rotate_card(card, delay + 0.4f, 0, true);
    sprite_ani_card_shadow(card, delay, 0.4f, 0.6f, 0.2f, kShadowOffset, true, speed);

    // The sum of the phases of liftHoldDrop: 0.4 up, 0.6 held and 0.2 down.
    const float impact = delay + 1.2f;
    landOnFloor(delay, target, index, big, impact);
    return impact;
}

// ---------------------------------------------------------------- a capture

void CNodeCard::actionMoveCardToPlayerGet(float delay, int player, int tag, int kind, int index, bool steal) {
    eng::Sprite* card = getSpriteCardMainByTag(tag);
    if (card == nullptr) {
        NuriLog("CNodeCard: no card %d to capture", tag);
        return;
    }
    sprite_ani_delay_and_scale(card, delay, 0.3f, kScalePile, true);
    sprite_ani_delay_and_move(card, delay, 0.3f, getGainPosition(player, kind, index), true, true, 0);
    // The card arrives at 0.3, so the callback comes 0.05 later and finds the card at rest on its
    // pile. It runs on the game speed like the move, which keeps that order at any speed.
    draw->delay_and_callfuncN(card, delay + 0.35f, [this](eng::Node* n) { onSpriteAniGet(n); }, true, speed);
    app->PlayEffAfterDelay(delay, kSoundCardMove, this, true, speed);
    // The position is read at the time of the call, before the card has moved, so the effect
    // appears where the card is taken from.
    if (steal) effAni_CardSteal(delay, card->getPosition());
}
