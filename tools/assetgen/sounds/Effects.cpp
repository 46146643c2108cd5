/*
 * Synthesises each game sound from code: MakeEffect finds the recipe for an index, runs it, then
 * trims, levels and fades the result. A recipe layers generated hits, tones and notes into one
 * buffer with MixInto, and many finish with Room for reverberation. Gains inside a recipe set the
 * balance between its layers, because the final peak comes from the table. Noise layers take fixed
 * seeds, with a different one for each layer.
 */
#include "tools/assetgen/sounds/Effects.h"

#include <cmath>

#include "tools/assetgen/sounds/Reverb.h"
#include "tools/assetgen/sounds/Synth.h"

namespace assetgen {

namespace {

using dsp::Samples;
using Shape = dsp::Biquad::Shape;

// Equal temperament around MIDI note 69 at 440 Hz: 12 steps up doubles the pitch, so 81 gives 880.
double Hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Room(Samples& s, float wet, double tail, float size = 0.4f) {
    // The reverb is built anew for each call, so no tail from one sound runs into another.
    dsp::Reverb r(size, 0.5f);
    r.Apply(s, wet, tail);
}

// One note of a phrase: pitch, start and length in seconds, level.
struct Step {
    int midi;
    // `at` counts from the start of the phrase. Steps that share a start sound together as a
    // chord, and rows need not be in time order.
    double at, len;
    float gain;
};

// Mixes each held note into a buffer that grows as needed, so overlapping notes add up. Brass then
// passes through a low-pass; other waves come out as they were mixed.
Samples Phrase(dsp::Wave wave, const Step* steps, int count, double vibrato = 0.004) {
    Samples out;
    for (int i = 0; i < count; ++i) {
        const Step& s = steps[i];
        dsp::MixInto(out, dsp::Held(wave, Hz(s.midi), s.len, vibrato), s.at, s.gain);
    }
    // Raw brass harmonics buzz; a horn's bell rounds off the top.
    if (wave == dsp::Wave::Brass) {
        // One filter runs over the finished mix, so its memory carries smoothly across note
        // boundaries.
        dsp::Biquad bell(Shape::LowPass, 3500.0, 0.7);
        for (float& v : out) v = bell.Process(v);
    }
    return out;
}

// Takes the row count from the array itself, so adding a row needs no other change. Write
// `vibrato` as a floating-point value: a bare integer such as 0 would select the overload above
// and be taken as the note count.
template <int N>
Samples Phrase(dsp::Wave wave, const Step (&steps)[N], double vibrato = 0.004) {
    return Phrase(wave, steps, N, vibrato);
}

// A card meeting the felt: the crack of the card's face and the table's body answering.
Samples Slap(float crack, double bodyHz, float body, uint32_t seed) {
    // Three layers start together and are heard as one hit: this noise at its own level, a higher
    // one scaled by `crack` and a low thump scaled by `body`. The call uses up both `seed` and
    // `seed` + 1, which is why Ddadak passes 71 and 73.
    Samples s = dsp::NoiseHit(Shape::BandPass, 1900.0, 0.8, 0.2, 0.0008, 0.03, seed);
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 5200.0, 0.7, 0.05, 0.0003, 0.008, seed + 1), 0.0, crack);
    dsp::MixInto(s, dsp::Thump(bodyHz, 0.25, 0.05, 2.0), 0.0, body);
    return s;
}

Samples Button() {
    Samples s = dsp::Thump(1400.0, 0.06, 0.01, 1.3);
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 4000.0, 0.7, 0.03, 0.0002, 0.004, 11), 0.0, 0.5f);
    return s;
}

Samples CardBasic() {
    Samples s = Slap(0.5f, 150.0, 0.6f, 21);
    Room(s, 0.08f, 0.15);
    return s;
}

Samples CardEmpty() {
    Samples s = dsp::NoiseHit(Shape::BandPass, 2600.0, 0.9, 0.12, 0.0008, 0.02, 31);
    dsp::MixInto(s, dsp::Thump(230.0, 0.12, 0.03, 1.6), 0.0, 0.3f);
    Room(s, 0.06f, 0.1);
    return s;
}

Samples CardHide() {
    Samples s = dsp::NoiseHit(Shape::BandPass, 700.0, 1.2, 0.32, 0.12, 0.08, 41, 5000.0);
    // The closing click enters at 0.28 s, after the swish is under way.
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 4500.0, 0.7, 0.04, 0.0003, 0.006, 42), 0.28, 0.5f);
    return s;
}

