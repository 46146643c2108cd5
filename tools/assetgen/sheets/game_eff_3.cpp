#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Slot labels: a burst-edged orange tag for ddadak, a plum one for a bbuk pile taken back.
void DrawGameEff3(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = CellBox(c);
        Rgba base = std::strcmp(c.name, "ddadak") == 0 ? Hex(0xe8641a) : Hex(0x8a2a8a);
        p.Star(b.x + b.w / 2, b.y + b.h / 2, b.h * 0.52, b.h * 0.40, 14, kGoldLight);
        p.GradientPanel(Inset(b, 9), 14, Shade(base, 0.3), Shade(base, -0.3), kWhite, 2);
        p.TextCentered(Inset(b, 12), c.text,
                       {Font::Round, 26, kWhite, Shade(base, -0.7), 2.5, kClear});
    }
}

}  // namespace assetgen
