/*
 * Shows one side's captured cards, the points of each kind and the total on a panel that slides in
 * and out. init picks the side from the application, and the panel is filled once from the current
 * game, so later changes do not appear on it. The end of the opening slide enables input; a touch
 * or the back key runs closePop, whose slide ends in Move_Next, where the parent is told and the
 * layer removed. This path bypasses closePopup and finishPopup: the closed state is taken when the
 * slide out begins, not when it ends.
 */
#include "screens/CLayerGameDetail.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "rules/CGameCard.h"
#include "rules/CGameManager.h"
#include "rules/CGamePlayer.h"

namespace {

constexpr const char* kGameDir = "pzImage/game/";
constexpr const char* kFont = "font/font.ttf";
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kMoneyColour(255, 240, 0, 255);

constexpr eng::Rect kPanelCell(0, 0, 540, 774);
constexpr float kEaseRate = 4;
constexpr int kSoundPopup = 57;  // eff_popup.mp3

// On the panel.
constexpr float kTitleX = 270, kTitleY = 720;
constexpr float kMoneyX = 270, kMoneyY = 680;
constexpr float kSummaryX = 270, kSummaryY = 46;
// The card rows: row r lies at y = kRowTopY - kRowStep * r; label and text start at these x.
constexpr float kRowTopY = 642, kRowStep = 112;
constexpr float kLabelX = 26, kRowTextX = 60;
// Captured cards: ten to a line, a line 74 lower for every further ten.
constexpr float kCardTopY = 590, kCardX0 = 50, kCardStepX = 50, kCardLineStep = 74;
constexpr int kCardsPerLine = 10;
constexpr float kCardScale = 0.52f;

// The rows: label and the number of slots of the captured list shown.
struct Row {
    const char* label;
    int slots;
};
// The position in this table is also the number given to read_score, RowCards and rowText, so a
// change of order has to be made in all of them. `slots` bounds the reading of the captured list
// and must not exceed that list's length.
constexpr Row kRows[4] = {{"광", 5}, {"끗", 10}, {"띠", 10}, {"피", 28}};

// A completed set is worth 3 (ribbons) or 5 (the birds).
constexpr int kRibbonSetDone = 3;
constexpr int kBirdSetDone = 5;

const CGamePlayer::GainCard* RowCards(const CGamePlayer& p, int row)
{
    switch (row) {
        case 0: return p.gain_kwang;
        case 1: return p.gain_ten;
        case 2: return p.gain_line;
        default: return p.gain_pi;
    }
}

std::string Points(int b)
{
    // Room enough for any int: 11 characters, three bytes of UTF-8 and the terminator make 15.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d점", b);
    return buf;
}

// 5 with one set name gives "5점(홍단)"; without a name the brackets are left out too.
std::string WithSets(int b, const std::string& sets) { return sets.empty() ? Points(b) : Points(b) + "(" + sets + ")"; }

eng::Label* Text(eng::Node* parent, const std::string& text, float x, float y, float size, eng::Color4B colour, int align)
{
    return CDraw::DrawText(parent, text.c_str(), x, y, kFont, size, colour, align);
}

}  // namespace

void CLayerGameDetail::Init_Var()
{
    state = kStateOpening;
    side = 0;
    buttons.clear();
    finished_ = false;
}

bool CLayerGameDetail::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    side = app->detail_side;
    // Must be settled before anything is drawn: the side indexes the hidden positions and the
    // money, and the opponent is found as 1 - side.
    if (side != 0 && side != 1) {
        NuriLog("CLayerGameDetail: no side %d, showing the player's", side);
        side = 0;
    }
    buttons.clear();
    app->PlayEff(kSoundPopup);
    init_sprite_detail();
    addInputListeners(true);
    return true;
}

