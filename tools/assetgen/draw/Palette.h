#pragma once
// The colours of the game's one look: felt and wood of a warm table, hanji paper, the five
// dancheong colours and gold for highlights.

#include "tools/assetgen/draw/Rgba.h"

namespace assetgen {

inline constexpr Rgba kFelt = Hex(0x1d5a3c);
inline constexpr Rgba kFeltDark = Hex(0x0e2f20);
inline constexpr Rgba kWood = Hex(0x6b3a1f);
inline constexpr Rgba kWoodDark = Hex(0x3d1f0f);
inline constexpr Rgba kWoodLight = Hex(0xa4693a);
inline constexpr Rgba kHanji = Hex(0xf6ecd4);
inline constexpr Rgba kHanjiShade = Hex(0xe2d2ad);
inline constexpr Rgba kInk = Hex(0x2b1d14);
inline constexpr Rgba kRed = Hex(0xc8323a);
inline constexpr Rgba kDeepRed = Hex(0x8e1b24);
inline constexpr Rgba kGreen = Hex(0x1f6b52);
inline constexpr Rgba kBlue = Hex(0x2f5d9b);
inline constexpr Rgba kYellow = Hex(0xf2b63d);
inline constexpr Rgba kGold = Hex(0xe8b84a);
inline constexpr Rgba kGoldLight = Hex(0xfff0a8);
inline constexpr Rgba kWhite = Hex(0xffffff);
inline constexpr Rgba kBlack = Hex(0x000000);
inline constexpr Rgba kClear = Hex(0x000000, 0);

}  // namespace assetgen
