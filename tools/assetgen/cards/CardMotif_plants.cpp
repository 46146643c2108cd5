/*
 * Builds the plants, the hill and the rain from cairo paths, turning loop counters into angles
 * around a centre or fractions along a stem. Bough, iris and peony leaf scale the context and
 * divide their line widths by the scale; the others work their sizes into the coordinates and use
 * constant widths. Parts painted later cover the joints of earlier ones. There are no random
 * numbers, so equal arguments give an equal picture.
 */
#include <cmath>

#include "tools/assetgen/cards/CardMotif.h"

namespace assetgen {

// Pine needles grow in flat fans; a bough is a fan of dark green with its needles scored in.
void CardMotif::PineBough(const CardPen& p, double x, double y, double s) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, -17, 2);
    cairo_curve_to(cr, -16, -12, 16, -12, 17, 2);
    cairo_curve_to(cr, 8, -1, -8, -1, -17, 2);
    cairo_close_path(cr);
    p.FillLine(ink::kDarkGreen, 1.1 / s);
    for (int i = 0; i < 7; ++i) {
        // The needles fan from 198 to 342 degrees, which points upwards because y grows downwards.
        // They end on an ellipse with radii 15 and 11: the middle one, i = 3, points straight up
        // to (0, -9).
        const double a = M_PI * (1.1 + 0.8 * i / 6.0);
        cairo_move_to(cr, 0, 2);
        cairo_line_to(cr, 15 * std::cos(a), 2 + 11 * std::sin(a));
    }
    p.Stroke(ink::kGreen, 1.0 / s);
    cairo_restore(cr);
}

void CardMotif::PineTrunk(const CardPen& p, double x0, double y0, double x1, double y1,
                          double w) {
    cairo_t* cr = p.cr();
    // The middle is pushed sideways by 12% of the rise, which bows the trunk. From y0 = 140 up to
    // y1 = 40 that is 12 to the left; giving the ends in the other order bows it to the right.
    const double mx = (x0 + x1) / 2 + (y1 - y0) * 0.12, my = (y0 + y1) / 2;
    cairo_move_to(cr, x0 - w / 2, y0);
    cairo_curve_to(cr, mx - w / 2, my, mx - w / 3, my, x1 - w / 4, y1);
    cairo_line_to(cr, x1 + w / 4, y1);
    cairo_curve_to(cr, mx + w / 3, my, mx + w / 2, my, x0 + w / 2, y0);
    cairo_close_path(cr);
    p.FillLine(ink::kBrown, 1.1);
}

void CardMotif::Branch(const CardPen& p, const double* xy, int points, double w, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, xy[0], xy[1]);
    // With one point the loop adds nothing and the path stays a single position.
    for (int i = 1; i < points; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    p.Colour(ink::kBlack);
    // The black pass is 2 wider than the coloured one and leaves a dark edge of 1 on each side:
    // for w = 4, 6 then 4. The path has to be preserved for the second pass.
    cairo_set_line_width(cr, w + 2);
    cairo_stroke_preserve(cr);
    p.Stroke(c, w);
}

void CardMotif::Blossom(const CardPen& p, double cx, double cy, double r, Rgb petal, Rgb heart) {
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the rest follow every 72 degrees. For r = 10
        // their centres are 5.5 out with radius 5, so neighbours overlap and the flower reaches
        // 10.5, slightly past `r`.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.Circle(cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.5);
        p.FillLine(petal, 0.8);
    }
    // Drawn last, because the heart hides the point where the petals crowd together.
    p.Circle(cx, cy, r * 0.28);
    p.FillLine(heart, 0.6);
}

