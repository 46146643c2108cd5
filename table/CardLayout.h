#pragma once
#include <algorithm>

#include "engine/Types.h"

// Where every card of the table lies, as one pure function per kind of place with its numbers
// beside it. Every motion, every arrange step and the re-layout from the model ask these, so a
// place is defined once. Design units, origin bottom left, y up; all points are card centres.
namespace cardlayout {

struct IntPoint {
    int x, y;
};

constexpr int kPlayers = 2;
constexpr int kKinds = 4;
constexpr int kSlots = 12;
constexpr int kHandPlaces = 10;
constexpr int kDeckCards = 51;

// Hand places: first place, step between places and rows, places to a row. The computer's hand
// lies above the top edge of the screen and is seen only when its cards move to the floor.
constexpr IntPoint kHandFirst[kPlayers] = {{42, 142}, {42, 1032}};
constexpr int kHandStepX = 76;
constexpr int kHandStepY = 116;
constexpr int kHandPerRow = 7;

// The user's hand never starts a second row: a second row would lie over the captured piles and
// their count boxes. Up to seven cards stand a full step apart; eight to ten close up between
// the same end places, each card drawn over its left neighbour so that its left part, with the
// month in the corner, stays in sight.
constexpr int kHandRowEndX = kHandFirst[0].x + kHandStepX * (kHandPerRow - 1);

// The user's hand while the computer plays: one row of ten, smaller.
constexpr IntPoint kCompactFirst = {27, 128};
constexpr int kCompactStepX = 54;

// Captured piles by kind (bright, animal, ribbon, junk): base point per player, cards per row,
// the step to the next card and to the next row (the computer's rows lie closer).
constexpr IntPoint kPileBase[kPlayers][kKinds] = {
    {{32, 276}, {124, 276}, {264, 276}, {424, 276}},
    {{32, 890}, {124, 890}, {264, 890}, {424, 890}},
};
constexpr int kPilePerRow[kKinds] = {5, 5, 5, 7};
constexpr int kPileStepX = 10;
constexpr int kPileRowStep[kPlayers] = {20, 10};

// The count box sits below and to the right of a pile's last card.
constexpr IntPoint kCountBoxOffset = {15, -26};

// Floor slots, and the step from one card of a slot's stack to the next (closed and spread).
constexpr IntPoint kSlotPos[kSlots] = {
    {50, 720}, {180, 720}, {50, 430},  {180, 430}, {360, 720}, {490, 720},
    {360, 430}, {490, 430}, {180, 576}, {360, 576}, {50, 576},  {490, 576},
};
constexpr int kSlotStep = 8;
constexpr int kSlotSpreadStep = 22;

// Where a played or bombed card is shown before it moves on.
constexpr IntPoint kFront[kPlayers] = {{270, 354}, {270, 728}};

// The deck: card tag t (and, for the next-card marks, the draw cursor) at (270, 546 + 2t).
constexpr IntPoint kDeckBase = {270, 546};
constexpr int kDeckStepY = 2;

// Card scales by where the card is.
constexpr float kScaleTable = 0.7f;  // deck and floor
constexpr float kScaleHand = 0.8f;
constexpr float kScaleCompact = 0.57f;
constexpr float kScalePile = 0.51f;
constexpr float kScaleLift = 1.2f;

constexpr eng::Vec2 point(IntPoint p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The step between the user's cards in a row laid out for `rowCards` cards.
constexpr int handStepX(int rowCards) {
    return rowCards <= kHandPerRow ? kHandStepX : (kHandRowEndX - kHandFirst[0].x) / (rowCards - 1);
}

// Place `place` of a hand; the user's row is laid out for `rowCards` cards (the computer's hand,
// never seen, keeps its two rows of seven whatever it holds).
constexpr eng::Vec2 handPlace(int player, int place, int rowCards) {
    const IntPoint first = kHandFirst[player];
    if (player == 0 && rowCards > kHandPerRow) return point({first.x + handStepX(rowCards) * place, first.y});
    return point({first.x + kHandStepX * (place % kHandPerRow), first.y + kHandStepY * (place / kHandPerRow)});
}

constexpr eng::Vec2 compactHandPlace(int place) {
    return point({kCompactFirst.x + kCompactStepX * place, kCompactFirst.y});
}

constexpr eng::Vec2 pilePlace(int player, int kind, int index) {
    const IntPoint base = kPileBase[player][kind];
    const int perRow = kPilePerRow[kind];
    return point({base.x + kPileStepX * (index % perRow), base.y - kPileRowStep[player] * (index / perRow)});
}

// The box of a pile of `count` cards. The boxes are built for an empty pile (count 0), which
// reckons from index -1: one step left of the first card, where they wait hidden.
constexpr eng::Vec2 countBox(int player, int kind, int count) {
    const eng::Vec2 last = pilePlace(player, kind, count - 1);
    return point({static_cast<int>(last.x + kCountBoxOffset.x), static_cast<int>(last.y + kCountBoxOffset.y)});
}

constexpr eng::Vec2 floorPlace(int slot, int index, bool spread = false) {
    const IntPoint at = kSlotPos[slot];
    const int step = spread ? kSlotSpreadStep : kSlotStep;
    return point({at.x + step * index, at.y - step * index});
}

constexpr eng::Vec2 frontPlace(int player) { return point(kFront[player]); }

// Also where the next-card icon and preview sit for draw cursor `tag`.
constexpr eng::Vec2 deckPlace(int tag) { return point({kDeckBase.x, kDeckBase.y + kDeckStepY * tag}); }

// Cells of the card atlas "game_card.png" (98 x 144 cells, y from the top of the image).
constexpr int kCellW = 98;
constexpr int kCellH = 144;
constexpr eng::Rect kCellBack = {784, 720, 98, 144};
constexpr eng::Rect kCellDummy = {784, 432, 98, 144};  // the face of a bomb dummy card
constexpr eng::Rect kCellShadow = {882, 0, 98, 144};
constexpr eng::Rect kCellNextIcon = {882, 720, 98, 144};
constexpr eng::Rect kCellCornerTop = {882, 144, 50, 72};
constexpr eng::Rect kCellCornerBottom = {882, 216, 50, 72};
constexpr eng::Rect kCellArrow0 = {882, 290, 98, 72};
constexpr eng::Rect kCellArrow1 = {882, 362, 98, 72};
constexpr eng::Rect kCellBombOnSlot = {784, 576, 98, 144};
constexpr eng::Rect kCellBombNoSlot = {882, 432, 98, 144};

// The face of picture `pic`: 8 columns of month cards, the bonus cards down the ninth column.
// A pic outside 0..50 has no face of its own and shows the back.
constexpr eng::Rect faceCell(int pic) {
    if (pic >= 0 && pic < 48)
        return {static_cast<float>(kCellW * (pic % 8)), static_cast<float>(kCellH * (pic / 8)), kCellW, kCellH};
    if (pic >= 48 && pic <= 50) return {784, static_cast<float>(kCellH * (pic - 48)), kCellW, kCellH};
    return kCellBack;
}

// ---- where a touch finds what is drawn: the places above, read backwards ----

// The user's hand grid: columns a row's step wide from half a full step left of the first card,
// rows a grid row's step high from 70 up, a margin under the cards' lower edge.
constexpr int kHandTouchLeft = kHandFirst[0].x - kHandStepX / 2;
constexpr int kHandTouchBottom = 70;
// A closed-up row takes touches up to its cards' top edge and none on the piles above.
constexpr float kHandRowTouchTop = kHandFirst[0].y + kCellH * kScaleHand / 2;

// The user's hand place under a point of the hand's touch area, for a row laid out for
// `rowCards` cards; it may be a place that holds no card. -1 above a closed-up row.
constexpr int handPlaceAt(int x, int y, int rowCards) {
    const bool closedUp = rowCards > kHandPerRow;
    const int columns = closedUp ? rowCards : kHandPerRow;
    // The last few units of a row belong to its last place, not to a place beyond it.
    const int column = std::clamp((x - kHandTouchLeft) / handStepX(rowCards), 0, columns - 1);
    if (closedUp) return static_cast<float>(y) < kHandRowTouchTop ? column : -1;
    return column + ((y - kHandTouchBottom) / kHandStepY) * kHandPerRow;
}

// The stock takes a touch within 49 of its top card's height, about half the card: the band
// follows the stock down as cards are drawn.
constexpr int kStockTouchHalfHeight = 49;
constexpr bool onStockTop(int y, int cursor) {
    const int top = static_cast<int>(deckPlace(cursor).y);
    return top - kStockTouchHalfHeight <= y && y <= top + kStockTouchHalfHeight;
}

// A floor slot takes a touch on its stack: from its first card's centre, 35 to the left and 79 to
// the right, 99 below and 59 above, room for a stack spread to the lower right. Bounds count;
// where two slots meet, the first in slot order wins.
constexpr int kSlotTouchLeft = 35, kSlotTouchRight = 79, kSlotTouchBelow = 99, kSlotTouchAbove = 59;
constexpr int floorSlotAt(int x, int y) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const IntPoint at = kSlotPos[slot];
        if (at.x - kSlotTouchLeft <= x && x <= at.x + kSlotTouchRight && at.y - kSlotTouchBelow <= y &&
            y <= at.y + kSlotTouchAbove)
            return slot;
    }
    return -1;
}

}  // namespace cardlayout
