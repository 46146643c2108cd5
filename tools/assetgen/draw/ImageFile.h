#pragma once
// Reads a written picture back (PNG through cairo, JPEG through libjpeg) as a cairo image
// surface, for the contact sheet and the asset tests.

#include <cairo.h>

#include <string>

namespace assetgen {

class ImageFile {
public:
    // Loads `path`; a missing or corrupt file leaves the image empty (and logs one line).
    explicit ImageFile(const std::string& path);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    bool ok() const { return surface_ != nullptr; }
    bool isJpeg() const { return jpeg_; }
    int width() const;
    int height() const;
    cairo_surface_t* surface() const { return surface_; }
    // Premultiplied ARGB of pixel (x, y); 0 outside the image.
    uint32_t Pixel(int x, int y) const;

private:
    cairo_surface_t* surface_ = nullptr;
    bool jpeg_ = false;
};

}  // namespace assetgen
