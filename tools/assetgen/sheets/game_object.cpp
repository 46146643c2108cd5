#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The result panel, the table's advert button, the detail switch in both states, the new-best
// badge and the close mark that several popups share.
void DrawGameObject(const Painter& p, const Sheet& sheet) {
    Box panel = Inset(CellBox(CellNamed(sheet, "panel")), 3);
    p.GradientPanel(panel, 18, Hex(0x2a1a14, 0.92), Hex(0x120a08, 0.92), kGold, 3);
    p.Panel(Inset(panel, 8), 12, kClear, WithAlpha(kGoldLight, 0.35), 1.2);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    p.RoundedPath(Inset(panel, 3), 16);
    cairo_clip(cr);
    p.LatticeFill(Inset(panel, 10), 26, Hex(0xffd8a0, 0.05));
    cairo_restore(cr);

    Box ad = Inset(CellBox(CellNamed(sheet, "ad_off")), 3);
    p.GlossyButton(ad, Hex(0x7a4ac8), "", false);
    Icons::NoAds(p, Inset(ad, 12));

    // Off: a list (show the breakdown); on: a coin (back to the money).
    Box off = Inset(CellBox(CellNamed(sheet, "detail_off")), 2);
    p.GlossyButton(off, Hex(0x2f7ac8), "", false);
    cairo_save(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, off.x + 14, off.y + 15 + i * 9);
        cairo_line_to(cr, off.x + off.w - 14, off.y + 15 + i * 9);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    Box on = Inset(CellBox(CellNamed(sheet, "detail_on")), 2);
    p.GlossyButton(on, Hex(0xd89a18), "", true);
    Icons::Coin(p, on.x + on.w / 2, on.y + on.h / 2 + 1, 13);

    const Cell& best = CellNamed(sheet, "new_best");
    Box bb = Inset(CellBox(best), 4);
    p.SoftShadow(bb, 14, 3, WithAlpha(kGoldLight, 0.8));
    p.GradientPanel(bb, 14, Hex(0xff6a3a), Hex(0xc01a1a), kGoldLight, 3);
    p.Star(bb.x + 16, bb.y + bb.h / 2, 11, 4.5, 5, kGoldLight);
    p.TextCentered({bb.x + 26, bb.y, bb.w - 30, bb.h}, best.text,
                   {Font::Round, 24, kWhite, Hex(0x5a0808), 2.5, kClear});

    Icons::CloseMark(p, CellBox(CellNamed(sheet, "close")));
}

}  // namespace assetgen