// Bush clover hangs in long strands of small paired leaves with flowers between them.
void CardMotif::CloverStrand(const CardPen& p, double x, double y, double len, double sway,
                             Rgb leaf, Rgb flower) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + sway, y + len * 0.4, x + sway, y + len * 0.7, x + sway * 0.6, y + len);
    p.Stroke(ink::kBlack, 1.8);
    for (int i = 1; i <= 7; ++i) {
        // Dividing by 7.5 keeps `t` between 0.13 and 0.93, so no leaf sits on the very top or tip
        // of the strand.
        const double t = i / 7.5;
        // This is the x of the stem's own curve, with its control offsets of 0, sway, sway and 0.6
        // sway; change both together. At i = 3, t = 0.4 and the leaf is at x + 0.758 sway. The y
        // below is a plain share of the length, close to the curve's: 0.4 against 0.438.
        const double px = x + sway * (3 * t * (1 - t) * (1 - t) * 1 + 3 * t * t * (1 - t) + t * t * t * 0.6);
        const double py = y + len * t;
        const double side = (i % 2) ? 1 : -1;
        cairo_save(cr);
        cairo_translate(cr, px + side * 4.5, py);
        cairo_rotate(cr, side * 0.6);
        // A unit circle stretched to 5 by 2.6 makes the leaf, and the turn by `side` droops its
        // outer end. The stretch is undone before painting so that the outline keeps an even
        // width.
        cairo_scale(cr, 5.0, 2.6);
        p.Circle(0, 0, 1);
        cairo_restore(cr);
        p.FillLine(leaf, 0.7);
        // Flowers appear at i = 2, 4 and 6, on the side of the stem opposite the leaf.
        if (i % 2 == 0) {
            p.Circle(px - side * 3.0, py + 2, 2.3);
            p.FillLine(flower, 0.5);
        }
    }
}

void CardMotif::OrchidLeaf(const CardPen& p, double x, double y, double len, double bend, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, x - 2.5, y);
    // One edge climbs to the tip and the other returns from it, so the blade is 5 wide at the root
    // and narrows to a point.
    cairo_curve_to(cr, x - 2, y - len * 0.5, x + bend * 0.6, y - len * 0.85, x + bend, y - len);
    cairo_curve_to(cr, x + bend * 0.5, y - len * 0.8, x + 2, y - len * 0.5, x + 2.5, y);
    cairo_close_path(cr);
    p.FillLine(c, 0.9);
}

// The May flower of the deck is drawn as an iris: three hanging purple falls over a white heart.
void CardMotif::Iris(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The petals share a root and are turned by -0.9, 0 and 0.9 radians. Undoing the turn
        // before the fill does not move them, since their points are already stored transformed.
        cairo_rotate(cr, -0.9 + 0.9 * i);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -5, -4, -4, -11, 0, -12);
        cairo_curve_to(cr, 4, -11, 5, -4, 0, 0);
        cairo_restore(cr);
        p.FillLine(ink::kPurple, 0.8 / s);
    }
    p.Circle(0, -2, 1.8);
    p.FillLine(ink::kYellow, 0.5 / s);
    cairo_restore(cr);
}

void CardMotif::Peony(const CardPen& p, double cx, double cy, double r, Rgb c) {
    // Rings of scalloped petals, each a shade lighter towards the heart.
    for (int ring = 0; ring < 3; ++ring) {
        // The rings shrink to 1.0, 0.7 and 0.4 of `r` with 8, 6 and 4 petals. Going from large to
        // small keeps the inner ones visible.
        const double rr = r * (1.0 - ring * 0.3);
        const int n = 8 - ring * 2;
        cairo_t* cr = p.cr();
        cairo_new_path(cr);
        for (int i = 0; i < n; ++i) {
            const double a0 = i * 2 * M_PI / n, a1 = (i + 1) * 2 * M_PI / n;
            const double am = (a0 + a1) / 2;
            // Only the first petal moves the pen; the others continue from the previous end, so
            // the ring is one closed outline. A move for each petal would break it into slivers
            // with no middle.
            if (i == 0) cairo_move_to(cr, cx + rr * 0.75 * std::cos(a0), cy + rr * 0.75 * std::sin(a0));
            cairo_curve_to(cr, cx + rr * 1.1 * std::cos(a0 + 0.1), cy + rr * 1.1 * std::sin(a0 + 0.1),
                           cx + rr * 1.1 * std::cos(am + 0.2), cy + rr * 1.1 * std::sin(am + 0.2),
                           cx + rr * 0.75 * std::cos(a1), cy + rr * 0.75 * std::sin(a1));
        }
        cairo_close_path(cr);
        // Blends towards white by 0, 0.18 and 0.36: a channel of 0.5 becomes 0.68 in the innermost
        // ring.
        const double k = 0.18 * ring;
        p.FillLine({c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k}, 0.9);
    }
    p.Circle(cx, cy, r * 0.16);
    p.FillLine(ink::kYellow, 0.6);
}

void CardMotif::PeonyLeaf(const CardPen& p, double cx, double cy, double s, double angle) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // Three pointed lobes on one stalk.
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 0.7);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, -6, -5, -5, -13, 0, -17);
        cairo_curve_to(cr, 5, -13, 6, -5, 0, 0);
        cairo_restore(cr);
        p.FillLine(ink::kGreen, 0.9 / s);
    }
    cairo_restore(cr);
}

