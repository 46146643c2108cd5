/*
 * Computes short mono sounds sample by sample from oscillators, filtered noise and a
 * plucked-string model. Each function sizes its buffer with Frames, fills it from time zero and
 * returns it by value; nothing is kept between calls, and noise comes from a seed, so equal
 * arguments give equal samples. Most share Envelope for loudness and finish with FadeEdges to
 * avoid a click at the cut. Bell and Gong scale their summed partials to a peak of 0.9, while the
 * others leave their level to the caller.
 */
#include "tools/assetgen/sounds/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sounds/Noise.h"

namespace assetgen::dsp {

namespace {

// A straight rise to 1, then an exponential fall in which `decay` is a time constant, not a
// length: that long after the attack the level is about 0.37. A zero attack skips the division and
// starts at full level.
double Envelope(double t, double attack, double decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// One cycle of the wave at phase `ph` (radians), keeping harmonics below Nyquist.
double WaveAt(Wave wave, double ph, double freq) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(ph);
        case Wave::Triangle: {
            // Odd harmonics with alternating signs and levels of 1/n² build the triangle. At the
            // crest the five terms add up to about 1.18, which 0.81 brings to 0.96. At 44.1 kHz
            // the limit is 19845 Hz, so a 5 kHz note keeps only harmonics 1 and 3.
            double v = 0.0;
            for (int n = 1, sign = 1; n <= 9 && n * freq < kRate * 0.45; n += 2, sign = -sign)
                v += sign * std::sin(n * ph) / (n * n);
            return v * 0.81;
        }
        case Wave::Brass: {
            double v = 0.0;
            for (int n = 1; n <= 16 && n * freq < kRate * 0.45; ++n) v += std::sin(n * ph) / n;
            return v * 0.55;
        }
        case Wave::Reed: {
            double v = 0.0;
            for (int n = 1; n <= 15 && n * freq < kRate * 0.45; n += 2) v += std::sin(n * ph) / n;
            return v * 0.8;
        }
    }
    return 0.0;
}

}  // namespace

Samples Tone(Wave wave, double freq, double seconds, double attack, double decay, double freqEnd) {
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n));
    double ph = 0.0;
    // The glide is geometric, so equal times cover equal musical intervals: from 400 to 800 Hz the
    // halfway pitch is about 566 Hz. An end pitch of zero or less means no glide.
    const double ratio = freqEnd > 0.0 ? freqEnd / freq : 1.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = freq * std::pow(ratio, t / seconds);
        // Summing the phase step by step keeps the wave continuous while the pitch moves;
        // multiplying the current pitch by the time would bend it wrongly.
        ph += 2.0 * kPi * f / kRate;
        out[static_cast<size_t>(i)] = static_cast<float>(WaveAt(wave, ph, f) * Envelope(t, attack, decay));
    }
    FadeEdges(out, 0.0, 0.005);
    return out;
}

Samples Held(Wave wave, double freq, double seconds, double vibratoDepth) {
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n));
    double ph = 0.0;
    // Short notes get a shorter release, so it cannot swallow the whole note: 0.1 s releases over
    // 0.03 s, and anything beyond about 0.27 s uses the full 0.08 s.
    const double release = std::min(0.08, seconds * 0.3);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Vibrato grows in after the onset, as a player's does.
        const double vib = 1.0 + vibratoDepth * std::min(1.0, t / 0.25) * std::sin(2.0 * kPi * 5.5 * t);
        const double f = freq * vib;
        ph += 2.0 * kPi * f / kRate;
        // A 20 ms rise, then a slight accent that settles towards 0.85 of full level.
        double env = std::min(1.0, t / 0.02) * (0.85 + 0.15 * std::exp(-t / 0.1));
        if (t > seconds - release) env *= (seconds - t) / release;
        out[static_cast<size_t>(i)] = static_cast<float>(WaveAt(wave, ph, f) * env);
    }
    return out;
}

Samples Bell(double freq, double seconds) {
    // Rows: partial ratio to the fundamental, its level, its decay time as a share of the note.
    constexpr double kPartials[][3] = {
        {1.0, 1.0, 0.6}, {2.0, 0.5, 0.35}, {2.76, 0.45, 0.25}, {5.40, 0.25, 0.12}, {8.93, 0.12, 0.06},
    };
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n), 0.0f);
    for (const auto& p : kPartials) {
        const double f = freq * p[0];
        // A partial this close to or beyond Nyquist would fold back as a false tone. A 4 kHz bell
        // at 44.1 kHz loses its top two partials, at 21.6 and 35.7 kHz.
        if (f > kRate * 0.45) continue;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            out[static_cast<size_t>(i)] +=
                static_cast<float>(p[1] * std::sin(2.0 * kPi * f * t) * Envelope(t, 0.002, p[2] * seconds));
        }
    }
    Normalize(out, 0.9f);
    FadeEdges(out, 0.0, 0.01);
    return out;
}

