/*
 * Paints the animals and the umbrella man as stacks of flat shapes, laid from back to front. A
 * method enters a unit space through Enter, adds paths in fixed coordinates, has the pen fill or
 * stroke them, and ends with the cairo_restore that pairs with Enter's cairo_save. Cuckoo and
 * Swallow reach that space through the shared FlyingBird. Outline widths are divided by the scale,
 * because cairo measures a line in the space current when it is stroked; without that, small
 * creatures would get hairlines and large ones heavy borders.
 */
#include <cmath>

#include "tools/assetgen/cards/CardMotif.h"

namespace assetgen {

namespace {

// Every creature is drawn in its own unit space around (0, 0); this sets that space up.
void Enter(cairo_t* cr, double cx, double cy, double s) {
    // The save is left open for the caller, who must end with one cairo_restore or the shift and
    // scale leak into the next motif. Translating before scaling keeps cx and cy in the caller's
    // units: the other way round, cx = 50 with s = 0.5 would land at 25.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
}

// The radius is in the creature's units and is not divided by s, so the eye grows with the body:
// 0.9 at s = 2 covers 1.8 on the card.
void Eye(const CardPen& p, double x, double y, double r) {
    p.Circle(x, y, r);
    p.Fill(ink::kBlack);
}

}  // namespace

// The January crane stands tall: white body, black neck and tail, the red crown.
void CardMotif::Crane(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    // Dividing by s cancels the scale: at s = 0.5 this is 2.4 units, which lands as 1.2 on the
    // card.
    const double lw = 1.2 / s;
    // legs
    cairo_move_to(cr, -3, 10);
    cairo_line_to(cr, -5, 30);
    cairo_move_to(cr, 4, 10);
    cairo_line_to(cr, 5, 30);
    // Both legs sit in one path as separate pieces, so a single stroke paints them. The body comes
    // later and its outline runs over their tops at y = 10.
    p.Stroke(ink::kBlack, 1.6 / s);
    // tail feathers
    cairo_move_to(cr, 8, 2);
    cairo_curve_to(cr, 18, 6, 22, 14, 20, 18);
    cairo_curve_to(cr, 14, 14, 10, 12, 4, 10);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    // body
    cairo_move_to(cr, -12, -2);
    cairo_curve_to(cr, -12, -14, 14, -12, 16, 4);
    cairo_curve_to(cr, 10, 14, -10, 14, -12, -2);
    cairo_close_path(cr);
    p.FillLine(ink::kWhite, lw);
    // wing lines
    cairo_move_to(cr, -6, -4);
    cairo_curve_to(cr, 0, -2, 6, 2, 12, 4);
    p.Stroke(ink::kGrey, 0.9 / s);
    // neck and head
    cairo_move_to(cr, -9, -4);
    cairo_curve_to(cr, -14, -16, -6, -26, -8, -34);
    p.Colour(ink::kBlack);
    // Dividing and multiplying by s leaves 4.5 units, so the neck scales with the bird like a body
    // part, not like an outline: at s = 0.5 it is 2.25 wide while the outlines stay at 1.2.
    cairo_set_line_width(cr, 4.5 / s * s);
    cairo_stroke(cr);
    // The head goes on after the neck so that it hides the blunt end of that stroke at (-8, -34).
    p.Circle(-8, -35, 3.6);
    p.FillLine(ink::kWhite, lw);
    // The crown spans y = -39.3 to -35.7 while the head's top is at -38.6, so it stands 0.7 units
    // proud of the head.
    p.Circle(-8, -37.5, 1.8);
    p.Fill(ink::kRed);
    cairo_move_to(cr, -11, -35);
    cairo_line_to(cr, -19, -32);
    cairo_line_to(cr, -11, -33);
    cairo_close_path(cr);
    p.FillLine(ink::kOchre, 0.6 / s);
    Eye(p, -8.2, -35, 0.9);
    cairo_restore(cr);
}

// The February bush warbler: a small round yellow-green bird with a dark eye stripe.
void CardMotif::Warbler(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.0 / s;
    // The tail starts at x = 8, inside the body that reaches x = 12. Painting it first lets the
    // body cover the joint.
    cairo_move_to(cr, 8, 2);
    cairo_line_to(cr, 20, 6);
    cairo_line_to(cr, 18, 10);
    cairo_close_path(cr);
    p.FillLine(ink::kDarkGreen, lw);
    cairo_move_to(cr, -10, -2);
    cairo_curve_to(cr, -10, -12, 8, -12, 12, 2);
    cairo_curve_to(cr, 8, 10, -8, 10, -10, -2);
    cairo_close_path(cr);
    p.FillLine({0.62, 0.70, 0.18}, lw);
    cairo_move_to(cr, -4, -2);
    cairo_curve_to(cr, 0, -4, 6, -2, 10, 3);
    cairo_curve_to(cr, 4, 4, 0, 3, -4, -2);
    p.FillLine(ink::kGreen, lw * 0.8);
    p.Circle(-8, -7, 5.5);
    p.FillLine({0.70, 0.76, 0.22}, lw);
    // The beak is left open on purpose of shape: cairo closes a path for filling but not for
    // stroking, so no line is drawn along the edge against the face.
    cairo_move_to(cr, -13, -7);
    cairo_line_to(cr, -18, -6);
    cairo_line_to(cr, -13, -5);
    p.FillLine(ink::kBlack, lw * 0.5);
    Eye(p, -9.5, -8, 1.2);
    cairo_move_to(cr, -2, 7);
    cairo_line_to(cr, -3, 11);
    cairo_move_to(cr, 2, 7);
    cairo_line_to(cr, 2, 11);
    p.Stroke(ink::kBlack, 1.2 / s);
    cairo_restore(cr);
}

// A bird in flight seen from the side: swept wings, forked tail.
static void FlyingBird(const CardPen& p, double cx, double cy, double s, Rgb body, Rgb wing,
                       Rgb belly) {
    // The bird faces left, from the beak tip at x = -20 to the tail at 22, and its wing rises to y
    // = -24. The point (cx, cy) is therefore in the body, not in the middle of the whole picture.
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.0 / s;
    // The fork comes from the notch at (19, 1), set back between the two tips at x = 22.
    cairo_move_to(cr, 10, 0);
    cairo_line_to(cr, 22, -4);
    cairo_line_to(cr, 19, 1);
    cairo_line_to(cr, 22, 5);
    cairo_close_path(cr);
    p.FillLine(body, lw);
    cairo_move_to(cr, -14, -2);
    cairo_curve_to(cr, -8, -8, 6, -6, 12, 0);
    cairo_curve_to(cr, 4, 6, -8, 5, -14, -2);
    cairo_close_path(cr);
    p.FillLine(body, lw);
    // The belly is a stroke along the underside, not a filled area, so `belly` shows as a thin
    // band of fixed width.
    cairo_move_to(cr, -10, 2);
    cairo_curve_to(cr, -6, 5, 2, 5, 8, 2);
    p.Stroke(belly, 1.6 / s);
    // The wing follows the body because its root at y = -4 lies below the back, which peaks near y
    // = -5.5; painted earlier, the root would be covered.
    cairo_move_to(cr, -4, -4);
    cairo_curve_to(cr, 0, -16, 8, -22, 18, -24);
    cairo_curve_to(cr, 12, -16, 8, -8, 4, -3);
    cairo_close_path(cr);
    p.FillLine(wing, lw);
    cairo_move_to(cr, -14, -2);
    cairo_line_to(cr, -20, 0);
    cairo_line_to(cr, -14, 1);
    p.FillLine(ink::kOchre, 0.5 / s);
    Eye(p, -11, -2.5, 1.0);
    cairo_restore(cr);
}

// Differs from Swallow in the body and belly colours alone. A change to the outline in FlyingBird
// alters both birds.
void CardMotif::Cuckoo(const CardPen& p, double cx, double cy, double s) {
    FlyingBird(p, cx, cy, s, {0.25, 0.22, 0.28}, ink::kBlack, ink::kWhite);
}

void CardMotif::Swallow(const CardPen& p, double cx, double cy, double s) {
    FlyingBird(p, cx, cy, s, {0.10, 0.12, 0.25}, ink::kBlack, ink::kRed);
}

void CardMotif::Butterfly(const CardPen& p, double cx, double cy, double s, double angle, Rgb c) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    // Turning after the translate makes the butterfly spin about its own centre, wherever (cx, cy)
    // is.
    cairo_rotate(cr, angle);
    const double lw = 0.9 / s;
    // `side` takes the values -1 and 1 and multiplies every x, so one set of numbers gives two
    // mirrored halves. Keep new points in that form or the wings stop matching.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, -1);
        cairo_curve_to(cr, side * 6, -14, side * 16, -12, side * 13, -2);
        cairo_curve_to(cr, side * 12, 0, side * 4, 0, 0, -1);
        cairo_close_path(cr);
        p.FillLine(c, lw);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 10, 0, side * 12, 8, side * 7, 10);
        cairo_curve_to(cr, side * 4, 10, side * 2, 4, 0, 0);
        cairo_close_path(cr);
        // The hind wings stay yellow whatever `c` is; the caller's colour reaches the fore wings
        // only.
        p.FillLine(ink::kYellow, lw);
        p.Circle(side * 9, -6, 2.2);
        p.Fill(ink::kBlack);
    }
    // The body is drawn after the loop so that it covers the seam at x = 0 where the wings meet.
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 0, 7);
    p.Stroke(ink::kBlack, 2.0 / s);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, -3, -10);
    cairo_move_to(cr, 0, -4);
    cairo_line_to(cr, 3, -10);
    p.Stroke(ink::kBlack, 0.7 / s);
    cairo_restore(cr);
}

