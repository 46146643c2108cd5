#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The stop character: holding up a red sign with its word, then punching it higher with a grin.
void DrawEffCha3(const Painter& p, const Sheet& sheet) {
    Figure fig(p, {Hex(0xd83a3a), kGold, Hex(0xffe0c4), Hat::Gat});
    for (int frame = 0; frame < 2; ++frame) {
        Box b = CellBox(sheet.cells[frame]);
        double lift = frame * 8;
        fig.Draw({b.x + 14, b.y + 44, b.w - 28, b.h - 46},
                 {frame == 0 ? Mood::Smug : Mood::Cheer, Arms::Up, frame * 0.03, 1.0,
                  frame == 0 ? -0.04 : 0.05});
        Box sign = {b.x + 14, b.y + 6 - lift + 8, b.w - 28, 40};
        p.SoftShadow(sign, 10, 3, Hex(0x000000, 0.4));
        p.GradientPanel(sign, 10, Hex(0xff5a4a), Hex(0xb01a1a), kWhite, 3);
        p.TextCentered(Inset(sign, 4), sheet.cells[frame].text,
                       {Font::Round, 28, kWhite, Hex(0x600808), 2.5, kClear});
    }
}

}  // namespace assetgen
