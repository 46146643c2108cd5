/*
 * Builds one decision popup from the pending kind in the game object, shows it with an opening
 * animation and reports a single answer to its parent. The kind and a default answer are copied at
 * init, then a builder chosen by the kind adds cards, text and buttons to the body. From there
 * either a released button or a timer started by the builder leads to Move_Next, the one exit,
 * which calls the parent's listener and detaches the popup. The state runs from opening through
 * normal to closed, with a closing step when a button was used.
 */
#include "table/CLayerPopGame.h"

#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "rules/CGameManager.h"

namespace {

constexpr const char* kFont = "font/font.ttf";
const eng::Color4B kWhite(255, 255, 255, 255);

// Title strip of each kind (pop_kind 5..11), -1 for a kind this popup does not know.
constexpr int kFirstKind = POP_GO;
constexpr int kLastKind = POP_PRESIDENT_CONTINUE;
// Entries follow the numeric order of the kinds, so kind 5 takes the first (13) and kind 11 the
// last (12). A kind added at the end needs its own entry here: the array would grow by itself and
// fill the gap with 0, which counts as a valid title.
constexpr int kTitleByKind[kLastKind - kFirstKind + 1] = {13, 8, 10, 11, 7, 9, 12};

constexpr int kButtonStop = 13;
constexpr int kButtonPlayOn = 9;
constexpr int kButtonAnimal = 10;
constexpr int kButtonDoublePi = 11;
// The go buttons "1고".."9고" are cells 0..8, by the go count so far.
constexpr int kLastGoButton = 8;

constexpr int kSoundGoStop = 58;  // eff_popup_gostop.mp3
constexpr int kSoundPopup = 57;   // eff_popup.mp3

// The body starts small and grows to full size while opening.
constexpr float kOpeningScale = 0.5f;

// Cards on the body, in its coordinates.
constexpr float kCardRowY = 190;
constexpr float kPresidentCardX[4] = {66, 166, 266, 366};
constexpr float kShakeCardX[3] = {108, 216, 324};
constexpr float kSelectCardX0 = 144, kSelectCardStep = 144;
constexpr float kSelectScale = 1.2f, kSelectPressedScale = 1.1f;
// A choice card's touch area on the screen: x from its body x + 4 to + 104, y 462..622.
constexpr int kSelectHitLeft = 4, kSelectHitRight = 104, kSelectHitBottom = 462, kSelectHitTop = 622;
constexpr float kCupX = 216, kCupY = 230;

// The shake: three swings of 15 points, then a short rest before the popup closes.
constexpr float kShakeOffset = 15, kShakeSwing = 0.15f, kShakeRest = 0.5f;
constexpr int kShakeSwings = 3;

// The range is checked before the subtraction, so a kind outside 5..11 never indexes the table.
int TitleFor(int kind)
{
    return kind >= kFirstKind && kind <= kLastKind ? kTitleByKind[kind - kFirstKind] : -1;
}

eng::Label* CentredText(eng::Node* parent, const std::string& text, float x, float y, float size)
{
    eng::Label* label = CDraw::DrawText(parent, text.c_str(), x, y, kFont, size, kWhite, ALIGN_CENTER);
    if (label != nullptr) label->setAlignment(eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    return label;
}

}  // namespace

bool CLayerPopGame::init()
{
    if (!eng::Layer::init()) return false;
    body = nullptr;
    kind = 0;
    game = CGameManager::GetInstance();

    // No blind: the table stays in sight while the player decides.
    addInputListeners(true);

    kind = game->pop_kind;
    // Read before the builders run, because the shake replaces it with 0 while the president
    // popups hand it back unchanged.
    answer = game->pop_result;
    buttons.clear();

    const int title = TitleFor(kind);
    if (title < 0) NuriLog("CLayerPopGame: unknown popup kind %d, it closes by itself", kind);
    body = app->make_sprite_m_pop_default(this, title, 0, 0, 0);

    switch (kind) {
        case POP_GO: init_sprite_gostop(); break;
        case POP_PRESIDENT:
        case POP_PRESIDENT_BADAK: init_sprite_president(); break;
        case POP_SHAKE: init_sprite_shake(); break;
        case POP_DOUBLE_PI: init_sprite_double_pi(); break;
        case POP_SELECT: init_sprite_select_card(); break;
        case POP_PRESIDENT_CONTINUE: init_sprite_continue_question(); break;
        // The close has to be delayed: init runs before the popup is added to its parent, so
        // calling Move_Next directly from here would find no listener and the answer would be
        // lost.
        default:
            // Nothing to decide: hand back to the scene at once, so the game goes on.
            draw->delay_and_callfunc(this, kCloseDelay, [this] { Move_Next(); });
            break;
    }

    // Scaled after the builders have added their children, which are placed in full-size body
    // coordinates and grow together with it.
    if (body != nullptr) body->setScale(kOpeningScale);
    app->make_open_ani_m_pop(body, [this] { openDone(); });
    app->PlayEff(kind == POP_GO ? kSoundGoStop : kSoundPopup);
    state = kStateOpening;
    return true;
}

void CLayerPopGame::openDone()
{
    // A timed kind may already have closed (state 3) before its opening ended.
    if (state == kStateOpening) state = kStateNormal;
}

void CLayerPopGame::make_sprite_get_money(uint64_t money)
{
    // Without a body only the texts are dropped; the calling builder still goes on to register its
    // buttons.
    if (body == nullptr) return;
    CentredText(body, "스톱 시", 216, 268, 22);
    const std::string amount = "+" + HbUtil::SetDigitNumText(static_cast<int64_t>(money), 1, 2, true, 1);
    CentredText(body, amount, 216, 224, 40);
}

void CLayerPopGame::init_sprite_gostop()
{
    make_sprite_get_money(game->win_money);
    // The count selects the label of the right button: 0 shows cell 0, "1고", and 8 shows cell 8,
    // "9고". Anything outside is logged and clamped, so 12 would also show "9고" rather than a
    // picture from another button.
    int go = game->pop_args[0];
    if (go < 0 || go > kLastGoButton) {
        NuriLog("CLayerPopGame: go count %d has no button, showing %d", go, go < 0 ? 0 : kLastGoButton);
        go = go < 0 ? 0 : kLastGoButton;
    }
    app->make_popup_button(body, buttons, kButtonStop, go, 0, 0);
}

void CLayerPopGame::init_sprite_continue_question()
{
    // The score is widened before the multiplication, so the product is formed in 64 bits.
    const uint64_t money = static_cast<uint64_t>(game->getEventScore(POP_PRESIDENT_CONTINUE)) * game->stake;
    make_sprite_get_money(money);
    app->make_popup_button(body, buttons, kButtonStop, kButtonPlayOn, 0, 0);
}

void CLayerPopGame::init_sprite_double_pi()
{
    if (body != nullptr) body->addChild(app->make_sprite_card(PIC_CUP, kCupX, kCupY, 1.0f));
    app->make_popup_button(body, buttons, kButtonAnimal, kButtonDoublePi, 0, 0);
}

void CLayerPopGame::init_sprite_select_card()
{
    for (int i = 0; i < 2; ++i) {
        // The first card stands at x 144 with a touch area of 148..248, the second at 288 with
        // 292..392, so the areas never overlap. The order of registration gives the answer: 0 for
        // the first card, 1 for the second.
        const float x = kSelectCardX0 + kSelectCardStep * static_cast<float>(i);
        eng::Sprite* card = nullptr;
        if (body != nullptr) card = body->addChild(app->make_sprite_card(game->pop_args[i], x, kCardRowY, kSelectScale));
        const int left = static_cast<int>(x) + kSelectHitLeft;
        // The card rests at 1.2 instead of full size, so the item's normal scale must be set to
        // match, next to the 1.1 used while pressed.
        if (S_SELECT_ITEM* it = buttons.add(card, left, static_cast<int>(x) + kSelectHitRight, kSelectHitBottom,
                                            kSelectHitTop, kSelectPressedScale))
            it->scaleNormal = kSelectScale;
    }
}

void CLayerPopGame::init_sprite_president()
{
    // Months count from 0 and own four consecutive cards each: month 2 shows cards 8 to 11, and
    // month 11 ends at card 47.
    const int month = game->pop_args[0];
    if (month < 0 || month > 11) NuriLog("CLayerPopGame: president of month %d, no cards shown", month);
    else if (body != nullptr)
        for (int i = 0; i < 4; ++i)
            body->addChild(app->make_sprite_card(month * 4 + i, kPresidentCardX[i], kCardRowY, 1.0f));
    // Started even when the month was out of range, so a popup without cards still closes and the
    // game gets its answer.
    draw->delay_and_callfunc(this, kPresidentShown, [this] { Move_Next(); });
}

void CLayerPopGame::init_sprite_shake()
{
    answer = 0;
    // One container carries all three cards, so a single action shakes them together while the
    // body keeps its own opening animation.
    eng::Sprite* box = draw->makeDefaultSprite(body != nullptr ? body : static_cast<eng::Node*>(this), 0, 0, true, -1, -1);
    if (box == nullptr) return;
    for (int i = 0; i < 3; ++i) box->addChild(app->make_sprite_card(game->pop_args[i], kShakeCardX[i], kCardRowY, 1.0f));
    // Each swing goes 15 points right and the same distance back, so repeating it leaves no drift.
    // Three swings of 0.3 s plus the 0.5 s rest bring Move_Next after about 1.4 s.
    auto swing = eng::Sequence::create(eng::MoveBy::create(kShakeSwing, eng::Vec2(kShakeOffset, 0)),
                                       eng::MoveBy::create(kShakeSwing, eng::Vec2(-kShakeOffset, 0)));
    box->runAction(eng::Sequence::create(eng::Repeat::create(std::move(swing), kShakeSwings),
                                         eng::DelayTime::create(kShakeRest),
                                         eng::CallFunc::create([this] { Move_Next(); })));
}

bool CLayerPopGame::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/)
{
    return buttonsTouchBegan(buttons, touch);
}

