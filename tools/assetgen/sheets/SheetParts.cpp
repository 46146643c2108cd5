/*
 * Builds the popup body from nested boxes, each inset from the last, and paints button cells as
 * glossy buttons.
 */
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

void PopupBody(const Painter& p, Box b, Rgba field) {
    Box frame = Inset(b, 6);
    p.SoftShadow(frame, 20, 5, Hex(0x000000, 0.6));
    p.GradientPanel(frame, 20, kWoodLight, kWoodDark, Hex(0x2a1408), 2.5);
    // The wood grain: a few soft lighter lines along the frame.
    cairo_t* cr = p.cr();
    // The clip keeps the grain inside the rounded frame; the restore drops it, along with the
    // colour and line width.
    cairo_save(cr);
    p.RoundedPath(frame, 20);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 0.9, 0.7, 0.10);
    cairo_set_line_width(cr, 1.5);
    for (double y = frame.y + 5; y < frame.y + frame.h; y += 9) {
        cairo_move_to(cr, frame.x, y);
        cairo_curve_to(cr, frame.x + frame.w * 0.3, y - 3, frame.x + frame.w * 0.6, y + 3,
                       frame.x + frame.w, y);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Box band = Inset(frame, 6);
    // Tests the outer box, not the frame: a width of exactly 320 gets the narrow band. The field
    // therefore starts 6 + 6 + 15 = 27 px in from b on wide popups and 23 px on others, which
    // callers must allow for when drawing over it.
    double bandWidth = b.w > 320 ? 15 : 11;
    cairo_save(cr);
    p.RoundedPath(band, 14);
    cairo_clip(cr);
    p.DancheongBorder(band, bandWidth);
    cairo_restore(cr);
    p.Panel(band, 14, kClear, WithAlpha(kGold, 0.9), 1.5);
    Box inner = Inset(band, bandWidth);
    p.GradientPanel(inner, 10, Shade(field, 0.12), Shade(field, -0.25), WithAlpha(kGold, 0.9), 1.5);
    // Cloud motifs faint in the field's lower corners.
    p.Cloud(inner.x + 36, inner.y + inner.h - 26, 56, Hex(0xffffff, 0.05), Hex(0xffffff, 0.10));
    p.Cloud(inner.x + inner.w - 40, inner.y + inner.h - 30, 64, Hex(0xffffff, 0.05),
            Hex(0xffffff, 0.10));
}

void ButtonCell(const Painter& p, const Cell& c, Rgba base) {
    p.GlossyButton(Inset(CellBox(c), 3), base, c.text, false);
}

}  // namespace assetgen
