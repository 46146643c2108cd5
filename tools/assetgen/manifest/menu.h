/*
 * Describes the menu's pictures as compile-time data: an array of named rectangles for each sheet,
 * then a Sheet record that gives folder, file name, pixel size, a flag, the array and its length.
 * The record points at the array instead of holding the cells, so each array is declared first and
 * both live for the whole program. SheetList.cpp pairs the address of each Sheet here with a
 * painting function, which reads sizes and cells back through that record. Being inline constexpr,
 * a sheet is one object with one address in all sources that include it. Cell coordinates are
 * pixels from the sheet's top-left corner, as x, y, width, height.
 */
#pragma once
// The sheets under pzImage/menu/: backgrounds, popups, buttons, channel cards, attendance
// board, toasts and the menu characters.

#include <iterator>

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// The menu background.
inline constexpr Cell kMainBgCells[] = {
    {"background", {0, 0, 540, 960}, "menu and title background", nullptr},
};
// The size stands twice, once in the cell and once in the sheet, and both must change together for
// the cell to go on covering the whole picture. The flag after the size is true only for the two
// .jpg sheets; JPEG stores no alpha, so nothing can show through them.
inline constexpr Sheet kMainBgSheet = {"pzImage/menu/", "main_bg.jpg", 540, 960, true, kMainBgCells,
    static_cast<int>(std::size(kMainBgCells))};

// The splash picture shown at launch.
inline constexpr Cell kTitleBgCells[] = {
    {"splash", {0, 0, 540, 960}, "the splash picture of the start scene", "누리패"},
};
// The same 540 by 960 as the menu background. Unlike that one, its cell carries text, so the words
// to draw come from this table.
inline constexpr Sheet kTitleBgSheet = {"pzImage/menu/", "title_bg.jpg", 540, 960, true, kTitleBgCells,
    static_cast<int>(std::size(kTitleBgCells))};

// The game logo of the title scene.
inline constexpr Cell kTitleLogoCells[] = {
    {"logo", {0, 0, 208, 148}, "the game logo", "누리패"},
};
// The flag is false here and on the other .png sheets, which can keep transparent pixels around
// the drawn shape.
inline constexpr Sheet kTitleLogoSheet = {"pzImage/menu/", "title_logo.png", 208, 148, false, kTitleLogoCells,
    static_cast<int>(std::size(kTitleLogoCells))};

// The shooting star of the menu, the go effect and the result.
inline constexpr Cell kMeteorCells[] = {
    {"meteor", {0, 0, 184, 114}, "the shooting star, head bottom-left", nullptr},
};
// std::size counts the array at compile time, so a cell added above is included without touching
// this line; the sheet's width and height are not derived and must be widened by hand.
inline constexpr Sheet kMeteorSheet = {"pzImage/menu/", "meteor.png", 184, 114, false, kMeteorCells,
    static_cast<int>(std::size(kMeteorCells))};

// The sparkle that twinkles on buttons and result marks.
inline constexpr Cell kShineCells[] = {
    {"shine", {0, 0, 64, 64}, "a twinkling sparkle", nullptr},
};
inline constexpr Sheet kShineSheet = {"pzImage/menu/", "shine.png", 64, 64, false, kShineCells,
    static_cast<int>(std::size(kShineCells))};

// The menu top bar; the money is written at its bottom.
inline constexpr Cell kBgTopCells[] = {
    {"top", {0, 0, 540, 256}, "the menu top bar with the money plate", nullptr},
};
// DrawBgTop bends the eaves to this width but places the money plate at fixed pixels: x from 120
// to 420, y from 166 to 226. Its middle, 270, is the middle of 540, so another width would leave
// the plate off centre, and a height under 226 would cut it off.
inline constexpr Sheet kBgTopSheet = {"pzImage/menu/", "bg_top.png", 540, 256, false, kBgTopCells,
    static_cast<int>(std::size(kBgTopCells))};

