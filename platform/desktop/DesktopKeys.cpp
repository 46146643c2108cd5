/*
 * Turns key presses into touches sent through the engine's event dispatcher. An SDL event watch,
 * or a direct caller, puts keys into a small fixed queue, and pump() takes them out one at a time.
 * The target is looked up only when a key leaves the queue, so it fits the scene of that frame and
 * not of the moment of the press. A tap spans two pumps, down in one and up in the next, and no
 * other key starts in between.
 */
#include "platform/desktop/DesktopKeys.h"

#include <SDL.h>

#include "app/S_SELECT_MENU.h"
#include "base/Log.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"
#include "game/CSceneGame.h"
#include "platform/NativeCallbacks.h"
#include "platform/desktop/TopPopup.h"
#include "rules/CGameManager.h"
#include "screens/CHbLayer.h"
#include "table/CNodeCard.h"

namespace {

// Apart from the mouse's, the fingers' and the scripted taps' ids.
constexpr int kKeyTouchId = 3000;

using desktop::ButtonsOf;
using desktop::Centre;
using desktop::TopLayer;

// The right-hand button of a row of two: an item with another beside it, on its left, at the
// same height. The lowest such row wins, where the answer buttons sit.
bool RightHandButton(const S_SELECT_MENU& buttons, eng::Vec2& at)
{
    // The count is clamped to the array's size, so a larger one cannot index past the items.
    const int n = buttons.count < S_SELECT_MENU::kMaxItems ? buttons.count : S_SELECT_MENU::kMaxItems;
    int best = -1;
    for (int i = 0; i < n; ++i) {
        const S_SELECT_ITEM& r = buttons.item[i];
        for (int j = 0; j < n; ++j) {
            const S_SELECT_ITEM& l = buttons.item[j];
            // With a left item ending at 200, one starting at 220 qualifies and one starting at
            // 200 does not; top and bottom must match exactly.
            if (j == i || l.right >= r.left || l.bottom != r.bottom || l.top != r.top) continue;
            if (best < 0 || r.bottom < buttons.item[best].bottom) best = i;
        }
    }
    if (best < 0) return false;
    at = Centre(buttons.item[best]);
    return true;
}

bool HandCard(CSceneGame* scene, int place, eng::Vec2& at)
{
    // A hand card can be tapped only while the scene itself is the top layer and in its normal
    // state, so number keys do nothing under a popup.
    if (scene->state != CHbLayer::kStateNormal || TopLayer(scene) != scene) return false;
    if (scene->node_card == nullptr || scene->game_manager == nullptr || scene->node_card->isOwnViewCompact())
        return false;
    if (place >= scene->game_manager->playerOwnCountCard(0)) return false;
    const int tag = scene->game_manager->playerOwnGetTag(0, place);
    eng::Sprite* card = tag >= 0 ? scene->node_card->getSpriteCardMainByTag(tag) : nullptr;
    if (card == nullptr || card->getParent() == nullptr) return false;
    // The card's position is relative to its parent, so the parent does the conversion.
    at = card->getParent()->convertToWorldSpace(card->getPosition());
    return true;
}

}  // namespace

// The watch holds a raw pointer to this object and must be gone before it is.
DesktopKeys::~DesktopKeys() { Remove(); }

void DesktopKeys::Install()
{
    // A second watch would queue every key press twice.
    if (installed_) return;
    SDL_AddEventWatch(&DesktopKeys::Watch, this);
    installed_ = true;
}

void DesktopKeys::Remove()
{
    if (!installed_) return;
    SDL_DelEventWatch(&DesktopKeys::Watch, this);
    installed_ = false;
}

int DesktopKeys::KeyOf(int sdlKeycode)
{
    // Digit codes run in sequence, so key 3 gives place 2; 0 is handled apart because it stands
    // for the tenth place, 9.
    if (sdlKeycode >= SDLK_1 && sdlKeycode <= SDLK_9) return sdlKeycode - SDLK_1;
    if (sdlKeycode >= SDLK_KP_1 && sdlKeycode <= SDLK_KP_9) return sdlKeycode - SDLK_KP_1;
    if (sdlKeycode == SDLK_0 || sdlKeycode == SDLK_KP_0) return 9;
    if (sdlKeycode == SDLK_RETURN || sdlKeycode == SDLK_KP_ENTER) return kEnter;
    return kNone;
}

// Runs inside SDL's event pumping, on the main thread: it only queues, the frame acts.
int DesktopKeys::Watch(void* self, SDL_Event* event)
{
    auto* keys = static_cast<DesktopKeys*>(self);
    // Auto-repeat is skipped, so a held key counts once.
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0) {
        const int key = KeyOf(event->key.keysym.sym);
        if (key != kNone) keys->press(key);
    } else if (event->type == SDL_QUIT) {
        // The window's close button is the desktop's way of leaving the application: the
        // same end as the Java part's, and nothing saved on the way.
        NativeCallbacks::AppFinish();
    }
    return 0;
}

void DesktopKeys::press(int key)
{
    if (key != kEnter && (key < 0 || key >= kHandPlaces)) {
        NuriLog("desktop: key %d is no hand place, ignored", key);
        return;
    }
    if (queued_ >= kQueueSize) {
        NuriLog("desktop: keys come faster than they are played, key %d dropped", key);
        return;
    }
    queue_[queued_++] = key;
}

void DesktopKeys::pump()
{
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // The release goes to the point of the touch down, even if the card has moved since.
    if (upPending_) {
        upPending_ = false;
        events->touchEnded(kKeyTouchId, upAt_);
        return;
    }
    if (queued_ == 0) return;
    // The key leaves the queue before its target is looked up, so one with nothing to tap is
    // dropped, not retried.
    const int key = queue_[0];
    for (int i = 1; i < queued_; ++i) queue_[i - 1] = queue_[i];
    --queued_;
    eng::Vec2 at;
    if (!TapFor(key, at)) return;
    events->touchBegan(kKeyTouchId, at);
    upPending_ = true;
    upAt_ = at;
}

bool DesktopKeys::TapFor(int key, eng::Vec2& at)
{
    CHbLayer* main = CHbLayer::getMainLayer();
    if (main == nullptr || eng::Director::getInstance()->isInTransition()) return false;
    if (key == kEnter) {
        CHbLayer* top = TopLayer(main);
        if (top == main || top->state != CHbLayer::kStateNormal) return false;
        const S_SELECT_MENU* buttons = ButtonsOf(top);
        return buttons != nullptr && RightHandButton(*buttons, at);
    }
    auto* scene = dynamic_cast<CSceneGame*>(main);
    return scene != nullptr && HandCard(scene, key, at);
}
