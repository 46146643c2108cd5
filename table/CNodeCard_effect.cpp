// The event effects of the table: impacts, turn events, game-level banners, the event money
// overlay, the set marks and the bak marks.
//
// Which parts follow the game speed is deliberate and differs from effect to effect: impacts
// run at card speed because the card motions start them; the slot characters and labels sit on
// the flip's timeline; the banners and marks of the end of a turn run in real time because the
// scene waits for them unscaled. Sounds follow their own rule per effect, given beside each.
#include <algorithm>
#include <limits>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "rules/CGameManager.h"
#include "table/CNodeCard.h"

namespace {

// The directories and the font are handed as they stand to GetTexture and DrawText. Sheets come
// from the effect directory except the money overlay's panel, which effAni_GamePop takes from the
// menu directory.
constexpr const char* kEffectDir = "pzImage/effect/";
constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kFont = "font/font.ttf";

// Effect containers use this tag as children of this node, while the set marks use 1000 to 1003 as
// children of cardLayer. The equal number is harmless as long as the two families keep different
// parents.
constexpr int kTagEffect = 1000;
constexpr int kZEffect = 1000;
// Impacts draw far above banners and labels at 1000, all of them being children of this node. The
// money overlay shares this height.
constexpr int kZImpact = 50000;
constexpr int kZMeteor = 990;
// The set index is added, so the four set marks take tags 1000 to 1003 in cardLayer and the bak
// marks must start at 1004 or later.
constexpr int kTagSetMark = 1000;
// getBakMarkTag adds 4 * player + mark, giving 1004 to 1011. Mark 2 of player 1, for example, gets
// 1004 + 4 + 2 = 1010. A fifth mark per player would run into the next player's range.
constexpr int kTagBakMark = 1004;
constexpr int kTagCross = 0;
// The resting size of set and bak marks. Creation, the end of the pop-in and resultAlertMark must
// agree on it, or a mark would change size depending on which of them touched it last.
constexpr float kMarkScale = 0.4f;

// Sound indices.
enum Sound : int {
    kSndCardBasic = 2,
    kSndCardEmpty = 3,
    kSndCardHide = 4,
    kSndCardStrong = 6,
    kSndBomb = 10,
    kSndPresident = 11,
    kSndDanCho = 12,
    kSndDanChung = 13,
    kSndDanHong = 14,
    kSndDdadak1 = 15,
    kSndGo1 = 16,  // .. 24 for the ninth go and beyond
    // The value is also a bound: effAni_Go plays kSndGo1 + cell with cell 0 to 8, so 16 to 24 must
    // stay a run of go sounds that ends just before this one.
    kSndGodori1 = 25,
    kSndJabbuk1 = 29,
    kSndJjok1 = 30,
    // effAni_Kwang computes event + 29 for events 3 to 5, which lands on 32 to 34. Moving this
    // entry means changing that offset as well.
    kSndKwang2 = 31,  // 32..34: three, four, five brights
    kSndNagari1 = 35,
    kSndShake1 = 36,
    kSndSsakssl1 = 37,
    kSndStop1 = 38,
    kSndBbuk = 39,
    kSndBisang = 40,
    kSndDdadak = 41,
    kSndGo = 42,
    kSndGoVoice = 43,
    kSndGodori = 44,
    kSndJabbuk = 45,
    kSndJjok = 46,
    kSndJjokVoice = 47,
    kSndNagari = 48,
    kSndShake = 49,
    kSndSsakssl = 50,
    kSndSsaksslVoice = 51,
    kSndStop = 52,
    kSndStopVoice = 53,
    kSndPopup = 57,
};

// Slot labels and slot characters keep this far inside the screen, so that a deep stack in a
// slot at the right edge still shows its label whole.
constexpr float kSlotEffectMinX = 56, kSlotEffectMaxX = 484;
// Added to the card's x before clamping, so a label or character sits to the right of the card
// until the right limit stops it.
constexpr float kSlotEffectDx = 30;

// Set marks by set of the deck's jokbo_info (hong-dan, cheong-dan, cho-dan, godori): the column of the
// sheet's mark rows and the x beside the ribbon and animal piles.
struct SetMarkPlace {
    // Multiplied by 100 to get the texture x. The same column serves the alert row and the
    // completed row, which lets effAni_Dan turn one into the other by changing the rectangle.
    int column;
    float x;
};
constexpr SetMarkPlace kSetMarks[4] = {{1, 292}, {2, 330}, {3, 254}, {0, 146}};
// Indexed by player, so a player number has to pass ValidPlayer before it gets here.
constexpr float kSetMarkY[2] = {270, 892};
// Texture y of two rows in game_eff_2.png: a set under threat or in progress is cut from y 60, a
// completed one from y 120. The row at y 0 holds the bak marks.
constexpr float kSetRowAlert = 60, kSetRowDone = 120;
// The sound of a completed set; godori adds a second voice.
constexpr int kSetDoneSound[4] = {kSndDanHong, kSndDanChung, kSndDanCho, kSndGodori1};

// Bak marks by penalty (gwangbak, meongbak, pibak, gobak): where they sit by player.
struct BakMarkPlace {
    // One x serves both players; y is indexed by player.
    float x, y[2];
};
constexpr BakMarkPlace kBakMarks[4] = {{42, {276, 890}}, {146, {276, 890}}, {450, {276, 890}}, {270, {346, 796}}};
// Index of pibak in the mark order shared by kBakMarks, the factors array, bak_mark and the gone
// array. Reordering one of them means reordering all four.
constexpr int kBakPibak = 2;

// The four cheering figures of a go: their x, their resting and their jumping y.
constexpr float kGoFigureX[4] = {92, 156, 384, 448};
// The jump is 12 units high. effAni_Go moves a figure to the second value and back to the first,
// keeping its x.
constexpr float kGoFigureY = 592, kGoFigureJumpY = 604;
// Size of one pose in eff_cha_0.png. The row picks the figure and the column the pose: x 0 is
// standing, x 84 is jumping.
constexpr float kGoFrameW = 84, kGoFrameH = 116;

// Event names of the money overlay by event code; any other code is three bbuks.
const char* GamePopName(int event)
{
    switch (event) {
        case 0: return "첫뻑";
        case 1: return "연뻑";
        case 2: return "첫따닥";
        case 12: return "첫폭탄";
        case 13: return "첫쪽";
        default: return "쓰리뻑";
    }
}

// Guards the two-entry tables indexed by player and the tag arithmetic; any other number would
// read outside the tables.
bool ValidPlayer(int player) { return player == 0 || player == 1; }
// Guards kSetMarks and kSetDoneSound, which have four entries.
bool ValidSet(int set) { return set >= 0 && set < 4; }

}  // namespace

