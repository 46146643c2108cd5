/*
 * Paints one card face, chosen by picture number, with the origin at the card's top left corner.
 * Paint sets the order: Blank lays the card and leaves a clip on, a month or bonus painter fills
 * the field, EndField lifts the clip and draws the frame, and the marks and the badge go on top.
 * Numbers below 48 split into a month and a column of four, and 48 to 50 are the bonus cards.
 * Within a month, painting runs from back to front, and outside the rain month column 3 is drawn
 * mirrored so that it differs from column 2.
 */
#include "tools/assetgen/cards/CardFace.h"

#include <cmath>

#include "tools/assetgen/cards/CardMotif.h"

namespace assetgen {

namespace {

// The values index kBadges, so both must keep the same order.
enum Kind { kBright, kAnimal, kRibbon, kJunk };

// What each picture is, by pic: its kind and, for junk, how many junk it counts for. The badge
// and the double-junk mark are drawn from it.
struct FaceKind {
    Kind kind;
    // 0 for cards that are not junk; from 2 up the badge gets a third line.
    int junk;
};
// Indexed by pic, four to a month: pic 41 is row 10, column 1, the double junk of the eleventh
// month. The order must match the card cells of the atlas.
constexpr FaceKind kFaceKinds[51] = {
    {kBright, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 1 pine
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 2 plum
    {kBright, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 3 cherry
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 4 black clover
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 5 orchid
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 6 peony
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 7 red clover
    {kBright, 0}, {kAnimal, 0}, {kJunk, 1}, {kJunk, 1},     // 8 pampas
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 9 chrysanthemum
    {kAnimal, 0}, {kRibbon, 0}, {kJunk, 1}, {kJunk, 1},     // 10 maple
    {kBright, 0}, {kJunk, 2},   {kJunk, 1}, {kJunk, 1},     // 11 paulownia
    {kBright, 0}, {kAnimal, 0}, {kRibbon, 0}, {kJunk, 2},   // 12 rain
    {kJunk, 2},   {kJunk, 2},   {kJunk, 3},                 // bonus
};

// Badge colour and word per kind, in Kind order.
struct BadgeStyle {
    // Bonus cards use the word but not this colour.
    Rgb fill;
    const char* word;
};
constexpr BadgeStyle kBadges[] = {
    {ink::kRed, "광"},
    {{0.78, 0.50, 0.05}, "끗"},
    {ink::kBlue, "띠"},
    {ink::kDarkGreen, "피"},
};

// Indexed by the month counted from 0, so entry 9 is "10".
constexpr const char* kMonthNumbers[] = {"1", "2", "3", "4", "5", "6",
                                         "7", "8", "9", "10", "11", "12"};

// One syllable per entry, because Ribbon takes the characters as an array with a count.
constexpr const char* kHongDan[] = {"홍", "단"};
constexpr const char* kCheongDan[] = {"청", "단"};

// Turns x into kW - x for all that is drawn afterwards. It saves no state: the restore in Paint
// undoes it. Writing would come out reversed, and the ribbons with characters are drawn in column
// 1, which is never mirrored.
void Mirror(cairo_t* cr) {
    cairo_translate(cr, CardFace::kW, 0);
    cairo_scale(cr, -1, 1);
}

void Band(const CardPen& p, double y0, double y1, Rgb c) {
    // Reaches 2 units past both sides so that no gap shows at the edge; the field's clip trims the
    // rest.
    cairo_rectangle(p.cr(), -2, y0, CardFace::kW + 4, y1 - y0);
    p.Fill(c);
}

void RedRibbon(const CardPen& p, double cx, double cy, double angle, bool written) {
    // A count of 0 gives the plain ribbon without characters.
    CardMotif::Ribbon(p, cx, cy, angle, ink::kRed, kHongDan, written ? 2 : 0, ink::kBlack);
}

void BlueRibbon(const CardPen& p, double cx, double cy, double angle) {
    CardMotif::Ribbon(p, cx, cy, angle, ink::kBlue, kCheongDan, 2, ink::kWhite);
}

// ---- the months; column 0..3 picks the card within the month, as in the card table ----

void Pine(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    // The band goes in first so that the plants lie over it.
    if (column >= 2) Band(p, 0, 58, ink::kRed);
    // Everything below this line is flipped for column 3, and the extra boughs further down keep
    // column 2 from being its plain mirror image.
    if (column == 3) Mirror(cr);
    if (column == 0) CardMotif::Sun(p, 40, 40, 25);
    // The trunk's foot at y 150 lies below the card and is clipped, so the tree seems to grow from
    // beyond the edge.
    CardMotif::PineTrunk(p, 14, 150, 62, 66, 9);
    CardMotif::PineTrunk(p, 40, 110, 86, 92, 5);
    constexpr double kBoughs[][3] = {  // x, y, size of each needle fan
        {62, 70, 1.3}, {30, 96, 1.1}, {82, 96, 1.0}, {18, 128, 1.2}, {58, 118, 1.1}, {84, 132, 0.9}};
    for (const auto& b : kBoughs) CardMotif::PineBough(p, b[0], b[1], b[2]);
    if (column == 0) CardMotif::Crane(p, 54, 92, 1.3);
    if (column == 1) RedRibbon(p, 50, 66, -0.12, true);
    if (column == 2) {
        CardMotif::PineBough(p, 26, 50, 1.0);
        CardMotif::PineBough(p, 74, 40, 0.9);
    }
}

void Plum(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 104, 146, ink::kRed);
    if (column == 3) Mirror(cr);
    constexpr double kMain[] = {4, 140, 22, 104, 16, 76, 40, 48, 70, 40, 96, 18};
    // The 6 counts points, not numbers: twelve values make six x, y pairs. A point added to the
    // array needs this count raised too.
    CardMotif::Branch(p, kMain, 6, 4.5, ink::kBlack);
    // Starts at (22, 104), the second point of the main branch, so that the twig joins it.
    constexpr double kTwig[] = {22, 104, 52, 96, 80, 76};
    CardMotif::Branch(p, kTwig, 3, 2.5, ink::kBlack);
    constexpr double kBlooms[][2] = {  // centre of each blossom
        {18, 74}, {38, 50}, {64, 38}, {86, 22}, {48, 94}, {76, 78}, {30, 116}, {60, 56}};
    // Blossoms 0, 3 and 6 are white and the other five red.
    for (int i = 0; i < 8; ++i)
        CardMotif::Blossom(p, kBlooms[i][0], kBlooms[i][1], 7.5, (i % 3) ? ink::kRed : ink::kWhite,
                           ink::kYellow);
    if (column == 0) CardMotif::Warbler(p, 58, 112, 1.25);
    if (column == 1) RedRibbon(p, 54, 80, 0.1, true);
}

void Cherry(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 100, 146, ink::kRed);
    if (column == 3) Mirror(cr);
    CardMotif::PineTrunk(p, 80, 150, 70, 40, 8);
    // one pink cloud of blossom across the top: its circles are outlined first and filled
    // after, so only the cloud's outer edge keeps a line
    constexpr double kCloud[][3] = {  // x, y, radius of each puff
        {14, 20, 15}, {40, 14, 16}, {66, 16, 16}, {90, 22, 14}, {24, 44, 14}, {52, 42, 15},
        {80, 48, 14}, {10, 64, 10}, {92, 70, 9}};
    for (const auto& c : kCloud) {
        p.Circle(c[0], c[1], c[2]);
        p.Stroke(ink::kBlack, 2.4);
    }
    for (const auto& c : kCloud) {
        p.Circle(c[0], c[1], c[2]);
        p.Fill(ink::kPink);
    }
    for (int i = 0; i < 16; ++i) {
        // Scatters the blossoms without random numbers, so each run draws the same card. For i =
        // 3, 111 mod 84 = 27 gives x 35 and 69 mod 62 = 7 gives y 15. The centres stay within 8 to
        // 92 across and 8 to 70 down.
        const double x = 8 + std::fmod(i * 37.0, 84.0), y = 8 + std::fmod(i * 23.0, 62.0);
        CardMotif::Blossom(p, x, y, 7, (i % 4) ? ink::kWhite : Rgb{0.93, 0.45, 0.60}, ink::kRed);
    }
    if (column == 0) CardMotif::Curtain(p, 74, 132);
    if (column == 1) RedRibbon(p, 48, 92, -0.1, true);
    if (column == 2) {
        CardMotif::Blossom(p, 30, 96, 8, ink::kPink, ink::kRed);
        CardMotif::Blossom(p, 56, 86, 7, ink::kWhite, ink::kRed);
    }
}

// Serves two months. The flag picks both the way the strands grow and the animal in column 0,
// while the colours come from Month.
void Clover(const CardPen& p, int column, Rgb leaf, Rgb flower, bool black) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 116, 146, ink::kRed);
    if (column == 3) Mirror(cr);
    if (black) {
        // black bush clover hangs from above
        constexpr double kStrands[][3] = {{10, 70, 8}, {30, 96, 10}, {52, 84, 12}, {74, 104, 8}, {90, 60, 6}};
        // The strands start at y -2, just outside the card, so their upper ends are clipped away.
        for (const auto& s : kStrands) CardMotif::CloverStrand(p, s[0], -2, s[1], s[2], leaf, flower);
    } else {
        // red bush clover arches up from the ground
        cairo_save(cr);
        cairo_translate(cr, 0, CardFace::kH);
        // With the shift before it this turns y into kH - y: a strand starting at -2 now begins 2
        // units below the foot and grows upwards. The restore ends the flip, so the animal and the
        // ribbon stand upright, while a mirroring for column 3 stays on.
        cairo_scale(cr, 1, -1);
        constexpr double kStrands[][3] = {{8, 110, 16}, {30, 130, 20}, {54, 120, 14}, {78, 100, 10}};
        for (const auto& s : kStrands) CardMotif::CloverStrand(p, s[0], -2, s[1], s[2], leaf, flower);
        cairo_restore(cr);
    }
    if (column == 0) {
        if (black) CardMotif::Cuckoo(p, 54, 110, 1.35);
        else CardMotif::Boar(p, 50, 104, 1.35);
    }
    // Drawn without characters, unlike the red ribbons of the first three months.
    if (column == 1) RedRibbon(p, 50, 70, 0.12, false);
}

