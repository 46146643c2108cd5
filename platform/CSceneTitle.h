#pragma once
#include <memory>

#include "app/S_SELECT_MENU.h"
#include "screens/CHbLayer.h"

namespace eng {
class Scene;
}

// The title: the logo over the menu's background, the animated character, the music and the
// version text of the application information. After half a second a touch above the bottom
// strip goes on to the menu; without one the menu follows three seconds after arrival. The
// music started here keeps playing into the menu.
class CSceneTitle : public CHbLayer {
public:
    static constexpr int kStateLeaving = 10;

    static constexpr float kInputDelay = 0.5f;
    static constexpr float kStayDelay = 2.5f;  // after input opens
    static constexpr float kLeaveFade = 0.5f;
    static constexpr int kTagCharacter = 0;
    // The application-information text shown: the version.
    static constexpr int kVersionText = 3;

    static std::unique_ptr<eng::Scene> createScene();

    S_SELECT_MENU buttons;

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // Stops the pending timers and replaces the scene by the menu.
    void func_move_next();
};
