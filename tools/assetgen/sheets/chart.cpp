#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The licence chart: what the game is built with and under which licence, on a hanji sheet.
void DrawChart(const Painter& p, const Sheet& sheet) {
    const Cell& c = sheet.cells[0];
    Box b = Inset(CellBox(c), 2);
    p.GradientPanel(b, 10, kHanji, kHanjiShade, kWood, 2);
    p.GradientPanel({b.x + 6, b.y + 6, b.w - 12, 28}, 6, kWood, kWoodDark, kClear, 0);
    p.TextCentered({b.x + 6, b.y + 6, b.w - 12, 28}, c.text,
                   {Font::Round, 17, kWhite, kClear, 0, kClear});
    // Rows of the chart: the part and its licence.
    constexpr const char* kRows[][2] = {
        {"나눔글꼴", "SIL Open Font License 1.1"},
        {"SDL2 (image, mixer, ttf)", "zlib License"},
        {"FreeType", "FreeType License"},
        {"libpng, zlib", "libpng / zlib License"},
    };
    const TextStyle left = {Font::Gothic, 13, kInk, kClear, 0, kClear};
    const TextStyle right = {Font::Gothic, 12, Hex(0x5a3a20), kClear, 0, kClear};
    cairo_t* cr = p.cr();
    for (int i = 0; i < 4; ++i) {
        double y = b.y + 40 + i * 28;
        if (i % 2 == 0) p.Panel({b.x + 6, y, b.w - 12, 26}, 4, Hex(0x6b3a1f, 0.08), kClear, 0);
        p.TextLeft({b.x + 14, y, 150, 26}, kRows[i][0], left);
        p.TextLeft({b.x + 166, y, 160, 26}, kRows[i][1], right);
        cairo_save(cr);
        cairo_set_source_rgba(cr, 0.42, 0.23, 0.12, 0.3);
        cairo_rectangle(cr, b.x + 160, y + 3, 1, 20);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace assetgen
