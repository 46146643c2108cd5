#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The compact body of the short in-game questions.
void DrawNotiPopBack(const Painter& p, const Sheet& sheet) {
    PopupBody(p, SheetBox(sheet), Hex(0x33284a));
}

}  // namespace assetgen
