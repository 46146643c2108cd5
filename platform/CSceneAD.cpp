#include "platform/CSceneAD.h"

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/CSceneGame.h"
#include "platform/HPlatformAddon.h"
#include "screens/CSceneMenu.h"

std::unique_ptr<eng::Scene> CSceneAD::createScene() { return createSceneWith(std::make_unique<CSceneAD>()); }

bool CSceneAD::init()
{
    if (!eng::Layer::init()) return false;
    // No listeners: nothing the player does here matters, the advert is the Java part's.
    draw->make_blind(this, 0, 0, eng::Director::kDesignWidth, eng::Director::kDesignHeight,
                     eng::Color4F(0, 0, 0, 1));
    state = kStateOpening;
    return true;
}

void CSceneAD::onEnterTransitionDidFinish()
{
    CHbLayer::onEnterTransitionDidFinish();
    if (shown_) return;
    shown_ = true;
    draw->delay_and_callfunc(this, kShowDelay, [this] { showAdvert(); });
}

void CSceneAD::showAdvert()
{
    state = kStateShowing;
    HPlatformAddon::ShowADFront();
    // The timer runs on this layer, which stands still while the application is in the
    // background (where the advert itself usually keeps it).
    draw->delay_and_callfunc(this, kAnswerTimeout, [this] {
        NuriLog("CSceneAD: no answer to the full-screen advert after %.0f s, going on as if it closed",
                static_cast<double>(kAnswerTimeout));
        onAdvertClosed();
    });
}

void CSceneAD::onSendIntValue(int value)
{
    if (state != kStateShowing) {
        NuriLog("CSceneAD: code %d in state %d ignored", value, state);
        return;
    }
    onAdvertClosed();
}

void CSceneAD::onAdvertClosed()
{
    if (state != kStateShowing) return;
    stopAllActions();  // the timeout, or the answer that came first
    app->addFrontAdCount();
    state = kStateAdClosed;
    draw->delay_and_callfunc(this, kLeaveDelay, [this] { Move_Next(); });
}

void CSceneAD::Move_Next()
{
    if (state == kStateLeaving) return;
    state = kStateLeaving;
    stopAllActions();
    std::unique_ptr<eng::Scene> next = app->ad_return_to_menu == 1 ? CSceneMenu::createScene() : CSceneGame::createScene();
    eng::Director::getInstance()->replaceScene(std::move(next), 0);
}
