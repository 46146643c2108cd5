#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// A dark wood bar with a gold edge and a thin dancheong stripe under it.
void DrawGameTopBack(const Painter& p, const Sheet& sheet) {
    Box b = SheetBox(sheet);
    p.GradientPanel({0, 0, b.w, 34}, 0, Hex(0x4a2a18, 0.95), Hex(0x24140b, 0.95), kClear, 0);
    p.DancheongBorder({-10, 32, b.w + 20, 16}, 4);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 0.9);
    cairo_rectangle(cr, 0, 32, b.w, 1.5);
    cairo_fill(cr);
    cairo_restore(cr);
    // Clear below the stripe: the bar is 40 high but only its top 36 are solid.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, 0, 36, b.w, 4);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