void Orchid(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 0, 30, ink::kRed);
    if (column == 3) Mirror(cr);
    constexpr double kLeaves[][3] = {  // foot x, length, bend
        {12, 96, 14}, {24, 118, -10}, {36, 84, 18}, {50, 124, 6}, {62, 90, -16}, {74, 112, 10},
        {86, 80, -8}};
    for (const auto& l : kLeaves) CardMotif::OrchidLeaf(p, l[0], 146, l[1], l[2], ink::kGreen);
    CardMotif::Iris(p, 30, 46, 1.6);
    CardMotif::Iris(p, 70, 58, 1.6);
    CardMotif::Iris(p, 52, 30, 1.3);
    // Drawn after the leaves and irises, so the bridge lies in front of them.
    if (column == 0) CardMotif::Bridge(p, 96, 1.7);
    if (column == 1) RedRibbon(p, 50, 84, -0.1, false);
    if (column == 2) CardMotif::Iris(p, 20, 80, 1.1);
}

void PeonyMonth(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 0, 36, ink::kRed);
    if (column == 3) Mirror(cr);
    CardMotif::PeonyLeaf(p, 22, 130, 1.6, -0.4);
    CardMotif::PeonyLeaf(p, 76, 132, 1.6, 0.4);
    CardMotif::PeonyLeaf(p, 50, 120, 1.3, 0.0);
    CardMotif::Peony(p, 30, 92, 20, ink::kRed);
    CardMotif::Peony(p, 70, 104, 17, ink::kRed);
    // Column 0 does without this bloom, whose place at (60, 58) is close to the second butterfly
    // at (70, 52).
    if (column != 0) CardMotif::Peony(p, 60, 58, 16, ink::kRed);
    if (column == 0) {
        CardMotif::Butterfly(p, 32, 34, 1.3, -0.3, ink::kBlue);
        CardMotif::Butterfly(p, 70, 52, 1.1, 0.3, ink::kBlue);
    }
    if (column == 1) BlueRibbon(p, 46, 58, -0.08);
}

