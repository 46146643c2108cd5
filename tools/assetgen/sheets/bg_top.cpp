#include <cmath>
#include <cstdint>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// The eave line: high at both ends, sagging in the middle, as a palace roof curves.
constexpr double kEaveEnd = 66, kEaveSag = 116;

double EaveY(double x, double w) {
    double t = x / w, u = 1 - t;
    return kEaveEnd * (u * u * u + t * t * t) + kEaveSag * 3 * u * t;
}

void EavePath(cairo_t* cr, double w, double dy) {
    cairo_move_to(cr, 0, kEaveEnd + dy);
    cairo_curve_to(cr, w * 0.33, kEaveSag + dy, w * 0.67, kEaveSag + dy, w, kEaveEnd + dy);
}

}  // namespace

// The menu's top bar: painted eaves of a palace roof across the top, rafter ends in dancheong
// colours, and the money plate hanging below them where the money is written.
void DrawBgTop(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double w = sheet.width;
    // Roof tiles: dark rows down to the eave line.
    cairo_save(cr);
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, 0, kEaveEnd);
    cairo_curve_to(cr, w * 0.33, kEaveSag, w * 0.67, kEaveSag, w, kEaveEnd);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kEaveSag);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.12, 0.12, 0.16);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.28, 0.34);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 2);
    for (double x = 10; x < w; x += 22) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, EaveY(x, w) - 3);
    }
    cairo_stroke(cr);
    // Round tile ends along the eave.
    for (double x = 11; x < w; x += 22) {
        cairo_arc(cr, x, EaveY(x, w) - 4, 7, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.36, 0.36, 0.42);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.12, 0.12, 0.16);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The painted beam under the tiles: the dancheong rows bent along the eave.
    // Rows of the beam, top to bottom.
    constexpr uint32_t kBeamRows[] = {0x1f6b52, 0xd8433a, 0xf2e6c4, 0x2f5d9b, 0xf2b63d};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        EavePath(cr, w, 2 + i * 5);
        cairo_line_to(cr, w, kEaveEnd + 7 + i * 5);
        cairo_curve_to(cr, w * 0.67, kEaveSag + 7 + i * 5, w * 0.33, kEaveSag + 7 + i * 5, 0,
                       kEaveEnd + 7 + i * 5);
        cairo_close_path(cr);
        Rgba c = Hex(kBeamRows[i]);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Rafter ends: round green-rimmed discs under the beam.
    for (double x = 18; x < w; x += 36) {
        double y = EaveY(x, w) + 28;
        p.GradientPanel({x - 11, y, 22, 22}, 11, Hex(0x2f8a6a), Hex(0x1f5a46), Hex(0x0d2a20), 1.5);
        p.Panel({x - 6, y + 5, 12, 12}, 6, kRed, kYellow, 1.5);
    }
    // The money plate: a hanging signboard with cords.
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.75, 0.55, 0.2);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 160, 150);
    cairo_line_to(cr, 170, 170);
    cairo_move_to(cr, 380, 150);
    cairo_line_to(cr, 370, 170);
    cairo_stroke(cr);
    cairo_restore(cr);
    Box plate = {120, 166, 300, 60};
    p.SoftShadow(plate, 14, 4, Hex(0x000000, 0.55));
    p.GradientPanel(plate, 14, kWoodLight, kWoodDark, kGold, 3);
    p.Panel(Inset(plate, 7), 9, Hex(0x000000, 0.35), WithAlpha(kGoldLight, 0.5), 1.2);
    p.Glint(130, 172, 10, Hex(0xfff8d0));
}

}  // namespace assetgen
