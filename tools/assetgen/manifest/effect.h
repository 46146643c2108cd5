/*
 * Holds fixed tables for the effect pictures: a cell array names the rectangles, and the sheet
 * after it ties that array to a folder, a file name and an image size. Cell counts come from
 * std::size and follow the arrays, but widths and heights are plain numbers that must be kept in
 * step by hand. As inline constexpr objects the sheets have one address across the program, which
 * the pointer list in Manifest.cpp shares. None is opaque, and the .png ending is what leads
 * DrawOne to write PNG.
 */
#pragma once
// The sheets under pzImage/effect/: event banners and marks, flashes, sparks and characters.

#include <iterator>

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// Go banners, one per go count.
inline constexpr Cell kGameEff0Cells[] = {
    {"go_1", {0, 0, 160, 108}, "go banner for go count 1", "1고"},
    {"go_2", {160, 0, 160, 108}, "go banner for go count 2", "2고"},
    {"go_3", {320, 0, 160, 108}, "go banner for go count 3", "3고"},
    {"go_4", {0, 108, 160, 108}, "go banner for go count 4", "4고"},
    {"go_5", {160, 108, 160, 108}, "go banner for go count 5", "5고"},
    {"go_6", {320, 108, 160, 108}, "go banner for go count 6", "6고"},
    {"go_7", {0, 216, 160, 108}, "go banner for go count 7", "7고"},
    {"go_8", {160, 216, 160, 108}, "go banner for go count 8", "8고"},
    {"go_9", {320, 216, 160, 108}, "go banner for go count 9", "9고"},
};
// Three columns of 160 by three rows of 108. Go count n is entry n - 1, in column (n - 1) % 3 and
// row (n - 1) / 3, so go 6 is in column 2, row 1, at 320, 108.
inline constexpr Sheet kGameEff0Sheet = {"pzImage/effect/", "game_eff_0.png", 480, 324, false, kGameEff0Cells,
    static_cast<int>(std::size(kGameEff0Cells))};

// Game-end banners.
inline constexpr Cell kGameEff1Cells[] = {
    {"draw", {0, 0, 218, 108}, "draw banner", "나가리"},
    {"win", {218, 0, 218, 108}, "win banner: stop, president, three bbuks", "승리"},
};
// Two banners of 218 make up the 436. Win starts where draw ends, so a new width for draw also
// moves win and changes the sheet size.
inline constexpr Sheet kGameEff1Sheet = {"pzImage/effect/", "game_eff_1.png", 436, 108, false, kGameEff1Cells,
    static_cast<int>(std::size(kGameEff1Cells))};

// Small banners and marks: bak marks, set marks, completed sets, brights, the cross.
inline constexpr Cell kGameEff2Cells[] = {
    {"bak_gwangbak", {0, 0, 100, 60}, "bak mark: gwangbak would apply", "광박"},
    {"bak_meongbak", {100, 0, 100, 60}, "bak mark: meongbak would apply", "멍박"},
    {"bak_pibak", {200, 0, 100, 60}, "bak mark: pibak would apply", "피박"},
    {"bak_gobak", {300, 0, 100, 60}, "bak mark: gobak would apply", "고박"},
    {"set_godori", {0, 60, 100, 60}, "set mark while godori is collected", "고도리"},
    {"set_hongdan", {100, 60, 100, 60}, "set mark while hongdan is collected", "홍단"},
    {"set_cheongdan", {200, 60, 100, 60}, "set mark while cheongdan is collected", "청단"},
    {"set_chodan", {300, 60, 100, 60}, "set mark while chodan is collected", "초단"},
    {"done_godori", {0, 120, 100, 60}, "set mark once godori is complete", "고도리"},
    {"done_hongdan", {100, 120, 100, 60}, "set mark once hongdan is complete", "홍단"},
    {"done_cheongdan", {200, 120, 100, 60}, "set mark once cheongdan is complete", "청단"},
    {"done_chodan", {300, 120, 100, 60}, "set mark once chodan is complete", "초단"},
    {"bright_three", {0, 180, 100, 60}, "bright banner: three", "삼광"},
    {"bright_four", {100, 180, 100, 60}, "bright banner: four", "사광"},
    {"bright_five", {200, 180, 100, 60}, "bright banner: five", "오광"},
    {"bright_three_rain", {300, 180, 100, 60}, "bright banner: three with the rain", "비삼광"},
    {"cross", {0, 240, 100, 60}, "the cross over a set that can no longer be made", nullptr},
};
// A grid of 100 by 60 cells, four columns by five rows. The set_ and done_ rows keep the same
// column order, so a complete set's mark lies 60 pixels straight below its unfinished one: godori
// at 0, 60 and then 0, 120. The cross is alone in the last row, and the 300 pixels beside it
// belong to no cell.
inline constexpr Sheet kGameEff2Sheet = {"pzImage/effect/", "game_eff_2.png", 400, 300, false, kGameEff2Cells,
    static_cast<int>(std::size(kGameEff2Cells))};

