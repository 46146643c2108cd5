#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The table: deep green felt, a lighter play area in the middle where the floor cards lie,
// a gold-lined frame around it and faint cloud motifs so the felt never looks empty.
void DrawGameBg(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    Box all = SheetBox(sheet);
    p.Felt(all, kFelt, 7);

    // The floor area between the two panels (screen y 390..760 from the bottom).
    Box floor = {18, 214, all.w - 36, 346};
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(all.w / 2, floor.y + floor.h / 2, 10,
                                                     all.w / 2, floor.y + floor.h / 2, floor.w * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.10);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 0.85, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    p.Panel(floor, 26, kClear, WithAlpha(kGold, 0.55), 2.5);
    p.Panel(Inset(floor, 7), 20, kClear, WithAlpha(kGold, 0.30), 1.2);

    // Faint taegeuk watermark under the stock in the middle of the floor.
    cairo_save(cr);
    cairo_push_group(cr);
    p.Taegeuk(all.w / 2, floor.y + floor.h / 2, 84);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.07);
    cairo_restore(cr);

    // Cloud motifs in the corners of the play area and along the hand areas.
    const Rgba cloud = Hex(0xffffff, 0.05);
    const Rgba cloudLine = Hex(0xffffff, 0.09);
    // Cloud positions and sizes as (x, y, width).
    constexpr double kClouds[][3] = {
        {70, 250, 90}, {470, 250, 80}, {80, 530, 80}, {460, 530, 96},
        {120, 880, 120}, {420, 900, 110}, {270, 110, 130}, {60, 120, 70}, {490, 96, 70},
    };
    for (const auto& c : kClouds) p.Cloud(c[0], c[1], c[2], cloud, cloudLine);

    // A band of dancheong colours under each hand area, worn soft as if woven in the felt.
    cairo_save(cr);
    cairo_push_group(cr);
    p.DancheongBorder({-20, 654, all.w + 40, 40}, 10);
    p.DancheongBorder({-20, 4, all.w + 40, 40}, 10);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.20);
    cairo_restore(cr);
}

}  // namespace assetgen
