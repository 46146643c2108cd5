#pragma once
// Small pictograms shared by several sheets (close marks, coins, the video mark, a lock...),
// each drawn to fill the box it is given.

#include "tools/assetgen/draw/Painter.h"

namespace assetgen {

class Icons {
public:
    // A red round button with a white cross.
    static void CloseMark(const Painter& p, Box b);
    // A gold coin with a square hole (yeopjeon).
    static void Coin(const Painter& p, double cx, double cy, double r);
    // A play triangle in a rounded screen: "watch a video".
    static void Video(const Painter& p, Box b);
    // A padlock.
    static void Lock(const Painter& p, Box b);
    // A trophy cup.
    static void Trophy(const Painter& p, Box b);
    // A gear wheel.
    static void Gear(const Painter& p, double cx, double cy, double r, Rgba color);
    // "AD" struck through.
    static void NoAds(const Painter& p, Box b);
    // Four tiles: "more".
    static void Tiles(const Painter& p, Box b);
    // A warning triangle with an exclamation mark.
    static void Warning(const Painter& p, Box b);
    // A heart `s` across centred on (cx, cy); its outline fades with a translucent `fill`.
    // `gloss` adds the highlight of the large icon; small sparks go without.
    static void Heart(const Painter& p, double cx, double cy, double s,
                      Rgba fill = Hex(0xf0405a), bool gloss = true);
};

}  // namespace assetgen
