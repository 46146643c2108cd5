#pragma once
// The Nanum faces the pictures are lettered with, opened straight from their files through
// FreeType so no font configuration of the build machine can change the result.

#include <cairo.h>

namespace assetgen {

enum class Font {
    Gothic,       // NanumGothic Bold: small labels, numbers
    Round,        // NanumSquareRound Bold: buttons, badges, friendly titles
    Myeongjo,     // NanumMyeongjo Bold: traditional banners and marks
    Count
};

class FontBook {
public:
    FontBook();
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The face for `font`; a missing file falls back to cairo's own sans face (and a log line)
    // so a picture is still drawn.
    cairo_font_face_t* Face(Font font) const { return faces_[static_cast<int>(font)]; }

private:
    cairo_font_face_t* faces_[static_cast<int>(Font::Count)];
};

}  // namespace assetgen
