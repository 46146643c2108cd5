#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/S_SELECT_MENU.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Repeat.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "rules/Random.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
constexpr const char* kGameDir = "pzImage/game/";
constexpr const char* kEffectDir = "pzImage/effect/";
constexpr const char* kFont = "font/font.ttf";

// Popup bodies by background index: sheet, cell size, the body's centre y on the screen and
// the title strip's y on the body.
struct PopBody {
    const char* file;
    float width, height;
    float centreY;
    float titleY;
};
// The tall body (4) keeps the large body's bottom edge and everything on it in place, and
// grows upwards by one row of switches: its title sits that much higher.
constexpr PopBody kPopBodies[] = {
    {"m_pop_back.png", 432, 420, 562, 366},
    {"m_pop_back_1.png", 432, 420, 562, 366},
    {"noti_pop_back.png", 296, 200, 566, 366},
    {"noti_pop_back.png", 296, 200, 476, 366},
    {"m_pop_back_2.png", 432, 500, 602, 446},
};
constexpr int kPopBodyCount = static_cast<int>(std::size(kPopBodies));

// Title strips: 432 x 56, fourteen to a column; the sheet holds titles 0..14.
constexpr int kTitleWidth = 432;
constexpr int kTitleHeight = 56;
constexpr int kTitlesPerColumn = 14;
constexpr int kTitleCount = 15;
constexpr float kTitleX = 216;  // on the body, near its top edge

// Buttons: 146 x 80, six to a row; the sheet holds buttons 0..24.
constexpr int kButtonWidth = 146;
constexpr int kButtonHeight = 80;
constexpr int kButtonsPerRow = 6;
constexpr int kButtonCount = 25;

// The row of a standard popup, in the body's coordinates, and its touch areas: a button at body
// x is hit from dx + x - 20 over 148, and from dy + 384 to dy + 464, which is where the buttons
// of a 432 x 420 body at the same dx, dy lie on the screen.
constexpr float kButtonRowY = 72;
constexpr float kSingleButtonX = 216;
// Each lies 86 from 216, the middle of a 432-wide body, so the pair is centred like the single
// button.
constexpr float kPairButtonX[2] = {130, 302};
constexpr int kHitLeftOffset = -20;
constexpr int kHitWidth = 148;
// A 420-high body centred at y 562 has its bottom edge at 352, which puts the button row at 352 +
// 72 = 424, midway between 384 and 464.
constexpr int kHitBottom = 384;
constexpr int kHitTop = 464;
constexpr float kButtonPressedScale = 0.9f;

// The card atlas: 98 x 144 cells; faces 0..47 on an 8-column grid, the bonus faces 48..50 down
// the ninth column, the back at its bottom.
constexpr int kCardWidth = 98;
constexpr int kCardHeight = 144;
constexpr int kCardsPerRow = 8;
constexpr int kMonthCards = 48;
constexpr int kLastPic = 50;
// Eight columns of 98 end at 784, so this value has to follow any change of the card width or the
// cards per row.
constexpr int kBonusColumnX = 784;
// This is 5 x 144, level with the sixth and last row of the 48-card grid.
constexpr int kCardBackY = 720;

// Character sheets: two 120 x 144 frames a row, four rows of variants.
constexpr int kCharWidth = 120;
constexpr int kCharHeight = 144;
constexpr int kCharVariants = 4;
constexpr float kCharFrameDelay = 0.2f;

constexpr float kToastX = 270, kToastY = 240;
constexpr int kToastZOrder = 1000;
constexpr float kToastFade = 0.2f;
constexpr float kToastShown = 1.6f;
constexpr float kToastRequestDelay = 0.15f;

constexpr float kShineStep = 0.2f;
constexpr float kShineCycleRest = 2.0f;  // wait d before and 2 - d after the two steps

