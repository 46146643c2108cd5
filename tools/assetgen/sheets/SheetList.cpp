/*
 * Joins the sheet descriptions of the manifest to the functions that paint them, in one constant
 * table that callers reach through a single accessor. Each row holds a sheet's address, not a
 * copy, so the painter receives the same size and cells that other users of the manifest see. A
 * new sheet needs its record, a declaration in Sheets.h and a row here; without the row it is
 * absent from the list callers get.
 */
#include "tools/assetgen/sheets/SheetList.h"

#include "tools/assetgen/manifest/effect.h"
#include "tools/assetgen/manifest/game.h"
#include "tools/assetgen/manifest/menu.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// Each drawn sheet and the function that paints it.
constexpr SheetDrawer kDrawers[] = {
    {&kGameBgSheet, DrawGameBg},
    {&kGameProfileSheet, DrawGameProfile},
    {&kTurnSheet, DrawTurn},
    {&kBtnDetailSheet, DrawBtnDetail},
    {&kMarkFirstSheet, DrawMarkFirst},
    {&kNumBoxSheet, DrawNumBox},
    {&kGameTopBackSheet, DrawGameTopBack},
    {&kPopDetailSheet, DrawPopDetail},
    {&kGameEff0Sheet, DrawGameEff0},
    {&kGameEff1Sheet, DrawGameEff1},
    {&kGameEff2Sheet, DrawGameEff2},
    {&kGameEff3Sheet, DrawGameEff3},
    {&kGameEffHitSheet, DrawGameEffHit},
    {&kGameEffHitAniSheet, DrawGameEffHitAni},
    {&kGameEffEmptySheet, DrawGameEffEmpty},
    {&kEffCha0Sheet, DrawEffCha0},
    {&kEffCha1Sheet, DrawEffCha1},
    {&kEffCha2Sheet, DrawEffCha2},
    {&kEffCha3Sheet, DrawEffCha3},
    {&kEffCha4Sheet, DrawEffCha4},
    {&kEffCha5Sheet, DrawEffCha5},
    {&kEffCha6Sheet, DrawEffCha6},
    {&kMainBgSheet, DrawMainBg},
    {&kTitleBgSheet, DrawTitleBg},
    {&kTitleLogoSheet, DrawTitleLogo},
    {&kMeteorSheet, DrawMeteor},
    {&kShineSheet, DrawShine},
    {&kBgTopSheet, DrawBgTop},
    {&kBgBottomSheet, DrawBgBottom},
    {&kMenuObjectSheet, DrawMenuObject},
    {&kChannelSheet, DrawChannel},
    {&kCha0Sheet, DrawCha0},
    {&kCha1Sheet, DrawCha1},
    {&kGameObjectSheet, DrawGameObject},
    {&kMarkPopSheet, DrawMarkPop},
    {&kMPopBackSheet, DrawMPopBack},
    {&kMPopBack1Sheet, DrawMPopBack1},
    {&kMPopBack2Sheet, DrawMPopBack2},
    {&kNotiPopBackSheet, DrawNotiPopBack},
    {&kSPopBackSheet, DrawSPopBack},
    {&kPopTitleSheet, DrawPopTitle},
    {&kBtn1Sheet, DrawBtn1},
    {&kBtn0Sheet, DrawBtn0},
    {&kTodaySheet, DrawToday},
    {&kBPopBackSheet, DrawBPopBack},
    {&kToastSheet, DrawToast},
    {&kChartSheet, DrawChart},
};

}  // namespace

// Writes through count without a check, so callers must pass a valid pointer. The length is worked
// out here because sizeof sees the whole array only where kDrawers itself is visible.
const SheetDrawer* AllDrawers(int* count) {
    *count = static_cast<int>(sizeof(kDrawers) / sizeof(kDrawers[0]));
    // The table has static storage, so the pointer stays valid for the whole run and must not be
    // freed.
    return kDrawers;
}

}  // namespace assetgen
