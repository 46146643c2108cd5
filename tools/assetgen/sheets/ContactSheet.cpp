/*
 * Lays out every sheet of the manifest in three columns, then draws each one with a heading, its
 * picture over grey checks, and an outline and name for each cell. Layout runs first because the
 * canvas size depends on the tallest column. The list of placements carries positions and scales
 * from the first pass to the second, and the finished canvas goes out as one PNG.
 */
#include "tools/assetgen/sheets/ContactSheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/assetgen/draw/Canvas.h"
#include "tools/assetgen/draw/FontBook.h"
#include "tools/assetgen/draw/ImageFile.h"
#include "tools/assetgen/draw/Painter.h"
#include "tools/assetgen/manifest/Manifest.h"

namespace assetgen {

namespace {

constexpr int kColumns = 3;
constexpr double kColumnWidth = 900;
constexpr double kMaxPictureHeight = 640;
// Height kept above each picture: the title gets 28 of these pixels and the other 6 separate it
// from the picture.
constexpr double kHeading = 34;
constexpr double kGap = 24;

// Holds the top-left corner of the heading, not of the picture, which starts kHeading lower. The
// sheet pointer is borrowed from the manifest.
struct Placed {
    const Sheet* sheet;
    double x, y, scale;
};

// Grey checks behind the picture so transparent parts read as transparent.
void Checks(cairo_t* cr, Box b) {
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
    // Squares in the last row and column can reach past the box, so the clip cuts them at its
    // edge.
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.78, 0.78, 0.78);
    const double step = 12;
    for (double y = b.y; y < b.y + b.h; y += step) {
        // Odd rows start one square further right: at 12 pixels down, 12 / 12 = 1, so x begins 12
        // later.
        for (double x = b.x + (static_cast<int>((y - b.y) / step) % 2) * step; x < b.x + b.w;
             x += 2 * step) {
            cairo_rectangle(cr, x, y, step, step);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

bool WriteContactSheet(const std::string& root, const std::string& out) {
    int count = 0;
    const Sheet* const* sheets = AllSheets(&count);

    // Shelf layout: each column takes the next sheet in turn; the shortest column grows.
    std::vector<Placed> placed;
    double columnBottom[kColumns] = {};
    for (int i = 0; i < count; ++i) {
        const Sheet& s = *sheets[i];
        // Shrinks to fit but never enlarges. A 540 by 960 sheet gets min(1, 1.67, 0.67), so it is
        // drawn at 360 by 640.
        double scale = std::min({1.0, kColumnWidth / s.width, kMaxPictureHeight / s.height});
        // On a tie the leftmost column wins, so the first three sheets go to columns 0, 1 and 2.
        int col = static_cast<int>(std::min_element(columnBottom, columnBottom + kColumns) -
                                   columnBottom);
        double x = kGap + col * (kColumnWidth + kGap);
        placed.push_back({&s, x, columnBottom[col] + kGap, scale});
        columnBottom[col] += kGap + kHeading + s.height * scale;
    }
    double height = *std::max_element(columnBottom, columnBottom + kColumns) + kGap;
    int w = static_cast<int>(kGap + kColumns * (kColumnWidth + kGap));
    // Cairo image surfaces allow at most 32767 pixels a side, so the height is capped below that.
    int h = static_cast<int>(std::min(height, 32000.0));

    Canvas canvas(w, h, true);
    cairo_t* cr = canvas.cr();
    FontBook fonts;
    Painter p(cr, fonts);
    cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
    cairo_paint(cr);

    const TextStyle heading = {Font::Gothic, 20, Hex(0xffffff), Hex(0, 0), 0, Hex(0, 0)};
    const TextStyle label = {Font::Gothic, 11, Hex(0xffff66), Hex(0x000000, 0.85), 1.5,
                             Hex(0, 0)};
    for (const Placed& pl : placed) {
        const Sheet& s = *pl.sheet;
        std::string title = std::string(s.folder) + s.file + "  " + std::to_string(s.width) +
                            "x" + std::to_string(s.height) + "  (" +
                            std::to_string(s.cellCount) + " cells)";
        p.TextLeft({pl.x, pl.y, kColumnWidth, kHeading - 6}, title.c_str(), heading);
        Box pic = {pl.x, pl.y + kHeading, s.width * pl.scale, s.height * pl.scale};
        Checks(cr, pic);
        ImageFile img(root + "/" + s.folder + s.file);
        cairo_save(cr);
        if (img.ok()) {
            cairo_translate(cr, pic.x, pic.y);
            cairo_scale(cr, pl.scale, pl.scale);
            // Set after the scaling, since cairo fixes a source to the coordinates in force at
            // this call.
            cairo_set_source_surface(cr, img.surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
        } else {
            cairo_rectangle(cr, pic.x, pic.y, pic.w, pic.h);
            cairo_set_source_rgba(cr, 0.8, 0.1, 0.1, 0.6);
            cairo_fill(cr);
        }
        // Drops the picture's scale so that outlines and labels keep their size on shrunken
        // sheets.
        cairo_restore(cr);
        cairo_save(cr);
        cairo_set_line_width(cr, 1.0);
        for (int c = 0; c < s.cellCount; ++c) {
            const Cell& cell = s.cells[c];
            Box r = {pic.x + cell.rect.x * pl.scale, pic.y + cell.rect.y * pl.scale,
                     cell.rect.w * pl.scale, cell.rect.h * pl.scale};
            // The half pixel centres the one-pixel line on a pixel row, and the minimum of 1 keeps
            // tiny cells visible.
            cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, std::max(1.0, r.w - 1), std::max(1.0, r.h - 1));
            cairo_set_source_rgba(cr, 1, 0.2, 0.8, 0.9);
            cairo_stroke(cr);
            p.TextLeft({r.x + 2, r.y + 1, r.w, 12}, cell.name, label);
        }
        cairo_restore(cr);
    }
    return canvas.WritePng(out);
}

}  // namespace assetgen
