#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The four variants of the sulking loser, one per row.
constexpr FigureLook kSulkLooks[] = {
    {Hex(0x6a7a9a), Hex(0xd0d8e8), Hex(0xf6dcc8), Hat::Gat},
    {Hex(0x8a6a9a), Hex(0xe8d8f0), Hex(0xf6dcc8), Hat::Topknot},
    {Hex(0x5a8a86), Hex(0xd8ece8), Hex(0xf6dcc8), Hat::Ribbon},
    {Hex(0x9a7a5a), Hex(0xf0e4d0), Hex(0xf6dcc8), Hat::Bandana},
};

namespace {

// A small rain cloud over the head; the drops fall lower in the second frame.
void RainCloud(const Painter& p, Box b, int frame) {
    cairo_t* cr = p.cr();
    // Its top lobe stays inside the cell: the frames are cut one under another.
    double cx = b.x + b.w / 2, cy = b.y + 21;
    p.Cloud(cx, cy, 48, Hex(0x8a94a6), Hex(0x4a5466));
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0.35, 0.65, 1.0, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        double x = cx - 18 + i * 12;
        double y = cy + 14 + ((i + frame) % 2) * 8 + frame * 4;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 2, y + 7);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

// Head hanging and hands at the face, then slumped with a sigh, under a rain cloud.
void DrawEffCha2(const Painter& p, const Sheet& sheet) {
    for (int f = 0; f < 4; ++f) {
        Figure fig(p, kSulkLooks[f]);
        for (int frame = 0; frame < 2; ++frame) {
            Box b = CellBox(sheet.cells[2 * f + frame]);
            RainCloud(p, b, frame);
            FigurePose pose = frame == 0 ? FigurePose{Mood::Sad, Arms::Cover, 0, 0.97, -0.05}
                                         : FigurePose{Mood::Sad, Arms::Down, 0, 0.92, 0.06};
            fig.Draw({b.x + 10, b.y + 36, b.w - 20, b.h - 38}, pose);
        }
    }
}

}  // namespace assetgen