// ---------------------------------------------------------------- building blocks

eng::Sprite* CNodeCard::makeAni_MainSprite(float delay, float hold, float fade, bool useSpeed)
{
    // The container starts hidden, and its children stay hidden with it. Their own actions still
    // run from the moment they are started, so callers put the same delay in front of them;
    // otherwise a banner would finish growing before the container shows.
    eng::Sprite* box = draw->makeDefaultSprite(this, 0, 0, false, kTagEffect, kZEffect);
    // The fade runs on the container alone. Cascading passes its opacity down to the pictures
    // inside, which would otherwise stay solid until they are removed.
    box->setCascadeOpacityEnabled(true);
    // The container lives for delay + hold + fade and then removes itself together with its
    // children, so callers clean nothing up. Children that animate must use the same clock as
    // useSpeed selects here, or they drift from the hold and the fade.
    draw->makeActionSpeed(box,
                          eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                                eng::DelayTime::create(hold), eng::FadeOut::create(fade),
                                                eng::RemoveSelf::create()),
                          useSpeed, speed);
    return box;
}

void CNodeCard::makeAni_mark(eng::Node* sprite, float delay)
{
    if (!sprite) {
        NuriLog("CNodeCard: mark pop-in without a mark");
        return;
    }
    // Scale and visibility are reset before the sequence, so a mark that already stands on the
    // table pops in again from nothing.
    sprite->setScale(0);
    sprite->setVisible(false);
    // In real time: 0.3 s growing to full size during one whole turn, which brings the mark back
    // to its starting angle, then 0.2 s shrinking to kMarkScale. The mark rests 0.5 s after the
    // delay and stays.
    sprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay), eng::Show::create(),
        eng::Spawn::create(eng::ScaleTo::create(0.3, 1.0f), eng::RotateBy::create(0.3, 360)),
        eng::ScaleTo::create(0.2, kMarkScale)));
}

eng::Sprite* CNodeCard::make_sprite_effect_1(int cell, float delay)
{
    // The banner stands for 1.1 s, of which the first 0.3 s are its growth from zero, and fades in
    // 0.2 s. The container is returned so that a caller can add pictures that share this lifetime,
    // as effAni_Stop does.
    eng::Sprite* box = makeAni_MainSprite(delay, 1.1f, 0.2f, false);
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_1.png");
    eng::Sprite* banner = draw->createSpriteWithTexture(box, tex, {218.0f * cell, 0, 218, 108}, {270, 586},
                                                        ALIGN_CENTER, true, 0.0f);
    banner->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.3, 1.0f)));
    return box;
}