// The bottom bar of the menu and title.
inline constexpr Cell kBgBottomCells[] = {
    {"bottom", {0, 0, 540, 170}, "the bottom bar under the character", nullptr},
};
// DrawBgBottom starts the wooden deck at y 70 and runs it to the sheet's height, 100 pixels here,
// so extra height only lengthens the deck. The rug (x 150 to 390) and the lanterns (x 40 and 500)
// are fixed and are symmetric only at a width of 540.
inline constexpr Sheet kBgBottomSheet = {"pzImage/menu/", "bg_bottom.png", 540, 170, false, kBgBottomCells,
    static_cast<int>(std::size(kBgBottomCells))};

// The five menu buttons and their small badges.
inline constexpr Cell kMenuObjectCells[] = {
    {"leaderboard", {0, 0, 112, 76}, "menu button: leaderboard", "순위"},
    {"free_charge", {112, 0, 112, 76}, "menu button: free money by video", "무료충전"},
    {"ad_removal", {0, 76, 112, 76}, "menu button: advert removal by video", "광고제거"},
    {"more_games", {112, 76, 112, 76}, "menu button: more games", "더보기"},
    {"options", {0, 152, 112, 76}, "menu button: options", "설정"},
    {"ad_badge", {112, 152, 64, 28}, "time badge of the advert-removal button", nullptr},
    {"new_best", {176, 152, 48, 28}, "new-best mark of the leaderboard button", "NEW"},
    {"more_badge", {176, 180, 48, 28}, "badge of the more-games button", "HOT"},
};
// Two columns of 112 make the width 224 and three rows of 76 make the height 228. The sixth slot,
// at (112, 152), holds the badges instead of a button: 64 and 48 pixels side by side fill its 112,
// and the more-games badge sits below the new-best mark at y 180. A sixth button would need a new
// row.
inline constexpr Sheet kMenuObjectSheet = {"pzImage/menu/", "menu_object.png", 224, 228, false, kMenuObjectCells,
    static_cast<int>(std::size(kMenuObjectCells))};

// Where each menu button's word and icon are drawn inside its cell. The menu lays a badge over
// the lower left of the advert-removal button (the time left) and of the more-games button
// (HOT), so on those two the word sits at the top, above a smaller icon, clear of the badge.
struct MenuButtonFace {
    // Must be spelled exactly like a name in kMenuObjectCells. A lookup through CellNamed compares
    // with strcmp and returns the first cell, leaderboard, when nothing matches, so a typo would
    // land on the wrong button without any error.
    const char* cell;
    CellRect word;
    CellRect icon;
};
// The rectangles count from the button's own corner, not the sheet's: the word of free_charge
// starts at sheet x 112 + 23 = 135. In each row word and icon share a centre line, for example 23
// + 84 / 2 = 65 and 43 + 44 / 2 = 65, so moving one means moving the other. They also must not
// overlap vertically: the leaderboard icon ends at 8 + 38 = 46, where its word begins, and the
// ad_removal word ends at 28, just above its icon at 29.
inline constexpr MenuButtonFace kMenuButtonFaces[] = {
    {"leaderboard", {23, 46, 84, 24}, {43, 8, 44, 38}},
    {"free_charge", {23, 46, 84, 24}, {43, 8, 44, 38}},
    {"ad_removal", {5, 6, 84, 22}, {29, 29, 36, 23}},
    {"more_games", {5, 6, 84, 22}, {29, 29, 36, 23}},
    {"options", {5, 46, 84, 24}, {25, 8, 44, 38}},
};