// Slot labels shown beside a floor slot.
inline constexpr Cell kGameEff3Cells[] = {
    {"ddadak", {0, 60, 100, 60}, "slot label: ddadak", "따닥"},
    {"jabbuk", {100, 60, 100, 60}, "slot label: a bbuk pile taken back", "자뻑"},
};
// Both cells lie in the lower row; the top 60 pixels belong to no cell but count towards the
// height of 120.
inline constexpr Sheet kGameEff3Sheet = {"pzImage/effect/", "game_eff_3.png", 200, 120, false, kGameEff3Cells,
    static_cast<int>(std::size(kGameEff3Cells))};

// The flash of a card hitting the floor.
inline constexpr Cell kGameEffHitCells[] = {
    {"flash", {0, 0, 320, 400}, "impact and sweep flash", nullptr},
};
// The one cell covers the whole picture, so its rectangle and the sheet size must change together.
inline constexpr Sheet kGameEffHitSheet = {"pzImage/effect/", "game_eff_hit.png", 320, 400, false, kGameEffHitCells,
    static_cast<int>(std::size(kGameEffHitCells))};

// Sparks thrown off by an impact.
inline constexpr Cell kGameEffHitAniCells[] = {
    {"spark", {0, 0, 52, 52}, "impact sparks", nullptr},
};
// One cell of 52 by 52, with no second frame in the table to step to.
inline constexpr Sheet kGameEffHitAniSheet = {"pzImage/effect/", "game_eff_hit_ani.png", 52, 52, false, kGameEffHitAniCells,
    static_cast<int>(std::size(kGameEffHitAniCells))};

// The puff of a card laid on an empty slot.
inline constexpr Cell kGameEffEmptyCells[] = {
    {"puff", {0, 0, 44, 44}, "puff of a card laid on an empty slot", nullptr},
};
inline constexpr Sheet kGameEffEmptySheet = {"pzImage/effect/", "game_eff_empty.png", 44, 44, false, kGameEffEmptyCells,
    static_cast<int>(std::size(kGameEffEmptyCells))};

// Four cheering figures: the go effect and the won result.
inline constexpr Cell kEffCha0Cells[] = {
    {"fig0_a", {0, 0, 84, 116}, "cheering figure (standing, jumping) 0, first frame", nullptr},
    {"fig0_b", {84, 0, 84, 116}, "cheering figure (standing, jumping) 0, second frame", nullptr},
    {"fig1_a", {0, 116, 84, 116}, "cheering figure (standing, jumping) 1, first frame", nullptr},
    {"fig1_b", {84, 116, 84, 116}, "cheering figure (standing, jumping) 1, second frame", nullptr},
    {"fig2_a", {0, 232, 84, 116}, "cheering figure (standing, jumping) 2, first frame", nullptr},
    {"fig2_b", {84, 232, 84, 116}, "cheering figure (standing, jumping) 2, second frame", nullptr},
    {"fig3_a", {0, 348, 84, 116}, "cheering figure (standing, jumping) 3, first frame", nullptr},
    {"fig3_b", {84, 348, 84, 116}, "cheering figure (standing, jumping) 3, second frame", nullptr},
};
// One row per figure and one column per frame: figure f, frame k is entry 2f + k and starts at
// 84k, 116f. The second frame of figure 2 is therefore entry 5, at 84, 232.
inline constexpr Sheet kEffCha0Sheet = {"pzImage/effect/", "eff_cha_0.png", 168, 464, false, kEffCha0Cells,
    static_cast<int>(std::size(kEffCha0Cells))};

// Four celebrating figures: the result when the opponent is broke.
inline constexpr Cell kEffCha1Cells[] = {
    {"fig0_a", {0, 0, 84, 116}, "celebrating figure 0, first frame", nullptr},
    {"fig0_b", {84, 0, 84, 116}, "celebrating figure 0, second frame", nullptr},
    {"fig1_a", {0, 116, 84, 116}, "celebrating figure 1, first frame", nullptr},
    {"fig1_b", {84, 116, 84, 116}, "celebrating figure 1, second frame", nullptr},
    {"fig2_a", {0, 232, 84, 116}, "celebrating figure 2, first frame", nullptr},
    {"fig2_b", {84, 232, 84, 116}, "celebrating figure 2, second frame", nullptr},
    {"fig3_a", {0, 348, 84, 116}, "celebrating figure 3, first frame", nullptr},
    {"fig3_b", {84, 348, 84, 116}, "celebrating figure 3, second frame", nullptr},
};
// Cell sizes, positions and entry order match kEffCha0Cells, so the same rectangle arithmetic
// works for both sheets as long as their layouts change together.
inline constexpr Sheet kEffCha1Sheet = {"pzImage/effect/", "eff_cha_1.png", 168, 464, false, kEffCha1Cells,
    static_cast<int>(std::size(kEffCha1Cells))};

