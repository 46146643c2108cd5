#include "tools/assetgen/draw/FontBook.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "base/Log.h"

namespace assetgen {

namespace {

// The font file behind each Font, in enum order.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
    "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf",
};
static_assert(sizeof(kFontFiles) / sizeof(kFontFiles[0]) == static_cast<int>(Font::Count));

// cairo keeps a face in its caches after the last reference is dropped, so the FreeType face
// (and its own library, so threads never share one) is freed only when cairo lets go.
struct FtHolder {
    FT_Library library;
    FT_Face face;
};
const cairo_user_data_key_t kHolderKey = {};

void FreeHolder(void* p) {
    auto* h = static_cast<FtHolder*>(p);
    FT_Done_Face(h->face);
    FT_Done_FreeType(h->library);
    delete h;
}

cairo_font_face_t* OpenFace(const char* file) {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, file, 0, &face) == 0) {
        cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
        auto* holder = new FtHolder{lib, face};
        if (cairo_font_face_set_user_data(cf, &kHolderKey, holder, FreeHolder) ==
            CAIRO_STATUS_SUCCESS) {
            return cf;
        }
        cairo_font_face_destroy(cf);
        FreeHolder(holder);
    } else if (lib) {
        FT_Done_FreeType(lib);
    }
    NuriLog("assetgen: font %s missing; using cairo's sans face", file);
    return cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      CAIRO_FONT_WEIGHT_BOLD);
}

}  // namespace

FontBook::FontBook() : faces_{} {
    for (int i = 0; i < static_cast<int>(Font::Count); ++i) faces_[i] = OpenFace(kFontFiles[i]);
}

FontBook::~FontBook() {
    for (cairo_font_face_t* f : faces_) cairo_font_face_destroy(f);
}

}  // namespace assetgen
