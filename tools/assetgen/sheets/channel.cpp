#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// Each grade's card colour, by picture index: the same colours the game bar uses for the
// grade names, deepened so the white stake reads on them.
constexpr Rgba kGradeColours[] = {
    Hex(0x1a8aa8), Hex(0x14847e), Hex(0xc08a10), Hex(0xc83a3a),
    Hex(0x8a3ac8), Hex(0x2a5a9a), Hex(0x4a9a2a),
};

namespace {

// One card: a hanji header for the black channel name, a coloured field for the white stake,
// grade stars (or, locked, the reason and a padlock) and a cloud in the corner.
void ChannelCard(const Painter& p, Box cell, Rgba base, const char* name, int stars, bool locked) {
    Box card = Inset(cell, 6);
    p.SoftShadow(card, 16, 4, Hex(0x000000, 0.5));
    p.GradientPanel(card, 16, Shade(base, 0.15), Shade(base, -0.35), Shade(base, -0.6), 3);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    p.RoundedPath(Inset(card, 2), 14);
    cairo_clip(cr);
    // The header band where the name sits (centred 26 px from the cell's top).
    p.GradientPanel({card.x, card.y, card.w, 36}, 0, kHanji, kHanjiShade, kClear, 0);
    p.DancheongBorder({card.x - 8, card.y + 34, card.w + 16, 10}, 5);
    p.Cloud(card.x + card.w - 34, card.y + card.h - 26, 60, Hex(0xffffff, 0.12),
            Hex(0xffffff, 0.2));
    cairo_restore(cr);
    p.Panel(Inset(card, 4), 12, kClear, Hex(0xffffff, 0.35), 1.2);
    // The stake well, centred 74 px from the top.
    p.Panel({cell.x + 26, cell.y + 52, 200, 44}, 20, Hex(0x000000, 0.28), Hex(0xffffff, 0.25), 1);
    // Two small card backs fanned at the lower left, as if dealt onto the card.
    for (int k = 0; k < 2; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cell.x + 34 + k * 14, cell.y + 132);
        cairo_rotate(cr, -0.3 + k * 0.35);
        p.GradientPanel({-11, -16, 22, 32}, 3, Hex(0xb8282a), Hex(0x6a1014), kGold, 1.2);
        cairo_restore(cr);
    }
    for (int s = 0; s < stars; ++s) {
        double x = cell.x + 127 - (stars - 1) * 11 + s * 22;
        p.Star(x, cell.y + 126, 10, 4.2, 5, locked ? Hex(0x9a9a9a) : kGoldLight);
    }
    if (name) {
        p.TextCentered({cell.x + 30, cell.y + 136, 194, 28}, name,
                       {Font::Round, 18, Hex(0xffffff, 0.85), Shade(base, -0.6), 2, kClear});
    }
    if (locked) Icons::Lock(p, {cell.x + 200, cell.y + 104, 36, 44});
}

}  // namespace

// Channel cards, one per grade with as many stars as its rank, and the grey locked card.
void DrawChannel(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        bool locked = std::strcmp(c.name, "locked") == 0;
        Rgba base = locked ? Hex(0x5a5a60) : kGradeColours[i % 7];
        // Ranked grades show their rank in stars; the free channel (the last grade) shows none.
        int stars = locked || i == 6 ? 0 : i + 1;
        ChannelCard(p, CellBox(c), base, c.text, stars, locked);
    }
}

}  // namespace assetgen
