/*
 * Offers the pictures as static calls on a class that holds no data: a call gets the pen, a place
 * and a size, and draws at once on the cairo context behind the pen. Nothing is queued or sorted,
 * so a motif drawn later lies over one drawn earlier, and the caller's order of calls sets the
 * depth of the picture.
 */
#pragma once
// The picture vocabulary the 51 faces are composed from: the months' plants, their animals and
// their objects. Each motif draws itself around a given point at a given size (1 = its natural
// size on a 98 x 144 face) and leaves the cairo state as it found it.

#include "tools/assetgen/cards/CardPen.h"

namespace assetgen {

// Leaf and butterfly angles are radians and turn clockwise where y grows downwards. A creature's
// `s` must not be 0, because its outline widths are divided by it.
class CardMotif {
public:
    // Plants
    static void PineBough(const CardPen& p, double x, double y, double s);
    // `w` is the width at the foot (x0, y0); the trunk tapers to half of it at (x1, y1), so 12
    // becomes 6.
    static void PineTrunk(const CardPen& p, double x0, double y0, double x1, double y1, double w);
    // `xy` holds x, y pairs and `points` counts the pairs, so 3 points need 6 doubles. The first
    // pair is read whatever the count.
    static void Branch(const CardPen& p, const double* xy, int points, double w, Rgb c);
    static void Blossom(const CardPen& p, double cx, double cy, double r, Rgb petal, Rgb heart);
    static void CloverStrand(const CardPen& p, double x, double y, double len, double sway,
                             Rgb leaf, Rgb flower);
    // Rooted at (x, y) and growing upwards: the tip lies at (x + bend, y - len).
    static void OrchidLeaf(const CardPen& p, double x, double y, double len, double bend,
                           Rgb c);
    static void Iris(const CardPen& p, double cx, double cy, double s);
    static void Peony(const CardPen& p, double cx, double cy, double r, Rgb c);
    static void PeonyLeaf(const CardPen& p, double cx, double cy, double s, double angle);
    static void Chrysanthemum(const CardPen& p, double cx, double cy, double r, Rgb petal);
    static void MapleLeaf(const CardPen& p, double cx, double cy, double r, double angle, Rgb c);
    static void PaulowniaLeaf(const CardPen& p, double cx, double cy, double r, double angle,
                              Rgb c);
    static void PaulowniaFlower(const CardPen& p, double cx, double cy, double s, Rgb c);
    // Takes no x because it spans the whole card, so the origin must be at the cell's corner.
    static void GrassHill(const CardPen& p, double top, Rgb hill);
    static void WillowStrand(const CardPen& p, double x, double y, double len, double sway);
    // Nothing here is random: the same `seedShift` gives the same streaks.
    static void Rain(const CardPen& p, double seedShift);

    // Creatures
    static void Crane(const CardPen& p, double cx, double cy, double s);
    static void Warbler(const CardPen& p, double cx, double cy, double s);
    static void Cuckoo(const CardPen& p, double cx, double cy, double s);
    static void Butterfly(const CardPen& p, double cx, double cy, double s, double angle, Rgb c);
    static void Boar(const CardPen& p, double cx, double cy, double s);
    static void Goose(const CardPen& p, double cx, double cy, double s);
    static void Deer(const CardPen& p, double cx, double cy, double s);
    static void Phoenix(const CardPen& p, double cx, double cy, double s);
    static void Swallow(const CardPen& p, double cx, double cy, double s);
    static void Frog(const CardPen& p, double cx, double cy, double s);
    static void UmbrellaMan(const CardPen& p, double cx, double cy, double s);

    // Objects
    static void Sun(const CardPen& p, double cx, double cy, double r);
    static void Moon(const CardPen& p, double cx, double cy, double r);
    static void Curtain(const CardPen& p, double top, double bottom);
    static void Bridge(const CardPen& p, double y, double s);
    static void SakeCup(const CardPen& p, double cx, double cy, double s);
    // A hanging ribbon, slanted, with its writing down the middle (none when count is 0).
    static void Ribbon(const CardPen& p, double cx, double cy, double angle, Rgb c,
                       const char* const* writing, int count, Rgb writingInk);
    static void BandedRibbon(const CardPen& p, double cx, double cy, double angle);
    static void BrightMark(const CardPen& p, double cx, double cy, double r);
    static void ThunderDrum(const CardPen& p, double cx, double cy, double s);
};

}  // namespace assetgen