// The July boar charges to the left: a heavy dark body, a black mane, a snout and a pale tusk.
void CardMotif::Boar(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.1 / s;
    constexpr Rgb kHide{0.36, 0.20, 0.10};
    // legs, the far pair darker
    constexpr double kLegs[][3] = {{-12, -15, 0}, {12, 16, 0}, {-6, -9, 1}, {17, 21, 1}};  // top x, foot x, near
    // The far legs come first in the table so that the near ones overlap them. The row {-6, -9, 1}
    // runs from (-6, 2) to (-9, 15) at width 5, against 4 for a row ending in 0. Each leg is
    // stroked on its own because cairo applies one width to a whole path.
    for (const auto& l : kLegs) {
        cairo_move_to(cr, l[0], 2);
        cairo_line_to(cr, l[1], 15);
        p.Colour(ink::kBlack);
        cairo_set_line_width(cr, (l[2] ? 5.0 : 4.0) / s);
        cairo_stroke(cr);
    }
    // body: a hump over the shoulders, tapering to the rump
    cairo_move_to(cr, -20, -4);
    // The body reaches down to y = 7 and so hides the leg tops, which start at y = 2.
    cairo_curve_to(cr, -18, -16, -2, -18, 8, -14);
    cairo_curve_to(cr, 18, -12, 25, -6, 24, 0);
    cairo_curve_to(cr, 23, 6, 14, 7, 2, 7);
    cairo_curve_to(cr, -10, 7, -16, 6, -20, 3);
    cairo_close_path(cr);
    p.FillLine(kHide, lw);
    // the mane along the back
    cairo_move_to(cr, -16, -12);
    cairo_curve_to(cr, -8, -20, 4, -18, 12, -13);
    cairo_curve_to(cr, 4, -14, -6, -14, -16, -10);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    // head lowered to charge, with the snout disc
    cairo_move_to(cr, -16, -10);
    cairo_curve_to(cr, -24, -10, -30, -4, -31, 1);
    cairo_line_to(cr, -30, 5);
    cairo_curve_to(cr, -24, 6, -18, 5, -14, 2);
    cairo_close_path(cr);
    p.FillLine(kHide, lw);
    // The squeeze turns the circle into an ellipse with radii 1.8 and 3. It is undone before
    // painting so the outline is not squeezed as well; the shape survives, since cairo stores path
    // points already transformed and cairo_restore does not bring back an older path.
    cairo_save(cr);
    cairo_translate(cr, -31, 3);
    cairo_scale(cr, 0.6, 1.0);
    p.Circle(0, 0, 3);
    cairo_restore(cr);
    p.FillLine({0.80, 0.55, 0.50}, lw * 0.8);
    cairo_move_to(cr, -27, 4);
    cairo_curve_to(cr, -29, 0, -28, -3, -25, -4);
    p.Stroke(ink::kWhite, 1.6 / s);
    // The ear's base at y = -9 sits on the head, so it has to be painted after it.
    cairo_move_to(cr, -17, -9);
    cairo_line_to(cr, -15, -15);
    cairo_line_to(cr, -12, -9);
    cairo_close_path(cr);
    p.FillLine(kHide, lw);
    Eye(p, -21, -5, 1.3);
    // the tail flicks up
    cairo_move_to(cr, 23, -3);
    cairo_curve_to(cr, 28, -6, 26, -10, 29, -11);
    p.Stroke(ink::kBlack, 1.4 / s);
    cairo_restore(cr);
}

