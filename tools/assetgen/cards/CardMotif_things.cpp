#include <cmath>

#include "tools/assetgen/cards/CardMotif.h"

namespace assetgen {

void CardMotif::Sun(const CardPen& p, double cx, double cy, double r) {
    p.Circle(cx, cy, r);
    p.FillLine(ink::kRed, 1.2);
}

void CardMotif::Moon(const CardPen& p, double cx, double cy, double r) {
    p.Circle(cx, cy, r);
    p.FillLine({1.0, 0.98, 0.90}, 1.4);
}

// The March curtain: a festival curtain in bands of red and white with a crest, hung from a
// rope across the card and gathered at its lower edge.
void CardMotif::Curtain(const CardPen& p, double top, double bottom) {
    cairo_t* cr = p.cr();
    constexpr int kBands = 6;
    const double w = 104.0 / kBands;
    for (int i = 0; i < kBands; ++i) {
        const double x = -3 + i * w;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, top);
        cairo_line_to(cr, x + w, bottom - 4 * ((i + 1) % 2));
        cairo_curve_to(cr, x + w * 0.6, bottom + 3, x + w * 0.4, bottom + 3, x, bottom - 4 * (i % 2));
        cairo_close_path(cr);
        p.FillLine((i % 2) ? ink::kWhite : ink::kRed, 1.0);
    }
    cairo_move_to(cr, -2, top);
    cairo_line_to(cr, 100, top);
    p.Stroke(ink::kBlack, 2.4);
    for (int i = 0; i < 2; ++i) {
        const double x = 30 + i * 38, y = (top + bottom) / 2;
        p.Circle(x, y, 7);
        p.FillLine(ink::kPurple, 1.0);
        p.Circle(x, y, 3.5);
        p.FillLine(ink::kWhite, 0.8);
    }
}

// The May bridge: a zigzag of dark planks over water.
void CardMotif::Bridge(const CardPen& p, double y, double s) {
    cairo_t* cr = p.cr();
    for (int i = 0; i < 3; ++i) {
        const double x0 = -4 + i * 34;
        const double dy = (i % 2) ? -10 * s : 10 * s;
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x0 + 36, y + dy);
        cairo_line_to(cr, x0 + 36, y + dy + 9 * s);
        cairo_line_to(cr, x0, y + 9 * s);
        cairo_close_path(cr);
        p.FillLine(ink::kBrown, 1.2);
        for (int k = 1; k < 6; ++k) {
            const double x = x0 + k * 6;
            const double yy = y + dy * k / 6.0;
            cairo_move_to(cr, x, yy);
            cairo_line_to(cr, x, yy + 9 * s);
        }
        p.Stroke(ink::kBlack, 0.8);
        y += dy;
    }
}

// The September sake cup: a red lacquer cup with the character of long life in gold.
void CardMotif::SakeCup(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const double lw = 1.2 / s;
    cairo_move_to(cr, -10, 14);
    cairo_line_to(cr, 10, 14);
    cairo_line_to(cr, 7, 8);
    cairo_line_to(cr, -7, 8);
    cairo_close_path(cr);
    p.FillLine(ink::kDeepRed, lw);
    cairo_move_to(cr, -22, -8);
    cairo_curve_to(cr, -20, 14, 20, 14, 22, -8);
    cairo_close_path(cr);
    p.FillLine(ink::kRed, lw);
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.28);
    p.Circle(0, -8 / 0.28, 22);
    cairo_restore(cr);
    p.FillLine(ink::kDeepRed, lw);
    p.Text("壽", 0, 2.5, 10, ink::kYellow);
    cairo_restore(cr);
}

namespace {

constexpr double kRibbonW = 17, kRibbonH = 66;

// The hanging strip with its notched end and the knot across its top, around (0, 0).
void RibbonShape(const CardPen& p, Rgb c) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, -kRibbonW / 2, -kRibbonH / 2);
    cairo_line_to(cr, kRibbonW / 2, -kRibbonH / 2);
    cairo_line_to(cr, kRibbonW / 2, kRibbonH / 2);
    cairo_line_to(cr, 0, kRibbonH / 2 - 6);
    cairo_line_to(cr, -kRibbonW / 2, kRibbonH / 2);
    cairo_close_path(cr);
    p.FillLine(c, 1.3);
    p.RoundRect(-kRibbonW / 2 - 2, -kRibbonH / 2 - 4, kRibbonW + 4, 6, 2);
    p.FillLine(c, 1.2);
}

}  // namespace

void CardMotif::Ribbon(const CardPen& p, double cx, double cy, double angle, Rgb c,
                       const char* const* writing, int count, Rgb writingInk) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    RibbonShape(p, c);
    if (count > 0)
        p.TextColumn(writing, count, 0, -kRibbonH / 2 + 14, 13, 18, writingInk, CardFont::Myeongjo);
    cairo_restore(cr);
}

// The December ribbon belongs to no set, so it is banded in black and yellow to tell it from
// the plain red ribbons that do.
void CardMotif::BandedRibbon(const CardPen& p, double cx, double cy, double angle) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    RibbonShape(p, ink::kRed);
    for (int i = 0; i < 3; ++i) {
        const double y = -kRibbonH / 2 + 12 + i * 16;
        cairo_rectangle(cr, -kRibbonW / 2, y, kRibbonW, 6);
        p.FillLine(i == 1 ? ink::kYellow : ink::kBlack, 0.8);
    }
    cairo_restore(cr);
}

// The bright's mark: 光 in white on a red disc with a white ring, as printed on every bright.
void CardMotif::BrightMark(const CardPen& p, double cx, double cy, double r) {
    p.Circle(cx, cy, r);
    p.FillLine(ink::kRed, 1.2);
    p.Circle(cx, cy, r - 2.2);
    p.Stroke(ink::kWhite, 1.0);
    p.Text("光", cx, cy + 0.5, r * 1.25, ink::kWhite);
}

// The thunder card of December: a drum ring with lightning striking out of a black cloud.
void CardMotif::ThunderDrum(const CardPen& p, double cx, double cy, double s) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const double lw = 1.2 / s;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.Circle(22 * std::cos(a), 22 * std::sin(a), 7);
        p.FillLine(ink::kRed, lw);
        p.Circle(22 * std::cos(a), 22 * std::sin(a), 3);
        p.FillLine(ink::kYellow, lw * 0.7);
    }
    cairo_move_to(cr, -16, -6);
    cairo_curve_to(cr, -18, -18, 0, -22, 4, -12);
    cairo_curve_to(cr, 10, -22, 24, -14, 16, -4);
    cairo_curve_to(cr, 22, 4, 10, 10, 4, 4);
    cairo_curve_to(cr, -4, 12, -20, 6, -16, -6);
    cairo_close_path(cr);
    p.FillLine(ink::kBlack, lw);
    cairo_move_to(cr, 2, -2);
    cairo_line_to(cr, -6, 12);
    cairo_line_to(cr, 0, 12);
    cairo_line_to(cr, -8, 30);
    cairo_line_to(cr, 8, 8);
    cairo_line_to(cr, 2, 8);
    cairo_line_to(cr, 10, -2);
    cairo_close_path(cr);
    p.FillLine(ink::kYellow, lw);
    cairo_restore(cr);
}

}  // namespace assetgen
