#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// A warm gold glow around the panel's edge; the inside stays clear so the panel shows.
void DrawTurn(const Painter& p, const Sheet& sheet) {
    Box b = SheetBox(sheet);
    cairo_t* cr = p.cr();
    for (int i = 0; i < 6; ++i) {
        double d = 1 + i * 1.6;
        p.Panel(Inset(b, d), 16 - i, kClear, WithAlpha(kGoldLight, 0.16 + i * 0.05), 2.2);
    }
    p.Panel(Inset(b, 9), 10, kClear, WithAlpha(kYellow, 0.95), 2.5);
    // Corner glints.
    constexpr double kGlints[][2] = {{14, 12}, {526, 12}, {14, 56}, {526, 56}};
    for (const auto& g : kGlints) p.Glint(g[0], g[1], 11, Hex(0xfff7d0, 0.95));
    (void)cr;
}

}  // namespace assetgen
