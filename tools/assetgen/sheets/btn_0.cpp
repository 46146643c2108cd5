#include <cstring>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// An on/off switch: a pill with its knob at the right (on, green) or left (off, grey).
void Switch(const Painter& p, const Cell& c, bool on) {
    Box b = Inset(CellBox(c), 3);
    Rgba base = on ? Hex(0x2f9a5a) : Hex(0x7a7a7a);
    p.SoftShadow(b, b.h / 2, 2, Hex(0x000000, 0.45));
    p.GradientPanel(b, b.h / 2, Shade(base, 0.25), Shade(base, -0.3), Shade(base, -0.6), 2.5);
    double r = b.h / 2 - 5;
    double kx = on ? b.x + b.w - 5 - r : b.x + 5 + r;
    p.GradientPanel({kx - r, b.y + 5, 2 * r, 2 * r}, r, kWhite, Hex(0xd0d0d0), Hex(0x606060), 1.5);
    Box text = on ? Box{b.x + 8, b.y, b.w - 2 * r - 20, b.h} : Box{b.x + 2 * r + 12, b.y, b.w - 2 * r - 20, b.h};
    p.TextCentered(text, c.text, {Font::Round, 20, kWhite, Shade(base, -0.6), 2, kClear});
}

}  // namespace

// The options sheet: the music and effect switches in both states, and two plain buttons.
void DrawBtn0(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        if (std::strstr(c.name, "_on")) {
            Switch(p, c, true);
        } else if (std::strstr(c.name, "_off")) {
            Switch(p, c, false);
        } else {
            p.GlossyButton(Inset(CellBox(c), 3), Hex(0x8a5a30), c.text, false);
        }
    }
}

}  // namespace assetgen