void Pampas(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    Band(p, 0, 146, ink::kRed);
    // Comes before the hill, so the hill covers the moon wherever they meet.
    if (column == 0) CardMotif::Moon(p, 49, 58, 30);
    if (column == 3) Mirror(cr);
    // Each column has its own hill, so columns 2 and 3 differ in more than the mirroring.
    const double hill = column == 0 ? 92 : column == 1 ? 100 : column == 2 ? 66 : 80;
    CardMotif::GrassHill(p, hill, ink::kBlack);
    if (column == 1) {
        CardMotif::Goose(p, 30, 44, 1.15);
        CardMotif::Goose(p, 56, 62, 1.15);
        CardMotif::Goose(p, 76, 34, 1.0);
    }
}

void Chrysanthemum(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 0, 32, ink::kRed);
    if (column == 3) Mirror(cr);
    CardMotif::PeonyLeaf(p, 16, 136, 1.4, -0.5);
    CardMotif::PeonyLeaf(p, 80, 138, 1.4, 0.5);
    cairo_move_to(cr, 30, 146);
    cairo_curve_to(cr, 30, 120, 40, 110, 40, 94);
    // Starts a second stem in the same path, so one stroke draws both. They end near the two large
    // flowers, which are painted afterwards and hide the ends.
    cairo_move_to(cr, 70, 146);
    cairo_curve_to(cr, 70, 130, 66, 118, 68, 106);
    p.Stroke(ink::kDarkGreen, 2.0);
    CardMotif::Chrysanthemum(p, 38, 90, 21, ink::kYellow);
    CardMotif::Chrysanthemum(p, 72, 108, 16, ink::kRed);
    // The number of flowers tells the columns apart: two beside the cup, three with the ribbon,
    // four on the junk.
    if (column >= 1) CardMotif::Chrysanthemum(p, 62, 56, 16, ink::kYellow);
    if (column >= 2) CardMotif::Chrysanthemum(p, 22, 50, 12, ink::kRed);
    if (column == 0) CardMotif::SakeCup(p, 54, 46, 1.5);
    if (column == 1) BlueRibbon(p, 34, 58, -0.12);
}

