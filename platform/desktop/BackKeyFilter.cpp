/*
 * Passes the bridge to SDL as the filter's user data, so the static callback can ask it, event by
 * event, whether a video is showing.
 */
#include "platform/desktop/BackKeyFilter.h"

#include <SDL.h>

#include "platform/desktop/DesktopBridge.h"

void BackKeyFilter::Install(DesktopBridge* bridge)
{
    SDL_SetEventFilter(&BackKeyFilter::Filter, bridge);
}

void BackKeyFilter::Remove()
{
    SDL_SetEventFilter(nullptr, nullptr);
}

// Runs on the main thread, inside the view's event pumping.
int BackKeyFilter::Filter(void* bridge, SDL_Event* e)
{
    if (bridge == nullptr || (e->type != SDL_KEYDOWN && e->type != SDL_KEYUP)) return 1;
    SDL_Keycode k = e->key.keysym.sym;
    if (k != SDLK_ESCAPE && k != SDLK_BACKSPACE && k != SDLK_AC_BACK) return 1;
    auto* desktop = static_cast<DesktopBridge*>(bridge);
    // With no video showing, the key goes through and keeps its usual meaning.
    if (!desktop->IsVideoShowing()) return 1;
    if (e->type == SDL_KEYUP) desktop->CancelVideo();
    return 0;
}
