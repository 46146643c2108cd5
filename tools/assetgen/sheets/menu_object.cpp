#include <cstring>

#include "tools/assetgen/draw/Icons.h"
#include "tools/assetgen/manifest/menu.h"
#include "tools/assetgen/sheets/Sheets.h"

namespace assetgen {

namespace {

// The buttons hang a fifth over the screen edge (left column for the first two, right for the
// others), so each draws its plate towards the side that stays on screen.
struct MenuButton {
    const char* name;
    bool leftColumn;
    Rgba base;
};
// Button cells, their column on screen and plate colour.
constexpr MenuButton kButtons[] = {
    {"leaderboard", true, Hex(0xd89a18)}, {"free_charge", true, Hex(0x2f9a5a)},
    {"ad_removal", false, Hex(0x7a4ac8)}, {"more_games", false, Hex(0x2f7ac8)},
    {"options", false, Hex(0x6a6a7a)},
};

const MenuButtonFace& FaceOf(const char* name) {
    for (const MenuButtonFace& f : kMenuButtonFaces)
        if (std::strcmp(f.cell, name) == 0) return f;
    return kMenuButtonFaces[0];
}

// A box of the face, given inside the cell, on the sheet.
Box InCell(const Box& cell, const CellRect& r) { return {cell.x + r.x, cell.y + r.y, double(r.w), double(r.h)}; }

void Icon(const Painter& p, const char* name, Box b) {
    if (std::strcmp(name, "leaderboard") == 0) {
        Icons::Trophy(p, b);
    } else if (std::strcmp(name, "free_charge") == 0) {
        Icons::Coin(p, b.x + b.w * 0.38, b.y + b.h * 0.6, b.h * 0.32);
        Icons::Coin(p, b.x + b.w * 0.62, b.y + b.h * 0.42, b.h * 0.32);
    } else if (std::strcmp(name, "ad_removal") == 0) {
        Icons::NoAds(p, b);
    } else if (std::strcmp(name, "more_games") == 0) {
        Icons::Tiles(p, b);
    } else {
        Icons::Gear(p, b.x + b.w / 2, b.y + b.h / 2, b.h * 0.45, Hex(0xd8dce4));
    }
}

}  // namespace

// The five menu buttons (icon over word, on a glossy plate) and the small badges laid on them.
void DrawMenuObject(const Painter& p, const Sheet& sheet) {
    for (const MenuButton& mb : kButtons) {
        const Cell& c = CellNamed(sheet, mb.name);
        Box cell = CellBox(c);
        Box plate = mb.leftColumn ? Box{cell.x + 20, cell.y + 2, cell.w - 22, cell.h - 4}
                                  : Box{cell.x + 2, cell.y + 2, cell.w - 22, cell.h - 4};
        p.GlossyButton(plate, mb.base, "", false);
        const MenuButtonFace& face = FaceOf(mb.name);
        Icon(p, mb.name, InCell(cell, face.icon));
        p.TextCentered(InCell(cell, face.word), c.text, {Font::Round, 17, kWhite, Shade(mb.base, -0.6), 2, kClear});
    }
    Box adBadge = CellBox(CellNamed(sheet, "ad_badge"));
    p.Panel(Inset(adBadge, 1), 13, Hex(0x1a1a2a, 0.92), kGold, 1.5);
    const Cell& nb = CellNamed(sheet, "new_best");
    p.GradientPanel(Inset(CellBox(nb), 1), 13, Hex(0xff5a4a), Hex(0xc01a1a), kWhite, 1.5);
    p.TextCentered(Inset(CellBox(nb), 3), nb.text, {Font::Gothic, 15, kWhite, kClear, 0, kClear});
    const Cell& hot = CellNamed(sheet, "more_badge");
    p.GradientPanel(Inset(CellBox(hot), 1), 13, Hex(0xffb02a), Hex(0xe0601a), kWhite, 1.5);
    p.TextCentered(Inset(CellBox(hot), 3), hot.text, {Font::Gothic, 15, kWhite, kClear, 0, kClear});
}

}  // namespace assetgen
