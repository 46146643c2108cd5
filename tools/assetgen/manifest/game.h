#pragma once
// The sheets under pzImage/game/ other than the card atlas: the table, the player panels,
// the game bar and the score detail panel.

#include <iterator>

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// The table: one full-screen picture under the cards.
inline constexpr Cell kGameBgCells[] = {
    {"table", {0, 0, 540, 960}, "the table felt behind everything", nullptr},
};
inline constexpr Sheet kGameBgSheet = {"pzImage/game/", "game_bg_0.jpg", 540, 960, true, kGameBgCells,
    static_cast<int>(std::size(kGameBgCells))};

// The player panel, used for both players.
inline constexpr Cell kGameProfileCells[] = {
    {"panel", {0, 0, 540, 74}, "a player panel: lead mark left, score, money, detail button right", nullptr},
};
inline constexpr Sheet kGameProfileSheet = {"pzImage/game/", "game_profile.png", 540, 74, false, kGameProfileCells,
    static_cast<int>(std::size(kGameProfileCells))};

// The turn highlight laid over a player panel.
inline constexpr Cell kTurnCells[] = {
    {"highlight", {0, 0, 540, 68}, "the glow over the panel of the player on turn", nullptr},
};
inline constexpr Sheet kTurnSheet = {"pzImage/game/", "turn.png", 540, 68, false, kTurnCells,
    static_cast<int>(std::size(kTurnCells))};

// The small button that opens the score detail.
inline constexpr Cell kBtnDetailCells[] = {
    {"detail", {0, 0, 38, 38}, "the score detail button of a panel", nullptr},
};
inline constexpr Sheet kBtnDetailSheet = {"pzImage/game/", "btn_detail.png", 38, 38, false, kBtnDetailCells,
    static_cast<int>(std::size(kBtnDetailCells))};

// Lead marks: who played first this game.
inline constexpr Cell kMarkFirstCells[] = {
    {"lead", {0, 0, 46, 44}, "the mark of the player who led the game", "선"},
    {"follow", {46, 0, 46, 44}, "the mark of the player who did not lead", "후"},
};
inline constexpr Sheet kMarkFirstSheet = {"pzImage/game/", "mark_first.png", 92, 44, false, kMarkFirstCells,
    static_cast<int>(std::size(kMarkFirstCells))};

// Count boxes beside the captured piles.
inline constexpr Cell kNumBoxCells[] = {
    {"count", {0, 0, 20, 20}, "dark box behind a white card count", nullptr},
    {"score", {20, 0, 20, 20}, "light box behind a black score", nullptr},
};
inline constexpr Sheet kNumBoxSheet = {"pzImage/game/", "num_box.png", 40, 20, false, kNumBoxCells,
    static_cast<int>(std::size(kNumBoxCells))};

// The game bar: stake, grade and record are written over it.
inline constexpr Cell kGameTopBackCells[] = {
    {"bar", {0, 0, 540, 40}, "the information bar across the top of the table", nullptr},
};
inline constexpr Sheet kGameTopBackSheet = {"pzImage/game/", "game_top_back.png", 540, 40, false, kGameTopBackCells,
    static_cast<int>(std::size(kGameTopBackCells))};

// The score detail panel that slides over the table.
inline constexpr Cell kPopDetailCells[] = {
    {"panel", {0, 0, 540, 774}, "the score detail panel: title, money, four card rows, summary", nullptr},
};
inline constexpr Sheet kPopDetailSheet = {"pzImage/game/", "pop_detail.png", 540, 774, false, kPopDetailCells,
    static_cast<int>(std::size(kPopDetailCells))};
}  // namespace assetgen
