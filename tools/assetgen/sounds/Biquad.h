#pragma once
// Second-order filter (the usual audio cookbook shapes), one sample at a time.

namespace assetgen::dsp {

class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass, Peak };

    // `freq` in Hz, `q` the resonance; `gainDb` only shapes Peak.
    Biquad(Shape shape, double freq, double q, double gainDb = 0.0);

    // Changes the corner without clearing the filter's memory (for sweeps).
    void Tune(double freq, double q, double gainDb = 0.0);

    float Process(float x);

private:
    Shape shape_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace assetgen::dsp
