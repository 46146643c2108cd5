#pragma once
// The drawing toolkit every sheet shares, so the whole game has one look: panels with borders,
// gradients, glossy buttons, Korean lettering, traditional patterns and soft shadows.
// Coordinates are sheet pixels; every call leaves the cairo state as it found it.

#include <cairo.h>

#include "tools/assetgen/draw/FontBook.h"
#include "tools/assetgen/draw/Rgba.h"

namespace assetgen {

struct Box {
    double x, y, w, h;
};

// Outline and shadow of lettering; width 0 leaves it out.
struct TextStyle {
    Font font;
    double size;
    Rgba color;
    Rgba outline;
    double outlineWidth;
    Rgba shadow;  // drawn offset down-right by size/16; alpha 0 leaves it out
};

class Painter {
public:
    Painter(cairo_t* cr, const FontBook& fonts) : cr_(cr), fonts_(fonts) {}

    cairo_t* cr() const { return cr_; }
    const FontBook& fonts() const { return fonts_; }

    // Adds a rounded rectangle to the current path.
    void RoundedPath(Box b, double radius) const;

    // A flat or vertically shaded panel with a border (borderWidth 0: none).
    void Panel(Box b, double radius, Rgba fill, Rgba border, double borderWidth) const;
    void GradientPanel(Box b, double radius, Rgba top, Rgba bottom, Rgba border,
                       double borderWidth) const;

    // A soft shadow under a rounded box: stacked translucent outlines growing by `spread`.
    void SoftShadow(Box b, double radius, double spread, Rgba color) const;

    // A glossy button: shaded body, light top gloss, dark rim, the word centred on it.
    // `pressed` draws the same button pushed in (darker, gloss lowered).
    void GlossyButton(Box b, Rgba base, const char* word, bool pressed) const;
    // The same body greyed out, for a button that cannot be pressed.
    void DisabledButton(Box b, const char* word) const;

    // Korean text centred in `b`, shrunk to fit its width when too long.
    void TextCentered(Box b, const char* utf8, const TextStyle& style) const;
    // Text whose left edge starts at x, baseline-centred vertically in `b`.
    void TextLeft(Box b, const char* utf8, const TextStyle& style) const;

    // A dancheong-style band along the inside of `b`: rows of green, red and blue blocks
    // with lotus-like rounded tips, `band` pixels thick.
    void DancheongBorder(Box b, double band) const;
    // A cloud motif (overlapping round lobes with a curl), centred at (cx, cy), `s` wide.
    void Cloud(double cx, double cy, double s, Rgba fill, Rgba line) const;
    // The taegeuk: red over blue, swirled, radius r.
    void Taegeuk(double cx, double cy, double r) const;
    // A repeating lattice of small diamonds over `b` (window-lattice feel), for fills.
    void LatticeFill(Box b, double step, Rgba line) const;
    // Felt with a fine deterministic grain and a soft vignette, filling `b`.
    void Felt(Box b, Rgba base, unsigned seed) const;
    // A five-pointed star, for marks and sparkles.
    void Star(double cx, double cy, double outer, double inner, int points, Rgba fill) const;
    // A four-point glint (long thin rays), for shines and sparks.
    void Glint(double cx, double cy, double r, Rgba color) const;

private:
    cairo_t* cr_;
    const FontBook& fonts_;
};

}  // namespace assetgen