void CLayerPopGame::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // A negative index means no button was completed, and the popup stays open for another try.
    // Otherwise the index itself is the answer, so the order in which a builder registers its
    // buttons is part of the contract with the scene.
    const int i = buttonsTouchEnded(buttons);
    if (i < 0) return;
    answer = i;
    state = kStateClosing;
    draw->delay_and_callfunc(this, kCloseDelay, [this] { Move_Next(); });
}

void CLayerPopGame::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    buttonsTouchCancelled(buttons);
}

void CLayerPopGame::onKeyReleased(eng::KeyCode key, eng::Event* event)
{
    // Stopping the event keeps the back key from reaching listeners further down, such as one that
    // would leave the table in the middle of a decision.
    if (key == eng::KeyCode::Back && state == kStateNormal && event != nullptr) event->stopPropagation();
}

void CLayerPopGame::Move_Next()
{
    // Set before the listener is called, so a call back into this method from the handler, or a
    // timer firing later, returns at once.
    if (closed_) return;
    closed_ = true;
    state = kStateClosed;
    eng::Node* parent = getParent();
    // The parent is known only as a node, so the cast finds out at run time whether it can take an
    // answer; if not, the popup logs that and still removes itself.
    if (auto* listener = dynamic_cast<GamePopupListener*>(parent))
        listener->onGamePopupAnswer(answer);
    else
        NuriLog("CLayerPopGame: kind %d closed without a table scene to answer", kind);
    // The scene's handler may already have taken this popup away.
    if (getParent() != nullptr) removeFromParent(true);
}
