#pragma once
// One picture being drawn: a cairo image surface and its context, written out as PNG (with
// transparency) or as baseline JPEG (opaque full-screen pictures).

#include <cairo.h>

#include <string>

namespace assetgen {

class Canvas {
public:
    // An opaque canvas starts black and is written without alpha; a transparent one starts
    // fully clear.
    Canvas(int width, int height, bool opaque);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Writes the picture, making the parent folders. False (and a log line) on failure.
    bool WritePng(const std::string& path) const;
    bool WriteJpeg(const std::string& path, int quality) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Makes every folder on the way to `path`'s parent. False when one cannot be made.
bool MakeParentDirs(const std::string& path);

}  // namespace assetgen
