#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The shooting star: a bright head at the lower left and a fading tail up to the right,
// the way it flies across the screen.
void DrawMeteor(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double hx = 30, hy = sheet.height - 30.0;
    double tx = sheet.width - 6.0, ty = 6;
    double a = std::atan2(ty - hy, tx - hx);
    double len = std::hypot(tx - hx, ty - hy);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, a);
    cairo_move_to(cr, 0, -12);
    cairo_curve_to(cr, len * 0.4, -8, len * 0.8, -2, len, 0);
    cairo_curve_to(cr, len * 0.8, 2, len * 0.4, 8, 0, 12);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, len, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 0.85, 0.5, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.6, 0.3, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    p.Glint(hx, hy, 28, Hex(0xfffbe8));
    cairo_arc(cr, hx, hy, 9, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    p.Star(hx + 40, hy - 36, 4, 1.5, 4, Hex(0xffffff, 0.8));
    p.Star(hx + 70, hy - 20, 3, 1.2, 4, Hex(0xffffff, 0.7));
}

}  // namespace assetgen