// Toast messages by rewarded-video result and reward kind; kind -1 matches any kind.
struct ToastText {
    int value;
    int kind;
    const char* text;
};
constexpr ToastText kToastTexts[] = {
    {100, -1, "네트워크 연결을 확인하세요."},
    {10, -1, "동영상을 불러오지 못했습니다."},
    {1, -1, "동영상 시청을 취소했습니다."},
    {0, 2, "광고 제거 성공!"},
    {0, 3, "무료 충전 성공! 10만냥 지급 완료!"},
};

// The first matching row wins. Value 100 matches whatever the kind, while value 0 with kind 1 has
// no row and gives null.
const char* ToastTextFor(int value, int kind)
{
    for (const ToastText& t : kToastTexts)
        if (t.value == value && (t.kind < 0 || t.kind == kind)) return t.text;
    return nullptr;
}

// Picture 13 is column 5, row 1, so its cell starts at x 490, y 144; picture 49 starts at x 784, y
// 144. A number outside 0..50 gets the back, with a log line each time.
eng::Rect CardCell(int pic)
{
    if (pic >= 0 && pic < kMonthCards)
        return eng::Rect(static_cast<float>(kCardWidth * (pic % kCardsPerRow)),
                         static_cast<float>(kCardHeight * (pic / kCardsPerRow)), kCardWidth, kCardHeight);
    if (pic >= kMonthCards && pic <= kLastPic)
        return eng::Rect(kBonusColumnX, static_cast<float>(kCardHeight * (pic - kMonthCards)), kCardWidth,
                         kCardHeight);
    NuriLog("AppManager: no card picture %d, showing the card back", pic);
    return eng::Rect(kBonusColumnX, kCardBackY, kCardWidth, kCardHeight);
}

eng::Scene* RunningScene() { return eng::Director::getInstance()->getRunningScene(); }

}  // namespace

eng::Sprite* AppManager::make_sprite_m_pop_default(eng::Node* parent, int title, int back, float dx, float dy)
{
    if (back < 0 || back >= kPopBodyCount) {
        NuriLog("AppManager: no popup body %d, using the large body", back);
        back = 0;
    }
    const PopBody& b = kPopBodies[back];
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* body = draw->createSpriteWithTexture(parent, draw->GetTexture(kMenuDir, b.file),
                                                      eng::Rect(0, 0, b.width, b.height),
                                                      eng::Vec2(270 + dx, b.centreY + dy), ALIGN_CENTER, true, 1.0f);
    if (body == nullptr || title < 0) return body;
    if (title >= kTitleCount) {
        NuriLog("AppManager: no popup title %d, the body goes without one", title);
        return body;
    }
    const eng::Rect cell(static_cast<float>(title / kTitlesPerColumn * kTitleWidth),
                         static_cast<float>(title % kTitlesPerColumn * kTitleHeight), kTitleWidth, kTitleHeight);
    draw->createSpriteWithTexture(body, draw->GetTexture(kMenuDir, "pop_title.png"), cell,
                                  eng::Vec2(kTitleX, b.titleY), ALIGN_CENTER, true, 1.0f);
    return body;
}

// Scales from whatever size the sprite has now up to 1 in 0.2 seconds, so the caller sets the
// starting scale. The callback follows as the next step of the sequence.
void AppManager::make_open_ani_m_pop(eng::Sprite* sprite, std::function<void()> done)
{
    if (sprite == nullptr) {
        // Without a body there is nothing to animate, but the popup must still leave its
        // opening state, or it would never take input.
        NuriLog("AppManager: popup opening without a body");
        // Here the callback runs inside this call instead of 0.2 seconds later, so the caller's
        // own state must be ready beforehand.
        if (done) done();
        return;
    }
    sprite->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2, 1.0f), eng::CallFunc::create(std::move(done))));
}

