/*
 * Draws small pictograms from proportions of a box or radius, mixing Painter calls for panels,
 * text and stars with direct cairo paths. Parts are painted back to front, so the call order
 * decides what hides what. Drawing state set directly here is wrapped in cairo_save and
 * cairo_restore, except in Heart, which leaves its last colour and line width on the context. The
 * current path is not part of that saved state, so it should be empty when an icon starts.
 */
#include "tools/assetgen/draw/Icons.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/draw/Palette.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

void Source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace

void Icons::CloseMark(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    // The 2 units taken off leave room for the shadow and rim, so the box must be larger than 4
    // each way. A 40 by 30 box gives r = 13, a rim of max(2, 1.56) = 2 and cross arms reaching
    // 5.46 from the centre along each axis.
    double r = std::min(b.w, b.h) / 2 - 2;
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    p.SoftShadow({cx - r, cy - r, 2 * r, 2 * r}, r, 2, Hex(0x000000, 0.5));
    p.GradientPanel({cx - r, cy - r, 2 * r, 2 * r}, r, Hex(0xf05a4a), Hex(0xa8181c), kWhite,
                    std::max(2.0, r * 0.12));
    cairo_save(cr);
    Source(cr, kWhite);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, r * 0.26);
    double d = r * 0.42;
    cairo_move_to(cr, cx - d, cy - d);
    cairo_line_to(cr, cx + d, cy + d);
    cairo_move_to(cr, cx + d, cy - d);
    cairo_line_to(cr, cx - d, cy + d);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Icons::Coin(const Painter& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    p.GradientPanel({cx - r, cy - r, 2 * r, 2 * r}, r, kGoldLight, Hex(0xc08a20), Hex(0x7a5210),
                    std::max(1.0, r * 0.1));
    p.Panel({cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44}, r * 0.72, kClear,
            Hex(0x9a6a18, 0.8), std::max(1.0, r * 0.06));
    cairo_save(cr);
    // The hole's edge is stroked first and keeps the path, then the darker fill covers the inner
    // half of that stroke.
    cairo_rectangle(cr, cx - r * 0.28, cy - r * 0.28, r * 0.56, r * 0.56);
    Source(cr, Hex(0x7a5210));
    cairo_set_line_width(cr, std::max(1.0, r * 0.1));
    cairo_stroke_preserve(cr);
    Source(cr, Hex(0x5a3a08, 0.85));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Icons::Video(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    p.GradientPanel(b, b.h * 0.25, Hex(0xffffff), Hex(0xdde4ee), Hex(0x3a3a5a), 2);
    cairo_save(cr);
    // The triangle reaches s to the right but only 0.7 s to the left. That puts its centre of mass
    // about 0.13 s from the middle, where equal reaches would put it 0.33 s away.
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2, s = std::min(b.w, b.h) * 0.3;
    cairo_move_to(cr, cx - s * 0.7, cy - s);
    cairo_line_to(cr, cx + s, cy);
    cairo_line_to(cr, cx - s * 0.7, cy + s);
    cairo_close_path(cr);
    Source(cr, Hex(0xe03a3a));
    cairo_fill(cr);
    cairo_restore(cr);
}

void Icons::Lock(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    double w = b.w, h = b.h;
    cairo_save(cr);
    cairo_set_line_width(cr, w * 0.14);
    Source(cr, Hex(0x9aa0a8));
    // The arc runs over the top from the left leg to the right one. The legs end at 0.5 h, below
    // the top of the body at 0.45 h, so the panel drawn afterwards hides their ends.
    cairo_arc(cr, b.x + w / 2, b.y + h * 0.42, w * 0.28, kPi, 2 * kPi);
    cairo_line_to(cr, b.x + w * 0.78, b.y + h * 0.5);
    cairo_move_to(cr, b.x + w * 0.22, b.y + h * 0.5);
    cairo_line_to(cr, b.x + w * 0.22, b.y + h * 0.42);
    cairo_stroke(cr);
    cairo_restore(cr);
    p.GradientPanel({b.x + w * 0.1, b.y + h * 0.45, w * 0.8, h * 0.52}, w * 0.1, kGoldLight,
                    Hex(0xb08020), Hex(0x5a4010), 2);
    cairo_save(cr);
    Source(cr, Hex(0x3a2a10));
    cairo_arc(cr, b.x + w / 2, b.y + h * 0.66, w * 0.08, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_rectangle(cr, b.x + w * 0.47, b.y + h * 0.66, w * 0.06, h * 0.18);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Icons::Trophy(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    double w = b.w, h = b.h, cx = b.x + w / 2;
    cairo_save(cr);
    // Handles.
    Source(cr, Hex(0xc08a20));
    cairo_set_line_width(cr, w * 0.08);
    // The left handle bulges left through angle pi; the right one uses cairo_arc_negative to go
    // through angle 0 and bulge right. With half the line width they reach 0.3 + 0.14 + 0.04 =
    // 0.48 w from the centre, just inside the box.
    cairo_arc(cr, cx - w * 0.3, b.y + h * 0.3, w * 0.14, kPi * 0.5, kPi * 1.5);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + w * 0.3, b.y + h * 0.3, w * 0.14, kPi * 0.5, -kPi * 0.5);
    cairo_stroke(cr);
    // Cup.
    cairo_move_to(cr, cx - w * 0.32, b.y + h * 0.1);
    cairo_line_to(cr, cx + w * 0.32, b.y + h * 0.1);
    cairo_curve_to(cr, cx + w * 0.32, b.y + h * 0.5, cx + w * 0.12, b.y + h * 0.6, cx,
                   b.y + h * 0.62);
    cairo_curve_to(cr, cx - w * 0.12, b.y + h * 0.6, cx - w * 0.32, b.y + h * 0.5, cx - w * 0.32,
                   b.y + h * 0.1);
    cairo_close_path(cr);
    // Both ends have the same y, so the colour changes only from left to right. The cup is
    // slightly wider (±0.32 w) than the gradient (±0.3 w), and cairo extends the end colours over
    // the rest.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - w * 0.3, 0, cx + w * 0.3, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.86, 0.4);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 1, 0.97, 0.75);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.55, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this only drops the one made here.
    cairo_pattern_destroy(g);
    Source(cr, Hex(0x6a4a10));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Stem and foot.
    cairo_rectangle(cr, cx - w * 0.06, b.y + h * 0.6, w * 0.12, h * 0.18);
    Source(cr, Hex(0xc08a20));
    cairo_fill(cr);
    cairo_restore(cr);
    p.GradientPanel({cx - w * 0.26, b.y + h * 0.78, w * 0.52, h * 0.18}, 3, Hex(0xa0602a),
                    Hex(0x5a3010), Hex(0x3a2008), 1.5);
    p.Star(cx, b.y + h * 0.3, w * 0.12, w * 0.05, 5, kWhite);
}

void Icons::Gear(const Painter& p, double cx, double cy, double r, Rgba color) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    const int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        double a = i * 2 * kPi / (teeth * 4);
        // Each tooth takes four points 11.25 degrees apart, two on the outer radius and two on the
        // inner. With r = 20, points 0 and 1 lie at 20, points 2 and 3 at 15.2, and point 4 starts
        // the next tooth.
        double rr = (i % 4 < 2) ? r : r * 0.76;
        double x = cx + rr * std::cos(a), y = cy + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The circle runs against the direction of the teeth, so under cairo's default winding rule
    // the two cancel and the centre stays an open hole. The stroke below outlines both edges.
    cairo_arc_negative(cr, cx, cy, r * 0.32, 2 * kPi, 0);
    Source(cr, color);
    cairo_fill_preserve(cr);
    Source(cr, Shade(color, -0.5));
    cairo_set_line_width(cr, std::max(1.0, r * 0.08));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Icons::NoAds(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    p.TextCentered(b, "AD", {Font::Gothic, b.h * 0.55, kWhite, Hex(0x2a2a4a), 2.5, kClear});
    cairo_save(cr);
    // The ring's outer edge comes to about half the shorter side (0.46 plus half the stroke). The
    // slash ends at 0.7 r on each axis, 0.99 r from the centre, so it meets the ring.
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::min(b.w, b.h) * 0.46;
    Source(cr, Hex(0xe02a2a));
    cairo_set_line_width(cr, r * 0.18);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Icons::Tiles(const Painter& p, Box b) {
    // Two tiles and a gap take 0.94 of the shorter side. For a 50 by 50 box, s = 21 and gap = 5,
    // so the grid is 47 wide and starts 1.5 in from the edge.
    double s = std::min(b.w, b.h) * 0.42, gap = std::min(b.w, b.h) * 0.1;
    double x0 = b.x + b.w / 2 - s - gap / 2, y0 = b.y + b.h / 2 - s - gap / 2;
    // Tile colours, reading order.
    constexpr Rgba kTiles[] = {Hex(0xe04848), Hex(0xf0b030), Hex(0x3a8ad0), Hex(0x40b070)};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row, so i = 2 starts the second row.
        Box t = {x0 + (i % 2) * (s + gap), y0 + (i / 2) * (s + gap), s, s};
        p.GradientPanel(t, s * 0.25, Shade(kTiles[i], 0.3), Shade(kTiles[i], -0.2), kWhite, 1.5);
    }
}

void Icons::Warning(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    double cx = b.x + b.w / 2;
    cairo_save(cr);
    cairo_move_to(cr, cx, b.y + b.h * 0.08);
    cairo_line_to(cr, b.x + b.w * 0.94, b.y + b.h * 0.88);
    cairo_line_to(cr, b.x + b.w * 0.06, b.y + b.h * 0.88);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0xffc830));
    cairo_fill_preserve(cr);
    Source(cr, Hex(0x7a3a08));
    cairo_set_line_width(cr, b.w * 0.06);
    cairo_stroke(cr);
    cairo_restore(cr);
    p.TextCentered({b.x, b.y + b.h * 0.3, b.w, b.h * 0.56}, "!",
                   {Font::Gothic, b.h * 0.5, Hex(0x3a1a08), kClear, 0, kClear});
}

void Icons::Heart(const Painter& p, double cx, double cy, double s, Rgba fill, bool gloss) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    cairo_move_to(cr, 0, 0.4);
    cairo_curve_to(cr, -0.95, -0.2, -0.5, -1.0, 0, -0.5);
    cairo_curve_to(cr, 0.5, -1.0, 0.95, -0.2, 0, 0.4);
    cairo_close_path(cr);
    // The path survives the restore, and the outline is then stroked in the caller's units instead
    // of being multiplied by s. Its width is 1.5 for s = 10 and 3 for s = 50.
    cairo_restore(cr);
    Source(cr, fill);
    cairo_fill_preserve(cr);
    Source(cr, Hex(0x8a1028, fill.a));
    cairo_set_line_width(cr, std::max(1.5, s * 0.06));
    cairo_stroke(cr);
    if (!gloss) return;
    cairo_new_path(cr);
    cairo_arc(cr, cx - s * 0.38, cy - s * 0.45, s * 0.14, 0, 2 * kPi);
    Source(cr, Hex(0xffffff, 0.7 * fill.a));
    cairo_fill(cr);
}

}  // namespace assetgen
