#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The bbuk character: startled with arms flung up, then hands on the face in dismay, with a
// "뻑" bubble; the strip below is a puff of smoke that bursts and thins away.
void DrawEffCha6(const Painter& p, const Sheet& sheet) {
    Figure fig(p, {Hex(0x7a6a5a), Hex(0xe8dcc8), Hex(0xffe0c4), Hat::Topknot});
    for (int frame = 0; frame < 2; ++frame) {
        const Cell& c = sheet.cells[frame];
        Box b = CellBox(c);
        fig.Draw({b.x + 4, b.y + 18, 70, b.h - 20},
                 frame == 0 ? FigurePose{Mood::Surprised, Arms::Up, 0.04, 1.06, 0}
                            : FigurePose{Mood::Sad, Arms::Cover, 0, 0.94, 0.08});
        Box bubble = {b.x + 58, b.y + 4 + frame * 4, 36, 30};
        p.Panel(bubble, 10, Hex(0xfff4c0), Hex(0x8a4a10), 2);
        p.TextCentered(bubble, c.text, {Font::Round, 20, Hex(0x8a2a10), kClear, 0, kClear});
    }
    // Puff widths and opacities of the strip's five frames; the widest stays inside its cell,
    // as the frames stand side by side.
    constexpr double kPuffs[][2] = {{12, 0.95}, {22, 0.95}, {30, 0.85}, {34, 0.6}, {36, 0.3}};
    for (int i = 0; i < 5; ++i) {
        Box b = CellBox(sheet.cells[2 + i]);
        p.Cloud(b.x + b.w / 2, b.y + b.h / 2 + 2, kPuffs[i][0], Hex(0x9a948a, kPuffs[i][1]),
                Hex(0x4a443a, kPuffs[i][1]));
    }
}

}  // namespace assetgen
