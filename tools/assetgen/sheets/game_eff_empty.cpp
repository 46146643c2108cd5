#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The puff of a card laid on bare felt: a little dust cloud drifting right.
void DrawGameEffEmpty(const Painter& p, const Sheet& sheet) {
    (void)sheet;
    p.Cloud(24, 26, 34, Hex(0xf6f2e6, 0.9), Hex(0xb0a890, 0.8));
    p.Cloud(12, 14, 14, Hex(0xf6f2e6, 0.75), Hex(0xb0a890, 0.6));
}

}  // namespace assetgen
