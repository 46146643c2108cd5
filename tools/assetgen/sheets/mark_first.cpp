#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Round seals: red for the player who led ("선"), ink blue for the other ("후").
void DrawMarkFirst(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = Inset(CellBox(c), 2);
        bool lead = i == 0;
        Rgba base = lead ? kRed : kBlue;
        p.GradientPanel(b, b.h / 2, Shade(base, 0.3), Shade(base, -0.3), kGold, 2.5);
        p.Panel(Inset(b, 5), b.h / 2 - 5, kClear, Hex(0xffffff, 0.5), 1);
        p.TextCentered(b, c.text, {Font::Myeongjo, 24, kWhite, Shade(base, -0.6), 2, kClear});
    }
}

}  // namespace assetgen
