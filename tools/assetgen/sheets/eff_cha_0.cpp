#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The four cheering friends, one per row: their looks in row order.
constexpr FigureLook kCheerLooks[] = {
    {Hex(0xe0484a), kYellow, Hex(0xffe0c4), Hat::Topknot},
    {Hex(0x3f7fd0), Hex(0xf4f0e8), Hex(0xffdcc0), Hat::Ribbon},
    {Hex(0x2f9a6a), kRed, Hex(0xffe2c8), Hat::Gat},
    {Hex(0xf0a020), kBlue, Hex(0xffd8bc), Hat::Bandana},
};

// Standing (first frame) and jumping with arms up (second frame).
void DrawEffCha0(const Painter& p, const Sheet& sheet) {
    for (int f = 0; f < 4; ++f) {
        Figure fig(p, kCheerLooks[f]);
        fig.Draw(Inset(CellBox(sheet.cells[2 * f]), 4), {Mood::Happy, Arms::Down, 0, 1.0, 0});
        fig.Draw(Inset(CellBox(sheet.cells[2 * f + 1]), 4),
                 {Mood::Cheer, Arms::Up, 0.10, 1.04, (f % 2 ? -0.08 : 0.08)});
    }
}

}  // namespace assetgen
