/*
 * Draws a cartoon figure with cairo, back to front, fitted to a box. Draw puts the origin on the
 * ground between the feet and scales by Unit, so the shape coordinates that follow are in figure
 * units with y negative upwards. Later shapes cover earlier ones, so the order matters: shadow,
 * feet, arms, body, head, hair, hat, face, then the hands of the Cover pose. Face paints through
 * the same context and inherits its transform. Ellipse only adds to the context's current path,
 * and FillOutlined paints that path and empties it.
 */
#include "tools/assetgen/draw/Figure.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/draw/Palette.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Fill(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// Adds an ellipse to the current path as a unit circle under a temporary scale. The scale is
// undone before the caller strokes, so the outline is not stretched with the radii. Both radii
// must be non-zero, since cairo rejects a scale of 0.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

// Fills the current path and strokes it with the cartoon outline.
void FillOutlined(cairo_t* cr, Rgba fill, double line) {
    Fill(cr, fill);
    cairo_fill_preserve(cr);
    Fill(cr, WithAlpha(kInk, 0.85));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Where the two hands go for each arm pose, in units of the figure, y up negative:
// left x, left y, right x, right y.
constexpr double kHands[][4] = {
    {-0.36, -0.20, 0.36, -0.20},  // Down
    {-0.40, -0.92, 0.40, -0.92},  // Up
    {-0.36, -0.20, 0.42, -0.88},  // Wave
    {-0.22, -0.30, 0.22, -0.30},  // OnHips (elbows pushed out below)
    {-0.14, -0.74, 0.14, -0.74},  // Cover (hands at the face)
};

}  // namespace

// A 100 by 200 box gives min(100, 124) = 100, and a 100 by 100 box gives 62. The top of the Gat is
// about 1.33 units up, so the factor 0.62 keeps it near 0.82 of the box height and leaves room for
// a jump.
double Figure::Unit(Box b) { return std::min(b.w, b.h * 0.62); }

// Lift is a share of the box height, not of the unit. With b.y = 0 and b.h = 200, a lift of 0 puts
// the feet at 194 (a 3% margin) and a lift of 0.1 puts them at 174.
double Figure::Ground(Box b, double lift) { return b.y + b.h - 0.03 * b.h - lift * b.h; }

