#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Count boxes: dark behind a white count, light gold behind a black score.
void DrawNumBox(const Painter& p, const Sheet& sheet) {
    const Cell& count = CellNamed(sheet, "count");
    const Cell& score = CellNamed(sheet, "score");
    p.Panel(Inset(CellBox(count), 1), 5, Hex(0x1a1a1a, 0.92), Hex(0xd8c08a), 1.2);
    p.GradientPanel(Inset(CellBox(score), 1), 5, kGoldLight, kGold, Hex(0x7a4a10), 1.2);
}

}  // namespace assetgen