void Maple(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    if (column >= 2) Band(p, 112, 146, ink::kRed);
    if (column == 3) Mirror(cr);
    constexpr double kBranch[] = {100, 10, 70, 24, 40, 20, 8, 40};
    CardMotif::Branch(p, kBranch, 4, 3, ink::kBlack);
    constexpr double kLeaves[][3] = {  // x, y, angle
        {84, 22, 0.3}, {60, 34, -0.2}, {34, 28, 0.5}, {14, 50, -0.4}, {74, 52, 0.8}, {44, 58, 0.1},
        {88, 78, -0.3}, {20, 84, 0.6}};
    // Leaves 3 and 7 are yellow, the rest red.
    for (int i = 0; i < 8; ++i)
        CardMotif::MapleLeaf(p, kLeaves[i][0], kLeaves[i][1], 13, kLeaves[i][2],
                             (i % 4 == 3) ? ink::kYellow : ink::kRed);
    if (column == 0) CardMotif::Deer(p, 50, 108, 1.25);
    if (column == 1) BlueRibbon(p, 50, 88, 0.08);
    // Both junk cards get these two leaves; the mirroring is what sets them apart.
    if (column >= 2) {
        CardMotif::MapleLeaf(p, 50, 96, 15, 0.2, ink::kRed);
        CardMotif::MapleLeaf(p, 72, 108, 12, -0.5, ink::kRed);
    }
}

void Paulownia(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    // The double junk has its own look, a yellow field with purple flowers, where plain junk has a
    // red band and yellow flowers.
    if (column == 1) Band(p, 0, 146, ink::kYellow);
    if (column >= 2) Band(p, 0, 40, ink::kRed);
    if (column == 3) Mirror(cr);
    CardMotif::PaulowniaLeaf(p, 26, 112, 24, -0.4, ink::kBlack);
    CardMotif::PaulowniaLeaf(p, 72, 118, 26, 0.35, ink::kBlack);
    CardMotif::PaulowniaLeaf(p, 50, 130, 18, 0.0, ink::kBlack);
    if (column == 0) {
        CardMotif::Phoenix(p, 46, 62, 1.1);
    } else {
        CardMotif::PaulowniaFlower(p, 50, 56, 1.6, column == 1 ? ink::kPurple : ink::kYellow);
        CardMotif::PaulowniaFlower(p, 28, 66, 1.1, column == 1 ? ink::kPurple : ink::kYellow);
    }
}

