#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The large popup body, its title strip over the top edge and the button row along the bottom.
// Its texts are white except one black warning line, so the field is a middle jade on which
// both read.
void DrawMPopBack(const Painter& p, const Sheet& sheet) {
    PopupBody(p, SheetBox(sheet), Hex(0x4a8a6e));
}

// The same body made taller, for the options with their third row of switches.
void DrawMPopBack2(const Painter& p, const Sheet& sheet) {
    PopupBody(p, SheetBox(sheet), Hex(0x4a8a6e));
}

}  // namespace assetgen
