#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The large popup body: a deep green field for white texts, with the title strip over its top
// edge and the button row along its bottom.
void DrawMPopBack(const Painter& p, const Sheet& sheet) {
    PopupBody(p, SheetBox(sheet), Hex(0x1f3f33));
}

}  // namespace assetgen
