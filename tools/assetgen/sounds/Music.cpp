#include "tools/assetgen/sounds/Music.h"

#include <cmath>

#include "tools/assetgen/sounds/Noise.h"
#include "tools/assetgen/sounds/Reverb.h"
#include "tools/assetgen/sounds/Synth.h"

namespace assetgen {

namespace {

// A lilting four-beat bar of three eighths each, unhurried enough for a menu.
constexpr double kEighth = 0.24;
constexpr int kEighthsPerBar = 12;
constexpr int kBars = 24;
constexpr double kBar = kEighth * kEighthsPerBar;
constexpr double kLoop = kBar * kBars;
// Long enough for the last notes and the room to die away before being wrapped round.
constexpr double kTail = 4.0;

struct Note {
    int bar;
    int eighth;  // start within the bar
    int midi;
    int length;  // in eighths
};

// The zither tune, D-based five-note scale (D E G A B): rows are bar, start, pitch, length.
// Eight-bar phrases: a calm statement, its answer an octave up, a livelier return and a close
// that leads back into the first bar.
constexpr Note kMelody[] = {
    {0, 0, 69, 6}, {0, 6, 67, 3}, {0, 9, 64, 3},
    {1, 0, 62, 9}, {1, 9, 64, 3},
    {2, 0, 67, 3}, {2, 3, 69, 3}, {2, 6, 71, 3}, {2, 9, 74, 3},
    {3, 0, 69, 12},
    {4, 0, 69, 6}, {4, 6, 67, 3}, {4, 9, 64, 3},
    {5, 0, 62, 6}, {5, 6, 64, 3}, {5, 9, 67, 3},
    {6, 0, 69, 3}, {6, 3, 67, 3}, {6, 6, 64, 3}, {6, 9, 62, 3},
    {7, 0, 62, 12},
    {8, 0, 74, 6}, {8, 6, 76, 3}, {8, 9, 74, 3},
    {9, 0, 71, 6}, {9, 6, 69, 6},
    {10, 0, 71, 3}, {10, 3, 74, 3}, {10, 6, 76, 3}, {10, 9, 79, 3},
    {11, 0, 76, 12},
    {12, 0, 79, 6}, {12, 6, 76, 3}, {12, 9, 74, 3},
    {13, 0, 76, 6}, {13, 6, 74, 3}, {13, 9, 71, 3},
    {14, 0, 69, 3}, {14, 3, 71, 3}, {14, 6, 69, 3}, {14, 9, 67, 3},
    {15, 0, 64, 12},
    {16, 0, 69, 2}, {16, 2, 69, 1}, {16, 3, 69, 3}, {16, 6, 67, 3}, {16, 9, 64, 3},
    {17, 0, 67, 6}, {17, 6, 69, 6},
    {18, 0, 74, 3}, {18, 3, 71, 3}, {18, 6, 69, 3}, {18, 9, 67, 3},
    {19, 0, 69, 12},
    {20, 0, 76, 6}, {20, 6, 74, 3}, {20, 9, 71, 3},
    {21, 0, 69, 6}, {21, 6, 67, 3}, {21, 9, 64, 3},
    {22, 0, 62, 3}, {22, 3, 64, 3}, {22, 6, 67, 3}, {22, 9, 64, 3},
    {23, 0, 62, 9}, {23, 9, 67, 3},
};

// The low strings' root for each bar, under the tune.
constexpr int kBassRoots[kBars] = {
    50, 50, 43, 45, 50, 50, 45, 50, 43, 43, 45, 52, 43, 52, 45, 52, 45, 43, 43, 45, 52, 45, 50, 50,
};

// The drum pattern of a bar, one character an eighth: D both heads, K the low head, d the high
// head's stick, g a light grace stroke, '.' rest. Every fourth bar fills.
constexpr const char* kDrumBar = "D.gd.K.gd.K.";
constexpr const char* kDrumFill = "D.gdgdK.gdDK";

double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The janggu's wide low head: a soft, round boom.
dsp::Samples LowHead(uint32_t seed) {
    dsp::Samples s = dsp::Thump(92.0, 0.6, 0.16, 1.8);
    dsp::MixInto(s, dsp::NoiseHit(dsp::Biquad::Shape::LowPass, 400.0, 0.7, 0.08, 0.001, 0.02, seed), 0.0, 0.3f);
    return s;
}

// The high head struck with the thin stick: a dry, bright crack.
dsp::Samples HighHead(uint32_t seed) {
    dsp::Samples s = dsp::NoiseHit(dsp::Biquad::Shape::BandPass, 2600.0, 1.4, 0.12, 0.0005, 0.025, seed);
    dsp::MixInto(s, dsp::Thump(420.0, 0.12, 0.03, 1.4), 0.0, 0.5f);
    return s;
}

void AddPanned(dsp::Stereo& out, const dsp::Samples& s, double at, float gain, float pan) {
    // Constant-power pan: -1 left .. 1 right.
    const double angle = (pan + 1.0) * dsp::kPi / 4.0;
    dsp::MixInto(out.left, s, at, gain * static_cast<float>(std::cos(angle)));
    dsp::MixInto(out.right, s, at, gain * static_cast<float>(std::sin(angle)));
}

}  // namespace

dsp::Stereo ComposeMusic() {
    const size_t total = static_cast<size_t>(dsp::Frames(kLoop + kTail));
    dsp::Stereo dry{dsp::Samples(total, 0.0f), dsp::Samples(total, 0.0f)};
    // Small, fixed irregularities in timing and touch, so the strings sound played.
    dsp::Noise human(2024);

    uint32_t seed = 1;
    for (const Note& n : kMelody) {
        const double at = (n.bar * kEighthsPerBar + n.eighth) * kEighth + 0.006 * human.Next();
        const double len = n.length * kEighth;
        // Long notes are worked by the left hand; short ones are plucked plain.
        const bool held = n.length >= 6;
        const dsp::Samples s = dsp::Pluck(Hz(n.midi), len + 1.2, 0.55f, seed++, held ? 60.0 : 0.0,
                                          len * 0.35, held ? 18.0 : 0.0);
        AddPanned(dry, s, at, 0.55f + 0.05f * human.Next(), -0.15f);
    }

    for (int bar = 0; bar < kBars; ++bar) {
        const double at = bar * kBar;
        const int root = kBassRoots[bar];
        AddPanned(dry, dsp::Pluck(Hz(root), kBar + 1.5, 0.35f, 1000u + bar), at, 0.45f, 0.1f);
        AddPanned(dry, dsp::Pluck(Hz(root + 7), kBar * 0.5 + 1.0, 0.35f, 2000u + bar), at + 6 * kEighth, 0.3f, 0.25f);
        AddPanned(dry, dsp::Pluck(Hz(root + 12), kBar * 0.25 + 1.0, 0.4f, 3000u + bar), at + 9 * kEighth, 0.2f, 0.3f);
        // A quiet bowed drone under the strings keeps the bar from sounding hollow.
        dsp::Samples pad = dsp::Held(dsp::Wave::Sine, Hz(root + 12), kBar + 0.3, 0.003);
        dsp::FadeEdges(pad, 0.3, 0.3);
        AddPanned(dry, pad, at, 0.05f, 0.0f);

        const char* pattern = bar % 4 == 3 ? kDrumFill : kDrumBar;
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const double t = at + e * kEighth + 0.004 * human.Next();
            const char c = pattern[e];
            const uint32_t hit = 5000u + static_cast<uint32_t>(bar * kEighthsPerBar + e);
            // The player sits facing us: the low head on the left, the stick head on the right.
            if (c == 'D' || c == 'K') AddPanned(dry, LowHead(hit), t, c == 'D' ? 0.55f : 0.42f, -0.4f);
            if (c == 'D' || c == 'd') AddPanned(dry, HighHead(hit + 77), t, 0.22f, 0.4f);
            if (c == 'g') AddPanned(dry, HighHead(hit + 99), t, 0.09f, 0.4f);
        }
    }

    dsp::Reverb roomL(0.7f, 0.45f, 0);
    dsp::Reverb roomR(0.7f, 0.45f, 23);
    dsp::Stereo out{dsp::Samples(total), dsp::Samples(total)};
    for (size_t i = 0; i < total; ++i) {
        const float mid = 0.5f * (dry.left[i] + dry.right[i]);
        out.left[i] = dry.left[i] + 0.28f * roomL.Process(mid);
        out.right[i] = dry.right[i] + 0.28f * roomR.Process(mid);
    }

    // Whatever rings past the loop's end is heard again over its start: the loop has no seam.
    const size_t loop = static_cast<size_t>(dsp::Frames(kLoop));
    for (dsp::Samples* ch : {&out.left, &out.right}) {
        for (size_t i = loop; i < ch->size(); ++i) (*ch)[i - loop] += (*ch)[i];
        ch->resize(loop);
        dsp::SoftClip(*ch, 1.1f);
    }
    const float peak = std::max(dsp::Peak(out.left), dsp::Peak(out.right));
    if (peak > 0.0f) {
        for (dsp::Samples* ch : {&out.left, &out.right}) {
            for (float& v : *ch) v *= 0.85f / peak;
        }
    }
    return out;
}

}  // namespace assetgen
