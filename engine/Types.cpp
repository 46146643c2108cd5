/*
 * Inverts affine maps and finds the bounding boxes of transformed rectangles.
 */
#include "engine/Types.h"

#include <algorithm>

namespace eng {

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the all-zero result sends every point to (0,
    // 0).
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect transformRect(const Rect& r, const Affine& t) {
    const Vec2 p[4] = {t.apply({r.getMinX(), r.getMinY()}), t.apply({r.getMaxX(), r.getMinY()}),
                       t.apply({r.getMaxX(), r.getMaxY()}), t.apply({r.getMinX(), r.getMaxY()})};
    // A turn can make any corner the extreme one: a counterclockwise quarter turn takes (0, 0, 2,
    // 1) to (-1, 0, 1, 2).
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace eng
