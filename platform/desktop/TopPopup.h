#pragma once
// What the host's own input makers (the scripted player, the desktop keys) need to know of the
// layer a user's tap would reach.
#include "engine/Types.h"

class CHbLayer;
struct S_SELECT_ITEM;
struct S_SELECT_MENU;

namespace desktop {

// The newest open popup over `layer`, or a popup's own popup; `layer` itself when none is open.
CHbLayer* TopLayer(CHbLayer* layer);

// The button table of a popup of the game, null for a layer that has none.
const S_SELECT_MENU* ButtonsOf(CHbLayer* popup);

// The middle of a button's rectangle, where a tap on it lands (design coordinates).
eng::Vec2 Centre(const S_SELECT_ITEM& item);

}  // namespace desktop
