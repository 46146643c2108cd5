#pragma once
// The drawing function of each sheet, one source file per sheet named after its file.

#include "tools/assetgen/draw/Painter.h"
#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

void DrawGameBg(const Painter& p, const Sheet& sheet);

}  // namespace assetgen
