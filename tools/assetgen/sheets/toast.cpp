#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The toast plate: a dark, slightly see-through pill with a thin gold line.
void DrawToast(const Painter& p, const Sheet& sheet) {
    Box b = Inset(SheetBox(sheet), 4);
    p.SoftShadow(b, b.h / 2, 3, Hex(0x000000, 0.5));
    p.GradientPanel(b, b.h / 2, Hex(0x2a2420, 0.88), Hex(0x120e0c, 0.88), WithAlpha(kGold, 0.9), 2);
    p.Panel(Inset(b, 5), b.h / 2 - 5, kClear, Hex(0xffffff, 0.12), 1);
}

}  // namespace assetgen
