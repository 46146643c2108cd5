#pragma once
#include <cstdint>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Sprite;
}

// The options popup of the menu: the card-speed and vibration switches, the music and effect
// switches (each saved the moment it changes, so the next launch and the next table start with
// it), the privacy policy, the licence chart (a CLayerPopMenu of kind kLicense over this popup)
// and the close button. Closes with kCloseButton from the button (after 0.3 s) or 0 from the
// back key (at once).
class CLayerOption : public CHbLayer {
public:
    static constexpr int kStateLicense = 10;  // the licence chart is open over this popup
    static constexpr int kTagBody = 0;
    static constexpr int kTagMusic = 1;       // in the body
    static constexpr int kTagEffects = 2;     // in the body
    static constexpr int kTagSpeed = 3;       // in the body
    static constexpr int kTagVibrate = 4;     // in the body
    static constexpr int kTagLicense = 100;
    static constexpr int kCloseButton = 4;

    // Items of `buttons`, in registration order.
    static constexpr int kItemMusic = 0;
    static constexpr int kItemEffects = 1;
    static constexpr int kItemPrivacy = 2;
    static constexpr int kItemLicense = 3;
    static constexpr int kItemClose = 4;
    static constexpr int kItemSpeed = 5;
    static constexpr int kItemVibrate = 6;

    // What the card-speed switch writes into the record: the table reads any other value than
    // normal as slow.
    static constexpr int32_t kSpeedNormal = 0;
    static constexpr int32_t kSpeedSlow = 1;

    S_SELECT_MENU buttons;

    bool init() override;
    void Init_Var();
    void init_sprite_option();
    // Each switch shows the record's option; with `save` the record is written at once.
    void updateOption(bool save);
    void procNormal();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void onClosePopupValue(int value) override;
    void Move_Next() override;

private:
    eng::Sprite* body = nullptr;
};
