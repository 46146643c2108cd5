#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// A day of the board: a hanji card with the day on a red ribbon and its reward below; days 3,
// 5 and 7 (the lucky ones) carry a lottery ticket instead of coins.
void DayCell(const Painter& p, const Cell& c, int day) {
    Box b = Inset(CellBox(c), 5);
    bool lucky = day == 3 || day == 5 || day == 7;
    p.SoftShadow(b, 12, 3, Hex(0x000000, 0.45));
    p.GradientPanel(b, 12, kHanji, kHanjiShade, lucky ? kGold : kWood, 3);
    p.GradientPanel({b.x + 8, b.y + 8, b.w - 16, 34}, 10, kRed, kDeepRed, kGold, 1.5);
    p.TextCentered({b.x + 8, b.y + 8, b.w - 16, 34}, c.text,
                   {Font::Round, 22, kWhite, Hex(0x4a0808), 2, kClear});
    double cx = b.x + b.w / 2, cy = b.y + b.h * 0.62;
    if (lucky) {
        Box ticket = {cx - 40, cy - 24, 80, 48};
        p.GradientPanel(ticket, 6, kGoldLight, kGold, Hex(0x8a5a10), 2);
        p.TextCentered(ticket, "복권", {Font::Round, 22, Hex(0x8a1a10), kClear, 0, kClear});
        p.Glint(ticket.x + ticket.w - 6, ticket.y + 4, 12, kWhite);
    } else {
        int coins = (day + 1) / 2 + 1;
        for (int i = 0; i < coins; ++i) {
            Icons::Coin(p, cx - (coins - 1) * 9 + i * 18, cy - (i % 2) * 6, 16);
        }
    }
}

}  // namespace

// The attendance board's pieces: six day cards and the wide seventh, the red seal stamp, the
// glowing frames that mark today, and the close mark.
void DrawToday(const Painter& p, const Sheet& sheet) {
    for (int d = 1; d <= 7; ++d) {
        char name[8];
        std::snprintf(name, sizeof name, "day_%d", d);
        DayCell(p, CellNamed(sheet, name), d);
    }
    const Cell& stamp = CellNamed(sheet, "stamp");
    Box s = Inset(CellBox(stamp), 6);
    cairo_t* cr = p.cr();
    cairo_save(cr);
    cairo_translate(cr, s.x + s.w / 2, s.y + s.h / 2);
    cairo_rotate(cr, -0.18);
    Box seal = {-s.w / 2 + 4, -s.h / 2 + 2, s.w - 8, s.h - 4};
    p.Panel(seal, 14, Hex(0xd82a2a, 0.85), Hex(0xb01010), 4);
    p.Panel(Inset(seal, 6), 9, kClear, Hex(0xfff0f0, 0.8), 2);
    p.TextCentered(seal, stamp.text, {Font::Myeongjo, 36, Hex(0xfff4f0), Hex(0x8a0808), 1.5, kClear});
    cairo_restore(cr);
    for (const char* frame : {"frame", "frame_7"}) {
        Box f = CellBox(CellNamed(sheet, frame));
        // The glow and the glints end short of the frame's edges: the day cards and the
        // stamp are cut right beside them.
        for (int i = 0; i < 4; ++i) {
            p.Panel(Inset(f, 2 + i * 1.5), 14, kClear, WithAlpha(kGoldLight, 0.25 + i * 0.12), 2.2);
        }
        p.Panel(Inset(f, 6.5), 11, kClear, kYellow, 3);
        p.Glint(f.x + 13, f.y + 13, 11, kWhite);
        p.Glint(f.x + f.w - 12, f.y + f.h - 12, 10, kWhite);
    }
    Icons::CloseMark(p, CellBox(CellNamed(sheet, "close")));
}

}  // namespace assetgen