eng::Sprite* CNodeCard::make_sprite_effect_2(int cell, float x, float y, float delay)
{
    eng::Sprite* box = makeAni_MainSprite(delay, 1.0f, 0.2f, false);
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_2.png");
    // Cells count along rows of four. Cell 14 is column 14 % 4 = 2 and row 14 / 4 = 3, so its
    // rectangle starts at (200, 180).
    const eng::Rect rect(100.0f * (cell % 4), 60.0f * (cell / 4), 100, 60);
    eng::Sprite* banner = draw->createSpriteWithTexture(box, tex, rect, ALIGN_CENTER, -1, kZEffect, true, 0.0f);
    banner->setPosition(x, y);
    banner->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::ScaleTo::create(0.3, 1.0f)));
    return box;
}

// Where a slot's label or character goes: right of the slot's card at `index`, kept on screen.
static bool SlotEffectPoint(const CNodeCard* node, int slot, int index, eng::Vec2& out)
{
    // A bad slot or place is logged and reported with false, leaving out unset. Callers must
    // return at once on false and must not read it.
    if (slot < 0 || slot >= 12 || index < 0) {
        NuriLog("CNodeCard: no slot effect at slot %d, place %d", slot, index);
        return false;
    }
    const eng::Vec2 p = node->getBadakPosition(slot, index);
    // With the card at x 470 the sum is 500 and the result 484; a label 100 wide then ends at 534.
    // The y is passed on unchanged.
    out = {std::clamp(p.x + kSlotEffectDx, kSlotEffectMinX, kSlotEffectMaxX), p.y};
    return true;
}

void CNodeCard::make_sprite_effect_3(int cell, int slot, int index, float delay)
{
    eng::Vec2 at;
    if (!SlotEffectPoint(this, slot, index, at)) return;
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_3.png");
    // Cells count along rows of two: cell 2 starts at (0, 60) and cell 3 at (100, 60).
    const eng::Rect rect(100.0f * (cell % 2), 60.0f * (cell / 2), 100, 60);
    eng::Sprite* label = draw->createSpriteWithTexture(this, tex, rect, ALIGN_CENTER, -1, kZEffect, false, 0.0f);
    label->setPosition(at);
    // The label is created hidden at scale zero and waits on the card speed. The growing, standing
    // and fading are started later by onMakeAni_CardEff_3, when the wait ends.
    draw->delay_and_callfuncN(label, delay, [this](eng::Node* n) { onMakeAni_CardEff_3(n); }, true, speed);
}

void CNodeCard::onMakeAni_CardEff_3(eng::Node* node)
{
    if (!node) return;
    // Started with plain runAction, so these 0.9 s are real time whatever the game speed was
    // during the wait: 0.3 s growing, 0.4 s standing, 0.2 s fading. The label then removes itself.
    node->runAction(eng::Sequence::create(eng::Spawn::create(eng::Show::create(), eng::ScaleTo::create(0.3, 1.0f)),
                                          eng::DelayTime::create(0.4), eng::FadeOut::create(0.2),
                                          eng::RemoveSelf::create()));
}

void CNodeCard::make_sprite_effect_4(int which, int slot, int index, float delay)
{
    eng::Vec2 at;
    if (!SlotEffectPoint(this, slot, index, at)) return;
    const bool kiss = which == 0;
    // The point is checked before this container is made, so a rejected slot leaves no empty
    // container behind. It lasts 4.5 nominal seconds at card speed after the delay.
    eng::Sprite* box = makeAni_MainSprite(delay, 4.0f, 0.5f, true);
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, kiss ? "eff_cha_5.png" : "eff_cha_6.png");

    eng::Sprite* character = draw->createSpriteWithTexture(box, tex, {0, 0, 96, 100}, at, ALIGN_CENTER, true, 1.0f);
    // The first pose stays for 1.8 nominal seconds, then the second replaces it. The strip below
    // starts at the same moment and on the same clock, so the change of pose and the hearts or
    // smoke belong together.
    draw->delay_and_callfuncN(character, delay + 1.8f, [this](eng::Node* n) { _on_ani_eff_change(n); }, true, speed);

    // The strip below the poses: hearts for a kiss, smoke for a bbuk. It plays on the card
    // speed as well, or the container would fade out long before its last frame.
    const eng::Vec2 stripAt = kiss ? eng::Vec2(at.x + 24, at.y + 38) : eng::Vec2(at.x + 32, at.y - 34);
    eng::Sprite* strip = draw->makeDefaultSprite(box, stripAt.x, stripAt.y, false, -1, -1);
    strip->setAnchorPoint({0.5f, 0.5f});
    const int w = kiss ? 60 : 40, h = kiss ? 60 : 32;
    draw->makeActionSpeed(strip,
                          eng::Sequence::create(eng::DelayTime::create(delay + 1.8f), eng::Show::create(),
                                                draw->eff_make_animate(tex, 5, w, h, 5, 1, 0.45f, 0, 100)),
                          true, speed);
}