void CLayerGameDetail::init_sprite_detail()
{
    const CGameManager* game = CGameManager::GetInstance();
    const CGamePlayer* player = game->get_player(side);
    const CGamePlayer* other = game->get_player(1 - side);

    eng::DrawNode* blind = addBlind();
    if (blind != nullptr) {
        // The blind starts clear and is faded in over the same time as the panel's slide.
        blind->setCascadeOpacityEnabled(true);
        blind->setOpacity(0);
        blind->setTag(kTagBlind);
    }

    eng::Sprite* panel = draw->createSpriteWithTexture(this, draw->GetTexture(kGameDir, "pop_detail.png"), kPanelCell,
                                                       eng::Vec2(kPanelX, kHiddenY[side]), ALIGN_CENTER, true, 1.0f);
    // closePop finds the panel, and likewise the blind, by tag; no pointer to either is kept.
    panel->setTag(kTagPanel);

    Text(panel, side == 0 ? "나" : "상대", kTitleX, kTitleY, 40, kWhite, ALIGN_CENTER);
    Text(panel, HbUtil::SetDigitNumText(static_cast<int64_t>(game->money[side]), 1, 2, true, 1), kMoneyX, kMoneyY, 20,
         kMoneyColour, ALIGN_CENTER);

    drawCard(panel, player);

    const int score = player->read_game_score();
    // The multiplier is passed on beside the score, not applied to it, so the summary shows both
    // figures separately.
    const int multi = player->read_game_multi(other, game->nagari, true);
    Text(panel, summaryText(score, multi, *player), kSummaryX, kSummaryY, 20, kWhite, ALIGN_CENTER);

    // The whole screen: a touch anywhere, on the panel or beside it, slides it away.
    buttons.add(nullptr, 0, static_cast<int>(eng::Director::kDesignWidth), 0, static_cast<int>(eng::Director::kDesignHeight));

    // Touches and the back key stay ignored until the slide has ended and func_normal has run.
    panel->runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(kPanelX, kShownY)), kEaseRate),
        eng::CallFunc::create([this] { func_normal(); })));
    if (blind != nullptr) blind->runAction(eng::FadeIn::create(kSlideSeconds));
}

// Builds a row's text from read_score: the points, and in brackets what earned them where the row
// has a name for it.
std::string CLayerGameDetail::rowText(int row, const CGamePlayer& player)
{
    const CGamePlayer::KindScore read = player.read_score(row);
    const int b = read.points;
    switch (row) {
        case 0: {
            // For this row the name follows from the points alone: 1 gives "1점", 2 gives "2점(비광)",
            // 3 gives "3점(3광)". The cap at 5 turns 15 points into "15점(5광)".
            if (b < 2) return Points(b);
            if (b == 2) return WithSets(b, "비광");
            char brights[16];
            std::snprintf(brights, sizeof brights, "%d광", std::min(b, 5));
            return WithSets(b, brights);
        }
        case 1: return WithSets(b, read.sets[0] == kBirdSetDone ? "고도리" : "");
        case 2: {
            std::string sets;
            const int* done = read.sets;
            const char* names[3] = {"홍단", "청단", "초단"};
            // The names stand in the order of `sets`. Values of 3, 0 and 3 with 6 points give
            // "6점(홍단,초단)"; an unfinished set, say 2, is passed over.
            for (int i = 0; i < 3; ++i) {
                if (done[i] != kRibbonSetDone) continue;
                if (!sets.empty()) sets += ",";
                sets += names[i];
            }
            return WithSets(b, sets);
        }
        default: return Points(b);
    }
}

// A multiplier below 2 is left out. Score 7, multiplier 4 and counts 3, 1 and 0 give "7점X4배
// (3고,1흔,0뻑)".
std::string CLayerGameDetail::summaryText(int score, int multi, const CGamePlayer& player)
{
    // Five ints of 11 characters, 21 bytes of UTF-8 text and the terminator need 77 bytes at most.
    char buf[96];
    if (multi < 2)
        std::snprintf(buf, sizeof buf, "%d점 (%d고,%d흔,%d뻑)", score, player.go_count, player.shake_count,
                      player.bbuk_count);
    else
        std::snprintf(buf, sizeof buf, "%d점X%d배 (%d고,%d흔,%d뻑)", score, multi, player.go_count, player.shake_count,
                      player.bbuk_count);
    return buf;
}

