#include "screens/CLayerResult.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "platform/HPlatformAddon.h"
#include "rules/CGameManager.h"
#include "rules/Money.h"
#include "screens/CLayerPopMenu.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kEffectDir = "pzImage/effect/";
constexpr const char* kFont = "font/font.ttf";
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kWonColour(255, 240, 0, 255);
const eng::Color4B kLostColour(200, 190, 180, 255);

// Row buttons of each result kind (button-sheet pictures; -1 none).
constexpr int kRowButtons[4][2] = {{12, 24}, {12, -1}, {20, 21}, {20, -1}};

// Cells of "game_object.png".
constexpr eng::Rect kPanelCell(0, 0, 374, 258);
constexpr eng::Rect kSwitchOffCell(68, 258, 50, 50);
constexpr eng::Rect kSwitchOnCell(118, 258, 50, 50);
constexpr eng::Rect kNewBestCell(168, 258, 144, 68);
// The result mark of each kind in "mark_pop.png".
constexpr eng::Rect kMarkCells[4] = {
    {0, 0, 160, 160}, {160, 0, 160, 160}, {0, 160, 320, 160}, {0, 320, 320, 160}};

// The body stands between the table's two player panels, whose texts begin a few points
// beyond its edges: it is raised a little, so that its shadow falls short of the user's money
// below, and all that dances, spins and sparkles stays in the band between the amount and body
// y 423, beneath the computer's money (at body y 425). The amount, the breakdown in its place and
// the row of the score line and the detail switch sit low on the body to make that band tall
// enough for the figures; the longest breakdown (five lines) still fits between the band and
// the switch.
constexpr float kBodyLift = 8;  // also added to the screen areas of the row buttons
constexpr float kPanelX = 216, kPanelY = 260;
constexpr float kMoneyX = 187, kMoneyY = 92;           // on the money panel
constexpr float kBreakdownX = 186, kBreakdownY = 95;   // on the breakdown panel
constexpr float kScoreLineX = 216, kScoreLineY = 152;
constexpr float kSwitchX = 354, kSwitchY = 152;
constexpr int kSwitchLeft = 378, kSwitchRight = 438, kSwitchBottom = 482, kSwitchTop = 542;  // screen
// The badge lies at the band's foot to the right of the mark, clear of the amount at any width.
constexpr float kNewBestX = 372, kNewBestY = 285;
constexpr float kMarkX = 216, kMarkY = 345;
// The mark spins in to a little more than its resting size: any larger and it would cover the
// amount below it or the computer's money above it.
constexpr float kMarkPeak = 1.0f, kMarkRest = 0.9f;

// The dancing figures of a win: x of each, by kind 0 and 2, and their sheet's frames.
constexpr float kFigureY = 364;
constexpr float kFigureX[2][4] = {{38, 102, 330, 394}, {-6, 46, 386, 438}};
constexpr int kFigureWidth = 84, kFigureHeight = 116;
constexpr float kFigureFrame = 0.5f;
// The sulking character of a loss walks in from the right, beside the mark.
constexpr int kSulkCharacter = 2;
constexpr float kSulkStartX = 546, kSulkEndX = 410, kSulkY = 345, kSulkWalk = 0.3f;

// Sparkles around the mark, by kind 0 and 2, started 0.2 s apart.
constexpr float kShine[2][4][2] = {
    {{166, 377}, {274, 309}, {262, 379}, {168, 305}},
    {{106, 377}, {334, 309}, {322, 379}, {108, 305}},
};
constexpr float kShineStagger = 0.2f;

// The meteor across the screen of a win.
constexpr float kMeteorFromX = 630, kMeteorFromY = 1044, kMeteorToX = -92, kMeteorToY = 642, kMeteorTime = 1.0f;

constexpr float kNormalDelay = 0.5f;   // building to the buttons
constexpr float kPaidCloseDelay = 1.0f;
// Longer than kPaidCloseDelay, so the toast outlasts the popup; it is therefore put on the scene.
constexpr float kToastShown = 1.6f;
constexpr int kToastKindDouble = 5;    // setToast kind: the failure texts only