void CNodeCard::_on_ani_eff_change(eng::Node* node)
{
    // The second pose lies directly right of the first, 96 wide. The callback receives a plain
    // node, hence the cast; anything that is not a sprite is left alone.
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) sprite->setTextureRect({96, 0, 96, 100});
}

void CNodeCard::_on_go_eff_change(eng::Node* node, bool toStanding)
{
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return;
    // Starting from the current rectangle keeps its y, which is the figure's row. The third
    // figure, at y 232, moves between (0, 232) and (84, 232) and so stays the same figure.
    eng::Rect rect = sprite->getTextureRect();
    rect.origin.x = toStanding ? 0 : kGoFrameW;
    sprite->setTextureRect(rect);
}

// ---------------------------------------------------------------- impacts (card speed)

void CNodeCard::effAni_Hit(float x, float y, float delay) { hitFlash(x, y, delay, 2.0f, kSndCardBasic, 1); }

// Differs from effAni_Hit in the flash scale, 3 instead of 2, in the stronger sound and in the
// second spark; hitFlash does the rest for both.
void CNodeCard::effAni_Hit_Big(float x, float y, float delay) { hitFlash(x, y, delay, 3.0f, kSndCardStrong, 2); }

// The flash of an impact at that scale, shown for 0.3 s, its sound and its sparks.
void CNodeCard::hitFlash(float x, float y, float delay, float scale, int sound, int sparks)
{
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_hit.png");
    eng::Sprite* flash = draw->createSpriteWithTexture(this, tex, {0, 0, 320, 400}, ALIGN_CENTER, -1, kZImpact, false, scale);
    flash->setPosition(x, y);
    draw->makeActionSpeed(flash,
                          eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                                eng::DelayTime::create(0.3), eng::RemoveSelf::create()),
                          true, speed);
    // Flash, sound and sparks get the same delay and the same speed setting, so they stay together
    // at the impact when the game speed changes.
    app->PlayEffAfterDelay(delay, sound, this, true, speed);
    effAni_Hit_Ani(sparks, x, y, delay);
}

void CNodeCard::effAni_Hit_Ani(int count, float x, float y, float delay)
{
    // One spark above left of the card, the second mirrored below right; there are no others.
    if (count < 0 || count > 2) {
        NuriLog("CNodeCard: %d impact sparks asked for, at most 2 are drawn", count);
        count = std::clamp(count, 0, 2);
    }
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_hit_ani.png");
    for (int i = 0; i < count; ++i) {
        eng::Sprite* spark =
            draw->createSpriteWithTexture(this, tex, {0, 0, 52, 52}, ALIGN_CENTER, -1, kZImpact, false, 1.0f);
        if (i == 0) {
            // For an impact at (200, 500) the first spark sits at (174, 546) and the second at
            // (226, 454), turned by half a circle so that it points the opposite way.
            spark->setPosition(x - 26, y + 46);
        } else {
            spark->setPosition(x + 26, y - 46);
            spark->setRotation(180);
        }
        // Each spark fades over 0.8 nominal seconds from its first moment and so outlasts the 0.3
        // of the flash. Both remove themselves.
        draw->makeActionSpeed(spark,
                              eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(),
                                                    eng::FadeOut::create(0.8), eng::RemoveSelf::create()),
                              true, speed);
    }
}

void CNodeCard::effAni_Hit_Empty(float x, float y, float delay)
{
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_empty.png");
    eng::Sprite* puff = draw->createSpriteWithTexture(this, tex, {0, 0, 44, 44}, ALIGN_CENTER, -1, kZImpact, false, 1.0f);
    // The slots of the right column would push the puff off the screen: it goes to their left.
    if (x > 480) {
        // The comparison is strict: x 480 still puts the puff at 510, while x 490 puts it at 460,
        // mirrored to face the other way.
        puff->setPosition(x - 30, y + 30);
        puff->setFlippedX(true);
    } else {
        puff->setPosition(x + 30, y + 30);
    }
    // Transparent until it shows, so that its fade-in is one.
    puff->setOpacity(0);
    // After the delay the puff exists for 0.95 nominal seconds: 0.25 fading in, 0.5 standing and
    // 0.2 fading out.
    draw->makeActionSpeed(puff,
                          eng::Sequence::create(eng::DelayTime::create(delay),
                                                eng::Spawn::create(eng::Show::create(), eng::FadeIn::create(0.25)),
                                                eng::DelayTime::create(0.5), eng::FadeOut::create(0.2),
                                                eng::RemoveSelf::create()),
                          true, speed);
    app->PlayEffAfterDelay(delay, kSndCardEmpty, this, true, speed);
}