// The August geese fly in a line: long neck stretched forward, both wings raised in a V.
void CardMotif::Goose(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.0 / s;
    // far wing, raised behind
    cairo_move_to(cr, -2, -1);
    // The far wing comes first so that the body covers its root; the near wing comes after the
    // body and overlaps it. That order alone tells the two black wings apart in depth.
    cairo_curve_to(cr, 2, -10, 8, -16, 16, -20);
    cairo_curve_to(cr, 12, -12, 8, -6, 5, -1);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    // body with the neck and head reaching forward (left)
    cairo_move_to(cr, 12, 0);
    cairo_curve_to(cr, 6, -4, -4, -4, -8, -2);
    // Neck and head belong to the body's outline: out along the top to x = -18, round the head,
    // and back underneath to (-8, 2). No seam can show at the shoulder.
    cairo_line_to(cr, -18, -5);
    cairo_curve_to(cr, -20, -6, -21, -3, -19, -2);
    cairo_line_to(cr, -8, 2);
    cairo_curve_to(cr, -2, 5, 8, 4, 12, 0);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    // Body and wings are all black, so this white line is what marks the belly inside the
    // silhouette.
    cairo_move_to(cr, -6, 1.5);
    cairo_curve_to(cr, -1, 3.5, 6, 3, 10, 0.5);
    p.Stroke(ink::kWhite, 1.0 / s);
    // near wing, raised in front
    cairo_move_to(cr, 0, -1);
    cairo_curve_to(cr, -2, -12, -8, -20, -4, -26);
    cairo_curve_to(cr, 2, -18, 6, -10, 6, -1);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    cairo_move_to(cr, -19, -4);
    cairo_line_to(cr, -24, -3);
    p.Stroke(ink::kOchre, 1.4 / s);
    cairo_restore(cr);
}

