#include <cmath>

#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// A straw broom held at an angle; its head at (hx, hy).
void Broom(const Painter& p, double hx, double hy, double angle) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.45, 0.28, 0.12);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 0, -70);
    cairo_line_to(cr, 0, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, -6, -2);
    cairo_line_to(cr, -18, 30);
    cairo_line_to(cr, 18, 30);
    cairo_line_to(cr, 6, -2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.92, 0.78, 0.38);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.55, 0.4, 0.15);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, i * 2.5, 2);
        cairo_line_to(cr, i * 6.5, 29);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// The sweep character: sweeping the floor clean with a straw broom, to the left in the first
// frame and to the right in the second (the same figure mirrored), dust flying behind.
void DrawEffCha4(const Painter& p, const Sheet& sheet) {
    Figure fig(p, {Hex(0x2f8a5a), kYellow, Hex(0xffe0c4), Hat::Bandana});
    cairo_t* cr = p.cr();
    for (int frame = 0; frame < 2; ++frame) {
        Box b = CellBox(sheet.cells[frame]);
        double cx = b.x + b.w / 2;
        cairo_save(cr);
        if (frame == 0) {
            cairo_translate(cr, 2 * cx, 0);
            cairo_scale(cr, -1, 1);
        }
        p.Cloud(cx - 62, b.y + b.h - 26, 40, Hex(0xf6f2e6, 0.85), Hex(0xb0a890, 0.8));
        p.Cloud(cx - 40, b.y + b.h - 50, 24, Hex(0xf6f2e6, 0.7), Hex(0xb0a890, 0.6));
        Box body = {cx - 48, b.y + 8, 96, b.h - 10};
        fig.Draw(body, {frame == 0 ? Mood::Cheer : Mood::Happy, Arms::Wave, 0, 1.0, 0.08});
        // The raised hand of the wave pose, where the handle passes.
        double s = Figure::Unit(body);
        double ground = Figure::Ground(body, 0);
        double handX = cx + 0.42 * s, handY = ground - 0.88 * s;
        double headX = cx + 66, headY = b.y + b.h - 36;
        Broom(p, headX, headY, std::atan2(handX - headX, headY - handY));
        cairo_restore(cr);
    }
}

}  // namespace assetgen