// Channel cards, one per grade, and the locked card.
inline constexpr Cell kChannelCells[] = {
    {"grade_0", {0, 0, 254, 174}, "channel card of grade 0 (일반); the name and stake are written on it", nullptr},
    {"grade_1", {254, 0, 254, 174}, "channel card of grade 1 (매니아); the name and stake are written on it", nullptr},
    {"grade_2", {0, 174, 254, 174}, "channel card of grade 2 (프로); the name and stake are written on it", nullptr},
    {"grade_3", {254, 174, 254, 174}, "channel card of grade 3 (마스터); the name and stake are written on it", nullptr},
    {"grade_4", {0, 348, 254, 174}, "channel card of grade 4 (달인); the name and stake are written on it", nullptr},
    {"grade_5", {254, 348, 254, 174}, "channel card of grade 5 (신); the name and stake are written on it", nullptr},
    {"grade_6", {0, 522, 254, 174}, "channel card of grade 6 (자유); the name and stake are written on it", nullptr},
    {"locked", {254, 522, 254, 174}, "channel card the player cannot afford", "입장 불가"},
};
// Grade n sits at x = (n % 2) * 254 and y = (n / 2) * 174, so grade 5 is at (254, 348). The locked
// card takes slot 7, the last of the eight, and another grade would need a fifth row and a taller
// sheet. The grade cells have no text because name and stake are added later, while the locked
// card brings its own.
inline constexpr Sheet kChannelSheet = {"pzImage/menu/", "channel.png", 508, 696, false, kChannelCells,
    static_cast<int>(std::size(kChannelCells))};

// The title character, four frames in one column.
inline constexpr Cell kCha0Cells[] = {
    {"frame_0", {0, 0, 256, 92}, "title character frame 0", nullptr},
    {"frame_1", {0, 92, 256, 92}, "title character frame 1", nullptr},
    {"frame_2", {0, 184, 256, 92}, "title character frame 2", nullptr},
    {"frame_3", {0, 276, 256, 92}, "title character frame 3", nullptr},
};
// Frame n starts at y = 92 * n, so frame 3 covers 276 to 368, the sheet's full height.
inline constexpr Sheet kCha0Sheet = {"pzImage/menu/", "cha_0.png", 256, 368, false, kCha0Cells,
    static_cast<int>(std::size(kCha0Cells))};

// The menu character, two frames in one column.
inline constexpr Cell kCha1Cells[] = {
    {"frame_0", {0, 0, 256, 92}, "menu character frame 0", nullptr},
    {"frame_1", {0, 92, 256, 92}, "menu character frame 1", nullptr},
};
// The frames have the same 256 by 92 size as those of the title character, and the same names.
// Cell names need to be unique only within one sheet, since CellNamed searches a single sheet.
inline constexpr Sheet kCha1Sheet = {"pzImage/menu/", "cha_1.png", 256, 184, false, kCha1Cells,
    static_cast<int>(std::size(kCha1Cells))};

// Result panel, switches, badge and close mark shared by the popups.
inline constexpr Cell kGameObjectCells[] = {
    {"panel", {0, 0, 374, 258}, "result money and breakdown panel", nullptr},
    {"ad_off", {0, 258, 68, 68}, "advert removal button of the table", nullptr},
    {"detail_off", {68, 258, 50, 50}, "result detail switch, money shown", nullptr},
    {"detail_on", {118, 258, 50, 50}, "result detail switch, breakdown shown", nullptr},
    {"new_best", {168, 258, 144, 68}, "new best win badge", "최고기록"},
    {"close", {312, 258, 68, 68}, "close mark of a popup", nullptr},
};
// The sheet is 6 pixels wider than the panel because the row below it sets the width: 68 + 50 + 50
// + 144 + 68 = 380. That row starts at 258, right under the panel, and its tallest cells give the
// height, 258 + 68 = 326.
inline constexpr Sheet kGameObjectSheet = {"pzImage/menu/", "game_object.png", 380, 326, false, kGameObjectCells,
    static_cast<int>(std::size(kGameObjectCells))};

// Result marks and dialog icons.
inline constexpr Cell kMarkPopCells[] = {
    {"won", {0, 0, 160, 160}, "result mark: won", "승리"},
    {"lost", {160, 0, 160, 160}, "result mark: lost", "패배"},
    {"cleared", {0, 160, 320, 160}, "result mark: won, opponent broke", "완승"},
    {"broke", {0, 320, 320, 160}, "result mark: lost, player broke", "파산"},
    {"icon_bye", {320, 0, 144, 144}, "icon of the leave and review dialogs", nullptr},
    {"icon_warn", {320, 144, 144, 144}, "icon of the give-up dialog", nullptr},
};
// The plain marks are 160 square and the two for a broke side are twice as wide, so code that
// places them cannot assume one size. The icons form a column of their own from x 320, which ends
// at y 288; the area below it belongs to no cell.
inline constexpr Sheet kMarkPopSheet = {"pzImage/menu/", "mark_pop.png", 464, 480, false, kMarkPopCells,
    static_cast<int>(std::size(kMarkPopCells))};

