#include "tools/assetgen/sounds/Music.h"

#include "tools/assetgen/sounds/Synth.h"

namespace assetgen {

dsp::Stereo ComposeMusic() {
    dsp::Stereo out;
    constexpr double kNotes[] = {293.66, 329.63, 392.0, 440.0, 493.88};
    for (int i = 0; i < 80; ++i) {
        dsp::MixInto(out.left, dsp::Pluck(kNotes[i % 5], 1.5, 0.6f, 1u + i), i * 0.5, 0.5f);
    }
    out.right = out.left;
    return out;
}

}  // namespace assetgen
