#pragma once
// The pen the card art draws with: flat fills with a dark outline, the way printed hwatu look,
// and Korean or Hanja lettering from the Nanum faces opened straight from their files so no
// font configuration of the build machine can change a pixel.

#include <cairo.h>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

// The card palette: the few strong inks of a printed hwatu deck.
namespace ink {
constexpr Rgb kBacking{0.50, 0.08, 0.06};   // deep red-brown of the card's back and edge
constexpr Rgb kPaper{0.97, 0.94, 0.85};     // the light face
constexpr Rgb kRed{0.83, 0.13, 0.10};
constexpr Rgb kDeepRed{0.60, 0.07, 0.06};
constexpr Rgb kBlack{0.09, 0.08, 0.08};
constexpr Rgb kGreen{0.15, 0.55, 0.24};
constexpr Rgb kDarkGreen{0.07, 0.32, 0.16};
constexpr Rgb kYellow{0.97, 0.78, 0.12};
constexpr Rgb kOchre{0.80, 0.55, 0.16};
constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kPink{0.98, 0.66, 0.74};
constexpr Rgb kPurple{0.42, 0.20, 0.56};
constexpr Rgb kBlue{0.13, 0.30, 0.68};
constexpr Rgb kBrown{0.45, 0.26, 0.12};
constexpr Rgb kGrey{0.55, 0.55, 0.58};
}  // namespace ink

enum class CardFont {
    Gothic,    // NanumGothic Bold: numbers, badges, the 光 mark
    Myeongjo,  // NanumMyeongjo Bold: the writing on the poem ribbons
    Count
};

class CardPen {
public:
    explicit CardPen(cairo_t* cr);
    ~CardPen();
    CardPen(const CardPen&) = delete;
    CardPen& operator=(const CardPen&) = delete;

    cairo_t* cr() const { return cr_; }

    void Colour(Rgb c, double alpha = 1.0) const;
    // Fills the current path flat and outlines it in black; the path is consumed.
    void FillLine(Rgb fill, double line = 1.2) const;
    void Fill(Rgb fill, double alpha = 1.0) const;
    void Stroke(Rgb c, double line) const;

    void Circle(double cx, double cy, double r) const;
    void RoundRect(double x, double y, double w, double h, double r) const;

    // Draws text centred on (cx, cy). A missing font falls back to cairo's own sans face.
    void Text(const char* utf8, double cx, double cy, double size, Rgb c,
              CardFont font = CardFont::Gothic) const;
    // Text down a column, one syllable under the other, as the ribbons are written.
    void TextColumn(const char* const* syllables, int count, double cx, double top, double size,
                    double step, Rgb c, CardFont font) const;

private:
    cairo_t* cr_;
    cairo_font_face_t* faces_[static_cast<int>(CardFont::Count)];
};

}  // namespace assetgen
