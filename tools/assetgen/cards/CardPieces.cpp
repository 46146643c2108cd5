/*
 * Paints the card back, the shadow, the bomb dummy and the table marks as layered shapes, where
 * each later shape covers what lies under it, so the order of the calls is part of the picture. A
 * shape is laid down as a path and then painted, which empties the path for the next one. The bomb
 * drawing and the word plate are shared helpers, placed by coordinates within the cell.
 */
#include "tools/assetgen/cards/CardPieces.h"

#include <cmath>

#include "tools/assetgen/cards/CardFace.h"

namespace assetgen {

namespace {

constexpr double kW = CardFace::kW;
constexpr double kH = CardFace::kH;

// Everything but the line widths and the neck's corner radius scales with r. The fuse and neck
// come first so that the body covers their lower ends.
void Bomb(const CardPen& p, double cx, double cy, double r) {
    cairo_t* cr = p.cr();
    cairo_move_to(cr, cx + r * 0.5, cy - r * 0.8);
    cairo_curve_to(cr, cx + r * 0.8, cy - r * 1.4, cx + r * 1.2, cy - r * 1.2, cx + r * 1.3,
                   cy - r * 1.6);
    p.Stroke(ink::kBrown, 2.2);
    p.RoundRect(cx + r * 0.2, cy - r * 1.05, r * 0.6, r * 0.4, 1.5);
    p.FillLine(ink::kGrey, 1.0);
    p.Circle(cx, cy, r);
    p.FillLine(ink::kBlack, 1.4);
    p.Circle(cx - r * 0.35, cy - r * 0.35, r * 0.22);
    p.Fill(ink::kWhite, 0.8);
    // the spark on the fuse
    const double sx = cx + r * 1.3, sy = cy - r * 1.6;
    // The spark sits on the end point of the fuse curve, so the two must move together. Its eight
    // rays, 45 degrees apart, form one path and take a single stroke.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_move_to(p.cr(), sx, sy);
        cairo_line_to(p.cr(), sx + std::cos(a) * r * 0.45, sy + std::sin(a) * r * 0.45);
    }
    p.Stroke(ink::kYellow, 2.0);
    p.Circle(sx, sy, r * 0.16);
    p.Fill(ink::kRed);
}

// A word on a plate, readable on top of any face.
void Plate(const CardPen& p, const char* word, double cy, Rgb fill) {
    // The plate is 22 high around cy: at 112 it covers 101 to 123, plus half the outline on each
    // side.
    p.RoundRect(8, cy - 11, kW - 16, 22, 8);
    p.FillLine(fill, 1.6);
    p.Text(word, kW / 2, cy, 15, ink::kWhite);
}

}  // namespace

// The classic back: deep red with a darker lattice, an inner line and a small round crest.
void CardPieces::Back(const CardPen& p) {
    cairo_t* cr = p.cr();
    p.RoundRect(0.5, 0.5, kW - 1, kH - 1, 7);
    p.Colour(ink::kBacking);
    // The card outline is kept after the fill because the clip below reuses it; the clip then
    // holds the lattice inside the rounded corners until the restore.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    p.RoundRect(4, 4, kW - 8, kH - 8, 5);
    p.Fill({0.72, 0.10, 0.08});
    // Each start point on the top edge sends one diagonal each way. A diagonal drifts sideways by
    // kH on its way down, so the starts begin at -120, well left of the card, to reach the lower
    // left part too.
    for (int i = -10; i < 20; ++i) {
        cairo_move_to(cr, i * 12, 0);
        cairo_line_to(cr, i * 12 + kH, kH);
        cairo_move_to(cr, i * 12, 0);
        cairo_line_to(cr, i * 12 - kH, kH);
    }
    p.Stroke({0.62, 0.07, 0.06}, 1.2);
    cairo_restore(cr);
    p.RoundRect(8, 8, kW - 16, kH - 16, 4);
    p.Stroke({0.95, 0.78, 0.45}, 1.2);
    p.Circle(kW / 2, kH / 2, 16);
    p.FillLine(ink::kBacking, 1.0);
    p.Circle(kW / 2, kH / 2, 12);
    p.Stroke({0.95, 0.78, 0.45}, 1.4);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 4 + i * M_PI / 2;
        p.Circle(kW / 2 + 6 * std::cos(a), kH / 2 + 6 * std::sin(a), 3);
        p.Fill({0.95, 0.78, 0.45});
    }
}

// Soft from the edge inwards, so the lifted card reads as floating at any opacity.
void CardPieces::Shadow(const CardPen& p) {
    // The fills overlap, so their opacity builds up: 0.18 at the rim, and with 0.30, 0.42 and 0.54
    // on top about 0.85 in the middle of an empty cell.
    for (int i = 0; i < 4; ++i) {
        p.RoundRect(i, i, kW - 2 * i, kH - 2 * i, 8 - i);
        p.Fill(ink::kBlack, 0.18 + 0.12 * i);
    }
}

