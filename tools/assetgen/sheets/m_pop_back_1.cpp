#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The body of the advert dialogs: the same frame over an indigo field, so the reward offers
// read apart from the game's own questions.
void DrawMPopBack1(const Painter& p, const Sheet& sheet) {
    PopupBody(p, SheetBox(sheet), Hex(0x2a2f58));
}

}  // namespace assetgen
