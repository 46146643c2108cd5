#include <cstring>

#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// Button colours by what the button does, matched on the cell name after "btn_<n>_".
struct ButtonLook {
    const char* role;
    Rgba base;
    bool video;  // carries the watch-a-video mark
};
// Roles and their colours: go is hot, stop cool, agreeing green, declining grey.
constexpr ButtonLook kLooks[] = {
    {"go_", Hex(0xe0482a), false},        {"play_on", Hex(0xe0482a), false},
    {"animal", Hex(0x2f8a5a), false},     {"double_pi", Hex(0xc87a18), false},
    {"ok", Hex(0x2f9a5a), false},         {"stop", Hex(0x2f6ac8), false},
    {"quit", Hex(0xb8302a), false},       {"review", Hex(0xd0a020), false},
    {"cancel", Hex(0x6a7a8a), false},     {"continue", Hex(0x2f9a5a), false},
    {"close", Hex(0x6a7a8a), false},      {"watch", Hex(0x7a4ac8), true},
    {"leave", Hex(0x8a5a30), false},      {"new_opponent", Hex(0x2f8aa8), false},
    {"next_card", Hex(0x7a4ac8), true},   {"double_video", Hex(0xd89a18), true},
    {"double", Hex(0xd89a18), true},
};

const ButtonLook& LookOf(const char* name) {
    const char* role = std::strchr(name + 4, '_');
    role = role ? role + 1 : name;
    for (const ButtonLook& l : kLooks) {
        if (std::strncmp(role, l.role, std::strlen(l.role)) == 0) return l;
    }
    return kLooks[4];
}

}  // namespace

// The popup buttons: glossy, coloured by what they do, the word painted on; the video rewards
// carry a small play mark at the left.
void DrawBtn1(const Painter& p, const Sheet& sheet) {
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        const ButtonLook& look = LookOf(c.name);
        Box b = Inset(CellBox(c), 3);
        if (!look.video) {
            p.GlossyButton(b, look.base, c.text, false);
            continue;
        }
        p.GlossyButton(b, look.base, "", false);
        Icons::Video(p, {b.x + 10, b.y + b.h / 2 - 12, 30, 24});
        p.TextCentered({b.x + 40, b.y, b.w - 46, b.h}, c.text,
                       {Font::Round, 24, kWhite, Shade(look.base, -0.6), 2.5, Hex(0x000000, 0.35)});
        // The result popup's offer sparkles, so it stands out beside the plain next button.
        if (std::strstr(c.name, "double_video")) p.Glint(b.x + b.w - 12, b.y + 10, 12, kWhite);
    }
}

}  // namespace assetgen
