#pragma once
#include <memory>
#include <string>

#include "engine/Types.h"

struct SDL_Surface;

// An image in memory. It keeps its pixels until it is first drawn; then the view makes its
// own copy (an SDL_Texture, which the view owns and frees with its renderer) and the pixels
// of a file-backed image are let go. Always owned by a shared_ptr (the
// texture cache, sprites, animations and labels share it), so removing it from the cache
// never pulls it from under a sprite that shows it.
namespace eng {

class Texture2D : public std::enable_shared_from_this<Texture2D> {
public:
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Takes ownership of the surface; null if the surface is null.
    static std::shared_ptr<Texture2D> createWithSurface(SDL_Surface* surface, const std::string& path = "");
    // From tightly packed 8-bit RGBA rows, top row first (tests make textures this way).
    static std::shared_ptr<Texture2D> createWithRGBA(const uint8_t* rgba, int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    const std::string& getPath() const { return path_; }

    // The pixels, read again from the file if they were let go; null if unavailable.
    SDL_Surface* pixels();
    // Lets the pixels go once a renderer holds its own copy; only textures read from a file
    // do this, as they can read them again.
    void releasePixels();

private:
    Texture2D() = default;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string path_;
};

}  // namespace eng