Samples CardMove() {
    Samples s = dsp::NoiseHit(Shape::BandPass, 3200.0, 1.0, 0.22, 0.05, 0.06, 51, 1300.0);
    return s;
}

Samples CardStrong() {
    Samples s = Slap(0.8f, 110.0, 0.9f, 61);
    dsp::MixInto(s, dsp::Thump(70.0, 0.4, 0.12, 2.5), 0.0, 0.8f);
    // Saturation depends on the actual level, so changing a layer's gain above also changes how
    // hard the sum is driven. It runs before Room, which leaves the reverberation itself
    // unsaturated.
    dsp::SoftClip(s, 1.6f);
    Room(s, 0.12f, 0.3);
    return s;
}

Samples Bisang() {
    Samples s;
    for (int i = 0; i < 6; ++i) {
        // Even beeps are 880 Hz and odd ones 660. Each is 0.14 s long on a 0.15 s grid, and zero
        // vibrato keeps the pitch steady.
        Samples beep = dsp::Held(dsp::Wave::Reed, i % 2 ? 660.0 : 880.0, 0.14, 0.0);
        dsp::MixInto(s, beep, i * 0.15, 0.5f);
    }
    Room(s, 0.1f, 0.2);
    return s;
}

Samples Ddadak() {
    Samples s = Slap(0.5f, 150.0, 0.6f, 71);
    // The second slap follows 0.09 s later, with more crack and a higher body, so the pair does
    // not sound like one hit repeated.
    dsp::MixInto(s, Slap(0.7f, 170.0, 0.5f, 73), 0.09);
    Room(s, 0.08f, 0.15);
    return s;
}

Samples GameGo() {
    Samples s = dsp::Thump(65.0, 0.6, 0.2, 2.5);
    dsp::MixInto(s, dsp::NoiseHit(Shape::LowPass, 900.0, 0.7, 0.1, 0.001, 0.03, 81), 0.0, 0.4f);
    // Rows: the chord the horns stab with the drum.
    constexpr Step kStab[] = {{62, 0.0, 0.45, 0.3f}, {66, 0.0, 0.45, 0.25f}, {69, 0.0, 0.45, 0.25f}, {74, 0.0, 0.45, 0.2f}};
    // The 0.6 multiplies each row's own gain, so the lowest note lands at 0.3 × 0.6 = 0.18.
    dsp::MixInto(s, Phrase(dsp::Wave::Brass, kStab), 0.0, 0.6f);
    Room(s, 0.15f, 0.5);
    return s;
}

Samples GameGo1() {
    Samples s = dsp::NoiseHit(Shape::BandPass, 400.0, 1.5, 0.7, 0.55, 0.08, 91, 7000.0);
    dsp::MixInto(s, dsp::Tone(dsp::Wave::Sine, 300.0, 0.6, 0.5, 0.1, 1200.0), 0.0, 0.3f);
    dsp::MixInto(s, dsp::Bell(Hz(86), 0.6), 0.55, 0.3f);
    Room(s, 0.15f, 0.4);
    return s;
}

Samples Godori() {
    // Five birds, each a quick falling-rising chirp pair, scattered over a second and a half.
    Samples s;
    // Rows: when the bird sings, its pitch, how many chirps.
    constexpr double kBirds[][3] = {{0.0, 3600, 3}, {0.3, 4200, 2}, {0.55, 3300, 3}, {0.9, 4600, 2}, {1.15, 3900, 3}};
    for (const auto& b : kBirds) {
        // Chirps of one bird start 0.085 s apart. The last bird enters at 1.15 s with three, so
        // the final chirp starts at 1.32 s.
        for (int k = 0; k < static_cast<int>(b[2]); ++k) {
            Samples chirp = dsp::Tone(dsp::Wave::Sine, b[1], 0.07, 0.005, 0.03, b[1] * 1.35);
            dsp::MixInto(s, chirp, b[0] + k * 0.085, 0.5f);
        }
    }
    Room(s, 0.2f, 0.4, 0.6f);
    return s;
}

Samples Jabbuk() {
    Samples s = Slap(0.7f, 100.0, 0.9f, 101);
    dsp::MixInto(s, dsp::Tone(dsp::Wave::Triangle, 220.0, 0.4, 0.01, 0.15, 90.0), 0.05, 0.5f);
    dsp::SoftClip(s, 1.4f);
    Room(s, 0.12f, 0.3);
    return s;
}