eng::Label* CentredText(eng::Node* parent, const std::string& text, float x, float y, float size, eng::Color4B colour)
{
    eng::Label* label = CDraw::DrawText(parent, text.c_str(), x, y, kFont, size, colour, ALIGN_CENTER);
    if (label != nullptr) label->setAlignment(eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    return label;
}

std::string Money(uint64_t value) { return HbUtil::SetDigitNumText(static_cast<int64_t>(value), 1, 2, true, 1); }

bool IsWin(int kind) { return kind == CLayerResult::kWon || kind == CLayerResult::kWonOpponentBroke; }

// Appends "name<value>unit" for every value above `floor`, separated as the breakdown panel
// wants: a line break before every fifth entry, a space before the others but the first.
struct Breakdown {
    std::string text;
    int appended = 0;
    // unit is a printf format and must take exactly one int. The counter rises before the test, so
    // the first line holds four entries and later ones five: entries 5 and 10 start new lines.
    void add(const char* name, int value, int floor, const char* unit)
    {
        // Points are added with a floor of 0, multipliers with a floor of 1, because times one
        // changes nothing.
        if (value <= floor) return;
        ++appended;
        if (appended % 5 == 0) text += "\n";
        else if (appended > 1) text += " ";
        char buf[48];
        std::snprintf(buf, sizeof buf, unit, value);
        text += name;
        text += buf;
    }
};

}  // namespace

void CLayerResult::Init_Var()
{
    game = nullptr;
    buttons.clear();
    resultKind = 0;
    newBest = false;
    showDetail = false;
    paid_ = false;
}

bool CLayerResult::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    game = CGameManager::GetInstance();
    resultKind = app->game_result;
    // Later code uses the kind as an index into tables of four. kLost is a fallback that offers
    // neither a video nor a new opponent.
    if (resultKind < kWon || resultKind > kLostPlayerBroke) {
        NuriLog("CLayerResult: unknown result kind %d, shown as a loss", resultKind);
        resultKind = kLost;
    }
    // State 2 is used up here and becomes 1, so the same record is not announced again by the next
    // popup.
    if (app->new_best_state == 2) {
        newBest = true;
        app->new_best_state = 1;
    }
    addInputListeners(true);
    state = kStateOpening;
    init_sprite_result();
    return true;
}

void CLayerResult::init_sprite_result()
{
    if (IsWin(resultKind))
        app->make_result_meteo(this, kMeteorFromX, kMeteorFromY, kMeteorToX, kMeteorToY, kMeteorTime);

    eng::Sprite* body = app->make_sprite_m_pop_default(this, -1, 0, 0, kBodyLift);
    if (body == nullptr) {
        // Only a body without a parent is not made, and this popup is its parent.
        NuriLog("CLayerResult: no body to build on");
        return;
    }
    body->setTag(kTagBody);

    eng::Texture2D* objects = draw->GetTexture(kMenuDir, "game_object.png");
    eng::Sprite* panels[2] = {};
    for (int i = 0; i < 2; ++i) {
        panels[i] = draw->createSpriteWithTexture(body, objects, kPanelCell, eng::Vec2(kPanelX, kPanelY), ALIGN_CENTER,
                                                  i == 0, 1.0f);
        panels[i]->setTag(i == 0 ? kTagMoneyPanel : kTagDetailPanel);
        panels[i]->setCascadeOpacityEnabled(true);
    }
    const std::string money = (IsWin(resultKind) ? "+" : "-") + Money(game->paid_money);
    CentredText(panels[0], money, kMoneyX, kMoneyY, 50, IsWin(resultKind) ? kWonColour : kLostColour);
    CentredText(panels[1], make_detail_score(), kBreakdownX, kBreakdownY, 16, kWhite);

    CentredText(body, make_score_line(), kScoreLineX, kScoreLineY, 22, kWhite);

    eng::Sprite* detailSwitch =
        draw->createSpriteWithTexture(body, objects, kSwitchOffCell, eng::Vec2(kSwitchX, kSwitchY), ALIGN_CENTER, true, 1.0f);
    detailSwitch->setTag(kTagDetailSwitch);
    buttons.add(detailSwitch, kSwitchLeft, kSwitchRight, kSwitchBottom, kSwitchTop);

    app->make_popup_button(body, buttons, kRowButtons[resultKind][0], kRowButtons[resultKind][1], 0,
                           static_cast<int>(kBodyLift));

    make_result_char();

    eng::Sprite* badge =
        draw->createSpriteWithTexture(body, objects, kNewBestCell, eng::Vec2(kNewBestX, kNewBestY), ALIGN_CENTER, newBest, 1.0f);
    badge->setTag(kTagNewBest);

    make_result_mark();
    play_result_eff();
    draw->delay_and_callfunc(this, kNormalDelay, [this] { procNormal(); });
}