void RainMonth(const CardPen& p, int column) {
    cairo_t* cr = p.cr();
    // The thunder card shares nothing with the rest of the month, so it returns before the rain
    // and the willow.
    if (column == 3) {
        Band(p, 0, 146, ink::kRed);
        CardMotif::ThunderDrum(p, 49, 64, 1.3);
        // Painted after the drum, so it covers whatever of the drum reaches below 112.
        Band(p, 112, 146, ink::kBlack);
        return;
    }
    Band(p, 0, 146, {0.30, 0.30, 0.34});
    Band(p, 0, 146, ink::kPaper);
    // The second argument is 0, 17 or 34, so the rain is not the same on the three cards.
    CardMotif::Rain(p, column * 17.0);
    constexpr double kWillow[][3] = {{60, 70, 6}, {72, 96, 8}, {84, 84, 10}, {94, 110, 4}};
    for (const auto& w : kWillow) CardMotif::WillowStrand(p, w[0], -2, w[1], w[2]);
    // the black stream along the foot of the card
    cairo_move_to(cr, -2, 122);
    // The path runs past both sides and the foot of the card, so the clip leaves only the curved
    // upper edge of its outline in view.
    cairo_curve_to(cr, 30, 110, 60, 132, 100, 118);
    cairo_line_to(cr, 100, 146);
    cairo_line_to(cr, -2, 146);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, 1.0);
    if (column == 0) {
        CardMotif::UmbrellaMan(p, 34, 82, 1.3);
        CardMotif::Frog(p, 78, 120, 1.0);
    }
    if (column == 1) CardMotif::Swallow(p, 40, 60, 1.5);
    if (column == 2) CardMotif::BandedRibbon(p, 36, 68, -0.15);
}

}  // namespace

// Leaves a saved state and the field's clip behind on purpose. Each call needs one EndField after
// it, with any save made in between already restored.
void CardFace::Blank(const CardPen& p, Rgb field) {
    cairo_t* cr = p.cr();
    p.RoundRect(0.5, 0.5, kW - 1, kH - 1, 7);
    p.Fill(ink::kBacking);
    cairo_save(cr);
    p.RoundRect(3, 3, kW - 6, kH - 6, 5);
    p.Colour(field);
    // Keeps the path, because the clip on the next line is made from the same rounded rectangle; a
    // plain fill would use the path up and leave an empty clip.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
}

void CardFace::EndField(const CardPen& p) {
    cairo_t* cr = p.cr();
    // Lifts the clip before the frame is drawn. The line is centred on the field's edge, so its
    // outer half would otherwise be cut off.
    cairo_restore(cr);
    p.RoundRect(3, 3, kW - 6, kH - 6, 5);
    p.Stroke(ink::kBlack, 1.0);
}

void CardFace::Paint(const CardPen& p, int pic) {
    // An unknown number draws nothing and leaves the cell as it was.
    if (pic < 0 || pic > 50) return;
    Blank(p, ink::kPaper);
    // This inner pair takes back what the field painters leave on the context, such as the
    // mirroring, so the frame, marks and badge are never reversed.
    cairo_save(p.cr());
    // Picture 41 gives month 10 and column 1.
    if (pic < 48) Month(p, pic / 4, pic % 4);
    else Bonus(p, pic - 48);
    cairo_restore(p.cr());
    EndField(p);
    if (pic < 48 && kFaceKinds[pic].kind == kBright) CardMotif::BrightMark(p, 82, 17, 11);
    // Applies to pictures 41 and 47. The bonus cards count two or three as well, but show their
    // number on the plate already.
    if (kFaceKinds[pic].junk >= 2 && pic < 48) {
        p.Circle(80, 124, 11);
        p.FillLine(ink::kYellow, 1.4);
        p.Text("2", 80, 124, 16, ink::kBlack);
    }
    Badge(p, pic);
}

