/*
 * Turns boxes, colours and UTF-8 strings into cairo paths, fills and strokes on one shared
 * context, so a later call paints over an earlier one. Larger shapes are built from smaller ones:
 * both buttons use GradientPanel for the body and TextCentered for the word, and both text methods
 * end in PaintText. Save and restore do not cover cairo's current path, so the drawing methods
 * clear it or use it up themselves. RoundedPath only appends, and its callers here start a new
 * path first.
 */
#include "tools/assetgen/draw/Painter.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The dancheong palette: rows of the band from the outside in.
constexpr Rgba kDancheongRows[] = {
    Hex(0x1f6b52), Hex(0xd8433a), Hex(0xf2e6c4), Hex(0x2f5d9b), Hex(0xf2b63d),
};

// A tiny deterministic generator so grain and scatter are the same on every run.
unsigned NextRandom(unsigned& s) {
    // Xorshift on the caller's state; starting from 1 the first result is 270369. A state of 0
    // would stay 0 for good, which is why Felt replaces a zero seed with 1.
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

}  // namespace

// The radius is held between 0 and half the shorter side so the corners cannot overlap: a 40 by 20
// box asked for 18 gets 10. The arcs run clockwise from the top right, and cairo links each to the
// next with a straight side.
void Painter::RoundedPath(Box b, double radius) const {
    double r = std::max(0.0, std::min({radius, b.w / 2, b.h / 2}));
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, b.x + b.w - r, b.y + r, r, -kPi / 2, 0);
    cairo_arc(cr_, b.x + b.w - r, b.y + b.h - r, r, 0, kPi / 2);
    cairo_arc(cr_, b.x + r, b.y + b.h - r, r, kPi / 2, kPi);
    cairo_arc(cr_, b.x + r, b.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr_);
}

void Painter::Panel(Box b, double radius, Rgba fill, Rgba border, double borderWidth) const {
    GradientPanel(b, radius, fill, fill, border, borderWidth);
}

void Painter::GradientPanel(Box b, double radius, Rgba top, Rgba bottom, Rgba border,
                            double borderWidth) const {
    cairo_save(cr_);
    // A stroke lies half on each side of its path, so the path moves in by half the border to keep
    // the border inside the box. A 100 by 50 box with a border of 4 gets a 96 by 46 path, and the
    // radius drops by 2 to match.
    double inset = borderWidth / 2;
    Box inner = {b.x + inset, b.y + inset, b.w - borderWidth, b.h - borderWidth};
    cairo_new_path(cr_);
    RoundedPath(inner, radius - inset);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.y + b.h);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    cairo_pattern_destroy(g);
    if (borderWidth > 0) {
        SetColor(cr_, border);
        cairo_set_line_width(cr_, borderWidth);
        cairo_stroke(cr_);
    }
    // Without a border the path kept by the fill is still there, and restore would not remove it.
    cairo_new_path(cr_);
    cairo_restore(cr_);
}

void Painter::SoftShadow(Box b, double radius, double spread, Rgba color) const {
    cairo_save(cr_);
    const int steps = 8;
    // Eight fills, widest first, each carry an eighth of the alpha, so the shade builds up towards
    // the box and fades at the edge. With alpha 0.45 the area under all eight reaches about 0.37,
    // because translucent layers do not simply add up.
    for (int i = steps; i >= 1; --i) {
        double grow = spread * i / steps;
        cairo_new_path(cr_);
        RoundedPath({b.x - grow, b.y - grow + spread * 0.4, b.w + 2 * grow, b.h + 2 * grow},
                    radius + grow);
        SetColor(cr_, WithAlpha(color, color.a / steps));
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
}

void Painter::GlossyButton(Box b, Rgba base, const char* word, bool pressed) const {
    cairo_save(cr_);
    double r = std::min(b.h * 0.32, 18.0);
    double rim = std::max(2.0, b.h * 0.05);
    // Only the body darkens when pressed; the rim and the word's outline are shaded from base and
    // keep their colour in both states.
    Rgba body = pressed ? Shade(base, -0.22) : base;
    if (!pressed) SoftShadow({b.x + 2, b.y + 2, b.w - 4, b.h - 4}, r, 2.5, Hex(0x000000, 0.45));
    GradientPanel({b.x + 1, b.y + 1, b.w - 2, b.h - 2}, r, Shade(body, 0.28), Shade(body, -0.25),
                  Shade(base, -0.55), rim);
    // The gloss: a light band over the upper half, lower when pushed in.
    double top = b.y + rim + 1 + (pressed ? b.h * 0.08 : 0);
    Box gloss = {b.x + rim + 3, top, b.w - 2 * rim - 6, (b.h - 2 * rim) * 0.45};
    cairo_new_path(cr_);
    RoundedPath(gloss, r * 0.8);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, gloss.y, 0, gloss.y + gloss.h);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, pressed ? 0.22 : 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.04);
    cairo_set_source(cr_, g);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    if (word && *word) {
        // Leaves room for two glyphs across 80% of the width; TextCentered shrinks longer words. A
        // 120 by 50 button takes the smaller of 23 and 48, so 23.
        double size = std::min(b.h * 0.46, b.w * 0.8 / 2);
        Box tb = {b.x + rim, b.y + (pressed ? 2 : 0), b.w - 2 * rim, b.h};
        TextCentered(tb, word,
                     {Font::Round, size, Hex(0xffffff), Shade(base, -0.6), std::max(2.0, size / 8),
                      Hex(0x000000, 0.35)});
    }
    cairo_restore(cr_);
}

