/*
 * Loads a picture into a cairo surface, choosing the decoder by the file name's ending, and gives
 * access to its pixels. The constructor does all the reading; afterwards the object is either
 * filled or empty, and an empty one reports zero size and zero pixels. JPEG data goes through
 * libjpeg, whose fatal errors come back to ReadJpeg by a long jump. Both decoders hand over a
 * surface that the object owns until it is destroyed.
 */
#include "tools/assetgen/draw/ImageFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "base/Log.h"

namespace assetgen {

namespace {

// libjpeg reports a corrupt file by calling error_exit; jump back instead of exiting.
struct JpegError {
    // Must stay the first member: JpegErrorExit casts the pointer to it back to the whole
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void JpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

void JpegSilent(j_common_ptr, int) {}

bool EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    // The size test comes first, as the subtraction would wrap around for a name shorter than the
    // tail.
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Only plain C objects live across the setjmp, so the jump skips no destructor.
cairo_surface_t* ReadJpeg(FILE* f) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    // Both pointers change after setjmp and are read after the jump; without volatile their values
    // would then be indeterminate.
    cairo_surface_t* volatile surface = nullptr;
    unsigned char* volatile row = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        if (surface) cairo_surface_destroy(surface);
        std::free(row);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // Set between the header, which picks its own default, and the start, which fixes the output
    // format. The row buffer below relies on three bytes per pixel.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    row = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * 3));
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, which moves output_scanline on to the next row.
        int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&cinfo, rows, 1);
        auto* px = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            px[x] = 0xff000000u | (uint32_t(row[x * 3]) << 16) | (uint32_t(row[x * 3 + 1]) << 8) |
                    row[x * 3 + 2];
        }
    }
    jpeg_finish_decompress(&cinfo);
    // libjpeg pads a file cut short with grey and only warns; such a file is corrupt here.
    bool cutShort = err.mgr.num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    std::free(row);
    if (cutShort) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Tells cairo that the pixels were changed behind its back.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

ImageFile::ImageFile(const std::string& path) {
    // The match is case-sensitive, so "a.JPG" is tried as PNG. The flag reflects the name alone
    // and stays set when loading fails.
    jpeg_ = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
    if (jpeg_) {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (f) {
            surface_ = ReadJpeg(f);
            std::fclose(f);
        }
    } else {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        // cairo returns an error surface on failure, not null, so the status decides whether it is
        // kept.
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
            surface_ = s;
        } else {
            cairo_surface_destroy(s);
        }
    }
    if (!surface_) NuriLog("assetgen: cannot read picture %s", path.c_str());
}

ImageFile::~ImageFile() {
    if (surface_) cairo_surface_destroy(surface_);
}

int ImageFile::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
int ImageFile::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

// A 0 can also be a fully clear pixel inside the picture; ok() tells an empty image apart. Colours
// are premultiplied, so half-transparent pure red reads as about 0x80800000.
uint32_t ImageFile::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    uint32_t px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    // RGB24 leaves the top byte undefined: such a picture is opaque everywhere.
    if (cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24) px |= 0xff000000u;
    return px;
}

}  // namespace assetgen