void CardPieces::BombDummy(const CardPen& p) {
    CardFace::Blank(p, {0.90, 0.88, 0.84});
    cairo_t* cr = p.cr();
    for (int i = -12; i < 14; ++i) {
        cairo_move_to(cr, i * 10, 0);
        cairo_line_to(cr, i * 10 + kH, kH);
    }
    p.Stroke({0.82, 0.79, 0.74}, 3.0);
    // With r 20 the spark's rays reach up to 23 and the body ends at 84, clear of the plate that
    // starts at 101. The shift of 4 to the left makes up for the fuse leaning right.
    Bomb(p, kW / 2 - 4, 64, 20);
    CardFace::EndField(p);
    Plate(p, "폭탄", 112, ink::kDeepRed);
}

void CardPieces::BombHint(const CardPen& p) {
    Bomb(p, kW / 2 - 4, 70, 17);
    Plate(p, "폭탄", 112, ink::kRed);
}

void CardPieces::ShakeHint(const CardPen& p) {
    cairo_t* cr = p.cr();
    // motion strokes on both sides of a small fan of three cards
    for (int side = -1; side <= 1; side += 2) {
        // The strokes stand 30, 35 and 40 from the middle, each 6 lower than the last, and side
        // bends them outwards.
        for (int i = 0; i < 3; ++i) {
            const double x = kW / 2 + side * (30 + i * 5);
            cairo_move_to(cr, x, 48 + i * 6);
            cairo_curve_to(cr, x + side * 4, 58 + i * 6, x + side * 4, 68 + i * 6, x, 78 + i * 6);
        }
    }
    p.Stroke(ink::kYellow, 2.4);
    // The cards turn about a point below them, by 0.3 radians to each side, and the right one ends
    // up on top. Cairo keeps path points already transformed, so the shape stays turned when it is
    // painted after the restore.
    for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, kW / 2, 88);
        cairo_rotate(cr, i * 0.3);
        p.RoundRect(-10, -42, 20, 30, 3);
        cairo_restore(cr);
        p.FillLine(i == 0 ? ink::kRed : ink::kPaper, 1.4);
    }
    Plate(p, "흔들기", 112, {0.85, 0.45, 0.05});
}

void CardPieces::Corner(const CardPen& p, bool bottomRight) {
    cairo_t* cr = p.cr();
    constexpr double kCw = 50, kCh = 72;
    cairo_save(cr);
    if (bottomRight) {
        // Moving the origin to the far corner and flipping both axes is a half turn: (2, 2) lands
        // on (48, 70), so one outline serves both corners.
        cairo_translate(cr, kCw, kCh);
        cairo_scale(cr, -1, -1);
    }
    cairo_move_to(cr, 2, 2);
    cairo_line_to(cr, 46, 2);
    cairo_line_to(cr, 46, 11);
    cairo_line_to(cr, 11, 11);
    cairo_line_to(cr, 11, 68);
    cairo_line_to(cr, 2, 68);
    cairo_close_path(cr);
    p.FillLine(ink::kYellow, 1.6);
    cairo_move_to(cr, 5, 65);
    cairo_line_to(cr, 5, 5);
    cairo_line_to(cr, 43, 5);
    p.Stroke(ink::kWhite, 1.4);
    cairo_restore(cr);
}

void CardPieces::Arrow(const CardPen& p, bool seen) {
    cairo_t* cr = p.cr();
    // a fat arrow pointing down at the card, kept off the cell's last rows
    cairo_move_to(cr, 36, 4);
    cairo_line_to(cr, 62, 4);
    cairo_line_to(cr, 62, 32);
    cairo_line_to(cr, 80, 32);
    // The tip at 49 is the midpoint of both the shaft, 36 to 62, and the head, 18 to 80; change
    // them together to keep the arrow even.
    cairo_line_to(cr, 49, 66);
    cairo_line_to(cr, 18, 32);
    cairo_line_to(cr, 36, 32);
    cairo_close_path(cr);
    p.FillLine(seen ? ink::kRed : ink::kYellow, 2.2);
    cairo_move_to(cr, 41, 9);
    cairo_line_to(cr, 41, 36);
    p.Stroke(ink::kWhite, 2.0);
}

void CardPieces::NextCardIcon(const CardPen& p) {
    cairo_t* cr = p.cr();
    p.RoundRect(2, 2, kW - 4, kH - 4, 7);
    p.Stroke(ink::kYellow, 4.0);
    p.RoundRect(6, 6, kW - 12, kH - 12, 5);
    p.Stroke(ink::kWhite, 1.2);
    // an open eye: the peek at the next card
    cairo_move_to(cr, 14, 64);
    // The curves pass halfway to their control points and a little more: the lids peak at 46 and
    // 82, which leaves room for the iris from 52 to 76.
    cairo_curve_to(cr, 30, 40, 68, 40, 84, 64);
    cairo_curve_to(cr, 68, 88, 30, 88, 14, 64);
    cairo_close_path(cr);
    p.FillLine(ink::kWhite, 2.0);
    p.Circle(kW / 2, 64, 12);
    p.FillLine(ink::kBlue, 1.2);
    p.Circle(kW / 2, 64, 5);
    p.Fill(ink::kBlack);
    p.Circle(kW / 2 + 4, 60, 2.4);
    p.Fill(ink::kWhite);
    Plate(p, "다음 패", 110, ink::kDeepRed);
}

}  // namespace assetgen
