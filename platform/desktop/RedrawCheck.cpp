/*
 * Draws the director's scene onto a kept canvas and compares the frame read back from it with the
 * same frame read back whole, pixel by pixel. Each call adds to running totals, and those totals
 * decide both the closing summary and whether the check failed.
 */
#include "platform/desktop/RedrawCheck.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/View.h"

void RedrawCheck::frame(double now)
{
    eng::Director* director = eng::Director::getInstance();
    eng::View* view = director->getView();
    // Without a kept canvas nothing is drawn or counted, so such frames leave the summary's totals
    // alone.
    if (view == nullptr || !view->isKeptCanvas()) return;
    director->drawScene();
    ++frames_;
    if (!view->getRedrawn().whole()) ++partial_;
    SDL_Surface* kept = view->readFrame();
    SDL_Surface* whole = view->readWholeFrame();
    if (kept == nullptr || whole == nullptr || kept->w != whole->w || kept->h != whole->h) {
        // Two pictures that can't be compared count as a differing frame, so a failed read can't
        // pass the check.
        if (differed_++ < kDescribed) std::fprintf(out_, "nuripae: redraw check at %.3f s: no picture to compare\n", now);
    } else {
        long pixels = 0;
        // The box starts inside out, so the first differing pixel sets all four edges.
        int worst = 0, x0 = kept->w, y0 = kept->h, x1 = -1, y1 = -1;
        for (int y = 0; y < kept->h; ++y) {
            const auto* a = static_cast<const uint8_t*>(kept->pixels) + y * kept->pitch;
            const auto* b = static_cast<const uint8_t*>(whole->pixels) + y * whole->pitch;
            for (int x = 0; x < kept->w; ++x) {
                int d = 0;
                // Pixels are four bytes wide; the fourth byte is left out of the comparison.
                for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[4 * x + c]) - int(b[4 * x + c])));
                if (d == 0) continue;
                ++pixels;
                worst = std::max(worst, d);
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        // The pixel test comes first, so a matching frame never reaches the increment.
        if (pixels > 0 && differed_++ < kDescribed)
            std::fprintf(out_,
                         "nuripae: redraw check at %.3f s: %ld pixels differ from the whole frame (by up to %d), "
                         "within x %d..%d, y %d..%d\n",
                         now, pixels, worst, x0, x1, y0, y1);
    }
    if (kept) SDL_FreeSurface(kept);
    if (whole) SDL_FreeSurface(whole);
}

void RedrawCheck::printSummary() const
{
    std::fprintf(out_, "nuripae: redraw check: %ld frames, %ld of them redrawn in part, %ld differ from the whole frame\n",
                 frames_, partial_, differed_);
}
