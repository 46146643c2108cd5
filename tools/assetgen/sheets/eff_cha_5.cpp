#include <cmath>

#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The kiss character: a wink and a wave, then a happy blush, with a "쪽" bubble; the strip
// below is a heart that swells, beats and bursts into small hearts.
void DrawEffCha5(const Painter& p, const Sheet& sheet) {
    Figure fig(p, {Hex(0xf07aa0), Hex(0xfff0f4), Hex(0xffe0c4), Hat::Ribbon});
    for (int frame = 0; frame < 2; ++frame) {
        const Cell& c = sheet.cells[frame];
        Box b = CellBox(c);
        fig.Draw({b.x + 4, b.y + 18, 70, b.h - 20},
                 frame == 0 ? FigurePose{Mood::Wink, Arms::Wave, 0, 1.0, -0.06}
                            : FigurePose{Mood::Happy, Arms::Cover, 0.03, 1.03, 0.06});
        Box bubble = {b.x + 58, b.y + 4 + frame * 4, 36, 30};
        p.Panel(bubble, 14, kWhite, Hex(0xc02050), 2);
        p.TextCentered(bubble, c.text, {Font::Round, 20, Hex(0xd02060), kClear, 0, kClear});
    }
    // Heart sizes and opacities of the strip's five frames.
    constexpr double kBeats[][2] = {{10, 1}, {16, 1}, {21, 1}, {17, 0.9}, {24, 0.45}};
    for (int i = 0; i < 5; ++i) {
        Box b = CellBox(sheet.cells[2 + i]);
        double cx = b.x + b.w / 2, cy = b.y + b.h / 2 + 4;
        Icons::Heart(p, cx, cy, kBeats[i][0], Hex(0xff4a7a, kBeats[i][1]), false);
        if (i >= 3) {
            // The burst spreads no wider than the cell: the strip's frames stand side by side.
            for (int k = 0; k < 4; ++k) {
                double a = k * M_PI / 2 + 0.6;
                Icons::Heart(p, cx + std::cos(a) * (10 + 5 * i), cy + std::sin(a) * (8 + 5 * i),
                             6, Hex(0xff8aa8, 0.9), false);
            }
        }
        p.Glint(b.x + 14 + i * 6, b.y + 12, 6, Hex(0xffffff, 0.9));
    }
}

}  // namespace assetgen
