#pragma once
// The instruments the recipes are played on: each call makes one note or hit as a buffer.

#include <cstdint>

#include "tools/assetgen/sounds/Biquad.h"
#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen::dsp {

enum class Wave {
    Sine,
    Triangle,
    Brass,   // bright, all harmonics (band-limited)
    Reed,    // hollow, odd harmonics (band-limited)
};

// One oscillator note: `attack` seconds up, then an exponential fall with time constant
// `decay`; the pitch glides from `freq` to `freqEnd` (0: no glide) over the note.
Samples Tone(Wave wave, double freq, double seconds, double attack, double decay, double freqEnd = 0.0);

// A sustained note with vibrato and a soft release, for fanfare melodies.
Samples Held(Wave wave, double freq, double seconds, double vibratoDepth = 0.004);

// A struck metal bar or bell: inharmonic partials, the high ones dying first.
Samples Bell(double freq, double seconds);

// A gong: low inharmonic partials beating slowly against each other, a long tail.
Samples Gong(double freq, double seconds);

// A plucked string (Karplus-Strong). `brightness` 0..1. After `bendAt` seconds the player's
// left hand works the string: `bendCents` presses it up and lets it back, `vibratoCents`
// shakes it, as on a Korean zither.
Samples Pluck(double freq, double seconds, float brightness, uint32_t seed, double bendCents = 0.0,
              double bendAt = 0.0, double vibratoCents = 0.0);

// A burst of filtered noise: attack, exponential decay, the filter corner gliding from
// `freq` to `freqEnd` (0: fixed).
Samples NoiseHit(Biquad::Shape shape, double freq, double q, double seconds, double attack, double decay,
                 uint32_t seed, double freqEnd = 0.0);

// A drum skin or a table's body: a sine whose pitch drops fast from `freq` × `drop` to `freq`.
Samples Thump(double freq, double seconds, double decay, double drop = 2.5);

}  // namespace assetgen::dsp
