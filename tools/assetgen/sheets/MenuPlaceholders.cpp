/*
 * Draws the menu sheets by walking the cell table of the sheet passed in, so positions and words
 * come from the manifest and none are set here. Each sheet has its own function with the same
 * signature, so one can get real art without touching the others.
 */
#include "tools/assetgen/sheets/Sheets.h"

// Plain stand-ins for the menu sheets not drawn yet: each cell a hanji panel with its word,
// so the game has every picture it cuts from the first build on.

namespace assetgen {

namespace {

void Placeholder(const Painter& p, const Sheet& sheet) {
    // The panels are inset and leave edges bare, so an opaque sheet is covered completely first.
    if (sheet.opaque) p.Felt(SheetBox(sheet), kWood, 3);
    for (int i = 0; i < sheet.cellCount; ++i) {
        const Cell& c = sheet.cells[i];
        // The inset keeps a thin gap between cells that touch in the sheet.
        Box b = Inset(CellBox(c), 1);
        p.GradientPanel(b, 8, kHanji, kHanjiShade, kWoodDark, 2);
        // Letter size follows the cell height: a 76 pixel button gets letters of about 30. Cells
        // with a null word stay blank.
        if (c.text) p.TextCentered(Inset(b, 4), c.text, {Font::Round, b.h * 0.4, kInk, kClear, 0, kClear});
    }
}

}  // namespace

void DrawMainBg(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawTitleBg(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawTitleLogo(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawMeteor(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawShine(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawBgTop(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawBgBottom(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawMenuObject(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
// Grades 0 to 6 have no word and come out alike; the locked card shows its own.
void DrawChannel(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
// The frames are equal in size and wordless, so stepping through them shows no movement.
void DrawCha0(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawCha1(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawGameObject(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawMarkPop(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawMPopBack(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
// Gives the same picture as DrawMPopBack, since both tables hold one blank cell of equal size.
void DrawMPopBack1(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawNotiPopBack(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawSPopBack(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawPopTitle(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawBtn1(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawBtn0(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawToday(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawBPopBack(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawToast(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }
void DrawChart(const Painter& p, const Sheet& sheet) { Placeholder(p, sheet); }

}  // namespace assetgen
