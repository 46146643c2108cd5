/*
 * Paints a gold-rimmed pill over a fan of light rays, working from back to front: rays, shadow,
 * plate, inner line, glints. The plate is measured from the sheet's size, so its margins hold when
 * the sheet changes.
 */
#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The plate of an early-event payout: a dark round-ended plate with a gold rim and a burst of
// light behind the event's name.
void DrawSPopBack(const Painter& p, const Sheet& sheet) {
    Box b = SheetBox(sheet);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    // Rays sit 15 degrees apart and each spans 0.12 rad, about 7 degrees. They gather in one path,
    // so a single fill paints them all.
    for (int i = 0; i < 24; ++i) {
        double a = i * M_PI / 12;
        cairo_move_to(cr, b.w / 2, b.h / 2);
        cairo_line_to(cr, b.w / 2 + 260 * std::cos(a - 0.06), b.h / 2 + 260 * std::sin(a - 0.06));
        cairo_line_to(cr, b.w / 2 + 260 * std::cos(a + 0.06), b.h / 2 + 260 * std::sin(a + 0.06));
        cairo_close_path(cr);
    }
    // The gradient is fully transparent from radius 200 outwards, which hides the cut ends of the
    // rays at 260.
    cairo_pattern_t* g = cairo_pattern_create_radial(b.w / 2, b.h / 2, 20, b.w / 2, b.h / 2, 200);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Box plate = {14, 26, b.w - 28, b.h - 52};
    p.SoftShadow(plate, plate.h / 2, 6, Hex(0x000000, 0.6));
    p.GradientPanel(plate, plate.h / 2, Hex(0x6a1a1a, 0.95), Hex(0x2a0808, 0.95), kGold, 4);
    p.Panel(Inset(plate, 8), plate.h / 2 - 8, kClear, WithAlpha(kGoldLight, 0.5), 1.5);
    p.Glint(40, 40, 18, Hex(0xfffbe0));
    p.Glint(b.w - 36, b.h - 40, 14, Hex(0xfffbe0));
}

}  // namespace assetgen
