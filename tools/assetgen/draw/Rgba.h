#pragma once
// A colour with alpha, components 0..1, as cairo takes them.

#include <cstdint>

namespace assetgen {

struct Rgba {
    double r, g, b, a;
};

// 0xRRGGBB with an alpha, the way the palette is written down.
constexpr Rgba Hex(uint32_t rgb, double a = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// `c` moved towards white (amount > 0) or black (amount < 0), alpha kept.
constexpr Rgba Shade(Rgba c, double amount) {
    if (amount >= 0) {
        return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
    }
    return {c.r * (1 + amount), c.g * (1 + amount), c.b * (1 + amount), c.a};
}

constexpr Rgba WithAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

}  // namespace assetgen
