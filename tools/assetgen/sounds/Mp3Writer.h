#pragma once
// MP3 files through the LAME encoder. LAME writes no dates and we ask for no tags, so the same
// samples always give the same bytes.

#include <string>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

// `vbrQuality` is LAME's -V (0 best .. 9 smallest). False (logged) when the file could not be
// made; a partial file is removed.
bool WriteMp3(const std::string& path, const dsp::Samples& mono, int vbrQuality);
bool WriteMp3(const std::string& path, const dsp::Stereo& stereo, int vbrQuality);

}  // namespace assetgen