void CardMotif::Chrysanthemum(const CardPen& p, double cx, double cy, double r, Rgb petal) {
    cairo_t* cr = p.cr();
    for (int ring = 0; ring < 2; ++ring) {
        const double rr = r * (ring ? 0.62 : 1.0);
        const int n = ring ? 10 : 16;
        for (int i = 0; i < n; ++i) {
            // The inner ring is turned by half a step, 18 degrees for its 10 petals, so that they
            // do not start in line with the outer 16.
            const double a = (i + 0.5 * ring) * 2 * M_PI / n;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, rr * 0.3, -rr * 0.16, rr * 0.9, -rr * 0.12, rr, 0);
            cairo_curve_to(cr, rr * 0.9, rr * 0.12, rr * 0.3, rr * 0.16, 0, 0);
            cairo_restore(cr);
            const double k = ring ? 0.25 : 0.0;
            // The inner petals go a quarter of the way to white, which sets them off from the
            // outer ring under them.
            p.FillLine({petal.r + (1 - petal.r) * k, petal.g + (1 - petal.g) * k, petal.b + (1 - petal.b) * k}, 0.6);
        }
    }
    p.Circle(cx, cy, r * 0.2);
    p.FillLine(ink::kOchre, 0.6);
}

// A maple leaf: five pointed lobes, the lower two shorter, veins from the stalk.
void CardMotif::MapleLeaf(const CardPen& p, double cx, double cy, double r, double angle, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // Read by the same index as kAngles: a new lobe needs an entry in both, and the fixed 5 and 4
    // in the loops have to follow.
    constexpr double kLobe[] = {1.0, 0.85, 0.55, 0.55, 0.85};  // lobe lengths, top then clockwise
    cairo_new_path(cr);
    // Drawn as a star whose points are the lobe tips and whose valleys sit near the heart.
    constexpr double kAngles[] = {-90, -30, 25, 155, 210};  // lobe directions, degrees
    for (int i = 0; i < 5; ++i) {
        const double a = kAngles[i] * M_PI / 180, tip = r * kLobe[i];
        // Past the last lobe the next angle wraps to -90, so a full turn is added: between 210 and
        // 270 the valley falls at 240. Without it the average would be 60, on the opposite side of
        // the leaf.
        const double an = kAngles[(i + 1) % 5] * M_PI / 180 + (i == 4 ? 2 * M_PI : 0);
        const double valley = (a + an) / 2;
        if (i == 0) cairo_move_to(cr, tip * std::cos(a), tip * std::sin(a));
        else cairo_line_to(cr, tip * std::cos(a), tip * std::sin(a));
        // Each pass draws a tip, its far shoulder, the valley and the near shoulder of the next
        // lobe. The shoulders sit at 55% of the lobe's length, 0.25 radians off its axis, and give
        // the lobe its breadth.
        cairo_line_to(cr, (tip * 0.55) * std::cos(a + 0.25), (tip * 0.55) * std::sin(a + 0.25));
        const double vr = r * 0.3;
        cairo_line_to(cr, vr * std::cos(valley), vr * std::sin(valley));
        const double nt = r * kLobe[(i + 1) % 5];
        cairo_line_to(cr, (nt * 0.55) * std::cos(an - 0.25), (nt * 0.55) * std::sin(an - 0.25));
    }
    cairo_close_path(cr);
    p.FillLine(c, 0.9);
    for (int i = 0; i < 5; ++i) {
        const double a = kAngles[i] * M_PI / 180;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r * kLobe[i] * 0.8 * std::cos(a), r * kLobe[i] * 0.8 * std::sin(a));
    }
    p.Stroke(ink::kDeepRed, 0.7);
    // The stalk runs out between the two lower lobes. The valley there is 0.3 r from the heart, so
    // the second half of the stalk shows beyond the leaf.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, r * 0.6);
    p.Stroke(ink::kBlack, 1.0);
    cairo_restore(cr);
}

