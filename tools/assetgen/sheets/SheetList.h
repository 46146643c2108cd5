#pragma once
// Which drawing function paints which sheet of the manifest.

#include "tools/assetgen/draw/Painter.h"
#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

// Paints the whole sheet onto a canvas of the sheet's size (clear, or black when opaque).
using DrawSheetFn = void (*)(const Painter&, const Sheet&);

struct SheetDrawer {
    const Sheet* sheet;
    DrawSheetFn draw;
};

// Every sheet this program draws itself (the card atlas writes its own file).
const SheetDrawer* AllDrawers(int* count);

}  // namespace assetgen
