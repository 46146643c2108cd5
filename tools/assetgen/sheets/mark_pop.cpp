#include <algorithm>

#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// A medal: a scalloped rim, a coloured face and the word.
void Medal(const Painter& p, const Cell& c, Rgba face, Rgba rim) {
    Box b = CellBox(c);
    double cx = b.x + b.w / 2, cy = b.y + b.h / 2, r = std::min(b.w, b.h) / 2 - 6;
    p.Star(cx, cy, r + 4, r - 6, 18, rim);
    p.GradientPanel({cx - r + 8, cy - r + 8, 2 * r - 16, 2 * r - 16}, r - 8, Shade(face, 0.35),
                    Shade(face, -0.3), kWhite, 3);
    p.TextCentered({cx - r, cy - r, 2 * r, 2 * r}, c.text,
                   {Font::Myeongjo, r * 0.62, kWhite, Shade(face, -0.7), 3.5, Hex(0x000000, 0.4)});
}

// A wide seal-like banner for the two results that end a run of games.
void Banner(const Painter& p, const Cell& c, Rgba base, Rgba edge, bool festive) {
    Box b = CellBox(c);
    Box plate = {b.x + 20, b.y + 30, b.w - 40, b.h - 60};
    if (festive) {
        // Three gold stars over the plate and glints at its ends, all kept a few pixels inside
        // the cell: the marks above and the icon beside it are cut right at its edges.
        for (int k = -1; k <= 1; ++k) {
            p.Star(b.x + b.w / 2 + k * 46, b.y + (k == 0 ? 21 : 23), k == 0 ? 17 : 14,
                   k == 0 ? 7 : 6, 5, kGoldLight);
        }
        p.Glint(b.x + 22, b.y + b.h / 2, 18, Hex(0xfffbe0));
        p.Glint(b.x + b.w - 22, b.y + b.h / 2, 18, Hex(0xfffbe0));
    }
    p.SoftShadow(plate, 20, 5, Hex(0x000000, 0.5));
    p.GradientPanel(plate, 20, Shade(base, 0.3), Shade(base, -0.35), edge, 4);
    p.Panel(Inset(plate, 8), 13, kClear, WithAlpha(edge, 0.6), 1.5);
    p.TextCentered(Inset(plate, 8), c.text,
                   {Font::Myeongjo, 64, kWhite, Shade(base, -0.7), 4, Hex(0x000000, 0.4)});
}

}  // namespace

// Result marks (a gold medal for a win, a grey one for a loss, wide banners for the win that
// empties the opponent and the loss that empties the player) and the two dialog icons.
void DrawMarkPop(const Painter& p, const Sheet& sheet) {
    Medal(p, CellNamed(sheet, "won"), Hex(0xd8281e), kGold);
    Medal(p, CellNamed(sheet, "lost"), Hex(0x4a5a7a), Hex(0xa8b0c0));
    Banner(p, CellNamed(sheet, "cleared"), Hex(0xd8281e), kGoldLight, true);
    Banner(p, CellNamed(sheet, "broke"), Hex(0x4a4a52), Hex(0xa8a8b0), false);
    Box bye = Inset(CellBox(CellNamed(sheet, "icon_bye")), 8);
    p.GradientPanel(bye, bye.w / 2, kHanji, kHanjiShade, kGold, 3);
    Icons::Heart(p, bye.x + bye.w / 2, bye.y + bye.h / 2 + 8, 46);
    p.Glint(bye.x + bye.w - 24, bye.y + 24, 16, kGoldLight);
    Box warn = Inset(CellBox(CellNamed(sheet, "icon_warn")), 12);
    Icons::Warning(p, warn);
}

}  // namespace assetgen
