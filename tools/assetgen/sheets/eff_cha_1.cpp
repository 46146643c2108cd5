#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The celebrating friends of a clean sweep of the opponent's money, one per row.
constexpr FigureLook kPartyLooks[] = {
    {Hex(0xc8327a), kGold, Hex(0xffe0c4), Hat::Ribbon},
    {Hex(0x6a4fc8), kYellow, Hex(0xffdcc0), Hat::Topknot},
    {Hex(0x1f8a8a), Hex(0xf4f0e8), Hex(0xffe2c8), Hat::Bandana},
    {Hex(0xd05a20), kGreen, Hex(0xffd8bc), Hat::Gat},
};

// Confetti specks as (x, y, colour index) in a 84 x 116 frame.
constexpr double kConfetti[][3] = {
    {10, 12, 0}, {70, 18, 1}, {22, 40, 2}, {64, 50, 3}, {40, 8, 1}, {76, 70, 0}, {8, 66, 3},
};
constexpr Rgba kConfettiColours[] = {Hex(0xff5a5a), Hex(0xffd040), Hex(0x50c0ff), Hex(0x70e070)};

// Waving and leaning one way, then arms up and leaning the other, with confetti falling.
void DrawEffCha1(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    for (int f = 0; f < 4; ++f) {
        Figure fig(p, kPartyLooks[f]);
        for (int frame = 0; frame < 2; ++frame) {
            Box b = CellBox(sheet.cells[2 * f + frame]);
            for (const auto& c : kConfetti) {
                Rgba col = kConfettiColours[static_cast<int>(c[2])];
                cairo_save(cr);
                cairo_translate(cr, b.x + c[0], b.y + c[1] + frame * 9);
                cairo_rotate(cr, c[0] * 0.1 + frame);
                cairo_rectangle(cr, -3, -1.5, 6, 3);
                cairo_set_source_rgba(cr, col.r, col.g, col.b, 1);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            FigurePose pose = frame == 0 ? FigurePose{Mood::Wink, Arms::Wave, 0.02, 1.0, -0.12}
                                         : FigurePose{Mood::Cheer, Arms::Up, 0.08, 1.05, 0.12};
            fig.Draw(Inset(b, 6), pose);
        }
    }
}

}  // namespace assetgen
