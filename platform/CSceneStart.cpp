/*
 * Builds the splash screen and leaves it either on a touch or when a timed sequence runs out, both
 * through func_move_next. The state field ties the two together: init sets it to opening, the
 * sequence later opens input by setting it to normal, and func_move_next sets it to leaving, which
 * turns further touches and calls away.
 */
#include "platform/CSceneStart.h"

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"
#include "platform/CSceneTitle.h"
#include "platform/HPlatformAddon.h"

namespace {

constexpr const char* kMenuDir = "pzImage/menu/";
// The touch area: the whole screen but the bottom strip.
constexpr int kTouchLeft = 0, kTouchRight = 540, kTouchBottom = 150, kTouchTop = 960;

}  // namespace

std::unique_ptr<eng::Scene> CSceneStart::createScene() { return createSceneWith(std::make_unique<CSceneStart>()); }

bool CSceneStart::init()
{
    if (!eng::Layer::init()) return false;
    addInputListeners(true);
    buttons.clear();
    state = kStateOpening;

    app->PlayEff(kIntroSound);
    draw->createSpriteWithTexture(this, draw->GetTexture(kMenuDir, "title_bg.jpg"), eng::Rect(0, 0, 540, 960),
                                  eng::Vec2(270, 480), ALIGN_CENTER, true, 1.0f);
    buttons.add(nullptr, kTouchLeft, kTouchRight, kTouchBottom, kTouchTop);

    draw->delay_and_callfunc(this, kPermissionDelay, [] { HPlatformAddon::AskNotificationPermission(); });
    // A timer of its own: the sign-in does not wait for the permission question.
    runAction(eng::Sequence::create(eng::DelayTime::create(kLoginDelay),
                                    eng::CallFunc::create([] { HPlatformAddon::GoogleLogin(); }),
                                    eng::DelayTime::create(kInputDelay),
                                    eng::CallFunc::create([this] { state = kStateNormal; }),
                                    eng::DelayTime::create(kStayDelay),
                                    eng::CallFunc::create([this] { func_move_next(); })));
    return true;
}

bool CSceneStart::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/)
{
    // Touches are refused before the sequence opens input and again once the scene is leaving,
    // while the fade may still show it.
    if (state != kStateNormal || touch == nullptr) return false;
    const eng::Vec2 p = touch->getLocation();
    if (buttons.find(static_cast<int>(p.x), static_cast<int>(p.y)) < 0) return false;
    return buttonsTouchBegan(buttons, touch);
}

void CSceneStart::onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/)
{
    // The state is not tested here: the sequence may run out between press and release, and the
    // guard in func_move_next then makes this second call harmless.
    if (buttonsTouchEnded(buttons) >= 0) func_move_next();
}

void CSceneStart::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { buttonsTouchCancelled(buttons); }

// A touch gets here after input has opened, which the sequence does after the sign-in call, so
// stopping the actions on that path does not cancel the sign-in. It does cancel the sequence's own
// later call to this method.
void CSceneStart::func_move_next()
{
    if (state == kStateLeaving) return;
    stopAllActions();
    state = kStateLeaving;
    eng::Director::getInstance()->replaceScene(CSceneTitle::createScene(), kLeaveFade);
}