eng::Sprite* AppManager::make_default_button(eng::Node* parent, int button, float x, float y)
{
    CDraw* draw = CDraw::GetInstance();
    // A bad id leaves the sheet null and the cell empty, but the sprite is still requested, so
    // make_popup_button adds the same number of table entries in the same order.
    eng::Texture2D* sheet = nullptr;
    eng::Rect cell;
    if (button >= 0 && button < kButtonCount) {
        sheet = draw->GetTexture(kMenuDir, "btn_1.png");
        // Buttons run along a row first, unlike the titles: button 13 is column 1, row 2, so its
        // cell starts at x 146, y 160.
        cell = eng::Rect(static_cast<float>(button % kButtonsPerRow * kButtonWidth),
                         static_cast<float>(button / kButtonsPerRow * kButtonHeight), kButtonWidth, kButtonHeight);
    } else {
        NuriLog("AppManager: no button %d, an empty sprite stands in", button);
    }
    return draw->createSpriteWithTexture(parent, sheet, cell, eng::Vec2(x, y), ALIGN_CENTER, true, 1.0f);
}

// Entries join the table in the order b1, b2. A negative b1 means no buttons at all, even if b2 is
// valid; a negative b2 means one centred button.
void AppManager::make_popup_button(eng::Node* body, S_SELECT_MENU& table, int b1, int b2, int dx, int dy)
{
    if (b1 < 0) return;
    if (body == nullptr) {
        NuriLog("AppManager: popup buttons %d, %d without a body", b1, b2);
        return;
    }
    const int ids[2] = {b1, b2};
    const int n = b2 < 0 ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        const float x = n == 1 ? kSingleButtonX : kPairButtonX[i];
        eng::Sprite* button = make_default_button(body, ids[i], x, kButtonRowY);
        // With dx 0 a single button is hit from 216 - 20 = 196 to 344, centred on 270 like the
        // body. A pair gets 110..258 and 282..430, which do not overlap.
        const int left = dx + static_cast<int>(x) + kHitLeftOffset;
        table.add(button, left, left + kHitWidth, dy + kHitBottom, dy + kHitTop, kButtonPressedScale);
    }
}

// The card belongs to the caller until it is handed to a parent; letting the pointer go destroys
// it.
std::unique_ptr<eng::Sprite> AppManager::make_sprite_card(int pic, float x, float y, float scale)
{
    std::unique_ptr<eng::Sprite> card;
    // Without the atlas an empty sprite takes the card's place, so the caller still has a node to
    // position and move.
    if (eng::Texture2D* atlas = CDraw::GetInstance()->GetTexture(kGameDir, "game_card.png"))
        card = eng::Sprite::createWithTexture(atlas, CardCell(pic));
    else
        card = eng::Sprite::create();
    card->setAnchorPoint(CDraw::getAnchorPoint(ALIGN_CENTER));
    if (scale != 1.0f) card->setScale(scale);
    card->setPosition(x, y);
    return card;
}

eng::Sprite* AppManager::make_char_eff(eng::Node* parent, int character, float x, float y)
{
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* holder = draw->makeDefaultSprite(parent, x, y, true, 0, -1);
    if (holder == nullptr) return nullptr;
    holder->setAnchorPoint(CDraw::getAnchorPoint(ALIGN_CENTER));
    char file[32];
    std::snprintf(file, sizeof file, "eff_cha_%d.png", character);
    eng::Texture2D* sheet = draw->GetTexture(kEffectDir, file);
    if (sheet == nullptr) return holder;
    Random::setSeed(Clock::Now());
    const int row = Random::below(kCharVariants);
    holder->runAction(draw->eff_make_animate(sheet, 2, kCharWidth, kCharHeight, 2, 0, kCharFrameDelay, 0,
                                             kCharHeight * row));
    return holder;
}

