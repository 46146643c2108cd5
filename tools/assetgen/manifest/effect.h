#pragma once
// The sheets under pzImage/effect/: event banners and marks, flashes, sparks and characters.

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {}  // namespace assetgen