// The October deer looks back over its shoulder, as on the printed card.
void CardMotif::Deer(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.1 / s;
    constexpr Rgb kCoat{0.74, 0.46, 0.20};
    // legs
    constexpr double kLegs[] = {-12, -7, 9, 14};  // x of each leg
    // All four legs gather in one path and get a wide black stroke, which becomes the edge for the
    // pass below.
    for (double x : kLegs) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x + 1, 22);
    }
    p.Stroke(ink::kBlack, 3.2 / s);
    // The coat stroke is 1.6 wide over 3.2 of black, leaving 0.8 dark on each side. It stops at y
    // = 21 instead of 22, so the last unit stays black as a hoof.
    for (double x : kLegs) {
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x + 1, 21);
    }
    p.Stroke(kCoat, 1.6 / s);
    // body
    cairo_move_to(cr, -16, -4);
    cairo_curve_to(cr, -10, -10, 12, -10, 18, -4);
    cairo_curve_to(cr, 20, 4, 12, 8, 0, 8);
    cairo_curve_to(cr, -12, 8, -18, 4, -16, -4);
    cairo_close_path(cr);
    p.FillLine(kCoat, lw);
    // The spots step 5 units right and alternate between y = -3 and 0: (-8, -3), (-3, 0), (2, -3)
    // and so on to (12, -3).
    for (int i = 0; i < 5; ++i) {
        p.Circle(-8 + i * 5, -3 + (i % 2) * 3, 1.2);
        p.Fill(ink::kWhite);
    }
    // neck and head turned back
    cairo_move_to(cr, -14, -4);
    cairo_curve_to(cr, -16, -12, -14, -18, -10, -22);
    cairo_line_to(cr, -4, -20);
    cairo_curve_to(cr, -6, -14, -6, -8, -6, -6);
    cairo_close_path(cr);
    p.FillLine(kCoat, lw);
    // The muzzle ends at x = 4, towards the rump, while the neck rises from x = -14 at the chest.
    // That reversal makes the deer look back.
    cairo_move_to(cr, -12, -24);
    cairo_curve_to(cr, -8, -28, 0, -26, 4, -22);
    cairo_line_to(cr, 2, -19);
    cairo_curve_to(cr, -4, -18, -10, -18, -12, -24);
    cairo_close_path(cr);
    p.FillLine(kCoat, lw);
    Eye(p, -5, -23, 1.2);
    // antlers
    cairo_move_to(cr, -9, -26);
    cairo_line_to(cr, -12, -36);
    cairo_line_to(cr, -16, -40);
    // Moving back to the fork at (-12, -36) starts the second tine there without a line from the
    // first tip.
    cairo_move_to(cr, -12, -36);
    cairo_line_to(cr, -8, -41);
    cairo_move_to(cr, -6, -26);
    cairo_line_to(cr, -3, -35);
    cairo_line_to(cr, 1, -38);
    cairo_move_to(cr, -3, -35);
    cairo_line_to(cr, -6, -40);
    p.Stroke(ink::kBlack, 1.6 / s);
    cairo_move_to(cr, 17, -3);
    cairo_line_to(cr, 21, -6);
    p.Stroke(ink::kBlack, 2.0 / s);
    cairo_restore(cr);
}

