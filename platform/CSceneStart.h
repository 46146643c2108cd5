#pragma once
#include <memory>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Scene;
}

// The first screen at launch: the splash picture with the intro sound. Meanwhile the
// notification permission is asked for and the sign-in started; after a short while a touch
// anywhere above the bottom strip skips ahead, and without one the title follows by itself.
//
//   0.10 s  AskNotificationPermission
//   0.20 s  GoogleLogin
//   0.45 s  state 1: a touch above y 150 leaves at once
//   2.95 s  leave: the title scene through a 0.5 s fade
class CSceneStart : public CHbLayer {
public:
    static constexpr int kStateLeaving = 10;

    static constexpr float kPermissionDelay = 0.1f;
    static constexpr float kLoginDelay = 0.2f;
    static constexpr float kInputDelay = 0.25f;  // after the sign-in call
    static constexpr float kStayDelay = 2.5f;    // after input opens
    static constexpr float kLeaveFade = 0.5f;
    static constexpr int kIntroSound = 55;

    static std::unique_ptr<eng::Scene> createScene();

    S_SELECT_MENU buttons;

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // Stops the pending timers and replaces the scene by the title.
    void func_move_next();
};
