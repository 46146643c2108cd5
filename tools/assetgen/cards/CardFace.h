#pragma once
// One card face on its 98 x 144 cell: the red-brown edge, the month's picture, the marks of its
// kind (光, the ribbon writing, the double-junk number) and the corner badge that still reads
// when cards overlap in a pile.

#include "tools/assetgen/cards/CardPen.h"

namespace assetgen {

class CardFace {
public:
    static constexpr int kW = 98;
    static constexpr int kH = 144;

    // Paints picture `pic` (0..50) with the cell's top-left corner at the origin.
    static void Paint(const CardPen& p, int pic);

    // The red-brown edge and the light field every face starts from, and clips to that field.
    static void Blank(const CardPen& p, Rgb field);
    // Ends the clip set up by Blank.
    static void EndField(const CardPen& p);

private:
    static void Month(const CardPen& p, int month, int column);
    static void Bonus(const CardPen& p, int index);
    static void Badge(const CardPen& p, int pic);
};

}  // namespace assetgen
