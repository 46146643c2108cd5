#include <cmath>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// A hanok roofline silhouette along the bottom, its eaves curling up at both ends.
void Roofs(cairo_t* cr, double w, double base) {
    // Roofs as (left, right, ridge height).
    constexpr double kRoofs[][3] = {{-40, 220, 70}, {180, 400, 92}, {360, 600, 64}};
    for (const auto& r : kRoofs) {
        double l = r[0], rr = r[1], h = r[2], mid = (l + rr) / 2;
        cairo_move_to(cr, l - 20, base - h * 0.55);
        cairo_curve_to(cr, l + 10, base - h * 0.45, mid - 40, base - h, mid, base - h);
        cairo_curve_to(cr, mid + 40, base - h, rr - 10, base - h * 0.45, rr + 20, base - h * 0.55);
        cairo_line_to(cr, rr - 10, base - h * 0.35);
        cairo_line_to(cr, rr - 10, base + 10);
        cairo_line_to(cr, l + 10, base + 10);
        cairo_line_to(cr, l + 10, base - h * 0.35);
        cairo_close_path(cr);
    }
    cairo_rectangle(cr, 0, base, w, 400);
}

}  // namespace

// The menu and title background: a warm dusk sky over hanok roofs, the full moon of the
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

    // The roofs in front, dark against the warm horizon.
    cairo_save(cr);
    Roofs(cr, w, 800);
    cairo_set_source_rgb(cr, 0.16, 0.08, 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
    // A row of dancheong under the eaves of the middle roof, catching the last light.
    cairo_save(cr);
    cairo_push_group(cr);
    p.DancheongBorder({190, 744, 200, 24}, 8);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.6);
    cairo_restore(cr);
    // Lantern glow in the windows.
    // Windows as (x, y).
    constexpr double kWindows[][2] = {{60, 790}, {110, 790}, {250, 800}, {330, 800}, {460, 785}};
    for (const auto& wnd : kWindows) {
        p.Panel({wnd[0], wnd[1], 26, 30}, 3, Hex(0xffc860, 0.85), Hex(0x3a1a08), 2);
        p.LatticeFill({wnd[0] + 2, wnd[1] + 2, 22, 26}, 8, Hex(0x6a3a10, 0.7));
    }
}

}  // namespace assetgen
