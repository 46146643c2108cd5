#pragma once
#include <cstdint>
#include <vector>

#include "engine/DrawItem.h"

struct SDL_Surface;

// Scales a 32-bit picture onto one of another size with bilinear filtering. Every output pixel
// is worked out from its own coordinates alone, so scaling a part of the picture gives exactly
// the pixels that scaling all of it gives: a window can be brought up to date one changed
// rectangle at a time.
namespace eng {

class FrameScaler {
public:
    // Builds the sampling tables; nothing else changes them.
    void setSizes(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight);
    // The output pixels whose colour reads any pixel of `source`.
    PixelRect reach(const PixelRect& source) const;
    // Writes the output pixels of `out` from `source`. Both surfaces are 32 bits a pixel with
    // the same channel layout and the sizes given to setSizes.
    void scale(const SDL_Surface* source, SDL_Surface* output, const PixelRect& out) const;

private:
    // The two source pixels an output column (or row) blends, and the second one's weight
    // in 256ths.
    struct Tap {
        int first, second;
        uint32_t weight;
    };
    static std::vector<Tap> taps(int source, int output);
    static void span(const std::vector<Tap>& taps, int from, int to, int& outFrom, int& outTo);

    std::vector<Tap> columns_, rows_;
};

}  // namespace eng
