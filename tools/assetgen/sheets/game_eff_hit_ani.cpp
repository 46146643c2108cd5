#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Impact sparks: a spray of glints thrown towards one corner (the second spark is the same
// picture turned round).
void DrawGameEffHitAni(const Painter& p, const Sheet& sheet) {
    (void)sheet;
    // Glints as (x, y, radius).
    constexpr double kGlints[][3] = {
        {26, 26, 16}, {12, 14, 8}, {40, 12, 9}, {44, 36, 6}, {10, 40, 6}, {30, 44, 5},
    };
    for (const auto& g : kGlints) p.Glint(g[0], g[1], g[2], Hex(0xfff3b0));
    p.Star(26, 26, 5, 2, 5, kWhite);
}

}  // namespace assetgen