// A multiplier below 2 is left out: 7 points give "7점x" and the stake, and with a multiplier of 4
// "7점x4배x" and the stake.
std::string CLayerResult::make_score_line() const
{
    char buf[96];
    const std::string stake = Money(game->stake);
    if (game->win_multi < 2)
        std::snprintf(buf, sizeof buf, "%d점x%s", game->win_score, stake.c_str());
    else
        std::snprintf(buf, sizeof buf, "%d점x%d배x%s", game->win_score, game->win_multi, stake.c_str());
    return buf;
}

// Points and multipliers go through separate Breakdowns, so the line breaks of the second start
// counting afresh. With all nine point entries the first block has lines of four and five; all
// eight multipliers give two lines of four.
std::string CLayerResult::make_detail_score() const
{
    Breakdown parts;
    parts.add("광", game->win_score_kwang, 0, "%d점");
    parts.add("열", game->win_score_ten, 0, "%d점");
    parts.add("띠", game->win_score_line, 0, "%d점");
    parts.add("피", game->win_score_pi, 0, "%d점");
    parts.add("홍단", game->win_hongdan, 0, "%d점");
    parts.add("청단", game->win_cheongdan, 0, "%d점");
    parts.add("초단", game->win_chodan, 0, "%d점");
    parts.add("고도리", game->win_godori, 0, "%d점");
    parts.add("고", game->win_go_count, 0, "%d점");
    std::string text = parts.text;
    // Without any points the multipliers start at the top, with no empty lines before them.
    if (parts.appended > 0) text += "\n\n";

    Breakdown multis;
    multis.add("고", game->multi_go, 1, "%d배 ");
    multis.add("광박", game->multi_gwangbak, 1, "%d배 ");
    multis.add("멍박", game->multi_meongbak, 1, "%d배 ");
    multis.add("피박", game->multi_pibak, 1, "%d배 ");
    multis.add("고박", game->multi_gobak, 1, "%d배 ");
    multis.add("흔들기", game->multi_shake, 1, "%d배 ");
    multis.add("나가리", game->multi_nagari, 1, "%d배 ");
    multis.add("대통령", game->multi_president, 1, "%d배 ");
    return text + multis.text;
}

