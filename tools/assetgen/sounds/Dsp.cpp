/*
 * Measures and reshapes float buffers in place; times given in seconds all pass through Frames to
 * become sample counts. Empty buffers pass through each operation without a division by zero.
 */
#include "tools/assetgen/sounds/Dsp.h"

#include <algorithm>
#include <cmath>

namespace assetgen::dsp {

int Frames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<int>(std::lround(seconds * kRate));
}

void MixInto(Samples& dst, const Samples& src, double atSeconds, float gain) {
    // A negative start counts as 0. `src` must be a different buffer from `dst`, since growing
    // `dst` would also move the end of this loop.
    const size_t start = static_cast<size_t>(Frames(atSeconds));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

float Peak(const Samples& s) {
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    return peak;
}

float Rms(const Samples& s) {
    if (s.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

void Normalize(Samples& s, float peak) {
    const float current = Peak(s);
    if (current <= 1e-9f) return;
    const float scale = peak / current;
    for (float& v : s) v *= scale;
}

void FadeEdges(Samples& s, double inSeconds, double outSeconds) {
    const size_t n = s.size();
    const size_t in = std::min(n, static_cast<size_t>(Frames(inSeconds)));
    const size_t out = std::min(n, static_cast<size_t>(Frames(outSeconds)));
    // The first and last samples become exactly 0. If the ramps overlap in a short buffer, both
    // apply.
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void SoftClip(Samples& s, float drive) {
    // Dividing by tanh(drive) keeps full scale at 1 while lifting quieter parts: at drive 1.6, 0.5
    // becomes about 0.72. `drive` must not be 0.
    const float norm = std::tanh(drive);
    for (float& v : s) v = std::tanh(v * drive) / norm;
}

void TrimSilence(Samples& s, float threshold, double padSeconds) {
    size_t first = 0;
    while (first < s.size() && std::fabs(s[first]) < threshold) ++first;
    // A buffer entirely below the threshold is left whole.
    if (first == s.size()) return;
    size_t last = s.size() - 1;
    while (last > first && std::fabs(s[last]) < threshold) --last;
    const size_t pad = static_cast<size_t>(Frames(padSeconds));
    const size_t begin = first > pad ? first - pad : 0;
    // `last` is itself kept, hence the + 1.
    const size_t end = std::min(s.size(), last + 1 + pad);
    s = Samples(s.begin() + static_cast<long>(begin), s.begin() + static_cast<long>(end));
}

}  // namespace assetgen::dsp
