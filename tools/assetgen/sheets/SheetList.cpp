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
};

}  // namespace

const SheetDrawer* AllDrawers(int* count) {
    *count = static_cast<int>(sizeof(kDrawers) / sizeof(kDrawers[0]));
    return kDrawers;
}

}  // namespace assetgen
