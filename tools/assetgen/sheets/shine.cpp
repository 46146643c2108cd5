#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// A twinkle: a long four-point glint with a smaller one turned half-way.
void DrawShine(const Painter& p, const Sheet& sheet) {
    double c = sheet.width / 2.0;
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, 0.785398);
    p.Star(0, 0, c * 0.55, c * 0.08, 4, Hex(0xfff0b0, 0.8));
    cairo_restore(cr);
    p.Glint(c, c, c * 0.95, Hex(0xffffff));
}

}  // namespace assetgen