// ---------------------------------------------------------------- turn events

float CNodeCard::effAni_Kiss(int slot, int index, float delay)
{
    make_sprite_effect_4(0, slot, index, delay);
    // The voices belong to the character, whose delay runs on the card speed: in real seconds
    // they would come most of a second after it, near the end of the kiss.
    app->PlayEffAfterDelay(delay, kSndJjok, this, true, speed);
    app->PlayEffAfterDelay(delay, kSndJjokVoice, this, true, speed);
    app->PlayEffAfterDelay(delay, kSndJjok1, this, true, speed);
    return 4.5f;
}

float CNodeCard::effAni_Puk(int slot, int index, float delay)
{
    make_sprite_effect_4(1, slot, index, delay);
    app->PlayEffAfterDelay(delay, kSndBbuk, this, true, speed);
    app->PlayEffAfterDelay(delay, AppManager::getRandomSndID(false), this, true, speed);
    return 4.5f;
}

float CNodeCard::effAni_DDadak(int slot, int index, float delay)
{
    make_sprite_effect_3(2, slot, index, delay);
    app->PlayEffAfterDelay(delay, kSndDdadak1, this, true, speed);
    app->PlayEffAfterDelay(delay, kSndDdadak, this, true, speed);
    app->PlayEffAfterDelay(delay, AppManager::getRandomSndID(true), this, true, speed);
    // Nominal time turned into real seconds: at speed 2 the scene waits 0.55 s. Since speed is the
    // divisor, it must not be zero.
    return 1.1f / speed;
}

float CNodeCard::effAni_Puk_ja(int slot, int index, float delay)
{
    make_sprite_effect_3(3, slot, index, delay);
    app->PlayEffAfterDelay(delay, kSndJabbuk, this, true, speed);
    app->PlayEffAfterDelay(delay, kSndJabbuk1, this, true, speed);
    app->PlayEffAfterDelay(delay, AppManager::getRandomSndID(true), this, true, speed);
    return 1.1f / speed;
}

float CNodeCard::effAni_Clean(float delay)
{
    eng::Sprite* box = makeAni_MainSprite(delay, 1.2f, 0.2f, false);
    eng::Texture2D* hit = draw->GetTexture(kEffectDir, "game_eff_hit.png");
    eng::Sprite* flash = draw->createSpriteWithTexture(box, hit, {0, 0, 320, 400}, {270, 582}, ALIGN_CENTER, false, 1.0f);
    // The flash doubles in size over 0.3 s and has no end of its own; it disappears with the
    // container. Container and children all run in real time here.
    flash->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                           eng::Spawn::create(eng::Show::create(), eng::ScaleTo::create(0.3, 2.0f))));

    eng::Texture2D* sweeper = draw->GetTexture(kEffectDir, "eff_cha_4.png");
    eng::Sprite* character = draw->makeDefaultSprite(box, 270, 582, true, -1, -1);
    character->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               draw->eff_make_animate(sweeper, 2, 180, 136, 2, 2, 0.25f)));

    app->PlayEffAfterDelay(delay, kSndSsakssl, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndSsaksslVoice, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndSsakssl1, this, false, speed);
    // Covers the container's hold; its 0.2 s fade still runs while the scene goes on.
    return 1.2f;
}

float CNodeCard::effAni_Kwang(int event, int player, float delay)
{
    // A wrong player falls back to the user instead of dropping the banner, because the row and
    // the returned wait are needed either way.
    if (!ValidPlayer(player)) {
        NuriLog("CNodeCard: bright banner for player %d, showing the user's", player);
        player = 0;
    }
    if (event > 5) {
        NuriLog("CNodeCard: bright event %d, showing five brights", event);
        event = 5;
    }
    // Events up to 2 are three brights with the rain bright; 3, 4, 5 count the brights.
    const bool rain = event <= 2;
    // Events 3, 4 and 5 become cells 12, 13 and 14, and the rain case is cell 15, so the banners
    // fill the sheet's fourth row. The sound below follows the same split: event 4 plays 33, the
    // rain case 31.
    make_sprite_effect_2(rain ? 15 : event + 9, 56, player == 0 ? 256 : 892, delay);
    app->PlayEffAfterDelay(delay, rain ? kSndKwang2 : event + 29, this, false, speed);
    return 0.8f;
}