// Paulownia leaves are broad and heart-shaped with a pointed tip, printed nearly black.
void CardMotif::PaulowniaLeaf(const CardPen& p, double cx, double cy, double r, double angle,
                              Rgb c) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, r * 0.7);
    // The control points stand at 1.3 r, but the curve itself only swells to about 0.86 r on each
    // side. The second curve mirrors the first, so edit them as a pair.
    cairo_curve_to(cr, -r * 1.3, r * 0.5, -r * 1.0, -r * 0.8, 0, -r);
    cairo_curve_to(cr, r * 1.0, -r * 0.8, r * 1.3, r * 0.5, 0, r * 0.7);
    cairo_close_path(cr);
    p.FillLine(c, 1.0);
    cairo_move_to(cr, 0, r * 0.7);
    cairo_line_to(cr, 0, -r * 0.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, r * 0.2);
        cairo_line_to(cr, side * r * 0.6, -r * 0.3);
        cairo_move_to(cr, 0, r * 0.5);
        cairo_line_to(cr, side * r * 0.7, r * 0.25);
    }
    p.Stroke(ink::kGreen, 0.8);
    cairo_restore(cr);
}

void CardMotif::PaulowniaFlower(const CardPen& p, double cx, double cy, double s, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, cx, cy + 14 * s);
    cairo_line_to(cr, cx, cy - 14 * s);
    p.Stroke(ink::kBlack, 1.4);
    for (int i = 0; i < 6; ++i) {
        // Buds alternate left and right from cy - 12 s down to cy + 10.5 s, within the stem's 14 s
        // each way.
        const double y = cy - 12 * s + i * 4.5 * s;
        const double side = (i % 2) ? 1 : -1;
        p.Circle(cx + side * 3.2 * s, y, 2.6 * s);
        p.FillLine(c, 0.7);
    }
}

// The "empty mountain" of August: a black hill whose ridge bristles with pampas grass.
void CardMotif::GrassHill(const CardPen& p, double top, Rgb hill) {
    cairo_t* cr = p.cr();
    // The sides and bottom lie outside the 98 x 144 face, which keeps their outline out of the
    // picture once the field's clip is in force.
    cairo_move_to(cr, -2, 146);
    cairo_line_to(cr, -2, top + 12);
    cairo_curve_to(cr, 20, top - 4, 70, top - 6, 100, top + 8);
    cairo_line_to(cr, 100, 146);
    cairo_close_path(cr);
    p.FillLine(hill, 1.2);
    for (int i = 0; i < 15; ++i) {
        const double x = 2 + i * 6.8;
        const double t = x / 98.0;
        // Estimates the ridge from x and stays a little under the drawn curve: halfway across it
        // gives top + 2 against about top - 1.25. The stems thus root inside the hill, and sharing
        // its colour they merge with it. Reshaping the hill means adjusting this too.
        const double ridge = top + 12 * (1 - t) * (1 - t) + 8 * t * t - 10 * t * (1 - t) * 2 + 2;
        cairo_move_to(cr, x, ridge + 1);
        // The remainders vary the tips, 4 to 6 to the right and 11 or 15 above the root line, so
        // the grass does not look combed.
        cairo_curve_to(cr, x + 1, ridge - 7, x + 3, ridge - 11, x + 6 - (i % 3), ridge - 15 + (i % 2) * 4);
    }
    p.Stroke(hill, 2.2);
}

// Willow strands fall straight and sway only at their ends.
void CardMotif::WillowStrand(const CardPen& p, double x, double y, double len, double sway) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, x, y);
    // The last control point and the end share one x, so the tip hangs plumb after the sway.
    cairo_curve_to(cr, x + sway * 0.2, y + len * 0.5, x + sway, y + len * 0.8, x + sway, y + len);
    p.Stroke(ink::kDarkGreen, 2.0);
    for (int i = 1; i < 6; ++i) {
        const double t = i / 6.0;
        // Squaring `t` leaves the upper leaves almost in line and shifts the lower ones: 0.25 of
        // the sway at i = 3, 0.69 at i = 5. It approximates the strand, so a large sway parts the
        // leaves from it.
        const double px = x + sway * t * t, py = y + len * t;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + ((i % 2) ? 4 : -4), py + 4);
    }
    p.Stroke(ink::kGreen, 1.5);
}

void CardMotif::Rain(const CardPen& p, double seedShift) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < 14; ++i) {
        // Uneven steps wrapped by fmod scatter the streaks without a random source: with no shift,
        // i = 5 gives 118.5, wrapped to 18.5, and y = 76.5 + 4. fmod keeps the sign of its input,
        // so a negative shift can place streaks off the left or top.
        const double x = std::fmod(i * 23.7 + seedShift, 100.0);
        const double y = std::fmod(i * 41.3 + seedShift * 2, 130.0) + 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 5, y + 14);
    }
    p.Stroke(ink::kBlack, 1.1);
}

}  // namespace assetgen
