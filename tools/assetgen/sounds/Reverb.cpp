#include "tools/assetgen/sounds/Reverb.h"

namespace assetgen::dsp {

// Comb delay lengths in samples at 44.1 kHz: mutually prime so the echoes do not line up.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
// All-pass delay lengths in samples, diffusing the comb echoes into a smooth tail.
constexpr int kAllPassLengths[] = {556, 441, 341, 225};

Reverb::Reverb(float size, float damp, int spread)
    : feedback_(0.7f + 0.28f * size), damp_(0.05f + 0.6f * damp) {
    for (int n : kCombLengths) combs_.push_back({std::vector<float>(static_cast<size_t>(n + spread), 0.0f)});
    for (int n : kAllPassLengths) allPasses_.push_back({std::vector<float>(static_cast<size_t>(n + spread), 0.0f)});
}

float Reverb::Process(float x) {
    const float in = x * 0.06f;
    float out = 0.0f;
    for (Comb& c : combs_) {
        const float y = c.line[c.pos];
        c.store = y * (1.0f - damp_) + c.store * damp_;
        c.line[c.pos] = in + c.store * feedback_;
        c.pos = (c.pos + 1) % c.line.size();
        out += y;
    }
    for (AllPass& a : allPasses_) {
        const float buffered = a.line[a.pos];
        a.line[a.pos] = out + buffered * 0.5f;
        a.pos = (a.pos + 1) % a.line.size();
        out = buffered - out;
    }
    return out;
}

void Reverb::Apply(Samples& s, float wet, double tailSeconds) {
    s.resize(s.size() + static_cast<size_t>(Frames(tailSeconds)), 0.0f);
    for (float& v : s) v += Process(v) * wet;
}

}  // namespace assetgen::dsp
