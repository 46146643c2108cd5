/*
 * Owns the cairo surface and context for one picture and turns the finished pixels into a file.
 * Callers draw through the context, then call one of the two writers, which make the parent
 * folders, flush the surface and encode it. PNG encoding is left to cairo, while JPEG rows are
 * unpacked here and fed to libjpeg. The writers log their reason before returning false, so a
 * caller need only pass the result on.
 */
#include "tools/assetgen/draw/Canvas.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <jpeglib.h>

#include "base/Log.h"

namespace assetgen {

// surface_ has to stay declared ahead of cr_ in the class: members are initialised in declaration
// order, and the context is created from the surface.
Canvas::Canvas(int width, int height, bool opaque)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                          width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool MakeParentDirs(const std::string& path) {
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "a.png" has an empty parent, so there is nothing to make.
    if (parent.empty()) return true;
    std::filesystem::create_directories(parent, ec);
    // Tests the error code because create_directories also returns false when the folder already
    // exists.
    if (ec) {
        NuriLog("assetgen: cannot make folder %s: %s", parent.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

bool Canvas::WritePng(const std::string& path) const {
    if (!MakeParentDirs(path)) return false;
    cairo_surface_flush(surface_);
    cairo_status_t st = cairo_surface_write_to_png(surface_, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        NuriLog("assetgen: cannot write %s: %s", path.c_str(), cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool Canvas::WriteJpeg(const std::string& path, int quality) const {
    if (!MakeParentDirs(path)) return false;
    // Finishes pending cairo drawing before the pixel memory is read directly.
    cairo_surface_flush(surface_);
    // Written to a temporary name first so a failed write never leaves a truncated picture
    // under the name the game loads.
    std::string tmp = path + ".part";
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        NuriLog("assetgen: cannot write %s", path.c_str());
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(width_);
    cinfo.image_height = static_cast<JDIMENSION>(height_);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, and they would overwrite a quality set earlier.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // JFIF header without density guesses; libjpeg writes no dates, so the bytes are stable.
    jpeg_start_compress(&cinfo, TRUE);

    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<JSAMPLE> row(static_cast<size_t>(width_) * 3);
    // libjpeg advances next_scanline itself with each row written, so the loop has no counter of
    // its own.
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto* px =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(cinfo.next_scanline) * stride);
        for (int x = 0; x < width_; ++x) {
            // Pixels are native-endian words with red in bits 16-23: 0xff102030 gives 0x10, 0x20,
            // 0x30.
            row[x * 3 + 0] = static_cast<JSAMPLE>((px[x] >> 16) & 0xff);
            row[x * 3 + 1] = static_cast<JSAMPLE>((px[x] >> 8) & 0xff);
            row[x * 3 + 2] = static_cast<JSAMPLE>(px[x] & 0xff);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    bool ok = std::fclose(f) == 0;
    std::error_code ec;
    // Renamed only after a successful close, since fclose can still report a write error.
    if (ok) std::filesystem::rename(tmp, path, ec);
    if (!ok || ec) {
        NuriLog("assetgen: cannot write %s", path.c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace assetgen
