#pragma once
// The sheets under pzImage/game/ other than the card atlas: the table, the player panels, the
// game bar and the in-game popups.

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// The table background: one full-screen picture.
inline constexpr Cell kGameBgCells[] = {
    {"table", {0, 0, 1280, 720}, "the table felt behind everything", nullptr},
};
inline constexpr Sheet kGameBgSheet = {"pzImage/game/", "game_bg_0.jpg", 1280, 720, true,
                                       kGameBgCells, 1};

}  // namespace assetgen