float CNodeCard::effAni_Bomb(float delay)
{
    app->PlayEffAfterDelay(delay, kSndBomb, this, true, speed);
    return 0.2f;
}

float CNodeCard::effAni_shake(int /*a*/, int /*b*/, int /*c*/, float delay)
{
    // A shake has sounds but no picture, so the three card arguments are ignored and the result 0
    // adds nothing to the wait.
    app->PlayEffAfterDelay(delay, kSndShake1, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndShake, this, false, speed);
    return 0;
}

void CNodeCard::effAni_CardSteal(float delay, eng::Vec2 /*position*/)
{
    app->PlayEffAfterDelay(delay, kSndCardHide, this, true, speed);
}

// ---------------------------------------------------------------- game-level effects (real time)

float CNodeCard::effAni_Go(int count, float delay)
{
    if (count < 1) {
        NuriLog("CNodeCard: go banner for go count %d, showing the first", count);
        count = 1;
    }
    // The sheet has nine go banners; every go past the ninth shows the ninth.
    const int cell = std::min(count - 1, 8);
    eng::Sprite* box = makeAni_MainSprite(delay, 1.1f, 0.2f, false);

    eng::Texture2D* banners = draw->GetTexture(kEffectDir, "game_eff_0.png");
    const eng::Rect rect(160.0f * (cell % 3), 108.0f * (cell / 3), 160, 108);
    eng::Sprite* banner = draw->createSpriteWithTexture(box, banners, rect, {270, 586}, ALIGN_CENTER, true, 0.0f);
    // Waits like its container and then grows within 0.3 s; the figures below start their jump
    // when this growth ends.
    banner->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                            eng::EaseIn::create(eng::ScaleTo::create(0.3, 1.0f), 4.0f)));

    eng::Texture2D* figures = draw->GetTexture(kEffectDir, "eff_cha_0.png");
    for (int f = 0; f < 4; ++f) {
        const float x = kGoFigureX[f];
        eng::Sprite* fig = draw->createSpriteWithTexture(box, figures, {0, kGoFrameH * f, kGoFrameW, kGoFrameH},
                                                         {x, kGoFigureY}, ALIGN_CENTER, true, 1.0f);
        auto jump = [this](eng::Node* n) { _on_go_eff_change(n, false); };
        auto land = [this](eng::Node* n) { _on_go_eff_change(n, true); };
        // The pose changes in the same step in which the move starts, so a figure rises in the
        // jumping pose and comes down in the standing one. It ends 0.3 + 0.6 + 0.05 = 0.95 s after
        // the delay, inside the container's 1.1 s hold.
        fig->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay + 0.3),
            eng::Spawn::create(eng::CallFuncN::create(jump),
                               eng::EaseIn::create(eng::MoveTo::create(0.6, {x, kGoFigureJumpY}), 2.0f)),
            eng::Spawn::create(eng::CallFuncN::create(land), eng::MoveTo::create(0.05, {x, kGoFigureY}))));
    }

    // The shooting star crosses the table once; it goes when it has crossed, or every go would
    // leave one more on the left edge for the rest of the scene.
    constexpr float kMeteorTime = 1.0f;
    if (eng::Sprite* meteor = app->make_result_meteo(this, 630, 860, -92, 456, kMeteorTime)) {
        // 990 is just below the banner's container at 1000, so the star passes behind banner and
        // figures. Reordering relies on the star being a child of this node.
        reorderChild(meteor, kZMeteor);
        meteor->runAction(eng::Sequence::create(eng::DelayTime::create(kMeteorTime), eng::RemoveSelf::create()));
    }

    app->PlayEffAfterDelay(delay, kSndGo1 + cell, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndGo, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndGoVoice, this, false, speed);
    return 1.2f;
}

float CNodeCard::effAni_Stop(float delay)
{
    eng::Sprite* box = make_sprite_effect_1(1, delay);
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "eff_cha_3.png");
    // Made as a child of the banner's container, so the character is hidden, faded and removed
    // with the banner and needs no cleanup.
    eng::Sprite* character = draw->makeDefaultSprite(box, 434, 582, true, -1, -1);
    character->setAnchorPoint({0.5f, 0.5f});
    character->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), draw->eff_make_animate(tex, 2, 128, 148, 2, 5, 0.1f)));
    app->PlayEffAfterDelay(delay, kSndStop, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndStopVoice, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndStop1, this, false, speed);
    return 1.2f;
}

