#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The three friends of the title, left to right.
constexpr FigureLook kTitleFriends[] = {
    {Hex(0xe0484a), kYellow, Hex(0xffe0c4), Hat::Topknot},
    {Hex(0xf0a020), kBlue, Hex(0xffd8bc), Hat::Ribbon},
    {Hex(0x3f7fd0), Hex(0xf4f0e8), Hex(0xffdcc0), Hat::Gat},
};

// The title character: three friends doing a wave, one of them jumping in each frame (the
// fourth frame has all three landing together).
void DrawCha0(const Painter& p, const Sheet& sheet) {
    for (int f = 0; f < 4; ++f) {
        Box b = CellBox(sheet.cells[f]);
        for (int k = 0; k < 3; ++k) {
            Figure fig(p, kTitleFriends[k]);
            bool up = k == f;
            FigurePose pose = up ? FigurePose{Mood::Cheer, Arms::Up, 0.12, 1.04, 0}
                                 : FigurePose{f == 3 ? Mood::Wink : Mood::Happy,
                                              f == 3 ? Arms::Wave : Arms::Down, 0, 1.0,
                                              (k - 1) * 0.06};
            fig.Draw({b.x + 22 + k * 72, b.y + 2, 68, b.h - 4}, pose);
        }
    }
}

}  // namespace assetgen
