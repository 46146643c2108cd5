/*
 * Stacks the logo from back to front at fixed pixel positions: tilted cards, clouds, plaque,
 * lettering, then a green tag and a glint. Later shapes cover earlier ones, so the call order is
 * the layering.
 */
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The logo: "누리패" in gold on a red cloud-edged plaque, with a small card pair behind.
void DrawTitleLogo(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    // The sheet needs at least one cell, whose text becomes the large lettering.
    const Cell& c = sheet.cells[0];
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 140 + i * 20, 46);
        cairo_rotate(cr, 0.2 + i * 0.22);
        // Centred on the origin, so each card turns about its own middle, by 0.2 and 0.42 rad.
        Box card = {-22, -32, 44, 64};
        p.GradientPanel(card, 5, Hex(0xb8282a), Hex(0x6a1014), kGold, 2);
        cairo_restore(cr);
    }
    p.Cloud(36, 112, 60, kHanji, kGold);
    p.Cloud(174, 114, 56, kHanji, kGold);
    Box plaque = {14, 44, 180, 84};
    p.SoftShadow(plaque, 22, 4, Hex(0x000000, 0.5));
    p.GradientPanel(plaque, 22, Hex(0xd8383a), Hex(0x7a1014), kGold, 4);
    p.Panel(Inset(plaque, 7), 16, kClear, WithAlpha(kGoldLight, 0.6), 1.5);
    p.TextCentered({plaque.x, plaque.y - 2, plaque.w, plaque.h}, c.text,
                   {Font::Myeongjo, 54, kGoldLight, Hex(0x3a0606), 3.5, Hex(0x000000, 0.45)});
    p.Panel({64, 10, 80, 28}, 14, kGreen, kGold, 2);
    p.TextCentered({64, 10, 80, 28}, "맞고", {Font::Round, 18, kWhite, kClear, 0, kClear});
    p.Glint(28, 50, 12, Hex(0xffffff));
}

}  // namespace assetgen
