#include "tools/assetgen/sounds/Effects.h"

#include "tools/assetgen/sounds/Synth.h"

namespace assetgen {

dsp::Samples MakeEffect(int index) {
    dsp::Samples s = dsp::Bell(440.0 + 10.0 * index, 0.4);
    dsp::Normalize(s, 0.9f);
    return s;
}

}  // namespace assetgen