float CNodeCard::effAni_President(int /*player*/, float delay)
{
    make_sprite_effect_1(1, delay);
    app->PlayEffAfterDelay(delay, kSndPresident, this, false, speed);
    return 1.0f;
}

float CNodeCard::effAni_3Puk(float delay)
{
    make_sprite_effect_1(1, delay);
    return 1.0f;
}

float CNodeCard::effAni_Nagari(float delay)
{
    make_sprite_effect_1(0, delay);
    app->PlayEffAfterDelay(delay, kSndNagari1, this, false, speed);
    app->PlayEffAfterDelay(delay, kSndNagari, this, false, speed);
    return 1.0f;
}

float CNodeCard::effAni_GamePop(int player, uint64_t amount, int event)
{
    eng::Texture2D* tex = draw->GetTexture(kMenuDir, "s_pop_back.png");
    eng::Sprite* back = draw->createSpriteWithTexture(this, tex, {0, 0, 420, 190}, ALIGN_CENTER, -1, kZImpact, true, 1.0f);
    back->setPosition(270, 576);
    // The panel takes no delay: it is visible at once and goes after 1.5 real seconds along with
    // both texts, which are its children. The returned 1.8 leaves a gap of 0.3 s before the scene
    // continues.
    back->runAction(eng::Sequence::create(eng::DelayTime::create(1.5), eng::RemoveSelf::create()));

    CDraw::DrawText(back, GamePopName(event), 210, 122, kFont, 50, {255, 255, 255, 255}, ALIGN_CENTER);
    // Unsigned money past the largest signed amount would print as a negative one.
    const uint64_t shown = std::min<uint64_t>(amount, std::numeric_limits<int64_t>::max());
    // The sign is from the user's point of view: an event of player 0 brings money in, one of the
    // other player costs it.
    const std::string money =
        std::string(player == 0 ? "+" : "-") + HbUtil::SetDigitNumText(static_cast<int64_t>(shown), 1, 2, true, 1);
    CDraw::DrawText(back, money.c_str(), 210, 70, kFont, 40, {255, 240, 0, 255}, ALIGN_CENTER);

    app->PlayEff(kSndPopup);
    return 1.8f;
}

// ---------------------------------------------------------------- set marks

eng::Sprite* CNodeCard::makeAlertMark(int player, int set)
{
    if (!ValidSet(set) || !ValidPlayer(player) || !cardLayer) {
        NuriLog("CNodeCard: no set mark for set %d of player %d", set, player);
        return nullptr;
    }
    // One mark per set: a set is collected by one player at a time.
    cardLayer->removeChildByTag(kTagSetMark + set);
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_2.png");
    const SetMarkPlace& place = kSetMarks[set];
    // The mark is created visible at its resting size. Without a call to makeAni_mark it simply
    // stands there; with one it is hidden and pops in.
    eng::Sprite* mark = draw->createSpriteWithTexture(cardLayer, tex, {100.0f * place.column, kSetRowAlert, 100, 60},
                                                      ALIGN_CENTER, kTagSetMark + set, kZEffect, true, kMarkScale);
    mark->setPosition(place.x, kSetMarkY[player]);
    // The cross is prepared hidden at the centre of the 100 by 60 mark and waits for
    // resultAlertMark. As a child it moves, scales and disappears with the mark.
    draw->createSpriteWithTexture(mark, tex, {0, 240, 100, 60}, ALIGN_CENTER, kTagCross, -999, false, 1.0f)
        ->setPosition(50, 30);
    return mark;
}

float CNodeCard::effAni_Dan_Alert(int set, int player, float delay)
{
    eng::Sprite* mark = makeAlertMark(player, set);
    // The wait is the same when no mark could be made, so bad input does not change the scene's
    // timing.
    if (!mark) return 0.8f;
    makeAni_mark(mark, delay);
    app->PlayEffAfterDelay(delay, kSndBisang, this, false, speed);
    return 0.8f;
}

float CNodeCard::effAni_Dan(int set, int player, float delay)
{
    if (!ValidSet(set) || !cardLayer) {
        NuriLog("CNodeCard: no completed set %d", set);
        return 0.8f;
    }
    auto* mark = cardLayer->getChildByTag<eng::Sprite>(kTagSetMark + set);
    if (!mark) mark = makeAlertMark(player, set);
    if (!mark) return 0.8f;
    // An alert mark already on the table is turned into a completed one by its texture alone:
    // hong-dan, column 1, goes from (100, 60) to (100, 120). A new mark takes the same route.
    mark->setTextureRect({100.0f * kSetMarks[set].column, kSetRowDone, 100, 60});
    makeAni_mark(mark, delay);
    app->PlayEffAfterDelay(delay, kSetDoneSound[set], this, false, speed);
    if (set == 3) app->PlayEffAfterDelay(delay, kSndGodori, this, false, speed);
    return 0.8f;
}