Samples Jjok() {
    Samples s = dsp::Tone(dsp::Wave::Sine, 1500.0, 0.07, 0.002, 0.02, 350.0);
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 3000.0, 0.7, 0.02, 0.0002, 0.004, 111), 0.0, 0.4f);
    Room(s, 0.08f, 0.15);
    return s;
}

// A run of small bells up the five-note scale, `count` notes `gap` seconds apart.
Samples Glitter(int firstMidi, int count, double gap) {
    constexpr int kScale[] = {0, 2, 5, 7, 9};
    Samples s;
    for (int i = 0; i < count; ++i) {
        // Every five notes move up an octave. From 79, note i = 7 is 79 + 12 + 5 = 96.
        const int midi = firstMidi + 12 * (i / 5) + kScale[i % 5];
        dsp::MixInto(s, dsp::Bell(Hz(midi), 0.5), i * gap, 0.35f);
    }
    // The run already carries its own reverberation, so recipes that mix it in and then call Room
    // reverberate it a second time.
    Room(s, 0.2f, 0.5, 0.6f);
    return s;
}

Samples Jjok1() { return Glitter(86, 6, 0.045); }

Samples GameNagari() {
    // Rows: the horn sighing down, the last note held and wobbling.
    constexpr Step kSigh[] = {{55, 0.0, 0.32, 0.6f}, {54, 0.33, 0.32, 0.6f}, {53, 0.66, 0.32, 0.6f}, {52, 1.0, 1.0, 0.6f}};
    Samples s = Phrase(dsp::Wave::Brass, kSigh, 0.012);
    // Phrase has already filtered the brass at 3500 Hz; this second, lower cut darkens it further.
    dsp::Biquad mute(Shape::LowPass, 1400.0, 1.2);
    for (float& v : s) v = mute.Process(v);
    Room(s, 0.12f, 0.4);
    return s;
}

Samples GameShake() {
    Samples s;
    for (int i = 0; i < 9; ++i) {
        // Half a sine wave swells the rattle from 0.4 to 1.0 at the fifth hit and back to 0.4 at
        // the ninth.
        const float level = 0.4f + 0.6f * static_cast<float>(std::sin(dsp::kPi * i / 8.0));
        dsp::MixInto(s, dsp::NoiseHit(Shape::BandPass, 3000.0 + 300.0 * (i % 3), 1.0, 0.05, 0.002, 0.012, 121 + i),
                     i * 0.065, level);
    }
    Room(s, 0.06f, 0.15);
    return s;
}

Samples Ssakssl() {
    Samples s = dsp::NoiseHit(Shape::BandPass, 1400.0, 0.9, 0.55, 0.25, 0.12, 131, 3800.0);
    dsp::MixInto(s, dsp::NoiseHit(Shape::BandPass, 1800.0, 0.9, 0.45, 0.2, 0.1, 132, 4200.0), 0.35, 0.8f);
    Room(s, 0.08f, 0.2);
    return s;
}

Samples Ssakssl1() { return Glitter(79, 10, 0.05); }

Samples GameStop() {
    Samples s = dsp::Gong(98.0, 3.0);
    dsp::MixInto(s, dsp::Thump(60.0, 0.5, 0.18, 2.5), 0.0, 0.6f);
    Room(s, 0.15f, 0.6, 0.6f);
    return s;
}

Samples GameStop1() {
    Samples s;
    // The roll speeds up into the final hit.
    double t = 0.0;
    // The gaps shrink from 0.08 s to 0.028 s and add up to 0.756 s, which is where `t` leaves the
    // final hit. At i = 20 the gap would reach zero, so a longer roll needs a smaller step.
    for (int i = 0; i < 14; ++i) {
        const double gap = 0.08 - 0.004 * i;
        dsp::MixInto(s, dsp::NoiseHit(Shape::BandPass, 1800.0, 0.8, 0.08, 0.001, 0.02, 141 + i),
                     t, 0.25f + 0.03f * i);
        t += gap;
    }
    // The hit is assembled in its own buffer, so its layers stay aligned and a single mix places
    // it at `t`.
    Samples hit = Slap(0.6f, 90.0, 1.0f, 160);
    dsp::MixInto(hit, dsp::Thump(60.0, 0.5, 0.15, 2.5), 0.0, 0.8f);
    dsp::MixInto(s, hit, t, 1.0f);
    Room(s, 0.12f, 0.4);
    return s;
}

Samples GameTurn() {
    Samples s = dsp::Bell(Hz(76), 0.6);
    dsp::MixInto(s, dsp::Bell(Hz(81), 0.7), 0.12, 0.9f);
    Room(s, 0.15f, 0.3);
    return s;
}

