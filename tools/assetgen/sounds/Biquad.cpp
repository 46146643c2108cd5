/*
 * Turns a corner frequency, resonance and gain into five normalised coefficients, then runs
 * samples through them one by one. The past two inputs and outputs live in the object, so each
 * stream needs its own filter and its samples in order.
 */
#include "tools/assetgen/sounds/Biquad.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/sounds/Dsp.h"

namespace assetgen::dsp {

Biquad::Biquad(Shape shape, double freq, double q, double gainDb) : shape_(shape) {
    Tune(freq, q, gainDb);
}

void Biquad::Tune(double freq, double q, double gainDb) {
    // Above Nyquist the coefficients blow up, so the corner is kept just below it.
    const double f = std::clamp(freq, 10.0, kRate * 0.45);
    const double w = 2.0 * kPi * f / kRate;
    const double cw = std::cos(w);
    // The floor on q keeps the divisor above zero.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (shape_) {
        case Shape::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Shape::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Shape::BandPass:
            b0 = alpha; b1 = 0; b2 = -alpha;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Shape::Peak: {
            // Dividing by 40 gives the square root of the gain, because it acts in both b and a:
            // +6 dB makes a about 1.41 and the centre about twice as loud.
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
            a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
            break;
        }
    }
    // Dividing by a0 here saves Process from doing it for each sample.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return static_cast<float>(y);
}

}  // namespace assetgen::dsp
