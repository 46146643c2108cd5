#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

void DrawGameBg(const Painter& p, const Sheet& sheet) {
    Box all = {0, 0, static_cast<double>(sheet.width), static_cast<double>(sheet.height)};
    p.Felt(all, Hex(0x1d5a3c), 7);
}

}  // namespace assetgen
