#include <gtest/gtest.h>

#include "table/CardLayout.h"

namespace {

using namespace cardlayout;

// Floor and Spread are the same layout function with its spread flag off or on.
enum class Place { Hand, Compact, Pile, CountBox, Floor, Spread, Front, Deck };

struct LayoutCase {
    const char* what;
    Place place;
    int a, b, c;  // player / slot / place / the cards a hand row is laid out for, as the kind takes them
    float x, y;
};

eng::Vec2 Where(const LayoutCase& c) {
    switch (c.place) {
        case Place::Hand: return handPlace(c.a, c.b, c.c);
        case Place::Compact: return compactHandPlace(c.a);
        case Place::Pile: return pilePlace(c.a, c.b, c.c);
        case Place::CountBox: return countBox(c.a, c.b, c.c);
        case Place::Floor: return floorPlace(c.a, c.b);
        case Place::Spread: return floorPlace(c.a, c.b, true);
        case Place::Front: return frontPlace(c.a);
        case Place::Deck: return deckPlace(c.a);
    }
    return {};
}

// Every kind of place at its first card, where a row or column wraps, and at its far end.
constexpr LayoutCase kCases[] = {
    {"user's first hand place", Place::Hand, 0, 0, 7, 42, 142},
    {"user's seventh place ends the row", Place::Hand, 0, 6, 7, 498, 142},
    {"a short hand keeps the full step", Place::Hand, 0, 2, 3, 194, 142},
    {"eight cards close up in the row, 65 apart", Place::Hand, 0, 7, 8, 497, 142},
    {"nine cards, 57 apart, end where seven do", Place::Hand, 0, 8, 9, 498, 142},
    {"ten cards, 50 apart", Place::Hand, 0, 1, 10, 92, 142},
    {"the tenth card", Place::Hand, 0, 9, 10, 492, 142},
    {"computer's hand is above the screen", Place::Hand, 1, 0, 10, 42, 1032},
    {"computer's eighth place starts the row above", Place::Hand, 1, 7, 10, 42, 1148},
    {"computer's ninth place", Place::Hand, 1, 8, 10, 118, 1148},
    {"computer's tenth place", Place::Hand, 1, 9, 10, 194, 1148},
    {"compact first place", Place::Compact, 0, 0, 0, 27, 128},
    {"compact tenth place stays in one row", Place::Compact, 9, 0, 0, 513, 128},
    {"user's first bright", Place::Pile, 0, 0, 0, 32, 276},
    {"user's fifth bright still in the first row", Place::Pile, 0, 0, 4, 72, 276},
    {"user's sixth animal starts a second row 20 lower", Place::Pile, 0, 1, 5, 124, 256},
    {"user's seventh junk", Place::Pile, 0, 3, 6, 484, 276},
    {"user's eighth junk starts the second junk row", Place::Pile, 0, 3, 7, 424, 256},
    {"user's fifteenth junk starts the third row", Place::Pile, 0, 3, 14, 424, 236},
    {"computer's first ribbon", Place::Pile, 1, 2, 0, 264, 890},
    {"computer's eighth junk, 10 lower", Place::Pile, 1, 3, 7, 424, 880},
    {"count box of an empty pile waits left of it", Place::CountBox, 0, 3, 0, 429, 250},
    {"count box beside a single bright", Place::CountBox, 0, 0, 1, 47, 250},
    {"count box follows the eighth junk into row two", Place::CountBox, 0, 3, 8, 439, 230},
    {"computer's count box of three animals", Place::CountBox, 1, 1, 3, 159, 864},
    {"floor slot 0", Place::Floor, 0, 0, 0, 50, 720},
    {"floor slot 5, third card", Place::Floor, 5, 2, 0, 506, 704},
    {"floor slot 8", Place::Floor, 8, 0, 0, 180, 576},
    {"floor slot 11, second card", Place::Floor, 11, 1, 0, 498, 568},
    {"floor slot 7", Place::Floor, 7, 0, 0, 490, 430},
    {"spread slot keeps its first card", Place::Spread, 3, 0, 0, 180, 430},
    {"spread slot, third card 44 along", Place::Spread, 3, 2, 0, 224, 386},
    {"user's front", Place::Front, 0, 0, 0, 270, 354},
    {"computer's front", Place::Front, 1, 0, 0, 270, 728},
    {"bottom of the deck", Place::Deck, 0, 0, 0, 270, 546},
    {"top of the deck", Place::Deck, 50, 0, 0, 270, 646},
};

// Compared without tolerance, because the coordinates are whole units. Hand places step 76 across
// and 116 up: place 6 is at 42 + 456 = 498, and place 7 is back at 42 on y 258.
TEST(CardLayout, EveryKindOfPlaceAtItsEdges) {
    for (const LayoutCase& c : kCases) {
        const eng::Vec2 p = Where(c);
        EXPECT_EQ(p.x, c.x) << c.what;
        EXPECT_EQ(p.y, c.y) << c.what;
    }
}

// ---- touches find what is drawn ----

// A card's box on the table at a scale.
struct Box {
    float left, right, bottom, top;
};
Box CardBox(eng::Vec2 at, float scale) {
    const float w = kCellW * scale / 2, h = kCellH * scale / 2;
    return {at.x - w, at.x + w, at.y - h, at.y + h};
}

TEST(CardLayout, ATouchOnTheHandFindsTheCardShownThere) {
    // Each card is drawn over its left neighbour: what shows of place p runs from its left edge
    // to the next card's left edge (the last card shows whole). Every point of that, two units
    // in from its sides, at several heights from the bottom edge up, must find place p.
    for (int held = 1; held <= kHandPlaces; ++held) {
        for (int p = 0; p < held; ++p) {
            const Box box = CardBox(handPlace(0, p, held), kScaleHand);
            const float shownRight = p + 1 < held ? CardBox(handPlace(0, p + 1, held), kScaleHand).left : box.right;
            // The closed-up row takes touches up to its top edge; the grid of seven keeps the
            // cards' top strip for its second row.
            const float top = held > kHandPerRow ? box.top - 2 : kHandTouchBottom + kHandStepY - 1;
            for (int x = static_cast<int>(box.left) + 2; x <= static_cast<int>(shownRight) - 2; ++x)
                for (float y : {box.bottom + 2, (box.bottom + box.top) / 2, top})
                    ASSERT_EQ(handPlaceAt(x, static_cast<int>(y), held), p) << held << " cards, at " << x << "," << y;
        }
    }
}

TEST(CardLayout, AClosedUpRowTakesNoTouchOnThePilesAboveIt) {
    for (int held = kHandPerRow + 1; held <= kHandPlaces; ++held) {
        const int above = static_cast<int>(CardBox(handPlace(0, 0, held), kScaleHand).top) + 1;
        for (int kind = 0; kind < kKinds; ++kind) {
            const eng::Vec2 pile = pilePlace(0, kind, 0);
            EXPECT_EQ(handPlaceAt(static_cast<int>(pile.x), static_cast<int>(pile.y), held), -1) << held << " " << kind;
        }
        EXPECT_EQ(handPlaceAt(100, above, held), -1) << held;
    }
}

TEST(CardLayout, ATouchOnAFloorStackFindsItsSlot) {
    // The centre of every card of a stack of four, closed and spread, and the first card's
    // corners two units in; at the top six in, as the upper slots' boxes reach down over the
    // top strip of the middle row's first cards and the first slot in order wins.
    for (int slot = 0; slot < kSlots; ++slot) {
        for (bool spread : {false, true})
            for (int i = 0; i < 4; ++i) {
                const eng::Vec2 at = floorPlace(slot, i, spread);
                EXPECT_EQ(floorSlotAt(static_cast<int>(at.x), static_cast<int>(at.y)), slot)
                    << slot << " card " << i << (spread ? " spread" : "");
            }
        const Box first = CardBox(floorPlace(slot, 0), kScaleTable);
        for (float x : {first.left + 2, first.right - 2})
            for (float y : {first.bottom + 2, first.top - 6})
                EXPECT_EQ(floorSlotAt(static_cast<int>(x), static_cast<int>(y)), slot)
                    << slot << " at " << x << "," << y;
    }
    EXPECT_EQ(floorSlotAt(270, 650), -1) << "the stock is no slot";
}

TEST(CardLayout, TheStocksTouchBandFollowsItsTopCardDown) {
    for (int cursor = 0; cursor < kDeckCards; ++cursor) {
        const int top = static_cast<int>(deckPlace(cursor).y);
        EXPECT_TRUE(onStockTop(top, cursor)) << cursor;
        EXPECT_TRUE(onStockTop(top - kStockTouchHalfHeight, cursor)) << cursor;
        EXPECT_FALSE(onStockTop(top + kStockTouchHalfHeight + 1, cursor)) << cursor;
        EXPECT_FALSE(onStockTop(top - kStockTouchHalfHeight - 1, cursor)) << cursor;
    }
}

// Pics 0 to 47 fill eight columns of 98 x 144, so 47 is column 7, row 5: 686 and 720. Pics 48 to
// 50 go down a ninth column at x 784, and a pic outside 0 to 50 gets the cell at 784, 720.
TEST(CardLayout, FacesFollowTheAtlasGrid) {
    const struct {
        int pic;
        eng::Rect cell;
    } cases[] = {
        {0, {0, 0, 98, 144}},      {7, {686, 0, 98, 144}},     {8, {0, 144, 98, 144}},
        {32, {0, 576, 98, 144}},   {47, {686, 720, 98, 144}},  {48, {784, 0, 98, 144}},
        {49, {784, 144, 98, 144}}, {50, {784, 288, 98, 144}},  {-1, {784, 720, 98, 144}},
        {51, {784, 720, 98, 144}},
    };
    for (const auto& c : cases) EXPECT_EQ(faceCell(c.pic), c.cell) << "pic " << c.pic;
}

}  // namespace
