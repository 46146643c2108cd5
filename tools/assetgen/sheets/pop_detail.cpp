#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The score detail panel: a hanji sheet in a wood frame, the title and money at the top, four
// bands for the captured cards (bright, animal, ribbon, junk; the junk band is three rows
// deep) and a summary strip at the bottom. Band tops follow where the rows are written.
void DrawPopDetail(const Painter& p, const Sheet& sheet) {
    Box b = SheetBox(sheet);
    p.SoftShadow(Inset(b, 8), 22, 6, Hex(0x000000, 0.6));
    p.GradientPanel(Inset(b, 4), 22, kWoodLight, kWood, kWoodDark, 3);
    p.DancheongBorder(Inset(b, 12), 12);
    Box paper = Inset(b, 26);
    p.GradientPanel(paper, 12, Hex(0x2b4a3a), Hex(0x173326), Hex(0x0d1f17), 2);
    // Title plate.
    p.GradientPanel({150, 30, 240, 50}, 24, kRed, kDeepRed, kGold, 2);
    // Band tops (pixels from the top) and heights of the four rows.
    constexpr double kBands[][2] = {{108, 116}, {220, 116}, {332, 116}, {444, 264}};
    for (const auto& band : kBands) {
        p.Panel({36, band[0], b.w - 72, band[1] - 6}, 10, Hex(0xffffff, 0.07),
                Hex(0xf6ecd4, 0.25), 1.2);
        // The seal behind the row's one-letter label, on the label line 24 px into the band.
        p.GradientPanel({18, band[0] + 6, 36, 36}, 18, kRed, kDeepRed, kGold, 1.5);
    }
    p.Panel({60, 708, b.w - 120, 40}, 18, Hex(0x000000, 0.35), WithAlpha(kGold, 0.7), 1.5);
}

}  // namespace assetgen
