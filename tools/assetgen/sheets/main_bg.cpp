#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// Houses along the bottom as (left, right, roof top): hanok with tiled roofs whose eaves
// curl up at both ends, plastered walls and lit paper windows. The ground is at kGround.
constexpr double kHouses[][3] = {{-30, 200, 690}, {170, 390, 668}, {360, 580, 700}};
constexpr double kGround = 836;

void House(const Painter& p, double l, double r, double top) {
    cairo_t* cr = p.cr();
    double eave = top + 62;
    double mid = (l + r) / 2;
    // Walls and pillars under the roof.
    p.Panel({l + 22, eave - 4, r - l - 44, kGround - eave + 4}, 0, Hex(0xe8d8b8), kClear, 0);
    for (double x = l + 22; x <= r - 22 + 0.5; x += (r - l - 44) / 4) {
        p.Panel({x - 4, eave - 4, 8, kGround - eave + 4}, 0, Hex(0x5a3018), kClear, 0);
    }
    for (int k = 0; k < 4; ++k) {
        double x0 = l + 22 + k * (r - l - 44) / 4 + 10;
        double ww = (r - l - 44) / 4 - 20;
        p.Panel({x0, eave + 12, ww, 40}, 2, Hex(0xffc860, 0.9), Hex(0x5a3018), 2);
        p.LatticeFill({x0 + 2, eave + 14, ww - 4, 36}, 9, Hex(0x8a5a20, 0.6));
    }
    // The roof: a ridge, tiled slopes and eaves that sweep up at the corners.
    cairo_save(cr);
    cairo_move_to(cr, l - 14, eave - 26);
    cairo_curve_to(cr, l + 20, eave - 4, l + 40, eave, mid, eave);
    cairo_curve_to(cr, r - 40, eave, r - 20, eave - 4, r + 14, eave - 26);
    cairo_curve_to(cr, r - 20, eave - 30, r - 50, top + 14, r - 60, top + 10);
    cairo_line_to(cr, l + 60, top + 10);
    cairo_curve_to(cr, l + 50, top + 14, l + 20, eave - 30, l - 14, eave - 26);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.17, 0.15, 0.20);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.07, 0.06, 0.09);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
    cairo_set_line_width(cr, 1.5);
    for (double x = l + 30; x < r - 30; x += 12) {
        cairo_move_to(cr, x + (mid - x) * 0.1, top + 12);
        cairo_line_to(cr, x, eave - 4);
    }
    cairo_stroke(cr);
    p.Panel({l + 54, top + 2, r - l - 108, 10}, 5, Hex(0x2a2630), Hex(0x0d0b10), 1.5);
    cairo_restore(cr);
}

}  // namespace

// The menu and title background: a warm dusk sky over hanok houses, the full moon of the
// August bright, drifting clouds and a few stars.
void DrawMainBg(const Painter& p, const Sheet& sheet) {
    cairo_t* cr = p.cr();
    double w = sheet.width, h = sheet.height;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.10, 0.08, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 0.45, 0.36, 0.14, 0.26);
    cairo_pattern_add_color_stop_rgb(sky, 0.75, 0.78, 0.36, 0.22);
    cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.95, 0.62, 0.30);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);

    // Stars: a fixed scatter in the upper sky.
    unsigned seed = 2024;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1103515245u + 12345u;
        double x = (seed >> 8) % 540;
        seed = seed * 1103515245u + 12345u;
        double y = (seed >> 8) % 420;
        double r = 0.6 + ((seed >> 4) % 10) / 8.0;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35 + ((seed >> 12) % 50) / 100.0);
        cairo_fill(cr);
    }

    // The moon with its glow.
    double mx = 392, my = 330;
    cairo_pattern_t* glow = cairo_pattern_create_radial(mx, my, 40, mx, my, 200);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.8, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.7, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_pattern_t* moon = cairo_pattern_create_radial(mx - 20, my - 20, 10, mx, my, 76);
    cairo_pattern_add_color_stop_rgb(moon, 0, 1, 0.99, 0.92);
    cairo_pattern_add_color_stop_rgb(moon, 1, 0.98, 0.86, 0.62);
    cairo_arc(cr, mx, my, 74, 0, 2 * M_PI);
    cairo_set_source(cr, moon);
    cairo_fill(cr);
    cairo_pattern_destroy(moon);

    // Clouds as (x, y, width, opacity).
    constexpr double kClouds[][4] = {
        {120, 250, 150, 0.55}, {440, 410, 170, 0.6}, {90, 520, 120, 0.45},
        {300, 600, 140, 0.5},  {500, 180, 100, 0.4}, {250, 150, 90, 0.3},
    };
    for (const auto& c : kClouds) {
        p.Cloud(c[0], c[1], c[2], Hex(0xf8e8d8, c[3]), Hex(0xb07a70, 1));
    }

    // The ground and the houses in front of the warm horizon.
    cairo_rectangle(cr, 0, kGround, w, h - kGround);
    cairo_set_source_rgb(cr, 0.22, 0.13, 0.08);
    cairo_fill(cr);
    for (const auto& house : kHouses) House(p, house[0], house[1], house[2]);
}

}  // namespace assetgen