Samples IntroLogo() {
    Samples s;
    constexpr int kArpeggio[] = {62, 64, 67, 69, 74, 76, 79};
    // The count of 7 must match kArpeggio. The last pluck starts at 0.48 s, ahead of the bell
    // chord at 0.62.
    for (int i = 0; i < 7; ++i) dsp::MixInto(s, dsp::Pluck(Hz(kArpeggio[i]), 1.6, 0.6f, 171 + i), i * 0.08, 0.5f);
    for (int m : {74, 78, 81, 86}) dsp::MixInto(s, dsp::Bell(Hz(m), 1.4), 0.62, 0.22f);
    Room(s, 0.2f, 0.8, 0.6f);
    return s;
}

Samples Lucky() {
    Samples s = Glitter(84, 8, 0.06);
    // The run's last note starts at 0.42 s, so this bell closes it. Being added after Glitter
    // returns, it gets no reverberation.
    dsp::MixInto(s, dsp::Bell(Hz(96), 0.8), 0.5, 0.3f);
    return s;
}

Samples Popup() {
    Samples s = dsp::Tone(dsp::Wave::Sine, 420.0, 0.11, 0.004, 0.04, 950.0);
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 3500.0, 0.7, 0.02, 0.0002, 0.004, 181), 0.0, 0.25f);
    Room(s, 0.08f, 0.15);
    return s;
}

Samples PopupGoStop() {
    // Rows: a short horn question rising to its top note.
    constexpr Step kAsk[] = {{69, 0.0, 0.14, 0.5f}, {74, 0.16, 0.4, 0.5f}, {78, 0.16, 0.4, 0.3f}};
    Samples s = Phrase(dsp::Wave::Brass, kAsk);
    // The drum shares the 0.16 s start of the two upper notes, so move them together.
    dsp::MixInto(s, dsp::Thump(80.0, 0.3, 0.1, 2.0), 0.16, 0.5f);
    Room(s, 0.12f, 0.3);
    return s;
}

Samples ResultClear() {
    // Rows: triplet call, then the held chord, horns and drum together.
    constexpr Step kCall[] = {
        {74, 0.0, 0.12, 0.5f}, {74, 0.13, 0.12, 0.5f}, {74, 0.26, 0.12, 0.5f}, {79, 0.4, 0.3, 0.55f},
        {76, 0.72, 0.15, 0.5f}, {79, 0.9, 1.3, 0.55f}, {83, 0.9, 1.3, 0.35f}, {74, 0.9, 1.3, 0.35f},
        {67, 0.9, 1.3, 0.35f},
    };
    Samples s = Phrase(dsp::Wave::Brass, kCall);
    // Drum times repeat the starts of the first call note, the higher answer and the held chord in
    // kCall. Retiming those rows means changing these too.
    for (double t : {0.0, 0.4, 0.9}) dsp::MixInto(s, dsp::Thump(70.0, 0.4, 0.12, 2.5), t, 0.5f);
    dsp::MixInto(s, Glitter(91, 8, 0.06), 0.95, 0.6f);
    Room(s, 0.15f, 0.6, 0.6f);
    return s;
}

Samples ResultGameOver() {
    // Rows: a slow reed phrase falling to the bottom of the scale.
    constexpr Step kFall[] = {{69, 0.0, 0.5, 0.5f}, {67, 0.5, 0.5, 0.5f}, {64, 1.0, 0.5, 0.5f}, {62, 1.5, 1.3, 0.5f}, {50, 1.5, 1.3, 0.3f}};
    Samples s = Phrase(dsp::Wave::Reed, kFall, 0.008);
    // Phrase filters only brass, so the reed is softened here. The filter comes before Room, so
    // the reverberation is fed the duller tone.
    dsp::Biquad soft(Shape::LowPass, 1800.0, 0.7);
    for (float& v : s) v = soft.Process(v);
    Room(s, 0.2f, 0.6, 0.6f);
    return s;
}

Samples ResultLose() {
    // Rows: three notes down and a low close.
    constexpr Step kDown[] = {{64, 0.0, 0.25, 0.5f}, {62, 0.27, 0.25, 0.5f}, {59, 0.54, 0.8, 0.5f}, {47, 0.54, 0.8, 0.3f}};
    // The closing 47 lies an octave under 59 and starts with it, giving the last note weight.
    Samples s = Phrase(dsp::Wave::Reed, kDown, 0.008);
    Room(s, 0.15f, 0.5);
    return s;
}