// Months count from 0. Paint passes 0 to 11, so the default stands for the twelfth month.
void CardFace::Month(const CardPen& p, int month, int column) {
    switch (month) {
        case 0: Pine(p, column); break;
        case 1: Plum(p, column); break;
        case 2: Cherry(p, column); break;
        case 3: Clover(p, column, ink::kBlack, ink::kRed, true); break;
        case 4: Orchid(p, column); break;
        case 5: PeonyMonth(p, column); break;
        case 6: Clover(p, column, ink::kRed, ink::kPurple, false); break;
        case 7: Pampas(p, column); break;
        case 8: Chrysanthemum(p, column); break;
        case 9: Maple(p, column); break;
        case 10: Paulownia(p, column); break;
        default: RainMonth(p, column); break;
    }
}

// The bonus cards: gold faces with the number of junk they count for, large enough to read on
// the floor, and a lucky character so the two double ones still differ.
void CardFace::Bonus(const CardPen& p, int index) {
    constexpr const char* kLucky[] = {"福", "壽", "寶"};
    constexpr const char* kWords[] = {"쌍피", "쌍피", "쓰리피"};
    constexpr const char* kNumbers[] = {"2", "2", "3"};
    constexpr Rgb kPlates[] = {ink::kRed, ink::kBlue, ink::kPurple};
    cairo_t* cr = p.cr();
    Band(p, 0, 146, {0.99, 0.86, 0.35});
    // Card 0 has rings, card 1 rays and card 2 both. The radii shrink by 9 from 64 to 10.
    if (index != 1) {
        for (int i = 0; i < 7; ++i) {
            p.Circle(49, 72, 64 - i * 9);
            p.Stroke({0.93, 0.70, 0.20}, 2.0);
        }
    }
    if (index != 0) {
        for (int i = 0; i < 16; ++i) {
            // Sixteen steps of pi / 8 make a full turn. Each ray is a wedge 0.12 radians wide and
            // 90 long, a little more than the distance from the centre to a corner, so the clip
            // ends it at the card's edge.
            const double a = i * M_PI / 8;
            cairo_move_to(cr, 49, 72);
            cairo_line_to(cr, 49 + 90 * std::cos(a), 72 + 90 * std::sin(a));
            cairo_line_to(cr, 49 + 90 * std::cos(a + 0.12), 72 + 90 * std::sin(a + 0.12));
            cairo_close_path(cr);
            p.Fill({0.95, 0.66, 0.15});
        }
    }
    // Covers the middle of the rings and rays so that the writing stands on a plain ground.
    p.RoundRect(14, 20, 70, 104, 8);
    p.FillLine(kPlates[index], 1.6);
    p.Text(kLucky[index], 49, 42, 22, ink::kYellow);
    p.Circle(49, 80, 21);
    p.FillLine(ink::kWhite, 1.4);
    // Takes the plate's colour, since it stands on the white disc.
    p.Text(kNumbers[index], 49, 81, 32, kPlates[index]);
    p.Text(kWords[index], 49, 112, 14, ink::kWhite);
}

// Runs after the clip is lifted, so the badge may overlap the card's frame.
void CardFace::Badge(const CardPen& p, int pic) {
    const FaceKind k = kFaceKinds[pic];
    const BadgeStyle& style = kBadges[k.kind];
    const bool dbl = k.junk >= 2;
    // A card counting two or more gets 40 units of height, not 30, to hold the third line at y
    // 37.5.
    p.RoundRect(4, 4, 18, dbl ? 40 : 30, 4);
    p.Colour(pic >= 48 ? ink::kDeepRed : style.fill);
    // Keeps the path so that the white outline follows the same shape.
    cairo_fill_preserve(p.cr());
    p.Stroke(ink::kWhite, 1.2);
    const char* top = pic < 48 ? kMonthNumbers[pic / 4] : "+";
    // Months 10 to 12 have two digits and get smaller type. For bonus cards pic / 4 is 12, so the
    // second check keeps their "+" at full size.
    p.Text(top, 13, 12.5, pic / 4 >= 9 && pic < 48 ? 10.5 : 12, ink::kWhite);
    p.Text(style.word, 13, 26, 10.5, ink::kWhite);
    if (dbl) p.Text(k.junk == 3 ? "×3" : "×2", 13, 37.5, 8.5, ink::kYellow);
}

}  // namespace assetgen