// The sulking character of a lost game, four variants of two frames.
inline constexpr Cell kEffCha2Cells[] = {
    {"fig0_a", {0, 0, 120, 144}, "sulking character variant 0, first frame", nullptr},
    {"fig0_b", {120, 0, 120, 144}, "sulking character variant 0, second frame", nullptr},
    {"fig1_a", {0, 144, 120, 144}, "sulking character variant 1, first frame", nullptr},
    {"fig1_b", {120, 144, 120, 144}, "sulking character variant 1, second frame", nullptr},
    {"fig2_a", {0, 288, 120, 144}, "sulking character variant 2, first frame", nullptr},
    {"fig2_b", {120, 288, 120, 144}, "sulking character variant 2, second frame", nullptr},
    {"fig3_a", {0, 432, 120, 144}, "sulking character variant 3, first frame", nullptr},
    {"fig3_b", {120, 432, 120, 144}, "sulking character variant 3, second frame", nullptr},
};
// Laid out like the two sheets of figures but with cells of 120 by 144. The last entry starts at
// 120, 432 and ends at 240, 576, which is the sheet's size.
inline constexpr Sheet kEffCha2Sheet = {"pzImage/effect/", "eff_cha_2.png", 240, 576, false, kEffCha2Cells,
    static_cast<int>(std::size(kEffCha2Cells))};

// The stop character.
inline constexpr Cell kEffCha3Cells[] = {
    {"stop_a", {0, 0, 128, 148}, "stop character holding up its sign, first frame", "스톱"},
    {"stop_b", {128, 0, 128, 148}, "stop character holding up its sign, second frame", "스톱"},
};
// The frames sit side by side, the second 128 to the right, and both carry the same word, so the
// sign reads alike in either.
inline constexpr Sheet kEffCha3Sheet = {"pzImage/effect/", "eff_cha_3.png", 256, 148, false, kEffCha3Cells,
    static_cast<int>(std::size(kEffCha3Cells))};

// The sweep character.
inline constexpr Cell kEffCha4Cells[] = {
    {"sweep_a", {0, 0, 180, 136}, "sweep character, first frame", nullptr},
    {"sweep_b", {180, 0, 180, 136}, "sweep character, second frame", nullptr},
};
// Two frames of 180 give the width of 360.
inline constexpr Sheet kEffCha4Sheet = {"pzImage/effect/", "eff_cha_4.png", 360, 136, false, kEffCha4Cells,
    static_cast<int>(std::size(kEffCha4Cells))};

// The kiss (jjok) character and its strip of hearts.
inline constexpr Cell kEffCha5Cells[] = {
    {"pose_a", {0, 0, 96, 100}, "kiss character, first pose", "쪽"},
    {"pose_b", {96, 0, 96, 100}, "kiss character, second pose", "쪽"},
    {"heart_0", {0, 100, 60, 60}, "kiss strip frame 0", nullptr},
    {"heart_1", {60, 100, 60, 60}, "kiss strip frame 1", nullptr},
    {"heart_2", {120, 100, 60, 60}, "kiss strip frame 2", nullptr},
    {"heart_3", {180, 100, 60, 60}, "kiss strip frame 3", nullptr},
    {"heart_4", {240, 100, 60, 60}, "kiss strip frame 4", nullptr},
};
// Two cell sizes share this sheet. The poses use only 192 of the width, while the five hearts
// below need 5 x 60 = 300 and so set it; the height is 100 + 60. Heart n is entry n + 2 and starts
// at x = 60n.
inline constexpr Sheet kEffCha5Sheet = {"pzImage/effect/", "eff_cha_5.png", 300, 160, false, kEffCha5Cells,
    static_cast<int>(std::size(kEffCha5Cells))};

// The bbuk character and its strip of smoke puffs.
inline constexpr Cell kEffCha6Cells[] = {
    {"pose_a", {0, 0, 96, 100}, "bbuk character, first pose", "뻑"},
    {"pose_b", {96, 0, 96, 100}, "bbuk character, second pose", "뻑"},
    {"smoke_0", {0, 100, 40, 32}, "bbuk strip frame 0", nullptr},
    {"smoke_1", {40, 100, 40, 32}, "bbuk strip frame 1", nullptr},
    {"smoke_2", {80, 100, 40, 32}, "bbuk strip frame 2", nullptr},
    {"smoke_3", {120, 100, 40, 32}, "bbuk strip frame 3", nullptr},
    {"smoke_4", {160, 100, 40, 32}, "bbuk strip frame 4", nullptr},
};
// The same plan as the kiss sheet with smaller strip frames: 5 x 40 gives 200 across, just wider
// than the poses' 192, and 100 + 32 gives 132 down. Taller poses would have to push the strip down
// from y = 100.
inline constexpr Sheet kEffCha6Sheet = {"pzImage/effect/", "eff_cha_6.png", 200, 132, false, kEffCha6Cells,
    static_cast<int>(std::size(kEffCha6Cells))};
}  // namespace assetgen
