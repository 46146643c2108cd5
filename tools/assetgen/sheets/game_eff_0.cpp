#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// A burst of rays behind a banner word, `rays` points around (cx, cy).
void Burst(const Painter& p, double cx, double cy, double r, int rays, Rgba inner, Rgba outer) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    for (int i = 0; i < rays * 2; ++i) {
        double a = i * M_PI / rays;
        double rr = (i % 2 == 0) ? r : r * 0.72;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a) * 0.62;
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.35, 0.08, 0.02, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// Go banners: a sunburst that grows hotter with every go, the count in big white letters.
void DrawGameEff0(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = CellBox(c);
        double heat = i / 8.0;
        Rgba outer = {0.95, 0.55 - 0.4 * heat, 0.10, 1};
        // The rays' mitred tips reach past their radius; this one keeps them inside the cell.
        Burst(p, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.46, 12 + i, kGoldLight, outer);
        p.TextCentered(Inset(b, 12), c.text,
                       {Font::Round, 52, kWhite, Shade(kDeepRed, -0.3), 4, Hex(0x000000, 0.5)});
        for (int s = 0; s <= i / 3; ++s) {
            p.Glint(b.x + 22 + s * 14, b.y + 16 + (s % 2) * 6, 9, Hex(0xffffff, 0.95));
        }
    }
}

}  // namespace assetgen
