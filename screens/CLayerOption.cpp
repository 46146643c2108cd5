#include "screens/CLayerOption.h"

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "app/HbUtil.h"
#include "base/Log.h"
#include "engine/Event.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "platform/HPlatformAddon.h"
#include "screens/CLayerPopMenu.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";

// Cells of "btn_0.png": a switch is on in the left column, off in the right one.
constexpr float kSwitchW = 168, kSwitchH = 68;
constexpr float kMusicRow = 0, kEffectsRow = 68, kSpeedRow = 248, kVibrateRow = 316;
constexpr eng::Rect kPrivacyCell(0, 136, 220, 56);
constexpr eng::Rect kLicenseCell(0, 192, 220, 56);

// Positions in the body and the screen touch areas (left, right, bottom, top).
struct Item {
    float x, y;
    int left, right, bottom, top;
};
constexpr Item kMusic = {132, 296, 102, 270, 614, 682};
constexpr Item kEffects = {300, 296, 270, 438, 614, 682};
constexpr Item kPrivacy = {216, 218, 150, 390, 540, 600};
constexpr Item kLicense = {216, 156, 150, 390, 478, 538};
// The card speed and the vibration: a row of switches above the music and the effects, on the
// part the tall body adds at the top, so that every older row keeps its place on the screen.
constexpr Item kSpeed = {132, 372, 102, 270, 690, 758};
constexpr Item kVibrate = {300, 372, 270, 438, 690, 758};

constexpr int kTitleOptions = 4;
constexpr int kButtonOk = 12;
constexpr float kOpening = 0.3f;

constexpr int kMenuMusic = 0;
constexpr int kSoundSample = 1;  // eff_button.mp3
constexpr int kSoundPopup = 57;  // eff_popup.mp3
constexpr int kVibrateSample = 10;  // the length every vibration of the game has

// The off picture lies one cell width to the right, so effects off is the 168 by 68 cell at (168,
// 68).
eng::Rect SwitchCell(bool on, float row) { return eng::Rect(on ? 0 : kSwitchW, row, kSwitchW, kSwitchH); }

}  // namespace

void CLayerOption::Init_Var() { body = nullptr; }

bool CLayerOption::init()
{
    if (!eng::Layer::init()) return false;
    Init_Var();
    buttons.clear();
    addBlind();
    app->PlayEff(kSoundPopup);
    init_sprite_option();
    addInputListeners(true);
    state = kStateOpening;
    draw->delay_and_callfunc(this, kOpening, [this] { procNormal(); });
    return true;
}

void CLayerOption::init_sprite_option()
{
    body = app->make_sprite_m_pop_default(this, kTitleOptions, AppManager::kPopBodyTall, 0, 0);
    if (body != nullptr) body->setTag(kTagBody);
    eng::Texture2D* sheet = draw->GetTexture(kMenuDir, "btn_0.png");
    const auto picture = [&](const Item& at, const eng::Rect& cell) -> eng::Sprite* {
        if (body == nullptr) return nullptr;
        return draw->createSpriteWithTexture(body, sheet, cell, eng::Vec2(at.x, at.y), ALIGN_CENTER, true, 1.0f);
    };

    if (eng::Sprite* music = picture(kMusic, SwitchCell(true, kMusicRow))) music->setTag(kTagMusic);
    if (eng::Sprite* effects = picture(kEffects, SwitchCell(true, kEffectsRow))) effects->setTag(kTagEffects);
    if (eng::Sprite* speed = picture(kSpeed, SwitchCell(true, kSpeedRow))) speed->setTag(kTagSpeed);
    if (eng::Sprite* vibrate = picture(kVibrate, SwitchCell(true, kVibrateRow))) vibrate->setTag(kTagVibrate);
    // The switches change picture instead of shrinking: no node in their items.
    buttons.add(nullptr, kMusic.left, kMusic.right, kMusic.bottom, kMusic.top);
    buttons.add(nullptr, kEffects.left, kEffects.right, kEffects.bottom, kEffects.top);
    buttons.add(picture(kPrivacy, kPrivacyCell), kPrivacy.left, kPrivacy.right, kPrivacy.bottom, kPrivacy.top);
    buttons.add(picture(kLicense, kLicenseCell), kLicense.left, kLicense.right, kLicense.bottom, kLicense.top);
    updateOption(false);
    app->make_popup_button(body, buttons, kButtonOk, -1, 0, 0);
    // After the close button, so the older items keep their numbers.
    buttons.add(nullptr, kSpeed.left, kSpeed.right, kSpeed.bottom, kSpeed.top);
    buttons.add(nullptr, kVibrate.left, kVibrate.right, kVibrate.bottom, kVibrate.top);
}

void CLayerOption::updateOption(bool save)
{
    if (body != nullptr) {
        if (auto* music = body->getChildByTag<eng::Sprite>(kTagMusic))
            music->setTextureRect(SwitchCell(app->bgm_on != 0, kMusicRow));
        if (auto* effects = body->getChildByTag<eng::Sprite>(kTagEffects))
            effects->setTextureRect(SwitchCell(app->eff_on != 0, kEffectsRow));
        if (auto* speed = body->getChildByTag<eng::Sprite>(kTagSpeed))
            speed->setTextureRect(SwitchCell(app->game_speed == kSpeedNormal, kSpeedRow));
        if (auto* vibrate = body->getChildByTag<eng::Sprite>(kTagVibrate))
            vibrate->setTextureRect(SwitchCell(app->vibrate_on != 0, kVibrateRow));
    }
    if (save && !app->Save()) NuriLog("CLayerOption: the options could not be saved");
}

void CLayerOption::procNormal()
{
    // A late timer must not pull the popup out of a state it has entered meanwhile.
    if (state == kStateOpening) state = kStateNormal;
}

bool CLayerOption::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) { return buttonsTouchBegan(buttons, touch); }

void CLayerOption::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

void CLayerOption::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    switch (buttonsTouchEnded(buttons)) {
    case kItemMusic:
        if (app->bgm_on != 0) {
            app->bgm_on = 0;
            app->stopBGM();
        } else {
            app->bgm_on = 1;
            app->playBGM(kMenuMusic);
        }
        updateOption(true);
        break;
    case kItemEffects:
        if (app->eff_on != 0) {
            app->eff_on = 0;
        } else {
            app->eff_on = 1;
            app->PlayEff(kSoundSample);
        }
        updateOption(true);
        break;
    case kItemSpeed:
        // The table reads it when it is next built, that is at the next game.
        app->game_speed = app->game_speed == kSpeedNormal ? kSpeedSlow : kSpeedNormal;
        updateOption(true);
        break;
    case kItemVibrate:
        if (app->vibrate_on != 0) {
            app->vibrate_on = 0;
        } else {
            app->vibrate_on = 1;
            // A short buzz as a sample, as the effect switch plays a sound.
            HbUtil::Vibrate(kVibrateSample, true);
        }
        updateOption(true);
        break;
    case kItemPrivacy:
        HPlatformAddon::CallPrivacy();
        break;
    case kItemLicense:
        app->pop_menu_kind = CLayerPopMenu::kLicense;
        openPopup(std::make_unique<CLayerPopMenu>(), kTagLicense, kStateLicense);
        break;
    case kItemClose:
        closePopup(kCloseButton, kCloseDelay);
        break;
    default:
        break;
    }
}

void CLayerOption::onClosePopupValue(int /*value*/) { state = kStateNormal; }

void CLayerOption::onKeyReleased(eng::KeyCode key, eng::Event* event) { closeOnBackKey(key, event, 0); }

void CLayerOption::Move_Next() { finishPopup(true); }
