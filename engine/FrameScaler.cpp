/*
 * Resamples 32-bit pictures through two tables, one for columns and one for rows, that name the
 * source pixels behind an output position. setSizes must come first: it builds the tables that
 * reach and scale both read. After a source change, reach turns the changed rectangle into output
 * pixels, and scale redraws those.
 */
#include "engine/FrameScaler.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

std::vector<FrameScaler::Tap> FrameScaler::taps(int source, int output) {
    std::vector<Tap> out(size_t(std::max(0, output)));
    if (source <= 0 || output <= 0) return out;
    // Pixel centres line up: output centre x + 1/2 maps to source (x + 1/2) * source / output.
    const int64_t step = (int64_t(source) << 16) / output;
    for (int i = 0; i < output; ++i) {
        // Positions are 16.16 fixed point. Scaling 4 pixels to 8 gives step 32768: output 1 lands
        // at 16384, a quarter of the way from pixel 0 to 1, so its weight is 64. Output 0 would
        // fall at -16384 and is clamped to 0.
        int64_t at = ((2 * int64_t(i) + 1) * step) / 2 - (1 << 15);
        at = std::clamp<int64_t>(at, 0, int64_t(source - 1) << 16);
        const int first = int(at >> 16);
        out[size_t(i)] = Tap{first, std::min(first + 1, source - 1), uint32_t((at >> 8) & 0xff)};
    }
    return out;
}

void FrameScaler::setSizes(int sourceWidth, int sourceHeight, int outputWidth, int outputHeight) {
    columns_ = taps(sourceWidth, outputWidth);
    rows_ = taps(sourceHeight, outputHeight);
}

void FrameScaler::span(const std::vector<Tap>& taps, int from, int to, int& outFrom, int& outTo) {
    // Taps only move forwards along the output, so the reaching outputs are one run.
    outFrom = int(taps.size());
    outTo = 0;
    for (size_t i = 0; i < taps.size(); ++i) {
        // The source range is half-open but a tap's second pixel is inclusive, hence < on one side
        // and >= on the other.
        if (taps[i].second < from || taps[i].first >= to) continue;
        outFrom = std::min(outFrom, int(i));
        outTo = int(i) + 1;
    }
}

PixelRect FrameScaler::reach(const PixelRect& source) const {
    PixelRect r;
    span(columns_, source.x0, source.x1, r.x0, r.x1);
    span(rows_, source.y0, source.y1, r.y0, r.y1);
    // With no hit, span leaves from at the table size and to at 0, so an inverted range is
    // replaced here.
    if (r.empty()) r = PixelRect{};
    return r;
}

void FrameScaler::scale(const SDL_Surface* source, SDL_Surface* output, const PixelRect& out) const {
    // Clipping to the tables keeps the lookups below in range; before setSizes they are empty and
    // nothing is drawn.
    const PixelRect area = out.intersection(PixelRect{0, 0, int(columns_.size()), int(rows_.size())});
    if (area.empty()) return;
    const auto* src = static_cast<const uint8_t*>(source->pixels);
    auto* dst = static_cast<uint8_t*>(output->pixels);
    // Red and blue blend side by side in one word, green (and alpha) in another.
    auto mix = [](uint32_t a, uint32_t b, uint32_t w) {
        // The weights add up to 256, so a channel's sum is at most 255 * 256 = 65280 and stays
        // within its 16 bits.
        const uint32_t rb = ((a & 0xff00ff) * (256 - w) + (b & 0xff00ff) * w) >> 8;
        const uint32_t ga = (((a >> 8) & 0xff00ff) * (256 - w) + ((b >> 8) & 0xff00ff) * w) >> 8;
        return (rb & 0xff00ff) | ((ga & 0xff00ff) << 8);
    };
    for (int y = area.y0; y < area.y1; ++y) {
        const Tap& row = rows_[size_t(y)];
        const auto* top = reinterpret_cast<const uint32_t*>(src + size_t(row.first) * size_t(source->pitch));
        const auto* bottom = reinterpret_cast<const uint32_t*>(src + size_t(row.second) * size_t(source->pitch));
        auto* line = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(output->pitch));
        for (int x = area.x0; x < area.x1; ++x) {
            const Tap& col = columns_[size_t(x)];
            const uint32_t upper = mix(top[col.first], top[col.second], col.weight);
            const uint32_t lower = mix(bottom[col.first], bottom[col.second], col.weight);
            line[x] = mix(upper, lower, row.weight);
        }
    }
}

}  // namespace eng
