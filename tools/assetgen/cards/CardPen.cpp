/*
 * Wraps a cairo context with the few drawing operations the card art needs: flat fills, outlines,
 * simple shapes and centred lettering. The shape methods only add to the context's current path,
 * and a fill or stroke call then paints and consumes it. The pen borrows the context but holds its
 * own references to the font faces, opened on construction and dropped on destruction.
 */
#include "tools/assetgen/cards/CardPen.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "base/Log.h"

namespace assetgen {

namespace {

// The font file behind each CardFont, in enum order.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf",
};

// Only the address of this key matters to cairo; its content is never read.
const cairo_user_data_key_t kFaceKey{};

// Opens a face whose FreeType face is released together with the cairo face.
cairo_font_face_t* OpenFace(FT_Library lib, const char* file) {
    FT_Face face = nullptr;
    // A null library is tested first, so FreeType is not called with it; either failure still
    // yields a usable face.
    if (lib == nullptr || FT_New_Face(lib, file, 0, &face) != 0) {
        NuriLog("assetgen: font %s missing, lettering falls back to sans", file);
        return cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL,
                                          CAIRO_FONT_WEIGHT_BOLD);
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo does not take ownership of the FreeType face, and may hold its own face after the pen
    // lets go. Tying the release to the cairo face keeps it from being freed too early.
    cairo_font_face_set_user_data(cf, &kFaceKey, face,
                                  [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return cf;
}

// A failed start is remembered as null, so it is logged once and not retried.
FT_Library Library() {
    // One library for the process: cairo may keep faces cached past any one pen.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            NuriLog("assetgen: FreeType failed to start");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

}  // namespace

CardPen::CardPen(cairo_t* cr) : cr_(cr) {
    for (int i = 0; i < static_cast<int>(CardFont::Count); ++i) faces_[i] = OpenFace(Library(), kFontFiles[i]);
}

CardPen::~CardPen() {
    for (cairo_font_face_t* f : faces_) cairo_font_face_destroy(f);
}

void CardPen::Colour(Rgb c, double alpha) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha); }

// The fill must preserve the path, or the stroke would have nothing to outline.
void CardPen::FillLine(Rgb fill, double line) const {
    Colour(fill);
    cairo_fill_preserve(cr_);
    Stroke(ink::kBlack, line);
}

void CardPen::Fill(Rgb fill, double alpha) const {
    Colour(fill, alpha);
    cairo_fill(cr_);
}

// The width is in user units, so it grows with any scale in force.
void CardPen::Stroke(Rgb c, double line) const {
    Colour(c);
    cairo_set_line_width(cr_, line);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
}

// The new sub-path stops cairo from joining the current point, such as the one left after Text, to
// the arc's start.
void CardPen::Circle(double cx, double cy, double r) const {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

// Cairo draws the straight sides itself by joining each arc to the next; r should not exceed half
// of w or h.
void CardPen::RoundRect(double x, double y, double w, double h, double r) const {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

// Centres the inked box, not the advance width: with width 10 and x_bearing 1, the origin goes to
// cx - 6 and the ink spans cx - 5 to cx + 5.
void CardPen::Text(const char* utf8, double cx, double cy, double size, Rgb c,
                   CardFont font) const {
    cairo_save(cr_);
    cairo_set_font_face(cr_, faces_[static_cast<int>(font)]);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, utf8, &ext);
    cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    Colour(c);
    cairo_show_text(cr_, utf8);
    cairo_restore(cr_);
}

// `top` is the centre of the first syllable, not its upper edge: top -19 and step 18 give centres
// -19, -1 and 17.
void CardPen::TextColumn(const char* const* syllables, int count, double cx, double top,
                         double size, double step, Rgb c, CardFont font) const {
    for (int i = 0; i < count; ++i) Text(syllables[i], cx, top + step * i, size, c, font);
}

}  // namespace assetgen