Samples ResultNew() {
    // Rows: a quick climb of the horns and the top note held.
    constexpr Step kClimb[] = {{67, 0.0, 0.09, 0.5f}, {69, 0.09, 0.09, 0.5f}, {71, 0.18, 0.09, 0.5f}, {74, 0.27, 0.09, 0.5f},
                               {76, 0.36, 0.09, 0.5f}, {79, 0.45, 0.9, 0.55f}, {83, 0.45, 0.9, 0.35f}};
    Samples s = Phrase(dsp::Wave::Brass, kClimb);
    // The bells enter at 0.45 s, the moment the climb reaches its held top notes.
    dsp::MixInto(s, Glitter(91, 10, 0.05), 0.45, 0.6f);
    Room(s, 0.15f, 0.5, 0.6f);
    return s;
}

Samples ResultWin() {
    // Rows: the winner's call up the chord, then the chord held.
    constexpr Step kWin[] = {{67, 0.0, 0.16, 0.5f}, {71, 0.17, 0.16, 0.5f}, {74, 0.34, 0.16, 0.5f},
                             {79, 0.52, 1.1, 0.55f}, {74, 0.52, 1.1, 0.35f}, {71, 0.52, 1.1, 0.35f}};
    Samples s = Phrase(dsp::Wave::Brass, kWin);
    // Drum hits mark the first note of the call and the start of the held chord.
    for (double t : {0.0, 0.52}) dsp::MixInto(s, dsp::Thump(75.0, 0.4, 0.12, 2.5), t, 0.45f);
    Room(s, 0.15f, 0.5, 0.6f);
    return s;
}

Samples Stamp() {
    Samples s = dsp::Thump(120.0, 0.2, 0.05, 2.0);
    dsp::MixInto(s, dsp::NoiseHit(Shape::LowPass, 1500.0, 0.7, 0.06, 0.0008, 0.015, 191), 0.0, 0.6f);
    dsp::MixInto(s, dsp::NoiseHit(Shape::HighPass, 3000.0, 0.7, 0.1, 0.02, 0.03, 192), 0.02, 0.15f);
    Room(s, 0.06f, 0.15);
    return s;
}

struct Recipe {
    // Keep it unique: the lookup stops at the first matching row.
    int index;
    Samples (*make)();
    float peak;  // loudness against the others: steady tones sound louder than hits
};

// Rows: the sound index, the recipe that makes it, its peak level.
constexpr Recipe kRecipes[] = {
    {1, Button, 0.85f},       {2, CardBasic, 0.85f},      {3, CardEmpty, 0.8f},      {4, CardHide, 0.8f},
    {5, CardMove, 0.7f},      {6, CardStrong, 0.85f},     {40, Bisang, 0.45f},       {41, Ddadak, 0.85f},
    {42, GameGo, 0.85f},      {43, GameGo1, 0.8f},        {44, Godori, 0.6f},        {45, Jabbuk, 0.85f},
    {46, Jjok, 0.8f},         {47, Jjok1, 0.8f},          {48, GameNagari, 0.6f},    {49, GameShake, 0.8f},
    {50, Ssakssl, 0.85f},     {51, Ssakssl1, 0.8f},       {52, GameStop, 0.85f},     {53, GameStop1, 0.85f},
    {54, GameTurn, 0.7f},     {55, IntroLogo, 0.85f},     {56, Lucky, 0.8f},         {57, Popup, 0.75f},
    {58, PopupGoStop, 0.8f},  {59, ResultClear, 0.85f},   {61, ResultGameOver, 0.55f}, {62, ResultLose, 0.55f},
    {64, ResultNew, 0.85f},   {65, ResultWin, 0.85f},     {67, Stamp, 0.85f},
};

}  // namespace

// Returns the finished samples for a sound index, or an empty buffer when no row has it, as with
// 60. The same index gives the same recipe and seeds on each call.
dsp::Samples MakeEffect(int index) {
    for (const Recipe& r : kRecipes) {
        if (r.index != index) continue;
        Samples s = r.make();
        // Trimming comes first, so its threshold applies to the recipe's own level rather than the
        // table's peak. With no padding, the cut can land on a sample that is not zero.
        dsp::TrimSilence(s, 0.0003f, 0.0);
        dsp::Normalize(s, r.peak);
        // Fading comes last to smooth those cut ends: 22 samples in and 441 out. The short fade-in
        // keeps the attack of a hit sharp.
        dsp::FadeEdges(s, 0.0005, 0.01);
        return s;
    }
    return {};
}

}  // namespace assetgen
