#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The menu's top bar: painted eaves of a palace roof across the top, rafter ends in dancheong
// colours, and the money plate hanging below them where the money is written.
void DrawBgTop(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double w = sheet.width;
    // Roof tiles: dark rows curving up at both ends.
    cairo_save(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, 96);
    cairo_curve_to(cr, w * 0.7, 78, w * 0.3, 78, 0, 96);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 96);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.12, 0.12, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.26, 0.26, 0.32);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 2);
    for (double x = 10; x < w; x += 22) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 82 + 12 * std::pow(std::abs(x - w / 2) / (w / 2), 2));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The painted beam under the tiles.
    cairo_save(cr);
    cairo_move_to(cr, 0, 96);
    cairo_curve_to(cr, w * 0.3, 78, w * 0.7, 78, w, 96);
    cairo_line_to(cr, w, 124);
    cairo_curve_to(cr, w * 0.7, 106, w * 0.3, 106, 0, 124);
    cairo_close_path(cr);
    cairo_clip(cr);
    p.DancheongBorder({-12, 80, w + 24, 60}, 30);
    cairo_restore(cr);
    // Rafter ends: round green-rimmed discs under the beam.
    for (double x = 18; x < w; x += 36) {
        double y = 122 - 14 * (1 - std::pow(std::abs(x - w / 2) / (w / 2), 2));
        p.GradientPanel({x - 11, y, 22, 22}, 11, Hex(0x2f8a6a), Hex(0x1f5a46), Hex(0x0d2a20), 1.5);
        p.Panel({x - 6, y + 5, 12, 12}, 6, kRed, kYellow, 1.5);
    }
    // The money plate: a hanging signboard with cords.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.75, 0.55, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 160, 120);
    cairo_line_to(cr, 170, 170);
    cairo_move_to(cr, 380, 120);
    cairo_line_to(cr, 370, 170);
    cairo_stroke(cr);
    cairo_restore(cr);
    Box plate = {120, 166, 300, 60};
    p.SoftShadow(plate, 14, 4, Hex(0x000000, 0.55));
    p.GradientPanel(plate, 14, kWoodLight, kWoodDark, kGold, 3);
    p.Panel(Inset(plate, 7), 9, Hex(0x000000, 0.35), WithAlpha(kGoldLight, 0.5), 1.2);
    p.Glint(130, 172, 10, Hex(0xfff8d0));
}

}  // namespace assetgen
