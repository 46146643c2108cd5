#pragma once
// Small sound-making toolkit shared by the effects, the voices and the music: buffers of float
// samples at one fixed rate, and the few operations every recipe needs.

#include <cstddef>
#include <vector>

namespace assetgen::dsp {

// Every sound is made and encoded at this rate.
constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

struct Stereo {
    Samples left, right;
};

// Whole samples in `seconds` (never negative).
int Frames(double seconds);

// Adds `src` × gain into `dst` starting at `atSeconds`, growing `dst` when needed.
void MixInto(Samples& dst, const Samples& src, double atSeconds, float gain = 1.0f);

// The largest magnitude and the root-mean-square level.
float Peak(const Samples& s);
float Rms(const Samples& s);

// Scales so the peak is `peak`; a silent buffer is left as it is.
void Normalize(Samples& s, float peak);
// Linear ramps at the ends, so no sound starts or stops with a click.
void FadeEdges(Samples& s, double inSeconds, double outSeconds);
// Gentle saturation: loud parts are rounded off instead of clipping.
void SoftClip(Samples& s, float drive);
// Drops leading and trailing samples below `threshold`, keeping `padSeconds` of the quiet.
void TrimSilence(Samples& s, float threshold, double padSeconds);

}  // namespace assetgen::dsp
