#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The impact flash: a soft warm glow with a ring and long thin rays; it is shown two or three
// times larger, so everything fades out well before the edges.
void DrawGameEffHit(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double cx = sheet.width / 2.0, cy = sheet.height / 2.0;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, sheet.height / static_cast<double>(sheet.width));
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, cx);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.18, 1, 0.95, 0.7, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.8, 0.35, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, cx, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 0, 0, cx * 0.42, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Rays of two lengths, evenly round.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8 + 0.1;
        double len = (i % 2 == 0) ? cx * 0.92 : cx * 0.6;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, -4);
        cairo_line_to(cr, len, 0);
        cairo_line_to(cr, 0, 4);
        cairo_close_path(cr);
        cairo_pattern_t* r = cairo_pattern_create_linear(0, 0, len, 0);
        cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 0.9, 0.8);
        cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 0.9, 0);
        cairo_set_source(cr, r);
        cairo_fill(cr);
        cairo_pattern_destroy(r);
        cairo_restore(cr);
    }
}

}  // namespace assetgen
