#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// A dark lacquered panel: room for the lead mark at the left, the score and money texts in
// the middle and the detail button at the right; a thin dancheong band along the top.
void DrawGameProfile(const Painter& p, const Sheet& sheet) {
    Box b = Inset(SheetBox(sheet), 2);
    p.SoftShadow(Inset(b, 2), 14, 3, Hex(0x000000, 0.5));
    p.GradientPanel(b, 14, Hex(0x3b2416, 0.92), Hex(0x1d110a, 0.92), kGold, 2);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    p.RoundedPath(Inset(b, 2), 12);
    cairo_clip(cr);
    p.DancheongBorder({b.x - 10, b.y + 2, b.w + 20, 18}, 5);
    cairo_restore(cr);
    // The wells behind the lead mark and the detail button.
    p.Panel({12, 14, 46, 46}, 23, Hex(0x000000, 0.35), WithAlpha(kGold, 0.6), 1.5);
    p.Panel({488, 18, 40, 40}, 20, Hex(0x000000, 0.35), WithAlpha(kGold, 0.6), 1.5);
    // Gold corner brackets, the way old chests are bound.
    cairo_save(cr);
    cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 0.9);
    cairo_set_line_width(cr, 2.5);
    // Bracket corners as (x, y, direction x, direction y).
    constexpr double kCorners[][4] = {{8, 8, 1, 1}, {532, 8, -1, 1}, {8, 66, 1, -1}, {532, 66, -1, -1}};
    for (const auto& k : kCorners) {
        cairo_move_to(cr, k[0] + k[2] * 14, k[1]);
        cairo_line_to(cr, k[0], k[1]);
        cairo_line_to(cr, k[0], k[1] + k[3] * 14);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // A faint groove between score and money.
    p.Panel({66, 24, 400, 30}, 12, Hex(0x000000, 0.22), kClear, 0);
}

}  // namespace assetgen