void CNodeCard::resultAlertMark(bool done, bool /*flag*/, int set)
{
    if (!cardLayer) return;
    for (int s = 0; s < 4; ++s) {
        // A negative set means all four; otherwise the other sets are skipped.
        if (set >= 0 && s != set) continue;
        eng::Node* mark = cardLayer->getChildByTag(kTagSetMark + s);
        if (!mark) continue;
        // A pop-in cut short would leave the mark hidden or half grown: it is put at rest.
        mark->stopAllActions();
        mark->setOpacity(255);
        mark->setVisible(true);
        mark->setScale(kMarkScale);
        // Stopping the turn halfway leaves the mark at an angle, so the rotation is reset with the
        // scale.
        mark->setRotation(0);
        // A completed set just comes to rest. Past this line the set has failed and its cross is
        // shown.
        if (done) continue;
        if (eng::Node* cross = mark->getChildByTag(kTagCross)) {
            cross->stopAllActions();
            cross->setVisible(true);
            cross->setScale(0);
            // The scale is relative to the mark: the cross overshoots to 1.5 and settles at 1.0,
            // which is 0.4 on the table because the mark itself is scaled.
            cross->runAction(eng::Sequence::create(eng::ScaleTo::create(0.3, 1.5f), eng::ScaleTo::create(0.2, 1.0f)));
        }
    }
}

// ---------------------------------------------------------------- bak marks

int CNodeCard::getBakMarkTag(int player, int mark) const { return kTagBakMark + 4 * player + mark; }

void CNodeCard::makeBak_Mark(int player, int mark, bool still)
{
    if (!ValidPlayer(player) || mark < 0 || mark >= 4 || !cardLayer) {
        NuriLog("CNodeCard: no bak mark %d for player %d", mark, player);
        return;
    }
    const int tag = getBakMarkTag(player, mark);
    // A mark already on the table is left as it is, so repeated calls neither stack a second one
    // nor restart its pop-in.
    if (cardLayer->getChildByTag(tag)) return;
    eng::Texture2D* tex = draw->GetTexture(kEffectDir, "game_eff_2.png");
    eng::Sprite* sprite = draw->createSpriteWithTexture(cardLayer, tex, {100.0f * mark, 0, 100, 60}, ALIGN_CENTER, tag,
                                                        kZEffect, true, kMarkScale);
    sprite->setPosition(kBakMarks[mark].x, kBakMarks[mark].y[player]);
    // Still marks stand at rest from the start; the others pop in without delay.
    if (!still) makeAni_mark(sprite, 0);
}

void CNodeCard::setBak_Mark_by_ScoreInfo(int /*player*/)
{
    const CGameManager* game = CGameManager::GetInstance();
    if (!ValidPlayer(game->winner) || !cardLayer) return;
    const int loser = 1 - game->winner;
    const CGamePlayer* p = game->get_player(loser);
    bool (&marks)[4] = bak_mark[loser];
    const int factors[4] = {game->multi_gwangbak, game->multi_meongbak, game->multi_pibak, game->multi_gobak};
    for (int mark = 0; mark < 4; ++mark) {
        if (factors[mark] == 2 && !marks[mark]) {
            marks[mark] = true;
            makeBak_Mark(loser, mark, false);
        }
    }
    if (marks[kBakPibak] && p->get_pi_count(true, -1) == 0) {
        marks[kBakPibak] = false;
        cardLayer->removeChildByTag(getBakMarkTag(loser, kBakPibak));
    }
}

void CNodeCard::chkBak_Mark(int score)
{
    const CGameManager* game = CGameManager::GetInstance();
    const int t = game->turn;
    if (!ValidPlayer(t) || !cardLayer) return;
    const CGamePlayer* p = game->get_player(t);
    const int pi = p->get_pi_count(true, -1);
    const bool goScore = game->isGoScore(t, score);
    const bool gone[4] = {p->_get_count_getcard(0, true, -1) > 0, goScore, pi > 7 || pi == 0, goScore};
    // The flag stays set: a mark withdrawn once does not come back in the same game.
    for (int mark = 0; mark < 4; ++mark)
        if (bak_mark[t][mark] && gone[mark]) cardLayer->removeChildByTag(getBakMarkTag(t, mark));
}