void Figure::Draw(Box b, const FigurePose& pose) const {
    cairo_t* cr = p_.cr();
    cairo_save(cr);
    double s = Unit(b);
    double ground = Ground(b, pose.lift);
    // cairo applies these to a point in reverse order: squash along the figure's own axis, then
    // tilt about the feet, then the move into the box. Swapping rotate and scale would skew a
    // leaning figure. The squash must not be 0, as it is also a divisor below.
    cairo_translate(cr, b.x + b.w / 2, ground);
    cairo_rotate(cr, pose.tilt);
    cairo_scale(cr, s, s * pose.squash);
    double line = 0.03;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

    // Shadow on the ground stays put while the figure jumps.
    cairo_save(cr);
    cairo_scale(cr, 1, 1 / pose.squash);
    // A higher jump gives a smaller shadow: a lift of 0.14 gives 1 / 1.42, about 0.70 of full
    // size.
    double shadowScale = 1.0 / (1.0 + pose.lift * 3);
    // The origin has risen by lift * b.h, so the same distance, divided by the unit, takes the
    // shadow back down to the unlifted ground line.
    Ellipse(cr, 0, pose.lift * b.h / s, 0.30 * shadowScale, 0.05 * shadowScale);
    Fill(cr, Hex(0x000000, 0.22));
    cairo_fill(cr);
    cairo_restore(cr);

    // Feet.
    for (int side = -1; side <= 1; side += 2) {
        Ellipse(cr, side * 0.12, -0.045, 0.10, 0.055);
        FillOutlined(cr, Hex(0xf4f0e8), line);
    }

    // Arms behind the body so the sleeves join it cleanly.
    const double* hands = kHands[static_cast<int>(pose.arms)];
    for (int side = 0; side < 2; ++side) {
        double sx = side == 0 ? -0.20 : 0.20;
        double sy = -0.46;
        double hx = hands[side * 2], hy = hands[side * 2 + 1];
        cairo_new_path(cr);
        cairo_move_to(cr, sx, sy);
        if (pose.arms == Arms::OnHips) {
            // The elbow at x = ±0.40 lies outside both the shoulder (±0.20) and the hand (±0.22),
            // which bends the arm.
            cairo_line_to(cr, sx * 2.0, -0.36);
        }
        cairo_line_to(cr, hx, hy);
        Fill(cr, WithAlpha(kInk, 0.85));
        // One path gives an outlined sleeve: a 0.13 ink stroke, then a 0.07 stroke in the body
        // colour over it, leaving 0.03 of ink on each side. The first stroke must preserve the
        // path for the second.
        cairo_set_line_width(cr, 0.13);
        cairo_stroke_preserve(cr);
        Fill(cr, look_.body);
        cairo_set_line_width(cr, 0.13 - 2 * line);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, hx, hy, 0.055, 0, 2 * kPi);
        FillOutlined(cr, look_.skin, line);
    }

    // Body: a round jeogori with a collar band and the tied ribbon.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.27, -0.08);
    cairo_curve_to(cr, -0.33, -0.36, -0.22, -0.56, 0, -0.56);
    cairo_curve_to(cr, 0.22, -0.56, 0.33, -0.36, 0.27, -0.08);
    cairo_curve_to(cr, 0.18, -0.04, -0.18, -0.04, -0.27, -0.08);
    cairo_close_path(cr);
    FillOutlined(cr, look_.body, line);
    cairo_new_path(cr);
    cairo_move_to(cr, -0.13, -0.53);
    cairo_line_to(cr, 0.04, -0.30);
    cairo_move_to(cr, 0.13, -0.53);
    cairo_line_to(cr, -0.02, -0.34);
    Fill(cr, look_.trim);
    cairo_set_line_width(cr, 0.06);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0.03, -0.31);
    cairo_curve_to(cr, 0.10, -0.24, 0.08, -0.16, 0.12, -0.12);
    cairo_move_to(cr, 0.03, -0.31);
    cairo_curve_to(cr, 0.02, -0.22, -0.02, -0.18, 0.0, -0.12);
    Fill(cr, kRed);
    cairo_set_line_width(cr, 0.045);
    cairo_stroke(cr);

    // Head.
    double hy = -0.80;
    double hr = 0.30;
    cairo_new_path(cr);
    cairo_arc(cr, 0, hy, hr, 0, 2 * kPi);
    FillOutlined(cr, look_.skin, line);
    // Hair: a dark cap over the top of the head with a little fringe.
    cairo_new_path(cr);
    // With y growing downwards, angles from pi to 2 pi pass over the top of the head. The arc ends
    // on the right, and the two curves return to the left as the fringe, close to where the arc
    // began.
    cairo_arc(cr, 0, hy, hr, kPi * 1.05, kPi * 1.95);
    cairo_curve_to(cr, 0.18, hy - 0.14, 0.04, hy - 0.20, -0.02, hy - 0.12);
    cairo_curve_to(cr, -0.10, hy - 0.20, -0.22, hy - 0.12, -hr * 0.99, hy - 0.06);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0x2a1a12), line);

    switch (look_.hat) {
        case Hat::Topknot:
            cairo_new_path(cr);
            cairo_arc(cr, 0, hy - hr - 0.05, 0.08, 0, 2 * kPi);
            FillOutlined(cr, Hex(0x2a1a12), line);
            cairo_new_path(cr);
            cairo_rectangle(cr, -0.05, hy - hr - 0.01, 0.10, 0.03);
            Fill(cr, kGold);
            cairo_fill(cr);
            break;
        case Hat::Gat:
            // The brim goes first so that the base of the crown, at almost the same height, covers
            // its middle.
            Ellipse(cr, 0, hy - hr + 0.06, 0.46, 0.07);
            FillOutlined(cr, Hex(0x1a1410, 0.92), line);
            cairo_new_path(cr);
            cairo_move_to(cr, -0.15, hy - hr + 0.05);
            cairo_line_to(cr, -0.12, hy - hr - 0.20);
            cairo_curve_to(cr, -0.06, hy - hr - 0.24, 0.06, hy - hr - 0.24, 0.12, hy - hr - 0.20);
            cairo_line_to(cr, 0.15, hy - hr + 0.05);
            cairo_close_path(cr);
            FillOutlined(cr, Hex(0x1a1410, 0.95), line);
            break;
        case Hat::Ribbon:
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0.20, hy - 0.22);
                cairo_line_to(cr, 0.20 + side * 0.13, hy - 0.32);
                cairo_line_to(cr, 0.20 + side * 0.13, hy - 0.12);
                cairo_close_path(cr);
                FillOutlined(cr, kRed, line);
            }
            break;
        case Hat::Bandana:
            cairo_new_path(cr);
            // The outer arc runs left to right and the inner one runs back, which closes a band
            // 0.085 units wide instead of a filled cap.
            cairo_arc(cr, 0, hy, hr + 0.005, kPi * 1.12, kPi * 1.88);
            cairo_arc_negative(cr, 0, hy, hr - 0.08, kPi * 1.88, kPi * 1.12);
            cairo_close_path(cr);
            FillOutlined(cr, kRed, line);
            cairo_new_path(cr);
            cairo_move_to(cr, hr * 0.85, hy - 0.16);
            cairo_line_to(cr, hr + 0.14, hy - 0.22);
            cairo_line_to(cr, hr + 0.10, hy - 0.06);
            cairo_close_path(cr);
            FillOutlined(cr, kRed, line);
            break;
        case Hat::None:
            break;
    }

    Face(0, hy + 0.04, hr, pose.mood);
    // Hands held to the face go over it, not behind the head.
    if (pose.arms == Arms::Cover) {
        for (int side = 0; side < 2; ++side) {
            cairo_new_path(cr);
            // These hands sit further out and lower than the arm ends, and are larger: x = 0.14 *
            // 1.9 = 0.266 and y = -0.74 + 0.06 = -0.68, level with the cheeks.
            cairo_arc(cr, hands[side * 2] * 1.9, hands[side * 2 + 1] + 0.06, 0.075, 0, 2 * kPi);
            FillOutlined(cr, look_.skin, line);
        }
    }
    cairo_restore(cr);
}