// Repeats the radius, rim and text size formulas of GlossyButton, so a change to them must be made
// in both for the button to keep its shape.
void Painter::DisabledButton(Box b, const char* word) const {
    cairo_save(cr_);
    double r = std::min(b.h * 0.32, 18.0);
    double rim = std::max(2.0, b.h * 0.05);
    GradientPanel({b.x + 1, b.y + 1, b.w - 2, b.h - 2}, r, Hex(0x9a9a9a), Hex(0x6e6e6e),
                  Hex(0x4a4a4a), rim);
    if (word && *word) {
        double size = std::min(b.h * 0.46, b.w * 0.8 / 2);
        TextCentered({b.x + rim, b.y, b.w - 2 * rim, b.h}, word,
                     {Font::Round, size, Hex(0xd8d8d8), Hex(0x3c3c3c), std::max(2.0, size / 8),
                      Hex(0x000000, 0)});
    }
    cairo_restore(cr_);
}

namespace {

// Lays the text path at (x, baseline) and paints shadow, outline and body in that order.
void PaintText(cairo_t* cr, double x, double y, const char* utf8, const TextStyle& s) {
    if (s.shadow.a > 0) {
        double off = std::max(1.0, s.size / 16);
        cairo_new_path(cr);
        cairo_move_to(cr, x + off, y + off);
        cairo_text_path(cr, utf8);
        SetColor(cr, s.shadow);
        if (s.outlineWidth > 0) {
            cairo_set_line_width(cr, s.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, utf8);
    if (s.outlineWidth > 0) {
        SetColor(cr, s.outline);
        // Half of the stroke falls inside the glyph and is covered by the fill that follows, so
        // twice the width leaves outlineWidth showing outside.
        cairo_set_line_width(cr, s.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, s.color);
    cairo_fill(cr);
}

}  // namespace

void Painter::TextCentered(Box b, const char* utf8, const TextStyle& style) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, fonts_.Face(style.font));
    double size = style.size;
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8, &ext);
    // The outline sticks out on both sides, so it is taken off first. A word 200 wide at size 40
    // with 150 of room is set at 30, and an outline of 4 becomes 3. Testing for a positive advance
    // keeps an empty string from dividing by zero.
    double room = b.w - 2 * style.outlineWidth;
    if (ext.x_advance > room && ext.x_advance > 0) {
        size *= room / ext.x_advance;
        cairo_set_font_size(cr_, size);
        cairo_text_extents(cr_, utf8, &ext);
    }
    // These measures belong to the font, not the word, so the baseline does not depend on which
    // letters appear. Ascent 20 and descent 6 put it 7 below the middle, before the small lift.
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    double x = b.x + (b.w - ext.x_advance) / 2;
    // Centre on the font's cap band rather than the glyph box so a row of words lines up.
    double y = b.y + b.h / 2 + (fe.ascent - fe.descent) / 2 - size * 0.04;
    TextStyle s = style;
    s.size = size;
    s.outlineWidth = style.outlineWidth * size / style.size;
    PaintText(cr_, x, y, utf8, s);
    cairo_restore(cr_);
}

