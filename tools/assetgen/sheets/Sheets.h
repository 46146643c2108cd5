#pragma once
// The drawing function of each sheet, one source file per sheet named after its file, and the
// small helpers they share.

#include <cstring>

#include "tools/assetgen/draw/Painter.h"
#include "tools/assetgen/draw/Palette.h"
#include "tools/assetgen/manifest/Cell.h"

namespace assetgen {

inline Box CellBox(const Cell& c) {
    return {static_cast<double>(c.rect.x), static_cast<double>(c.rect.y),
            static_cast<double>(c.rect.w), static_cast<double>(c.rect.h)};
}

inline Box Inset(Box b, double d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

inline Box SheetBox(const Sheet& s) {
    return {0, 0, static_cast<double>(s.width), static_cast<double>(s.height)};
}

// The cell called `name`; the first cell when there is none (a drawing bug, caught by the
// asset tests because the named cell would stay blank).
inline const Cell& CellNamed(const Sheet& s, const char* name) {
    for (int i = 0; i < s.cellCount; ++i) {
        if (std::strcmp(s.cells[i].name, name) == 0) return s.cells[i];
    }
    return s.cells[0];
}

// Parts several sheets share (SheetParts.cpp).
// A popup body: soft shadow, carved wood frame, a dancheong band and a dark lacquer field.
void PopupBody(const Painter& p, Box b, Rgba field);
// The words of a button cell on a glossy button whose colour follows what it does.
void ButtonCell(const Painter& p, const Cell& c, Rgba base);

void DrawGameBg(const Painter& p, const Sheet& sheet);
void DrawGameProfile(const Painter& p, const Sheet& sheet);
void DrawTurn(const Painter& p, const Sheet& sheet);
void DrawBtnDetail(const Painter& p, const Sheet& sheet);
void DrawMarkFirst(const Painter& p, const Sheet& sheet);
void DrawNumBox(const Painter& p, const Sheet& sheet);
void DrawGameTopBack(const Painter& p, const Sheet& sheet);
void DrawPopDetail(const Painter& p, const Sheet& sheet);
void DrawGameEff0(const Painter& p, const Sheet& sheet);
void DrawGameEff1(const Painter& p, const Sheet& sheet);
void DrawGameEff2(const Painter& p, const Sheet& sheet);
void DrawGameEff3(const Painter& p, const Sheet& sheet);
void DrawGameEffHit(const Painter& p, const Sheet& sheet);
void DrawGameEffHitAni(const Painter& p, const Sheet& sheet);
void DrawGameEffEmpty(const Painter& p, const Sheet& sheet);
void DrawEffCha0(const Painter& p, const Sheet& sheet);
void DrawEffCha1(const Painter& p, const Sheet& sheet);
void DrawEffCha2(const Painter& p, const Sheet& sheet);
void DrawEffCha3(const Painter& p, const Sheet& sheet);
void DrawEffCha4(const Painter& p, const Sheet& sheet);
void DrawEffCha5(const Painter& p, const Sheet& sheet);
void DrawEffCha6(const Painter& p, const Sheet& sheet);
void DrawMainBg(const Painter& p, const Sheet& sheet);
void DrawTitleBg(const Painter& p, const Sheet& sheet);
void DrawTitleLogo(const Painter& p, const Sheet& sheet);
void DrawMeteor(const Painter& p, const Sheet& sheet);
void DrawShine(const Painter& p, const Sheet& sheet);
void DrawBgTop(const Painter& p, const Sheet& sheet);
void DrawBgBottom(const Painter& p, const Sheet& sheet);
void DrawMenuObject(const Painter& p, const Sheet& sheet);
void DrawChannel(const Painter& p, const Sheet& sheet);
void DrawCha0(const Painter& p, const Sheet& sheet);
void DrawCha1(const Painter& p, const Sheet& sheet);
void DrawGameObject(const Painter& p, const Sheet& sheet);
void DrawMarkPop(const Painter& p, const Sheet& sheet);
void DrawMPopBack(const Painter& p, const Sheet& sheet);
void DrawMPopBack1(const Painter& p, const Sheet& sheet);
void DrawMPopBack2(const Painter& p, const Sheet& sheet);
void DrawNotiPopBack(const Painter& p, const Sheet& sheet);
void DrawSPopBack(const Painter& p, const Sheet& sheet);
void DrawPopTitle(const Painter& p, const Sheet& sheet);
void DrawBtn1(const Painter& p, const Sheet& sheet);
void DrawBtn0(const Painter& p, const Sheet& sheet);
void DrawToday(const Painter& p, const Sheet& sheet);
void DrawBPopBack(const Painter& p, const Sheet& sheet);
void DrawToast(const Painter& p, const Sheet& sheet);
void DrawChart(const Painter& p, const Sheet& sheet);

}  // namespace assetgen
