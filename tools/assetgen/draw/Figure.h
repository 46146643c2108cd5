#pragma once
// The game's characters: round, friendly figures built from a few parameters, so the same
// figure can be drawn in every frame of an animation with only its pose changing.

#include "tools/assetgen/draw/Painter.h"

namespace assetgen {

enum class Mood { Happy, Cheer, Sad, Surprised, Wink, Smug };
enum class Arms { Down, Up, Wave, OnHips, Cover };
enum class Hat { None, Topknot, Gat, Ribbon, Bandana };

struct FigureLook {
    Rgba body;     // the jacket (jeogori) colour
    Rgba trim;     // collar and sleeve bands
    Rgba skin;
    Hat hat;
};

struct FigurePose {
    Mood mood;
    Arms arms;
    double lift;    // how far the figure is off the ground, in units of its height
    double squash;  // 1 normal, < 1 squashed flat, > 1 stretched up
    double tilt;    // lean in radians, positive to the right
};

class Figure {
public:
    Figure(const Painter& p, FigureLook look) : p_(p), look_(look) {}

    // Draws the figure standing in `b` (feet on its bottom edge, lifted by the pose).
    void Draw(Box b, const FigurePose& pose) const;

    // The figure's unit size in `b` and where its feet touch down: the head with the tallest
    // hat and a jump of up to 0.14 of the box stay inside it. A hand of the Wave pose, raised,
    // sits at (centre + 0.42 unit, ground - 0.88 unit) before the pose's tilt.
    static double Unit(Box b);
    static double Ground(Box b, double lift);

private:
    void Face(double cx, double cy, double r, Mood mood) const;

    const Painter& p_;
    FigureLook look_;
};

}  // namespace assetgen
