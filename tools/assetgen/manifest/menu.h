#pragma once
// The sheets under pzImage/menu/: backgrounds, popups, buttons, channel cards and attendance.

#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {}  // namespace assetgen