// The box's width is not used: long text is not shrunk, and an outline reaches left of b.x.
void Painter::TextLeft(Box b, const char* utf8, const TextStyle& style) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, fonts_.Face(style.font));
    cairo_set_font_size(cr_, style.size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    double y = b.y + b.h / 2 + (fe.ascent - fe.descent) / 2;
    PaintText(cr_, b.x, y, utf8, style);
    cairo_restore(cr_);
}

void Painter::DancheongBorder(Box b, double band) const {
    cairo_save(cr_);
    const int rows = static_cast<int>(sizeof(kDancheongRows) / sizeof(kDancheongRows[0]));
    double row = band / rows;
    // Concentric frames, outermost first.
    for (int i = 0; i < rows; ++i) {
        // Each colour fills the gap between two nested rectangles. Both run the same way round, so
        // without the even-odd rule the middle would be filled too. A band of 20 gives rows of 4.
        double in = i * row;
        cairo_new_path(cr_);
        cairo_rectangle(cr_, b.x + in, b.y + in, b.w - 2 * in, b.h - 2 * in);
        cairo_rectangle(cr_, b.x + in + row, b.y + in + row, b.w - 2 * (in + row),
                        b.h - 2 * (in + row));
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
        SetColor(cr_, kDancheongRows[i]);
        cairo_fill(cr_);
    }
    // Lotus-petal tips along the middle band, one every band*1.4 pixels.
    double step = band * 1.4;
    double mid = band * 0.5;
    Rgba petal = Hex(0xd8433a);
    Rgba eye = Hex(0xf2e6c4);
    auto tip = [&](double cx, double cy) {
        cairo_new_path(cr_);
        cairo_arc(cr_, cx, cy, band * 0.32, 0, 2 * kPi);
        SetColor(cr_, petal);
        cairo_fill(cr_);
        cairo_arc(cr_, cx, cy, band * 0.15, 0, 2 * kPi);
        SetColor(cr_, eye);
        cairo_fill(cr_);
    };
    // Starts one step in and stops half a step short, which keeps tips out of the corners. Width
    // 200 and band 20 give a step of 28 and six tips, from 28 to 168. The band must be above zero
    // for the loop to advance.
    for (double x = b.x + step; x < b.x + b.w - step / 2; x += step) {
        tip(x, b.y + mid);
        tip(x, b.y + b.h - mid);
    }
    for (double y = b.y + step; y < b.y + b.h - step / 2; y += step) {
        tip(b.x + mid, y);
        tip(b.x + b.w - mid, y);
    }
    cairo_restore(cr_);
}

void Painter::Cloud(double cx, double cy, double s, Rgba fill, Rgba line) const {
    cairo_save(cr_);
    // Drawn solid into a group and laid down with the fill's alpha, so the outline only shows
    // around the outside of the lobes, never across their overlaps.
    cairo_push_group(cr_);
    // Lobes as (dx, dy, radius) in units of the cloud's width.
    constexpr double kLobes[][3] = {
        {-0.30, 0.06, 0.20}, {-0.08, -0.10, 0.25}, {0.20, -0.02, 0.22}, {0.36, 0.10, 0.14},
        {0.02, 0.12, 0.20},
    };
    auto lobes = [&] {
        cairo_new_path(cr_);
        for (const auto& l : kLobes) {
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, cx + l[0] * s, cy + l[1] * s, l[2] * s, 0, 2 * kPi);
        }
    };
    double lw = std::max(1.0, s * 0.035);
    lobes();
    SetColor(cr_, WithAlpha(line, 1));
    // The fill laid over this hides the inner half of the stroke and the parts that cross other
    // lobes.
    cairo_set_line_width(cr_, lw * 2);
    cairo_stroke(cr_);
    lobes();
    SetColor(cr_, WithAlpha(fill, 1));
    cairo_fill(cr_);
    // The curl: the traditional cloud's spiral inside the largest lobe.
    cairo_new_path(cr_);
    double r = s * 0.14;
    for (int i = 0; i <= 40; ++i) {
        double t = i / 40.0;
        // Winds 1.1 turns from the top while the radius falls from 0.14 to 0.035 of s.
        double a = -kPi / 2 + t * 2.2 * kPi;
        double rr = r * (1 - 0.75 * t);
        double px = cx - 0.08 * s + rr * std::cos(a);
        double py = cy - 0.10 * s + rr * std::sin(a);
        if (i == 0) cairo_move_to(cr_, px, py); else cairo_line_to(cr_, px, py);
    }
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    SetColor(cr_, WithAlpha(line, 1));
    cairo_set_line_width(cr_, lw);
    cairo_stroke(cr_);
    cairo_pop_group_to_source(cr_);
    // The fill's alpha is applied once to the finished picture; the line colour's own alpha has no
    // effect.
    cairo_paint_with_alpha(cr_, fill.a);
    cairo_restore(cr_);
}

