#pragma once
// The synthesised effects: card slaps, swishes, chimes, gongs, fanfares.

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

// The effect of sound index `index`, mono, peak-normalised; empty for an index that is not
// an effect.
dsp::Samples MakeEffect(int index);

}  // namespace assetgen
