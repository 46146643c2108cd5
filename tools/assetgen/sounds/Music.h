#pragma once
// The music loop of the title and the menu, composed here as note data.

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen {

// The whole loop, stereo; its end runs straight into its start (reverb tails wrapped round).
dsp::Stereo ComposeMusic();

}  // namespace assetgen