void Painter::Taegeuk(double cx, double cy, double r) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
    SetColor(cr_, Hex(0x0047a0));
    cairo_fill(cr_);
    // Red upper half with the swirl: its round head hangs down at the left and the blue head
    // rises at the right, as on the flag before its tilt.
    cairo_new_path(cr_);
    // The arcs join end to end: over the top to the right, back over the right half-size circle,
    // then under the left one to the start. The negative arc passes above the centre line and so
    // cuts the blue head out of the red; a plain arc would pass below.
    cairo_arc(cr_, cx, cy, r, kPi, 2 * kPi);
    cairo_arc_negative(cr_, cx + r / 2, cy, r / 2, 0, kPi);
    cairo_arc(cr_, cx - r / 2, cy, r / 2, 0, kPi);
    cairo_close_path(cr_);
    SetColor(cr_, Hex(0xcd2e3a));
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Painter::LatticeFill(Box b, double step, Rgba line) const {
    cairo_save(cr_);
    cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
    cairo_clip(cr_);
    cairo_new_path(cr_);
    // Starting a full height to the left lets the slanted lines reach the lower left corner, and
    // the clip trims the rest. Lines run at 45 degrees, so the diamonds are step wide and high;
    // step must be positive.
    for (double d = -b.h; d < b.w + b.h; d += step) {
        cairo_move_to(cr_, b.x + d, b.y);
        cairo_line_to(cr_, b.x + d + b.h, b.y + b.h);
        cairo_move_to(cr_, b.x + d, b.y + b.h);
        cairo_line_to(cr_, b.x + d + b.h, b.y);
    }
    SetColor(cr_, line);
    cairo_set_line_width(cr_, 1.0);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Painter::Felt(Box b, Rgba base, unsigned seed) const {
    cairo_save(cr_);
    cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
    cairo_clip(cr_);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::hypot(b.w, b.h) / 2);
    Rgba lit = Shade(base, 0.12), dark = Shade(base, -0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr_, g);
    cairo_paint(cr_);
    cairo_pattern_destroy(g);
    // Grain: short fibres of slightly lighter and darker tone.
    unsigned s = seed ? seed : 1u;
    int fibres = static_cast<int>(b.w * b.h / 60);
    cairo_set_line_width(cr_, 1.0);
    for (int i = 0; i < fibres; ++i) {
        // Five numbers are drawn per fibre in a fixed order, so adding or moving a draw changes
        // the grain from there on. The angle runs from 0 to 6.27 radians, nearly a full turn, and
        // the length from 2 to 5.
        double x = b.x + (NextRandom(s) % 100000) / 100000.0 * b.w;
        double y = b.y + (NextRandom(s) % 100000) / 100000.0 * b.h;
        double a = (NextRandom(s) % 628) / 100.0;
        double len = 2 + NextRandom(s) % 4;
        bool light = NextRandom(s) & 1;
        cairo_move_to(cr_, x, y);
        cairo_line_to(cr_, x + len * std::cos(a), y + len * std::sin(a));
        cairo_set_source_rgba(cr_, light ? 1 : 0, light ? 1 : 0, light ? 1 : 0, 0.045);
        cairo_stroke(cr_);
    }
    cairo_restore(cr_);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points,
                   Rgba fill) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // Vertices alternate between the two radii, starting straight up; 5 points give ten
        // vertices 36 degrees apart.
        double a = -kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        double px = cx + r * std::cos(a), py = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(cr_, px, py); else cairo_line_to(cr_, px, py);
    }
    cairo_close_path(cr_);
    SetColor(cr_, fill);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Painter::Glint(double cx, double cy, double r, Rgba color) const {
    cairo_save(cr_);
    // The halo goes down first and the rays on top: r of 20 gives a halo of radius 9 and ray tips
    // at 20.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr_, g);
    cairo_arc(cr_, cx, cy, r * 0.45, 0, 2 * kPi);
    cairo_fill(cr_);
    cairo_pattern_destroy(g);
    Star(cx, cy, r, r * 0.12, 4, color);
    cairo_restore(cr_);
}

}  // namespace assetgen