// Features are placed and sized as fractions of r, so the face scales with the head. Line cap,
// width and colour change here without a save; the cairo_restore at the end of Draw puts them
// back.
void Figure::Face(double cx, double cy, double r, Mood mood) const {
    cairo_t* cr = p_.cr();
    Rgba ink = kInk;
    double ex = r * 0.38, ey = cy - r * 0.05;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cheeks.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        Ellipse(cr, cx + side * r * 0.62, cy + r * 0.22, r * 0.16, r * 0.10);
        Fill(cr, Hex(0xff7a8a, mood == Mood::Sad ? 0.25 : 0.55));
        cairo_fill(cr);
    }
    auto dotEye = [&](double x, double size) {
        cairo_new_path(cr);
        Ellipse(cr, x, ey, r * 0.08 * size, r * 0.11 * size);
        Fill(cr, ink);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x + r * 0.025, ey - r * 0.04, r * 0.03 * size, 0, 2 * kPi);
        Fill(cr, kWhite);
        cairo_fill(cr);
    };
    // Strokes only the upper part of a circle, which reads as a closed, smiling eye. It leaves the
    // line width at r * 0.07, and the Happy mouth is stroked with that width.
    auto arcEye = [&](double x) {
        cairo_new_path(cr);
        cairo_arc(cr, x, ey + r * 0.05, r * 0.12, kPi * 1.1, kPi * 1.9);
        Fill(cr, ink);
        cairo_set_line_width(cr, r * 0.07);
        cairo_stroke(cr);
    };
    cairo_set_line_width(cr, r * 0.07);
    switch (mood) {
        case Mood::Happy:
            arcEye(cx - ex);
            arcEye(cx + ex);
            cairo_new_path(cr);
            // Angles between 0 and pi are the lower half of a circle in cairo, hence a smile. The
            // Sad mouth uses angles between pi and 2 pi for a frown.
            cairo_arc(cr, cx, cy + r * 0.18, r * 0.18, kPi * 0.15, kPi * 0.85);
            Fill(cr, ink);
            cairo_stroke(cr);
            break;
        case Mood::Cheer:
            arcEye(cx - ex);
            arcEye(cx + ex);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.24, cy + r * 0.20);
            cairo_curve_to(cr, cx - r * 0.20, cy + r * 0.56, cx + r * 0.20, cy + r * 0.56,
                           cx + r * 0.24, cy + r * 0.20);
            cairo_close_path(cr);
            Fill(cr, Hex(0x9e2a2a));
            cairo_fill_preserve(cr);
            Fill(cr, ink);
            cairo_set_line_width(cr, r * 0.05);
            cairo_stroke(cr);
            break;
        case Mood::Sad:
            dotEye(cx - ex, 0.8);
            dotEye(cx + ex, 0.8);
            cairo_new_path(cr);
            // The outer ends of the brows are lower (0.16 r above the eye line) than the inner
            // ends (0.26 r), which gives the worried slant.
            cairo_move_to(cr, cx - ex - r * 0.14, ey - r * 0.16);
            cairo_line_to(cr, cx - ex + r * 0.10, ey - r * 0.26);
            cairo_move_to(cr, cx + ex + r * 0.14, ey - r * 0.16);
            cairo_line_to(cr, cx + ex - r * 0.10, ey - r * 0.26);
            Fill(cr, ink);
            cairo_set_line_width(cr, r * 0.06);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy + r * 0.46, r * 0.18, kPi * 1.2, kPi * 1.8);
            cairo_set_line_width(cr, r * 0.07);
            cairo_stroke(cr);
            // A tear.
            cairo_new_path(cr);
            cairo_move_to(cr, cx + ex, ey + r * 0.12);
            // The curve starts and ends at one point just below the eye, and the control points on
            // either side open it into a drop.
            cairo_curve_to(cr, cx + ex - r * 0.10, ey + r * 0.30, cx + ex + r * 0.10, ey + r * 0.30,
                           cx + ex, ey + r * 0.12);
            Fill(cr, Hex(0x59b8ff));
            cairo_fill(cr);
            break;
        case Mood::Surprised:
            dotEye(cx - ex, 1.2);
            dotEye(cx + ex, 1.2);
            cairo_new_path(cr);
            Ellipse(cr, cx, cy + r * 0.30, r * 0.11, r * 0.14);
            Fill(cr, Hex(0x9e2a2a));
            cairo_fill_preserve(cr);
            Fill(cr, ink);
            cairo_set_line_width(cr, r * 0.05);
            cairo_stroke(cr);
            break;
        case Mood::Wink:
            dotEye(cx - ex, 1.0);
            arcEye(cx + ex);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy + r * 0.16, r * 0.16, kPi * 0.1, kPi * 0.9);
            Fill(cr, ink);
            cairo_set_line_width(cr, r * 0.07);
            cairo_stroke(cr);
            break;
        case Mood::Smug:
            cairo_new_path(cr);
            cairo_move_to(cr, cx - ex - r * 0.12, ey);
            cairo_line_to(cr, cx - ex + r * 0.12, ey);
            cairo_move_to(cr, cx + ex - r * 0.12, ey);
            cairo_line_to(cr, cx + ex + r * 0.12, ey);
            Fill(cr, ink);
            cairo_set_line_width(cr, r * 0.08);
            cairo_stroke(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.14, cy + r * 0.28);
            // The mouth starts 0.28 r below the face centre on the left and ends only 0.18 r below
            // it on the right, a one-sided smile.
            cairo_curve_to(cr, cx, cy + r * 0.36, cx + r * 0.14, cy + r * 0.30, cx + r * 0.22,
                           cy + r * 0.18);
            cairo_set_line_width(cr, r * 0.07);
            cairo_stroke(cr);
            break;
    }
}

}  // namespace assetgen
