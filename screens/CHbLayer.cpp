/*
 * Carries out what scene layers and popups share: registering and removing input listeners, taking
 * a popup in, closing it, and tracking a pressed button. `state` is the gate: presses, releases
 * and the back key act only in kStateNormal. closePopup leaves that state, stores the value and
 * calls Move_Next, which in a popup leads to finishPopup, where the parent gets the value before
 * the popup is removed. The pressed index lives in the caller's table, so the same table must be
 * passed for began, ended and cancelled.
 */
#include "screens/CHbLayer.h"

#include <utility>

#include "app/AppManager.h"
#include "app/CDraw.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

namespace {

eng::EventDispatcher* Dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Gives a pressed item's node its normal scale back.
void Release(S_SELECT_ITEM& it)
{
    // The press shrinks the node under this same test, so an item with a negative pressEffect
    // keeps whatever scale it has.
    if (it.node != nullptr && it.pressEffect >= 0) it.node->setScale(it.scaleNormal);
}

}  // namespace

CHbLayer::CHbLayer() : draw(CDraw::GetInstance()), app(AppManager::GetInstance()) {}

// The hook runs last, when both listener pointers are already null, so an override can register
// nothing that this call would then remove.
void CHbLayer::onExit()
{
    eng::Layer::onExit();
    removeInputListeners();
    onExitHook();
}

bool CHbLayer::onTouchBegan(eng::Touch* /*touch*/, eng::Event* /*event*/) { return false; }

void CHbLayer::removeInputListeners()
{
    eng::EventDispatcher* d = Dispatcher();
    if (d != nullptr) {
        if (touchListener != nullptr) d->removeEventListener(touchListener);
        if (keyListener != nullptr) d->removeEventListener(keyListener);
    }
    // Cleared even without a dispatcher: the pointers own nothing, and a second call must not hand
    // over a listener already removed.
    touchListener = nullptr;
    keyListener = nullptr;
}

std::unique_ptr<eng::Scene> CHbLayer::createSceneWith(std::unique_ptr<CHbLayer> layer)
{
    std::unique_ptr<eng::Scene> scene = eng::Scene::create();
    if (layer == nullptr) {
        NuriLog("CHbLayer: scene asked without a main layer");
        return scene;
    }
    // init runs before the layer has a parent or a name, so it cannot find itself through
    // getMainLayer. On failure the unique_ptr destroys the layer on return.
    if (!layer->init()) {
        NuriLog("CHbLayer: the main layer's init failed, the scene stays empty");
        return scene;
    }
    scene->addChild(std::move(layer), 0, std::string(kMainLayerName));
    return scene;
}

CHbLayer* CHbLayer::getMainLayer()
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName<CHbLayer>(kMainLayerName) : nullptr;
}

void CHbLayer::addInputListeners(bool swallowTouches)
{
    // Comes before the dispatcher check, so a repeated call never leaves two sets of listeners
    // calling the same handlers.
    removeInputListeners();
    eng::EventDispatcher* d = Dispatcher();
    if (d == nullptr) return;

    auto touch = eng::TouchListener::create();
    touch->setSwallowTouches(swallowTouches);
    // The lambdas hold a bare `this`, so the listeners must not outlive the layer; the calls are
    // virtual and reach a derived class's handlers.
    touch->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](eng::Touch* t, eng::Event* e) { onTouchCancelled(t, e); };
    touchListener = d->addEventListenerWithSceneGraphPriority(std::move(touch), this);

    auto key = eng::KeyboardListener::create();
    key->onKeyReleased = [this](eng::KeyCode k, eng::Event* e) { onKeyReleased(k, e); };
    keyListener = d->addEventListenerWithSceneGraphPriority(std::move(key), this);
}

