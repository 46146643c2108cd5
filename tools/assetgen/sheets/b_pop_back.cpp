#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The attendance board: the popup frame over a warm red field, with a faint lattice.
void DrawBPopBack(const Painter& p, const Sheet& sheet) {
    Box b = SheetBox(sheet);
    PopupBody(p, b, Hex(0x6a2320));
    p.LatticeFill(Inset(b, 36), 22, Hex(0xffd8a0, 0.06));
}

}  // namespace assetgen