// The November phoenix: a many-coloured bird with a sweeping tail of red, green and yellow.
void CardMotif::Phoenix(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.1 / s;
    constexpr Rgb kTail[] = {ink::kRed, ink::kGreen, ink::kYellow, ink::kBlue, ink::kRed};  // tail plumes, back to front
    for (int i = 0; i < 5; ++i) {
        // `d` runs -12, -6, 0, 6, 12 and fans the plumes out: the first tip is at x = 10.4 and the
        // last at 29.6, all at y = 46. Later plumes overlap earlier ones, so the order of kTail
        // matters.
        const double d = (i - 2) * 6.0;
        cairo_move_to(cr, 4, 4);
        cairo_curve_to(cr, 14 + d * 0.3, 14 + d, 10 + d, 34, 20 + d * 0.8, 46);
        cairo_curve_to(cr, 14 + d, 34, 6 + d * 0.2, 18, 0, 8);
        cairo_close_path(cr);
        p.FillLine(kTail[i], lw);
    }
    // wings spread up
    cairo_move_to(cr, -2, -2);
    cairo_curve_to(cr, 4, -20, 18, -30, 30, -30);
    cairo_curve_to(cr, 24, -22, 22, -12, 12, -2);
    cairo_close_path(cr);
    p.FillLine(ink::kGreen, lw);
    // The red shape is smaller than the green one and painted over it, which leaves green showing
    // along the wing's upper edge.
    cairo_move_to(cr, 0, -2);
    cairo_curve_to(cr, 6, -14, 16, -20, 24, -22);
    cairo_curve_to(cr, 18, -14, 14, -8, 8, -1);
    cairo_close_path(cr);
    p.FillLine(ink::kRed, lw);
    // body
    cairo_move_to(cr, -10, -6);
    cairo_curve_to(cr, -6, -12, 8, -8, 10, 4);
    cairo_curve_to(cr, 4, 12, -8, 8, -10, -6);
    cairo_close_path(cr);
    p.FillLine(ink::kYellow, lw);
    // neck, head, crest
    cairo_move_to(cr, -8, -6);
    cairo_curve_to(cr, -14, -12, -12, -20, -14, -24);
    p.Colour(ink::kBlack);
    // These two widths are in the bird's units, so the neck scales with it. The black pass keeps
    // its path for the red one; a plain cairo_stroke would clear it and leave nothing to paint.
    // The difference, 5.5 - 3.5, gives a 1-unit border on each side.
    cairo_set_line_width(cr, 5.5);
    cairo_stroke_preserve(cr);
    p.Colour(ink::kRed);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    p.Circle(-14, -26, 3.8);
    p.FillLine(ink::kRed, lw);
    // Three crest lines leave one point and end at (-8, -36), (-5, -35) and (-2, -34).
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -13, -29);
        cairo_line_to(cr, -8 + i * 3, -36 + i);
    }
    p.Stroke(ink::kBlack, 1.2 / s);
    cairo_move_to(cr, -17, -26);
    cairo_line_to(cr, -23, -24);
    cairo_line_to(cr, -17, -24);
    cairo_close_path(cr);
    p.FillLine(ink::kYellow, 0.6 / s);
    // Eye fills with black only, so the white eye needs its own circle.
    p.Circle(-14, -27, 1.1);
    p.Fill(ink::kWhite);
    cairo_restore(cr);
}

