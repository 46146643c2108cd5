/*
 * Paints each cell as one banner from back to front: scroll ends, a glow or clouds, the plate with
 * its word, then a win's glints and stars.
 */
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Game-end banners: a grey-blue scroll for a draw, a red and gold one for a win.
void DrawGameEff1(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = CellBox(c);
        // Only the exact name "win" gets the winning look; any other cell falls back to the
        // draw's.
        bool win = std::strcmp(c.name, "win") == 0;
        Rgba base = win ? kRed : Hex(0x4f6b86);
        Rgba edge = win ? kGold : Hex(0xc9d3dc);
        // Scroll ends behind the plate.
        p.GradientPanel({b.x + 4, b.y + 30, 40, 56}, 8, Shade(base, -0.2), Shade(base, -0.5),
                        edge, 2);
        p.GradientPanel({b.x + b.w - 44, b.y + 30, 40, 56}, 8, Shade(base, -0.2),
                        Shade(base, -0.5), edge, 2);
        // Starts 20 in from each side while the scroll ends span 4 to 44, so it covers their inner
        // 24 and leaves 16 showing.
        Box plate = {b.x + 20, b.y + 16, b.w - 40, b.h - 34};
        if (win) {
            p.SoftShadow(Inset(plate, -2), 16, 8, WithAlpha(kGoldLight, 0.9));
        } else {
            // Centred on the plate's bottom edge, 16 + (h - 34) = h - 18, so the plate painted
            // later overlaps it.
            p.Cloud(b.x + 26, b.y + b.h - 18, 44, Hex(0xc8ccd4, 0.9), Hex(0x6a7080));
            p.Cloud(b.x + b.w - 28, b.y + 20, 40, Hex(0xc8ccd4, 0.9), Hex(0x6a7080));
        }
        p.SoftShadow(plate, 14, 4, Hex(0x000000, 0.5));
        p.GradientPanel(plate, 14, Shade(base, 0.25), Shade(base, -0.3), edge, 3);
        p.Panel(Inset(plate, 6), 9, kClear, WithAlpha(edge, 0.6), 1.2);
        p.TextCentered(Inset(plate, 8), c.text,
                       {Font::Myeongjo, 46, kWhite, Shade(base, -0.7), 3.5, Hex(0x000000, 0.4)});
        // Tested again because these must land over the plate and word, while the glow had to go
        // beneath.
        if (win) {
            p.Glint(b.x + 30, b.y + 20, 14, Hex(0xfffbe0));
            p.Glint(b.x + b.w - 28, b.y + b.h - 22, 12, Hex(0xfffbe0));
            // Stars along the top edge as (dx from the centre, radius).
            constexpr double kStars[][2] = {{-52, 7}, {-26, 9}, {0, 11}, {26, 9}, {52, 7}};
            for (const auto& st : kStars) {
                p.Star(b.x + b.w / 2 + st[0], b.y + 10, st[1], st[1] * 0.42, 5, kGoldLight);
            }
        }
    }
}

}  // namespace assetgen