Samples Gong(double freq, double seconds) {
    // Rows: partial ratio, level, decay share; the close pairs beat against each other.
    constexpr double kPartials[][3] = {
        {1.0, 1.0, 0.5}, {1.007, 0.7, 0.45}, {1.52, 0.5, 0.3}, {2.01, 0.45, 0.25},
        {2.43, 0.35, 0.2}, {3.11, 0.25, 0.12}, {4.23, 0.15, 0.08},
    };
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n), 0.0f);
    // At 100 Hz the first two partials lie 0.7 Hz apart, giving a slow beat of about 1.4 s.
    for (const auto& p : kPartials) {
        const double f = freq * p[0];
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A gong blooms: its upper partials swell a moment after the strike.
            const double bloom = 1.0 - 0.6 * std::exp(-t / 0.08);
            out[static_cast<size_t>(i)] += static_cast<float>(p[1] * bloom * std::sin(2.0 * kPi * f * t) *
                                                              Envelope(t, 0.004, p[2] * seconds));
        }
    }
    Samples strike = NoiseHit(Biquad::Shape::LowPass, 1800.0, 0.7, 0.1, 0.001, 0.02, 77);
    // Mixed in before normalising, so the strike's level is relative to the raw sum of partials
    // and the final peak covers both.
    MixInto(out, strike, 0.0, 0.4f);
    Normalize(out, 0.9f);
    FadeEdges(out, 0.0, 0.05);
    return out;
}

// A delay line one period long is fed back on itself through a slight loss, so a burst of noise
// settles into a decaying pitched tone. `line` is a ring: each step reads one period behind
// `write`, then stores the damped value at `write`.
Samples Pluck(double freq, double seconds, float brightness, uint32_t seed, double bendCents, double bendAt,
              double vibratoCents) {
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n));
    const double baseDelay = kRate / freq;
    // The extra fifth leaves room for downward bends, which lengthen the delay; it covers roughly
    // 316 cents below the note.
    std::vector<float> line(static_cast<size_t>(baseDelay * 1.2) + 4, 0.0f);
    Noise noise(seed);
    // The pluck excites the string with a short, slightly darkened burst.
    float prev = 0.0f;
    const size_t burst = static_cast<size_t>(baseDelay);
    for (size_t i = 0; i < burst; ++i) {
        const float v = noise.Next();
        prev = prev + (v - prev) * (0.25f + 0.7f * brightness);
        line[i] = prev;
    }
    const size_t size = line.size();
    // Writing starts just after the burst, so the first read lands on its beginning: at 441 Hz and
    // 44.1 kHz the period is 100 samples, and write 100 reads from 0.
    size_t write = burst % size;
    double last = 0.0;
    // Multiplies a sum of two samples, so it must stay below 0.5 or the string would grow instead
    // of dying. Brightness 0 to 1 gives 0.4985 to 0.4997, brighter strings ringing longer.
    const double loss = 0.4985 + 0.0012 * brightness;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double cents = 0.0;
        if (t > bendAt) {
            const double u = t - bendAt;
            // The bend rises over 0.12 s, holds until 0.25 s after `bendAt`, then relaxes back to
            // the plain pitch.
            cents = bendCents * std::min(1.0, u / 0.12) * std::exp(-std::max(0.0, u - 0.25) / 0.3);
            cents += vibratoCents * std::min(1.0, u / 0.3) * std::sin(2.0 * kPi * 4.5 * u);
        }
        // Raising the pitch shortens the delay: 60 cents turns 100 samples into about 96.6. The
        // fractional part is handled below by blending two neighbouring samples.
        const double delay = cents == 0.0 ? baseDelay : baseDelay / std::exp2(cents / 1200.0);
        double readPos = static_cast<double>(write) - delay;
        while (readPos < 0) readPos += static_cast<double>(size);
        const size_t r0 = static_cast<size_t>(readPos) % size;
        const size_t r1 = (r0 + 1) % size;
        const double frac = readPos - std::floor(readPos);
        const double cur = line[r0] * (1.0 - frac) + line[r1] * frac;
        // Averaging two neighbours is the string's loss: highs die first.
        const double next = (cur + last) * loss;
        last = cur;
        line[write] = static_cast<float>(next);
        write = (write + 1) % size;
        out[static_cast<size_t>(i)] = static_cast<float>(cur);
    }
    FadeEdges(out, 0.001, 0.02);
    return out;
}

Samples NoiseHit(Biquad::Shape shape, double freq, double q, double seconds, double attack, double decay,
                 uint32_t seed, double freqEnd) {
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n));
    Noise noise(seed);
    Biquad filter(shape, freq, q);
    const double ratio = freqEnd > 0.0 ? freqEnd / freq : 1.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The filter follows the sweep in steps of 32 samples, about 0.7 ms at 44.1 kHz, rather
        // than at each sample.
        if (freqEnd > 0.0 && i % 32 == 0) filter.Tune(freq * std::pow(ratio, t / seconds), q);
        out[static_cast<size_t>(i)] =
            static_cast<float>(filter.Process(noise.Next()) * Envelope(t, std::max(attack, 1e-4), decay));
    }
    FadeEdges(out, 0.0, 0.005);
    return out;
}

Samples Thump(double freq, double seconds, double decay, double drop) {
    const int n = Frames(seconds);
    Samples out(static_cast<size_t>(n));
    double ph = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch starts at `freq` times `drop` and falls to `freq` with a 15 ms time constant:
        // 92 Hz with a drop of 1.8 starts near 166 Hz and is at about 119 Hz after 15 ms.
        const double f = freq * (1.0 + (drop - 1.0) * std::exp(-t / 0.015));
        ph += 2.0 * kPi * f / kRate;
        out[static_cast<size_t>(i)] = static_cast<float>(std::sin(ph) * Envelope(t, 0.001, decay));
    }
    FadeEdges(out, 0.0, 0.005);
    return out;
}

}  // namespace assetgen::dsp