// A loss gets one figure that slides 136 to the left in 0.3 s; a win gets four, each animated in
// place. kWon uses set 0 of sheet and positions, the other win set 1.
void CLayerResult::make_result_char()
{
    auto* body = getChildByTag<eng::Sprite>(kTagBody);
    if (body == nullptr) return;
    if (!IsWin(resultKind)) {
        if (eng::Sprite* sulk = app->make_char_eff(body, kSulkCharacter, kSulkStartX, kSulkY))
            sulk->runAction(eng::MoveTo::create(kSulkWalk, eng::Vec2(kSulkEndX, kSulkY)));
        return;
    }
    const int set = resultKind == kWon ? 0 : 1;
    char file[32];
    std::snprintf(file, sizeof file, "eff_cha_%d.png", set);
    eng::Texture2D* sheet = draw->GetTexture(kEffectDir, file);
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* figure = draw->makeDefaultSprite(body, kFigureX[set][i], kFigureY, true, -1, -1);
        if (figure == nullptr || sheet == nullptr) continue;
        figure->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Each figure has its own row of the sheet: the offset is 0, 116, 232 and 348.
        figure->runAction(draw->eff_make_animate(sheet, 2, kFigureWidth, kFigureHeight, 2, 0, kFigureFrame, 0,
                                                 kFigureHeight * i));
    }
}

void CLayerResult::make_result_mark()
{
    auto* body = getChildByTag<eng::Sprite>(kTagBody);
    if (body == nullptr) return;
    eng::Sprite* mark = draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "mark_pop.png"),
                                                      kMarkCells[resultKind], eng::Vec2(kMarkX, kMarkY), ALIGN_CENTER,
                                                      false, 1.0f);
    mark->setScale(0);
    // The round marks spin in the plane; the wide banners of kinds 2 and 3 turn about their
    // upright axis instead, as a spin would sweep their ends across the amount and the table.
    const bool wide = kMarkCells[resultKind].size.width > kMarkCells[resultKind].size.height;
    std::unique_ptr<eng::Action> turn;
    if (wide) turn = eng::OrbitCamera::create(0.5, 1, 0, 0, 360, 0, 0);
    else turn = eng::RotateBy::create(0.5, 360);
    mark->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.1), eng::Show::create(),
        eng::Spawn::create(eng::ScaleTo::create(0.5, kMarkPeak), std::move(turn)),
        eng::ScaleTo::create(0.3, kMarkRest), eng::CallFunc::create([this] { make_shine(); })));
}

void CLayerResult::make_shine()
{
    // The mark's sequence calls this after a loss as well, so losses are turned away here.
    if (!IsWin(resultKind)) return;
    auto* body = getChildByTag<eng::Sprite>(kTagBody);
    if (body == nullptr) return;
    const int set = resultKind == kWon ? 0 : 1;
    eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "shine.png");
    for (int i = 0; i < 4; ++i) {
        eng::Sprite* shine = draw->createSpriteWithTexture(body, sheet, eng::Rect(0, 0, 64, 64),
                                                           eng::Vec2(kShine[set][i][0], kShine[set][i][1]),
                                                           ALIGN_CENTER, true, 1.0f);
        shine->setScale(0);
        // Each sparkle starts at size 0 and is given its own delay: 0, 0.2, 0.4 and 0.6 s.
        app->make_ani_shine(shine, kShineStagger * static_cast<float>(i));
    }
}

void CLayerResult::play_result_eff()
{
    // The short sting first, then the longer tune under it.
    switch (resultKind) {
        case kWon: app->PlayEff(66); app->PlayEff(65); break;
        case kLost: app->PlayEff(63); app->PlayEff(62); break;
        case kWonOpponentBroke: app->PlayEff(60); app->PlayEff(59); break;
        default: app->PlayEff(61); break;
    }
    if (newBest) app->PlayEff(64);
}

void CLayerResult::procNormal()
{
    if (state == kStateOpening) state = kStateNormal;
}

bool CLayerResult::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) { return buttonsTouchBegan(buttons, touch); }

void CLayerResult::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    switch (buttonsTouchEnded(buttons)) {
        case 0: checkDetail(); break;
        case 1: checkNext(1); break;
        case 2:
            // Item 2 means the video offer after kWon but a new opponent after kWonOpponentBroke;
            // the losses register no such button.
            if (resultKind == kWon) openVideo();
            else checkNext(2);
            break;
        default: break;
    }
}

void CLayerResult::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