// The large popup body.
inline constexpr Cell kMPopBackCells[] = {
    {"body", {0, 0, 432, 420}, "the large popup body", nullptr},
};
inline constexpr Sheet kMPopBackSheet = {"pzImage/menu/", "m_pop_back.png", 432, 420, false, kMPopBackCells,
    static_cast<int>(std::size(kMPopBackCells))};

// The tall popup body: the large one with room for a third row of switches (the options).
inline constexpr Cell kMPopBack2Cells[] = {
    {"body", {0, 0, 432, 500}, "the tall popup body of the options", nullptr},
};
// Same width as the large body and 80 pixels taller, enough for one more 68-pixel row of switches
// from kBtn0Cells with 12 to spare.
inline constexpr Sheet kMPopBack2Sheet = {"pzImage/menu/", "m_pop_back_2.png", 432, 500, false, kMPopBack2Cells,
    static_cast<int>(std::size(kMPopBack2Cells))};

// The second large popup body.
inline constexpr Cell kMPopBack1Cells[] = {
    {"body", {0, 0, 432, 420}, "the large popup body of the advert dialogs", nullptr},
};
// Its cell name and its size match those of kMPopBackSheet, so only the file name tells the two
// bodies apart.
inline constexpr Sheet kMPopBack1Sheet = {"pzImage/menu/", "m_pop_back_1.png", 432, 420, false, kMPopBack1Cells,
    static_cast<int>(std::size(kMPopBack1Cells))};

// The compact notice body.
inline constexpr Cell kNotiPopBackCells[] = {
    {"body", {0, 0, 296, 200}, "the compact notice body", nullptr},
};
inline constexpr Sheet kNotiPopBackSheet = {"pzImage/menu/", "noti_pop_back.png", 296, 200, false, kNotiPopBackCells,
    static_cast<int>(std::size(kNotiPopBackCells))};

// The plate behind the money of an early event.
inline constexpr Cell kSPopBackCells[] = {
    {"plate", {0, 0, 420, 190}, "the event money overlay plate", nullptr},
};
inline constexpr Sheet kSPopBackSheet = {"pzImage/menu/", "s_pop_back.png", 420, 190, false, kSPopBackCells,
    static_cast<int>(std::size(kSPopBackCells))};

// Popup title strips, fourteen to a column.
inline constexpr Cell kPopTitleCells[] = {
    {"title_0", {0, 0, 432, 56}, "title strip: daily", "출석 체크"},
    {"title_1", {0, 56, 432, 56}, "title strip: free charge", "무료 충전"},
    {"title_2", {0, 112, 432, 56}, "title strip: ad removal", "광고 제거"},
    {"title_3", {0, 168, 432, 56}, "title strip: ad removed", "광고 제거 중"},
    {"title_4", {0, 224, 432, 56}, "title strip: options", "환경 설정"},
    {"title_5", {0, 280, 432, 56}, "title strip: license", "라이선스"},
    {"title_6", {0, 336, 432, 56}, "title strip: quit", "게임 종료"},
    {"title_7", {0, 392, 432, 56}, "title strip: select card", "패 선택"},
    {"title_8", {0, 448, 432, 56}, "title strip: president", "총통"},
    {"title_9", {0, 504, 432, 56}, "title strip: president floor", "바닥 총통"},
    {"title_10", {0, 560, 432, 56}, "title strip: shake", "흔들기"},
    {"title_11", {0, 616, 432, 56}, "title strip: september", "국진 선택"},
    {"title_12", {0, 672, 432, 56}, "title strip: play on", "계속할까요?"},
    {"title_13", {0, 728, 432, 56}, "title strip: go stop", "고? 스톱?"},
    {"title_14", {432, 0, 432, 56}, "title strip: review", "리뷰 부탁"},
};
// Strip n sits at x = (n / 14) * 432 and y = (n % 14) * 56: title_13 ends at 728 + 56 = 784, the
// full height, and title_14 opens the second column at (432, 0). That column has room for thirteen
// more strips before the sheet must grow. Each strip is as wide as the 432-pixel popup bodies.
inline constexpr Sheet kPopTitleSheet = {"pzImage/menu/", "pop_title.png", 864, 784, false, kPopTitleCells,
    static_cast<int>(std::size(kPopTitleCells))};