bool CHbLayer::adoptPopup(std::unique_ptr<CHbLayer> popup, int tag, int parentState)
{
    if (popup == nullptr) {
        NuriLog("CHbLayer: popup %d asked without a layer", tag);
        return false;
    }
    if (!popup->init()) {
        // Destroyed here, before it was ever shown: the parent stays as it was.
        NuriLog("CHbLayer: popup %d failed to init and is not opened", tag);
        return false;
    }
    // Set only after init succeeded, so a popup's init still runs under the parent's old code.
    state = parentState;
    addChild(std::move(popup), kPopupZOrder, tag);
    return true;
}

eng::DrawNode* CHbLayer::addBlind()
{
    return draw->make_blind(this, 0, 0, eng::Director::kDesignWidth, eng::Director::kDesignHeight,
                            eng::Color4F(0, 0, 0, 0.8f));
}

void CHbLayer::closePopup(int value, float delay)
{
    // Value and state come first because Move_Next may run inside this call and finishPopup reads
    // closeValue. With a delay of 0.3 the closing state shuts out input for that time; with 0 the
    // popup may already be removed on return, so a caller should touch no member afterwards.
    closeValue = value;
    state = kStateClosing;
    if (delay <= 0) {
        Move_Next();
        return;
    }
    draw->delay_and_callfunc(this, delay, [this] { Move_Next(); });
}

void CHbLayer::finishPopup(bool stopActions)
{
    // The closed state is taken before the parent is told, so a call made back from
    // onClosePopupValue ends here.
    if (state == kStateClosed) return;
    state = kStateClosed;
    if (stopActions) stopAllActions();
    if (auto* parent = dynamic_cast<CHbLayer*>(getParent()))
        parent->onClosePopupValue(closeValue);
    else
        NuriLog("CHbLayer: popup %d closed without a layer to tell", getTag());
    removeFromParent(true);
}

bool CHbLayer::closeOnBackKey(eng::KeyCode key, eng::Event* event, float delay)
{
    if (key != eng::KeyCode::Back || state != kStateNormal) return false;
    // Otherwise a layer beneath with its own key listener could act on the same release.
    if (event != nullptr) event->stopPropagation();
    app->PlayDefaultButton();
    closePopup(0, delay);
    return true;
}

bool CHbLayer::buttonsTouchBegan(S_SELECT_MENU& buttons, eng::Touch* touch)
{
    // In the normal state each touch is claimed, even beside the buttons, so a swallowing listener
    // keeps it from the layers below.
    if (state != kStateNormal) return false;
    if (touch == nullptr) return true;
    // A second finger while one button is held: the first is let go without its action, so no
    // node stays shrunk and only the latest press can trigger.
    buttonsTouchCancelled(buttons);
    const eng::Vec2 p = touch->getLocation();
    const int i = buttons.find(static_cast<int>(p.x), static_cast<int>(p.y));
    if (i < 0) return true;
    buttons.pressed = i;
    S_SELECT_ITEM& it = buttons.item[i];
    if (it.node != nullptr && it.pressEffect >= 0) it.node->setScale(it.scalePressed);
    app->PlayDefaultButton();
    return true;
}

int CHbLayer::buttonsTouchEnded(S_SELECT_MENU& buttons)
{
    // The range test comes before the index is used on the item array; -1 can therefore never be
    // mistaken for a button.
    if (state != kStateNormal || buttons.pressed < 0 || buttons.pressed >= S_SELECT_MENU::kMaxItems) return -1;
    const int i = buttons.pressed;
    buttons.pressed = -1;
    Release(buttons.item[i]);
    return i;
}

// Unlike began and ended, this does not ask for the normal state, so a button still gets its scale
// back when the touch is cancelled during closing.
void CHbLayer::buttonsTouchCancelled(S_SELECT_MENU& buttons)
{
    if (buttons.pressed < 0 || buttons.pressed >= S_SELECT_MENU::kMaxItems) {
        buttons.pressed = -1;
        return;
    }
    Release(buttons.item[buttons.pressed]);
    buttons.pressed = -1;
}