// The plate lasts delay + 0.2 + shown + 0.2 seconds and then removes itself, so no pointer is
// returned. For onToast that is 0 + 0.2 + 1.6 + 0.2 = 2 seconds.
void AppManager::showImgToast(eng::Node* parent, const std::string& text, float shown, float delay)
{
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* plate = draw->createSpriteWithTexture(parent, draw->GetTexture(kMenuDir, "toast.png"),
                                                       eng::Rect(0, 0, 440, 84), ALIGN_CENTER, -1, kToastZOrder,
                                                       false, 1.0f);
    if (plate == nullptr) return;
    plate->setPosition(kToastX, kToastY);
    plate->setOpacity(0);
    // Lets the text fade together with the plate; otherwise the label would keep its own full
    // opacity.
    plate->setCascadeOpacityEnabled(true);
    if (eng::Label* label =
            CDraw::DrawText(plate, text.c_str(), 220, 42, kFont, 18, eng::Color4B(255, 255, 255, 255), ALIGN_CENTER)) {
        // A fixed box, so that a text of two short lines stays centred on the plate.
        label->setDimensions(420, 48);
        label->setAlignment(eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    }
    // Show has to precede the fade, since a hidden node stays unseen at any opacity. RemoveSelf
    // must stay last, and negative times are raised to 0.
    plate->runAction(eng::Sequence::create(eng::DelayTime::create(std::max(0.0f, delay)), eng::Show::create(),
                                           eng::FadeIn::create(kToastFade),
                                           eng::DelayTime::create(std::max(0.0f, shown)),
                                           eng::FadeOut::create(kToastFade), eng::RemoveSelf::create()));
}

void AppManager::setToast(int value, int kind)
{
    eng::Scene* scene = RunningScene();
    if (scene == nullptr) {
        NuriLog("AppManager: toast %d/%d asked without a running scene", value, kind);
        return;
    }
    // Scheduled on the scene, so a toast asked for just before a scene change goes with the old
    // scene instead of appearing over the new one.
    CDraw::GetInstance()->delay_and_callfunc(scene, kToastRequestDelay, [this, value, kind] { onToast(value, kind); });
}

void AppManager::onToast(int value, int kind)
{
    const char* text = ToastTextFor(value, kind);
    if (text == nullptr) return;
    // The scene is fetched again here because setToast passes on only the two numbers.
    eng::Scene* scene = RunningScene();
    if (scene == nullptr) {
        NuriLog("AppManager: toast \"%s\" without a running scene", text);
        return;
    }
    showImgToast(scene, text, kToastShown, 0);
}

void AppManager::make_ani_shine(eng::Sprite* sprite, float delay)
{
    if (sprite == nullptr) {
        NuriLog("AppManager: shine without a sprite");
        return;
    }
    if (!(delay >= 0 && delay <= kShineCycleRest)) {
        NuriLog("AppManager: shine delay %g outside 0..2, clamped", static_cast<double>(delay));
        delay = std::clamp(delay >= 0 ? delay : 0.0f, 0.0f, kShineCycleRest);
    }
    auto cycle = eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::FadeIn::create(kShineStep), eng::ScaleTo::create(kShineStep, 1.0f)),
        eng::Spawn::create(eng::FadeOut::create(kShineStep), eng::ScaleTo::create(kShineStep, 0.0f)),
        eng::DelayTime::create(kShineCycleRest - delay));
    sprite->runAction(eng::RepeatForever::create(std::move(cycle)))->setAmbient(true);
}

// Moving and growing to double size share one duration, so they end together. Nothing here removes
// the meteor afterwards; that is left to the caller, who must also expect null.
eng::Sprite* AppManager::make_result_meteo(eng::Node* parent, float startX, float startY, float endX, float endY,
                                           float duration)
{
    CDraw* draw = CDraw::GetInstance();
    eng::Sprite* meteor = draw->createSpriteWithTexture(parent, draw->GetTexture(kMenuDir, "meteor.png"),
                                                        eng::Rect(0, 0, 184, 114), eng::Vec2(startX, startY),
                                                        ALIGN_CENTER, true, 1.0f);
    if (meteor == nullptr) return nullptr;
    meteor->runAction(eng::Spawn::create(eng::MoveTo::create(duration, eng::Vec2(endX, endY)),
                                         eng::ScaleTo::create(duration, 2.0f)));
    return meteor;
}
