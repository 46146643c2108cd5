#pragma once
#include <string>

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// Draws the card atlas and writes it to <resourceRoot>/pzImage/game/game_card.png, creating the
// folders it needs. Returns false (after one log line) when the file cannot be written.
bool WriteCardSheet(const std::string& resourceRoot);

// The atlas and every rectangle the table cuts from it: the 51 faces, the bomb dummy face, both
// bomb overlays, the back, the shadow, the hint corner pieces and arrows and the next-card icon.
extern const Sheet kGameCardSheet;

}  // namespace assetgen