// Popup buttons, six to a row.
inline constexpr Cell kBtn1Cells[] = {
    {"btn_0_go_1", {0, 0, 146, 80}, "button: go, called for the 1. time", "1고"},
    {"btn_1_go_2", {146, 0, 146, 80}, "button: go, called for the 2. time", "2고"},
    {"btn_2_go_3", {292, 0, 146, 80}, "button: go, called for the 3. time", "3고"},
    {"btn_3_go_4", {438, 0, 146, 80}, "button: go, called for the 4. time", "4고"},
    {"btn_4_go_5", {584, 0, 146, 80}, "button: go, called for the 5. time", "5고"},
    {"btn_5_go_6", {730, 0, 146, 80}, "button: go, called for the 6. time", "6고"},
    {"btn_6_go_7", {0, 80, 146, 80}, "button: go, called for the 7. time", "7고"},
    {"btn_7_go_8", {146, 80, 146, 80}, "button: go, called for the 8. time", "8고"},
    {"btn_8_go_9", {292, 80, 146, 80}, "button: go, called for the 9. time", "9고"},
    {"btn_9_play_on", {438, 80, 146, 80}, "button: play on after a president", "계속"},
    {"btn_10_animal", {584, 80, 146, 80}, "button: September animal kept as an animal", "열끗"},
    {"btn_11_double_pi", {730, 80, 146, 80}, "button: September animal used as double junk", "쌍피"},
    {"btn_12_ok", {0, 160, 146, 80}, "button: OK, next", "확인"},
    {"btn_13_stop", {146, 160, 146, 80}, "button: stop", "스톱"},
    {"btn_14_quit", {292, 160, 146, 80}, "button: quit", "종료"},
    {"btn_15_review", {438, 160, 146, 80}, "button: write a review", "리뷰쓰기"},
    {"btn_16_cancel", {584, 160, 146, 80}, "button: cancel", "취소"},
    {"btn_17_continue", {730, 160, 146, 80}, "button: keep playing", "계속하기"},
    {"btn_18_close", {0, 240, 146, 80}, "button: no thanks", "닫기"},
    {"btn_19_watch", {146, 240, 146, 80}, "button: watch a video", "동영상 보기"},
    {"btn_20_leave", {292, 240, 146, 80}, "button: leave the table", "나가기"},
    {"btn_21_new_opponent", {438, 240, 146, 80}, "button: play a new opponent", "새 상대"},
    {"btn_22_next_card", {584, 240, 146, 80}, "button: see the next card by video", "미리 보기"},
    {"btn_23_double", {730, 240, 146, 80}, "button: double the winnings by video", "2배 받기"},
    {"btn_24_double_video", {0, 320, 146, 80}, "button: double the winnings by video, on the result", "2배 받기"},
};
// Button n sits at x = (n % 6) * 146 and y = (n / 6) * 80, so btn_22 is at (584, 240). The go
// buttons are numbered one below the call they show: btn_0 is the first go, btn_8 the ninth. The
// last row holds only btn_24, leaving five free places before the height must grow.
inline constexpr Sheet kBtn1Sheet = {"pzImage/menu/", "btn_1.png", 876, 400, false, kBtn1Cells,
    static_cast<int>(std::size(kBtn1Cells))};

