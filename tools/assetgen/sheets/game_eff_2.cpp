#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// The look of each small plate, by the start of its cell name.
struct PlateLook {
    const char* prefix;
    Rgba base;
    Rgba edge;
};
// Cell-name prefixes and their plate colours; sets take their ribbon colours.
constexpr PlateLook kLooks[] = {
    {"bak_", Hex(0x5a1a1a), Hex(0xff8a6a)},
    {"set_godori", Hex(0x7a5a16), Hex(0xffe08a)},
    {"set_hongdan", Hex(0xb22a2a), Hex(0xffd0c0)},
    {"set_cheongdan", Hex(0x2a4f9a), Hex(0xc8dcff)},
    {"set_chodan", Hex(0x8a3a5a), Hex(0xffd0e6)},
    {"done_godori", Hex(0xa8781a), kGoldLight},
    {"done_hongdan", Hex(0xd0302a), kGoldLight},
    {"done_cheongdan", Hex(0x2f62c8), kGoldLight},
    {"done_chodan", Hex(0xa8446a), kGoldLight},
    {"bright_", Hex(0xd08a10), kGoldLight},
};

bool StartsWith(const char* s, const char* prefix) {
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

void Cross(const Painter& p, Box b) {
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2, d = b.h * 0.36;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - d * 1.2, cy - d);
        cairo_line_to(cr, cx + d * 1.2, cy + d);
        cairo_move_to(cr, cx + d * 1.2, cy - d);
        cairo_line_to(cr, cx - d * 1.2, cy + d);
        if (pass == 0) {
            cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
            cairo_set_line_width(cr, 14);
        } else {
            cairo_set_source_rgba(cr, 0.85, 0.08, 0.08, 1);
            cairo_set_line_width(cr, 9);
        }
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

// Small plates: bak marks in warning red, set marks in their ribbon colours (gold-rimmed and
// starred once complete), bright banners in gold, and the red cross over a lost set.
void DrawGameEff2(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        Box b = CellBox(c);
        if (std::strcmp(c.name, "cross") == 0) {
            Cross(p, b);
            continue;
        }
        PlateLook look = kLooks[0];
        for (const PlateLook& l : kLooks) {
            if (StartsWith(c.name, l.prefix)) look = l;
        }
        bool done = StartsWith(c.name, "done_") || StartsWith(c.name, "bright_");
        Box plate = Inset(b, 4);
        // The glow ends just inside the cell, whose neighbours are cut right at its edges.
        if (done) p.SoftShadow(plate, 12, 2.5, WithAlpha(kGoldLight, 0.9));
        p.GradientPanel(plate, 12, Shade(look.base, 0.3), Shade(look.base, -0.35), look.edge,
                        done ? 3 : 2);
        p.TextCentered(Inset(plate, 5), c.text,
                       {Font::Round, 28, kWhite, Shade(look.base, -0.7), 2.5, kClear});
        if (done) {
            p.Star(b.x + 12, b.y + 11, 8, 3.5, 5, kGoldLight);
            p.Star(b.x + b.w - 12, b.y + b.h - 11, 7, 3, 5, kGoldLight);
        }
    }
}

}  // namespace assetgen
