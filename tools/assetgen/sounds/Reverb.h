#pragma once
// A small room: parallel damped combs into series all-passes. Enough to put a dry synthesised
// sound or a voice into a space without a convolution.

#include <cstddef>
#include <vector>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen::dsp {

class Reverb {
public:
    // `size` 0..1 (decay length), `damp` 0..1 (how dark the tail is); `spread` shifts the delay
    // lengths so two instances make a stereo pair.
    Reverb(float size, float damp, int spread = 0);

    // The wet signal only.
    float Process(float x);

    // Mixes `wet` of the room into `s`, growing it by `tailSeconds` for the tail to ring out.
    void Apply(Samples& s, float wet, double tailSeconds);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    float feedback_;
    float damp_;
};

}  // namespace assetgen::dsp