// The switches and buttons of the options popup.
inline constexpr Cell kBtn0Cells[] = {
    {"music_on", {0, 0, 168, 68}, "music switch, on", "배경음 ON"},
    {"music_off", {168, 0, 168, 68}, "music switch, off", "배경음 OFF"},
    {"effects_on", {0, 68, 168, 68}, "effects switch, on", "효과음 ON"},
    {"effects_off", {168, 68, 168, 68}, "effects switch, off", "효과음 OFF"},
    {"privacy", {0, 136, 220, 56}, "privacy policy button", "개인정보처리방침"},
    {"license", {0, 192, 220, 56}, "licence chart button", "라이선스"},
    {"speed_normal", {0, 248, 168, 68}, "card-speed switch, normal", "카드 속도\n보통"},
    {"speed_slow", {168, 248, 168, 68}, "card-speed switch, slow", "카드 속도\n느리게"},
    {"vibrate_on", {0, 316, 168, 68}, "vibration switch, on", "진동 ON"},
    {"vibrate_off", {168, 316, 168, 68}, "vibration switch, off", "진동 OFF"},
};
// DrawBtn0 picks the look from the cell name: "_on" or "_normal" gives a lit switch, "_off" a grey
// one, "_slow" a blue one, and other names a plain button. Renaming a cell can therefore change
// its drawing, and "_on" is tested first, anywhere in the name. A switch needs text, since it is
// searched for a line break; "카드 속도\n보통" becomes a small caption above the state. Rows are not all
// equal: 68 + 68 + 56 + 56 + 68 + 68 = 384.
inline constexpr Sheet kBtn0Sheet = {"pzImage/menu/", "btn_0.png", 336, 384, false, kBtn0Cells,
    static_cast<int>(std::size(kBtn0Cells))};

// The attendance board: day cells, stamp, today frames and close mark.
inline constexpr Cell kTodayCells[] = {
    {"day_1", {0, 0, 144, 164}, "attendance day 1", "1일차"},
    {"day_2", {144, 0, 144, 164}, "attendance day 2", "2일차"},
    {"day_3", {288, 0, 144, 164}, "attendance day 3", "3일차"},
    {"day_4", {432, 0, 144, 164}, "attendance day 4", "4일차"},
    {"day_5", {0, 164, 144, 164}, "attendance day 5", "5일차"},
    {"day_6", {144, 164, 144, 164}, "attendance day 6", "6일차"},
    {"day_7", {288, 164, 244, 164}, "attendance day 7", "7일차"},
    {"stamp", {388, 328, 120, 84}, "the attendance stamp", "출석"},
    {"frame", {0, 328, 144, 164}, "today frame, days 1 to 6", nullptr},
    {"frame_7", {144, 328, 244, 164}, "today frame, day 7", nullptr},
    {"close", {388, 412, 56, 56}, "close mark of the attendance board", nullptr},
};
// The frames must keep the size of the days they surround: 144 by 164 for days 1 to 6, and 244 by
// 164 for the wider day 7. The third row packs both frames up to x 388, then the stamp with the
// close mark under it, at y 328 + 84 = 412.
inline constexpr Sheet kTodaySheet = {"pzImage/menu/", "today.png", 576, 492, false, kTodayCells,
    static_cast<int>(std::size(kTodayCells))};

// The attendance board body.
inline constexpr Cell kBPopBackCells[] = {
    {"board", {0, 0, 486, 624}, "the attendance board body", nullptr},
};
// DrawBPopBack takes its box from this size, so frame and lattice follow a change here. The
// lattice is inset 36 on each side and covers 414 by 552 of the 486 by 624.
inline constexpr Sheet kBPopBackSheet = {"pzImage/menu/", "b_pop_back.png", 486, 624, false, kBPopBackCells,
    static_cast<int>(std::size(kBPopBackCells))};

// The toast plate.
inline constexpr Cell kToastCells[] = {
    {"plate", {0, 0, 440, 84}, "the toast plate", nullptr},
};
inline constexpr Sheet kToastSheet = {"pzImage/menu/", "toast.png", 440, 84, false, kToastCells,
    static_cast<int>(std::size(kToastCells))};

// The licence chart.
inline constexpr Cell kChartCells[] = {
    {"chart", {0, 0, 340, 160}, "the licence chart", "오픈소스 라이선스"},
};
// The only text in this table is the heading "오픈소스 라이선스".
inline constexpr Sheet kChartSheet = {"pzImage/menu/", "chart.png", 340, 160, false, kChartCells,
    static_cast<int>(std::size(kChartCells))};
}  // namespace assetgen
