#pragma once
// The atlas cells that are not faces: the back, the shadow, the bomb dummy face and the marks
// the table lays over the user's hand cards. Each paints its cell with the top-left corner at
// the origin; the marks leave everything they do not cover transparent.

#include "tools/assetgen/cards/CardPen.h"

namespace assetgen {

class CardPieces {
public:
    static void Back(const CardPen& p);
    static void Shadow(const CardPen& p);
    static void BombDummy(const CardPen& p);
    // The bomb mark (the month lies on the floor) and the shake mark (it does not).
    static void BombHint(const CardPen& p);
    static void ShakeHint(const CardPen& p);
    // One L-shaped corner of the frame around a card that takes a pair; `bottomRight` mirrors it.
    static void Corner(const CardPen& p, bool bottomRight);
    // The bobbing arrow over a card that takes a floor card; `seen` when its month was taken.
    static void Arrow(const CardPen& p, bool seen);
    static void NextCardIcon(const CardPen& p);
};

}  // namespace assetgen
