#include <cstring>
#include <string>

#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// An on/off switch: a pill with its knob at the right (on, green) or left (off, grey). A
// two-line text ("카드 속도\n보통") puts its caption small above the state.
void Switch(const Painter& p, const Cell& c, bool on, Rgba offBase = Hex(0x7a7a7a)) {
    Box b = Inset(CellBox(c), 3);
    Rgba base = on ? Hex(0x2f9a5a) : offBase;
    p.SoftShadow(b, b.h / 2, 2, Hex(0x000000, 0.45));
    p.GradientPanel(b, b.h / 2, Shade(base, 0.25), Shade(base, -0.3), Shade(base, -0.6), 2.5);
    double r = b.h / 2 - 5;
    double kx = on ? b.x + b.w - 5 - r : b.x + 5 + r;
    p.GradientPanel({kx - r, b.y + 5, 2 * r, 2 * r}, r, kWhite, Hex(0xd0d0d0), Hex(0x606060), 1.5);
    Box text = on ? Box{b.x + 8, b.y, b.w - 2 * r - 20, b.h} : Box{b.x + 2 * r + 12, b.y, b.w - 2 * r - 20, b.h};
    const TextStyle style{Font::Round, 20, kWhite, Shade(base, -0.6), 2, kClear};
    const char* newline = std::strchr(c.text, '\n');
    if (newline == nullptr) {
        p.TextCentered(text, c.text, style);
        return;
    }
    const std::string caption(c.text, newline);
    TextStyle small = style;
    small.size = 15;
    small.outlineWidth = 1.5;
    p.TextCentered({text.x, text.y + 8, text.w, text.h / 2 - 6}, caption.c_str(), small);
    p.TextCentered({text.x, text.y + text.h / 2, text.w, text.h / 2 - 6}, newline + 1, style);
}

}  // namespace

// The options sheet: the music and effect switches in both states, and two plain buttons.
void DrawBtn0(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        if (std::strstr(c.name, "_on") || std::strstr(c.name, "_normal")) {
            Switch(p, c, true);
        } else if (std::strstr(c.name, "_off")) {
            Switch(p, c, false);
        } else if (std::strstr(c.name, "_slow")) {
            // Slow cards are a choice, not a feature switched off: blue rather than grey.
            Switch(p, c, false, Hex(0x3a6ab0));
        } else {
            p.GlossyButton(Inset(CellBox(c), 3), Hex(0x8a5a30), c.text, false);
        }
    }
}

}  // namespace assetgen
