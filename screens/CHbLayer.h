#pragma once
#include <memory>

#include "app/S_SELECT_MENU.h"
#include "engine/KeyboardListener.h"
#include "engine/Layer.h"

class AppManager;
class CDraw;

namespace eng {
class DrawNode;
class Event;
class Scene;
class Touch;
class TouchListener;
}  // namespace eng

// The base of every scene's main layer and of every popup. It carries what they all share (the
// two singletons, the two input listeners, a state code and a close value), the hooks through
// which layers talk to their parent and to the platform bridge, and the popup protocol:
//
//   parent P                                  popup Q
//   openPopup(make_unique<Q>(), tag, code)    init(): addInputListeners(); addBlind(); body...;
//     Q init fails -> destroyed, P unchanged          opening animation ends -> state = 1
//     else P.state = code, Q child at z 1000  touch/back key in state 1 -> closePopup(value)
//                                             state 2, Move_Next after 0.3 s
//   onClosePopupValue(value) <--------------  Move_Next() { finishPopup(); }: state 3, tell P,
//     (Q is still P's child here; P may                      remove Q
//      open the next popup at once)
//
// A popup's touch handlers delegate to buttonsTouchBegan / buttonsTouchEnded on its own
// `buttons` table, and its onKeyReleased to closeOnBackKey.
class CHbLayer : public eng::Layer {
public:
    // State codes shared by every popup; classes add their own from 10 up.
    static constexpr int kStateOpening = 0;  // built, opening animation running, input ignored
    static constexpr int kStateNormal = 1;   // touches and the back key are handled
    static constexpr int kStateClosing = 2;  // a choice is made, Move_Next pending, input ignored
    static constexpr int kStateClosed = 3;   // set by Move_Next just before the parent is told

    static constexpr int kPopupZOrder = 1000;
    static constexpr float kCloseDelay = 0.3f;
    static constexpr const char* kMainLayerName = "mainlayer";

    CHbLayer();

    CDraw* draw;
    AppManager* app;
    // Owned by the event dispatcher; removed in onExit (and by the engine with the node, so a
    // popup whose init fails after registering them takes them along).
    eng::TouchListener* touchListener = nullptr;
    eng::KeyboardListener* keyListener = nullptr;
    int state = kStateOpening;
    // Popups: the value handed to the parent on closing. Main layers: what Move_Next is to do.
    int closeValue = -1;

    // Removes both listeners, then calls onExitHook.
    void onExit() override;

    virtual void onExitHook() {}
    // Main layers: leave for the next scene. Popups: `finishPopup();`.
    virtual void Move_Next() {}
    // An integer from the platform bridge (through "mainlayer") or from a child popup.
    virtual void onSendIntValue(int /*value*/) {}
    // A child popup closing; `state` still holds the code this layer gave that popup.
    virtual void onClosePopupValue(int /*value*/) {}
    virtual void onNetResult(const char* /*text*/, int /*value*/) {}

    // What the listeners of addInputListeners call. By default nothing is claimed or handled.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
    virtual void onTouchEnded(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
    virtual void onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) {}
    virtual void onKeyReleased(eng::KeyCode /*key*/, eng::Event* /*event*/) {}

    // ---- Scenes ----
    // The body of every scene's createScene(): an empty scene with `layer` init'ed, named
    // "mainlayer" and added. A layer whose init fails is destroyed (and logged); the scene is
    // then returned empty.
    static std::unique_ptr<eng::Scene> createSceneWith(std::unique_ptr<CHbLayer> layer);
    // The running scene's "mainlayer", or null.
    static CHbLayer* getMainLayer();

    // ---- Input ----
    // Creates and registers, with this layer's scene-graph priority, a one-by-one touch
    // listener bound to the four touch handlers (swallowing as asked; popups always swallow)
    // and a key listener bound to onKeyReleased. Listeners registered before are replaced.
    void addInputListeners(bool swallowTouches = true);

    // ---- Parent side ----
    // init()s the popup; when that fails the popup is destroyed, nothing is added, this layer's
    // state is left as it was and null is returned. Otherwise state = parentState and the popup
    // becomes a child at z 1000 with `tag` (the tag platform values are forwarded by).
    template <class T> T* openPopup(std::unique_ptr<T> popup, int tag, int parentState)
    {
        T* raw = popup.get();
        return adoptPopup(std::move(popup), tag, parentState) ? raw : nullptr;
    }

    // ---- Popup side ----
    // The full-screen black blind at 0.8 behind the popup body.
    eng::DrawNode* addBlind();
    // closeValue = value, state 2, then Move_Next after `delay` (at once when delay <= 0).
    void closePopup(int value, float delay = kCloseDelay);
    // The standard Move_Next of a popup: state 3, optionally stop this popup's actions, the
    // parent's onClosePopupValue(closeValue) while this is still its child, then removal with
    // clean-up. A second call is ignored.
    void finishPopup(bool stopActions = false);
    // The default back key: in state 1 only, stops the key's propagation, plays the button
    // sound and closes with value 0 after `delay`. True when it handled the key.
    bool closeOnBackKey(eng::KeyCode key, eng::Event* event, float delay = 0);

    // ---- The button table ----
    // Touch began: not claimed (false) unless state is 1. Claimed otherwise; when the
    // truncated location lies in an item (the first registered wins), that item is pressed:
    // its node scaled to scalePressed and the button sound played.
    bool buttonsTouchBegan(S_SELECT_MENU& buttons, eng::Touch* touch);
    // Touch ended: the index of the pressed item, whose action the caller now carries out, or
    // -1 (state not 1, or nothing pressed). The node gets its normal scale back. The end
    // position is not tested: a touch that began on a button triggers it wherever it ends.
    int buttonsTouchEnded(S_SELECT_MENU& buttons);
    // A cancelled touch releases the pressed item without carrying out its action.
    void buttonsTouchCancelled(S_SELECT_MENU& buttons);

private:
    bool adoptPopup(std::unique_ptr<CHbLayer> popup, int tag, int parentState);
    void removeInputListeners();
};