void CardMotif::Frog(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.0 / s;
    cairo_move_to(cr, -6, 2);
    cairo_line_to(cr, -10, 6);
    cairo_move_to(cr, 6, 2);
    cairo_line_to(cr, 10, 6);
    p.Stroke(ink::kDarkGreen, 2.2 / s);
    // The body is an ellipse with radii 7 and 5.6, and the squash is undone before the outline is
    // drawn, as with the boar's snout.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.8);
    p.Circle(0, 0, 7);
    cairo_restore(cr);
    p.FillLine(ink::kGreen, lw);
    // The eyes reach y = -7, above the body's top at -5.6, so they bulge over it. They must follow
    // the body or its fill would cut them off.
    p.Circle(-3, -5, 2);
    p.FillLine(ink::kYellow, lw * 0.6);
    p.Circle(3, -5, 2);
    p.FillLine(ink::kYellow, lw * 0.6);
    Eye(p, -3, -5, 0.8);
    Eye(p, 3, -5, 0.8);
    cairo_restore(cr);
}

// The man with the umbrella of the rain bright: a red-robed scholar under a yellow umbrella.
void CardMotif::UmbrellaMan(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    Enter(cr, cx, cy, s);
    const double lw = 1.1 / s;
    // robe
    cairo_move_to(cr, -4, -6);
    cairo_curve_to(cr, -12, 4, -14, 16, -12, 26);
    cairo_line_to(cr, 12, 26);
    cairo_curve_to(cr, 12, 14, 8, 2, 4, -6);
    cairo_close_path(cr);
    p.FillLine(ink::kRed, lw);
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 0, 26);
    p.Stroke(ink::kBlack, 1.0 / s);
    // The white hem lies 2 units above the robe's lower edge at y = 26, leaving a strip of red
    // below it.
    cairo_move_to(cr, -12, 24);
    cairo_line_to(cr, 12, 24);
    p.Stroke(ink::kWhite, 2.0 / s);
    // feet
    p.RoundRect(-9, 26, 7, 3, 1);
    p.FillLine(ink::kBlack, 0.6 / s);
    p.RoundRect(2, 26, 7, 3, 1);
    p.FillLine(ink::kBlack, 0.6 / s);
    // head with the black hat
    p.Circle(0, -10, 4.5);
    p.FillLine({0.98, 0.86, 0.72}, lw);
    // The brim at y = -13 cuts across the head, whose top is at -14.5, so the hat sits on the head
    // without a gap.
    cairo_move_to(cr, -6, -13);
    cairo_line_to(cr, 6, -13);
    cairo_line_to(cr, 3, -19);
    cairo_line_to(cr, -3, -19);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    // umbrella, tilted against the rain
    cairo_save(cr);
    cairo_translate(cr, 4, -18);
    cairo_rotate(cr, 0.35);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 22);
    p.Stroke(ink::kBlack, 1.4 / s);
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -18, -12, 18, -12, 20, 0);
    // Scallops the lower edge from right to left, each arc starting where the last one ended: 20
    // to 10, 10 to 0, 0 to -10, -10 to -20. The last one returns to the canopy's starting point,
    // so the count and the step of 10 must change together.
    for (int i = 0; i < 4; ++i) {
        const double x0 = 20 - i * 10, x1 = 10 - i * 10;
        cairo_curve_to(cr, x0 - 2, -3, x1 + 2, -3, x1, 0);
    }
    cairo_close_path(cr);
    p.FillLine(ink::kYellow, lw);
    // The ribs end at x = -10, 0 and 10, exactly where the scallops meet.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, 0, -8);
        cairo_line_to(cr, i * 10, 0);
    }
    p.Stroke(ink::kOchre, 0.8 / s);
    // The first restore ends the tilt and the second pairs with Enter; both are needed.
    cairo_restore(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
