#include "engine/DirtyRegion.h"

#include <algorithm>
#include <cstring>

namespace eng {

bool DrawItem::sameLook(const DrawItem& o) const {
    return textureId == o.textureId && texture == o.texture && color == o.color && clip == o.clip &&
           std::memcmp(xy, o.xy, sizeof xy) == 0 && std::memcmp(uv, o.uv, sizeof uv) == 0;
}

namespace {

// Above this many cells the common-subsequence table costs more than a whole redraw saves.
constexpr size_t kLargestTable = 1 << 16;
// More separate rectangles than this are drawn as their common bounds: each one is a pass over
// the frame's items.
constexpr size_t kMostRects = 24;

}  // namespace

void DirtyRegion::setWhole(int width, int height) {
    surface_ = PixelRect{0, 0, width, height};
    rects_.assign(1, surface_);
    whole_ = true;
}

void DirtyRegion::mark(const PixelRect& r) {
    const PixelRect in = r.intersection(surface_);
    if (!in.empty()) rects_.push_back(in);
}

void DirtyRegion::compare(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after, int width,
                          int height) {
    surface_ = PixelRect{0, 0, width, height};
    rects_.clear();
    whole_ = false;
    // What both frames begin and end with is shared; only the middle needs matching.
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].sameLook(after[head])) ++head;
    size_t tailB = before.size(), tailA = after.size();
    while (tailB > head && tailA > head && before[tailB - 1].sameLook(after[tailA - 1])) {
        --tailB;
        --tailA;
    }
    const size_t nb = tailB - head, na = tailA - head;
    if (nb == 0 && na == 0) return;
    if ((nb + 1) * (na + 1) > kLargestTable) {
        setWhole(width, height);
        return;
    }
    // The longest run of items both middles share in order (the classic table, filled from
    // the end so that the walk below reads it forwards).
    std::vector<uint16_t> table((nb + 1) * (na + 1), 0);
    auto at = [&](size_t i, size_t j) -> uint16_t& { return table[i * (na + 1) + j]; };
    for (size_t i = nb; i-- > 0;)
        for (size_t j = na; j-- > 0;)
            at(i, j) = before[head + i].sameLook(after[head + j]) ? uint16_t(at(i + 1, j + 1) + 1)
                                                                   : std::max(at(i + 1, j), at(i, j + 1));
    size_t i = 0, j = 0;
    while (i < nb && j < na) {
        if (before[head + i].sameLook(after[head + j])) {
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            mark(before[head + i++].bounds);
        } else {
            mark(after[head + j++].bounds);
        }
    }
    for (; i < nb; ++i) mark(before[head + i].bounds);
    for (; j < na; ++j) mark(after[head + j].bounds);
    merge();
    long long area = 0;
    for (const PixelRect& r : rects_) area += r.area();
    if (double(area) > kWholeShare * double(surface_.area())) setWhole(width, height);
}

void DirtyRegion::merge() {
    // Overlapping rectangles become their bounds until none overlap; a clipped pass per
    // rectangle then never draws a pixel twice.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t a = 0; a < rects_.size() && !merged; ++a)
            for (size_t b = a + 1; b < rects_.size(); ++b) {
                if (!rects_[a].intersects(rects_[b])) continue;
                rects_[a] = rects_[a].unite(rects_[b]);
                rects_.erase(rects_.begin() + std::ptrdiff_t(b));
                merged = true;
                break;
            }
    }
    if (rects_.size() > kMostRects) {
        PixelRect all;
        for (const PixelRect& r : rects_) all = all.unite(r);
        rects_.assign(1, all);
    }
}

}  // namespace eng
