#pragma once
// The spoken calls: espeak-ng's Korean voice, shaped into a game announcer's line.

#include <string>

#include "tools/assetgen/manifest/Cell.h"
#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

// Speaks `entry.what` and shapes it; `workDir` holds espeak-ng's temporary WAV. Empty (logged)
// when espeak-ng is missing or said nothing.
dsp::Samples MakeVoice(const SoundEntry& entry, const std::string& workDir);

}  // namespace assetgen
