/*
 * Checks the card table's coordinates as plain numbers, with no scene, clock or application. Each
 * row of a table names a kind of place, up to three arguments and the expected point; a small
 * dispatcher turns the row into the matching layout call, and one loop compares the results. A
 * second table does the same for the picture cells of the atlas. The scene tests of the table take
 * their expected positions from these same functions, so a wrong number is best looked for here
 * first.
 */
#include <gtest/gtest.h>

#include "table/CardLayout.h"

namespace {

using namespace cardlayout;

// Floor and Spread are the same layout function with its spread flag off or on.
enum class Place { Hand, Compact, Pile, CountBox, Floor, Spread, Front, Deck };

// Arguments that a kind of place does not take are left at 0 and are not passed on.
struct LayoutCase {
    const char* what;
    Place place;
    int a, b, c;  // player / slot / place as the kind of place takes them
    float x, y;
};

// Maps a row to its layout call. The compact row and the deck take just a place, the front just a
// player.
eng::Vec2 Where(const LayoutCase& c) {
    switch (c.place) {
        case Place::Hand: return handPlace(c.a, c.b);
        case Place::Compact: return compactHandPlace(c.a);
        case Place::Pile: return pilePlace(c.a, c.b, c.c);
        case Place::CountBox: return countBox(c.a, c.b, c.c);
        case Place::Floor: return floorPlace(c.a, c.b);
        case Place::Spread: return floorPlace(c.a, c.b, true);
        case Place::Front: return frontPlace(c.a);
        case Place::Deck: return deckPlace(c.a);
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

// Every kind of place at its first card, where a row or column wraps, and at its far end.
constexpr LayoutCase kCases[] = {
    {"user's first hand place", Place::Hand, 0, 0, 0, 42, 142},
    {"user's seventh place ends the row", Place::Hand, 0, 6, 0, 498, 142},
    {"user's eighth place starts the row above", Place::Hand, 0, 7, 0, 42, 258},
    {"user's tenth place", Place::Hand, 0, 9, 0, 194, 258},
    {"computer's hand is above the screen", Place::Hand, 1, 0, 0, 42, 1032},
    {"computer's ninth place", Place::Hand, 1, 8, 0, 118, 1148},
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
