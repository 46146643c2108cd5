#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The bottom bar: a wooden veranda (maru) with a rug the character stands on, under a
// dancheong-painted edge; the sky shows through above it. Its lowest part lies off screen.
void DrawBgBottom(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double w = sheet.width, h = sheet.height;
    Box deck = {0, 70, w, h - 70};
    p.GradientPanel(deck, 0, kWoodLight, kWoodDark, kClear, 0);
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.6);
    cairo_set_line_width(cr, 2);
    for (double x = 0; x <= w; x += 45) {
        cairo_move_to(cr, x, deck.y);
        cairo_line_to(cr, x + (x - w / 2) * 0.2, h);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    p.DancheongBorder({-12, 56, w + 24, 28}, 14);
    // The stage rug under the character.
    p.SoftShadow({150, 76, 240, 34}, 17, 4, Hex(0x000000, 0.4));
    p.GradientPanel({150, 76, 240, 34}, 17, Hex(0xc83a3a), Hex(0x7a1a1a), kGold, 2.5);
    p.Panel({162, 81, 216, 24}, 12, kClear, WithAlpha(kGoldLight, 0.5), 1.2);
    // Lanterns hanging at both ends of the eave line.
    // Lantern centres (x).
    constexpr double kLanterns[] = {40, 500};
    for (double x : kLanterns) {
        cairo_save(cr);
        cairo_set_source_rgb(cr, 0.3, 0.15, 0.05);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x, 56);
        cairo_line_to(cr, x, 10);
        cairo_stroke(cr);
        cairo_restore(cr);
        p.GradientPanel({x - 16, 10, 32, 40}, 14, Hex(0xff8a4a), Hex(0xc8302a), Hex(0x5a1a08), 2);
        p.Panel({x - 10, 6, 20, 6}, 2, kGold, kClear, 0);
        p.Panel({x - 10, 48, 20, 6}, 2, kGold, kClear, 0);
    }
}

}  // namespace assetgen
