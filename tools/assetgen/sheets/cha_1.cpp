/*
 * Paints two frames whose lean, lift and card tilt all follow the frame index, so the pair sways
 * together.
 */
#include "tools/assetgen/draw/Figure.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

// The menu character: two friends holding a card up between them, swaying to and fro.
void DrawCha1(const Painter& p, const Sheet& sheet) {
    Figure left(p, {Hex(0x2f9a6a), kRed, Hex(0xffe2c8), Hat::Bandana});
    Figure right(p, {Hex(0xc8327a), kGold, Hex(0xffe0c4), Hat::Ribbon});
    cairo_t* cr = p.cr();
    for (int f = 0; f < 2; ++f) {
        Box b = CellBox(sheet.cells[f]);
        double sway = f == 0 ? -0.08 : 0.08;
        // The friends take turns with the 0.05 in the third pose value: right has it in frame 0,
        // left in frame 1.
        left.Draw({b.x + 36, b.y + 2, 72, b.h - 4},
                  {f == 0 ? Mood::Happy : Mood::Cheer, Arms::Wave, f * 0.05, 1.0, sway});
        right.Draw({b.x + 148, b.y + 2, 72, b.h - 4},
                   {f == 0 ? Mood::Cheer : Mood::Wink, Arms::Up, (1 - f) * 0.05, 1.0, sway});
        cairo_save(cr);
        // x + 128 is midway between the figures' centres, 72 and 184. Moving the origin there
        // first makes the card turn about its own middle.
        cairo_translate(cr, b.x + 128, b.y + 34 + f * 4);
        cairo_rotate(cr, sway * 2);
        Box card = {-16, -24, 32, 48};
        p.GradientPanel(card, 4, Hex(0xb8282a), Hex(0x6a1014), kGold, 2);
        p.Cloud(0, 0, 20, WithAlpha(kGoldLight, 0.7), kGold);
        cairo_restore(cr);
    }
}

}  // namespace assetgen
