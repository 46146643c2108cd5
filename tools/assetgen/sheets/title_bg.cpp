#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The splash: a red lacquer ground with gold rays, a large taegeuk, a fan of three card backs
// and the game's name in big gold letters.
void DrawTitleBg(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double w = sheet.width, h = sheet.height;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.42, 40, w / 2, h * 0.42, h * 0.75);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.20, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.04, 0.05);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_save(cr);
    for (int i = 0; i < 36; ++i) {
        double a = i * M_PI / 18;
        cairo_move_to(cr, w / 2, h * 0.42);
        cairo_line_to(cr, w / 2 + 1200 * std::cos(a - 0.04), h * 0.42 + 1200 * std::sin(a - 0.04));
        cairo_line_to(cr, w / 2 + 1200 * std::cos(a + 0.04), h * 0.42 + 1200 * std::sin(a + 0.04));
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 0.8, 0.4, 0.08);
    cairo_fill(cr);
    cairo_restore(cr);
    p.LatticeFill({0, 0, w, h}, 36, Hex(0xffd890, 0.04));
    p.DancheongBorder({0, 0, w, h}, 22);

    // An ivory ring keeps the red half of the emblem apart from the red ground.
    p.Panel({w / 2 - 164, h * 0.42 - 164, 328, 328}, 164, kHanji, kClear, 0);
    p.Taegeuk(w / 2, h * 0.42, 150);
    p.Panel({w / 2 - 150, h * 0.42 - 150, 300, 300}, 150, kClear, kGold, 5);

    // Three card backs fanned below the emblem.
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + i * 70, h * 0.72);
        cairo_rotate(cr, i * 0.28);
        Box card = {-49, -72, 98, 144};
        p.SoftShadow(card, 8, 5, Hex(0x000000, 0.5));
        p.GradientPanel(card, 8, Hex(0xb8282a), Hex(0x6a1014), Hex(0x2a0606), 3);
        p.Panel(Inset(card, 9), 4, kClear, WithAlpha(kGold, 0.9), 2);
        p.Cloud(0, 0, 56, WithAlpha(kGoldLight, 0.5), kGold);
        cairo_restore(cr);
    }
    const Cell& c = sheet.cells[0];
    p.TextCentered({0, h * 0.08, w, 150}, c.text,
                   {Font::Myeongjo, 120, kGoldLight, Hex(0x4a0a08), 6, Hex(0x000000, 0.5)});
    p.TextCentered({0, h * 0.08 + 138, w, 40}, "맞고 한 판, 누리는 즐거움",
                   {Font::Round, 26, kWhite, Hex(0x4a0a08), 2.5, kClear});
}

}  // namespace assetgen
