/*
 * Paints the button at fixed pixel positions and ignores the sheet's size and cells, so resizing
 * the sheet means changing these numbers.
 */
#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// A round jade button with a magnifier: "look at the captured cards".
void DrawBtnDetail(const Painter& p, const Sheet& sheet) {
    (void)sheet;
    cairo_t* cr = p.cr();
    p.GradientPanel({1, 1, 36, 36}, 18, Hex(0x5fc28f), Hex(0x1f6b52), Hex(0x0d3a2a), 2);
    p.Panel({7, 4, 24, 11}, 6, Hex(0xffffff, 0.35), kClear, 0);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 16.5, 16.5, 6.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 4);
    // Starts about 7.1 px from the lens centre, within the ring's 5 to 8 px stroke, so handle and
    // ring join.
    cairo_move_to(cr, 21.5, 21.5);
    cairo_line_to(cr, 27.5, 27.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
