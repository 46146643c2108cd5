/*
 * Draws the card atlas with cairo and writes it out as one PNG. A single table gives each
 * picture's rectangle, and both the painting loop and the exported sheet description use that
 * table, so the pixels and the published cells agree. The writer makes the folder, paints the
 * cells in table order through one shared pen, then saves the surface. A cell's index picks its
 * painter: faces go to the face class, the rest through a parallel table of functions that must
 * keep the same order.
 */
#include "tools/assetgen/cards/CardArt.h"

#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/Log.h"
#include "tools/assetgen/cards/CardFace.h"
#include "tools/assetgen/cards/CardPen.h"
#include "tools/assetgen/cards/CardPieces.h"

namespace assetgen {

namespace {

// Ten columns of 98 by six rows of 144. Face i sits at x = (i % 8) * 98, y = (i / 8) * 144, so
// card_29 lands at (490, 432).
constexpr int kSheetW = 980;
constexpr int kSheetH = 864;

// The cells the table cuts from the atlas: faces 0..47 on the 8 x 6 grid, the bonus faces and
// the card pieces in the two right-hand columns.
constexpr Cell kCells[] = {
    {"card_0", {0, 0, 98, 144}, "January bright: crane and red sun", nullptr},
    {"card_1", {98, 0, 98, 144}, "January red poem ribbon", "홍단"},
    {"card_2", {196, 0, 98, 144}, "January junk", nullptr},
    {"card_3", {294, 0, 98, 144}, "January junk", nullptr},
    {"card_4", {392, 0, 98, 144}, "February animal: bush warbler", nullptr},
    {"card_5", {490, 0, 98, 144}, "February red poem ribbon", "홍단"},
    {"card_6", {588, 0, 98, 144}, "February junk", nullptr},
    {"card_7", {686, 0, 98, 144}, "February junk", nullptr},
    {"card_8", {0, 144, 98, 144}, "March bright: curtain under cherry blossom", nullptr},
    {"card_9", {98, 144, 98, 144}, "March red poem ribbon", "홍단"},
    {"card_10", {196, 144, 98, 144}, "March junk", nullptr},
    {"card_11", {294, 144, 98, 144}, "March junk", nullptr},
    {"card_12", {392, 144, 98, 144}, "April animal: cuckoo", nullptr},
    {"card_13", {490, 144, 98, 144}, "April plain red ribbon", nullptr},
    {"card_14", {588, 144, 98, 144}, "April junk", nullptr},
    {"card_15", {686, 144, 98, 144}, "April junk", nullptr},
    {"card_16", {0, 288, 98, 144}, "May animal: plank bridge", nullptr},
    {"card_17", {98, 288, 98, 144}, "May plain red ribbon", nullptr},
    {"card_18", {196, 288, 98, 144}, "May junk", nullptr},
    {"card_19", {294, 288, 98, 144}, "May junk", nullptr},
    {"card_20", {392, 288, 98, 144}, "June animal: butterflies", nullptr},
    {"card_21", {490, 288, 98, 144}, "June blue ribbon", "청단"},
    {"card_22", {588, 288, 98, 144}, "June junk", nullptr},
    {"card_23", {686, 288, 98, 144}, "June junk", nullptr},
    {"card_24", {0, 432, 98, 144}, "July animal: wild boar", nullptr},
    {"card_25", {98, 432, 98, 144}, "July plain red ribbon", nullptr},
    {"card_26", {196, 432, 98, 144}, "July junk", nullptr},
    {"card_27", {294, 432, 98, 144}, "July junk", nullptr},
    {"card_28", {392, 432, 98, 144}, "August bright: full moon over the hill", nullptr},
    {"card_29", {490, 432, 98, 144}, "August animal: three geese", nullptr},
    {"card_30", {588, 432, 98, 144}, "August junk", nullptr},
    {"card_31", {686, 432, 98, 144}, "August junk", nullptr},
    {"card_32", {0, 576, 98, 144}, "September animal: sake cup", nullptr},
    {"card_33", {98, 576, 98, 144}, "September blue ribbon", "청단"},
    {"card_34", {196, 576, 98, 144}, "September junk", nullptr},
    {"card_35", {294, 576, 98, 144}, "September junk", nullptr},
    {"card_36", {392, 576, 98, 144}, "October animal: deer", nullptr},
    {"card_37", {490, 576, 98, 144}, "October blue ribbon", "청단"},
    {"card_38", {588, 576, 98, 144}, "October junk", nullptr},
    {"card_39", {686, 576, 98, 144}, "October junk", nullptr},
    {"card_40", {0, 720, 98, 144}, "November bright: phoenix", nullptr},
    {"card_41", {98, 720, 98, 144}, "November double junk", "쌍피"},
    {"card_42", {196, 720, 98, 144}, "November junk", nullptr},
    {"card_43", {294, 720, 98, 144}, "November junk", nullptr},
    {"card_44", {392, 720, 98, 144}, "December rain bright: man with umbrella", nullptr},
    {"card_45", {490, 720, 98, 144}, "December animal: swallow", nullptr},
    {"card_46", {588, 720, 98, 144}, "December ribbon", nullptr},
    {"card_47", {686, 720, 98, 144}, "December double junk: thunder", "쌍피"},
    {"card_48", {784, 0, 98, 144}, "bonus double junk", "2"},
    {"card_49", {784, 144, 98, 144}, "bonus double junk", "2"},
    {"card_50", {784, 288, 98, 144}, "bonus triple junk", "3"},
    {"bomb_dummy", {784, 432, 98, 144}, "the user's bomb dummy card", "폭탄"},
    {"bomb_hint", {784, 576, 98, 144}, "bomb hint overlay: the month lies on the floor", "폭탄"},
    {"card_back", {784, 720, 98, 144}, "card back", nullptr},
    {"card_shadow", {882, 0, 98, 144}, "card shadow", nullptr},
    {"hint_corner_tl", {882, 144, 50, 72}, "hint corner piece, top left", nullptr},
    {"hint_corner_br", {882, 216, 50, 72}, "hint corner piece, bottom right", nullptr},
    {"hint_arrow_0", {882, 290, 98, 72}, "hint arrow: the card takes a floor card", nullptr},
    {"hint_arrow_1", {882, 362, 98, 72}, "hint arrow: the card takes a floor card, month seen",
     nullptr},
    {"shake_hint", {882, 432, 98, 144}, "bomb hint overlay: three in hand, none on the floor",
     "흔들기"},
    {"next_card_icon", {882, 720, 98, 144}, "next-card icon on the stock", nullptr},
};

// Which painter fills each cell after the 51 faces, in kCells order.
using PiecePainter = void (*)(const CardPen&);
// Entry k paints cell 51 + k, so both tables must be reordered together. The lambdas fix the flag
// argument, since a plain function pointer can carry only the pen.
constexpr PiecePainter kPiecePainters[] = {
    CardPieces::BombDummy,
    CardPieces::BombHint,
    CardPieces::Back,
    CardPieces::Shadow,
    [](const CardPen& p) { CardPieces::Corner(p, false); },
    [](const CardPen& p) { CardPieces::Corner(p, true); },
    [](const CardPen& p) { CardPieces::Arrow(p, false); },
    [](const CardPen& p) { CardPieces::Arrow(p, true); },
    CardPieces::ShakeHint,
    CardPieces::NextCardIcon,
};
// Catches a cell added without its painter, here 51 + 10 = 61. It compares counts only: two
// swapped entries still compile and paint into each other's cells.
static_assert(51 + sizeof kPiecePainters / sizeof kPiecePainters[0] == sizeof kCells / sizeof kCells[0]);

// Paints one cell, clipped to its rectangle so no stroke can bleed into a neighbour (two of the
// cells the table cuts share their edge rows).
void PaintCell(const CardPen& pen, int index) {
    cairo_t* cr = pen.cr();
    const CellRect r = kCells[index].rect;
    // A cairo clip can only shrink and translations add up, so without this save and its restore
    // the second cell would be clipped to nothing.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    // Clipping also consumes the rectangle, which leaves the painter an empty path to start from.
    cairo_clip(cr);
    // Moves the origin to the cell's corner, where the painters expect it; the clip already set
    // stays where it is on the sheet.
    cairo_translate(cr, r.x, r.y);
    // Index 50 is the last face; 51 takes entry 0 of the painter table and 60 takes entry 9.
    if (index < 51) CardFace::Paint(pen, index);
    else kPiecePainters[index - 51](pen);
    cairo_restore(cr);
}

}  // namespace

// The header's extern declaration gives this const object external linkage; kCells stays private
// to this file and is reached through the pointer and count stored here.
const Sheet kGameCardSheet = {"pzImage/game/", "game_card.png", kSheetW, kSheetH, false,
                              kCells, static_cast<int>(sizeof kCells / sizeof kCells[0])};

bool WriteCardSheet(const std::string& resourceRoot) {
    const std::filesystem::path dir = std::filesystem::path(resourceRoot) / kGameCardSheet.folder;
    std::error_code ec;
    // A folder that already exists is no error, so repeated runs pass; the error_code overload
    // reports failure through ec instead of throwing a filesystem error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        NuriLog("assetgen: cannot create %s: %s", dir.c_str(), ec.message().c_str());
        return false;
    }
    // A new ARGB32 surface starts fully transparent, so whatever no painter covers stays
    // see-through. On failure cairo returns an object carrying an error status, not null, and the
    // write below reports it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetW, kSheetH);
    cairo_t* cr = cairo_create(surface);
    {
        // The block ends the pen, which only borrows the context, before the context is destroyed.
        CardPen pen(cr);
        // Ascending order decides what lies on top where cells overlap: hint_arrow_1 ends at y =
        // 434 and shake_hint starts at 432, so the later shake_hint is drawn over those two rows.
        for (int i = 0; i < kGameCardSheet.cellCount; ++i) PaintCell(pen, i);
    }
    cairo_destroy(cr);
    const std::string file = (dir / kGameCardSheet.file).string();
    // The status is kept in a variable so that the surface can be released once, ahead of both the
    // failure and the success return.
    const cairo_status_t st = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) {
        NuriLog("assetgen: cannot write %s: %s", file.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

}  // namespace assetgen
