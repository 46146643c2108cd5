#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Title strips: a red silk ribbon with folded gold-edged ends and the title in white.
void DrawPopTitle(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = CellBox(c);
        double mid = b.y + b.h / 2;
        // The folded tails at both ends, their mitred corners short of the cell's edge, where
        // the next strip is cut.
        for (int side = 0; side < 2; ++side) {
            double x0 = side == 0 ? b.x + 40 : b.x + b.w - 40;
            double x1 = side == 0 ? b.x + 4 : b.x + b.w - 4;
            cairo_new_path(cr);
            cairo_move_to(cr, x0, b.y + 12);
            cairo_line_to(cr, x1, b.y + 12);
            cairo_line_to(cr, x1 + (side == 0 ? 12 : -12), mid + 6);
            cairo_line_to(cr, x1, b.y + b.h - 4);
            cairo_line_to(cr, x0, b.y + b.h - 4);
            cairo_close_path(cr);
            cairo_set_source_rgb(cr, 0.55, 0.08, 0.1);
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 1);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        Box band = {b.x + 30, b.y + 3, b.w - 60, b.h - 12};
        p.SoftShadow(band, 8, 3, Hex(0x000000, 0.45));
        p.GradientPanel(band, 8, Hex(0xe04a42), Hex(0x9a1a20), kGold, 2.5);
        p.Panel(Inset(band, 5), 5, kClear, WithAlpha(kGoldLight, 0.55), 1);
        p.Cloud(band.x + 30, mid - 2, 30, WithAlpha(kGoldLight, 0.35), WithAlpha(kGold, 0.6));
        p.Cloud(band.x + band.w - 30, mid - 2, 30, WithAlpha(kGoldLight, 0.35),
                WithAlpha(kGold, 0.6));
        p.TextCentered({band.x + 56, band.y, band.w - 112, band.h}, c.text,
                       {Font::Round, 26, kWhite, Hex(0x5a0a0a), 2.5, Hex(0x000000, 0.35)});
    }
}

}  // namespace assetgen