void CLayerGameDetail::drawCard(eng::Node* panel, const CGamePlayer* player)
{
    if (panel == nullptr || player == nullptr) return;
    for (int r = 0; r < 4; ++r) {
        // The rows come to 642, 530, 418 and 306; each row's first line of cards lies 52 below its
        // text.
        const float y = kRowTopY - kRowStep * static_cast<float>(r);
        Text(panel, kRows[r].label, kLabelX, y, 20, kWhite, ALIGN_VCENTER);
        Text(panel, rowText(r, *player), kRowTextX, y, 20, kWhite, ALIGN_VCENTER);
        const CGamePlayer::GainCard* cards = RowCards(*player, r);
        // A negative tag marks a slot with nothing to draw. It is skipped without ending the loop,
        // and the cards after it keep the places given by their own index.
        for (int k = 0; k < kRows[r].slots; ++k)
            if (cards[k].tag >= 0) makeCard(panel, r, k, cards[k].tag);
    }
}

void CLayerGameDetail::makeCard(eng::Node* panel, int row, int k, int tag)
{
    const CGameCard* deck = CGameCard::GetInstance();
    const int pic = deck->get_pic_by_tag(tag);
    // Row 3, slot 27 is column 7 on the third line: x = 7 * 50 + 50 = 400 and y = 590 - 336 - 148
    // = 106. The 28 slots of that row thus take three lines, at 254, 180 and 106, above the
    // summary at 46.
    const float x = static_cast<float>(k % kCardsPerLine) * kCardStepX + kCardX0;
    const float y = kCardTopY - kRowStep * static_cast<float>(row) - static_cast<float>(k / kCardsPerLine) * kCardLineStep;
    panel->addChild(app->make_sprite_card(pic, x, y, kCardScale));
}

void CLayerGameDetail::func_normal()
{
    if (state == kStateOpening) state = kStateNormal;
}

bool CLayerGameDetail::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) { return buttonsTouchBegan(buttons, touch); }

void CLayerGameDetail::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // Item 0 covers the whole screen, so a press accepted in the normal state closes the panel
    // when it is released.
    if (buttonsTouchEnded(buttons) == 0) closePop();
}

void CLayerGameDetail::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

void CLayerGameDetail::onKeyReleased(eng::KeyCode key, eng::Event* event)
{
    // The same conditions as closeOnBackKey, but that would close through a plain delay, without
    // the slide.
    if (key != eng::KeyCode::Back || state != kStateNormal) return;
    app->PlayDefaultButton();
    // Stops only actions run on the layer itself; those of the panel and the blind are stopped in
    // closePop.
    stopAllActions();
    closePop();
    if (event != nullptr) event->stopPropagation();
}

void CLayerGameDetail::closePop()
{
    // Taken at once, so that a second touch or key during the slide is refused and cannot start
    // another.
    state = kStateClosed;
    eng::Node* panel = getChildByTag(kTagPanel);
    // Without a panel there is no slide whose end could call Move_Next, so the popup is finished
    // directly.
    if (panel == nullptr) {
        Move_Next();
        return;
    }
    // A move still running would pull the panel against the new one.
    panel->stopAllActions();
    panel->runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::MoveTo::create(kSlideSeconds, eng::Vec2(kPanelX, kHiddenY[side])), kEaseRate),
        eng::CallFunc::create([this] { Move_Next(); })));
    // Fades for as long as the panel slides, so both are gone when Move_Next runs.
    if (eng::Node* blind = getChildByTag(kTagBlind)) {
        blind->stopAllActions();
        blind->runAction(eng::FadeOut::create(kSlideSeconds));
    }
}

void CLayerGameDetail::Move_Next()
{
    // closePop already took the closed state to shut input during the slide, so the guard
    // against a second close is a flag of its own here.
    if (finished_) return;
    // Set before the parent is told, so that a call coming back from its handler ends at the
    // guard.
    finished_ = true;
    state = kStateClosed;
    // Nothing in this class sets closeValue, so the parent receives the initial -1 unless other
    // code has stored a value.
    if (auto* parent = dynamic_cast<CHbLayer*>(getParent()))
        parent->onClosePopupValue(closeValue);
    else
        NuriLog("CLayerGameDetail: closed without a layer to tell");
    if (getParent() != nullptr) removeFromParent(true);
}