void CLayerResult::onKeyReleased(eng::KeyCode key, eng::Event* event)
{
    // Back does not close this popup: in the normal state the key is stopped here, and in other
    // states it is passed on, for example while the offer is open.
    if (key == eng::KeyCode::Back && state == kStateNormal && event != nullptr) event->stopPropagation();
}

void CLayerResult::checkDetail()
{
    showDetail = !showDetail;
    auto* body = getChildByTag<eng::Sprite>(kTagBody);
    if (body == nullptr) return;
    if (eng::Node* money = body->getChildByTag(kTagMoneyPanel)) money->setVisible(!showDetail);
    if (eng::Node* detail = body->getChildByTag(kTagDetailPanel)) detail->setVisible(showDetail);
    // The badge overlaps the right edge of the panel and would cover part of the breakdown, so it
    // comes and goes with the money panel. Without a new best it must stay hidden.
    if (newBest)
        if (eng::Node* badge = body->getChildByTag(kTagNewBest)) badge->setVisible(!showDetail);
    if (auto* sw = body->getChildByTag<eng::Sprite>(kTagDetailSwitch))
        sw->setTextureRect(showDetail ? kSwitchOnCell : kSwitchOffCell);
}

// The button matters only after kWonOpponentBroke, where 2 asks for a new opponent and 1 leaves.
// The answer is stored before Move_Next because finishPopup is not given a value.
void CLayerResult::checkNext(int button)
{
    if (resultKind == kWonOpponentBroke)
        closeValue = button == 2 ? kNewOpponent : kLeaveTable;
    else if (resultKind == kLostPlayerBroke)
        closeValue = kLeaveTable;
    else
        closeValue = kNextGame;
    Move_Next();
}

void CLayerResult::Move_Next() { finishPopup(true); }

void CLayerResult::openVideo()
{
    app->pop_menu_kind = CLayerPopMenu::kDoubleWin;
    if (openPopup(std::make_unique<CLayerPopMenu>(), kTagOffer, kStateOffer) == nullptr) {
        NuriLog("CLayerResult: the double-winnings offer could not open");
        // With no offer open, no close value would come back to reset the state, so it is reset
        // here.
        state = kStateNormal;
    }
}

void CLayerResult::onClosePopupValue(int value)
{
    // 1 is the offer's button; 0, from its close mark or the back key, gives the result's own
    // buttons back.
    if (value == 1 && state == kStateOffer) {
        // Set before the call, since onSendIntValue ignores a result in another state.
        state = kStateWaitingVideo;
        HPlatformAddon::ShowVideoAD(kVideoKind);
        return;
    }
    state = kStateNormal;
}

void CLayerResult::onSendIntValue(int value)
{
    // Only the video this popup started is answered. A stray code while the offer is open, or
    // a repeated success while the paid popup is closing, changes nothing: it must neither
    // reopen the buttons of a closing popup nor pay again.
    if (state != kStateWaitingVideo) {
        NuriLog("CLayerResult: video result %d in state %d ignored", value, state);
        return;
    }
    if (value != 0) {
        app->setToast(value, kToastKindDouble);
        openVideo();
        return;
    }
    auto* payer = dynamic_cast<DoubleWinningsPayer*>(getParent());
    if (payer == nullptr) NuriLog("CLayerResult: no table scene to pay the doubled winnings");
    const uint64_t paid = paid_ || payer == nullptr ? 0 : payer->payDoubleWinnings();
    if (paid == 0) {
        NuriLog("CLayerResult: the winnings of this game cannot be doubled (again)");
        state = kStateNormal;
        return;
    }
    paid_ = true;
    app->money = AddMoney(app->money, paid);
    app->Save();

    char text[96];
    std::snprintf(text, sizeof text, "%s 획득!", Money(paid).c_str());
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        app->showImgToast(scene, text, kToastShown, 0);
    if (auto* parent = dynamic_cast<CHbLayer*>(getParent())) parent->onSendIntValue(kMoneyChanged);
    closePopup(kDoubledNextGame, kPaidCloseDelay);
}
